/*
 * Keeps an archive's entries in a vector beside two indexes: names_, a list of lower-case names
 * parallel to the vector, and a place index that tells which entries extract to or below a path.
 * SetCount makes blank entries without names, and Set then fills both in ascending order. The
 * place index is built when first asked for; changes that shift indices drop it, and the others
 * update it entry by entry. The entry and volume types resolve sentinel values into real sizes,
 * offsets and numbers.
 */
#include "zip/zv_dir_array.h"

#include <algorithm>

#include "zip/zv_exception.h"
#include "zip/zv_masks.h"
#include "zip/zv_names.h"

namespace zv {

uint64_t TDirItem::UncompressedSize() const
{
    // A full 32-bit field without Zip64 data is taken as the value itself, 4294967295.
    return Header.UncompressedSize == 0xFFFFFFFFu && HasZip64 ? Zip64UncompressedSize
                                                              : Header.UncompressedSize;
}

uint64_t TDirItem::CompressedSize() const
{
    return Header.CompressedSize == 0xFFFFFFFFu && HasZip64 ? Zip64CompressedSize
                                                            : Header.CompressedSize;
}

uint64_t TDirItem::LocalHeaderOffset() const
{
    return Header.LocalHeaderOffset == 0xFFFFFFFFu && HasZip64 ? Zip64LocalHeaderOffset
                                                               : Header.LocalHeaderOffset;
}

uint32_t TDirItem::DiskNumber() const
{
    // Unlike the sizes, a full disk number without Zip64 data reads as 0, not as 65535.
    if (Header.DiskNumberStart == 0xFFFF)
        return HasZip64 ? Zip64DiskNumber : 0;
    return Header.DiskNumberStart;
}

bool TDirItem::IsDirectory() const
{
    if (!Name.empty() && Name.back() == '/')
        return true;
    // An entry made on a Unix host carries its file mode in the upper half of
    // the attributes; the mode decides, whatever the DOS bits say.
    const uint32_t mode = Header.ExternalAttributes >> 16;
    // Mode 0100644 masked with 0170000 gives 0100000, a regular file, even where the DOS directory
    // bit is set. A zero mode says nothing and falls through to that bit.
    if ((Header.VersionMadeBy >> 8) == kUnixHost && mode != 0)
        return (mode & 0170000) == 0040000;
    return (Header.ExternalAttributes & kDirectoryAttr) != 0;
}

void TZVDirArray::SetCount(int32_t count)
{
    // Entries added here are blank and take no place; dropped ones do.
    if (count < Count())
        placesCurrent_ = false;
    if (count <= 0) {
        items_.clear();
        items_.shrink_to_fit();
        names_.Clear();
        capacity_ = 0;
        growStep_ = 500;
        return;
    }
    auto wanted = static_cast<size_t>(count);
    if (wanted > capacity_) {
        // Starting from empty, the 1st entry gives 500, the 501st 1500 and the 1501st 3500, as the
        // step doubles up to 10000.
        capacity_ = std::max(capacity_ + growStep_, wanted);
        growStep_ = std::min<size_t>(growStep_ * 2, 10000);
    }
    // Shrinking trims the names as well; growing leaves them shorter than the items until Set adds
    // them.
    while (names_.Count() > count)
        names_.Delete(names_.Count() - 1);
    items_.resize(wanted);
}

void TZVDirArray::Set(int32_t index, const TDirItem& item)
{
    if (index < 0 || index >= Count())
        throw EZVException(1);
    std::string key = LocaleLowerText(item.Name);
    // A name may replace an existing one or go right behind the last. After SetCount(2) on an
    // empty list, Set(1) before Set(0) would leave a gap and raises 58.
    if (names_.Count() > index)
        names_.Put(index, key);
    else if (names_.Count() == index)
        names_.Add(key);
    else
        throw EZVException(58);
    // The old name has to leave the place index before the item is overwritten, as its key is
    // worked out from that name.
    IndexPlace(index, items_[static_cast<size_t>(index)].Name, -1);
    IndexPlace(index, item.Name, 1);
    items_[static_cast<size_t>(index)] = item;
}

TDirItem TZVDirArray::Get(int32_t index) const
{
    if (index < 0 || index >= Count())
        throw EZVException(2);
    return items_[static_cast<size_t>(index)];
}

TDirItem& TZVDirArray::Ref(int32_t index)
{
    if (index < 0 || index >= Count())
        throw EZVException(3);
    return items_[static_cast<size_t>(index)];
}

const TDirItem& TZVDirArray::Ref(int32_t index) const
{
    if (index < 0 || index >= Count())
        throw EZVException(3);
    return items_[static_cast<size_t>(index)];
}

void TZVDirArray::Delete(int32_t index)
{
    if (index < 0 || index >= Count())
        throw EZVException(4);
    items_.erase(items_.begin() + index);
    // Later entries move down by one, so the indices held in the place index no longer fit.
    placesCurrent_ = false;
    if (index < names_.Count())
        names_.Delete(index);
}

void TZVDirArray::Append(const TDirItem& item)
{
    int32_t index = Count();
    SetCount(index + 1);
    Set(index, item);
}

void TZVDirArray::Rename(int32_t index, const std::string& newName)
{
    TDirItem& item = Ref(index);
    std::string oldKey = LocaleLowerText(item.Name);
    std::string newKey = LocaleLowerText(newName);
    // Raises 59 when the name list disagrees with the item, for example after Name was changed
    // directly through Ref. The second branch serves a last entry whose name was not added yet.
    if (names_.Count() > index && names_.Get(index) == oldKey) {
        names_.Put(index, newKey);
    } else if (names_.Count() == index && names_.IndexOf(oldKey) == -1) {
        names_.Add(newKey);
    } else {
        throw EZVException(59);
    }
    IndexPlace(index, item.Name, -1);
    IndexPlace(index, newName, 1);
    item.Name = newName;
}

void TZVDirArray::Assign(const TZVDirArray& other)
{
    // Emptying first clears the names, so that the ascending Set calls add each one anew.
    SetCount(0);
    SetCount(other.Count());
    for (int32_t i = 0; i < other.Count(); ++i)
        Set(i, other.items_[static_cast<size_t>(i)]);
}

void TZVDirArray::ClearSelection()
{
    for (auto& item : items_)
        item.Selected = false;
}

int32_t TZVDirArray::IndexOfName(const std::string& name)
{
    return names_.IndexOf(LocaleLowerText(name));
}

std::string TZVDirArray::PlaceKeyOf(const std::string& name)
{
    if (IsUnsafeEntryName(name))
        return "";
    return LocaleLowerText(ExtractedPlaceOf(name));
}

// The reference points into the index, so use it before changing the list. Indices ascend after a
// fresh build, but a rename puts its entry at the end.
const std::vector<int32_t>& TZVDirArray::EntriesAtPlace(const std::string& key)
{
    static const std::vector<int32_t> kNone;
    EnsurePlaces();
    const auto found = entriesAtPlace_.find(key);
    return found == entriesAtPlace_.end() ? kNone : found->second;
}

int32_t TZVDirArray::EntriesBelowPlace(const std::string& key)
{
    EnsurePlaces();
    const auto found = entriesBelowPlace_.find(key);
    return found == entriesBelowPlace_.end() ? 0 : found->second;
}

void TZVDirArray::IndexPlace(int32_t index, const std::string& name, int32_t step)
{
    if (!placesCurrent_)
        return;
    const std::string key = PlaceKeyOf(name);
    if (key.empty())
        return;
    std::vector<int32_t>& here = entriesAtPlace_[key];
    if (step > 0)
        here.push_back(index);
    else
        here.erase(std::remove(here.begin(), here.end(), index), here.end());
    // Also drops the empty list that the lookup above makes for a new key; `here` must not be used
    // after this.
    if (here.empty())
        entriesAtPlace_.erase(key);
    // For "a/b/c.txt" the counts of "a" and "a/b" change, while the full key counts only as a
    // place.
    for (size_t slash = key.find('/'); slash != std::string::npos;
         slash = key.find('/', slash + 1)) {
        const std::string folder = key.substr(0, slash);
        if ((entriesBelowPlace_[folder] += step) <= 0)
            entriesBelowPlace_.erase(folder);
    }
}

void TZVDirArray::EnsurePlaces()
{
    if (placesCurrent_)
        return;
    entriesAtPlace_.clear();
    entriesBelowPlace_.clear();
    // Set before the loop, since IndexPlace does nothing while the index is not current.
    placesCurrent_ = true;
    for (int32_t i = 0; i < Count(); ++i)
        IndexPlace(i, items_[static_cast<size_t>(i)].Name, 1);
}

bool TZVVolumeNumberInfo::SameVolume(const TZVVolumeNumberInfo& requested) const
{
    // Being last is tested before being first: with Number 0 and LastNumber 0, the requested
    // volume must be last too.
    if (IsLast())
        return requested.IsLast();
    if (IsFirst())
        return requested.IsFirst();
    // Without a number only the kinds can be compared.
    if (Number < 0)
        return Kind == requested.Kind;
    return Number == requested.Number;
}

} // namespace zv
