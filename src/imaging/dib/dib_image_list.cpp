/*
 * Holds pictures in an ordered list and hands them to links, which refer to them by index. A
 * request goes from the link to the list, which has the item load its picture if due and then
 * assigns it to one shared working image; the next request replaces that content. Changes travel
 * the other way, from an item through its collection and the list to the registered links. Links
 * adjust their own index when items move or are deleted, so the order of removal and notification
 * matters throughout.
 */
#include "imaging/dib/dib_image_list.h"

#include <algorithm>

#include "imaging/dib/dib_errors.h"

// ---- TDIBImagesItem

TDIBImagesItem::TDIBImagesItem(TDIBImages* collection) : collection_(collection)
{
    dib_ = DIBClass();
    dib_->OnChange = [this](TAbstractSuperDIB* sender) { DIBChanged(sender); };
}

TDIBImagesItem::~TDIBImagesItem() = default;

TMemoryDIB& TDIBImagesItem::DIB()
{
    // Loading happens here on first use, so an import failure reaches whoever asked for the
    // picture.
    LoadImage();
    return *dib_;
}

void TDIBImagesItem::SetImageRetrieval(TDIBImageRetrieval value)
{
    imageRetrieval_ = value;
    dib_->StoreData = value == TDIBImageRetrieval::irInternal;
}

void TDIBImagesItem::SetDisplayName(const std::string& value)
{
    displayName_ = value;
}

int TDIBImagesItem::Index() const
{
    if (collection_ == nullptr)
        return -1;
    const auto& items = collection_->items_;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void TDIBImagesItem::SetIndex(int value)
{
    int old = Index();
    if (collection_ == nullptr || old < 0)
        return;
    // Move throws for a place past the end before it changes anything, so the links are not told
    // of a move that failed.
    if (value != old && value >= 0)
        collection_->Move(old, value);
    collection_->ItemMoved(old, value);
}

void TDIBImagesItem::DIBChanged(TAbstractSuperDIB*)
{
    if (collection_ != nullptr)
        collection_->ItemChanged(Index(), kDIBImageChanged);
}

void TDIBImagesItem::LoadImage()
{
    if (loaded_)
        return;
    if (imageRetrieval_ == TDIBImageRetrieval::irInternal) {
        loaded_ = true;
        return;
    }
    // loaded_ stays false here, so a file name set later is still loaded on the next use.
    if (dib_->ImageFilename.empty())
        return;
    dib_->BeginUpdate();
    try {
        dib_->ImportImage(TranslatePath(dib_->ImageFilename));
        if (!dib_->MaskFilename.empty())
            dib_->ImportMask(TranslatePath(dib_->MaskFilename));
    } catch (...) {
        // Ends the update on failure too, keeping the Begin and End calls paired. loaded_ stays
        // false, so the next use tries the import again.
        dib_->EndUpdate();
        throw;
    }
    dib_->EndUpdate();
    loaded_ = true;
}

std::string TDIBImagesItem::TranslatePath(const std::string& path) const
{
    if (path.empty() || !OnTranslateImagePath)
        return path;
    // The handler sees just the folder part, with its trailing slash, or an empty string if there
    // is none. For "art/a.bmp" it gets "art/"; if it answers "skins", the result is "skins/a.bmp".
    size_t slash = path.find_last_of("/\\");
    std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    OnTranslateImagePath(const_cast<TDIBImagesItem*>(this), dir);
    if (dir.empty())
        return name;
    if (dir.back() != '/' && dir.back() != '\\')
        dir += '/';
    return dir + name;
}

// ---- TDIBImages

TDIBImages::~TDIBImages()
{
    // Items leave quietly: the list is going away.
    list_ = nullptr;
    items_.clear();
}

TDIBImagesItem& TDIBImages::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EDIBListError(index);
    return *items_[index];
}

TDIBImagesItem& TDIBImages::Add()
{
    items_.push_back(std::make_unique<TDIBImagesItem>(this));
    return *items_.back();
}

void TDIBImages::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw EDIBListError(index);
    // The item is held here so that it outlives its place in the list. Clearing collection_
    // silences its change reports, and the working image lets go of its pixels while they still
    // exist. Links hear last, when the list is already shorter, and get the index the item had.
    std::unique_ptr<TDIBImagesItem> item = std::move(items_[index]);
    items_.erase(items_.begin() + index);
    item->collection_ = nullptr;
    if (list_ != nullptr)
        list_->ForgetItemImage(item->dib_.get());
    item.reset();
    ItemChanged(index, kDIBImageDeleted);
}

void TDIBImages::Clear()
{
    // Deleting from the end means no remaining item changes its index along the way.
    while (!items_.empty())
        Delete(Count() - 1);
}

TDIBImagesItem& TDIBImages::FindOrAddItem(const std::string& name, int number)
{
    // Name and number form one key, such as "button:2"; an item is added when no existing one
    // carries it.
    const std::string key = name + ":" + std::to_string(number);
    for (auto& item : items_)
        if (item->TemplateFilename == key)
            return *item;
    TDIBImagesItem& item = Add();
    item.TemplateFilename = key;
    return item;
}

void TDIBImages::ItemChanged(int index, uint8_t kind)
{
    if (list_ != nullptr)
        list_->ImageChanged(this, index, kind);
}

void TDIBImages::ItemMoved(int oldIndex, int newIndex)
{
    if (list_ != nullptr)
        list_->ImageMoved(oldIndex, newIndex);
}

void TDIBImages::Move(int from, int to)
{
    if (to >= Count())
        throw EDIBListError(to);
    // The target is the index after removal: moving 1 to 3 in A B C D gives A C D B. The caller
    // must pass a valid from, which is not checked here.
    auto item = std::move(items_[from]);
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, std::move(item));
}

// ---- TCustomDIBImageList

TCustomDIBImageList::TCustomDIBImageList()
    : images_(std::make_unique<TDIBImages>(this)), workImage_(std::make_unique<TMemoryDIB>(1, 1)),
      blankImage_(std::make_unique<TMemoryDIB>(1, 1))
{
}

TCustomDIBImageList::~TCustomDIBImageList()
{
    Destroying();
    // Detach makes a link unregister itself and so shrinks links_ during the walk; hence the
    // backward loop and the repeated bounds test. Afterwards no detached link points at the dying
    // list.
    for (size_t i = links_.size(); i-- > 0;)
        if (i < links_.size())
            links_[i]->Detach();
    images_.reset();
    links_.clear();
    workImage_.reset();
}

bool TCustomDIBImageList::GetImage(int index, TAbstractSuperDIB*& dib)
{
    if (!IsValidIndex(index))
        return false;
    // DIB() may load the picture first. On either false return the caller's pointer is left as it
    // was.
    if (!images_->Items(index).DIB().HasPixelData())
        return false;
    dib = &WorkImage(index);
    return true;
}

void TCustomDIBImageList::ForgetItemImage(const TMemoryDIB* dib)
{
    // The working image must not keep pointing at a freed item's pixels or
    // calling its change handler.
    if (workImage_ && dib != nullptr && workImage_->Bits() == dib->Bits()) {
        workImage_->AssignFromDIB(*blankImage_);
        workImage_->OnChange = nullptr;
    }
}

TMemoryDIB& TCustomDIBImageList::WorkImage(int index)
{
    // An index outside the list makes Items throw; GetImage checks it beforehand.
    workImage_->AssignFromDIB(images_->Items(index).DIB());
    return *workImage_;
}

bool TCustomDIBImageList::IsValidIndex(int index) const
{
    return images_ != nullptr && index >= 0 && index < images_->Count();
}

void TCustomDIBImageList::RegisterLink(TDIBImageLink* link)
{
    if (link == nullptr)
        return;
    if (std::find(links_.begin(), links_.end(), link) == links_.end())
        links_.push_back(link);
    // Reports each index as changed; the link ignores those that are not its own, so it learns of
    // its current image at once.
    if (images_ != nullptr)
        for (int n = 0; n < images_->Count(); ++n)
            link->ImageChanged(n, kDIBImageChanged);
}

void TCustomDIBImageList::UnregisterLink(TDIBImageLink* link)
{
    std::erase(links_, link);
}

void TCustomDIBImageList::ImageChanged(TDIBImages*, int index, uint8_t kind)
{
    // A handler may unregister its link: walk a copy.
    std::vector<TDIBImageLink*> links = links_;
    // A link that an earlier handler unregistered may already be destroyed, so each is looked up
    // in the live list before it is called.
    for (TDIBImageLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end())
            link->ImageChanged(index, kind);
}

void TCustomDIBImageList::ImageMoved(int oldIndex, int newIndex)
{
    // Keeps each link on the same picture. Moving 1 to 3 turns link index 1 into 3, 2 into 1 and 3
    // into 2; moving 3 to 1 turns 3 into 1, 1 into 2 and 2 into 3. No handler runs.
    for (TDIBImageLink* link : links_) {
        int& index = link->index_;
        if (oldIndex < newIndex) {
            if (index == oldIndex)
                index = newIndex;
            else if (index > oldIndex && index <= newIndex)
                --index;
        } else {
            if (index == oldIndex)
                index = newIndex;
            else if (index >= newIndex && index < oldIndex)
                ++index;
        }
    }
}

void TCustomDIBImageList::Loaded()
{
    TDIBComponent::Loaded();
    for (int i = 0; i < images_->Count(); ++i) {
        TDIBImagesItem& item = images_->Items(i);
        // Pictures set to load on demand wait for the first DIB() call.
        if (item.ImageRetrieval() == TDIBImageRetrieval::irLoadOnStart)
            item.LoadImage();
    }
}

// ---- TDIBImageLink

TDIBImageLink::TDIBImageLink(TDIBComponent* owner) : owner_(owner) {}

TDIBImageLink::~TDIBImageLink()
{
    // Without this the list would keep a pointer to a destroyed link.
    if (list_ != nullptr)
        list_->UnregisterLink(this);
}

void TDIBImageLink::SetDIBImageList(TCustomDIBImageList* value)
{
    if (list_ != nullptr)
        list_->UnregisterLink(this);
    // Set before registering, because RegisterLink calls back into ImageChanged and the handler
    // may ask for the image straight away.
    list_ = value;
    if (list_ != nullptr)
        list_->RegisterLink(this);
}

void TDIBImageLink::SetDIBIndex(int value)
{
    if (value == index_)
        return;
    // Stored before the notification, since ImageChanged drops a change whose index differs from
    // index_.
    index_ = value;
    ImageChanged(value, kDIBImageChanged);
}

bool TDIBImageLink::GetImage(TAbstractSuperDIB*& dib) const
{
    if (list_ == nullptr)
        return false;
    return list_->GetImage(index_, dib);
}

bool TDIBImageLink::IsValid() const
{
    return list_ != nullptr && list_->IsValidIndex(index_);
}

void TDIBImageLink::ImageChanged(int index, uint8_t kind)
{
    if (kind == kDIBImageChanged && index != index_)
        return;
    if (kind == kDIBImageDeleted && index_ < index)
        return;
    if (owner_ != nullptr && owner_->IsDestroying())
        return;
    if (kind == kDIBImageChanged || index == index_) {
        if (OnImageChanged)
            OnImageChanged(this, index, kind);
        // Cleared after the handler has run, so during the call index_ still holds the deleted
        // position.
        if (kind == kDIBImageDeleted)
            index_ = -1;
        return;
    }
    // An earlier item has gone, so this link's picture moved down one: with index_ 5, deleting
    // item 2 makes it 4.
    if (kind == kDIBImageDeleted && index < index_)
        --index_;
}

void TDIBImageLink::AssignTo(TDIBPersistent& dest) const
{
    auto* other = dynamic_cast<TDIBImageLink*>(&dest);
    if (other == nullptr) {
        TDIBPersistent::AssignTo(dest);
        return;
    }
    // The index goes first, so that registering with the list reports the image at the new index.
    other->SetDIBIndex(index_);
    other->SetDIBImageList(list_);
}
