/*
 * Lets the platform canvas draw on bottom-up 32-bit pixels by way of a top-down QImage. Surface
 * copies the attached pixels into the image and Finished copies them back, so Attach has to come
 * first.
 */
#include "imaging/widgets/dib_canvas.h"

#include <cstring>

void TDIBCanvas::Attach(uint8_t* bits, int width, int height)
{
    bits_ = bits;
    width_ = width;
    height_ = height;
}

void TDIBCanvas::Detach()
{
    bits_ = nullptr;
    width_ = height_ = 0;
}

QImage* TDIBCanvas::Surface()
{
    if (!bits_ || width_ <= 0 || height_ <= 0)
        return nullptr;
    // Not premultiplied, so the image's alpha bytes pass through untouched.
    surface_ = QImage(width_, height_, QImage::Format_ARGB32);
    // Row() flips the order: with height 10, image row 0 comes from stored row 9.
    for (int y = 0; y < height_; ++y)
        std::memcpy(surface_.scanLine(y), Row(y), static_cast<size_t>(width_) * 4);
    return &surface_;
}

void TDIBCanvas::Finished(bool drawn)
{
    if (drawn && !surface_.isNull() && bits_) {
        for (int y = 0; y < height_; ++y)
            std::memcpy(Row(y), surface_.constScanLine(y), static_cast<size_t>(width_) * 4);
    }
    surface_ = QImage();
    if (drawn)
        dib_.CanvasChanged();
}

TCanvas* DIBCanvas(TCustomWinDIB& dib)
{
    return dynamic_cast<TCanvas*>(dib.Canvas());
}
