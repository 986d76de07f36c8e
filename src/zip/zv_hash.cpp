/*
 * Looks strings up through chained hash buckets, and lets a string list find an index by whole
 * text or by name. The list builds each hash at the first lookup that needs it, then reuses it
 * while its flag says it is current. Add and Put carry their change into a current name hash,
 * while the hash of names is marked stale by every change and rebuilt whole.
 */
#include "zip/zv_hash.h"

#include <algorithm>

#include "zip/zv_masks.h"

namespace zv {

// At least one bucket, since the hash is taken modulo their number.
TZVStringHash::TZVStringHash(size_t bucketCount) : buckets_(std::max<size_t>(bucketCount, 1)) {}

TZVStringHash::~TZVStringHash()
{
    Clear();
}

uint32_t TZVStringHash::HashOf(const std::string& key)
{
    // Rotates left by two bits, then mixes in the byte: "ab" goes from 0x61 to 0x184 ^ 0x62 =
    // 0x1E6.
    uint32_t hash = 0;
    for (unsigned char c : key)
        hash = ((hash << 2) | (hash >> 30)) ^ c;
    return hash;
}

void TZVStringHash::Add(const std::string& key, int32_t value)
{
    auto& head = buckets_[HashOf(key) % buckets_.size()];
    head = new THashItem{head, key, value};
}

int32_t TZVStringHash::Find(const std::string& key) const
{
    for (auto* item = buckets_[HashOf(key) % buckets_.size()]; item; item = item->next)
        if (item->key == key)
            return item->value;
    return -1;
}

void TZVStringHash::Remove(const std::string& key)
{
    // Pointing at the link rather than the item lets the head and later items be unlinked alike.
    // Only the newest match goes; an older duplicate can then be found.
    THashItem** link = &buckets_[HashOf(key) % buckets_.size()];
    while (*link) {
        if ((*link)->key == key) {
            THashItem* gone = *link;
            *link = gone->next;
            delete gone;
            return;
        }
        link = &(*link)->next;
    }
}

void TZVStringHash::Clear()
{
    for (auto& head : buckets_) {
        while (head) {
            THashItem* next = head->next;
            delete head;
            head = next;
        }
    }
}

std::string TZVHashedStringList::KeyOf(const std::string& text) const
{
    return CaseSensitive ? text : LocaleUpperText(text);
}

int32_t TZVHashedStringList::Add(const std::string& text)
{
    strings_.push_back(text);
    int32_t index = Count() - 1;
    if (nameHash_ && nameHashCurrent_) {
        nameHash_->Add(KeyOf(text), index);
        // With 1000 buckets the 5001st string drops the hash, and the next IndexOf builds one with
        // 5001.
        if (strings_.size() > 5 * nameHash_->BucketCount()) {
            nameHash_.reset();
            nameHashCurrent_ = false;
        }
    }
    nameValueHashCurrent_ = false;
    return index;
}

void TZVHashedStringList::Put(int32_t index, const std::string& text)
{
    auto& slot = strings_.at(static_cast<size_t>(index));
    if (nameHash_ && nameHashCurrent_) {
        nameHash_->Remove(KeyOf(slot));
        nameHash_->Add(KeyOf(text), index);
    }
    slot = text;
    nameValueHashCurrent_ = false;
}

void TZVHashedStringList::Delete(int32_t index)
{
    strings_.erase(strings_.begin() + index);
    // Later strings have moved down by one, so the indexes stored for them no longer hold.
    nameHashCurrent_ = false;
    nameValueHashCurrent_ = false;
}

void TZVHashedStringList::Clear()
{
    strings_.clear();
    if (nameHash_)
        nameHash_->Clear();
    // An emptied hash matches the empty list, so it stays in use.
    nameHashCurrent_ = nameHash_ != nullptr;
    nameValueHashCurrent_ = false;
}

int32_t TZVHashedStringList::IndexOf(const std::string& text)
{
    if (!nameHash_ || !nameHashCurrent_) {
        nameHash_ = std::make_unique<TZVStringHash>(std::max<size_t>(strings_.size(), 1000));
        // Added backwards so that, with duplicates, the first index is found first.
        for (size_t i = strings_.size(); i-- > 0;)
            nameHash_->Add(KeyOf(strings_[i]), static_cast<int32_t>(i));
        nameHashCurrent_ = true;
    }
    return nameHash_->Find(KeyOf(text));
}

int32_t TZVHashedStringList::IndexOfName(const std::string& name)
{
    if (!nameValueHash_ || !nameValueHashCurrent_) {
        nameValueHash_ = std::make_unique<TZVStringHash>(256);
        for (size_t i = strings_.size(); i-- > 0;) {
            size_t equals = strings_[i].find('=');
            if (equals != std::string::npos)
                nameValueHash_->Add(KeyOf(strings_[i].substr(0, equals)), static_cast<int32_t>(i));
        }
        nameValueHashCurrent_ = true;
    }
    return nameValueHash_->Find(KeyOf(name));
}

} // namespace zv
