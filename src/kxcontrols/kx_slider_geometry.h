#pragma once
// The arithmetic of the bitmap slider: where the built ruler, the thumb and
// the tick marks go, how a value maps to a thumb position and back, the
// tiles a ruler image is stretched with, and the keyboard and ruler steps.
//
// Degenerate sizes draw soundly instead of dividing by zero: a range of 0
// puts the thumb at the start, a thumb at least as long as the ruler has no
// travel, and an edge too long for the ruler image is shortened so that one
// tile pixel remains.

#include <vector>

#include "platform/graphics_types.h"

enum TSliderOrientation { soHorizontal, soVertical };

// The inner margin before the ruler and the thumb.
inline constexpr int KxSliderMargin = 6;

struct TKxSliderFrame {
    TSliderOrientation orientation = soHorizontal;
    TRect sliderRect; // the client area less the bevel
    TSize thumb;      // one thumb state
    TSize rulerImage; // the ruler picture before it is built to length
};

struct TKxSliderLayout {
    TSize ruler; // the ruler built to the control's length
    TPoint rulerCorner;
    TRect thumbBox; // the thumb at the start of its travel
    TRect tickArea;
};

TKxSliderLayout LayoutSlider(const TKxSliderFrame& frame);

// Where the thumb may travel: the first position and the length past it.
struct TKxSliderTrack {
    TSliderOrientation orientation = soHorizontal;
    TRect sliderRect;
    int thumbLength = 0; // along the axis
    int start = 0;
    int travel = 0; // never negative
};

TKxSliderTrack TrackOf(const TKxSliderFrame& frame, const TKxSliderLayout& layout);

struct TKxSliderRange {
    int minValue = 0;
    int maxValue = 100;
    int increment = 10;
};

// The thumb's leading edge along the axis for a value (the top edge for a
// vertical slider, whose maximum is at the top).
int PositionOfValue(const TKxSliderTrack& track, const TKxSliderRange& range, int value);
// The value a thumb edge stands for; snapped to Increment unless smooth.
int ValueAtPosition(const TKxSliderTrack& track, const TKxSliderRange& range, int position,
                    bool smooth);
// A dragged thumb edge clamped to the travel and moved onto its value.
int SnapPosition(const TKxSliderTrack& track, const TKxSliderRange& range, int position,
                 bool smooth);

// Steps: to the minimum, to the maximum, one Increment up or down from the
// value rounded to a multiple of Increment.
enum TKxSliderStep { ksNone = 0, ksToMin = 1, ksToMax = 2, ksUp = 3, ksDown = 4 };
int StepValue(TKxSliderStep step, int value, const TKxSliderRange& range);

// One copy of a stretch of the ruler image into the built ruler, along the
// ruler's length.
struct TKxRulerSegment {
    int dest = 0;
    int length = 0;
    int source = 0;
    bool operator==(const TKxRulerSegment&) const = default;
};

// The start edge and first tile, the tiles, and the last tile pixels with
// the end edge.
std::vector<TKxRulerSegment> RulerSegments(int rulerLength, int imageLength, int edgeSize);

struct TKxSliderTick {
    int value = 0;
    int length = 0;
    bool operator==(const TKxSliderTick&) const = default;
};

// Tick marks every multiple of step, thinned until they are at least 4
// pixels apart; the ends get the longer mark.
std::vector<TKxSliderTick> SliderTicks(const TKxSliderTrack& track, const TKxSliderRange& range,
                                       int step, int tickLength, int endTickLength);
