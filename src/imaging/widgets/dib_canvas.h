#pragma once
// The canvas of a window-system DIB: the platform canvas drawing on the
// image's own pixel memory, which the image library keeps bottom-up. Each
// drawing call works on a top-down copy and writes the pixels back, then
// tells the image it changed, as drawing into its device context does.

#include <QImage>
#include <cstdint>

#include "imaging/dib/win_dib.h"
#include "platform/canvas.h"

class TDIBCanvas : public TCanvas, public TDIBCanvasBinding {
public:
    explicit TDIBCanvas(TCustomWinDIB& dib) : dib_(dib) {}

    void Attach(uint8_t* bits, int width, int height) override;
    void Detach() override;
    uintptr_t Handle() const override { return reinterpret_cast<uintptr_t>(this); }

protected:
    QImage* Surface() override;
    void Finished(bool drawn) override;
    QSize Extent() const override { return QSize(width_, height_); }

private:
    // Row y counted from the top.
    uint8_t* Row(int y) const { return bits_ + static_cast<size_t>(height_ - 1 - y) * width_ * 4; }

    TCustomWinDIB& dib_;
    uint8_t* bits_ = nullptr;
    int width_ = 0, height_ = 0;
    QImage surface_;
};

// The canvas bound to a window-system DIB; nullptr while no canvas factory
// is installed.
TCanvas* DIBCanvas(TCustomWinDIB& dib);
