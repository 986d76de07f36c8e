/*
 * Maps an axis's values to pixels and back, and chooses, places and labels its ticks. The steps
 * build on each other: AssignRange derives the range and its scaled limits, UpdateMapping the
 * origin and pixels per unit, BuildTicks the tick values and PlaceTicks their pixels, so a change
 * reruns the steps that depend on it in this order. Shifting keeps the range's length and moves
 * the existing ticks instead of choosing new ones. Labels are not stored but made from the tick
 * values on request.
 */
#include "controls/xy_scale.h"

#include <algorithm>
#include <cmath>

#include "controls/rounding.h"
#include "controls/xy_label_format.h"

namespace {

// Ceil and floor that forgive the last bits of a product such as 0.7 x 100,
// so a limit that is a whole tick in scaled units stays one.
constexpr double ScaledTolerance = 1e-9;

double CeilValue(double value)
{
    // 0.07 x 100 comes out as 7.000000000000001, which a bare ceil would raise to 8.
    return std::ceil(value - ScaledTolerance * std::max(1.0, std::fabs(value)));
}

double FloorValue(double value)
{
    return std::floor(value + ScaledTolerance * std::max(1.0, std::fabs(value)));
}

double PowerOfTen(int exponent)
{
    return std::pow(10.0, exponent);
}

double FractionalPart(double value)
{
    return value - std::trunc(value);
}

// Ticks that fit: the whole part of the quotient plus one, at most 21.
int FittingTicks(double quotient)
{
    // Clamped while still a double, since converting one too large for an int is undefined.
    const double count = std::trunc(quotient + ScaledTolerance) + 1;
    return static_cast<int>(std::clamp(count, 0.0, static_cast<double>(MaxScaleTicks)));
}

} // namespace

Tsp_Scale::Tsp_Scale(uint32_t initialFlags) : flags_(initialFlags)
{
    SetMinMax(0, 10);
}

void Tsp_Scale::SetMinMax(double a, double b)
{
    AssignRange(a, b);
    UpdateMapping();
    BuildTicks();
    PlaceTicks();
}

void Tsp_Scale::AssignRange(double a, double b)
{
    min_ = std::min(a, b);
    max_ = std::max(a, b);
    if (min_ == max_) {
        // An empty range is widened so the mapping never divides by zero.
        const double v = min_;
        // Beyond 10 the range grows by a tenth away from zero, so a
        // negative value stays inside its own range too.
        if (std::fabs(v) < 10) {
            max_ = v + 1;
        } else if (v > 0) {
            max_ = v + v / 10;
            // A value of 100 becomes the range 99 to 110: 100 + 10, then 110 - 11.
            min_ = max_ - max_ / 10;
        } else {
            min_ = v + v / 10;
            max_ = min_ - min_ / 10;
        }
    }
    range_ = max_ - min_;
    const int d = static_cast<int>(FloorValue(std::log10(range_)));
    // Scales the range to between 10 and 100 units, so ticks can sit on whole units: a range of
    // 0.5 has d = -1 and factor 100, giving 50; a range of 2500 has d = 3 and factor 0.01, giving
    // 25.
    factor_ = d > 0 ? 1 / PowerOfTen(d - 1) : PowerOfTen(1 - d);
    first_ = CeilValue(min_ * factor_);
    last_ = FloorValue(max_ * factor_);
}

void Tsp_Scale::SetLinePos(int x, int y, int length)
{
    if (x == lineX_ && y == lineY_ && length == lineLength_)
        return;
    lineX_ = x;
    lineY_ = y;
    // A length of 0 would make pixelsPerUnit_ zero, and PixelToValue divides by it.
    lineLength_ = length == 0 ? 1 : std::abs(length);
    UpdateMapping();
    PlaceTicks();
}

void Tsp_Scale::UpdateMapping()
{
    pixelsPerUnit_ = lineLength_ / range_;
    if (Has(sfInversed))
        pixelsPerUnit_ = -pixelsPerUnit_;
    originValue_ = Has(sfInversed) ? max_ : min_;
    if (Vertical()) {
        originPixel_ = lineY_;
        // Pixel rows count downward, so a vertical axis flips the sign; when inversed as well it
        // flips twice, and values grow down the screen.
        pixelsPerUnit_ = -pixelsPerUnit_;
    } else {
        originPixel_ = lineX_;
    }
}

void Tsp_Scale::BuildTicks()
{
    ticks_ = requestedTicks_;
    if (ticks_ == 0)
        return;
    // Uniform ticks are kept as fractions of the line from 0 to 1, not as values; TickValue
    // converts them.
    if (UniformTicks()) {
        for (int i = 0; i < ticks_; ++i)
            tickValues_[i] = ticks_ < 2 ? i : static_cast<double>(i) / (ticks_ - 1);
        return;
    }
    const int span = RoundHalfEven(last_ - first_);
    if (requestedTicks_ >= 2) {
        // For 0 to 10 with 5 ticks asked for, the step is 10 / 4 = 2 and 10 / 2 + 1 = 6 ticks
        // result, so the count can exceed the request.
        step_ = std::max(1, span / (requestedTicks_ - 1));
        ticks_ = std::min(span / step_ + 1, MaxScaleTicks);
    } else {
        step_ = span;
    }
    const bool down = Has(sfInversed);
    // Tick 0 is the one nearest the line's start in both directions, which StartOverhang relies
    // on.
    const double start = down ? last_ : first_;
    const double step = down ? -step_ : step_;
    for (int i = 0; i < ticks_; ++i)
        tickValues_[i] = std::trunc(start + step * i) / factor_;
}

void Tsp_Scale::PlaceTicks()
{
    if (requestedTicks_ == 0)
        ticks_ = 0;
    for (int i = 0; i < ticks_; ++i) {
        if (UniformTicks()) {
            const int n = RoundHalfEven(lineLength_ * tickValues_[i]);
            tickPixels_[i] = static_cast<int16_t>(Vertical() ? lineY_ - n : lineX_ + n);
        } else {
            tickPixels_[i] = static_cast<int16_t>(ValueToPixel(tickValues_[i]));
        }
    }
}

int Tsp_Scale::ValueToPixel(double value) const
{
    const double pixel = (value - originValue_) * pixelsPerUnit_ + originPixel_;
    const double limit = ScalePixelLimit;
    // Written as a negated test so that NaN, which fails every ordered comparison, is caught here
    // and never reaches the rounding.
    if (!(pixel > -limit))
        return std::isnan(pixel) ? 0 : -ScalePixelLimit;
    return RoundHalfEven(std::min(pixel, limit));
}

double Tsp_Scale::PixelToValue(int pixel) const
{
    return (pixel - originPixel_) / pixelsPerUnit_ + originValue_;
}

double Tsp_Scale::TickValue(int index) const
{
    if (!UniformTicks())
        return tickValues_[index];
    const double offset = range_ * tickValues_[index];
    return Has(sfInversed) ? originValue_ - offset : originValue_ + offset;
}

std::string Tsp_Scale::TickLabel(int index) const
{
    std::string text;
    // Goes through the virtual method, so the label measurements below use the text as an override
    // leaves it.
    DoGetTickLabel(index, text);
    return text;
}

void Tsp_Scale::DoGetTickLabel(int index, std::string& text) const
{
    text = Has(sfLabelsAsDateTime) ? FormatTickDateTime(LabelFormat, TickValue(index))
                                   : FormatTickNumber(LabelFormat, TickValue(index));
}

void Tsp_Scale::ShiftBy(double valueDelta)
{
    Shift(valueDelta, valueDelta * pixelsPerUnit_);
}

void Tsp_Scale::ShiftPixels(int pixelDelta)
{
    Shift(pixelDelta / pixelsPerUnit_, pixelDelta);
}

void Tsp_Scale::Shift(double valueDelta, double pixelDelta)
{
    if (valueDelta == 0)
        return;
    ShiftRange(valueDelta);
    // Beyond a whole range no old tick stays in view, so new ones are chosen.
    if (std::fabs(valueDelta) > range_)
        BuildTicks();
    else if (UniformTicks())
        ShiftUniformTicks(pixelDelta);
    else
        ShiftAdjustedTicks();
    PlaceTicks();
}

void Tsp_Scale::ShiftRange(double valueDelta)
{
    min_ += valueDelta;
    // Reusing range_ keeps the length unchanged, so factor_ and pixelsPerUnit_ stay valid.
    max_ = min_ + range_;
    originValue_ = Has(sfInversed) ? max_ : min_;
    first_ = CeilValue(min_ * factor_);
    last_ = FloorValue(max_ * factor_);
}

// The tick grid keeps its phase, so the labels move with the data.
void Tsp_Scale::ShiftAdjustedTicks()
{
    if (ticks_ == 0 || step_ <= 0) {
        BuildTicks();
        return;
    }
    // The first tick's distance from the origin in steps, whole steps dropped. Limits 0 to 10 with
    // step 2, shifted by 3: (0 - 3) / 2 = -1.5 leaves -0.5, raised to 0.5, so the first tick is 3
    // + 2 x 0.5 = 4 and five fit, up to 12.
    double phase = FractionalPart((tickValues_[0] * factor_ - originValue_ * factor_) / step_);
    const double origin = originValue_ * factor_;
    if (!Has(sfInversed)) {
        if (phase < 0)
            phase += 1;
        const double base = origin + step_ * phase;
        ticks_ = FittingTicks((max_ * factor_ - base) / step_);
        for (int i = 0; i < ticks_; ++i)
            tickValues_[i] = (base + step_ * i) / factor_;
    } else {
        // Ticks run down from the maximum here, so the phase must not be positive or the first
        // would lie outside the range.
        if (phase > 0)
            phase -= 1;
        const double base = origin + step_ * phase;
        ticks_ = FittingTicks((base - min_ * factor_) / step_);
        for (int i = 0; i < ticks_; ++i)
            tickValues_[i] = (base - step_ * i) / factor_;
    }
}

void Tsp_Scale::ShiftUniformTicks(double pixelDelta)
{
    if (ticks_ == 0)
        return;
    const double s = requestedTicks_ < 2 ? 1.0 : 1.0 / (requestedTicks_ - 1);
    // Positive when the ticks move toward the line's start, whichever way its pixels run.
    const double dp = Vertical() ? -pixelDelta : pixelDelta;
    // Five ticks on 100 pixels moved by 10: s is 0.25, -10 / 25 = -0.4 becomes 0.6, and four ticks
    // remain at 0.15, 0.4, 0.65 and 0.9.
    double e = FractionalPart((lineLength_ * tickValues_[0] - dp) / (lineLength_ * s));
    if (e < 0)
        e += 1;
    ticks_ = FittingTicks(1 / s - e);
    for (int i = 0; i < ticks_; ++i)
        tickValues_[i] = s * i + s * e;
}

size_t Tsp_Scale::LongestLabel() const
{
    size_t longest = 0;
    for (int i = 0; i < ticks_; ++i)
        longest = std::max(longest, TickLabel(i).size());
    return longest;
}

int Tsp_Scale::LabelsExtent(int charWidth, int textHeight) const
{
    const int w = LineAttr.Width();
    if (ticks_ == 0)
        return w;
    if (Has(sfNoTickLabels))
        return Has(sfNoTickMarks) ? w : w + 4;
    if (Vertical())
        return w + static_cast<int>(LongestLabel()) * charWidth + 5;
    return w + textHeight + 5;
}

int Tsp_Scale::StartOverhang(int charWidth, int textHeight) const
{
    if (ticks_ == 0 || Has(sfNoTickLabels))
        return 0;
    // Only the part of half a label that exceeds the tick's distance from the line's start sticks
    // out: a 40 pixel label 15 pixels in needs 5.
    const int m = RoundHalfEven(std::fabs((originValue_ - TickValue(0)) * pixelsPerUnit_));
    const int half =
        Vertical() ? textHeight / 2 : static_cast<int>(TickLabel(0).size()) * charWidth / 2;
    return std::max(0, half - m);
}

int Tsp_Scale::EndOverhang(int charWidth, int textHeight) const
{
    if (ticks_ == 0 || Has(sfNoTickLabels))
        return 0;
    const int lastTick = ticks_ - 1;
    const double end = Has(sfInversed) ? min_ : max_;
    const int m = RoundHalfEven(std::fabs((end - TickValue(lastTick)) * pixelsPerUnit_));
    const int half =
        Vertical() ? textHeight / 2 : static_cast<int>(TickLabel(lastTick).size()) * charWidth / 2;
    return std::max(0, half - m);
}

void Tsp_Scale::SetFlag(Tsp_ScaleFlag flag, bool on, bool notify)
{
    const uint32_t before = flags_;
    flags_ = on ? flags_ | ScaleFlagBit(flag) : flags_ & ~ScaleFlagBit(flag);
    if (notify && flags_ != before)
        ScaleChanged(flag);
}

// Copies settings only. The range, mapping and ticks stay as they were until the caller runs
// SetMinMax, as Tsp_Axis::Assign does.
void Tsp_Scale::AssignScale(const Tsp_Scale& other)
{
    flags_ = other.flags_;
    lineX_ = other.lineX_;
    lineY_ = other.lineY_;
    lineLength_ = other.lineLength_;
    requestedTicks_ = other.requestedTicks_;
    LabelFormat = other.LabelFormat;
}
