/*
 * Keeps glyphs as 32-bit bitmaps in numbered slots, grouped into lists by image size. Storing
 * turns transparency, given as a mask or as a colour, into one key colour that drawing then leaves
 * out. A slot number stays good until FreeSlot, since images are not moved between slots. To give
 * a glyph back, call FreeSlot, then DropIfEmpty on its list, then ReleaseSharedGlyphListsIfEmpty;
 * the last two do nothing while something is still held.
 */
#include "kxcontrols/widgets/kx_glyph_cache.h"

#include <algorithm>

namespace {

std::unique_ptr<TGlyphCache>& SharedCache()
{
    static std::unique_ptr<TGlyphCache> cache;
    return cache;
}

// A colour no pixel of the image has, to key out a mask's pixels with.
TColor UnusedColor(const TBitmap& image)
{
    // Indexed by colour XOR 0xFF00FF, so the search begins at 0xFF00FF. If the image has that
    // colour, used[0] is set and, with index 1 free, the result is 0xFF00FE. An empty image gives
    // 0xFF00FF.
    std::vector<bool> used;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const TColor color = ColorToRGB(image.PixelColor(x, y)) ^ 0xFF00FF;
            if (color < 0x10000) {
                if (used.size() <= color)
                    used.resize(color + 1, false);
                used[color] = true;
            }
        }
    const auto free = std::find(used.begin(), used.end(), false);
    return static_cast<TColor>(free - used.begin()) ^ 0xFF00FF;
}

} // namespace

TGlyphList::TGlyphList(int width, int height) : width_(width), height_(height) {}

bool TGlyphList::IsOccupied(int slot) const
{
    return slot >= 0 && slot < Count() && slotBits_[static_cast<size_t>(slot)];
}

int TGlyphList::TakeFreeSlot()
{
    auto free = std::find(slotBits_.begin(), slotBits_.end(), false);
    if (free == slotBits_.end()) {
        images_.push_back(std::make_unique<TBitmap>(width_, height_, pf32bit));
        slotBits_.push_back(false);
        // The push_back can invalidate the iterator, so it is taken afresh from the grown vector.
        free = slotBits_.end() - 1;
    }
    *free = true;
    return static_cast<int>(free - slotBits_.begin());
}

int TGlyphList::Store(const TBitmap& image, TColor transparentColor)
{
    const int slot = TakeFreeSlot();
    TBitmap& stored = *images_[static_cast<size_t>(slot)];
    stored.SetSize(width_, height_);
    TCanvas& canvas = stored.Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = transparentColor;
    // Filling first makes the part a smaller image does not cover transparent, and wipes what a
    // reused slot held.
    canvas.FillRect(Rect(0, 0, width_, height_));
    canvas.Draw(0, 0, image);
    stored.SetTransparentColor(transparentColor);
    stored.Transparent = true;
    ++occupied_;
    return slot;
}

int TGlyphList::StoreMaskedImage(const TBitmap& image, TColor maskColor)
{
    return Store(image, ColorToRGB(maskColor));
}

int TGlyphList::StoreImage(const TBitmap& image, const TBitmap& mask)
{
    TBitmap keyed;
    keyed.Assign(image);
    keyed.SetPixelFormat(pf32bit);
    const TColor key = UnusedColor(image);
    // Any mask pixel that is not black becomes transparent; pixels outside the mask keep their
    // colour.
    for (int y = 0; y < std::min(keyed.Height(), mask.Height()); ++y)
        for (int x = 0; x < std::min(keyed.Width(), mask.Width()); ++x)
            if (ColorToRGB(mask.PixelColor(x, y)) != clBlack)
                keyed.SetPixelColor(x, y, key);
    // Drawn opaque, so the key pixels reach the slot like the others.
    keyed.Transparent = false;
    return Store(keyed, key);
}

void TGlyphList::FreeSlot(int slot)
{
    if (!IsOccupied(slot))
        return;
    slotBits_[static_cast<size_t>(slot)] = false;
    --occupied_;
}

void TGlyphList::Draw(TCanvas& canvas, int slot, int x, int y) const
{
    if (IsOccupied(slot))
        canvas.Draw(x, y, Image(slot));
}

TGlyphList& TGlyphCache::ListForSize(int width, int height)
{
    for (auto it = lists_.rbegin(); it != lists_.rend(); ++it)
        if ((*it)->Width() == width && (*it)->Height() == height)
            return **it;
    // Lists are held by pointer, so references handed out earlier survive the vector's growth.
    lists_.push_back(std::make_unique<TGlyphList>(width, height));
    return *lists_.back();
}

void TGlyphCache::DropIfEmpty(TGlyphList* list)
{
    if (!list || list->Occupied() != 0)
        return;
    // The caller's pointer dangles once its list is erased here.
    std::erase_if(lists_, [list](const auto& owned) { return owned.get() == list; });
}

TGlyphCache* SharedGlyphLists()
{
    return SharedCache().get();
}

TGlyphCache& AcquireSharedGlyphLists()
{
    if (!SharedCache())
        SharedCache() = std::make_unique<TGlyphCache>();
    return *SharedCache();
}

void ReleaseSharedGlyphListsIfEmpty()
{
    if (SharedCache() && SharedCache()->IsEmpty())
        SharedCache().reset();
}
