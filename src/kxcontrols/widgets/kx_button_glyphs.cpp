/*
 * Draws the small pictures on the controls' buttons in code, on transparent images. The calculator
 * pictures and the drop-down arrow are painted at first use and kept for later calls, while the
 * ellipsis is painted anew for each button width.
 */
#include "kxcontrols/widgets/kx_button_glyphs.h"

#include <QPainter>
#include <algorithm>

#include "kxcontrols/kx_combo_geometry.h"

namespace {

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so without this fill the background would be random.
    image.fill(Qt::transparent);
    return image;
}

void DrawCalculator(QPainter& painter, int left, const QColor& body, const QColor& keys,
                    const QColor& display)
{
    painter.fillRect(left + 2, 0, 10, 12, body);
    painter.fillRect(left + 3, 1, 8, 3, display);
    // Keys are 2 pixels wide with gaps of 1, starting at 3, 6 and 9 from left, on rows 5, 7 and 9.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.fillRect(left + 3 + column * 3, 5 + row * 2, 2, 1, keys);
}

QImage MakeCalculatorEditGlyph()
{
    QImage image = Blank(28, 12);
    QPainter painter(&image);
    DrawCalculator(painter, 0, Qt::black, Qt::white, QColor(0, 128, 128));
    // The second 14-pixel cell repeats the picture in greys.
    DrawCalculator(painter, 14, QColor(128, 128, 128), QColor(192, 192, 192),
                   QColor(192, 192, 192));
    return image;
}

QImage MakeCalculatorKeyGlyphs()
{
    // Six cells of 14 pixels; the offsets below are multiples of 14, so 42 starts cell 3.
    // CalculatorKeyGlyph cuts by the same width, and both must change together.
    QImage image = Blank(84, 13);
    QPainter painter(&image);
    const QColor purple(128, 0, 128);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(3, 3, 10, 10); // 0: cross
    painter.drawLine(10, 3, 3, 10);
    painter.drawLine(17, 7, 19, 10); // 1: check mark
    painter.drawLine(19, 10, 25, 2);
    painter.setPen(Qt::NoPen);
    painter.fillRect(28 + 6, 1, 2, 7, Qt::black); // 2: plus-minus
    painter.fillRect(28 + 3, 4, 8, 1, Qt::black);
    painter.fillRect(28 + 3, 10, 8, 2, Qt::black);
    painter.setPen(QPen(purple, 2));
    painter.drawLine(42 + 4, 4, 42 + 9, 9); // 3: multiplication cross
    painter.drawLine(42 + 9, 4, 42 + 4, 9);
    painter.setPen(Qt::NoPen);
    painter.fillRect(56 + 3, 6, 8, 2, purple); // 4: minus
    painter.fillRect(70 + 3, 6, 8, 2, purple); // 5: plus
    painter.fillRect(70 + 6, 3, 2, 8, purple);
    return image;
}

QImage MakeDropDownArrow()
{
    QImage image = Blank(7, 4);
    QPainter painter(&image);
    // The rows are 7, 5, 3 and 1 pixels wide.
    for (int row = 0; row < 4; ++row)
        painter.fillRect(row, row, 7 - 2 * row, 1, Qt::black);
    return image;
}

} // namespace

const QImage& CalculatorEditGlyph()
{
    static const QImage glyph = MakeCalculatorEditGlyph();
    return glyph;
}

const QImage& CalculatorKeyGlyphs()
{
    static const QImage glyphs = MakeCalculatorKeyGlyphs();
    return glyphs;
}

QImage CalculatorKeyGlyph(int cell)
{
    // Cell 3 covers columns 42 to 55. A cell outside 0 to 5 gives a transparent image, since
    // QImage::copy zeroes what lies beyond the source.
    return CalculatorKeyGlyphs().copy(cell * 14, 0, 14, 13);
}

const QImage& DropDownArrowGlyph()
{
    static const QImage glyph = MakeDropDownArrow();
    return glyph;
}

QImage EllipsisGlyph(int buttonWidth)
{
    // A 17-pixel button gets an 11-pixel image; the lower bound of 1 keeps a button of 6 pixels or
    // less from asking for a null image.
    const int width = std::max(1, buttonWidth - 6);
    QImage image = Blank(width, 4);
    QPainter painter(&image);
    // The dots are 2 pixels square and leave a clear row above and below.
    for (int left : EllipsisDotLefts(width))
        painter.fillRect(left, 1, 2, 2, Qt::black);
    return image;
}
