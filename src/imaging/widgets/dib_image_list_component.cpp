#include "imaging/widgets/dib_image_list_component.h"

#include "imaging/dib/dib_image_list.h"
#include "imaging/widgets/dib_image_control.h"

TDIBImageListComponent::TDIBImageListComponent(QObject* owner)
    : QObject(owner), list_(std::make_unique<TDIBImageList>())
{
}

TDIBImageListComponent::~TDIBImageListComponent() = default;

TCustomDIBImageList& TDIBImageListComponent::List()
{
    return *list_;
}

int TDIBImageListComponent::Count() const
{
    return list_->DIBImages().Count();
}

void TDIBImageListComponent::AddPictureFile(const std::string& fileName)
{
    TDIBImagesItem& item = list_->DIBImages().Add();
    item.SetImageRetrieval(TDIBImageRetrieval::irInternal);
    item.DIB().ImportImage(fileName);
}

void TDIBImageListComponent::ShowOn(TCustomDIBImage& image, int index)
{
    image.SetDIBImageList(list_.get());
    image.IndexMain().SetDIBIndex(index);
}
