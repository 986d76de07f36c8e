#pragma once
// A list of icons that reports every change and stores itself in a form's
// data: the count, then per icon its size and its icon file image (size 0
// for an empty place). Places may be empty (nullptr).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "imaging/gif/gif_stream.h"

class TIcon;

class TIconList {
public:
    TIconList() = default;
    ~TIconList();
    TIconList(const TIconList&) = delete;
    TIconList& operator=(const TIconList&) = delete;

    int Count() const { return static_cast<int>(icons_.size()); }
    // The icon at index (nullptr for an empty place); std::out_of_range
    // outside the list, as every indexed operation raises.
    TIcon* Icons(int index) const;
    // Index = Count appends a place first; an empty place gets a new icon.
    void PutIcon(int index, const TIcon& icon);

    // Copies of the icon; return the index.
    int Add(const TIcon& icon);
    void Insert(int index, const TIcon& icon);
    // An icon file read from the program's resources (":/...") or a file.
    int AddResource(const std::string& name);
    void InsertResource(int index, const std::string& name);
    void Delete(int index);
    void Clear();
    void Exchange(int i, int j);
    void Move(int from, int to);
    int IndexOf(const TIcon* icon) const;

    // Another list's icons copied; nullptr clears.
    void Assign(const TIconList* source);
    // The list becomes this one icon.
    void Assign(const TIcon& source);

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    // Fires OnChange unless an update is open.
    void Changed();
    std::function<void()> OnChange;

    // Form data. A stored icon that cannot be read raises; the icons read
    // before it stay.
    void LoadFromStream(vxgif::TStream& stream);
    void SaveToStream(vxgif::TStream& stream) const;
    // The form writes the data when the list has icons and, against an
    // ancestor of as many places, only when some place holds another icon.
    bool ShouldWriteIcons(const TIconList* ancestor) const;

private:
    void CheckIndex(int index, int limit) const;
    // Takes the icon (nullptr for an empty place) and watches its changes.
    void AddIcon(std::unique_ptr<TIcon> icon);
    void InsertIcon(int index, std::unique_ptr<TIcon> icon);
    std::unique_ptr<TIcon> Hooked(std::unique_ptr<TIcon> icon);

    std::vector<std::unique_ptr<TIcon>> icons_;
    int updateCount_ = 0;
};

// Opens the update bracket for as long as it lives.
class TIconListUpdate {
public:
    explicit TIconListUpdate(TIconList& list) : list_(list) { list_.BeginUpdate(); }
    ~TIconListUpdate() { list_.EndUpdate(); }
    TIconListUpdate(const TIconListUpdate&) = delete;
    TIconListUpdate& operator=(const TIconListUpdate&) = delete;

private:
    TIconList& list_;
};
