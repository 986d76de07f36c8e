#pragma once
// The DIB image list: the pictures of a form kept as DIB images, stored in
// the form or loaded from picture files, handed to controls through image
// links. A link names a list and an index and hears when that image
// changes, moves or is deleted.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "imaging/dib/dib_component.h"
#include "imaging/dib/memory_dib.h"

class TDIBImages;
class TCustomDIBImageList;
class TDIBImageLink;

enum class TDIBImageRetrieval { irInternal, irLoadOnStart, irLoadOnDemand };

// Kinds of image notification.
constexpr uint8_t kDIBImageDeleted = 0;
constexpr uint8_t kDIBImageChanged = 1;

class TDIBImagesItem {
public:
    explicit TDIBImagesItem(TDIBImages* collection);
    virtual ~TDIBImagesItem();
    TDIBImagesItem(const TDIBImagesItem&) = delete;
    TDIBImagesItem& operator=(const TDIBImagesItem&) = delete;

    virtual std::string ClassName() const { return "TDIBImagesItem"; }

    // The item's picture; reading it loads the picture first when due.
    TMemoryDIB& DIB();
    // The picture as it is, without loading (for storing the form).
    TMemoryDIB& StoredDIB() { return *dib_; }
    void SetDIB(const TMemoryDIB& value) { DIB().Assign(value); }

    TDIBImageRetrieval ImageRetrieval() const { return imageRetrieval_; }
    void SetImageRetrieval(TDIBImageRetrieval value);
    const std::string& DisplayName() const { return displayName_; }
    void SetDisplayName(const std::string& value);
    bool IsLoaded() const { return loaded_; }

    std::string TemplateFilename;
    std::function<void(TDIBImagesItem* sender, std::string& path)> OnTranslateImagePath;

    int Index() const;
    void SetIndex(int value);
    TDIBImages* Collection() const { return collection_; }

    void LoadImage();
    std::string TranslatePath(const std::string& path) const;

protected:
    virtual std::unique_ptr<TMemoryDIB> DIBClass() const
    {
        return std::make_unique<TMemoryDIB>(1, 1);
    }
    virtual void DIBChanged(TAbstractSuperDIB* sender);

private:
    friend class TDIBImages;
    TDIBImages* collection_;
    std::unique_ptr<TMemoryDIB> dib_;
    std::string displayName_ = "TDIBImagesItem";
    bool loaded_ = false;
    TDIBImageRetrieval imageRetrieval_ = TDIBImageRetrieval::irInternal;
};

class TDIBImages {
public:
    explicit TDIBImages(TCustomDIBImageList* list) : list_(list) {}
    virtual ~TDIBImages();
    TDIBImages(const TDIBImages&) = delete;
    TDIBImages& operator=(const TDIBImages&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    // Raises EDIBListError for an index outside the list.
    TDIBImagesItem& Items(int index) const;
    TDIBImagesItem& Add();
    // Frees the item: it leaves the list, then the list hears of its deletion.
    void Delete(int index);
    void Clear();
    TDIBImagesItem& FindOrAddItem(const std::string& name, int number);
    TCustomDIBImageList* Owner() const { return list_; }

    virtual void ItemChanged(int index, uint8_t kind);
    virtual void ItemMoved(int oldIndex, int newIndex);

private:
    friend class TDIBImagesItem;
    void Move(int from, int to);
    TCustomDIBImageList* list_;
    std::vector<std::unique_ptr<TDIBImagesItem>> items_;
};

class TCustomDIBImageList : public TDIBComponent {
public:
    TCustomDIBImageList();
    ~TCustomDIBImageList() override;

    virtual std::string ClassName() const { return "TCustomDIBImageList"; }

    TDIBImages& DIBImages() { return *images_; }
    const TDIBImages& DIBImages() const { return *images_; }

    bool GetImage(int index, TAbstractSuperDIB*& dib);
    TMemoryDIB& WorkImage(int index);
    bool IsValidIndex(int index) const;

    virtual void RegisterLink(TDIBImageLink* link);
    virtual void UnregisterLink(TDIBImageLink* link);
    virtual void ImageChanged(TDIBImages* sender, int index, uint8_t kind);
    virtual void ImageMoved(int oldIndex, int newIndex);
    void Loaded() override;

    const std::vector<TDIBImageLink*>& Links() const { return links_; }
    // Detaches the working image from an item's picture that is being freed.
    void ForgetItemImage(const TMemoryDIB* dib);

private:
    std::unique_ptr<TDIBImages> images_;
    std::vector<TDIBImageLink*> links_;
    std::unique_ptr<TMemoryDIB> workImage_;
    std::unique_ptr<TMemoryDIB> blankImage_;
};

class TDIBImageList : public TCustomDIBImageList {
public:
    std::string ClassName() const override { return "TDIBImageList"; }
};

class TDIBImageLink : public TDIBPersistent {
public:
    explicit TDIBImageLink(TDIBComponent* owner);
    ~TDIBImageLink() override;

    std::string ClassName() const override { return "TDIBImageLink"; }

    TDIBComponent* Owner() const { return owner_; }
    TCustomDIBImageList* DIBImageList() const { return list_; }
    void SetDIBImageList(TCustomDIBImageList* value);
    int DIBIndex() const { return index_; }
    void SetDIBIndex(int value);

    std::function<void(TDIBImageLink* link, int index, uint8_t kind)> OnImageChanged;

    bool GetImage(TAbstractSuperDIB*& dib) const;
    bool IsValid() const;
    void Detach() { SetDIBImageList(nullptr); }
    virtual void ImageChanged(int index, uint8_t kind);

protected:
    void AssignTo(TDIBPersistent& dest) const override;

private:
    friend class TCustomDIBImageList;
    TDIBComponent* owner_;
    TCustomDIBImageList* list_ = nullptr;
    int index_ = -1;
};
