#pragma once
// Where a dx push button puts its ring, face, caption and glyph.

#include "controls/dx_types.h"
#include "platform/graphics_types.h"

// Whether the coloured ring shows: pressed and dragged off, or hot or
// focused; failing those (unless ignoreDefault), a default button that can
// take the focus while no dx control is active.
bool ShowsRing(TdxDrawState state, bool ignoreDefault, bool isDefault, bool canFocus,
               bool activeIsDxControl);

// The resting face: inside the border, and inside the ring when ringed.
TSize NormalFaceSize(int width, int height, bool ringed);
// The pressed face and both rings.
TSize RingFaceSize(int width, int height);

// The client rectangle made room for a glyph of the given size before the
// caption is measured (a glyph of size 0 leaves it).
TRect CaptionRoomForGlyph(const TRect& client, TSize glyph, int spacing, TdxLayout layout);

// Moves the measured caption so caption, spacing and glyph are centred on the
// button, and a further pixel right and down while pressed with the pointer
// on it.
TRect CentreCaption(const TRect& measured, int width, int height, bool pressedOn);

// Top-left of the glyph beside the centred caption.
TPoint ButtonGlyphOrigin(const TRect& caption, int width, int height, TSize glyph, int spacing,
                         TdxLayout layout, bool pressedOn);
