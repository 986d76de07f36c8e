#pragma once
// Snapshots of an animated DIB container: named sets of property values, as
// text, of the controls it holds. A transition moves every control from the
// values of a start snapshot toward those of a target snapshot.

#include <memory>
#include <string>
#include <vector>

#include "imaging/dib/dib_types.h"

class TDIBPublishedProperties;

enum class TDIBAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

// A control as a transition sees it: bounds, alignment and the properties
// it publishes.
class TDIBAnimTarget {
public:
    virtual ~TDIBAnimTarget() = default;
    // Left, Top, Right, Bottom in the parent's coordinates.
    virtual TDIBRect BoundsRect() const = 0;
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    virtual TDIBAlign Align() const = 0;
    virtual TDIBPublishedProperties& PublishedProperties() = 0;
    // A windowed control shows the step at once; windowless ones need not.
    virtual void UpdateNow() {}
};

struct TDIBControlProperty {
    std::string PropName;
    std::string Value;
};

class TDIBSnapShotControl {
public:
    TDIBAnimTarget* Control = nullptr;
    std::vector<TDIBControlProperty> Properties;

    // The first entry of that name, ignoring case; null when none.
    const TDIBControlProperty* FindProperty(const std::string& name) const;
    TDIBControlProperty& AddProperty(std::string name, std::string value);
    // Sets this control's properties to the values between this entry's
    // (the start) and Target's at Position 0..255.
    void ApplyStep(const TDIBSnapShotControl& target, uint8_t position) const;
};

class TDIBContainerSnapShot {
public:
    explicit TDIBContainerSnapShot(int id) : DisplayName("Snapshot #" + std::to_string(id)) {}

    std::string DisplayName;
    std::vector<std::unique_ptr<TDIBSnapShotControl>> Controls;

    TDIBSnapShotControl& AddControl(TDIBAnimTarget* control);
    TDIBSnapShotControl* FindControl(const TDIBAnimTarget* control) const;
    // Drops every entry of that control; True when none is left.
    bool RemoveControl(const TDIBAnimTarget* control);
    // One step of every control not in Excluded toward Target's entry for it.
    void ApplyStep(const TDIBContainerSnapShot& target, uint8_t position,
                   const std::vector<TDIBAnimTarget*>* excluded) const;
    void Assign(const TDIBContainerSnapShot& source);
};

class TDIBContainerSnapShots {
public:
    TDIBContainerSnapShot& Add();
    int Count() const { return static_cast<int>(items_.size()); }
    TDIBContainerSnapShot& Items(int index) const { return *items_.at(static_cast<size_t>(index)); }
    // The first snapshot of that display name, or null.
    TDIBContainerSnapShot* Find(const std::string& displayName) const;
    bool Contains(const TDIBContainerSnapShot* snapshot) const;
    void Clear() { items_.clear(); }
    // A control leaves every snapshot (last first); an emptied one is freed.
    void RemoveControl(const TDIBAnimTarget* control);
    void Assign(const TDIBContainerSnapShots& source);

private:
    std::vector<std::unique_ptr<TDIBContainerSnapShot>> items_;
    int nextId_ = 0;
};
