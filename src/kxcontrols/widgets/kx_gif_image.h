#pragma once
// TKxGIFImage: the Kx library's GIF graphic, a list of frames (TGIFFrame)
// that keep their coded raster as read and decode it to a bitmap only when
// the bitmap is first needed; a loaded image is saved with the coded data
// it was read with. Frames that only have a bitmap (appended from bitmaps)
// are coded when the image is written.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kxcontrols/kx_gif_format.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

class TKxGIFImage;

enum TKxProgressStage { psStarting, psRunning, psEnding };

class TGIFFrame : public kxgif::TKxGIFFrameData {
public:
    explicit TGIFFrame(TKxGIFImage* owner);
    ~TGIFFrame();
    TGIFFrame(const TGIFFrame&) = delete;
    TGIFFrame& operator=(const TGIFFrame&) = delete;

    TKxGIFImage* Owner() const { return owner_; }
    // The decoded picture, decoded on first use; empty without coded data.
    TBitmap& Bitmap();
    bool HasBitmap() const { return bitmap_ && !bitmap_->Empty(); }
    // 0 without bitmap and coded data, else the bitmap's size.
    int Width();
    int Height();

    void ResetData();
    // nullptr resets the frame and frees its bitmap.
    void Assign(const TGIFFrame* source);
    // A copy of the picture as fresh data; an empty bitmap resets the frame.
    void AssignBitmap(const TBitmap& source);
    // The frame's picture, with its transparent colour when it has one.
    void AssignTo(TBitmap& dest);
    void DrawFrame(TCanvas& canvas, const TRect& rect, bool transparent);
    // The text of the frame's last comment block, made on first use.
    std::vector<std::string>& Comment();
    // Codes the bitmap (reduced to 256 colours when it has more).
    void EncodeBitmap();

private:
    TKxGIFImage* owner_;
    std::unique_ptr<TBitmap> bitmap_;
};

class TKxGIFImage {
public:
    TKxGIFImage();
    ~TKxGIFImage();
    TKxGIFImage(const TKxGIFImage&) = delete;
    TKxGIFImage& operator=(const TKxGIFImage&) = delete;

    void NewImage();
    int Count() const { return int(frames_.size()); }
    TGIFFrame& Frames(int index) { return *frames_.at(size_t(index)); }

    // nullptr empties the image; another image shares its data.
    void Assign(const TKxGIFImage* source);
    void Assign(const TGIFFrame& frame);
    void Assign(const TBitmap& bitmap);
    void AssignTo(TBitmap& dest);
    // Returns the new frame's index; it becomes current.
    int AppendFrame(const TBitmap& graphic);

    void Draw(TCanvas& canvas, const TRect& rect);
    bool Equals(const TKxGIFImage& other) const { return header_.Data == other.header_.Data; }
    TBitmap& GetBitmap();
    bool Empty();
    int Width();
    int Height();
    [[noreturn]] void SetWidth(int);
    [[noreturn]] void SetHeight(int);
    // The framework's flag (on after construction) and a frame with a
    // transparent colour.
    bool Transparent() const;
    void SetTransparent(bool on) { transparent_ = on; }

    // Form data "Data": a signed 32-bit byte count, then the GIF stream.
    void ReadData(const std::vector<uint8_t>& data);
    std::vector<uint8_t> WriteData();
    void LoadFromStream(const std::vector<uint8_t>& gif);
    std::vector<uint8_t> SaveToStream();
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName);
    // The clipboard format "GIF Image" (size-prefixed stream) beside the
    // first frame's bitmap.
    void SaveToClipboard();
    void LoadFromClipboard();

    void RecalcScreenSize();

    uint8_t Version() const { return header_.Version; }
    int FrameIndex() const { return frameIndex_; }
    void SetFrameIndex(int index) { frameIndex_ = index; }
    int ScreenWidth() const { return frames_.empty() ? 0 : header_.ScreenWidth; }
    int ScreenHeight() const { return frames_.empty() ? 0 : header_.ScreenHeight; }
    TColor BackgroundColor() const { return header_.BackgroundColor; }
    void SetBackgroundColor(TColor color) { header_.BackgroundColor = color; }
    bool Looping() const { return header_.Looping; }
    void SetLooping(bool on) { header_.Looping = on; }
    int16_t RepeatCount() const { return header_.RepeatCount; }
    void SetRepeatCount(int16_t count) { header_.RepeatCount = count; }
    std::vector<std::string>& Comment() { return header_.Data->Comment; }
    const kxgif::TGIFData& Data() const { return *header_.Data; }
    kxgif::TKxGIFHeader& Header() { return header_; }

    std::function<void()> OnChange;
    // Decoding and encoding report here; a handler may raise kxgif::EAbort.
    std::function<void(TKxProgressStage stage, int percent, const std::string& message)> OnProgress;
    void Progress(TKxProgressStage stage, int percent, const std::string& message = {});

private:
    friend class TGIFFrame;
    void ReadGIF(const uint8_t* data, size_t size, bool decodeFirst);
    std::vector<uint8_t> WriteGIF(bool withSize);
    void Changed();

    kxgif::TKxGIFHeader header_;
    std::vector<std::unique_ptr<TGIFFrame>> frames_;
    int frameIndex_ = -1;
    bool transparent_ = true;
};

// The clipboard format name of the Kx GIF image.
inline constexpr const char* GIFClipboardFormat = "GIF Image";
