#pragma once
// Small fixtures for the dx control tests: grabbing pixels, putting a
// control into a draw state, hovering, counting paints, and a window that
// holds the keyboard focus.

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "controls/widgets/dx_custom_control.h"
#include "platform/colors.h"
#include "test_support.h"

namespace dxtest {

inline QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline TColor PixelAt(const QImage& image, int x, int y)
{
    return ColorFromQRgb(image.pixel(x, y));
}

// Puts a control straight into a draw state, for pictures of each state.
template <typename Control> class StateProbe : public Control {
public:
    explicit StateProbe(QWidget* parent) : Control(parent) {}
    void Force(TdxDrawState state)
    {
        this->RemoveDrawState(dsHot | dsPressed | dsFocused);
        this->AddDrawState(state);
        this->Redraw();
    }
};

// Counts the control's paint events.
template <typename Control> class PaintCounter : public Control {
public:
    explicit PaintCounter(QWidget* parent) : Control(parent) {}
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        Control::paintEvent(event);
    }
};

inline void Hover(QWidget& widget)
{
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(&widget, &enter);
}

inline void Unhover(QWidget& widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

// Shows the window and makes it the active one, so focus works.
inline bool ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, vxtest::GenerousWaitMs);
}

// Lets queued repaints run.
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
            if (PixelAt(image, x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

inline bool HasColor(const QImage& image, const QRect& area, TColor color)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelAt(image, x, y) == color)
                return true;
    return false;
}

} // namespace dxtest
