/*
 * Draws a frame out of the pictures that image links supply, one edge at a time. An edge measures
 * its two end images, fills the space left between them with the middle image, and then draws the
 * ends. The border draws the left and right edges over the full height first and fits the top and
 * bottom edges between them. One image list serves all the links, and free notification makes the
 * border drop that list when it is destroyed.
 */
#include "imaging/dib/dib_border.h"

#include <algorithm>

namespace {

// Width and height of a link's image, or nothing when it has none.
bool ImageSize(const TDIBImageLink& link, int& width, int& height)
{
    // When there is no image the caller's width and height stay as they were, so they may be used
    // only after a true result.
    TAbstractSuperDIB* image = nullptr;
    if (!link.IsValid() || !link.GetImage(image))
        return false;
    width = image->Width();
    height = image->Height();
    return true;
}

void DrawLinkImage(const TDIBImageLink& link, TAbstractSuperDIB& dest, int x, int y)
{
    TAbstractSuperDIB* image = nullptr;
    if (link.IsValid() && link.GetImage(image))
        image->DrawDIB(x, y, image->Width(), image->Height(), dest, 0, 0);
}

} // namespace

TDIBBorderEdge::TDIBBorderEdge(uint8_t kind) : kind_(kind) {}

int TDIBBorderEdge::CalcSize() const
{
    // Thickness is measured across the edge: the width for left and right, the height for top and
    // bottom. Images 8, 12 and 10 wide make a left edge 12 thick.
    const bool vertical = kind_ == kBorderLeft || kind_ == kBorderRight;
    int result = 0;
    for (const TDIBImageLink* link : {&first_, &middle_, &second_}) {
        int w = 0, h = 0;
        if (ImageSize(*link, w, h))
            result = std::max(result, vertical ? w : h);
    }
    return result;
}

void TDIBBorderEdge::SetDIBImageList(TCustomDIBImageList* list)
{
    first_.SetDIBImageList(list);
    second_.SetDIBImageList(list);
    middle_.SetDIBImageList(list);
}

void TDIBBorderEdge::DrawEdge(TAbstractSuperDIB& dib, const TDIBRect& rect)
{
    // A single valid link is enough to draw; the parts without an image are skipped one by one
    // further on.
    if (!first_.IsValid() && !second_.IsValid() && !middle_.IsValid())
        return;
    if (kind_ == kBorderLeft || kind_ == kBorderRight)
        DrawVertical(dib, rect);
    else
        DrawHorizontal(dib, rect);
}

void TDIBBorderEdge::DrawVertical(TAbstractSuperDIB& dib, const TDIBRect& rect)
{
    const bool right = kind_ == kBorderRight;
    // The free length is what the end images leave over. With Top 0, Bottom 100 and ends 20 and 30
    // high, the middle starts at 20 and has 50 rows.
    int avail = rect.Bottom - rect.Top;
    int y = rect.Top;
    int w = 0, h = 0;
    if (ImageSize(first_, w, h)) {
        y += h;
        avail -= h;
    }
    if (ImageSize(second_, w, h))
        avail -= h;
    TAbstractSuperDIB* middle = nullptr;
    if (middle_.IsValid() && middle_.GetImage(middle)) {
        // Images are aligned to the outer side of the frame, so on the right edge each one is
        // placed by its own width.
        const int x = right ? rect.Right - middle->Width() : rect.Left;
        if (DrawStyle == TDIBBorderDrawStyle::dsStretch) {
            // The size must fit the 16-bit argument below, and nothing is left to fill when the
            // ends take up the whole length.
            if (avail > 0 && avail <= 0xFFFF) {
                TMemoryDIB stretched(middle->Width(), static_cast<uint16_t>(avail));
                stretched.StretchFrom(*middle);
                stretched.DrawDIB(x, y, middle->Width(), avail, dib, 0, 0);
            }
        } else {
            // The remaining length is passed as the height, which cuts the last tile short. With
            // 50 rows from 20 and tiles 16 high, tiles start at 20, 36, 52 and 68, and the last
            // gets 2 rows.
            while (avail > 0) {
                middle->DrawDIB(x, y, middle->Width(), avail, dib, 0, 0);
                y += middle->Height();
                avail -= middle->Height();
            }
        }
    }
    // The ends come after the middle, so they lie on top wherever the images overlap.
    if (ImageSize(first_, w, h))
        DrawLinkImage(first_, dib, right ? rect.Right - w : rect.Left, rect.Top);
    if (ImageSize(second_, w, h))
        DrawLinkImage(second_, dib, right ? rect.Right - w : rect.Left, rect.Bottom - h);
}

// The same layout as DrawVertical turned on its side: lengths are widths, and on the bottom edge
// each image is placed by its own height.
void TDIBBorderEdge::DrawHorizontal(TAbstractSuperDIB& dib, const TDIBRect& rect)
{
    const bool bottom = kind_ == kBorderBottom;
    int avail = rect.Right - rect.Left;
    int x = rect.Left;
    int w = 0, h = 0;
    if (ImageSize(first_, w, h)) {
        x += w;
        avail -= w;
    }
    if (ImageSize(second_, w, h))
        avail -= w;
    TAbstractSuperDIB* middle = nullptr;
    int y = rect.Top;
    if (middle_.IsValid() && middle_.GetImage(middle)) {
        y = bottom ? rect.Bottom - middle->Height() : rect.Top;
        if (DrawStyle == TDIBBorderDrawStyle::dsStretch) {
            if (avail > 0 && avail <= 0xFFFF) {
                TMemoryDIB stretched(static_cast<uint16_t>(avail), middle->Height());
                stretched.StretchFrom(*middle);
                stretched.DrawDIB(x, y, avail, middle->Height(), dib, 0, 0);
            }
        } else {
            while (avail > 0) {
                middle->DrawDIB(x, y, avail, middle->Height(), dib, 0, 0);
                x += middle->Width();
                avail -= middle->Width();
            }
        }
    }
    if (ImageSize(first_, w, h))
        DrawLinkImage(first_, dib, rect.Left, bottom ? rect.Bottom - h : rect.Top);
    if (ImageSize(second_, w, h))
        DrawLinkImage(second_, dib, rect.Right - w, bottom ? rect.Bottom - h : rect.Top);
}

TDIBBorder::TDIBBorder() = default;

TDIBBorder::~TDIBBorder()
{
    // Must come first, while the edges and links still exist. The list is then let go before the
    // members are destroyed.
    Destroying();
    SetDIBImageList(nullptr);
}

void TDIBBorder::SetDIBImageList(TCustomDIBImageList* value)
{
    // The old list has to be unregistered before the pointer is replaced, or it would still notify
    // this border. Registration works both ways, so one call on each side is enough.
    if (list_ != nullptr)
        RemoveFreeNotification(list_);
    list_ = value;
    if (list_ != nullptr)
        FreeNotification(list_);
    BorderBottom.SetDIBImageList(value);
    BorderLeft.SetDIBImageList(value);
    BorderRight.SetDIBImageList(value);
    BorderTop.SetDIBImageList(value);
}

void TDIBBorder::Notification(TDIBComponent* component, TDIBOperation operation)
{
    TDIBComponent::Notification(component, operation);
    // The list is going away: clearing it here also clears it in all twelve links, so none keeps a
    // pointer to it.
    if (operation == TDIBOperation::opRemove && component == list_)
        SetDIBImageList(nullptr);
}

void TDIBBorder::DrawBorder(TAbstractSuperDIB& dib, TDIBRect rect)
{
    BorderLeft.DrawEdge(dib, rect);
    BorderRight.DrawEdge(dib, rect);
    // rect is a private copy, narrowed so that the corners belong to the left and right edges.
    // From 0 to 200 with edges 10 and 12 thick, top and bottom run from 10 to 188.
    rect.Left += BorderLeft.CalcSize();
    rect.Right -= BorderRight.CalcSize();
    BorderTop.DrawEdge(dib, rect);
    BorderBottom.DrawEdge(dib, rect);
}
