#pragma once
// TCustomImageList and TImageList: the common controls' image list. Pictures
// of one size drawn by index, each with a mask saying which of its pixels
// are transparent.

#include <QImage>
#include <functional>
#include <vector>

#include "platform/colors.h"

class TBitmap;
class TCanvas;
class TCustomImageList;

// Hears of every change of the image list it is registered with (images
// added or cleared). Sender is that list, null while unregistered; a link
// unregisters itself when it goes, and a list that goes clears its links'
// Sender.
class TChangeLink {
public:
    TChangeLink() = default;
    ~TChangeLink();
    TChangeLink(const TChangeLink&) = delete;
    TChangeLink& operator=(const TChangeLink&) = delete;

    TCustomImageList* Sender = nullptr;
    std::function<void(TCustomImageList& sender)> OnChange;
};

class TCustomImageList {
public:
    TCustomImageList(int width = 16, int height = 16) : width_(width), height_(height) {}
    virtual ~TCustomImageList();
    TCustomImageList(const TCustomImageList&) = delete;
    TCustomImageList& operator=(const TCustomImageList&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(images_.size()); }

    // Adds a copy of the picture, every pixel opaque; returns its index.
    int Add(const TBitmap& image);
    // Adds the bitmap cut into images of the list's width (a strip adds
    // several); its pixels of maskColor become transparent. Returns the
    // index of the first image added.
    int AddMasked(const TBitmap& bitmap, TColor maskColor);
    void Clear();

    // A registered link hears of each change until it is unregistered; a
    // link moves from the list it was registered with to this one.
    void RegisterChanges(TChangeLink& link);
    void UnRegisterChanges(TChangeLink& link);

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
    void Changed();

    int width_, height_;
    std::vector<QImage> images_;
    std::vector<TChangeLink*> links_;
};

class TImageList : public TCustomImageList {
public:
    using TCustomImageList::TCustomImageList;
};
