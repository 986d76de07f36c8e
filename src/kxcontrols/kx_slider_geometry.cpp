/*
 * Computes a slider's geometry in stages that keep no state between calls. LayoutSlider places the
 * ruler, thumb and tick area from a frame, and TrackOf reduces frame and layout to a start and a
 * travel along one axis. The conversions between value and position work on that track together
 * with a range, and SnapPosition chains both of them. Keyboard steps and ruler tiles need no
 * track, while the tick marks take only its travel.
 */
#include "kxcontrols/kx_slider_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

int Nearest(double value)
{
    // In the default rounding mode a half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int>(std::nearbyint(value));
}

TRect BoxAt(int left, int top, TSize size)
{
    return {left, top, left + size.cx, top + size.cy};
}

} // namespace

TKxSliderLayout LayoutSlider(const TKxSliderFrame& frame)
{
    const TRect& r = frame.sliderRect;
    const TSize thumb = frame.thumb;
    const int left = r.Left + KxSliderMargin;
    const int top = r.Top + KxSliderMargin;
    TKxSliderLayout layout;
    if (frame.orientation == soHorizontal) {
        layout.ruler = {std::max(0, r.Right - r.Left - 2 * KxSliderMargin), frame.rulerImage.cy};
        const int rulerHeight = layout.ruler.cy;
        // The thicker of ruler and thumb sits at the margin and the other is centred on it. With
        // the slider at 0, a thumb 20 high and a ruler 10 high, the thumb starts at 6, the ruler
        // at 6 + 10 / 2 = 11 and the ticks at 27.
        if (thumb.cy > rulerHeight) {
            layout.thumbBox = BoxAt(left, top, thumb);
            layout.rulerCorner = {left, top + (thumb.cy - rulerHeight) / 2};
        } else {
            layout.thumbBox = BoxAt(left, top + (rulerHeight - thumb.cy) / 2, thumb);
            layout.rulerCorner = {left, top};
        }
        layout.tickArea = {layout.rulerCorner.X, top + std::max(thumb.cy, rulerHeight) + 1,
                           layout.rulerCorner.X + layout.ruler.cx, r.Bottom - r.Top - 1};
    } else {
        layout.ruler = {frame.rulerImage.cx, std::max(0, r.Bottom - r.Top - 2 * KxSliderMargin)};
        const int rulerWidth = layout.ruler.cx;
        if (thumb.cx > rulerWidth) {
            layout.thumbBox = BoxAt(left, top, thumb);
            layout.rulerCorner = {left + (thumb.cx - rulerWidth) / 2, top};
        } else {
            layout.thumbBox = BoxAt(left + (rulerWidth - thumb.cx) / 2, top, thumb);
            layout.rulerCorner = {left, top};
        }
        layout.tickArea = {left + std::max(thumb.cx, rulerWidth) + 1, layout.rulerCorner.Y,
                           r.Right - r.Left - 1, layout.rulerCorner.Y + layout.ruler.cy};
    }
    return layout;
}

TKxSliderTrack TrackOf(const TKxSliderFrame& frame, const TKxSliderLayout& layout)
{
    TKxSliderTrack track;
    track.orientation = frame.orientation;
    track.sliderRect = frame.sliderRect;
    const bool horizontal = frame.orientation == soHorizontal;
    track.thumbLength = horizontal ? frame.thumb.cx : frame.thumb.cy;
    const int rulerLength = horizontal ? layout.ruler.cx : layout.ruler.cy;
    track.start = (horizontal ? frame.sliderRect.Left : frame.sliderRect.Top) + KxSliderMargin;
    // The track describes the thumb's leading edge, so its own length comes off the ruler: a ruler
    // of 100 and a thumb of 10 leave a travel of 90.
    track.travel = std::max(0, rulerLength - track.thumbLength);
    return track;
}

int PositionOfValue(const TKxSliderTrack& track, const TKxSliderRange& range, int value)
{
    const double span = static_cast<double>(range.maxValue) - range.minValue;
    const double fraction = span > 0 ? (static_cast<double>(value) - range.minValue) / span : 0.0;
    int position = Nearest(track.travel * fraction) + track.start;
    // Mirrors the edge so that the maximum lies at the top. With Top 0, Bottom 112, thumb 10,
    // start 6 and travel 90, the minimum goes from 6 to 112 - 6 - 10 = 96 and the maximum from 96
    // to 6.
    if (track.orientation == soVertical)
        position = track.sliderRect.Top + track.sliderRect.Bottom - position - track.thumbLength;
    return std::max(position, track.start);
}

int ValueAtPosition(const TKxSliderTrack& track, const TKxSliderRange& range, int position,
                    bool smooth)
{
    // The same mirroring as in PositionOfValue; it is its own inverse, so the two must change
    // together.
    if (track.orientation == soVertical)
        position = track.sliderRect.Top + track.sliderRect.Bottom - position - track.thumbLength;
    const double span = static_cast<double>(range.maxValue) - range.minValue;
    int value = 0;
    if (track.travel > 0 && span > 0)
        value = Nearest((position - track.start) * span / track.travel);
    // At this point value is still the distance from minValue, so the stops count from there: a
    // minimum of 5 and an increment of 10 give 5, 15, 25. The maximum stays reachable off that
    // grid through the final clamp.
    if (!smooth && range.increment > 0)
        value = Nearest(static_cast<double>(value) / range.increment) * range.increment;
    return std::min(std::max(value, 0) + range.minValue, range.maxValue);
}

int SnapPosition(const TKxSliderTrack& track, const TKxSliderRange& range, int position,
                 bool smooth)
{
    const int last = track.start + track.travel;
    position = std::max(track.start, std::min(position, last));
    position = PositionOfValue(track, range, ValueAtPosition(track, range, position, smooth));
    return std::min(position, last);
}

int StepValue(TKxSliderStep step, int value, const TKxSliderRange& range)
{
    const int increment = std::max(range.increment, 1);
    // Rounds before stepping, so 14 with an increment of 10 goes up to 20 and down to 0. With
    // ksNone the value skips this rounding but is still clamped to the range.
    const int rounded = Nearest(static_cast<double>(value) / increment) * increment;
    long long next = value;
    switch (step) {
    case ksToMin:
        next = range.minValue;
        break;
    case ksToMax:
        next = range.maxValue;
        break;
    case ksUp:
        next = static_cast<long long>(rounded) + increment;
        break;
    case ksDown:
        next = static_cast<long long>(rounded) - increment;
        break;
    case ksNone:
        break;
    }
    return static_cast<int>(std::clamp<long long>(next, range.minValue, range.maxValue));
}

std::vector<TKxRulerSegment> RulerSegments(int rulerLength, int imageLength, int edgeSize)
{
    std::vector<TKxRulerSegment> segments;
    if (imageLength <= 0 || rulerLength <= 0)
        return segments;
    // A tile of at least one pixel: the edges give way when the image is
    // too short for them.
    const int edge = std::clamp(edgeSize, 0, (imageLength - 1) / 2);
    const int tile = imageLength - 2 * edge;
    const int tiled = rulerLength - 2 * edge;
    const int lastIndex = tiled / tile;
    const int rest = tiled % tile;
    // The first piece carries the start edge and the last one the end edge. An image of 20 with
    // edges of 4 has a tile of 12; on a ruler of 50 the pieces start at 0, 16, 28 and 40, and the
    // last copies 4 + 6 pixels from source 10, ending exactly at 50.
    for (int i = 0; i <= lastIndex; ++i) {
        if (i == 0)
            segments.push_back({0, imageLength - edge, 0});
        else if (i < lastIndex)
            segments.push_back({edge + i * tile, tile, edge});
        else
            segments.push_back({edge + i * tile, edge + rest, edge + tile - rest});
    }
    return segments;
}

std::vector<TKxSliderTick> SliderTicks(const TKxSliderTrack& track, const TKxSliderRange& range,
                                       int step, int tickLength, int endTickLength)
{
    const long long span = static_cast<long long>(range.maxValue) - range.minValue;
    const int length = track.travel;
    if (span <= 0 || step <= 0)
        return {{range.minValue, endTickLength}};
    long long stride = step;
    int count = 0;
    // Tries multiples of step until the marks are far enough apart. For a range of 0 to 100, step
    // 1 and travel 90, a stride of 4 leaves 90 / 25 = 3 pixels and a stride of 5 leaves 90 / 20 =
    // 4, so 21 marks result. The loop ends at the latest when two marks remain, as their spacing
    // is the whole length.
    for (int k = 1;; ++k) {
        stride = static_cast<long long>(k) * step;
        count = Nearest(static_cast<double>(span) / stride) + 1;
        const int spacing = count <= 1 ? length : length / (count - 1);
        if (spacing >= 4 || spacing >= length)
            break;
    }
    std::vector<TKxSliderTick> ticks;
    long long value = range.minValue;
    for (int i = 0; i < count; ++i) {
        // The last mark is moved onto the maximum even off the stride: 0 to 94 by 10 gives 0 to 80
        // and then 94. A lone mark therefore stands at the maximum.
        if (i == count - 1)
            value = range.maxValue;
        const bool end = value == range.minValue || value == range.maxValue;
        ticks.push_back({static_cast<int>(value), end ? endTickLength : tickLength});
        value += stride;
    }
    return ticks;
}
