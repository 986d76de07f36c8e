#pragma once
// The speed button's bevel: raised or sunk, flat (one ring) or full (two),
// in the old square look or the newer one.

#include "platform/canvas.h"

enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };

// Whether controls draw with the newer look here; they always do.
inline constexpr bool kNewStyleControls = true;

// Draws the frame on rect and returns the face inside it (the frame's rings
// and one more pixel on every side).
TRect PaintButtonFrame(TCanvas& canvas, TRect rect, bool isDown, bool isFlat, TButtonStyle style);

// The checkered brush of a button held down in a group: face and highlight
// pixels alternating.
const TBitmap& ExclusivePattern();
