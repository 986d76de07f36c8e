#pragma once
// The geometry of zooming and panning a plot with the mouse: which
// directions act, when a press becomes a drag, and the rubber band's
// rectangle as the zoom takes it.

#include <cstdint>

enum Tsp_zpDirections : uint8_t { zpdNone, zpdHorizontal, zpdVertical, zpdBoth };

inline bool ActsHorizontally(Tsp_zpDirections d)
{
    return d == zpdHorizontal || d == zpdBoth;
}

inline bool ActsVertically(Tsp_zpDirections d)
{
    return d == zpdVertical || d == zpdBoth;
}

// The plot's drag state from mouse down to mouse up.
enum class TXYMouseState : uint8_t { Idle, ZoomPressed, ZoomBand, PanPressed, Panning };

struct TXYPixel {
    int x = 0, y = 0;
    bool operator==(const TXYPixel&) const = default;
};

// Two corners in drag order: start and end of a band.
struct TXYPixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const TXYPixelRect&) const = default;
};

// A press turns into a drag once the pointer is more than 3 pixels away
// from where it went down, in either direction.
bool XYDragStarted(TXYPixel start, TXYPixel now);

// A band dragged right-to-left (bottom-to-top) becomes left-to-right with
// both edges one pixel further right (down), as the band's outline covers.
TXYPixelRect NormalizeXYRect(TXYPixelRect rect);

// A band zooms only when wider and higher than 2 pixels.
bool XYZoomAccepted(const TXYPixelRect& rect, Tsp_zpDirections direction);
