#pragma once
// The small arrows that turn the pages of the task boxes and of the
// released products.

class TImage;

// Draws a left or a right arrow on the picture, stretched to its size and
// clear around the arrow.
void ShowPageArrow(TImage& picture, bool forward);

// The arrow grows while the mouse rests on the link lying over it.
void HighlightPageArrow(TImage& picture, bool hot);
