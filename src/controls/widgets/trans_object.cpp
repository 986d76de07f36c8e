#include "controls/widgets/trans_object.h"

#include <QImage>
#include <QPainter>
#include <span>

#include "controls/key_color.h"

TTransObject::TTransObject(QWidget& control) : control_(control)
{
    control_.setAutoFillBackground(false);
}

void TTransObject::SetTransparent(bool on)
{
    if (on == transparent_)
        return;
    transparent_ = on;
    // An opaque face covers every pixel, so Qt need not paint the parent
    // below it first.
    control_.setAttribute(Qt::WA_OpaquePaintEvent, !on);
    control_.update();
}

void TTransObject::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    control_.update();
}

void TTransObject::Paint(const std::function<void(QPainter&)>& paintFace)
{
    const QSize size = control_.size();
    if (size.isEmpty())
        return;
    QImage face(size, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&face);
        paintFace(painter);
    }
    if (transparent_) {
        // A 32-bit row is never padded, so the pixels are one run.
        std::span<uint32_t> pixels(reinterpret_cast<uint32_t*>(face.bits()),
                                   static_cast<size_t>(size.width()) * size.height());
        ClearKeyColor(pixels, size.width(), size.height());
    }
    QPainter(&control_).drawImage(0, 0, face);
}

void TTransObject::PaletteChanged()
{
    if (!control_.autoFillBackground())
        return;
    color_ = ColorFromQRgb(control_.palette().color(QPalette::Window).rgb());
    control_.setAutoFillBackground(false);
    control_.update();
}
