#pragma once
// Small fixtures for the DIB control and container tests: a DIB control
// that paints solid rectangles through its canvas, pixel reads of the
// back buffer and of what reached the screen, and a shown window that has
// finished its first paints.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "imaging/dib/win_dib.h"
#include "imaging/widgets/dib_container.h"
#include "imaging/widgets/dib_control.h"
#include "platform/canvas.h"
#include "platform/colors.h"
#include "test_support.h"

namespace dibtest {

// 0x00RRGGBB of a plain colour, as the buffer stores it (alpha dropped).
constexpr uint32_t Rgb(TColor color)
{
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

inline uint32_t BufferPixel(const TWinDIB& dib, int x, int y)
{
    return dib.PixelAt(x, y) & 0xFFFFFF;
}

inline uint32_t ScreenPixel(QWidget& widget, int x, int y)
{
    return widget.grab().toImage().pixel(x, y) & 0xFFFFFF;
}

inline int Red(uint32_t rgb)
{
    return static_cast<int>((rgb >> 16) & 0xFF);
}
inline int Green(uint32_t rgb)
{
    return static_cast<int>((rgb >> 8) & 0xFF);
}
inline int Blue(uint32_t rgb)
{
    return static_cast<int>(rgb & 0xFF);
}

// Paints solid rectangles (control coordinates) through its canvas; with
// none it paints nothing, so only the background shows.
class TBlockDIBControl : public TCustomDIBControl {
public:
    using TCustomDIBControl::TCustomDIBControl;

    struct Block {
        TRect rect;
        TColor color;
    };
    std::vector<Block> Blocks;
    int Paints = 0;

    // Fills the whole control with one colour.
    void Solid(TColor color) { Blocks = {{Rect(0, 0, Width(), Height()), color}}; }

    void PaintContent() override
    {
        ++Paints;
        TCustomDIBControl::PaintContent();
        for (const Block& block : Blocks) {
            Canvas().Brush.Color = block.color;
            Canvas().FillRect(block.rect);
        }
    }
};

// Counts the paint events a widget receives.
class TPaintEventCounter : public QObject {
public:
    explicit TPaintEventCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Count;
        return false;
    }
};

// A top-level window with a container filling it, shown and painted.
struct TShownContainer {
    QWidget window;
    TDIBContainer* container;

    explicit TShownContainer(int width = 160, int height = 100)
    {
        window.resize(width, height);
        container = new TDIBContainer(&window, "Container");
        container->SetBounds(0, 0, width, height);
        container->SetColor(clBlack);
    }

    void Show()
    {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        (void)QTest::qWaitForWindowExposed(&window, vxtest::GenerousWaitMs);
        Settle();
    }

    // Lets every queued paint run.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QTest::qWait(10);
        }
    }
};

} // namespace dibtest
