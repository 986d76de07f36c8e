/*
 * Keeps a GIF as a header and an ordered list of frames, and loads, saves, copies and draws it.
 * Loading reads blocks until the trailer and enforces size limits on the way. An animation is
 * normally drawn by a painter into one screen-sized buffer, which Draw then copies to the target;
 * edits drop that buffer so that it is rebuilt. Painters are listed under painterLock_ and work on
 * the image's frames, so clearing or destroying the image halts them first.
 */
#include "imaging/gif/gif_image.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#include "imaging/gif/gif_color_reduction.h"
#include "imaging/gif/gif_painter.h"
#include "imaging/gif/gif_sync.h"
#include "model/file_helpers.h"

namespace vxgif {

// The defaults from here to the animation rate are copied by the constructor, so changing one
// leaves the settings of existing images as they are.
TGIFDrawOptions DefaultDrawOptions = 0x060F;
uint8_t DefaultColorReduction = rcColorCube;
int DefaultReductionBits = 8;
uint8_t DefaultDitherMode = dtNearest;
uint8_t DefaultCompression = 0;
TThreadPriority DefaultPainterPriority = tpNormal;
int DefaultAnimationRate = 100;
// The screen is always 32-bit here.
bool PaletteDisplay = false;
bool RenderOnLoad = false;
bool OptimizeOnSave = false;
int DelayUnitMs = 12, DefaultFrameDelay = 10, MinFrameDelay = 3, MaxFrameDelay = 1000;

int GIFClipboardFormat()
{
    // The number the window layer registers "GIF Image" under.
    return 0xC0DE;
}

TGIFImage::TGIFImage()
    : DrawOptions(DefaultDrawOptions), ColorReduction(DefaultColorReduction),
      ReductionBits(DefaultReductionBits), DitherMode(DefaultDitherMode),
      Compression(DefaultCompression), PainterPriority(DefaultPainterPriority),
      header_(std::make_unique<TGIFHeader>(this)), animationRate_(DefaultAnimationRate)
{
    // Needs header_ to exist already: without it ClearGIF returns before preparing the header.
    ClearGIF();
}

TGIFImage::~TGIFImage()
{
    // Returns once no threaded painter is listed. Unthreaded ones may remain, and these are
    // detached from the image below so that they don't keep a pointer to it.
    HaltPainters();
    {
        std::lock_guard guard(painterLock_);
        for (TGIFPainter* painter : painters_)
            painter->ClearImage();
        painters_.clear();
        drawPainter_ = nullptr;
    }
    DiscardAll();
    // The handlers go before the frames, so nothing that happens while the frames are destroyed
    // reaches the owner.
    OnProgress = nullptr;
    OnChange = nullptr;
    OnGIFWarning = nullptr;
    images_.clear();
    header_.reset();
}

void TGIFImage::ClearGIF()
{
    // Painters must stop before the frames they draw are destroyed.
    HaltPainters();
    DropBuffer();
    images_.clear();
    if (!header_)
        return;
    header_->ColorMap.Clear();
    header_->Descriptor.ScreenWidth = 0;
    header_->Descriptor.ScreenHeight = 0;
    header_->Prepare();
    SetPalette(nullptr);
}

void TGIFImage::SetWidth(int width)
{
    // Checked before anything changes, so a refused width leaves the image as it was. A frame at
    // Left 10 that is 50 wide refuses 59 and accepts 60.
    for (auto& frame : images_)
        if (frame->Left() + frame->Width() > width)
            RaiseGIFError(gifmsg::WidthTooSmall);
    // Setting the same width neither drops the buffer nor reports a change.
    if (width == Width())
        return;
    header_->Descriptor.ScreenWidth = uint16_t(width);
    DropBuffer();
    Changed(this);
}

void TGIFImage::SetHeight(int height)
{
    // The same rule downwards: a frame at Top 5 that is 20 high needs a screen height of at least
    // 25.
    for (auto& frame : images_)
        if (frame->Top() + frame->Height() > height)
            RaiseGIFError(gifmsg::HeightTooSmall);
    if (height == Height())
        return;
    header_->Descriptor.ScreenHeight = uint16_t(height);
    DropBuffer();
    Changed(this);
}

int TGIFImage::AddFrame(std::unique_ptr<TGIFSubImage> frame)
{
    // The image takes ownership. The frame is appended without a check against the screen size,
    // and the index returned is its place in the list.
    images_.push_back(std::move(frame));
    DropBuffer();
    Changed(this);
    return FrameCount() - 1;
}

int TGIFImage::AddFrame(const TGIFBitmap& bitmap)
{
    auto frame = std::make_unique<TGIFSubImage>(this);
    frame->AssignBitmap(bitmap);
    return AddFrame(std::move(frame));
}

void TGIFImage::BackdropColor(TColor color)
{
    header_->SetBackgroundColor(color);
}

// ------------------------------------------------------------- streams

void TGIFImage::LoadFromStream(TStream& stream)
{
    // Once reading has begun, this is matched by a psEnding on success and on failure, so a
    // progress display can be closed either way.
    Progress(this, TProgressStage::psStarting, 0, false, gifmsg::Loading);
    bool ok = false;
    try {
        DiscardAll();
        int64_t start = stream.Position();
        try {
            header_->LoadFromStream(stream);
            // Multiplied in 64 bits because 65535 x 65535 is 4,294,836,225, too large for a 32-bit
            // int. The check comes before the frames are read and before a canvas of this size is
            // needed.
            const int64_t screen = int64_t(Width()) * Height();
            if (screen > MaxPicturePixels)
                RaiseGIFError(std::string(gifmsg::PictureTooLarge) + ": a screen of " +
                              std::to_string(Width()) + " x " + std::to_string(Height()) +
                              " pixels, more than " + std::to_string(MaxPicturePixels));
            const int64_t withPixels = ReadImages(stream);
            TGIFTrailer trailer(this);
            trailer.LoadFromStream(stream);
            // Reached when the blocks hold no pixels at all, for example extensions followed by
            // the trailer. That loads with a warning and is not an error.
            if (withPixels == 0)
                ReportWarning(this, 1, gifmsg::NoImage);
        } catch (...) {
            // Puts the stream back where the GIF began, so the caller can try something else on
            // the same data.
            stream.SetPosition(start);
            throw;
        }
        ok = true;
    } catch (...) {
        Progress(this, TProgressStage::psEnding, 0, true, gifmsg::Loading);
        throw;
    }
    Progress(this, TProgressStage::psEnding, ok ? 100 : 0, true, gifmsg::Loading);
}

int64_t TGIFImage::ReadImages(TStream& stream)
{
    // Returns the number of frames that have pixels, which can be lower than the number stored. On
    // a normal end the stream stands on the trailer byte, ready for the trailer's own reader.
    int64_t size = stream.Size();
    uint8_t value = 0;
    // Every frame with pixels is decoded into memory and shown as one
    // screen-sized picture: both sums are bounded (see MaxPictureTotalPixels).
    const int64_t screen = int64_t(Width()) * Height();
    int64_t decoded = 0;
    int64_t composed = 0;
    int64_t withPixels = 0;
    // 0 bytes where a block should start are skipped and named. A file that
    // ends without its trailer after an image is read (the trailer's reader
    // names it); one that ends so before any image was cut short.
    auto skipZeros = [&]() {
        // Taken before skipping, so the warning names where the run of zeros starts.
        const int64_t from = stream.Position();
        if (const int64_t zeros = SkipZeroBytes(stream))
            ReportWarning(this, 1, ZeroBytesWarning(zeros, from));
        if (!TryReadByte(stream, value)) {
            if (withPixels == 0)
                RaiseGIFError(std::string(gifmsg::PrematureEnd) +
                              ": the file ends before any image, without a trailer");
            return false;
        }
        return true;
    };
    if (!skipZeros())
        return withPixels;
    while (value != bsTrailer) {
        // The byte was read only to see which block follows; stepping back lets the block's reader
        // take it again.
        stream.Seek(-1, TSeekOrigin::soCurrent);
        if (value != bsExtensionIntroducer && value != bsImageDescriptor) {
            // Reading stops here but the frames so far are kept, and the stream stays on the
            // unknown byte.
            ReportWarning(this, 1, UnknownBlockWarning(value, stream.Position()));
            return withPixels;
        }
        // Tested before the next frame is read, and frames without pixels count too.
        if (images_.size() >= size_t(MaxPictureFrames)) {
            images_.clear(); // the frames read so far go with the refused picture
            RaiseGIFError(std::string(gifmsg::TooManyFrames) + ": more than " +
                          std::to_string(MaxPictureFrames) + " frames");
        }
        auto frame = std::make_unique<TGIFSubImage>(this);
        frame->LoadFromStream(stream);
        if (!frame->Empty()) {
            // The two sums catch different costs. On a 1000 x 1000 screen, 50 frames of one pixel
            // each add only 50 to decoded but 50,000,000 to composed.
            decoded += int64_t(frame->Width()) * frame->Height();
            composed += screen;
            ++withPixels;
            if (decoded > MaxPictureTotalPixels || composed > MaxPictureTotalPixels) {
                images_.clear(); // the frames read so far go with the refused picture
                RaiseGIFError(std::string(gifmsg::PictureTooCostly) + ": " +
                              std::to_string(withPixels) + " frames of " + std::to_string(Width()) +
                              " x " + std::to_string(Height()) + " pixels, more than " +
                              std::to_string(MaxPictureTotalPixels) + " pixels in all");
            }
        }
        images_.push_back(std::move(frame));
        // The percentage is the position within the whole stream: 300 of 1200 bytes gives 25. A
        // stream of size 0 reports 0 instead of dividing by it.
        Progress(this, TProgressStage::psRunning,
                 size > 0 ? int(stream.Position() * 100 / size) : 0, RenderOnLoad, gifmsg::Loading);
        // Also reads the first byte of the next block into value, which the loop condition then
        // tests.
        if (!skipZeros())
            return withPixels;
    }
    stream.Seek(-1, TSeekOrigin::soCurrent);
    return withPixels;
}

void TGIFImage::SaveToStream(TStream& stream)
{
    Progress(this, TProgressStage::psStarting, 0, false, gifmsg::Saving);
    try {
        // The order is fixed by the format: header, frames, trailer. Unlike loading, a failure
        // does not move the stream back, so bytes already written stay in it.
        header_->SaveToStream(stream);
        WriteImages(stream);
        TGIFTrailer trailer(this);
        trailer.SaveToStream(stream);
    } catch (...) {
        Progress(this, TProgressStage::psEnding, 0, true, gifmsg::Saving);
        throw;
    }
    Progress(this, TProgressStage::psEnding, 100, true, gifmsg::Saving);
}

void TGIFImage::WriteImages(TStream& stream)
{
    for (int i = 0; i < FrameCount(); ++i) {
        images_[size_t(i)]->SaveToStream(stream);
        // Counts finished frames: with three frames the reports are 33, 66 and 100.
        Progress(this, TProgressStage::psRunning, (i + 1) * 100 / FrameCount(), false,
                 gifmsg::Saving);
    }
}

void TGIFImage::LoadFromFile(const std::string& fileName)
{
    // Read whole through the bounded reader, then decoded from memory.
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes)) {
        // Copied at once because building the message could overwrite errno.
        const int error = errno; // a larger file than any reader takes says the limit
        throw std::runtime_error("Cannot open file \"" + fileName +
                                 "\": " + ReadFailureText(error));
    }
    TReadOnlyStream stream(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    LoadFromStream(stream);
}

void TGIFImage::SaveToFile(const std::string& fileName)
{
    // Encoded in memory first, so an error while encoding is raised before the file is touched.
    TMemoryStream stream;
    SaveToStream(stream);
    if (!WriteFileAtomically(fileName, stream.Data().data(), stream.Data().size()))
        throw std::runtime_error("Cannot create file \"" + fileName + "\"");
}

void TGIFImage::WriteData(TStream& stream)
{
    // The optimizer runs on this image itself, not on a copy, and must finish before the header
    // and frames are written. SaveToStream and SaveToFile do not take this step.
    if (OptimizeOnSave)
        OptimizeFrames(opCropBorders | opMergeFrames | opTidy | opSortColors | opReduceColors,
                       rcNone, dtNearest, 8);
    SaveToStream(stream);
}

int TGIFImage::RequiredVersion() const
{
    // The highest version among the frames decides, and 0 stands when there are none. 2 counts as
    // the highest possible, so the search ends there.
    int version = 0;
    for (auto& frame : images_) {
        version = std::max(version, frame->Version());
        if (version >= 2)
            break;
    }
    return version;
}

int TGIFImage::MaxColorBits() const
{
    // Covers the global colour map and the local map of each frame, so the widest one decides.
    int bits = header_->ColorMap.BitsPerPixel();
    for (auto& frame : images_)
        bits = std::max(bits, frame->ColorMap.BitsPerPixel());
    return bits;
}

int TGIFImage::ScreenColorResolution() const
{
    // Stored as the number of bits less one: 8 bits give 7. With no colours the clamp gives 0
    // instead of -1.
    return std::max(MaxColorBits() - 1, 0);
}

// ------------------------------------------------------------- copying

void TGIFImage::Assign(const TGIFImage* source)
{
    // Must come before ClearGIF, which would otherwise wipe the very image being copied.
    if (source == this)
        return;
    if (!source) {
        ClearGIF();
        return;
    }
    ClearGIF();
    TProgressEvent savedProgress = OnProgress;
    TGIFWarning savedWarning = OnGIFWarning;
    // The source's handlers stand in during the copy, so its owner sees the progress and warnings.
    // If the copy throws, the previous handlers are put back.
    OnProgress = source->OnProgress;
    OnGIFWarning = source->OnGIFWarning;
    try {
        Progress(this, TProgressStage::psStarting, 0, false, gifmsg::Copying);
        header_->Assign(*source->header_);
        PainterPriority = source->PainterPriority;
        BackgroundColor = source->BackgroundColor;
        DrawOptions = source->DrawOptions;
        ColorReduction = source->ColorReduction;
        DitherMode = source->DitherMode;
        OnAnimationStart = source->OnAnimationStart;
        OnFrameShow = source->OnFrameShow;
        OnFrameShown = source->OnFrameShown;
        OnAnimationRepeat = source->OnAnimationRepeat;
        OnAnimationEnd = source->OnAnimationEnd;
        int count = int(source->images_.size());
        for (int i = 0; i < count; ++i) {
            // Each copy is created with this image as its owner. AddFrame also reports a change,
            // so OnChange runs for each frame copied.
            auto frame = std::make_unique<TGIFSubImage>(this);
            frame->Assign(*source->images_[size_t(i)]);
            AddFrame(std::move(frame));
            Progress(this, TProgressStage::psRunning, (i + 1) * 100 / count, false,
                     gifmsg::Copying);
        }
        Progress(this, TProgressStage::psEnding, 100, true, gifmsg::Copying);
    } catch (...) {
        OnProgress = savedProgress;
        OnGIFWarning = savedWarning;
        throw;
    }
    OnProgress = nullptr;
    OnGIFWarning = nullptr;
}

void TGIFImage::AssignBitmap(const TGIFBitmap& source)
{
    ClearGIF();
    AddFrame(source);
}

void TGIFImage::AssignGraphic(const TGIFGraphic& source)
{
    // Cleared before the test, so an empty graphic leaves an empty image and not the old picture.
    ClearGIF();
    if (source.Empty())
        return;
    auto frame = std::make_unique<TGIFSubImage>(this);
    // May throw, as it does for a metafile, which cannot be drawn; the old picture is already gone
    // by then.
    frame->AssignGraphic(source);
    AddFrame(std::move(frame));
}

void TGIFImage::AssignTo(TGIFBitmap& destination)
{
    // This is the cached buffer if there is one, so during a buffered animation the copy shows
    // what the painter has drawn so far. An empty image gives an empty bitmap.
    const TGIFCanvas* rendered = RenderedBitmap();
    if (!rendered) {
        destination = TGIFBitmap();
        return;
    }
    TGIFBitmap bitmap(rendered->Width(), rendered->Height(), TPixelFormat::pf32bit);
    for (int y = 0; y < rendered->Height(); ++y)
        std::copy(rendered->Row(y), rendered->Row(y) + rendered->Width(),
                  reinterpret_cast<uint32_t*>(bitmap.ScanLine(y)));
    destination = std::move(bitmap);
}

void TGIFImage::LoadFromClipboardFormat(int format, const void* data, size_t size)
{
    if (format == GIFClipboardFormat()) {
        TReadOnlyStream stream(data, size);
        LoadFromStream(stream);
    } else if (format == CF_BITMAP && data) {
        // Here data must point to a TGIFBitmap object, not to raw pixels, and size is not used.
        AssignBitmap(*static_cast<const TGIFBitmap*>(data));
    } else {
        RaiseGIFError(gifmsg::UnsupportedClipboardFormat);
    }
}

void TGIFImage::SaveToClipboardFormat(TGIFClipboardData& data)
{
    // An empty image leaves data untouched; otherwise the picture is offered as a rendered bitmap,
    // a palette and the complete GIF bytes.
    if (Empty())
        return;
    data.Bitmap = std::make_unique<TGIFBitmap>();
    AssignTo(*data.Bitmap);
    data.Palette = GetPalette();
    TMemoryStream stream;
    SaveToStream(stream);
    data.GIFData = std::move(stream.Data());
}

// ------------------------------------------------------------ palettes

HPALETTE TGIFImage::GetPalette()
{
    // A call that arrives while another is still looking for a palette is refused, since asking in
    // a circle would never end.
    if (paletteRequest_)
        RaiseGIFError(gifmsg::NoColorTable);
    paletteRequest_ = true;
    // Clears the flag on each way out, exceptions included. It is set up after the test above, so
    // a refused inner call leaves the outer call's flag alone.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{paletteRequest_};
    if (palette_)
        return palette_;
    // The order of choice is the cached palette, the web cube when dithering, the global colour
    // map and last the first frame's palette. The last is returned without being cached.
    if (ShouldDither()) {
        palette_ = WebCubePalette();
        return palette_;
    }
    if (header_->ColorMap.Count() == 0)
        return images_.empty() ? nullptr : images_.front()->FramePalette();
    palette_ = header_->ColorMap.ExportPalette();
    return palette_;
}

void TGIFImage::SetPalette(const HPALETTE& palette)
{
    if (palette == palette_)
        return;
    // A change is reported only if a rendered buffer has to go; without one the new palette is
    // simply stored.
    palette_.reset();
    // The buffer was rendered with the old colours.
    if (buffer_) {
        DropBuffer();
        PaletteModified = true;
        Changed(this);
    }
    palette_ = palette;
}

bool TGIFImage::ShouldDither() const
{
    // poDither alone is enough. With poDitherOnPaletteDisplay added, dithering also needs
    // PaletteDisplay, so while that is false the pair gives no dithering.
    return (DrawOptions & poDither) &&
           (!(DrawOptions & poDitherOnPaletteDisplay) || PaletteDisplay);
}

// ------------------------------------------------------------- drawing

TGIFCanvas& TGIFImage::EnsureBuffer()
{
    // Starts as a blank canvas for a painter to fill, whereas RenderedBitmap puts the first frame
    // into the buffer it makes.
    if (!buffer_)
        SetBuffer(std::make_unique<TGIFCanvas>(Width(), Height()));
    return *buffer_;
}

void TGIFImage::DropBuffer()
{
    {
        std::lock_guard guard(painterLock_);
        if (drawPainter_)
            drawPainter_->StopPainter();
    }
    buffer_.reset();
}

const TGIFCanvas* TGIFImage::RenderedBitmap()
{
    if (Empty())
        return nullptr;
    // The image owns the result, and DropBuffer destroys it, so callers must not keep the pointer
    // across an edit.
    if (buffer_)
        return buffer_.get();
    auto buffer = std::make_unique<TGIFCanvas>(Width(), Height());
    TGIFSubImage& first = *images_.front();
    // A first frame that fills the screen is copied from its bitmap; a smaller one is painted at
    // its place on the blank canvas, with transparency and tiling off.
    if (first.Width() == Width() && first.Height() == Height()) {
        if (const TGIFBitmap* bitmap = first.FrameBitmap())
            buffer->StretchDraw(buffer->ClientRect(), *bitmap);
    } else {
        first.PaintTo(*buffer, buffer->ClientRect(), false, false);
    }
    // Installed after painting, because SetBuffer attaches the change handler and rendering the
    // first frame should not count as a change.
    SetBuffer(std::move(buffer));
    return buffer_.get();
}

void TGIFImage::SetBuffer(std::unique_ptr<TGIFCanvas> buffer)
{
    // A painter animating into the buffer changes the picture.
    buffer->OnChange = [this] { Changed(this); };
    buffer_ = std::move(buffer);
}

void TGIFImage::DrawBuffer(TGIFCanvas& canvas, const TRect& rect, const TGIFCanvas& bitmap)
{
    if (!(DrawOptions & poTiled)) {
        canvas.CopyRect(rect, bitmap, bitmap.ClientRect());
        return;
    }
    // A zero step would keep the loops below from ever ending.
    if (Width() <= 0 || Height() <= 0)
        return;
    // The last tiles may reach past the rectangle: for a width of 250 and a screen 100 wide they
    // start at 0, 100 and 200, and the third ends at 300.
    for (int top = rect.Top; top < rect.Bottom; top += Height())
        for (int left = rect.Left; left < rect.Right; left += Width())
            canvas.CopyRect(TRect{left, top, left + Width(), top + Height()}, bitmap,
                            bitmap.ClientRect());
}

void TGIFImage::Draw(TGIFCanvas& canvas, const TRect& rect)
{
    // drawing_ stops a nested call, such as one from a handler that redraws while this call is
    // still waiting for its painter.
    if (drawing_ || Empty())
        return;
    drawing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{drawing_};

    // With one frame, or with animation off, the first frame is painted straight to the target
    // without a buffer or a painter of its own here.
    if (FrameCount() == 1 || !(DrawOptions & poAnimate)) {
        images_.front()->PaintTo(canvas, rect, DrawOptions & poTransparent, DrawOptions & poTiled);
        return;
    }
    if (!buffer_ || (DrawOptions & poNoBuffer)) {
        std::lock_guard guard(painterLock_);
        // The same target is already being animated, so the painter carries on instead of starting
        // again from the first frame.
        if (drawPainter_ && drawPainter_->Canvas() == &canvas && drawPainter_->PaintRect() == rect)
            return;
        StopDrawPainter();
        TGIFCanvas* target = &canvas;
        TRect targetRect = rect;
        if (!(DrawOptions & poNoBuffer)) {
            TGIFCanvas& buffer = EnsureBuffer();
            // The buffer begins with what lies under the picture, so transparent parts show the
            // target's own content.
            buffer.CopyRect(buffer.ClientRect(), canvas, rect);
            target = &buffer;
            targetRect = buffer.ClientRect();
        }
        TGIFPainter* painter = CreatePainter(&drawPainter_, *target, DrawOptions, targetRect);
        if (!painter)
            return;
        painter->StartPainter();
        // The painter draws on the target itself, so there is nothing to copy.
        if (DrawOptions & poNoBuffer)
            return;
        // Waits until the painter has started, terminated or gone. Meanwhile the main thread keeps
        // serving synchronized calls, as the painter may depend on one to get going.
        while (drawPainter_ && !drawPainter_->Started() && !drawPainter_->Terminated()) {
            if (!IsMainThread() || !CheckSynchronize())
                std::this_thread::yield();
        }
        if (const TGIFCanvas* rendered = RenderedBitmap())
            DrawBuffer(canvas, rect, *rendered);
        return;
    }
    // An existing buffer is just copied. RenderedBitmap returns null only for an empty image,
    // which was ruled out at the top.
    DrawBuffer(canvas, rect, *RenderedBitmap());
}

// ------------------------------------------------------------ painters

TGIFPainter* TGIFImage::CreatePainter(TGIFPainter** backReference, TGIFCanvas& canvas,
                                      TGIFDrawOptions options, const TRect& rect)
{
    // Cleared first, so the caller's pointer is null on the early return as well.
    if (backReference)
        *backReference = nullptr;
    if (Empty() || rect.Left >= rect.Right || rect.Top >= rect.Bottom)
        return nullptr;
    // A single frame has nothing to animate, so it is painted within this call and the caller gets
    // null.
    if (FrameCount() == 1)
        options &= TGIFDrawOptions(~(poThreaded | poAnimate));
    auto* painter = new TGIFPainter(backReference, options, rect, canvas, this);
    {
        std::lock_guard guard(painterLock_);
        painters_.push_back(painter);
    }
    // The handlers are copied as they stand now; replacing them on the image later does not reach
    // this painter.
    painter->OnAnimationStart = OnAnimationStart;
    painter->OnFrameShow = OnFrameShow;
    painter->OnFrameShown = OnFrameShown;
    painter->OnAnimationRepeat = OnAnimationRepeat;
    painter->OnAnimationEnd = OnAnimationEnd;
    if (options & poThreaded) {
        // A threaded painter is returned unstarted, and the caller must call StartPainter.
        painter->Priority = PainterPriority;
        return painter;
    }
    TGIFPainter::RunUnthreaded(painter);
    if (backReference)
        *backReference = nullptr;
    // Null is not a failure here: the painter has already been run.
    return nullptr;
}

TGIFPainter* TGIFImage::BeginAnimatedPaint(TGIFCanvas& canvas, const TRect& rect,
                                           TGIFDrawOptions options)
{
    // There is no back reference, so the image knows this painter only through painters_, and null
    // means there was nothing to paint or it has been painted already.
    TGIFPainter* painter = CreatePainter(nullptr, canvas, options, rect);
    if (painter)
        painter->StartPainter();
    return painter;
}

void TGIFImage::ResumePainters()
{
    std::lock_guard guard(painterLock_);
    for (TGIFPainter* painter : painters_)
        painter->StartPainter();
}

int TGIFImage::PainterCount()
{
    std::lock_guard guard(painterLock_);
    return int(painters_.size());
}

void TGIFImage::HaltPainters()
{
    // Each round asks the listed painters to stop, releases the lock so that they can leave the
    // list, and looks again until no threaded one is left.
    for (;;) {
        int threaded = 0;
        {
            std::lock_guard guard(painterLock_);
            if (painters_.empty())
                break;
            for (auto it = painters_.rbegin(); it != painters_.rend(); ++it) {
                (*it)->StopPainter();
                if ((*it)->Threaded())
                    ++threaded;
            }
        }
        // Unthreaded painters are not waited for: one may be running further up this very call
        // stack and could not finish while the loop went round.
        if (threaded == 0)
            break;
        // A painter thread may be waiting for the main thread to run a call; without this, each
        // would wait for the other.
        if (IsMainThread())
            while (CheckSynchronize()) {
            }
        std::this_thread::yield();
    }
    // The guard's scope has ended by now, as DropBuffer takes the lock itself.
    DropBuffer();
}

void TGIFImage::StopDrawPainter()
{
    std::unique_lock guard(painterLock_);
    for (;;) {
        if (!drawPainter_)
            break;
        drawPainter_->StopPainter();
        // As in HaltPainters, an unthreaded painter is told to stop but not waited for.
        if (!drawPainter_->Threaded())
            break;
        guard.unlock();
        if (IsMainThread())
            while (CheckSynchronize()) {
            }
        std::this_thread::yield();
        guard.lock();
    }
    guard.unlock();
    DropBuffer();
}

void TGIFImage::AnimationRatePercent(int percent)
{
    // Clamped before the comparison, so asking for 1500 when the rate is already 1000 changes
    // nothing.
    percent = std::clamp(percent, 0, 1000);
    if (percent == animationRate_)
        return;
    animationRate_ = percent;
    std::lock_guard guard(painterLock_);
    // Of the running painters, only the one started by Draw is told the new rate here.
    if (drawPainter_)
        drawPainter_->SetRate(percent);
}

// -------------------------------------------------------- notifications

void TGIFImage::Changed(const void* sender)
{
    if (OnChange)
        OnChange(sender);
}

void TGIFImage::Progress(const void* sender, TProgressStage stage, int percent, bool redraw,
                         const std::string& msg)
{
    // If a handler throws during psRunning while loading, LoadFromStream catches it, moves the
    // stream back and passes it on, so a handler can abort a load this way.
    if (OnProgress)
        OnProgress(sender, stage, percent, redraw, msg);
}

void TGIFImage::ReportWarning(const void* sender, uint8_t severity, const std::string& message)
{
    // A warning does not stop the work, and without a handler it is dropped.
    if (OnGIFWarning)
        OnGIFWarning(sender, severity, message);
}

} // namespace vxgif
