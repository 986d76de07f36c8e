/*
 * Paints a background and then the subclass's picture under a lock, and passes repaint requests
 * from other threads to the user-interface thread. PaintPicture runs with drawing_ set, which
 * PictureChanged reads to avoid asking for another paint.
 */
#include "kxcontrols/widgets/kx_image_control.h"

#include <QPointer>

#include "platform/controls/control_canvas.h"
#include "platform/ui_thread.h"

TKxImageControl::TKxImageControl(QWidget* parent) : TControl<QWidget>(parent)
{
    resize(105, 105);
}

TColor TKxImageControl::Color() const
{
    // Read from the parent's palette on each call; color_ counts only with parent colour off or
    // without a parent.
    if (parentColor_ && parentWidget())
        return ColorFromQRgb(parentWidget()->palette().color(QPalette::Window).rgb());
    return color_;
}

void TKxImageControl::SetColor(TColor color)
{
    color_ = color;
    parentColor_ = false;
    update();
}

void TKxImageControl::SetParentColor(bool on)
{
    parentColor_ = on;
    update();
}

void TKxImageControl::setVisible(bool visible)
{
    visible_ = visible;
    TControl<QWidget>::setVisible(visible);
}

void TKxImageControl::PaintNow()
{
    if (IsUiThread()) {
        repaint();
        return;
    }
    // The control may be destroyed before the queued call runs; the QPointer is null by then.
    QPointer<TKxImageControl> self(this);
    RunOnUiThread([self] {
        if (self)
            self->repaint();
    });
}

void TKxImageControl::PictureChanged()
{
    AdjustSize();
    // A change made while painting must not schedule a new paint, or painting could repeat
    // endlessly.
    if (drawing_)
        return;
    update();
}

void TKxImageControl::paintEvent(QPaintEvent*)
{
    std::lock_guard lock(drawingLock_);
    TControlCanvas canvas(*this);
    // A transparent or empty picture leaves the parent's pixels, which Qt
    // has already painted under this windowless control.
    if (!ShowsParentBackground()) {
        canvas.Brush.Color = Color();
        canvas.Brush.Style = bsSolid;
        canvas.FillRect(Rect(0, 0, width(), height()));
    }
    const bool wasDrawing = drawing_;
    drawing_ = true;
    // Puts back the earlier value even if PaintPicture throws, and keeps the flag set for an outer
    // paint when paints nest.
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{drawing_, wasDrawing};
    PaintPicture(canvas);
}
