/*
 * Keeps same-purpose pictures as ARGB images whose alpha channel doubles as their mask, so drawing
 * and Mask both work from one stored copy. Adding or clearing ends in Changed, which calls the
 * registered links. List and links point at each other without ownership, and whichever is
 * destroyed first detaches itself from the other.
 */
#include "platform/image_list.h"

#include <algorithm>

#include "platform/bitmap.h"
#include "platform/canvas.h"

TChangeLink::~TChangeLink()
{
    if (Sender)
        Sender->UnRegisterChanges(*this);
}

TCustomImageList::~TCustomImageList()
{
    // Without this, a link outliving the list would call UnRegisterChanges on a destroyed object.
    for (TChangeLink* link : links_)
        link->Sender = nullptr;
}

void TCustomImageList::RegisterChanges(TChangeLink& link)
{
    // Registering twice must not store the link twice, or its handler would run twice per change.
    if (link.Sender == this)
        return;
    if (link.Sender)
        link.Sender->UnRegisterChanges(link);
    link.Sender = this;
    links_.push_back(&link);
}

void TCustomImageList::UnRegisterChanges(TChangeLink& link)
{
    links_.erase(std::remove(links_.begin(), links_.end(), &link), links_.end());
    if (link.Sender == this)
        link.Sender = nullptr;
}

void TCustomImageList::Changed()
{
    // A handler may unregister (or destroy) links: walk a copy and skip the
    // links that left meanwhile.
    const std::vector<TChangeLink*> links = links_;
    for (TChangeLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end() && link->OnChange)
            link->OnChange(*this);
}

int TCustomImageList::Add(const TBitmap& image)
{
    // The picture keeps its own size; unlike AddMasked, nothing is cut or padded to the list's.
    images_.push_back(image.ToImage().convertToFormat(QImage::Format_ARGB32));
    Changed();
    return Count() - 1;
}

void TCustomImageList::Clear()
{
    images_.clear();
    Changed();
}

int TCustomImageList::AddMasked(const TBitmap& bitmap, TColor maskColor)
{
    const int first = Count();
    const QImage source = bitmap.ToImage();
    const QRgb key = ToQColor(maskColor).rgb() & 0xFFFFFF;
    // Only whole widths count: with width 16, a 40-pixel strip gives 2 images and its last 8
    // columns are dropped, while a 10-pixel one still gives 1.
    const int count = std::max(1, source.width() / width_);
    for (int i = 0; i < count; ++i) {
        const int left = i * width_;
        QImage image(width_, height_, QImage::Format_ARGB32);
        // QImage starts uninitialised; parts the source doesn't cover stay transparent.
        image.fill(0);
        for (int y = 0; y < height_ && y < source.height(); ++y)
            for (int x = 0; x < width_ && left + x < source.width(); ++x) {
                const QRgb pixel = source.pixel(left + x, y) & 0xFFFFFF;
                // Opaque black becomes 0xFF000000, so it stays distinct from a transparent 0.
                image.setPixel(x, y, pixel == key ? 0u : (pixel | 0xFF000000u));
            }
        images_.push_back(image);
    }
    Changed();
    return first;
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index) const
{
    if (Valid(index))
        canvas.DrawAlphaImage(x, y, images_[static_cast<size_t>(index)]);
}

QImage TCustomImageList::Mask(int index) const
{
    if (!Valid(index))
        return {};
    const QImage& image = images_[static_cast<size_t>(index)];
    QImage mask(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mask.setPixel(x, y, qAlpha(image.pixel(x, y)) == 0 ? 0xFFFFFFFFu : 0xFF000000u);
    return mask;
}

QImage TCustomImageList::Image(int index) const
{
    return Valid(index) ? images_[static_cast<size_t>(index)] : QImage();
}
