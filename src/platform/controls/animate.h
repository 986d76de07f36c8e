#pragma once
// TAnimate: the framework's busy animation, a graphic control that plays
// while Active. It draws a ring of dots whose lit dot moves on one place per
// frame; stopped, it shows the ring at rest. The frame advances from the
// message loop, so the animation moves only while messages are processed.

#include <string>

#include "platform/controls/control.h"
#include "platform/layout.h"
#include "platform/timer.h"

class TAnimate : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TAnimate(QWidget* parent, const std::string& name = {});

    bool Active() const { return timer_.Enabled(); }
    void SetActive(bool active);
    // The lit dot, 0 .. FrameCount - 1.
    int Frame() const { return frame_; }

    static constexpr int FrameCount = 8;
    static constexpr int FrameIntervalMs = 100;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TTimer timer_;
    int frame_ = 0;
};

inline constexpr TControlKind ckAnimate = ControlKindOf<TAnimate>("TAnimate");
