#pragma once
// The library's own default pictures as rows of letters, one per pixel:
// the slider's thumbs and rulers and the spin button's arrows. Letters:
// "." the background (fuchsia for the slider, white for the arrows, always
// the bottom-left pixel, so it draws transparent), "W" white, "S" silver,
// "G" grey, "K" and "X" black.

#include <string>
#include <vector>

using TKxPixelPattern = std::vector<std::string>;

// Two 9 x 17 thumb states side by side, pointing down: raised silver, and a
// silver and white checkered copy for the pressed or disabled thumb.
TKxPixelPattern KxHorizontalThumbPattern();
// A 10 x 8 sunken groove between two transparent rows above and below.
TKxPixelPattern KxHorizontalRulerPattern();
// Two 19 x 9 thumb states pointing right.
TKxPixelPattern KxVerticalThumbPattern();
// The groove turned upright: 8 x 10.
TKxPixelPattern KxVerticalRulerPattern();

// 6 x 6 black arrows on white.
TKxPixelPattern KxSpinUpPattern();
TKxPixelPattern KxSpinDownPattern();
