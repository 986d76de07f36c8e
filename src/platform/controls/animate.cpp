/*
 * Draws a ring of dots and lets a timer move the lit one. Each tick advances the frame and
 * requests a repaint, and the timer's enabled state doubles as the active flag. Stopping keeps the
 * frame, so a restart goes on from the same dot.
 */
#include "platform/controls/animate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/controls/control_canvas.h"
#include "platform/text_codec.h"

namespace {
constexpr TColor LitDot = 0x00D08000;  // blue
constexpr TColor RestDot = 0x00C0C0C0; // light grey
} // namespace

TAnimate::TAnimate(QWidget* parent, const std::string& name) : TControl<QWidget>(parent)
{
    setObjectName(ToQt(name));
    timer_.SetEnabled(false);
    timer_.SetInterval(FrameIntervalMs);
    timer_.OnTimer = [this] {
        frame_ = (frame_ + 1) % FrameCount;
        update();
    };
}

void TAnimate::SetActive(bool active)
{
    timer_.SetEnabled(active);
    update();
}

void TAnimate::paintEvent(QPaintEvent*)
{
    TControlCanvas canvas(*this);
    const int size = std::min(width(), height());
    // In a 32 by 32 control the dots are 6 wide and the radius is 13, so the ring just reaches the
    // edges.
    const int dot = std::max(2, size / 5);
    const double radius = (size - dot) / 2.0;
    const double centreX = width() / 2.0;
    const double centreY = height() / 2.0;
    canvas.Pen.Color = clGray;
    for (int i = 0; i < FrameCount; ++i) {
        // Angle 0 is the top and the dots run clockwise, so frame 2 of 8 is at the right.
        const double angle = 2 * std::numbers::pi * i / FrameCount;
        const int x = static_cast<int>(std::lround(centreX + radius * std::sin(angle) - dot / 2.0));
        const int y = static_cast<int>(std::lround(centreY - radius * std::cos(angle) - dot / 2.0));
        canvas.Brush.Color = Active() && i == frame_ ? LitDot : RestDot;
        canvas.Ellipse(x, y, x + dot, y + dot);
    }
}
