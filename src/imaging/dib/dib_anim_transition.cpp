/*
 * Animates controls from their present state to a stored snapshot, driven by a timer. Starting a
 * run captures the current values of just the properties the target lists; each tick then advances
 * a position from 0 to 255 and applies the blend of the two snapshots. Removing a control also
 * cleans the captured start and ends the run if the target snapshot is gone.
 */
#include "imaging/dib/dib_anim_transition.h"

#include <algorithm>
#include <cmath>

#include "imaging/dib/dib_template_property.h"

namespace {

// The control's current value of a property as a snapshot holds it.
bool CurrentValue(TDIBAnimTarget& control, const std::string& name, std::string& value)
{
    // The four bounds names are answered from the rectangle before the published properties are
    // searched; width and height are derived from its edges.
    TDIBRect r = control.BoundsRect();
    if (SameText(name, "Left"))
        value = std::to_string(r.Left);
    else if (SameText(name, "Top"))
        value = std::to_string(r.Top);
    else if (SameText(name, "Width"))
        value = std::to_string(r.Right - r.Left);
    else if (SameText(name, "Height"))
        value = std::to_string(r.Bottom - r.Top);
    else if (const TDIBPublishedProperty* p = control.PublishedProperties().Find(name))
        value = PropertyValueText(*p);
    else
        return false;
    return true;
}

} // namespace

TDIBAnimTransition::TDIBAnimTransition()
{
    timer_.SetEnabled(false);
    timer_.SetInterval(1000);
    // The callback holds this object's address, so the object must not move while the timer can
    // fire.
    timer_.SetOnTimer([this](TDIBTimer*) { AnimTick(); });
}

bool TDIBAnimTransition::AnimateTo(TDIBContainerSnapShot* target, uint32_t duration,
                                   uint32_t interval)
{
    if (target == nullptr || !SnapShots.Contains(target))
        return false;
    // An interval of at least 1 keeps the step above zero, so the position advances at each tick.
    interval = std::max<uint32_t>(interval, 1);
    // A call during a run captures the values reached so far and starts over from them, without
    // reporting an end for the earlier run.
    start_.Clear();
    TDIBContainerSnapShot& start = start_.Add();
    for (const auto& entry : target->Controls) {
        if (entry->Control == nullptr)
            continue;
        TDIBSnapShotControl& captured = start.AddControl(entry->Control);
        for (const TDIBControlProperty& p : entry->Properties) {
            std::string value;
            // Properties the control does not have are left out of the start snapshot.
            if (CurrentValue(*entry->Control, p.PropName, value))
                captured.AddProperty(p.PropName, value);
        }
    }
    target_ = target;
    animPosition_ = 0;
    // A duration of 1000 with interval 100 gives 25.5 a tick, so ten ticks reach 255. The fraction
    // is kept in the running position and cut only for each frame. A duration no longer than the
    // interval finishes in one tick.
    animStep_ = duration <= interval ? 255.0L : 255.0L * interval / duration;
    timer_.SetInterval(interval);
    timer_.SetEnabled(true);
    if (OnAnimStart)
        OnAnimStart();
    return true;
}

void TDIBAnimTransition::AnimTick()
{
    animPosition_ += animStep_;
    if (std::trunc(animPosition_) > 255)
        animPosition_ = 255;
    auto position =
        static_cast<uint8_t>(std::clamp<long double>(std::trunc(animPosition_), 0, 255));
    if (OnFrame)
        OnFrame(position);
    // Checked after the frame handler has run, since that handler may remove controls and thereby
    // clear the target.
    if (start_.Count() > 0 && target_ != nullptr)
        start_.Items(0).ApplyStep(*target_, position, &ExcludedControls);
    if (animPosition_ == 255)
        StopAnimation();
}

void TDIBAnimTransition::StopAnimation()
{
    timer_.SetEnabled(false);
    if (OnAnimEnd)
        OnAnimEnd();
}

void TDIBAnimTransition::RemoveControl(const TDIBAnimTarget* control)
{
    SnapShots.RemoveControl(control);
    start_.RemoveControl(control);
    std::erase(ExcludedControls, control);
    if (target_ != nullptr && !SnapShots.Contains(target_)) {
        // Cleared before stopping, so an end handler already finds no target.
        target_ = nullptr;
        if (Running())
            StopAnimation();
    }
}
