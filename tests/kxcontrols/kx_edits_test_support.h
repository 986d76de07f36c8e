#pragma once
// Fixtures shared by the combo, numeric edit and calculator tests: an
// active window, grabbing pixels, hearing the beep and typing keys.

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <string>

#include "kx_pixels.h"
#include "kxcontrols/widgets/kx_beep.h"
#include "platform/colors.h"
#include "test_support.h"

namespace kxtest {

inline bool ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, vxtest::GenerousWaitMs);
}

inline void Settle()
{
    QApplication::processEvents();
}

// The bounding box of the pixels in the area that differ from background.
inline QRect InkBox(const QImage& image, const QRect& area, TColor background)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelAt(image, x, y) != ColorToRGB(background))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Counts the Kx beeps while alive.
class BeepCounter {
public:
    BeepCounter()
    {
        SetKxBeepHook([this] { ++beeps; });
    }
    ~BeepCounter() { SetKxBeepHook({}); }
    int beeps = 0;
};

// Types each character as its key (Enter "\r", Escape "\x1b", Backspace "\b").
inline void Type(QWidget& widget, const std::string& keys)
{
    for (char key : keys) {
        switch (key) {
        case '\r':
            QTest::keyClick(&widget, Qt::Key_Return);
            break;
        case '\x1b':
            QTest::keyClick(&widget, Qt::Key_Escape);
            break;
        case '\b':
            QTest::keyClick(&widget, Qt::Key_Backspace);
            break;
        default:
            QTest::keyClick(&widget, key);
            break;
        }
    }
}

} // namespace kxtest
