#pragma once
// One archive entry in memory, the entry list with its lower-case name index,
// and the volume numbering of split and spanned archives.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "zip/zv_hash.h"
#include "zip/zv_records.h"

namespace zv {

class TZVStream;

struct TZVExtraBlock {
    uint16_t Id = 0;
    uint16_t Size = 0;
    std::vector<uint8_t> Data;
};

struct TDirItem {
    TZVCentralHeader Header{};
    std::string Name; // with "/" separators as stored, decoded to text
    // The name field's bytes as read, the name decoded from them and the
    // UTF-8 name flag they were read with: while Name is still that name,
    // the name field is written back as read under that flag, so that it
    // agrees with the local header's copy and with the header's extra
    // blocks, which are kept as read too.
    std::string StoredName;
    std::string NameAsRead;
    uint16_t NameFlagAsRead = 0;
    std::string SecondName;
    std::string Comment;
    std::vector<TZVExtraBlock> Extra;
    bool HasZip64 = false;
    uint64_t Zip64UncompressedSize = 0;
    uint64_t Zip64CompressedSize = 0;
    uint64_t Zip64LocalHeaderOffset = 0;
    uint32_t Zip64DiskNumber = 0;
    // Why an entry rebuilt from its local header cannot be read whole (its
    // data runs past the end of the file or into the next local header),
    // as a message goes on "is damaged: "; "" for a sound entry. It is
    // never read as whole, and a commit leaves it out.
    std::string Damage;
    // Update state.
    bool NewOrReplaced = false;
    std::string Password;
    std::shared_ptr<TZVStream> SourceStream;
    bool OwnsSourceStream = false;
    int32_t StreamStart = 0;
    bool Selected = false;
    std::string SourceFileName;
    uint8_t CompressionMode = 0;
    uint8_t Operation = 0;
    std::string OldName; // the name before a rename or a replacement
    // The entry's index in the list as the update began (the manager's
    // Backup), -1 for one the update adds: its old data is that entry's,
    // found at that entry's local header, as names need not tell two
    // entries apart.
    int32_t IndexAsRead = -1;

    // 64-bit values, taken from the Zip64 fields when the 32-bit ones are full.
    uint64_t UncompressedSize() const;
    uint64_t CompressedSize() const;
    uint64_t LocalHeaderOffset() const;
    uint32_t DiskNumber() const;
    bool IsDirectory() const;
    bool IsEncrypted() const { return Header.Flags & 1; }
};

class TZVDirArray {
public:
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    void SetCount(int32_t count);
    void Set(int32_t index, const TDirItem& item);
    TDirItem Get(int32_t index) const;
    TDirItem& Ref(int32_t index);
    const TDirItem& Ref(int32_t index) const;
    void Delete(int32_t index);
    void Append(const TDirItem& item);
    void Rename(int32_t index, const std::string& newName);
    void Assign(const TZVDirArray& other);
    void ClearSelection();
    // Index of the entry with that name (case ignored), or -1.
    int32_t IndexOfName(const std::string& name);
    size_t Capacity() const { return capacity_; }

    // The place extraction writes an entry of that name to (ExtractedPlaceOf)
    // in lower case, as places compare without case; "" for a name that
    // lands nowhere (empty, or refused as leaving the destination).
    static std::string PlaceKeyOf(const std::string& name);
    // The entries extracted to the place of that key.
    const std::vector<int32_t>& EntriesAtPlace(const std::string& key);
    // How many entries are extracted below the place of that key, which
    // extraction therefore makes a folder ("dir/x.txt" below "dir").
    int32_t EntriesBelowPlace(const std::string& key);

private:
    // Adds (step 1) or removes (step -1) the entry's place and the folders
    // its place lies in to the place index, while that index is current.
    void IndexPlace(int32_t index, const std::string& name, int32_t step);
    void EnsurePlaces();

    std::vector<TDirItem> items_;
    TZVHashedStringList names_;
    // The place index, built on the first question and kept up to date by
    // Set, Append and Rename; a Delete or a shrinking count drops it.
    std::unordered_map<std::string, std::vector<int32_t>> entriesAtPlace_;
    std::unordered_map<std::string, int32_t> entriesBelowPlace_;
    bool placesCurrent_ = false;
    size_t capacity_ = 0;
    size_t growStep_ = 500;
};

enum class TZVVolumeKind : uint8_t { vkFirst, vkLast, vkNumbered, vkUndetermined };

struct TZVVolumeNumberInfo {
    int32_t Number = -1;
    TZVVolumeKind Kind = TZVVolumeKind::vkUndetermined;
    int32_t LastNumber = -1;

    void MakeUndetermined()
    {
        Number = -1;
        Kind = TZVVolumeKind::vkUndetermined;
        LastNumber = -1;
    }
    void MakeFirst()
    {
        Number = 0;
        Kind = TZVVolumeKind::vkFirst;
    }
    void MakeLast()
    {
        Number = LastNumber;
        Kind = TZVVolumeKind::vkLast;
    }
    void MakeNumbered(int32_t n)
    {
        Number = n;
        Kind = TZVVolumeKind::vkNumbered;
    }
    bool IsFirst() const { return Number == 0; }
    bool IsLast() const
    {
        if (LastNumber != -1)
            return LastNumber == Number;
        return Kind == TZVVolumeKind::vkLast;
    }
    bool SameVolume(const TZVVolumeNumberInfo& requested) const;
};

} // namespace zv
