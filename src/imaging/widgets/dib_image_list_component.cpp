/*
 * Wraps an owned DIB image list in a QObject and fills it from files or from Qt images. Both ways
 * of adding create an item, set it to internal retrieval and then give it its pixels. ShowOn links
 * an image control to the list.
 */
#include "imaging/widgets/dib_image_list_component.h"

#include <cstring>

#include "imaging/dib/dib_image_list.h"
#include "imaging/dib/memory_dib.h"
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

void TDIBImageListComponent::AddPicture(const QImage& picture)
{
    // Both keep B, G, R, A bytes in rows from the top.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    TMemoryDIB dib;
    dib.SetSize(static_cast<uint16_t>(pixels.width()), static_cast<uint16_t>(pixels.height()));
    // Copied row by row, as each image has its own row stride; a row of 10 pixels is 40 bytes.
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(dib.ScanLine(y), pixels.constScanLine(y),
                    static_cast<size_t>(pixels.width()) * 4);
    TDIBImagesItem& item = list_->DIBImages().Add();
    item.SetImageRetrieval(TDIBImageRetrieval::irInternal);
    item.SetDIB(dib);
}

void TDIBImageListComponent::ShowOn(TCustomDIBImage& image, int index)
{
    // The list is set before the index, which refers to an item in it. The control gets a bare
    // pointer; this component keeps ownership.
    image.SetDIBImageList(list_.get());
    image.IndexMain().SetDIBIndex(index);
}
