#pragma once
// The 32-bit image object of the image-control library. Pixels are 32 bits,
// bytes B, G, R, A in memory (0xAARRGGBB read as a little-endian word), rows
// without padding and stored bottom-up: memory row 0 is the bottom line of
// the picture. Every y coordinate of the interface counts from the top.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "imaging/dib/dib_component.h"
#include "imaging/dib/dib_types.h"

class TAbstractSuperDIB;
class TDIBStream;
class TDIBPalette;
class TDIB8BitDevice;

using TAngle = uint16_t;

enum class TTransparentMode { tmAuto, tmFixed };

// One of the row-blending routines and the image whose Opacity and
// TransparentColor it reads. Src and Dst point at the first pixel of the top
// row of the two rectangles; after each row both have advanced Cols * 4 bytes
// and then step back by SrcBack and DstBack bytes to the next row down.
using TDIBBlendMethod = void (TAbstractSuperDIB::*)(const uint8_t* src, uint8_t* dst,
                                                    ptrdiff_t srcBack, ptrdiff_t dstBack, int cols,
                                                    int rows);

struct TDIBBlendRoutine {
    TDIBBlendMethod Method = nullptr;
    TAbstractSuperDIB* Object = nullptr;
};

// The record given to ApplyFilter.
struct TDIBFilter {
    int32_t Reserved = 0;
    int16_t RedOffset = 0;
    int16_t GreenOffset = 0;
    int16_t BlueOffset = 0;
    uint8_t Opacity = 255;
    int32_t Divisor = 0;
    int16_t Kernel[3][3] = {};
};

// Rectangles of one-pixel-high runs, as a window region is built from them.
struct TDIBRegion {
    TDIBRect Bounds;
    std::vector<TDIBRect> Rects;
};

class TAbstractSuperDIB : public TDIBPersistent {
public:
    TAbstractSuperDIB();
    ~TAbstractSuperDIB() override;
    TAbstractSuperDIB(const TAbstractSuperDIB&) = delete;
    TAbstractSuperDIB& operator=(const TAbstractSuperDIB&) = delete;

    std::string ClassName() const override { return "TAbstractSuperDIB"; }

    // --- construction helpers (the constructors of the derived classes call them)
    // Sizes the image and sets the clip rectangle to all of it.
    void InitSize(uint16_t width, uint16_t height);
    // Shares Source's pixels with a copy of its settings (a light copy).
    void InitCopy(const TAbstractSuperDIB& source);

    // --- settings
    TAngle Angle() const { return angle_; }
    virtual void SetAngle(int value);
    bool AutoSize() const { return autoSize_; }
    virtual void SetAutoSize(bool value);
    uint16_t Width() const { return width_; }
    uint16_t Height() const { return height_; }
    virtual void SetWidth(uint16_t value) { SetSize(value, height_); }
    virtual void SetHeight(uint16_t value) { SetSize(width_, value); }
    bool Masked() const { return masked_; }
    virtual void SetMasked(bool value);
    uint8_t Opacity() const { return opacity_; }
    virtual void SetOpacity(uint8_t value);
    long double Scale() const { return scaleX_; }
    virtual void SetScale(long double value);
    long double ScaleX() const { return scaleX_; }
    long double ScaleY() const { return scaleY_; }
    virtual void SetScaleX(long double value);
    virtual void SetScaleY(long double value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    // The reported colour: tmFixed the field, tmAuto the bottom-left pixel.
    TDIBColor GetTransparentColor() const;
    void SetTransparentColor(TDIBColor value);
    // The colour key in pixel order, as every drawing routine uses it.
    uint32_t TransparentColorField() const { return transparentColor_; }
    TTransparentMode TransparentMode() const { return transparentMode_; }
    void SetTransparentMode(TTransparentMode value);
    const TDIBRect& ClipRect() const { return clipRect_; }
    void SetClipRect(const TDIBRect& rect);
    bool OwnsPixels() const { return ownsPixels_; }
    int32_t UpdateCount() const { return updateCount_; }
    const TDIBBlendRoutine& BlendRoutine() const { return blendRoutine_; }
    void SetBlendRoutine(const TDIBBlendRoutine& routine) { blendRoutine_ = routine; }

    // Change notification; not published.
    std::function<void(TAbstractSuperDIB* sender)> OnChange;

    // --- size and memory
    virtual void SetSize(uint16_t width, uint16_t height);
    virtual void ResetDefaults();
    virtual bool HasPixelData() const { return bits_ != nullptr || !ownsPixels_; }
    uint8_t* Bits() const { return bits_; }
    size_t ByteCount() const { return static_cast<size_t>(width_) * height_ * 4; }
    // Bytes that Bits really holds (a sharing image may point at more).
    size_t AvailableBytes() const;

    // --- change notification
    virtual void NotifyChanged();
    virtual void SelectBlendRoutine();
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    // --- copying
    virtual void AssignDIBTo(TDIBPersistent& dest) const;
    virtual void AssignFromDIB(const TAbstractSuperDIB& source);
    static void CopyPixelsFrom(TAbstractSuperDIB& dest, const TAbstractSuperDIB& source);

    // --- pixel access (no bounds check: 0 <= x < Width, 0 <= y < Height)
    uint8_t* ScanLine(int y) const;
    uint32_t PixelAt(int x, int y) const;

    // --- files and streams
    virtual void ImportImage(const std::string& fileName);
    virtual void ImportMask(const std::string& fileName);
    virtual void ReadDIBData(TDIBStream& stream);
    virtual void WriteDIBData(TDIBStream& stream) const;
    // Whether the "Data" property is written with the form.
    virtual bool DataIsStored() const { return bits_ != nullptr; }

    // --- blend routines (bound to the image whose settings they read)
    virtual void CopyAlphaAsGray(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack,
                                 ptrdiff_t dstBack, int cols, int rows);
    virtual void CopyAlpha(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack, ptrdiff_t dstBack,
                           int cols, int rows);
    virtual void BlendCopy(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack, ptrdiff_t dstBack,
                           int cols, int rows);
    virtual void BlendOpacity(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack,
                              ptrdiff_t dstBack, int cols, int rows);
    virtual void BlendAlpha(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack, ptrdiff_t dstBack,
                            int cols, int rows);
    virtual void BlendAlphaOpacity(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack,
                                   ptrdiff_t dstBack, int cols, int rows);
    virtual void BlendTransparent(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack,
                                  ptrdiff_t dstBack, int cols, int rows);
    virtual void BlendTransparentOpacity(const uint8_t* src, uint8_t* dst, ptrdiff_t srcBack,
                                         ptrdiff_t dstBack, int cols, int rows);

    // --- drawing (this image is the source)
    virtual void DrawDIB(int x, int y, int width, int height, TAbstractSuperDIB& dest,
                         uint16_t srcX, uint16_t srcY);
    virtual void DrawUnscaledCopy(int x, int y, int width, int height, TAbstractSuperDIB& dest,
                                  uint16_t srcX, uint16_t srcY);
    virtual void DrawAlphaOnly(int x, int y, int width, int height, TAbstractSuperDIB& dest,
                               uint16_t srcX, uint16_t srcY);
    virtual void DrawAlphaAsGray(int x, int y, int width, int height, TAbstractSuperDIB& dest,
                                 uint16_t srcX, uint16_t srcY);
    virtual void RenderTransformed(TAbstractSuperDIB& dest);
    static void RotatedSize(uint16_t width, uint16_t height, uint16_t angle, long double scaleX,
                            long double scaleY, TDIBPoint& size);

    // --- pixel operations
    virtual void Fill(TDIBColor color);
    virtual void FillRect(TDIBColor color, int x, int y, int width, int height);
    void SetAlpha(uint8_t value);
    virtual void ApplyFilter(const TDIBFilter& filter);
    void StretchFrom(const TAbstractSuperDIB& source);
    // Null when no pixel qualifies; the caller owns the region.
    std::unique_ptr<TDIBRegion> RegionFromAlpha(uint8_t level) const;
    std::unique_ptr<TDIBRegion> RegionFromColor(TDIBColor color) const;
    virtual void Render8Bit(TDIB8BitDevice& dc, int x, int y, int width, int height, uint16_t srcX,
                            uint16_t srcY, uint32_t rop, const TDIBPalette& palette) const;

protected:
    void AssignTo(TDIBPersistent& dest) const override;
    // Obtain and free Width * Height * 4 bytes; AllocPixels sets the pixel pointer.
    virtual void AllocPixels() = 0;
    virtual void FreePixels() = 0;
    void SetBits(uint8_t* bits) { bits_ = bits; }
    void AllocateImage();
    void ReleaseImage();

private:
    // field = value, with a change notification only when that changes it.
    template <typename T> void AssignAndNotify(T& field, std::type_identity_t<T> value)
    {
        if (field == value)
            return;
        field = value;
        NotifyChanged();
    }
    void DrawFast(int x, int y, int width, int height, TAbstractSuperDIB& dest, int srcX, int srcY);
    void DrawTransformed(int x, int y, int width, int height, TAbstractSuperDIB& dest);
    void DrawWithRoutine(TDIBBlendMethod method, int x, int y, int width, int height,
                         TAbstractSuperDIB& dest, uint16_t srcX, uint16_t srcY);
    template <typename Test> std::unique_ptr<TDIBRegion> RegionFrom(Test qualifies) const;
    void ReadCompressedData(TDIBStream& stream);
    void ReadPlainData(TDIBStream& stream);

    TAngle angle_ = 0;
    bool autoSize_ = false;
    TDIBRect clipRect_;
    uint16_t height_ = 0;
    bool masked_ = false;
    uint8_t opacity_ = 0;
    bool ownsPixels_ = true;
    long double scaleX_ = 0;
    long double scaleY_ = 0;
    bool transparent_ = false;
    uint32_t transparentColor_ = 0;
    TTransparentMode transparentMode_ = TTransparentMode::tmAuto;
    int32_t updateCount_ = 0;
    uint16_t width_ = 0;
    TDIBBlendRoutine blendRoutine_;
    uint8_t* bits_ = nullptr;
    // Bytes of the memory a sharing image points at; a resize beyond it
    // drops the share instead of reaching past that memory.
    size_t sharedBytes_ = 0;
};

// Brings an angle into 0..359.
int NormalizeAngle(int angle);

// The fixed-point trigonometry tables (value x 256, rounded halves to even).
extern const int32_t* const SinTable;
extern const int32_t* const CosTable;
extern const int32_t* const Sin90Table;
extern const int32_t* const Cos90Table;
