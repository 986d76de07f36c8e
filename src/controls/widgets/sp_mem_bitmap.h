#pragma once
// Tsp_MemBitmap: the off-screen bitmap a buffered plot paints into, with its
// canvas. A bitmap that cannot be had leaves the object invalid, and the
// plot then paints without it.

#include <QImage>
#include <memory>

#include "platform/canvas.h"

class Tsp_MemBitmap {
public:
    Tsp_MemBitmap(int width, int height);

    bool IsValid() const { return !image_.isNull() && canvas_ != nullptr; }
    void SetSize(int width, int height);
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    TCanvas& Canvas() { return *canvas_; }
    const QImage& Image() const { return image_; }

private:
    void Allocate(int width, int height);
    void Release();

    QImage image_;
    std::unique_ptr<TCanvas> canvas_;
};
