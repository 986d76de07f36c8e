#pragma once
// A DIB container whose background is a picture of a DIB image list, drawn
// centred or tiled over the container's colour.

#include <memory>
#include <string>

#include "imaging/dib/dib_container_tiles.h"
#include "imaging/widgets/dib_container.h"

class TCustomDIBImageList;
class TDIBImageLink;

class TCustomDIBImageContainer : public TCustomDIBContainer {
    Q_OBJECT
public:
    explicit TCustomDIBImageContainer(QWidget* parent, const std::string& name = {});
    ~TCustomDIBImageContainer() override;

    TDIBImageLink& IndexImage() { return *indexImage_; }
    TTileMethod TileMethod() const { return tileMethod_; }
    void SetTileMethod(TTileMethod value);
    TCustomDIBImageList* DIBImageList() const;
    void SetDIBImageList(TCustomDIBImageList* value);
    // The picture's index in the list; -1 for none.
    int ImageIndex() const;
    void SetImageIndex(int value);

protected:
    void Paint() override;
    // The linked picture changed (kind 1) or was deleted (kind 0).
    virtual void ImageChanged(int index, uint8_t kind);

private:
    std::unique_ptr<TDIBImageLink> indexImage_;
    TTileMethod tileMethod_ = TTileMethod::tmCenter;
};

class TDIBImageContainer : public TCustomDIBImageContainer {
    Q_OBJECT
public:
    using TCustomDIBImageContainer::TCustomDIBImageContainer;
};

inline constexpr TControlKind ckDIBImageContainer =
    ControlKindOf<TDIBImageContainer>("TDIBImageContainer");
