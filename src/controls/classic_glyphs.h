#pragma once
// The classic check-box and radio-button glyphs as maps of parts; the
// control picks each part's colour for its state (pressed and disabled
// glyphs have a face-coloured inside, a disabled mark is grey).

enum class TGlyphPart { None, Shadow, DarkShadow, Highlight, Light, Interior, Mark };

inline constexpr int kCheckGlyphSize = 13;
inline constexpr int kRadioGlyphSize = 12;

// A 13 x 13 sunken square; the tick is drawn when marked.
TGlyphPart CheckGlyphPart(int x, int y, bool marked);

// A 12 x 12 sunken circle; the dot is drawn when marked. Corners outside
// the circle are None.
TGlyphPart RadioGlyphPart(int x, int y, bool marked);
