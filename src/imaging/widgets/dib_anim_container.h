#pragma once
// Animated DIB containers: DIB containers that keep snapshots (named sets of
// property values, as text, of the controls they hold, themselves included)
// and move every control from its current values to those of a snapshot
// with a transition timer. The image variant adds the centred or tiled
// background picture of the image container.

#include <QPointer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "imaging/dib/dib_anim_transition.h"
#include "imaging/widgets/dib_container.h"
#include "imaging/widgets/dib_image_container.h"

// The snapshots, the transition and the view of each control as a
// transition target, shared by both animated containers.
class TDIBContainerAnimation {
public:
    explicit TDIBContainerAnimation(QWidget& container);
    ~TDIBContainerAnimation();
    TDIBContainerAnimation(const TDIBContainerAnimation&) = delete;
    TDIBContainerAnimation& operator=(const TDIBContainerAnimation&) = delete;

    TDIBAnimTransition& Transition() { return transition_; }
    // A DIB control with published properties is its own target; any other
    // widget (the container too) shows its bounds, Visible and Enabled.
    // Null for a widget that is neither the container nor inside it.
    TDIBAnimTarget* TargetOf(QWidget* control);
    // Adds to Snapshot an entry of Control with the current values of the
    // named properties it publishes.
    void Capture(TDIBContainerSnapShot& snapshot, QWidget* control,
                 const std::vector<std::string>& names);
    // Runs a transition to the snapshot of that display name.
    bool AnimateTo(const std::string& snapshot, uint32_t duration, uint32_t interval = 20);

private:
    void Forget(QObject* control);
    QWidget& container_;
    TDIBAnimTransition transition_;
    std::map<QObject*, TDIBAnimTarget*> targets_;
    std::map<QObject*, std::unique_ptr<TDIBAnimTarget>> adapters_;
};

class TCustomDIBAnimContainer : public TCustomDIBContainer {
    Q_OBJECT
public:
    explicit TCustomDIBAnimContainer(QWidget* parent, const std::string& name = {});
    TDIBContainerAnimation& Animation() { return animation_; }
    TDIBContainerSnapShots& SnapShots() { return animation_.Transition().SnapShots; }

private:
    TDIBContainerAnimation animation_;
};

class TDIBAnimContainer : public TCustomDIBAnimContainer {
    Q_OBJECT
public:
    using TCustomDIBAnimContainer::TCustomDIBAnimContainer;
};

class TCustomDIBImageAnimContainer : public TCustomDIBImageContainer {
    Q_OBJECT
public:
    explicit TCustomDIBImageAnimContainer(QWidget* parent, const std::string& name = {});
    TDIBContainerAnimation& Animation() { return animation_; }
    TDIBContainerSnapShots& SnapShots() { return animation_.Transition().SnapShots; }

private:
    TDIBContainerAnimation animation_;
};

class TDIBImageAnimContainer : public TCustomDIBImageAnimContainer {
    Q_OBJECT
public:
    using TCustomDIBImageAnimContainer::TCustomDIBImageAnimContainer;
};

inline constexpr TControlKind ckDIBAnimContainer =
    ControlKindOf<TDIBAnimContainer>("TDIBAnimContainer");
inline constexpr TControlKind ckDIBImageAnimContainer =
    ControlKindOf<TDIBImageAnimContainer>("TDIBImageAnimContainer");
