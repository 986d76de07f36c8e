/*
 * Reads one frame of a GIF from a stream, keeps it in memory and writes it back. Loading and
 * saving follow the same order of blocks: extensions, image descriptor, local colour table, coded
 * pixels. Descriptor alone gives the frame's size, and data_ holds one colour index per pixel, row
 * after row, so a change of size has to replace data_ and drop the rendered bitmap and mask. The
 * frame owns its extensions, while gce_ is a plain pointer to one of them.
 */
#include "imaging/gif/gif_sub_image.h"

#include <algorithm>

#include "imaging/gif/gif_image.h"
#include "imaging/gif/gif_lzw_encoder.h"

namespace vxgif {

TGIFSubImage::TGIFSubImage(TGIFImage* image) : TGIFItem(image), ColorMap(this) {}

TGIFSubImage::~TGIFSubImage()
{
    // Extensions clear their references into this frame while it still exists.
    while (!extensions_.empty())
        extensions_.pop_back();
}

int TGIFSubImage::Version() const
{
    return (ColorMap.Optimized() || !extensions_.empty()) ? 2 : 1;
}

void TGIFSubImage::Clear()
{
    FreePixels();
    FreeBitmap();
    FreeMask();
    while (!extensions_.empty())
        extensions_.pop_back();
    // gce_ does not own its target, so it must not stay set once extensions_ is empty.
    gce_ = nullptr;
    transparent_ = false;
    ColorMap.Clear();
    Descriptor = TImageDescriptor{};
    palette_.reset();
}

TGIFExtension* TGIFSubImage::AddExtension(std::unique_ptr<TGIFExtension> extension)
{
    extensions_.push_back(std::move(extension));
    // The pointer stays good while the vector grows, because the vector moves the unique_ptr and
    // not the extension.
    return extensions_.back().get();
}

void TGIFSubImage::DeleteExtension(TGIFExtension* extension)
{
    auto it = std::find_if(extensions_.begin(), extensions_.end(),
                           [&](const auto& e) { return e.get() == extension; });
    if (it != extensions_.end())
        extensions_.erase(it);
}

// 0 bytes between the frame's blocks are skipped and named: the blocks
// after them still belong to the frame, so its control block keeps
// describing its image.
void TGIFSubImage::SkipZeroBytesBetweenBlocks(TStream& stream)
{
    const int64_t from = stream.Position();
    if (const int64_t zeros = SkipZeroBytes(stream))
        ReportWarning(1, ZeroBytesWarning(zeros, from));
}

void TGIFSubImage::ReadExtensions(TStream& stream)
{
    uint8_t value = 0;
    for (;;) {
        SkipZeroBytesBetweenBlocks(stream);
        if (!TryReadByte(stream, value))
            return;
        if (value != bsExtensionIntroducer)
            break;
        const TGIFExtensionClass* cls = FindExtensionClass(stream);
        if (!cls)
            RaiseGIFError(gifmsg::UnknownExtension);
        stream.Seek(-1, TSeekOrigin::soCurrent);
        // The extension joins extensions_ only after it has loaded; if loading throws, the
        // unique_ptr deletes it and the list stays as it was.
        std::unique_ptr<TGIFExtension> extension = cls->Create(this);
        extension->LoadFromStream(stream);
        AddExtension(std::move(extension));
    }
    // Only the break leads here, with a byte taken that starts no extension; it goes back for
    // LoadFromStream to judge.
    stream.Seek(-1, TSeekOrigin::soCurrent);
}

void TGIFSubImage::WriteExtensions(TStream& stream)
{
    for (auto& extension : extensions_)
        extension->SaveToStream(stream);
}

static std::string SizeText(int width, int height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

// Upper bound of the pixels an LZW code stream of the given length can
// produce: every code adds at most one pixel to the previous string and at
// most 4096 pixels in all.
static int64_t MaxDecodablePixels(int64_t bytes)
{
    // Counts one code per bit, plus one, which is more than real codes of several bits can reach.
    // The first 4096 codes add 1, 2, 3 and so on, later ones 4096 each: 10 bytes give 81 codes and
    // 81 * 82 / 2 = 3321 pixels. A negative length counts as 0 bytes.
    int64_t codes = std::max<int64_t>(bytes, 0) * 8 + 1;
    int64_t ramp = std::min<int64_t>(codes, 4096);
    return ramp * (ramp + 1) / 2 + (codes - ramp) * 4096;
}

void TGIFSubImage::LoadFromStream(TStream& stream)
{
    Clear();
    ReadExtensions(stream);
    uint8_t next = 0;
    if (!TryReadByte(stream, next)) {
        // A graphic control block describes the image that follows it; a
        // file that ends there was cut before that image.
        if (gce_)
            RaiseGIFError(std::string(gifmsg::PrematureEnd) +
                          ": the file ends after a frame's graphic control block, before the "
                          "frame's image");
        // Without a control block this is no error: the frame keeps the extensions found at the
        // end of the file and has no pixels.
        return;
    }
    // The byte goes back so that the caller still finds the trailer, or so that the descriptor is
    // read whole, separator included.
    stream.Seek(-1, TSeekOrigin::soCurrent);
    if (next == bsTrailer)
        return;
    // The blocks before it announce an image: an unknown byte in its
    // marker's place is taken as a damaged marker, and the image is read.
    if (next != bsImageDescriptor)
        ReportWarning(1,
                      UnknownBlockWarning(next, stream.Position()) + ", read as an image marker");
    // The bytes land straight in the packed 10-byte struct, so the host must store 16-bit numbers
    // low byte first, as GIF does.
    ReadExact(stream, &Descriptor, sizeof(Descriptor));
    if (Descriptor.Width == 0 || Descriptor.Height == 0) {
        // One zero side replaces both: 0 x 50 on a 320 x 200 screen becomes 320 x 200. The text is
        // built first because the next lines overwrite the given size.
        const std::string given = SizeText(Descriptor.Width, Descriptor.Height);
        Descriptor.Width = image_ ? uint16_t(image_->Width()) : 0;
        Descriptor.Height = image_ ? uint16_t(image_->Height()) : 0;
        ReportWarning(1, std::string(gifmsg::InvalidDimensions) + ": a frame of " + given +
                             " pixels, taken as the screen's " +
                             SizeText(Descriptor.Width, Descriptor.Height));
    }
    // Drawing leaves out what lies past the screen.
    if (image_ && (Left() + Width() > image_->Width() || Top() + Height() > image_->Height()))
        ReportWarning(1, std::string(gifmsg::ExceedsScreen) + ": a frame of " +
                             SizeText(Width(), Height()) + " at " + std::to_string(Left()) + ", " +
                             std::to_string(Top()) + " on a screen of " +
                             SizeText(image_->Width(), image_->Height()));
    // The low three bits n stand for 2 << n entries, from 2 to 256; n = 2 gives 8. The table is
    // read before the size check below, which counts the bytes left after it.
    if (Descriptor.PackedFields & idLocalColorTable)
        ColorMap.LoadFromStream(stream, 2 << (Descriptor.PackedFields & 7));
    // The size comes from the file: refuse sizes that the remaining data
    // could never fill before any memory is taken for them.
    int64_t pixels = int64_t(Descriptor.Width) * Descriptor.Height;
    // The bytes left include any later blocks, so the bound is loose. With 10 bytes left the limit
    // is 3321 pixels, and a 100 x 100 frame is refused.
    if (pixels > MaxSurfacePixels || pixels > MaxDecodablePixels(stream.Size() - stream.Position()))
        RaiseGIFError(gifmsg::ImageTooLarge);
    // A frame the data could fill may still cost more than a picture may.
    if (pixels > MaxPicturePixels)
        RaiseGIFError(std::string(gifmsg::PictureTooLarge) + ": a frame of " +
                      std::to_string(Descriptor.Width) + " x " + std::to_string(Descriptor.Height) +
                      " pixels, more than " + std::to_string(MaxPicturePixels));
    DecodeFrameLzw(*this, stream);
    if (RenderOnLoad)
        FrameBitmap();
}

void TGIFSubImage::SaveToStream(TStream& stream)
{
    WriteExtensions(stream);
    // Extensions without an image, which LoadFromStream can produce, are still saved.
    if (Empty())
        return;
    int bits;
    int colors;
    if (ColorMap.Count() > 0) {
        // The size field holds the bits minus 1, the inverse of the loader's 2 << n: 3 bits are
        // stored as 2 and read back as 8 entries.
        Descriptor.PackedFields = uint8_t(idLocalColorTable | (ColorMap.Optimized() ? idSort : 0) |
                                          ((ColorMap.BitsPerPixel() - 1) & 7));
        bits = ColorMap.BitsPerPixel();
        colors = ColorMap.Count();
    } else {
        // Drops the table flag, sort flag and table size left by an earlier load, which would
        // announce a colour table that is not written.
        Descriptor.PackedFields &= uint8_t(idInterlaced | 0x10 | 0x08);
        bits = image_ ? image_->MaxColorBits() : 8;
        colors = 1 << bits;
    }
    // A frame loaded with a damaged marker still holds that byte here. Saving edits the frame's
    // own descriptor, so Interlaced() is false afterwards.
    Descriptor.Separator = bsImageDescriptor;
    // The pixels are written in row order, so the interlace flag goes.
    Descriptor.PackedFields &= uint8_t(~idInterlaced);
    stream.Write(&Descriptor, sizeof(Descriptor));
    if (ColorMap.Count() > 0)
        ColorMap.SaveToStream(stream);
    uint8_t compression = image_ ? image_->Compression : 0;
    std::unique_ptr<TGIFEncoder> encoder;
    if (compression == 1)
        encoder = std::make_unique<TRLEEncoder>();
    else
        encoder = std::make_unique<TLZWEncoder>();
    encoder->Warning = [this](uint8_t severity, const std::string& text) {
        ReportWarning(severity, text);
    };
    // The encoder is given the dimensions and not data_.size(), so data_ must hold Width() *
    // Height() bytes.
    encoder->EncodeImage(stream, bits, colors, data_.data(), false, Height(), Width());
}

bool TGIFSubImage::Empty() const
{
    return data_.empty() || Width() == 0 || Height() == 0;
}

int TGIFSubImage::FrameBound(int selector) const
{
    switch (selector) {
    case 1:
        return Descriptor.Left;
    case 2:
        return Descriptor.Top;
    case 3:
        return Descriptor.Width;
    case 4:
        return Descriptor.Height;
    default:
        return 0;
    }
}

void TGIFSubImage::SetFrameBound(int selector, int value)
{
    int left = Left(), top = Top(), width = Width(), height = Height();
    switch (selector) {
    case 1:
        left = value;
        break;
    case 2:
        top = value;
        break;
    case 3:
        width = value;
        break;
    case 4:
        height = value;
        break;
    default:
        return;
    }
    SetFrameBounds(left, top, width, height);
}

void TGIFSubImage::SetFrameBounds(int left, int top, int width, int height)
{
    // Compared before the descriptor is overwritten. A mere move keeps the pixels; a new size
    // gives a buffer filled with index 0, allocated after the new width and height are stored.
    bool resized = width != Width() || height != Height();
    Descriptor.Left = uint16_t(left);
    Descriptor.Top = uint16_t(top);
    Descriptor.Width = uint16_t(width);
    Descriptor.Height = uint16_t(height);
    if (resized) {
        FreeBitmap();
        FreeMask();
        FreePixels();
        AllocPixels();
    }
    if (!image_)
        return;
    bool warned = false;
    // The screen only grows: a frame at left 90 and 20 wide turns a width of 100 into 110, with a
    // warning. A width of 0 grows without one.
    if (image_->Width() < Left() + Width()) {
        if (image_->Width() > 0) {
            ReportWarning(1, gifmsg::WidthTooSmall);
            warned = true;
        }
        image_->Header().Descriptor.ScreenWidth = uint16_t(Left() + Width());
    }
    if (image_->Height() < Top() + Height()) {
        if (image_->Height() > 0) {
            ReportWarning(1, gifmsg::HeightTooSmall);
            warned = true;
        }
        image_->Header().Descriptor.ScreenHeight = uint16_t(Top() + Height());
    }
    if (warned)
        ReportWarning(1, gifmsg::ExceedsScreen);
}

void TGIFSubImage::SetInterlaced(bool value)
{
    // Changes the flag alone; the pixels in data_ keep their order.
    Descriptor.PackedFields = uint8_t(value ? Descriptor.PackedFields | idInterlaced
                                            : Descriptor.PackedFields & ~idInterlaced);
}

void TGIFSubImage::NeedPixels()
{
    if (data_.empty()) {
        if (int64_t(Width()) * Height() == 0)
            RaiseGIFError(gifmsg::ImageEmpty);
        AllocPixels();
    }
}

void TGIFSubImage::AllocPixels()
{
    data_.assign(size_t(Width()) * Height(), 0);
}

void TGIFSubImage::FreePixels()
{
    data_.clear();
    data_.shrink_to_fit();
}

uint8_t* TGIFSubImage::PixelRow(int y)
{
    if (y < 0 || y >= Height())
        RaiseGIFError(gifmsg::InvalidPixelCoordinates);
    NeedPixels();
    // The pointer leads into data_ and holds until AllocPixels, FreePixels or a resize.
    return data_.data() + size_t(y) * Width();
}

uint8_t TGIFSubImage::FramePixel(int x, int y)
{
    // Without this check x = Width() would give the first pixel of the next row. PixelRow checks
    // y.
    if (x < 0 || x >= Width())
        RaiseGIFError(gifmsg::InvalidPixelCoordinates);
    return PixelRow(y)[x];
}

TGIFColorMap& TGIFSubImage::ActiveColorMap()
{
    if (ColorMap.Count() > 0 || !image_)
        return ColorMap;
    return image_->GlobalColorMap();
}

int TGIFSubImage::TransparentIndex() const
{
    return gce_ ? gce_->TransparentColorIndex() : -1;
}

int TGIFSubImage::Delay() const
{
    return gce_ ? gce_->Delay() : 0;
}

int TGIFSubImage::Disposal() const
{
    return gce_ ? gce_->Disposal() : 0;
}

} // namespace vxgif
