#pragma once
// TCustomImageList and TImageList: the common controls' image list. Pictures
// of one size drawn by index, each with a mask saying which of its pixels
// are transparent.

#include <QImage>
#include <vector>

#include "platform/colors.h"

class TBitmap;
class TCanvas;

class TCustomImageList {
public:
    TCustomImageList(int width = 16, int height = 16) : width_(width), height_(height) {}
    virtual ~TCustomImageList() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(images_.size()); }

    // Adds a copy of the picture, every pixel opaque; returns its index.
    int Add(const TBitmap& image);
    // Adds the bitmap cut into images of the list's width (a strip adds
    // several); its pixels of maskColor become transparent. Returns the
    // index of the first image added.
    int AddMasked(const TBitmap& bitmap, TColor maskColor);
    void Clear() { images_.clear(); }

    // Draws image index with its transparent pixels left alone; nothing for
    // an index outside the list.
    void Draw(TCanvas& canvas, int x, int y, int index) const;
    // The image's mask, as the mask drawing style gives it: white where the
    // image is transparent, black where it is opaque. A null image outside
    // the list.
    QImage Mask(int index) const;
    // The image as ARGB, transparent pixels with alpha 0.
    QImage Image(int index) const;

private:
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    int width_, height_;
    std::vector<QImage> images_;
};

class TImageList : public TCustomImageList {
public:
    using TCustomImageList::TCustomImageList;
};
