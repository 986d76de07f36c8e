/*
 * Stores property values of controls as text and moves the live controls between two such sets. A
 * step runs down from the container snapshot to its control entries: each entry is paired with the
 * target's entry for the same control, each property with the target's property of the same name,
 * and the interpolated text is written to the control. Left, Top, Width and Height are gathered
 * into one rectangle and applied last, as far as the alignment allows. Snapshots own their entries
 * but only point to the controls, so a control must be taken out through RemoveControl before it
 * is destroyed.
 */
#include "imaging/dib/dib_snapshot.h"

#include <algorithm>

#include "imaging/dib/dib_anim_interpolation.h"
#include "imaging/dib/dib_template_property.h"

namespace {

// Bounds as Align lets a transition change them: an aligned side belongs to
// the parent's layout and stays.
void ApplyBounds(TDIBAnimTarget& control, const TDIBRect& r)
{
    TDIBRect c = control.BoundsRect();
    if (r == c)
        return;
    int cw = c.Right - c.Left, ch = c.Bottom - c.Top;
    int rw = r.Right - r.Left, rh = r.Bottom - r.Top;
    switch (control.Align()) {
    case TDIBAlign::alNone:
        control.SetBounds(r.Left, r.Top, rw, rh);
        break;
    case TDIBAlign::alTop:
        control.SetBounds(c.Left, c.Top, cw, rh);
        break;
    case TDIBAlign::alBottom:
        // The top edge has to move together with the height, or the control would leave the bottom
        // side it is aligned to.
        control.SetBounds(c.Left, r.Top, cw, rh);
        break;
    case TDIBAlign::alLeft:
        control.SetBounds(c.Left, c.Top, rw, ch);
        break;
    case TDIBAlign::alRight:
        control.SetBounds(r.Left, c.Top, rw, ch);
        break;
    // The parent's layout decides all four sides here, so the step changes nothing.
    case TDIBAlign::alClient:
    case TDIBAlign::alCustom:
        break;
    }
}

} // namespace

const TDIBControlProperty* TDIBSnapShotControl::FindProperty(const std::string& name) const
{
    for (const auto& p : Properties)
        if (SameText(p.PropName, name))
            return &p;
    return nullptr;
}

TDIBControlProperty& TDIBSnapShotControl::AddProperty(std::string name, std::string value)
{
    Properties.push_back({std::move(name), std::move(value)});
    // The reference points into a vector, so the next AddProperty on this entry may invalidate it.
    return Properties.back();
}

void TDIBSnapShotControl::ApplyStep(const TDIBSnapShotControl& target, uint8_t position) const
{
    if (Control == nullptr)
        return;
    TDIBPublishedProperties& published = Control->PublishedProperties();
    // Starting from the current bounds keeps any side the snapshots do not mention.
    TDIBRect r = Control->BoundsRect();
    for (const TDIBControlProperty& p : Properties) {
        const TDIBControlProperty* t = target.FindProperty(p.PropName);
        // A property takes part only if both snapshots hold it.
        if (t == nullptr)
            continue;
        TDIBPublishedProperty* property = published.Find(p.PropName);
        bool bound = SameText(p.PropName, "Left") || SameText(p.PropName, "Top") ||
                     SameText(p.PropName, "Width") || SameText(p.PropName, "Height");
        // The bounds are integers whether or not the control lists them.
        std::string typeName = property != nullptr ? property->TypeName
                               : bound             ? "Integer"
                                                   : std::string();
        std::string v = Interpolate(typeName, p.Value, t->Value, position);
        int64_t n = 0;
        // Text that is not an integer leaves that side of the rectangle as it is.
        bool numeric = ParseIntegerText(v, n);
        if (SameText(p.PropName, "Left")) {
            if (numeric) {
                // Right moves along with Left, so the width survives: 10..60 with Left 30 becomes
                // 30..80. This also makes the order of Left and Width in the list irrelevant.
                r.Right += static_cast<int32_t>(n) - r.Left;
                r.Left = static_cast<int32_t>(n);
            }
        } else if (SameText(p.PropName, "Top")) {
            if (numeric) {
                r.Bottom += static_cast<int32_t>(n) - r.Top;
                r.Top = static_cast<int32_t>(n);
            }
        } else if (SameText(p.PropName, "Width")) {
            if (numeric)
                r.Right = r.Left + static_cast<int32_t>(n);
        } else if (SameText(p.PropName, "Height")) {
            if (numeric)
                r.Bottom = r.Top + static_cast<int32_t>(n);
        } else if (property != nullptr && PropertyValueText(*property) != v) {
            // A property the control does not publish is passed over.
            SetPropertyValueText(*property, v);
        }
    }
    ApplyBounds(*Control, r);
    Control->UpdateNow();
}

TDIBSnapShotControl& TDIBContainerSnapShot::AddControl(TDIBAnimTarget* control)
{
    // Entries are allocated one by one, so the returned reference stays valid while more controls
    // are added.
    Controls.push_back(std::make_unique<TDIBSnapShotControl>());
    Controls.back()->Control = control;
    return *Controls.back();
}

TDIBSnapShotControl* TDIBContainerSnapShot::FindControl(const TDIBAnimTarget* control) const
{
    for (const auto& entry : Controls)
        if (entry->Control == control)
            return entry.get();
    return nullptr;
}

bool TDIBContainerSnapShot::RemoveControl(const TDIBAnimTarget* control)
{
    std::erase_if(Controls, [control](const auto& entry) { return entry->Control == control; });
    return Controls.empty();
}

void TDIBContainerSnapShot::ApplyStep(const TDIBContainerSnapShot& target, uint8_t position,
                                      const std::vector<TDIBAnimTarget*>* excluded) const
{
    for (const auto& entry : Controls) {
        // A null list excludes nobody. A control without an entry in the target is left alone as
        // well.
        if (excluded != nullptr &&
            std::find(excluded->begin(), excluded->end(), entry->Control) != excluded->end())
            continue;
        if (const TDIBSnapShotControl* t = target.FindControl(entry->Control))
            entry->ApplyStep(*t, position);
    }
}

// Copies the entries, while the copies still refer to the same controls. DisplayName is not copied
// here; the collection's Assign sets it itself.
void TDIBContainerSnapShot::Assign(const TDIBContainerSnapShot& source)
{
    if (&source == this)
        return;
    Controls.clear();
    for (const auto& entry : source.Controls)
        Controls.push_back(std::make_unique<TDIBSnapShotControl>(*entry));
}

TDIBContainerSnapShot& TDIBContainerSnapShots::Add()
{
    // Numbering starts at "Snapshot #0" and does not restart after Clear, so default names are not
    // reused.
    items_.push_back(std::make_unique<TDIBContainerSnapShot>(nextId_++));
    return *items_.back();
}

TDIBContainerSnapShot* TDIBContainerSnapShots::Find(const std::string& displayName) const
{
    for (const auto& item : items_)
        if (item->DisplayName == displayName)
            return item.get();
    return nullptr;
}

// Compares addresses only, so a pointer to a snapshot that has since been freed is never
// dereferenced.
bool TDIBContainerSnapShots::Contains(const TDIBContainerSnapShot* snapshot) const
{
    return std::any_of(items_.begin(), items_.end(),
                       [snapshot](const auto& item) { return item.get() == snapshot; });
}

void TDIBContainerSnapShots::RemoveControl(const TDIBAnimTarget* control)
{
    // Going backwards, an erase shifts only items already visited. The decrement inside the test
    // lets the unsigned index stop at 0.
    for (size_t i = items_.size(); i-- > 0;)
        if (items_[i]->RemoveControl(control))
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
}

void TDIBContainerSnapShots::Assign(const TDIBContainerSnapShots& source)
{
    // Clearing first would destroy the source if both were the same object.
    if (&source == this)
        return;
    items_.clear();
    for (const auto& item : source.items_) {
        TDIBContainerSnapShot& copy = Add();
        copy.DisplayName = item->DisplayName;
        copy.Assign(*item);
    }
}
