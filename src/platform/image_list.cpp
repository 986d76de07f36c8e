#include "platform/image_list.h"

#include "platform/bitmap.h"
#include "platform/canvas.h"

TCustomImageList::TCustomImageList(int width, int height) : width_(width), height_(height) {}

TCustomImageList::~TCustomImageList() = default;

int TCustomImageList::Add(const TBitmap& image)
{
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(image);
    images_.push_back(std::move(copy));
    return Count() - 1;
}

void TCustomImageList::Clear()
{
    images_.clear();
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index) const
{
    if (index < 0 || index >= Count())
        return;
    canvas.Draw(x, y, *images_[static_cast<size_t>(index)]);
}
