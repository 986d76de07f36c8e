#pragma once
// Tsp_Scale: the value-to-pixel mapping of one plot axis, its tick values
// and positions and its tick labels. Every change of limits, line position,
// tick count or the tick flags brings all derived fields up to date at once,
// so painting only reads them.
//
// Ticks are "adjusted" (whole steps of a power of ten that brings the range
// into 10..100) or, when labels are off or adjusting is turned off,
// "uniform" (fractions of the range, evenly spread over the axis line).

#include <array>
#include <cstdint>
#include <string>

#include "controls/xy_line_attr.h"

// Bits of the scale's flag set.
enum Tsp_ScaleFlag : int {
    sfVertical = 0,
    sfInversed = 1,
    sfNoTickMarks = 3,
    sfNoTickLabels = 4,
    sfMirrored = 5,
    sfAutoMin = 6,
    sfAutoMax = 7,
    sfLabelsAsDateTime = 8,
    sfUniformTicks = 9,
};

inline constexpr uint32_t ScaleFlagBit(Tsp_ScaleFlag flag)
{
    return 1u << flag;
}

// Far-away values map to this pixel limit, so they stay drawable.
inline constexpr int ScalePixelLimit = 16383;
inline constexpr int MaxScaleTicks = 21;

class Tsp_Scale {
public:
    explicit Tsp_Scale(uint32_t initialFlags);
    virtual ~Tsp_Scale() = default;
    Tsp_Scale(const Tsp_Scale&) = delete;
    Tsp_Scale& operator=(const Tsp_Scale&) = delete;

    Tsp_LineAttr LineAttr;
    std::string LabelFormat = "###0.##";

    void SetMinMax(double a, double b);
    // A length of 0 becomes 1, a negative one its absolute value.
    void SetLinePos(int x, int y, int length);

    int ValueToPixel(double value) const;
    double PixelToValue(int pixel) const;
    double TickValue(int index) const;
    std::string TickLabel(int index) const;

    // Pans the range: by a value delta, or by a pixel delta along the axis.
    void ShiftBy(double valueDelta);
    void ShiftPixels(int pixelDelta);

    // The room the axis needs beside its line, for a character width and
    // text height of the plot's font.
    int LabelsExtent(int charWidth, int textHeight) const;
    // How far the first (last) label reaches beyond the axis start (end).
    int StartOverhang(int charWidth, int textHeight) const;
    int EndOverhang(int charWidth, int textHeight) const;

    double Min() const { return min_; }
    double Max() const { return max_; }
    double Range() const { return range_; }
    double Factor() const { return factor_; }
    double First() const { return first_; }
    double Last() const { return last_; }
    int Step() const { return step_; }
    int Ticks() const { return ticks_; }
    int RequestedTicks() const { return requestedTicks_; }
    int TickPixel(int index) const { return tickPixels_[index]; }
    double PixelsPerUnit() const { return pixelsPerUnit_; }
    double OriginValue() const { return originValue_; }
    int OriginPixel() const { return originPixel_; }
    int LineX() const { return lineX_; }
    int LineY() const { return lineY_; }
    int LineLength() const { return lineLength_; }
    uint32_t Flags() const { return flags_; }
    bool Has(Tsp_ScaleFlag flag) const { return (flags_ & ScaleFlagBit(flag)) != 0; }
    bool Vertical() const { return Has(sfVertical); }
    bool Mirrored() const { return Has(sfMirrored); }
    // Labels off or adjusting off: evenly spread fractions of the range.
    bool UniformTicks() const { return Has(sfNoTickLabels) || Has(sfUniformTicks); }

protected:
    // The label text before anyone else may change it.
    virtual void DoGetTickLabel(int index, std::string& text) const;
    // Called when a flag bit changed through SetFlag; the base does nothing.
    virtual void ScaleChanged(Tsp_ScaleFlag /*flag*/) {}

    // Sets or clears the bit; ScaleChanged when it changed and notify is on.
    void SetFlag(Tsp_ScaleFlag flag, bool on, bool notify = true);
    void SetRequestedTicks(int count) { requestedTicks_ = count; }
    void AssignScale(const Tsp_Scale& other);

    void UpdateMapping();
    void BuildTicks();
    void PlaceTicks();

private:
    void AssignRange(double a, double b);
    void ShiftRange(double valueDelta);
    void ShiftAdjustedTicks();
    void ShiftUniformTicks(double pixelDelta);
    void Shift(double valueDelta, double pixelDelta);
    size_t LongestLabel() const;

    double first_ = 0, last_ = 0, factor_ = 1;
    int step_ = 1;
    int ticks_ = 0;
    int originPixel_ = 0;
    double originValue_ = 0;
    double pixelsPerUnit_ = 1;
    uint32_t flags_ = 0;
    int lineX_ = 10, lineY_ = 30, lineLength_ = 25;
    int requestedTicks_ = 5;
    double min_ = 0, max_ = 10, range_ = 10;
    std::array<int16_t, MaxScaleTicks> tickPixels_{};
    std::array<double, MaxScaleTicks> tickValues_{};
};
