#pragma once
// The arithmetic of the Mx painted scroll bar: how its range, page and
// position are kept in bounds, where its parts lie, and where a dragged
// thumb puts the position. The bar is always vertical here.

#include "platform/graphics_types.h"

// What a held press on a bar part repeats.
enum TMxScrollAction { saNone, saLineUp, saLineDown, saPageUp, saPageDown };

// The maximum is never below 0.
int ClampScrollMax(int value);
// The page is at least 1.
int ClampPageSize(int value);
// Above max becomes max, then below min becomes min, then below 0 becomes 0.
int ClampScrollPosition(int value, int min, int max);

// The parts of a vertical bar with arrow buttons of size button. Without a
// range (max < 1) there is no thumb and no page area (empty rectangles).
struct TMxVertBarParts {
    TRect up;
    TRect down;
    TRect thumb;
    TRect pageUp;
    TRect pageDown;
    bool hasThumb = false;
};

// The track lies between the two buttons.
int TrackLength(const TRect& bar, int button);
// The thumb's top: button + 2 + the position scaled onto the free track,
// rounded half to even. The bar always sits 2 pixels down its owner.
int ThumbTop(int button, int track, int pageSize, int position, int max);
TMxVertBarParts VertBarParts(const TRect& bar, int button, int pageSize, int position, int max);

// The position a thumb dragged to y stands for (before it is clamped).
int DragPosition(int y, int button, int track, int max);

// The thumb length of a list showing visible of count rows on a track.
int ListThumbLength(int track, int visible, int count);
