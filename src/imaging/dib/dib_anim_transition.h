#pragma once
// The transition of an animated DIB container: a timer moves a position from
// 0 to 255 and on each tick sets every control to the values between the
// start state (captured when the transition begins) and a target snapshot.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "imaging/dib/dib_snapshot.h"
#include "imaging/dib/dib_timer.h"

class TDIBAnimTransition {
public:
    TDIBAnimTransition();
    TDIBAnimTransition(const TDIBAnimTransition&) = delete;
    TDIBAnimTransition& operator=(const TDIBAnimTransition&) = delete;

    TDIBContainerSnapShots SnapShots;
    std::vector<TDIBAnimTarget*> ExcludedControls;

    long double AnimPosition() const { return animPosition_; }
    long double AnimStep() const { return animStep_; }
    void SetAnimStep(long double value) { animStep_ = value; }
    TDIBContainerSnapShot* TargetSnapShot() const { return target_; }
    const TDIBContainerSnapShots& StartSnapShot() const { return start_; }
    TDIBTimer& Timer() { return timer_; }
    bool Running() const { return timer_.Enabled(); }

    std::function<void()> OnAnimStart;
    std::function<void()> OnAnimEnd;
    std::function<void(uint8_t position)> OnFrame;

    // Captures the current values of every control and property that Target
    // names, then runs toward Target in steps of Interval milliseconds over
    // Duration milliseconds (0: one step). A target that is not one of
    // SnapShots is refused (False).
    bool AnimateTo(TDIBContainerSnapShot* target, uint32_t duration, uint32_t interval = 20);
    // One timer tick: advance, report the frame, apply, stop at 255.
    void AnimTick();
    void StopAnimation();
    // A control that goes away leaves the snapshots, the start state and the
    // excluded list; a transition whose target was freed stops.
    void RemoveControl(const TDIBAnimTarget* control);

private:
    TDIBContainerSnapShots start_;
    TDIBContainerSnapShot* target_ = nullptr;
    long double animPosition_ = 0;
    long double animStep_ = 0;
    TDIBTimer timer_;
};
