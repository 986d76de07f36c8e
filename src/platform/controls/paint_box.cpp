/*
 * Lends a canvas to the OnPaint handler for the length of one paint event. The canvas lives on the
 * stack and the member points to it only meanwhile, so a caller must not keep the reference.
 */
#include "platform/controls/paint_box.h"

#include <stdexcept>

#include "platform/controls/control_canvas.h"
#include "platform/text_codec.h"

TPaintBox::TPaintBox(QWidget* parent, const std::string& name) : TControl<QWidget>(parent)
{
    setObjectName(ToQt(name));
}

TCanvas& TPaintBox::Canvas()
{
    if (!canvas_)
        throw std::logic_error("Canvas does not allow drawing");
    return *canvas_;
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    if (!OnPaint)
        return;
    TControlCanvas canvas(*this);
    canvas_ = &canvas;
    // The canvas ends with the paint event, even when the handler throws.
    struct Forget {
        TCanvas*& canvas;
        ~Forget() { canvas = nullptr; }
    } forget{canvas_};
    OnPaint();
}
