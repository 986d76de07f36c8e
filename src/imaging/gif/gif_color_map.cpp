/*
 * Edits, searches, loads, saves and sorts by use the colour tables that pixel indices point into.
 * The shared code works on the entry list alone and reaches the pixels through virtual calls:
 * sorting asks CountUsage for the use counts and hands RemapPixels the new numbering. The global
 * map answers for the frames that have it as their active map, the local map for its one frame.
 * Changes to the entries end in ColorsChanged, which clears the palette the owner holds for the
 * old colours.
 */
#include "imaging/gif/gif_color_map.h"

#include <algorithm>

#include "imaging/gif/gif_image.h"
#include "imaging/gif/gif_stream.h"

namespace vxgif {

// Counts up from one bit, so 1 and 2 colours give 1, 5 colours give 3 (8 >= 5) and 256 give 8.
int BitsForColors(int count)
{
    if (count <= 0)
        return 0;
    int bits = 1;
    while ((1 << bits) < count)
        ++bits;
    return bits;
}

// Capacity moves in steps: 16 at first, then multiples of 32 up to 256, so 17 gives (17 + 31) &
// ~31 = 32 and 33 gives 64.
void TGIFColorMap::GrowTo(int count)
{
    if (count < capacity_)
        return;
    capacity_ = count <= 16 ? 16 : std::min(256, (count + 31) & ~31);
    colors_.reserve(static_cast<size_t>(capacity_));
}

void TGIFColorMap::Clear()
{
    colors_.clear();
    capacity_ = 0;
    optimized_ = false;
    ColorsChanged();
}

// An optimized map is searched from the front, where the most used colours stand, any other from
// the back, where the last added ones are. With duplicate entries the flag therefore decides which
// index comes back; -1 means not found. Red is the low byte of the colour, and the byte above blue
// is ignored.
int TGIFColorMap::IndexOfColor(TColor color) const
{
    TGIFColor c{uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16)};
    auto same = [&](const TGIFColor& e) {
        return e.Red == c.Red && e.Green == c.Green && e.Blue == c.Blue;
    };
    if (optimized_) {
        for (int i = 0; i < Count(); ++i)
            if (same(colors_[size_t(i)]))
                return i;
    } else {
        for (int i = Count() - 1; i >= 0; --i)
            if (same(colors_[size_t(i)]))
                return i;
    }
    return -1;
}

int TGIFColorMap::AddColor(TColor color)
{
    if (Count() >= GIFMaxColors)
        RaiseGIFError(gifmsg::ColorTableOverflow);
    GrowTo(Count() + 1);
    colors_.push_back(TGIFColor{uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16)});
    // An entry appended at the end has no earned place in the order by use, so the flag is
    // dropped.
    optimized_ = false;
    ColorsChanged();
    return Count() - 1;
}

int TGIFColorMap::AddUniqueColor(TColor color)
{
    int index = IndexOfColor(color);
    return index >= 0 ? index : AddColor(color);
}

// Entries after index move down one place. Pixels are not renumbered here, so that is left to the
// caller.
void TGIFColorMap::DeleteColor(int index)
{
    if (index < 0 || index >= Count())
        RaiseGIFError(gifmsg::InvalidColorIndex);
    colors_.erase(colors_.begin() + index);
    optimized_ = false;
    ColorsChanged();
}

TColor TGIFColorMap::ColorAt(int index)
{
    if (index < 0 || index >= Count()) {
        Warn(1, gifmsg::InvalidColorIndex);
        if (Count() == 0)
            RaiseGIFError(gifmsg::ColorTableEmpty);
        index = 0;
    }
    const TGIFColor& c = colors_[size_t(index)];
    return TColor(c.Red) | TColor(c.Green) << 8 | TColor(c.Blue) << 16;
}

void TGIFColorMap::SetColorAt(int index, TColor color)
{
    if (index < 0 || index >= Count())
        RaiseGIFError(gifmsg::InvalidColorIndex);
    // The optimized flag stays, because a new colour at the same index leaves the use counts as
    // they were.
    colors_[size_t(index)] = TGIFColor{uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16)};
    ColorsChanged();
}

void TGIFColorMap::ImportPalette(const HPALETTE& palette)
{
    colors_.clear();
    capacity_ = 0;
    if (palette) {
        int n = std::min<int>(256, int(palette->size()));
        GrowTo(n);
        for (int i = 0; i < n; ++i) {
            const TPaletteEntry& e = (*palette)[size_t(i)];
            colors_.push_back(TGIFColor{e.peRed, e.peGreen, e.peBlue});
        }
    }
    ColorsChanged();
}

void TGIFColorMap::ImportQuads(const uint8_t* quads, int count)
{
    colors_.clear();
    capacity_ = 0;
    count = std::clamp(count, 0, 256);
    GrowTo(count);
    // The caller must supply four bytes for each entry taken; the fourth is skipped.
    for (int i = 0; i < count; ++i)
        colors_.push_back(TGIFColor{quads[4 * i + 2], quads[4 * i + 1], quads[4 * i]});
    ColorsChanged();
}

HPALETTE TGIFColorMap::ExportPalette() const
{
    if (colors_.empty())
        return nullptr;
    TPaletteData entries;
    entries.reserve(colors_.size());
    for (const TGIFColor& c : colors_)
        entries.push_back(TPaletteEntry{c.Red, c.Green, c.Blue, PC_NOCOLLAPSE});
    return MakePalette(std::move(entries));
}

void TGIFColorMap::Assign(const TGIFColorMap& source)
{
    if (&source == this)
        return;
    capacity_ = source.capacity_;
    colors_ = source.colors_;
    optimized_ = source.optimized_;
    ColorsChanged();
}

void TGIFColorMap::LoadFromStream(TStream& stream, int count)
{
    count = std::clamp(count, 0, 256);
    uint8_t buffer[3 * 256];
    // Reading into a local buffer before the old entries are cleared keeps them if the read
    // throws.
    ReadExact(stream, buffer, 3 * count);
    colors_.clear();
    capacity_ = 0;
    GrowTo(count);
    for (int i = 0; i < count; ++i)
        colors_.push_back(TGIFColor{buffer[3 * i], buffer[3 * i + 1], buffer[3 * i + 2]});
    optimized_ = false;
    ColorsChanged();
}

void TGIFColorMap::SaveToStream(TStream& stream) const
{
    // A GIF states its table size only as a power of two, hence the padding: 5 colours need 3
    // bits, so 8 entries or 24 bytes are written, the last 9 of them zero.
    int entries = 1 << BitsPerPixel();
    std::vector<uint8_t> buffer(size_t(entries) * 3, 0);
    for (size_t i = 0; i < colors_.size(); ++i) {
        buffer[3 * i] = colors_[i].Red;
        buffer[3 * i + 1] = colors_[i].Green;
        buffer[3 * i + 2] = colors_[i].Blue;
    }
    stream.Write(buffer.data(), int64_t(buffer.size()));
}

namespace {

// Quicksort of the inclusive range low..high by falling count; equal counts may change places.
// Counts 2, 9, 5 have pivot 9: the first pass swaps 2 and 9, the call for the rest swaps 2 and 5,
// giving 9, 5, 2 with colour indices 1, 2, 0.
void SortUsage(std::vector<TUsageCount>& records, int low, int high)
{
    int i = low, j = high;
    int pivot = records[size_t((low + high) / 2)].Count;
    while (i <= j) {
        while (records[size_t(i)].Count > pivot)
            ++i;
        while (records[size_t(j)].Count < pivot)
            --j;
        if (i <= j) {
            std::swap(records[size_t(i)], records[size_t(j)]);
            ++i;
            --j;
        }
    }
    if (low < j)
        SortUsage(records, low, j);
    if (i < high)
        SortUsage(records, i, high);
}

} // namespace

bool TGIFColorMap::OptimizeOrder()
{
    if (Count() <= 1)
        return false;
    optimized_ = true;
    std::vector<TUsageCount> usage(static_cast<size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        usage[size_t(i)] = TUsageCount{i, 0};
    CountUsage(usage);
    SortUsage(usage, 0, Count() - 1);
    bool inOrder = true;
    for (int i = 0; i < Count(); ++i)
        inOrder = inOrder && usage[size_t(i)].ColorIndex == i;
    // Nothing moves for a table already in order, so its unused colours at the end stay too.
    if (inOrder)
        return true;
    // Turns the sorted list round: the sorted colour indices 1, 2, 0 give oldToNew = {2, 0, 1}, so
    // pixels of value 1 become 0.
    std::vector<int> oldToNew(static_cast<size_t>(Count()), 0);
    for (int i = 0; i < Count(); ++i)
        oldToNew[size_t(usage[size_t(i)].ColorIndex)] = i;
    RemapPixels(oldToNew);
    std::vector<TGIFColor> sorted;
    for (int i = 0; i < Count(); ++i) {
        // Counts fall, so the first zero means that the rest are unused as well, and they are
        // dropped.
        if (usage[size_t(i)].Count == 0)
            break;
        sorted.push_back(colors_[size_t(usage[size_t(i)].ColorIndex)]);
    }
    colors_ = std::move(sorted);
    ColorsChanged();
    return true;
}

// ------------------------------------------------------------ global map

void TGIFGlobalColorMap::Warn(uint8_t severity, const std::string& text)
{
    if (image_)
        image_->ReportWarning(this, severity, text);
}

void TGIFGlobalColorMap::CountUsage(std::vector<TUsageCount>& counts)
{
    if (!image_)
        return;
    for (auto& frame : image_->Images()) {
        // A frame with another active map uses its indices for other colours and must not be
        // counted or renumbered.
        if (&frame->ActiveColorMap() != this)
            continue;
        for (uint8_t pixel : frame->Data())
            if (pixel < counts.size())
                ++counts[pixel].Count;
    }
}

void TGIFGlobalColorMap::RemapPixels(const std::vector<int>& oldToNew)
{
    if (!image_)
        return;
    for (auto& frame : image_->Images()) {
        if (&frame->ActiveColorMap() != this)
            continue;
        for (uint8_t& pixel : frame->Data())
            if (pixel < oldToNew.size())
                pixel = uint8_t(oldToNew[pixel]);
        // The transparent index has to follow its colour to the new place, or another colour would
        // become see-through.
        if (auto* gce = frame->GraphicControlExtension();
            gce && gce->TransparentColorIndex() < oldToNew.size())
            gce->Rec.TransparentColorIndex = uint8_t(oldToNew[gce->TransparentColorIndex()]);
        frame->FreeBitmap();
        frame->FreeMask();
    }
}

bool TGIFGlobalColorMap::OptimizeMap()
{
    // With no pixels to count, each count would be zero and OptimizeOrder would drop the whole
    // table.
    if (!image_ || image_->Empty())
        return false;
    return OptimizeOrder();
}

void TGIFGlobalColorMap::ColorsChanged()
{
    if (image_)
        image_->SetPalette(nullptr);
}

// ------------------------------------------------------------- local map

void TGIFLocalColorMap::Warn(uint8_t severity, const std::string& text)
{
    // Unlike the global map, a local map uses its owner without a null test, so it must be created
    // with a frame.
    frame_->ReportWarning(severity, text);
}

void TGIFLocalColorMap::CountUsage(std::vector<TUsageCount>& counts)
{
    for (uint8_t pixel : frame_->Data())
        if (pixel < counts.size())
            ++counts[pixel].Count;
}

void TGIFLocalColorMap::RemapPixels(const std::vector<int>& oldToNew)
{
    for (uint8_t& pixel : frame_->Data())
        if (pixel < oldToNew.size())
            pixel = uint8_t(oldToNew[pixel]);
    // The transparent index is renumbered with the pixels, so the same colour stays see-through.
    if (auto* gce = frame_->GraphicControlExtension();
        gce && gce->TransparentColorIndex() < oldToNew.size())
        gce->Rec.TransparentColorIndex = uint8_t(oldToNew[gce->TransparentColorIndex()]);
    frame_->FreeBitmap();
    frame_->FreeMask();
}

bool TGIFLocalColorMap::OptimizeMap()
{
    return OptimizeOrder();
}

void TGIFLocalColorMap::ColorsChanged()
{
    frame_->SetFramePalette(nullptr);
}

} // namespace vxgif
