// Making frames from other pictures, copying frames, and the optimisation
// pass that crops, merges and tidies the frames of an image.

#include <algorithm>

#include "imaging/gif/gif_color_reduction.h"
#include "imaging/gif/gif_image.h"
#include "imaging/gif/gif_painter.h"

namespace vxgif {

// ------------------------------------------------------------- copying

void TGIFSubImage::Assign(const TGIFSubImage& source)
{
    // When both are the same object, ClearFrame would wipe the source as well, so self-assignment
    // has to leave first.
    if (&source == this)
        return;
    ClearFrame();
    // An empty source leaves this frame cleared, not unchanged.
    if (source.Empty())
        return;
    Descriptor = source.Descriptor;
    transparent_ = source.transparent_;
    data_ = source.data_;
    ColorMap.Assign(source.ColorMap);
    // Extensions are copied by writing the source's to a memory stream and reading them back here,
    // so this frame gets rebuilt objects instead of sharing the source's. The position returns to
    // 0 in between, because writing leaves it at the end.
    TMemoryStream stream;
    const_cast<TGIFSubImage&>(source).WriteExtensions(stream);
    stream.SetPosition(0);
    ReadExtensions(stream);
    if (source.bitmap_)
        bitmap_ = std::make_unique<TGIFBitmap>(*source.bitmap_);
}

// -------------------------------------------------------------- import

void TGIFSubImage::AssignBitmap(const TGIFBitmap& source)
{
    // The import has three steps: bring the bitmap to a format that has a row importer, allocate
    // data_, then let that importer fill the colour map and the indexes. An empty source leaves
    // the frame cleared.
    ClearFrame();
    if (source.Empty())
        return;
    // The size has to be in place before the importers run, since they loop over Width() and
    // Height().
    SetFrameBound(3, source.Width());
    SetFrameBound(4, source.Height());
    TGIFBitmap work;
    TPixelFormat format = source.PixelFormat();
    // Palette formats keep their indexes as they are. Other formats go through ReduceColorDepth
    // first, with the image's settings or, for a frame without an image, a colour cube, nearest
    // matching and 8 bits.
    if (format == TPixelFormat::pf1bit || format == TPixelFormat::pf4bit ||
        format == TPixelFormat::pf8bit) {
        work = source;
    } else {
        TGIFBitmap copy = source;
        uint8_t reduction = image_ ? image_->ColorReduction : uint8_t(rcColorCube);
        uint8_t dither = image_ ? image_->DitherMode : uint8_t(dtNearest);
        int bits = image_ ? image_->ReductionBits : 8;
        auto reduced = ReduceColorDepth(copy, reduction, dither, nullptr, bits);
        work = std::move(*reduced);
        format = work.PixelFormat();
    }
    AllocPixels();
    Progress(TProgressStage::psStarting, 0, false, gifmsg::Converting);
    try {
        // The reducer chooses the format of its result, so one without a row importer can still
        // arrive here. It is turned into 24 bits, which ImportRows24 reads.
        if (format != TPixelFormat::pf1bit && format != TPixelFormat::pf4bit &&
            format != TPixelFormat::pf8bit && format != TPixelFormat::pf24bit) {
            work.SetPixelFormat(TPixelFormat::pf24bit);
            format = TPixelFormat::pf24bit;
        }
        // The importers read Width() pixels from Height() scan lines with no checks of their own,
        // so a mismatch must raise before they start.
        if (work.Empty() || work.Width() != Width() || work.Height() != Height())
            RaiseGIFError(gifmsg::InvalidDimensions);
        switch (format) {
        case TPixelFormat::pf1bit:
            ImportRows1(work);
            break;
        case TPixelFormat::pf4bit:
            ImportRows4(work);
            break;
        case TPixelFormat::pf8bit:
            ImportRows8(work);
            break;
        default:
            ImportRows24(work);
            break;
        }
        // The move empties work, so it comes after the import. It also comes before the mask,
        // because ApplyMaskBitmap drops the cached bitmap again once it has changed pixels.
        bitmap_ = std::make_unique<TGIFBitmap>(std::move(work));
        if (source.Transparent && source.Mask)
            ApplyMaskBitmap(*source.Mask);
    } catch (...) {
        // A failed import still gets its psEnding to match the psStarting above, and then the
        // exception travels on.
        Progress(TProgressStage::psEnding, 0, image_ && image_->PaletteModified,
                 gifmsg::Converting);
        throw;
    }
    Progress(TProgressStage::psEnding, 100, image_ && image_->PaletteModified, gifmsg::Converting);
}

void TGIFSubImage::AssignGraphic(const TGIFGraphic& source)
{
    ClearFrame();
    if (source.Empty())
        return;
    TGIFBitmap rendered(source.Width(), source.Height(), TPixelFormat::pf24bit);
    source.Draw(rendered);
    AssignBitmap(rendered);
    // Drawing into a 24-bit bitmap loses which pixels were see-through, so an icon's mask is
    // applied separately after the import.
    if (const TGIFBitmap* mask = source.IconMask(); mask && !mask->Empty())
        ApplyMaskBitmap(*mask);
}

// A picture holding no graphic counts as an empty source and clears the frame.
void TGIFSubImage::AssignPicture(const TGIFPicture& source)
{
    if (source.Graphic)
        AssignGraphic(*source.Graphic);
    else
        ClearFrame();
}

// Reports on rows divisible by 32 to keep the cost low: row 64 of 200 reports 64 * 100 / 200 = 32
// percent. A frame without an image has nobody to report to.
static void ImportProgress(TGIFSubImage& frame, int y, int height)
{
    if (y % 32 == 0 && frame.Image())
        frame.Image()->Progress(&frame, TProgressStage::psRunning, y * 100 / height, false,
                                gifmsg::Converting);
}

void TGIFSubImage::ImportRows8(const TGIFBitmap& source)
{
    ColorMap.ImportPalette(source.Palette);
    for (int y = 0; y < Height(); ++y) {
        ImportProgress(*this, y, Height());
        const uint8_t* row = source.ScanLine(y);
        // Width() bytes are taken per row because scan lines may end in padding, while data_ is
        // packed without gaps.
        std::copy(row, row + Width(), data_.data() + size_t(y) * Width());
    }
}

void TGIFSubImage::ImportRows4(const TGIFBitmap& source)
{
    ColorMap.ImportPalette(source.Palette);
    for (int y = 0; y < Height(); ++y) {
        ImportProgress(*this, y, Height());
        const uint8_t* row = source.ScanLine(y);
        uint8_t* out = data_.data() + size_t(y) * Width();
        // Two pixels share a byte, the left one in the high half: x = 4 shifts byte 2 down by 4,
        // and x = 5 keeps the low 4 bits of the same byte.
        for (int x = 0; x < Width(); ++x)
            out[x] = (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
    }
}

void TGIFSubImage::ImportRows1(const TGIFBitmap& source)
{
    ColorMap.ImportPalette(source.Palette ? source.Palette : BlackWhitePalette());
    for (int y = 0; y < Height(); ++y) {
        ImportProgress(*this, y, Height());
        const uint8_t* row = source.ScanLine(y);
        uint8_t* out = data_.data() + size_t(y) * Width();
        // The leftmost pixel is the top bit: x = 10 reads byte 1 and shifts it right by 7 - 2 = 5.
        for (int x = 0; x < Width(); ++x)
            out[x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
}

// Builds the colour map while converting. A ring of 8 recent colours is tried before
// ColorMap.AddUniqueColor, since neighbouring pixels often repeat. The ring may miss a colour the
// map already has; that costs a slower lookup, not a wrong index.
void TGIFSubImage::ImportRows24(const TGIFBitmap& source)
{
    struct Slot {
        uint32_t color = 0;
        // Stays -1 until the slot is filled; the search stops at such a slot.
        int index = -1;
    };
    Slot cache[8];
    int lastHit = 0;
    ColorMap.Clear();
    for (int y = 0; y < Height(); ++y) {
        ImportProgress(*this, y, Height());
        const uint8_t* row = source.ScanLine(y);
        uint8_t* out = data_.data() + size_t(y) * Width();
        for (int x = 0; x < Width(); ++x) {
            uint32_t value =
                row[3 * x] | uint32_t(row[3 * x + 1]) << 8 | uint32_t(row[3 * x + 2]) << 16;
            int found = -1;
            int position = lastHit;
            for (int n = 0; n < 8; ++n) {
                const Slot& slot = cache[position];
                if (slot.index < 0)
                    break;
                if (slot.color == value) {
                    found = slot.index;
                    lastHit = position;
                    break;
                }
                // Steps one slot back around the ring: from 0, (0 + 7) & 7 gives 7.
                position = (position + 7) & 7;
            }
            if (found < 0) {
                found = ColorMap.AddUniqueColor(value);
                // A new colour overwrites the slot after the last hit and becomes the starting
                // point of the next search.
                lastHit = (lastHit + 1) & 7;
                cache[lastHit] = Slot{value, found};
            }
            out[x] = uint8_t(found);
        }
    }
    // The colours went in as blue, green, red: swap to red, green, blue.
    for (int i = 0; i < ColorMap.Count(); ++i) {
        // The swap waits until all pixels are in, because the values handed to AddUniqueColor use
        // the unswapped order. Row bytes 10 20 30 hex enter the map as 302010 hex and end as
        // 102030 hex.
        TColor c = ColorMap.ColorAt(i);
        ColorMap.SetColorAt(i, ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
    }
}

// Turns pixels transparent where the mask has a non-zero blue, green or red byte; the alpha byte
// is ignored. Frame pixels outside a smaller mask stay as they are.
void TGIFSubImage::ApplyMaskBitmap(const TGIFBitmap& mask)
{
    ColorMap.OptimizeMap();
    int count = ColorMap.Count();
    // One more entry is needed for the transparent colour, and its index must fit a byte: 255
    // colours leave room for index 255, 256 leave none.
    if (count < 1 || count > 255)
        return;
    int index = ColorMap.AddColor(clBlack);
    bool any = false;
    for (int y = 0; y < Height() && y < mask.Height(); ++y)
        for (int x = 0; x < Width() && x < mask.Width(); ++x)
            if ((mask.PixelBGRA(x, y) & 0xFFFFFF) != 0) {
                data_[size_t(y) * Width() + x] = uint8_t(index);
                any = true;
            }
    // No pixel was marked, so the entry added above is taken out again and no control extension is
    // attached.
    if (!any) {
        ColorMap.DeleteColor(index);
        return;
    }
    auto gce = std::make_unique<TGIFGraphicControlExtension>(this);
    gce->SetTransparent(true);
    gce->SetTransparentColorIndex(index);
    AddExtension(std::move(gce));
    // The cached bitmap and mask no longer match the pixels just changed.
    FreeBitmap();
    FreeMask();
}

// ------------------------------------------------------------ cropping

void TGIFSubImage::CropTransparent()
{
    // Shrinks the frame to the smallest rectangle that holds its opaque pixels. Columns are
    // searched first, from both sides, then rows.
    if (Empty() || !transparent_)
        return;
    int t = TransparentIndex();
    int width = Width(), height = Height();
    auto opaque = [&](int x, int y) { return data_[size_t(y) * width + x] != t; };
    int firstColumn = -1, lastColumn = -1;
    for (int x = 0; x < width && firstColumn < 0; ++x)
        for (int y = 0; y < height; ++y)
            if (opaque(x, y)) {
                firstColumn = x;
                break;
            }
    // With no opaque pixel at all the frame becomes empty, and OptimizeFrames then removes it from
    // the image.
    if (firstColumn < 0) {
        ClearFrame();
        return;
    }
    // An opaque column is known to exist by now, so this search ends at firstColumn at the latest.
    for (int x = width - 1; x >= firstColumn && lastColumn < 0; --x)
        for (int y = 0; y < height; ++y)
            if (opaque(x, y)) {
                lastColumn = x;
                break;
            }
    int firstRow = -1, lastRow = -1;
    // Columns outside the range just found hold nothing opaque, so the row searches skip them.
    for (int y = 0; y < height && firstRow < 0; ++y)
        for (int x = firstColumn; x <= lastColumn; ++x)
            if (opaque(x, y)) {
                firstRow = y;
                break;
            }
    for (int y = height - 1; y >= firstRow && lastRow < 0; --y)
        for (int x = firstColumn; x <= lastColumn; ++x)
            if (opaque(x, y)) {
                lastRow = y;
                break;
            }
    // Both ends are inclusive, hence the + 1: opaque columns 3 to 7 of a 10-pixel row give a width
    // of 5. Left then grows by 3, so the remaining pixels keep their place on the screen.
    int newWidth = lastColumn - firstColumn + 1, newHeight = lastRow - firstRow + 1;
    if (newWidth == width && newHeight == height)
        return;
    std::vector<uint8_t> cropped(size_t(newWidth) * newHeight);
    for (int y = 0; y < newHeight; ++y)
        std::copy_n(data_.data() + size_t(y + firstRow) * width + firstColumn, newWidth,
                    cropped.data() + size_t(y) * newWidth);
    data_ = std::move(cropped);
    Descriptor.Left = uint16_t(Descriptor.Left + firstColumn);
    Descriptor.Top = uint16_t(Descriptor.Top + firstRow);
    Descriptor.Width = uint16_t(newWidth);
    Descriptor.Height = uint16_t(newHeight);
    FreeBitmap();
    FreeMask();
}

void TGIFSubImage::MergeWithPrevious(TGIFSubImage& previous)
{
    // Pixels that repeat what the previous frame shows at the same place are made transparent,
    // which leaves more for CropTransparent to trim. With disposal 2 or 3 the previous frame does
    // not stay on the screen, so nothing of it could show through.
    if (Empty() || previous.Empty() || previous.Disposal() == 2 || previous.Disposal() == 3)
        return;
    TRect overlap;
    if (!IntersectRect(overlap, FrameRect(), previous.FrameRect()))
        return;
    int transparentIndex = -1;
    bool newIndex = false;
    if (transparent_) {
        transparentIndex = TransparentIndex();
    } else {
        // An opaque frame needs a spare map entry that fits a byte. It is claimed further down,
        // when the first equal pixel turns up, so a frame without matches gains no entry.
        int count = ActiveColorMap().Count();
        if (count < 1 || count > 255)
            return;
    }
    TGIFColorMap& ownMap = ActiveColorMap();
    TGIFColorMap& previousMap = previous.ActiveColorMap();
    auto takeIndex = [&]() {
        if (ColorMap.Count() == 0 && image_) {
            for (auto& other : image_->Images())
                if (other.get() != this && other->Transparent() && other->ColorMap.Count() == 0 &&
                    other->TransparentIndex() >= 0)
                    return other->TransparentIndex();
            return image_->GlobalColorMap().AddColor(clBlack);
        }
        return ColorMap.AddColor(clBlack);
    };
    for (int y = overlap.Top; y < overlap.Bottom; ++y)
        for (int x = overlap.Left; x < overlap.Right; ++x) {
            // The overlap is in screen coordinates, and each frame subtracts its own offset. With
            // Left() 10 here and 4 in the previous frame, x = 12 is column 2 here and column 8
            // there.
            uint8_t& own = data_[size_t(y - Top()) * Width() + (x - Left())];
            uint8_t other =
                previous
                    .data_[size_t(y - previous.Top()) * previous.Width() + (x - previous.Left())];
            if (transparentIndex >= 0 && own == transparentIndex)
                continue;
            // Behind a transparent pixel of the previous frame lies something older that is not
            // examined here, so the own pixel has to stay.
            if (previous.Transparent() && other == previous.TransparentIndex())
                continue;
            // Equal indexes in a shared map need no lookup. Otherwise the colours are compared by
            // component, and the range test keeps out indexes beyond the end of their map.
            bool same = (&ownMap == &previousMap && own == other);
            if (!same && own < ownMap.Count() && other < previousMap.Count()) {
                const TGIFColor& a = ownMap.Entry(own);
                const TGIFColor& b = previousMap.Entry(other);
                same = a.Red == b.Red && a.Green == b.Green && a.Blue == b.Blue;
            }
            if (!same)
                continue;
            if (transparentIndex < 0) {
                transparentIndex = takeIndex();
                newIndex = true;
            }
            own = uint8_t(transparentIndex);
        }
    if (newIndex) {
        // An existing control extension is reused, which keeps its delay and disposal.
        TGIFGraphicControlExtension* gce = gce_;
        if (!gce)
            gce = static_cast<TGIFGraphicControlExtension*>(
                AddExtension(std::make_unique<TGIFGraphicControlExtension>(this)));
        gce->SetTransparent(true);
        gce->Rec.TransparentColorIndex = uint8_t(transparentIndex);
    }
    FreeBitmap();
    FreeMask();
}

// -------------------------------------------------------- optimisation

void TGIFImage::OptimizeFrames(uint8_t options, TColorReduction reduction, TDitherMode, int)
{
    if (Empty())
        return;
    // A running painter holds references to frames, and the passes below rewrite and erase them,
    // so painters are halted before anything changes.
    HaltPainters();
    std::lock_guard guard(painterLock_);
    // Progress counts one step per frame and pass. With 10 frames total is 60, so the first pass
    // ends at 10 * 100 / 60 = 16 percent. A pass that is switched off adds its steps at once.
    int total = 6 * FrameCount();
    int done = 0;
    auto step = [&](int amount) {
        done += amount;
        Progress(this, TProgressStage::psRunning, total > 0 ? done * 100 / total : 0, false,
                 gifmsg::Optimizing);
    };
    Progress(this, TProgressStage::psStarting, 0, false, gifmsg::Optimizing);
    try {
        // The order of the passes matters: merging creates transparent pixels that cropping can
        // trim, cropping can empty frames, and the last tidy pass judges by the frames that
        // remain.
        if (options & opSortColors) {
            if (GlobalColorMap().Count() > 0)
                GlobalColorMap().OptimizeMap();
            for (auto& frame : images_) {
                if (frame->ColorMap.Count() > 0)
                    frame->ColorMap.OptimizeMap();
                step(1);
            }
        } else {
            step(FrameCount());
        }
        if (options & opTidy) {
            for (auto& frame : images_) {
                if (frame->Transparent() && !frame->Empty()) {
                    int t = frame->TransparentIndex();
                    // Transparency that no pixel uses is switched off.
                    if (std::find(frame->Data().begin(), frame->Data().end(), t) ==
                        frame->Data().end())
                        if (auto* gce = frame->GraphicControlExtension())
                            gce->SetTransparent(false);
                }
            }
            for (int i = 0; i + 1 < FrameCount(); ++i) {
                TGIFSubImage& frame = Frame(i);
                TGIFSubImage& next = Frame(i + 1);
                auto* gce = frame.GraphicControlExtension();
                TRect overlap;
                if (gce && (gce->Disposal() == 2 || gce->Disposal() == 3) && !next.Transparent() &&
                    IntersectRect(overlap, frame.FrameRect(), next.FrameRect()) &&
                    overlap == next.FrameRect())
                    gce->SetDisposal(0);
                step(1);
            }
            // The loop above visits pairs, one fewer than there are frames; this step makes up the
            // count.
            step(1);
        } else {
            step(FrameCount());
        }
        if (options & opMergeFrames) {
            // Going from the last frame down, each comparison sees the earlier frame before its
            // own merge. In the other direction, pixels already made transparent there could no
            // longer match.
            for (int p = FrameCount() - 1; p >= 1; --p) {
                int j = p - 1;
                // A frame with disposal 3 gives way to what was there before it, so the search
                // goes further back. With disposals 1, 3, 3 in frames 0 to 2, frame 3 is compared
                // with frame 0.
                while (j > 0 && Frame(j).Disposal() == 3 && Frame(j).GraphicControlExtension())
                    --j;
                Frame(p).MergeWithPrevious(Frame(j));
                step(1);
            }
            step(1);
        } else {
            step(FrameCount());
        }
        if (options & opCropBorders) {
            // Walking backwards means that erasing frame p shifts only frames already handled.
            for (int p = FrameCount() - 1; p >= 0; --p) {
                TGIFSubImage& frame = Frame(p);
                if (!frame.Empty() && frame.Transparent()) {
                    // Read while the frame is intact, since CropTransparent may clear it.
                    int delay = frame.Delay();
                    frame.CropTransparent();
                    if (frame.Empty()) {
                        if (p > 0 && Frame(p - 1).Transparent())
                            if (auto* gce = Frame(p - 1).GraphicControlExtension())
                                gce->SetDelay(uint16_t(gce->Delay() + delay));
                        images_.erase(images_.begin() + p);
                    }
                }
                step(1);
            }
        } else {
            step(FrameCount());
        }
        if (options & opTidy) {
            for (int p = FrameCount() - 1; p >= 0; --p) {
                TGIFSubImage& frame = Frame(p);
                // Deleting at once would change the list being walked, so candidates are collected
                // first.
                std::vector<TGIFExtension*> doomed;
                for (auto& extension : frame.Extensions()) {
                    TGIFExtension* e = extension.get();
                    bool loop = dynamic_cast<TGIFAppExtNSLoop*>(e) != nullptr;
                    // The loop extension is kept on the first frame of an animation. Frame 0 comes
                    // last in this pass, so FrameCount() already leaves out the frames erased
                    // before it.
                    if (loop && p == 0 && FrameCount() > 1)
                        continue;
                    if (loop || dynamic_cast<TGIFCommentExtension*>(e) ||
                        dynamic_cast<TGIFTextExtension*>(e) ||
                        dynamic_cast<TGIFUnknownAppExtension*>(e))
                        doomed.push_back(e);
                }
                for (TGIFExtension* e : doomed)
                    frame.DeleteExtension(e);
                if (auto* gce = frame.GraphicControlExtension()) {
                    // A control extension is dropped when it has no effect: no delay,
                    // transparency, user input or disposal above 1. With a single frame nothing
                    // follows, so delay and disposal do not count.
                    bool single = FrameCount() == 1;
                    if ((gce->Delay() == 0 || single) && !gce->Transparent() && !gce->UserInput() &&
                        (gce->Disposal() < 2 || single))
                        frame.DeleteExtension(gce);
                }
                if (frame.Empty() && frame.Extensions().empty())
                    images_.erase(images_.begin() + p);
                step(1);
            }
        } else {
            if ((options & opReduceColors) && reduction == rcGivenPalette)
                RaiseGIFError(gifmsg::InvalidReduction);
            step(FrameCount());
        }
    } catch (...) {
        // Passes already finished are not undone on failure; listeners get psEnding and the caller
        // gets the exception.
        Progress(this, TProgressStage::psEnding, 0, true, gifmsg::Optimizing);
        throw;
    }
    DropBuffer();
    Progress(this, TProgressStage::psEnding, 100, true, gifmsg::Optimizing);
}

} // namespace vxgif
