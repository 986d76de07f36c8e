/*
 * Turns 24-bit pixels into palette indices plus a 256-entry palette, with one function per method
 * and Reduce24To8 choosing among them. Median cut and popularity first count the image's colours,
 * then build a palette from them and finally map the pixels. The truncations, triplets and grey
 * scale use fixed palettes, so a single pass over the pixels is enough. Apart from the
 * nearest-level tables, which are built once and then shared, working data lives only for one
 * call.
 */
#include "kxcontrols/kx_color_reduction.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kxgif {

// Reduce24To8 does not read this; it uses the method it is given.
TColorMappingMethod DefaultMappingMethod = cmPopularity;

namespace {

constexpr uint8_t Levels4[] = {0x00, 0x55, 0xAA, 0xFF};
constexpr uint8_t Levels6[] = {0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF};
constexpr uint8_t Levels7[] = {0x00, 0x2B, 0x55, 0x80, 0xAA, 0xD5, 0xFF};
constexpr uint8_t Levels8[] = {0x00, 0x24, 0x49, 0x6D, 0x92, 0xB6, 0xDB, 0xFF};

// The strict comparison keeps the lower index on a tie: with the eight levels, 18 is equally far
// from 0 and 0x24 (36) and gets index 0.
std::array<uint8_t, 256> BuildNearest(const uint8_t* levels, int count)
{
    std::array<uint8_t, 256> table{};
    for (int value = 0; value < 256; ++value) {
        int best = 0;
        for (int i = 1; i < count; ++i)
            if (std::abs(value - levels[i]) < std::abs(value - levels[best]))
                best = i;
        table[size_t(value)] = uint8_t(best);
    }
    return table;
}

size_t RowSize24(int width)
{
    return size_t(BMPRowSize(width, 24));
}
size_t RowSize8(int width)
{
    return size_t(BMPRowSize(width, 8));
}

// Calls pixel(b, g, r) for every source pixel and stores its result.
template <typename PixelFn>
void MapPixels(int width, int height, const uint8_t* src24, uint8_t* dst8, PixelFn pixel)
{
    for (int y = 0; y < height; ++y) {
        const uint8_t* s = src24 + size_t(y) * RowSize24(width);
        uint8_t* d = dst8 + size_t(y) * RowSize8(width);
        for (int x = 0; x < width; ++x, s += 3)
            d[x] = pixel(s[0], s[1], s[2], x, y);
    }
}

// ------------------------------------------------------------ median cut

struct TCutEntry {
    // Only the top four bits of each channel are kept, so there are 4096 possible entries.
    uint8_t nibble[3] = {}; // red, green, blue
    // Number of the box the entry ended in, which is also its palette index.
    uint8_t index = 0;
    int count = 0;
    // Links the entries of one box; an entry belongs to one box at a time.
    TCutEntry* next = nullptr;
};

// A range of colour space with the list of used entries inside it. Bounds are on the 0..255 scale,
// 16 times the nibble values; colors counts the entries in the list, total the pixels they stand
// for.
struct TCutBox {
    int lower[3] = {0, 0, 0};
    int extent[3] = {255, 255, 255};
    int colors = 0;
    int total = 0;
    TCutEntry* first = nullptr;
};

// Quicksort by one channel, with insertion sort below eight entries. It is not stable: the
// insertion sort moves a later entry in front of earlier ones with an equal key.
void SortColors(TCutEntry** entries, int count, int channel)
{
    const auto key = [channel](const TCutEntry* e) { return e->nibble[channel]; };
    if (count < 8) {
        for (int i = 1; i < count; ++i) {
            TCutEntry* item = entries[i];
            int j = i - 1;
            while (j >= 0 && key(entries[j]) >= key(item)) {
                entries[j + 1] = entries[j];
                --j;
            }
            entries[j + 1] = item;
        }
        return;
    }
    const uint8_t pivot = key(entries[count / 2]);
    int i = 0, j = count - 1;
    do {
        while (key(entries[i]) < pivot)
            ++i;
        while (key(entries[j]) > pivot)
            --j;
        if (i <= j)
            std::swap(entries[i++], entries[j--]);
    } while (i <= j);
    // The scans have crossed, so the parts are 0..j and i..count-1; an entry left between them
    // equals the pivot and is already in place.
    SortColors(entries, j + 1, channel);
    SortColors(entries + i, count - i, channel);
}

// The box and channel to split next, or false when no box has two colours.
bool PickSplit(const std::vector<TCutBox>& boxes, size_t& box, int& channel)
{
    // Starting at -1 lets a box qualify even when its extents are 0. The strict comparison below
    // favours the earliest box and, within it, red before green before blue, so the first split of
    // an image is along red.
    int best = -1;
    for (size_t b = 0; b < boxes.size(); ++b) {
        if (boxes[b].colors <= 1)
            continue;
        for (int c = 0; c < 3; ++c)
            if (boxes[b].extent[c] > best) {
                best = boxes[b].extent[c];
                box = b;
                channel = c;
            }
    }
    return best >= 0;
}

// Sorts the box's entries along the channel and cuts the list where the pixel count reaches about
// half. The lower part stays in place and the upper part is appended as a new box, so existing box
// numbers do not change. The box must hold at least two colours.
void SplitBox(std::vector<TCutBox>& boxes, size_t b, int channel)
{
    TCutBox& box = boxes[b];
    std::vector<TCutEntry*> list;
    for (TCutEntry* e = box.first; e; e = e->next)
        list.push_back(e);
    SortColors(list.data(), int(list.size()), channel);
    for (size_t i = 0; i + 1 < list.size(); ++i)
        list[i]->next = list[i + 1];
    // The entry now last may still point to its old successor, which would make the list circular.
    list.back()->next = nullptr;
    box.first = list[0];
    size_t lowerCount = 1;
    int lowerTotal = list[0]->count;
    // Both parts keep at least one entry: the count starts at 1 and stops before the last. With
    // pixel counts 5, 3, 2, 10 and total 20, the lower part grows 5, 8, 10 and ends with three
    // entries, leaving one for the upper part.
    while (lowerCount + 1 < list.size() && lowerTotal + list[lowerCount]->count <= box.total / 2)
        lowerTotal += list[lowerCount++]->count;
    TCutBox upper = box;
    upper.first = list[lowerCount];
    upper.colors = box.colors - int(lowerCount);
    upper.total = box.total - lowerTotal;
    // Needs the extent from before the cut, so this must precede the change to box.extent. If a
    // 0..255 box is cut between nibbles 6 and 9, the lower part gets extent 96 and the upper one
    // starts at 144 with extent 111.
    const int upperEnd = box.lower[channel] + box.extent[channel];
    upper.lower[channel] = 16 * list[lowerCount]->nibble[channel];
    upper.extent[channel] = upperEnd - upper.lower[channel];
    list[lowerCount - 1]->next = nullptr;
    box.colors = int(lowerCount);
    box.total = lowerTotal;
    box.extent[channel] = 16 * list[lowerCount - 1]->nibble[channel] - box.lower[channel];
    // Kept last because growing the vector may move its elements and leave the reference box
    // dangling.
    boxes.push_back(upper);
}

// ------------------------------------------------------------ popularity

constexpr int HistogramSlots = 5191;
// Most distinct colours held in one pass. It keeps the 5191 slots under 40 percent full, so the
// probing in FindSlot always meets a free slot.
constexpr int HistogramLimit = 2049;

struct THistogramSlot {
    bool used = false;
    bool chosen = false;
    uint8_t r = 0, g = 0, b = 0;
    int count = 0;
    uint8_t index = 0;
};

// The product is at most 510 cubed, which fits an int. It is symmetric in the channels, so (10,
// 20, 30) and (30, 20, 10) both hash to 2899 and rely on probing to be told apart.
int HistogramHash(int r, int g, int b)
{
    return (r + g) * (b + g) * (r + b) % HistogramSlots;
}

// The slot of the colour, or of the free slot where it belongs.
int FindSlot(const std::vector<THistogramSlot>& slots, uint8_t r, uint8_t g, uint8_t b)
{
    int slot = HistogramHash(r, g, b);
    while (slots[size_t(slot)].used && !(slots[size_t(slot)].r == r && slots[size_t(slot)].g == g &&
                                         slots[size_t(slot)].b == b))
        slot = slot == HistogramSlots - 1 ? 0 : slot + 1;
    return slot;
}

// Clears one more low bit: 0xFF becomes 0xFE, then 0xFC.
uint8_t Coarser(uint8_t mask)
{
    return uint8_t(mask << 1);
}

} // namespace

// The tables are built on the first call and live until the program ends, so callers may keep the
// reference. A count other than 4, 6 or 7 gets the eight-level table.
const std::array<uint8_t, 256>& NearestLevelTable(int levels)
{
    static const std::array<uint8_t, 256> table4 = BuildNearest(Levels4, 4);
    static const std::array<uint8_t, 256> table6 = BuildNearest(Levels6, 6);
    static const std::array<uint8_t, 256> table7 = BuildNearest(Levels7, 7);
    static const std::array<uint8_t, 256> table8 = BuildNearest(Levels8, 8);
    switch (levels) {
    case 4:
        return table4;
    case 6:
        return table6;
    case 7:
        return table7;
    default:
        return table8;
    }
}

const uint8_t* LevelValues(int levels)
{
    switch (levels) {
    case 4:
        return Levels4;
    case 6:
        return Levels6;
    case 7:
        return Levels7;
    default:
        return Levels8;
    }
}

// Groups the used 12-bit colours into boxes, splitting the widest until there are enough, and
// gives each box one palette entry. The wanted number must not exceed 256, since box numbers are
// stored in a byte and index the palette.
void MedianCut(int width, int height, const uint8_t* src24, uint8_t* dst8, int& colors,
               TBMPPalette& palette)
{
    // The boxes hold pointers into this vector, so it must not be resized after this.
    std::vector<TCutEntry> entries(4096);
    for (int i = 0; i < 4096; ++i)
        entries[size_t(i)] = {{uint8_t(i >> 8), uint8_t((i >> 4) & 15), uint8_t(i & 15)}};
    // Remembers each pixel's entry, so the final mapping needs no second look at the source.
    std::vector<uint16_t> pixelEntry(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* s = src24 + size_t(y) * RowSize24(width);
        for (int x = 0; x < width; ++x, s += 3) {
            const int e = (s[2] >> 4) * 256 + (s[1] >> 4) * 16 + (s[0] >> 4);
            ++entries[size_t(e)].count;
            pixelEntry[size_t(y) * size_t(width) + size_t(x)] = uint16_t(e);
        }
    }
    std::vector<TCutBox> boxes(1);
    boxes[0].total = width * height;
    // Appends through the address of the last link, chaining the used entries in index order.
    TCutEntry** tail = &boxes[0].first;
    for (TCutEntry& e : entries)
        if (e.count > 0) {
            *tail = &e;
            tail = &e.next;
            ++boxes[0].colors;
        }
    size_t box = 0;
    int channel = 0;
    while (int(boxes.size()) < colors && PickSplit(boxes, box, channel))
        SplitBox(boxes, box, channel);
    for (size_t i = boxes.size(); i < size_t(std::clamp(colors, 0, 256)); ++i)
        palette[i] = TBMPQuad{};
    for (size_t b = 0; b < boxes.size(); ++b) {
        // Happens only for an image without pixels; it avoids a division by zero below.
        if (boxes[b].colors == 0)
            continue;
        int sum[3] = {0, 0, 0}, n = 0;
        for (TCutEntry* e = boxes[b].first; e; e = e->next, ++n) {
            e->index = uint8_t(b);
            for (int c = 0; c < 3; ++c)
                sum[c] += e->nibble[c];
        }
        int mean[3];
        // The mean is over distinct entries, not weighted by their pixel counts. Adding 15 lets a
        // box with the single nibble 15 reach 255, while nibbles 15 and 15 in two entries give 495
        // / 2 = 247.
        for (int c = 0; c < 3; ++c)
            mean[c] = (sum[c] * 16 + 15) / n;
        // A lone black entry would come out as 15, 15, 15 because of the added 15; this brings it
        // back to pure black.
        if (mean[0] <= 16 && mean[1] <= 16 && mean[2] <= 16)
            mean[0] = mean[1] = mean[2] = 0;
        palette[b] = TBMPQuad{uint8_t(mean[2]), uint8_t(mean[1]), uint8_t(mean[0]), 0};
    }
    std::fill_n(dst8, RowSize8(width) * size_t(height), uint8_t(0));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            dst8[size_t(y) * RowSize8(width) + size_t(x)] =
                entries[pixelEntry[size_t(y) * size_t(width) + size_t(x)]].index;
    colors = int(boxes.size());
}

// Counts the masked colours, gives palette entries to the most frequent ones and sends the others
// to the nearest entry. The masks are local copies that may get coarser during counting.
void PopularityMap(int width, int height, TBMPPalette& palette, const uint8_t* src24, uint8_t* dst8,
                   int colors, uint8_t redMask, uint8_t greenMask, uint8_t blueMask)
{
    std::vector<THistogramSlot> slots;
    bool counted = false;
    while (!counted) {
        slots.assign(HistogramSlots, {});
        int distinct = 0;
        counted = true;
        for (int y = 0; y < height && counted; ++y) {
            const uint8_t* s = src24 + size_t(y) * RowSize24(width);
            for (int x = 0; x < width; ++x, s += 3) {
                const uint8_t r = s[2] & redMask, g = s[1] & greenMask, b = s[0] & blueMask;
                THistogramSlot& slot = slots[size_t(FindSlot(slots, r, g, b))];
                // One colour too many: drop a bit from one channel and count again from an empty
                // table. From equal masks the order is blue, red, green, so green keeps its
                // precision longest. Every restart shortens a mask, so the loop ends.
                if (!slot.used && distinct == HistogramLimit) {
                    if (redMask < greenMask)
                        greenMask = Coarser(greenMask);
                    else if (blueMask < redMask)
                        redMask = Coarser(redMask);
                    else
                        blueMask = Coarser(blueMask);
                    counted = false;
                    break;
                }
                if (!slot.used) {
                    slot = {true, false, r, g, b, 0, 0};
                    ++distinct;
                }
                ++slot.count;
            }
        }
    }
    int chosen = 0;
    for (; chosen < colors && chosen < 256; ++chosen) {
        THistogramSlot* best = nullptr;
        // Equal counts go to the slot that comes first in the table.
        for (THistogramSlot& slot : slots)
            if (slot.used && !slot.chosen && (!best || slot.count > best->count))
                best = &slot;
        if (!best)
            break;
        best->chosen = true;
        best->count = 0;
        best->index = uint8_t(chosen);
        palette[size_t(chosen)] = TBMPQuad{best->b, best->g, best->r, 0};
    }
    for (int i = chosen; i < 256; ++i)
        palette[size_t(i)] = TBMPQuad{128, 128, 128, 0};
    // If a colour is still unchosen, the loop above stopped at its limit, so all the entries
    // searched here hold real colours and none of the grey filler.
    const int searched = std::min(colors, 256);
    for (THistogramSlot& slot : slots) {
        if (!slot.used || slot.chosen)
            continue;
        int best = 0, bestDistance = -1;
        for (int i = 0; i < searched; ++i) {
            const TBMPQuad& p = palette[size_t(i)];
            const int dr = p.Red - slot.r, dg = p.Green - slot.g, db = p.Blue - slot.b;
            const int distance = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        slot.index = uint8_t(best);
    }
    // Must use the masks as counting left them; with those, each pixel's colour is certain to be
    // in the table.
    MapPixels(width, height, src24, dst8, [&](uint8_t b, uint8_t g, uint8_t r, int, int) {
        return slots[size_t(FindSlot(slots, r & redMask, g & greenMask, b & blueMask))].index;
    });
}

// Index = red * 36 + green * 6 + blue, in levels. For r 200, g 100, b 30 the levels are 4, 2, 1
// and the index 157; the palette loop takes 157 apart the same way, giving 0xCC, 0x66, 0x33.
// Entries from 216 on are grey filler.
void Truncate666(int width, int height, const uint8_t* src24, uint8_t* dst8, TBMPPalette& palette)
{
    const auto& level = NearestLevelTable(6);
    palette.fill(TBMPQuad{0x80, 0x80, 0x80, 0x80});
    for (int i = 0; i < 216; ++i)
        palette[size_t(i)] = TBMPQuad{Levels6[i % 6], Levels6[i / 6 % 6], Levels6[i / 36], 0};
    MapPixels(width, height, src24, dst8, [&](uint8_t b, uint8_t g, uint8_t r, int, int) {
        return uint8_t(level[r] * 36 + level[g] * 6 + level[b]);
    });
}

// Seven red, eight green and four blue levels make 224 entries. For r 200, g 100, b 30 the levels
// are 5, 3, 0 and the index is 5 * 32 + 3 * 4 + 0 = 172.
void Truncate784(int width, int height, const uint8_t* src24, uint8_t* dst8, TBMPPalette& palette)
{
    const auto& red = NearestLevelTable(7);
    const auto& green = NearestLevelTable(8);
    const auto& blue = NearestLevelTable(4);
    palette.fill(TBMPQuad{0x80, 0x80, 0x80, 0x80});
    for (int i = 0; i < 224; ++i)
        palette[size_t(i)] = TBMPQuad{Levels4[i % 4], Levels8[i / 4 % 8], Levels7[i / 32], 0};
    MapPixels(width, height, src24, dst8, [&](uint8_t b, uint8_t g, uint8_t r, int, int) {
        return uint8_t(red[r] * 32 + green[g] * 4 + blue[b]);
    });
}

void GrayScale(int width, int height, const uint8_t* src24, uint8_t* dst8, TBMPPalette& palette)
{
    for (int i = 0; i < 256; ++i)
        palette[size_t(i)] = TBMPQuad{uint8_t(i), uint8_t(i), uint8_t(i), 0};
    MapPixels(width, height, src24, dst8, [](uint8_t b, uint8_t g, uint8_t r, int, int) {
        // The weights add up to 256, so white stays 255 after the shift; pure red gives 19635 >> 8
        // = 76.
        return uint8_t((r * 77 + g * 150 + b * 29) >> 8);
    });
}

// Each pixel keeps just one of its channels, cut to six bits, and the choice shifts by one from
// row to row, forming diagonals. The palette has 64 reds, 64 greens and 64 blues; the last 64
// entries stay black. A red of 200 becomes index 50, shown as 4 * 50 = 200.
void ChannelTriplets(int width, int height, const uint8_t* src24, uint8_t* dst8,
                     TBMPPalette& palette)
{
    palette.fill(TBMPQuad{});
    for (int i = 0; i < 64; ++i) {
        palette[size_t(i)].Red = uint8_t(4 * i);
        palette[size_t(i + 64)].Green = uint8_t(4 * i);
        palette[size_t(i + 128)].Blue = uint8_t(4 * i);
    }
    MapPixels(width, height, src24, dst8, [](uint8_t b, uint8_t g, uint8_t r, int x, int y) {
        switch ((y + x) % 3) {
        case 0:
            return uint8_t(r >> 2);
        case 1:
            return uint8_t((g >> 2) + 64);
        default:
            return uint8_t((b >> 2) + 128);
        }
    });
}

// The source must hold 24-bit rows; its BitCount is not checked.
TBMPImage Reduce24To8(const TBMPImage& source, TColorMappingMethod method)
{
    TBMPImage result;
    result.Width = source.Width;
    result.Height = source.Height;
    result.BitCount = 8;
    // Zeroed here because most methods write only the pixels and leave the padding bytes alone.
    result.Rows.assign(RowSize8(source.Width) * size_t(source.Height), 0);
    TBMPPalette palette{};
    const uint8_t* src = source.Rows.data();
    uint8_t* dst = result.Rows.data();
    const int w = source.Width, h = source.Height;
    switch (method) {
    case cmPopularity:
        PopularityMap(w, h, palette, src, dst, 256, 0xFF, 0xFF, 0xFF);
        break;
    case cmMedianCut: {
        int found = 256;
        MedianCut(w, h, src, dst, found, palette);
        // Popularity, triplets and grey scale leave this count at its initial value.
        result.ClrImportant = uint32_t(found);
        break;
    }
    case cmTruncate784:
        Truncate784(w, h, src, dst, palette);
        result.ClrImportant = 224;
        break;
    case cmTruncate666:
        Truncate666(w, h, src, dst, palette);
        result.ClrImportant = 216;
        break;
    case cmChannelTriplets:
        ChannelTriplets(w, h, src, dst, palette);
        break;
    case cmGrayScale:
        GrayScale(w, h, src, dst, palette);
        break;
    }
    result.Palette.assign(palette.begin(), palette.end());
    return result;
}

} // namespace kxgif
