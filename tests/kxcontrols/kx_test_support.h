#pragma once
// Fixtures the Kx control tests share: a shown form to put controls on,
// pixel reads of a rendered control, and a small glyph strip.

#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>

#include "kx_pixels.h"
#include "platform/bitmap.h"
#include "platform/colors.h"
#include "platform/form.h"
#include "test_support.h"

namespace kxtest {

// A form of 300 x 200 on screen (offscreen), grey like a dialog.
inline std::unique_ptr<TForm> ShownForm()
{
    auto form = std::make_unique<TForm>("Form_kx", "Kx controls");
    form->resize(300, 200);
    QPalette colors = form->palette();
    colors.setColor(QPalette::Window, ToQColor(0xC8D0D4));
    form->setPalette(colors);
    form->setAutoFillBackground(true);
    form->show();
    QApplication::setActiveWindow(form.get());
    [[maybe_unused]] const bool exposed =
        QTest::qWaitForWindowExposed(form.get(), vxtest::GenerousWaitMs);
    return form;
}

// What the widget shows now, its parent's background included.
inline QImage Rendered(QWidget& widget)
{
    QWidget& parent = *widget.parentWidget();
    return parent.grab(widget.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A 16 x 16 strip image on a fuchsia (transparent) ground: a black line
// along row 4 from column 4 to 11 above a red square in rows 5 to 11.
inline void PaintTestGlyph(TBitmap& bitmap, int originX, TColor square = 0x0000FF)
{
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            TColor color = 0xFF00FF;
            if (x >= 4 && x <= 11 && y == 4)
                color = 0x000000;
            else if (x >= 4 && x <= 11 && y >= 5 && y <= 11)
                color = square;
            bitmap.SetPixelColor(originX + x, y, color);
        }
}

inline std::unique_ptr<TBitmap> TestGlyph(int images = 1)
{
    auto bitmap = std::make_unique<TBitmap>(16 * images, 16, pf32bit);
    // Each image its own square colour: red, green, blue, yellow, aqua.
    const TColor squares[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFFFF00};
    for (int i = 0; i < images; ++i)
        PaintTestGlyph(*bitmap, 16 * i, squares[i]);
    return bitmap;
}

} // namespace kxtest
