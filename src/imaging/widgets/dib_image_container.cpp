/*
 * Paints a container's background from a picture that an image link names by list and index. The
 * setters store their value or pass it to the link and then call update(), and a change reported
 * by the link ends in the same call. Paint asks the link for the picture afresh, so no pointer to
 * it is kept between paints.
 */
#include "imaging/widgets/dib_image_container.h"

#include "imaging/dib/dib_image_list.h"
#include "imaging/dib/win_dib.h"

TCustomDIBImageContainer::TCustomDIBImageContainer(QWidget* parent, const std::string& name)
    : TCustomDIBContainer(parent, name), indexImage_(std::make_unique<TDIBImageLink>(this))
{
    indexImage_->OnImageChanged = [this](TDIBImageLink*, int index, uint8_t kind) {
        ImageChanged(index, kind);
    };
}

TCustomDIBImageContainer::~TCustomDIBImageContainer()
{
    Destroying();
    // The link's callback captures this container, so the link goes while the container's members
    // still exist. IndexImage and the list and index accessors use the link unchecked and must not
    // be called after this.
    indexImage_.reset();
}

void TCustomDIBImageContainer::SetTileMethod(TTileMethod value)
{
    tileMethod_ = value;
    update();
}

TCustomDIBImageList* TCustomDIBImageContainer::DIBImageList() const
{
    return indexImage_->DIBImageList();
}

void TCustomDIBImageContainer::SetDIBImageList(TCustomDIBImageList* value)
{
    indexImage_->SetDIBImageList(value);
    update();
}

int TCustomDIBImageContainer::ImageIndex() const
{
    return indexImage_->DIBIndex();
}

void TCustomDIBImageContainer::SetImageIndex(int value)
{
    indexImage_->SetDIBIndex(value);
    update();
}

void TCustomDIBImageContainer::ImageChanged(int, uint8_t)
{
    // The link itself follows a deletion (a lower index moves it down, its
    // own index clears it); either way the background is repainted.
    update();
}

void TCustomDIBImageContainer::Paint()
{
    TAbstractSuperDIB* image = nullptr;
    if (!indexImage_->GetImage(image) || image == nullptr) {
        TCustomDIBContainer::Paint();
        return;
    }
    const int imageWidth = image->Width(), imageHeight = image->Height();
    // The base painting is left out only for a tiled picture of exactly the container's size:
    // 200x100 on 200x100 skips it, 50x50 on 200x100 does not.
    if (tileMethod_ == TTileMethod::tmCenter || imageWidth != width() || imageHeight != height())
        TCustomDIBContainer::Paint();
    // Tested after the base painting, so that an empty picture can still leave the container's own
    // background.
    if (imageWidth == 0 || imageHeight == 0)
        return;
    if (tileMethod_ == TTileMethod::tmCenter) {
        const TDIBPoint at = CenteredOrigin(imageWidth, imageHeight, width(), height());
        image->DrawDIB(at.X, at.Y, imageWidth, imageHeight, BackBuffer(), 0, 0);
        return;
    }
    for (const TDIBPoint& at : TileOrigins(imageWidth, imageHeight, width(), height(), DirtyRect()))
        image->DrawDIB(at.X, at.Y, imageWidth, imageHeight, BackBuffer(), 0, 0);
}
