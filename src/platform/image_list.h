#pragma once
// TCustomImageList: a list of same-sized pictures drawn by index, as the
// framework's image list holds them for list items and buttons.

#include <memory>
#include <vector>

class TBitmap;
class TCanvas;

class TCustomImageList {
public:
    TCustomImageList(int width = 16, int height = 16);
    virtual ~TCustomImageList();
    TCustomImageList(const TCustomImageList&) = delete;
    TCustomImageList& operator=(const TCustomImageList&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(images_.size()); }
    // Adds a copy of the picture; returns its index.
    int Add(const TBitmap& image);
    void Clear();
    // Draws picture index with its top-left at (x, y); an index outside the
    // list draws nothing.
    void Draw(TCanvas& canvas, int x, int y, int index) const;

private:
    int width_;
    int height_;
    std::vector<std::unique_ptr<TBitmap>> images_;
};

class TImageList : public TCustomImageList {
public:
    using TCustomImageList::TCustomImageList;
};
