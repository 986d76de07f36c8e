#pragma once
// TGIFImage: a GIF picture that loads from files, streams and form data,
// draws one frame or animates all of them through painters, supplies
// palettes and converts itself to a bitmap.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "imaging/gif/gif_canvas.h"
#include "imaging/gif/gif_items.h"
#include "imaging/gif/gif_sub_image.h"

namespace vxgif {

class TGIFPainter;

using TGIFDrawOptions = uint16_t;
constexpr TGIFDrawOptions poThreaded = 1 << 0, poTransparent = 1 << 1, poAnimate = 1 << 2,
                          poRepeat = 1 << 3, poRepeatForever = 1 << 4, poCheckCanvas = 1 << 5,
                          poNoBuffer = 1 << 6, poBlankOnRepeat = 1 << 7, poTiled = 1 << 8,
                          poDither = 1 << 9, poDitherOnPaletteDisplay = 1 << 10;

enum TColorReduction : uint8_t {
    rcNone,
    rcStock20,
    rcHalftone,
    rcFourGrays,
    rcBlackWhite,
    rcGray256,
    rcColorCube,
    rcOctree,
    rcOctreeStock,
    rcGivenPalette
};
enum TDitherMode : uint8_t {
    dtNearest,
    dtFloydSteinberg,
    dtStucki,
    dtSierra,
    dtJaJuNi,
    dtSteveArche,
    dtBurkes
};
enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

// Module settings (values at start as listed).
extern TGIFDrawOptions DefaultDrawOptions; // 0x060F
extern uint8_t DefaultColorReduction;      // rcColorCube
extern int DefaultReductionBits;           // 8
extern uint8_t DefaultDitherMode;          // dtNearest
extern uint8_t DefaultCompression;         // 0 = LZW
extern TThreadPriority DefaultPainterPriority;
extern int DefaultAnimationRate; // 100
extern bool PaletteDisplay;      // screen of 8 bits per pixel or fewer
extern bool RenderOnLoad;
extern bool OptimizeOnSave;
extern int DelayUnitMs, DefaultFrameDelay, MinFrameDelay, MaxFrameDelay;

// The clipboard format numbers the image understands.
constexpr int CF_BITMAP = 2;
int GIFClipboardFormat();

// What SaveToClipboardFormat puts on the clipboard.
struct TGIFClipboardData {
    std::vector<uint8_t> GIFData;       // in GIFClipboardFormat
    std::unique_ptr<TGIFBitmap> Bitmap; // CF_BITMAP
    HPALETTE Palette;
};

class TGIFImage {
public:
    TGIFImage();
    ~TGIFImage();
    TGIFImage(const TGIFImage&) = delete;
    TGIFImage& operator=(const TGIFImage&) = delete;

    // Content.
    TGIFHeader& Header() { return *header_; }
    std::vector<std::unique_ptr<TGIFSubImage>>& Images() { return images_; }
    int FrameCount() const { return static_cast<int>(images_.size()); }
    TGIFSubImage& Frame(int index) { return *images_[static_cast<size_t>(index)]; }
    bool Empty() const { return images_.empty(); }
    int Width() const { return header_->Width(); }
    int Height() const { return header_->Height(); }
    void SetWidth(int width);
    void SetHeight(int height);
    TGIFColorMap& GlobalColorMap() { return header_->ColorMap; }
    int AddFrame(std::unique_ptr<TGIFSubImage> frame);
    int AddFrame(const TGIFBitmap& bitmap);
    void ClearGIF();
    void DiscardAll() { ClearGIF(); }
    void BackdropColor(TColor color);
    bool Equals(const TGIFImage& other) const { return this == &other; }

    // Streams and files.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream);
    void LoadFromFile(const std::string& fileName);
    // Written atomically: the old file stays when writing fails.
    void SaveToFile(const std::string& fileName);
    // Form data: the framework stores the image through SaveToStream.
    void WriteData(TStream& stream);
    void ReadData(TStream& stream) { LoadFromStream(stream); }
    void Assign(const TGIFImage* source);
    void AssignBitmap(const TGIFBitmap& source);
    // One frame made of the graphic (see TGIFSubImage::AssignGraphic); an
    // empty graphic leaves the image empty.
    void AssignGraphic(const TGIFGraphic& source);
    void AssignTo(TGIFBitmap& destination);
    void LoadFromClipboardFormat(int format, const void* data, size_t size);
    void SaveToClipboardFormat(TGIFClipboardData& data);

    // Versions and colour resolution used when writing.
    int RequiredVersion() const;
    int ScreenColorResolution() const;
    int MaxColorBits() const;

    // Palettes and rendering.
    HPALETTE GetPalette();
    void SetPalette(const HPALETTE& palette);
    bool ShouldDither() const;
    const TGIFCanvas* RenderedBitmap();
    TGIFCanvas& EnsureBuffer();
    void DropBuffer();
    void Draw(TGIFCanvas& canvas, const TRect& rect);
    void DrawBuffer(TGIFCanvas& canvas, const TRect& rect, const TGIFCanvas& bitmap);

    // Painters.
    TGIFPainter* BeginAnimatedPaint(TGIFCanvas& canvas, const TRect& rect, TGIFDrawOptions options);
    void ResumePainters();
    void HaltPainters();
    void StopDrawPainter();
    TGIFPainter* CreatePainter(TGIFPainter** backReference, TGIFCanvas& canvas,
                               TGIFDrawOptions options, const TRect& rect);
    void AnimationRatePercent(int percent);
    int AnimationRate() const { return animationRate_; }
    TGIFPainter* DrawPainter() const { return drawPainter_; }
    int PainterCount();
    std::recursive_mutex& PainterLock() { return painterLock_; }
    std::vector<TGIFPainter*>& PainterList() { return painters_; }

    // Optimisation (all five steps by default).
    void OptimizeFrames(uint8_t options, TColorReduction reduction, TDitherMode dither,
                        int reductionBits);

    // Notifications of the framework's graphic.
    void Changed(const void* sender);
    void Progress(const void* sender, TProgressStage stage, int percent, bool redraw,
                  const std::string& msg);
    void ReportWarning(const void* sender, uint8_t severity, const std::string& message);

    TGIFDrawOptions DrawOptions;
    uint8_t ColorReduction;
    int ReductionBits;
    uint8_t DitherMode;
    uint8_t Compression;
    TThreadPriority PainterPriority;
    TColor BackgroundColor = clNone;
    bool Transparent = false;
    bool PaletteModified = false;

    TGIFWarning OnGIFWarning;
    TProgressEvent OnProgress;
    TNotifyEvent OnChange;
    TNotifyEvent OnAnimationStart, OnFrameShow, OnFrameShown, OnAnimationRepeat, OnAnimationEnd;

private:
    // Reads the frames up to the trailer; the number of frames with pixels.
    int64_t ReadImages(TStream& stream);
    void WriteImages(TStream& stream);
    void SetBuffer(std::unique_ptr<TGIFCanvas> buffer);

    bool drawing_ = false;
    bool paletteRequest_ = false;
    std::vector<std::unique_ptr<TGIFSubImage>> images_;
    std::unique_ptr<TGIFHeader> header_;
    HPALETTE palette_;
    std::recursive_mutex painterLock_;
    std::vector<TGIFPainter*> painters_;
    std::unique_ptr<TGIFCanvas> buffer_;
    TGIFPainter* drawPainter_ = nullptr;
    int animationRate_;
};

// Optimisation steps.
constexpr uint8_t opCropBorders = 1, opMergeFrames = 2, opTidy = 4, opSortColors = 8,
                  opReduceColors = 16;

} // namespace vxgif
