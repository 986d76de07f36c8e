#pragma once
// The prepared glyph images of every speed button, shared: one list per
// image size, each image in a slot that is reused once freed. A list never
// shrinks; it is freed as a whole when its last image is dropped, and the
// cache itself when its last list goes.

#include <memory>
#include <optional>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"

class TGlyphList {
public:
    // CreateSize: a list of images of that size, with no slot taken.
    TGlyphList(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Slots that hold an image now.
    int Occupied() const { return occupied_; }
    // Slots the list has, free or not.
    int Count() const { return static_cast<int>(images_.size()); }
    bool IsOccupied(int slot) const;

    // The first free slot, a new one at the end when none is free; taken.
    int TakeFreeSlot();
    // Stores an image in a free slot and returns the slot. With a mask its
    // white pixels are transparent; with a mask colour, pixels of that colour.
    int StoreImage(const TBitmap& image, const TBitmap& mask);
    int StoreMaskedImage(const TBitmap& image, TColor maskColor);
    // Frees an occupied slot; a free or unknown one is left alone.
    void FreeSlot(int slot);

    // Draws the slot's image at (x, y), leaving its transparent pixels.
    void Draw(TCanvas& canvas, int slot, int x, int y) const;
    // The image of a slot (its transparent pixels keep their colour).
    const TBitmap& Image(int slot) const { return *images_.at(static_cast<size_t>(slot)); }

private:
    int Store(const TBitmap& image, TColor transparentColor);

    int width_, height_;
    std::vector<bool> slotBits_;
    std::vector<std::unique_ptr<TBitmap>> images_;
    int occupied_ = 0;
};

class TGlyphCache {
public:
    // The latest list of that size, or a new one added to the cache.
    TGlyphList& ListForSize(int width, int height);
    // Frees the list when it holds no image.
    void DropIfEmpty(TGlyphList* list);
    bool IsEmpty() const { return lists_.empty(); }
    int ListCount() const { return static_cast<int>(lists_.size()); }

private:
    std::vector<std::unique_ptr<TGlyphList>> lists_;
};

// The cache all speed buttons share: none until a button glyph needs it.
TGlyphCache* SharedGlyphLists();
TGlyphCache& AcquireSharedGlyphLists();
// Frees the shared cache when it holds no list.
void ReleaseSharedGlyphListsIfEmpty();
