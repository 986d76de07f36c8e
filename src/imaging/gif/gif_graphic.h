#pragma once
// Pictures other than bitmaps that a frame can be made from: a graphic is
// drawn into a 24-bit bitmap, which is imported as a bitmap is; an icon's
// AND mask then marks its transparent pixels. A picture holder hands over
// the graphic it holds.

#include <string>

#include "imaging/gif/gif_canvas.h"

namespace vxgif {

class TGIFGraphic {
public:
    virtual ~TGIFGraphic() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }
    // Draws the picture at (0, 0) onto a 24-bit bitmap of the graphic's size.
    virtual void Draw(TGIFBitmap& target) const = 0;
    // An icon's mask, non-zero where the icon is transparent; null for other
    // graphics.
    virtual const TGIFBitmap* IconMask() const { return nullptr; }
};

// A picture holder: the graphic it holds, or none.
struct TGIFPicture {
    const TGIFGraphic* Graphic = nullptr;
};

// An icon as an icon file holds it: its colours and its AND mask (of the
// same size; non-zero = transparent).
class TGIFIcon : public TGIFGraphic {
public:
    TGIFIcon(const TGIFBitmap& colors, const TGIFBitmap& mask);
    int Width() const override { return colors_.Width(); }
    int Height() const override { return colors_.Height(); }
    void Draw(TGIFBitmap& target) const override;
    const TGIFBitmap* IconMask() const override { return &mask_; }

private:
    TGIFBitmap colors_;
    TGIFBitmap mask_;
};

// A metafile (WMF or EMF): a list of Windows drawing calls. Only the Windows
// graphics engine plays them and Linux has none, so a metafile is kept but
// cannot be drawn: making a frame of it raises EConvertError.
class TGIFMetafile : public TGIFGraphic {
public:
    TGIFMetafile(int width, int height, std::string bytes);
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Draw(TGIFBitmap& target) const override;
    const std::string& Bytes() const { return bytes_; }

private:
    int width_, height_;
    std::string bytes_;
};

} // namespace vxgif
