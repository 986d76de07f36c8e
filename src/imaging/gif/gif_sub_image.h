#pragma once
// One frame of a GIF: the extensions in front of it, its image descriptor,
// an optional local colour table and one byte per pixel; rendered on demand
// into a bitmap (plus a mask when it has transparent pixels).

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "imaging/gif/gif_canvas.h"
#include "imaging/gif/gif_graphic.h"
#include "imaging/gif/gif_items.h"

namespace vxgif {

#pragma pack(push, 1)
struct TImageDescriptor {
    uint8_t Separator = bsImageDescriptor;
    uint16_t Left = 0, Top = 0, Width = 0, Height = 0;
    uint8_t PackedFields = 0;
};
#pragma pack(pop)
static_assert(sizeof(TImageDescriptor) == 10);

constexpr uint8_t idLocalColorTable = 0x80, idInterlaced = 0x40, idSort = 0x20;

class TGIFSubImage : public TGIFItem {
public:
    explicit TGIFSubImage(TGIFImage* image);
    ~TGIFSubImage() override;

    int Version() const override;
    void SaveToStream(TStream& stream) override;
    void LoadFromStream(TStream& stream) override;
    void Clear();
    // Frees the pixels and the extensions (an empty frame).
    void ClearFrame() { Clear(); }

    // Extensions (owned, in file order).
    const std::vector<std::unique_ptr<TGIFExtension>>& Extensions() const { return extensions_; }
    TGIFExtension* AddExtension(std::unique_ptr<TGIFExtension> extension);
    // Deletes an extension of this frame (as destroying it would).
    void DeleteExtension(TGIFExtension* extension);
    void ReadExtensions(TStream& stream);
    void WriteExtensions(TStream& stream);
    TGIFGraphicControlExtension* GraphicControlExtension() const { return gce_; }
    void SetGraphicControlExtension(TGIFGraphicControlExtension* gce) { gce_ = gce; }

    // Bounds (unsigned 16-bit fields of the descriptor).
    int Left() const { return Descriptor.Left; }
    int Top() const { return Descriptor.Top; }
    int Width() const { return Descriptor.Width; }
    int Height() const { return Descriptor.Height; }
    // Selector 1 left, 2 top, 3 width, 4 height; 0 otherwise.
    int FrameBound(int selector) const;
    void SetFrameBound(int selector, int value);
    TRect FrameRect() const { return TRect{Left(), Top(), Left() + Width(), Top() + Height()}; }
    void SetFrameBounds(int left, int top, int width, int height);
    bool Interlaced() const { return (Descriptor.PackedFields & idInterlaced) != 0; }
    void SetInterlaced(bool value);

    // Pixels.
    bool Empty() const;
    std::vector<uint8_t>& Data() { return data_; }
    const std::vector<uint8_t>& Data() const { return data_; }
    int DataSize() const { return static_cast<int>(data_.size()); }
    void NeedPixels();
    void AllocPixels();
    void FreePixels();
    uint8_t* PixelRow(int y);
    uint8_t FramePixel(int x, int y);

    TGIFLocalColorMap ColorMap;
    // The local map when it has colours, else the image's global map.
    TGIFColorMap& ActiveColorMap();
    bool Transparent() const { return transparent_; }
    void SetTransparentFlag(bool value) { transparent_ = value; }
    // Transparent index of the graphic control extension (-1 without one).
    int TransparentIndex() const;
    // Delay of the graphic control extension (0 without one).
    int Delay() const;
    int Disposal() const;

    TImageDescriptor Descriptor;

    // Rendering.
    const TGIFBitmap* FrameBitmap();
    bool HasBitmap() const { return bitmap_ != nullptr; }
    bool HasMask();
    const TGIFMask* Mask() const { return mask_.get(); }
    HPALETTE FramePalette();
    void SetFramePalette(const HPALETTE& palette);
    void PaintTo(TGIFCanvas& canvas, const TRect& rect, bool transparent, bool tiled);
    TRect ScaledFrameRect(const TRect& rect) const;
    void FreeBitmap();
    void FreeMask();
    void NewBitmap();
    // The rendered bitmap copied into a caller's bitmap (AssignTo).
    void AssignTo(TGIFBitmap& destination);

    // Copying, import and optimisation.
    void Assign(const TGIFSubImage& source);
    void AssignBitmap(const TGIFBitmap& source);
    // Drawn into a 24-bit bitmap and imported as a bitmap; an icon's mask
    // then makes its pixels transparent. An empty graphic leaves the frame
    // empty; a graphic that cannot be drawn raises and leaves it empty.
    void AssignGraphic(const TGIFGraphic& source);
    // The graphic the holder holds; none empties the frame.
    void AssignPicture(const TGIFPicture& source);
    void ApplyMaskBitmap(const TGIFBitmap& mask);
    void CropTransparent();
    void MergeWithPrevious(TGIFSubImage& previous);

private:
    friend class TGIFImage;
    void SkipZeroBytesBetweenBlocks(TStream& stream);
    void RenderPlain(TGIFBitmap& bitmap);
    void RenderDithered(TGIFBitmap& bitmap);
    bool RenderMaskRows(std::vector<uint8_t>& rows, int rowBytes);
    void ImportRows8(const TGIFBitmap& source);
    void ImportRows4(const TGIFBitmap& source);
    void ImportRows1(const TGIFBitmap& source);
    void ImportRows24(const TGIFBitmap& source);
    void Progress(TProgressStage stage, int percent, bool redraw, const char* msg);

    std::unique_ptr<TGIFBitmap> bitmap_;
    // Painter threads render frames before they wait; two painters of one
    // image must not render the same frame at the same time.
    std::recursive_mutex renderLock_;
    std::unique_ptr<TGIFMask> mask_;
    bool needMask_ = true;
    HPALETTE palette_;
    std::vector<uint8_t> data_;
    std::vector<std::unique_ptr<TGIFExtension>> extensions_;
    bool transparent_ = false;
    TGIFGraphicControlExtension* gce_ = nullptr;
};

// Decodes the LZW code stream at the stream position into the frame's
// pixels, following its interlace flag.
void DecodeFrameLzw(TGIFSubImage& frame, TStream& stream);

} // namespace vxgif
