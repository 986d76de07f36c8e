#pragma once
// A string hash with chained buckets, and a string list that answers IndexOf
// and IndexOfName through such hashes, rebuilding them only when needed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zv {

class TZVStringHash {
public:
    explicit TZVStringHash(size_t bucketCount);
    ~TZVStringHash();
    TZVStringHash(const TZVStringHash&) = delete;
    TZVStringHash& operator=(const TZVStringHash&) = delete;

    void Add(const std::string& key, int32_t value); // duplicates are allowed
    int32_t Find(const std::string& key) const;      // -1 when absent
    void Remove(const std::string& key);
    void Clear();
    size_t BucketCount() const { return buckets_.size(); }

    static uint32_t HashOf(const std::string& key);

private:
    struct THashItem {
        THashItem* next;
        std::string key;
        int32_t value;
    };
    std::vector<THashItem*> buckets_;
};

class TZVHashedStringList {
public:
    int32_t Add(const std::string& text);
    void Put(int32_t index, const std::string& text);
    void Delete(int32_t index);
    void Clear();
    int32_t IndexOf(const std::string& text);
    int32_t IndexOfName(const std::string& name); // by the text before the first "="

    int32_t Count() const { return static_cast<int32_t>(strings_.size()); }
    const std::string& Get(int32_t index) const { return strings_.at(static_cast<size_t>(index)); }
    bool CaseSensitive = false;
    // Bucket count of the name hash, 0 when none exists.
    size_t NameHashBuckets() const { return nameHash_ ? nameHash_->BucketCount() : 0; }

private:
    std::string KeyOf(const std::string& text) const;
    std::vector<std::string> strings_;
    std::unique_ptr<TZVStringHash> nameHash_;
    std::unique_ptr<TZVStringHash> nameValueHash_;
    bool nameHashCurrent_ = false;
    bool nameValueHashCurrent_ = false;
};

} // namespace zv
