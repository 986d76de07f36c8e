#pragma once
// The small pictures on the combo edit's and calculator's buttons, drawn
// once in code: transparent where the button face shows through.

#include <QImage>

// Two 14 x 12 images of a pocket calculator side by side: normal, disabled.
const QImage& CalculatorEditGlyph();
// Six 14 x 13 cells: 0 cross, 1 check mark, 2 plus-minus (black), 3
// multiplication cross, 4 minus, 5 plus (purple).
const QImage& CalculatorKeyGlyphs();
QImage CalculatorKeyGlyph(int cell);
// A small down arrow, the drop-down button's face.
const QImage& DropDownArrowGlyph();
// Three 2 x 2 dots in a picture max(1, buttonWidth - 6) wide and 4 high.
QImage EllipsisGlyph(int buttonWidth);
