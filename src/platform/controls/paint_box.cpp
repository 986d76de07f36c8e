#include "platform/controls/paint_box.h"

#include "platform/text_codec.h"

TPaintBox::TPaintBox(QWidget* parent, const std::string& name) : TControl<QWidget>(parent)
{
    setObjectName(ToQt(name));
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    if (!OnPaint)
        return;
    QPainter canvas(this);
    canvas.setPen(palette().color(QPalette::WindowText));
    canvas.setFont(font());
    OnPaint(canvas);
}
