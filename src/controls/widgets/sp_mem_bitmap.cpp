/*
 * Builds and drops an image together with the canvas that draws into it.
 */
#include "controls/widgets/sp_mem_bitmap.h"

Tsp_MemBitmap::Tsp_MemBitmap(int width, int height)
{
    Allocate(width, height);
}

void Tsp_MemBitmap::SetSize(int width, int height)
{
    Release();
    Allocate(width, height);
}

void Tsp_MemBitmap::Allocate(int width, int height)
{
    // Both members are still empty here, so returning leaves IsValid false.
    if (width <= 0 || height <= 0)
        return;
    image_ = QImage(width, height, QImage::Format_RGB32);
    if (image_.isNull())
        return;
    image_.fill(Qt::white);
    canvas_ = std::make_unique<TCanvas>(image_);
}

void Tsp_MemBitmap::Release()
{
    // The canvas was made on image_, so it goes first.
    canvas_.reset();
    image_ = QImage();
}
