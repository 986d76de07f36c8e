/*
 * Holds a GIF as a list of frames, each with encoded data, a decoded bitmap or both. Decoding
 * waits until a frame's Bitmap is asked for, and encoding until the image is written, so an
 * untouched frame can pass from reading to writing without being decoded. Loading from bytes,
 * files and the private clipboard format meets in ReadGIF, and saving meets in WriteGIF. Frames
 * report back to their owner, which derives the screen size from them and passes on progress.
 * Listeners hear of a new content through Changed, called once the image is filled.
 */
#include "kxcontrols/widgets/kx_gif_image.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <algorithm>

#include "kxcontrols/kx_gif_reader.h"
#include "kxcontrols/kx_gif_writer.h"
#include "kxcontrols/widgets/kx_bitmap_stream.h"
#include "model/file_helpers.h"
#include "platform/graphics_errors.h"
#include "platform/text_codec.h"

namespace {

// The data under this name is what WriteGIF(true) returns: a size prefix followed by the GIF.
const QString ClipboardMime = QStringLiteral("application/x-vx-gif-image");

std::string AsBytes(const std::vector<uint8_t>& data)
{
    return std::string(data.begin(), data.end());
}

} // namespace

// ---------------------------------------------------------------- TGIFFrame

TGIFFrame::TGIFFrame(TKxGIFImage* owner) : owner_(owner) {}

TGIFFrame::~TGIFFrame() = default;

void TGIFFrame::ResetData()
{
    ResetFrameData(*this);
}

TBitmap& TGIFFrame::Bitmap()
{
    if (HasBitmap())
        return *bitmap_;
    bitmap_ = std::make_unique<TBitmap>();
    // A frame without encoded data yields an empty bitmap and reports no progress.
    if (Item->EncodedData.empty())
        return *bitmap_;
    if (owner_)
        owner_->Progress(psStarting, 0);
    try {
        bitmap_->LoadFromBytes(AsBytes(DecodeFrameToBMP(*this)));
    } catch (const std::exception& e) {
        if (owner_)
            owner_->Progress(psEnding, 0, e.what());
        throw;
    }
    // One-bit pictures keep their format; the rest are converted to the device's.
    if (bitmap_->PixelFormat() != pf1bit)
        bitmap_->SetPixelFormat(pfDevice);
    if (owner_)
        owner_->Progress(psEnding, 100);
    return *bitmap_;
}

int TGIFFrame::Width()
{
    // Asking for the size decodes the frame if necessary. The test keeps a frame with no content
    // from getting a bitmap just by being measured.
    return HasBitmap() || !Item->EncodedData.empty() ? Bitmap().Width() : 0;
}

int TGIFFrame::Height()
{
    return HasBitmap() || !Item->EncodedData.empty() ? Bitmap().Height() : 0;
}

void TGIFFrame::Assign(const TGIFFrame* source)
{
    if (!source) {
        ResetData();
        bitmap_.reset();
    } else {
        Item = source->Item;
        // Within one image the flag carries over. A frame from another owner is marked as having
        // its own colours, because the global table here may differ.
        HasLocalColors = source->owner_ == owner_ ? source->HasLocalColors : true;
        OriginX = source->OriginX;
        OriginY = source->OriginY;
        Interlaced = source->Interlaced;
        if (source->bitmap_) {
            bitmap_ = std::make_unique<TBitmap>();
            bitmap_->Assign(*source->bitmap_);
        }
        TransparentColor = source->TransparentColor;
        Delay = source->Delay;
        Disposal = source->Disposal;
        Grayscale = source->Grayscale;
        Corrupted = source->Corrupted;
        Extensions = source->Extensions;
    }
    if (owner_)
        owner_->RecalcScreenSize();
}

void TGIFFrame::AssignBitmap(const TBitmap& source)
{
    ResetData();
    bitmap_.reset();
    // An empty source leaves the frame without a bitmap.
    if (!source.Empty()) {
        bitmap_ = std::make_unique<TBitmap>();
        bitmap_->Assign(source);
        // The colour is taken only from a source that is switched to transparent.
        if (source.Transparent)
            TransparentColor = source.TransparentColor();
    }
    if (owner_)
        owner_->RecalcScreenSize();
}

void TGIFFrame::AssignTo(TBitmap& dest)
{
    dest.Assign(Bitmap());
    if (TransparentColor != ::clNone) {
        dest.SetTransparentColor(TransparentColor);
        dest.Transparent = true;
    }
}

void TGIFFrame::DrawFrame(TCanvas& canvas, const TRect& rect, bool transparent)
{
    TBitmap& picture = Bitmap();
    if (picture.Empty())
        return;
    picture.Canvas().Lock();
    const bool wasTransparent = picture.Transparent;
    // Both the caller's wish and a transparent colour of the frame are needed. The bitmap's
    // Transparent flag is borrowed for the draw and put back afterwards, since the same bitmap is
    // handed out by Bitmap.
    const bool keyed = transparent && TransparentColor != ::clNone;
    if (keyed)
        picture.SetTransparentColor(TransparentColor);
    picture.Transparent = keyed;
    canvas.StretchDraw(rect, picture);
    picture.Transparent = wasTransparent;
    picture.Canvas().Unlock();
}

std::vector<std::string>& TGIFFrame::Comment()
{
    // Searches from the end, so the last comment wins. If there is none, an empty one is added,
    // which means that merely asking changes the frame. The reference holds only until Extensions
    // is next changed.
    for (auto it = Extensions.rbegin(); it != Extensions.rend(); ++it)
        if (it->Kind == kxgif::ekComment)
            return it->SubBlocks;
    Extensions.push_back({kxgif::ekComment, {}, {}});
    return Extensions.back().SubBlocks;
}

void TGIFFrame::EncodeBitmap()
{
    if (!bitmap_ || bitmap_->Empty())
        throw kxgif::EInvalidGraphicOperation(kxgif::msg::NoDataToWrite);
    std::vector<uint8_t> bmp;
    const TPixelFormat format = bitmap_->PixelFormat();
    // Bitmaps of up to 8 bits are encoded as they are. Deeper ones are first reduced to 8 bits, by
    // grey scale or by the default mapping.
    if (format == pf1bit || format == pf4bit || format == pf8bit) {
        const std::string own = bitmap_->SaveToBytes();
        bmp.assign(own.begin(), own.end());
    } else {
        bmp = BitmapToBMPStream(*bitmap_, pf8bit,
                                Grayscale ? kxgif::cmGrayScale : kxgif::DefaultMappingMethod);
    }
    // Saved and put back so that the setting survives whatever the encoder writes into the frame.
    const bool grayscale = Grayscale;
    // Stands in for the image header when the frame has no owner.
    kxgif::TKxGIFHeader dummy;
    kxgif::TKxGIFHeader& header = owner_ ? owner_->header_ : dummy;
    const auto rowDone = [this](int rows, int height) {
        // Row 50 of 200 reports 25 percent; the lower bound of 1 avoids dividing by zero.
        if (owner_)
            owner_->Progress(psRunning, rows * 100 / std::max(1, height));
    };
    if (owner_)
        owner_->Progress(psStarting, 0);
    try {
        EncodeFrameFromBMP(header, *this, bmp, rowDone);
    } catch (const std::exception& e) {
        if (owner_)
            owner_->Progress(psEnding, 0, e.what());
        throw;
    }
    Grayscale = grayscale;
    if (owner_)
        owner_->Progress(psEnding, 100);
}

// ---------------------------------------------------------------- TKxGIFImage

TKxGIFImage::TKxGIFImage()
{
    NewImage();
}

TKxGIFImage::~TKxGIFImage()
{
    OnChange = nullptr;
}

// Does not call Changed, so callers can fill the image before listeners hear of it.
void TKxGIFImage::NewImage()
{
    header_ = kxgif::TKxGIFHeader{};
    frames_.clear();
    frameIndex_ = -1;
}

void TKxGIFImage::Changed()
{
    if (OnChange)
        OnChange();
}

void TKxGIFImage::Progress(TKxProgressStage stage, int percent, const std::string& message)
{
    if (OnProgress)
        OnProgress(stage, percent, message);
}

void TKxGIFImage::Assign(const TKxGIFImage* source)
{
    // Assigning an image to itself must stop here, as NewImage would clear the frames about to be
    // copied.
    if (source == this)
        return;
    if (!source) {
        NewImage();
        Changed();
        return;
    }
    NewImage();
    header_ = source->header_;
    for (const auto& frame : source->frames_) {
        auto copy = std::make_unique<TGIFFrame>(this);
        copy->Assign(frame.get());
        // TGIFFrame::Assign has just forced this to true because the owners differ. The whole
        // header is copied here, so the source's own flag is right again.
        copy->HasLocalColors = frame->HasLocalColors;
        frames_.push_back(std::move(copy));
    }
    // Each frame's Assign ran RecalcScreenSize over the frames listed so far and overwrote the
    // size, so the source's values are put back.
    header_.ScreenWidth = source->header_.ScreenWidth;
    header_.ScreenHeight = source->header_.ScreenHeight;
    frameIndex_ = source->frameIndex_;
    Changed();
}

void TKxGIFImage::Assign(const TGIFFrame& frame)
{
    NewImage();
    if (frame.Owner()) {
        // The frame may rely on its owner's global colours, so these come along with the fields
        // that describe them.
        const kxgif::TGIFData& from = frame.Owner()->Data();
        kxgif::TGIFData& to = *header_.Data;
        to.AspectRatio = from.AspectRatio;
        to.BitsPerPixel = from.BitsPerPixel;
        to.ColorResolution = from.ColorResolution;
        to.GlobalColors = from.GlobalColors;
    }
    auto copy = std::make_unique<TGIFFrame>(this);
    // Listed before it is assigned, so that the RecalcScreenSize inside Assign counts it.
    frames_.push_back(std::move(copy));
    frames_.back()->Assign(&frame);
    // Without an owner to take colours from, the frame keeps its own.
    if (!frame.Owner())
        frames_.back()->HasLocalColors = true;
    frameIndex_ = 0;
    if (header_.Version == 0)
        header_.Version = 1;
    Changed();
}

void TKxGIFImage::Assign(const TBitmap& bitmap)
{
    NewImage();
    AppendFrame(bitmap);
    Changed();
}

void TKxGIFImage::AssignTo(TBitmap& dest)
{
    if (frames_.empty()) {
        dest.SetSize(0, 0);
        return;
    }
    // With no current frame the plain picture is copied; otherwise the frame also passes on its
    // transparent colour.
    if (frameIndex_ < 0)
        dest.Assign(GetBitmap());
    else
        frames_[size_t(frameIndex_)]->AssignTo(dest);
}

int TKxGIFImage::AppendFrame(const TBitmap& graphic)
{
    frames_.push_back(std::make_unique<TGIFFrame>(this));
    // The new frame becomes the current one. Changed is left to the caller.
    frameIndex_ = Count() - 1;
    frames_.back()->AssignBitmap(graphic);
    if (header_.Version == 0)
        header_.Version = 1;
    // A second frame raises the version to 2, whatever it was.
    if (Count() > 1)
        header_.Version = 2;
    return frameIndex_;
}

void TKxGIFImage::Draw(TCanvas& canvas, const TRect& rect)
{
    if (frameIndex_ >= 0 && frameIndex_ < Count())
        frames_[size_t(frameIndex_)]->DrawFrame(canvas, rect, Transparent());
}

TBitmap& TKxGIFImage::GetBitmap()
{
    if (frames_.empty()) {
        frameIndex_ = 0;
        // An empty image gets one frame with an empty bitmap, so there is something to return a
        // reference to. This changes the image and fires OnChange.
        Assign(TBitmap());
        return frames_[0]->Bitmap();
    }
    const int index = frameIndex_ >= 0 && frameIndex_ < Count() ? frameIndex_ : 0;
    return frames_[size_t(index)]->Bitmap();
}

bool TKxGIFImage::Empty()
{
    if (frames_.empty())
        return true;
    // Looks at the current frame only, with an unset index counting as the first, and decodes
    // nothing.
    TGIFFrame& frame = *frames_[size_t(std::clamp(frameIndex_, 0, Count() - 1))];
    if (frame.HasBitmap())
        return false;
    return frame.Item->EncodedData.empty();
}

int TKxGIFImage::Width()
{
    if (Empty() || frameIndex_ < 0 || frameIndex_ >= Count())
        return 0;
    return frames_[size_t(frameIndex_)]->Width();
}

int TKxGIFImage::Height()
{
    if (Empty() || frameIndex_ < 0 || frameIndex_ >= Count())
        return 0;
    return frames_[size_t(frameIndex_)]->Height();
}

void TKxGIFImage::SetWidth(int)
{
    throw kxgif::EInvalidGraphicOperation(kxgif::msg::CannotResize);
}

void TKxGIFImage::SetHeight(int)
{
    throw kxgif::EInvalidGraphicOperation(kxgif::msg::CannotResize);
}

bool TKxGIFImage::Transparent() const
{
    // The image's switch alone is not enough: at least one frame must have a transparent colour.
    return transparent_ && std::any_of(frames_.begin(), frames_.end(), [](const auto& f) {
               return f->TransparentColor != ::clNone;
           });
}

void TKxGIFImage::ReadGIF(const uint8_t* data, size_t size, bool decodeFirst)
{
    NewImage();
    std::vector<kxgif::TKxGIFFrameData> read;
    // Runs on success and on failure alike, so frames read before an error stay in the image while
    // the exception goes on to the caller.
    const auto adopt = [&] {
        for (kxgif::TKxGIFFrameData& frame : read) {
            frames_.push_back(std::make_unique<TGIFFrame>(this));
            // Moves only the data part; the new frame keeps its own owner and starts without a
            // bitmap.
            static_cast<kxgif::TKxGIFFrameData&>(*frames_.back()) = std::move(frame);
        }
        if (!frames_.empty())
            frameIndex_ = 0;
    };
    try {
        ReadKxGIF(data, size, header_, read);
    } catch (...) {
        adopt();
        throw;
    }
    adopt();
    if (!frames_.empty() && decodeFirst) {
        try {
            // Decoding now brings bad picture data to light during the load. The broken frame is
            // removed, and the index moves to the next one or to -1.
            frames_[0]->Bitmap();
        } catch (...) {
            frames_.erase(frames_.begin());
            frameIndex_ = frames_.empty() ? -1 : 0;
            throw;
        }
    }
    Changed();
}

void TKxGIFImage::ReadData(const std::vector<uint8_t>& data)
{
    if (data.size() < 4)
        throw kxgif::EInvalidGraphicOperation(kxgif::msg::StreamRead);
    // The prefix is stored low byte first: 16, 1, 0, 0 means 272.
    const int32_t size = int32_t(uint32_t(data[0]) | uint32_t(data[1]) << 8 |
                                 uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24);
    if (size > 0 && size_t(size) > data.size() - 4)
        throw kxgif::EInvalidGraphicOperation(kxgif::msg::StreamRead);
    // A size of zero or below is passed on as no data, and bytes beyond the stated size are
    // ignored.
    ReadGIF(data.data() + 4, size > 0 ? size_t(size) : 0, true);
}

void TKxGIFImage::LoadFromStream(const std::vector<uint8_t>& gif)
{
    ReadGIF(gif.data(), gif.size(), true);
}

std::vector<uint8_t> TKxGIFImage::WriteGIF(bool withSize)
{
    if (frames_.empty())
        throw kxgif::EInvalidGraphicOperation(kxgif::msg::NoDataToWrite);
    std::vector<kxgif::TKxGIFFrameData*> frames;
    for (auto& frame : frames_) {
        // Only frames without encoded data are encoded; the result stays in the frame, so a second
        // save need not repeat it.
        if (frame->Item->EncodedData.empty())
            frame->EncodeBitmap();
        frames.push_back(frame.get());
    }
    return WriteKxGIF(header_, frames, withSize);
}

std::vector<uint8_t> TKxGIFImage::WriteData()
{
    return WriteGIF(true);
}

std::vector<uint8_t> TKxGIFImage::SaveToStream()
{
    return WriteGIF(false);
}

void TKxGIFImage::LoadFromFile(const std::string& fileName)
{
    // Read whole through the bounded reader: a FIFO or a device in the
    // file's place is refused, never waited on or read without end.
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes))
        throw EFOpenError("Cannot open file \"" + fileName + "\".");
    LoadFromStream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void TKxGIFImage::SaveToFile(const std::string& fileName)
{
    // Encoded before the file is opened, so a failure to encode leaves an existing file untouched.
    const std::vector<uint8_t> bytes = SaveToStream();
    QFile file(ToQt(fileName));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) !=
            qint64(bytes.size()))
        throw EFOpenError("Cannot create file \"" + fileName + "\".");
}

void TKxGIFImage::SaveToClipboard()
{
    auto* mime = new QMimeData;
    if (!frames_.empty()) {
        // The first frame goes along as an ordinary picture for programs that don't know the
        // private format.
        mime->setImageData(frames_[0]->Bitmap().ToImage());
        const bool allCoded = std::all_of(frames_.begin(), frames_.end(), [](const auto& f) {
            return !f->Item->EncodedData.empty();
        });
        // The GIF itself is added only when no frame would have to be encoded for it.
        if (allCoded) {
            const std::vector<uint8_t> data = WriteGIF(true);
            mime->setData(ClipboardMime, QByteArray(reinterpret_cast<const char*>(data.data()),
                                                    qsizetype(data.size())));
        }
    }
    QApplication::clipboard()->setMimeData(mime);
}

void TKxGIFImage::LoadFromClipboard()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime)
        return;
    if (mime->hasFormat(ClipboardMime)) {
        const QByteArray bytes = mime->data(ClipboardMime);
        const std::vector<uint8_t> data(bytes.begin(), bytes.end());
        if (data.size() < 4)
            throw kxgif::EInvalidGraphicOperation(kxgif::msg::StreamRead);
        // Unlike ReadData, a prefix larger than the data is cut down instead of refused: 500 with
        // 300 bytes following reads 300.
        const size_t size = std::min<size_t>(data.size() - 4,
                                             uint32_t(data[0]) | uint32_t(data[1]) << 8 |
                                                 uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24);
        // The first frame is not decoded here but when its bitmap is first needed.
        ReadGIF(data.data() + 4, size, false);
        if (!frames_.empty())
            frameIndex_ = 0;
        return;
    }
    if (mime->hasImage()) {
        const QImage image = qvariant_cast<QImage>(mime->imageData());
        TBitmap bitmap(image.width(), image.height(), pf32bit);
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
        // Copied row by row, four bytes a pixel, so the two sides may pad their rows differently.
        for (int y = 0; y < pixels.height(); ++y)
            std::copy_n(pixels.constScanLine(y), pixels.width() * 4, bitmap.ScanLine(y));
        Assign(bitmap);
    }
}

void TKxGIFImage::RecalcScreenSize()
{
    // Starts from zero so that the screen can shrink as well as grow.
    header_.ScreenWidth = 0;
    header_.ScreenHeight = 0;
    for (const auto& frame : frames_) {
        // Frames not yet decoded are measured by their stored size, which spares decoding them.
        const bool decoded = frame->HasBitmap();
        const int w = decoded ? frame->Bitmap().Width() : frame->Item->Width;
        const int h = decoded ? frame->Bitmap().Height() : frame->Item->Height;
        // The screen reaches the farthest edge: a frame 50 wide at 10 and one 40 wide at 0 give
        // 60.
        header_.ScreenWidth = std::max(header_.ScreenWidth, frame->OriginX + w);
        header_.ScreenHeight = std::max(header_.ScreenHeight, frame->OriginY + h);
    }
}
