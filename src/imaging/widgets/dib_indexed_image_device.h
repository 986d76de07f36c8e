#pragma once
// An 8-bit device over a Qt indexed image: what a DIB renders to it through
// a palette is the picture an 8-bit display shows, its pixels indices into
// the palette's colours.

#include <QImage>

#include "imaging/dib/dib_palette.h"

class TDIBIndexedImageDevice : public TDIB8BitDevice {
public:
    TDIBIndexedImageDevice(int width, int height);

    int BitsPerPixel() const override { return 8; }
    void SetDIBitsToDevice(int x, int y, int width, int height, const uint8_t* bits, int stride,
                           const TDIBPaletteEntries& colours) override;
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};
