/*
 * Presents a container and the widgets inside it as transition targets, so that their property
 * values can be recorded in a snapshot and animated to later. TargetOf finds or makes a target and
 * remembers it by widget. Capture uses it to write current values as text, and AnimateTo hands a
 * named snapshot to the transition. The maps and adapters refer to widgets they do not own, so a
 * destroyed widget has to leave the transition and both maps through Forget.
 */
#include "imaging/widgets/dib_anim_container.h"

#include "imaging/dib/dib_template_property.h"
#include "imaging/widgets/dib_template_control.h"

namespace {

// A widget without published properties of its own, seen by a transition.
class TWidgetAnimTarget : public TDIBAnimTarget {
public:
    explicit TWidgetAnimTarget(QWidget& widget) : widget_(widget)
    {
        props_.Add(BooleanProperty(
            "Visible", [this] { return !widget_.isHidden(); },
            [this](bool v) { widget_.setVisible(v); }));
        props_.Add(BooleanProperty(
            "Enabled", [this] { return widget_.isEnabled(); },
            [this](bool v) { widget_.setEnabled(v); }));
    }
    TDIBRect BoundsRect() const override
    {
        QRect r = widget_.geometry();
        // Right and Bottom lie one past the last pixel: x 10 and width 100 give Right 110, while
        // QRect::right() would give 109.
        return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
    }
    void SetBounds(int left, int top, int width, int height) override
    {
        widget_.setGeometry(left, top, width, height);
    }
    TDIBAlign Align() const override { return TDIBAlign::alNone; }
    TDIBPublishedProperties& PublishedProperties() override { return props_; }
    void UpdateNow() override { widget_.update(); }

private:
    QWidget& widget_;
    TDIBPublishedProperties props_;
};

} // namespace

TDIBContainerAnimation::TDIBContainerAnimation(QWidget& container) : container_(container) {}

TDIBContainerAnimation::~TDIBContainerAnimation()
{
    transition_.OnAnimEnd = nullptr;
    // Child widgets can outlive this object and send destroyed() later, when the pointer captured
    // by the handler would be stale, so the connections are cut here.
    for (auto& [object, target] : targets_)
        QObject::disconnect(object, nullptr, &container_, nullptr);
}

TDIBAnimTarget* TDIBContainerAnimation::TargetOf(QWidget* control)
{
    if (control == nullptr || (control != &container_ && !container_.isAncestorOf(control)))
        return nullptr;
    if (auto found = targets_.find(control); found != targets_.end())
        return found->second;
    TDIBAnimTarget* target = dynamic_cast<TCustomDIBTemplateControl*>(control);
    if (target == nullptr) {
        auto adapter = std::make_unique<TWidgetAnimTarget>(*control);
        target = adapter.get();
        adapters_[control] = std::move(adapter);
    }
    targets_[control] = target;
    // The container owns this object, so its own entry needs no Forget and stays until the
    // destructor.
    if (control != &container_)
        QObject::connect(control, &QObject::destroyed, &container_,
                         [this](QObject* gone) { Forget(gone); });
    return target;
}

void TDIBContainerAnimation::Forget(QObject* control)
{
    auto found = targets_.find(control);
    if (found == targets_.end())
        return;
    // The transition lets go of the target first, since erasing the adapter frees it. A DIB
    // control has no adapter, and the last erase then does nothing.
    transition_.RemoveControl(found->second);
    targets_.erase(found);
    adapters_.erase(control);
}

void TDIBContainerAnimation::Capture(TDIBContainerSnapShot& snapshot, QWidget* control,
                                     const std::vector<std::string>& names)
{
    TDIBAnimTarget* target = TargetOf(control);
    if (target == nullptr)
        return;
    TDIBSnapShotControl& entry = snapshot.AddControl(target);
    TDIBRect r = target->BoundsRect();
    // A name that is neither a bound nor a published property is skipped. Bounds from 10 to 110
    // are stored as Left "10" and Width "100".
    for (const std::string& name : names) {
        if (SameText(name, "Left"))
            entry.AddProperty(name, std::to_string(r.Left));
        else if (SameText(name, "Top"))
            entry.AddProperty(name, std::to_string(r.Top));
        else if (SameText(name, "Width"))
            entry.AddProperty(name, std::to_string(r.Right - r.Left));
        else if (SameText(name, "Height"))
            entry.AddProperty(name, std::to_string(r.Bottom - r.Top));
        else if (const TDIBPublishedProperty* p = target->PublishedProperties().Find(name))
            entry.AddProperty(name, PropertyValueText(*p));
    }
}

bool TDIBContainerAnimation::AnimateTo(const std::string& snapshot, uint32_t duration,
                                       uint32_t interval)
{
    return transition_.AnimateTo(transition_.SnapShots.Find(snapshot), duration, interval);
}

TCustomDIBAnimContainer::TCustomDIBAnimContainer(QWidget* parent, const std::string& name)
    : TCustomDIBContainer(parent, name), animation_(*this)
{
}

TCustomDIBImageAnimContainer::TCustomDIBImageAnimContainer(QWidget* parent, const std::string& name)
    : TCustomDIBImageContainer(parent, name), animation_(*this)
{
}
