#pragma once
// A control's picture and its pixels as TColor, for the Kx control tests.

#include <QImage>
#include <QWidget>

#include "platform/colors.h"

namespace kxtest {

inline QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline TColor PixelAt(const QImage& image, int x, int y)
{
    return ColorFromQRgb(image.pixel(x, y));
}

} // namespace kxtest
