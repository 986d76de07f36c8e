#pragma once
// A window-message timer for the image controls. The window system is
// reached through TDIBTimerBackend, which the window-system layer installs.
// A timer enabled before a backend is installed stays enabled and starts as
// soon as one is; only a backend that refuses a timer switches it off.

#include <cstdint>
#include <functional>

#include "imaging/dib/dib_component.h"

class TDIBTimerBackend {
public:
    virtual ~TDIBTimerBackend() = default;
    // Starts a periodic timer that calls tick on the user-interface thread
    // every interval milliseconds; returns 0 when no timer is available.
    virtual uintptr_t StartTimer(uint32_t interval, std::function<void()> tick) = 0;
    virtual void StopTimer(uintptr_t id) = 0;
};

// Installing a backend starts the enabled timers that waited for one.
void SetDIBTimerBackend(TDIBTimerBackend* backend);
TDIBTimerBackend* DIBTimerBackend();

class TDIBTimer : public TDIBComponent {
public:
    TDIBTimer() = default;
    ~TDIBTimer() override;

    uint32_t Interval() const { return interval_; }
    void SetInterval(uint32_t value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    void SetOnTimer(std::function<void(TDIBTimer* sender)> handler);
    bool Running() const { return timerId_ != 0; }
    // Enabled with an interval and a handler, but no backend installed yet.
    bool Waiting() const;

    // Fires OnTimer; an exception in the handler goes to the application's
    // exception handler.
    virtual void Timer();

private:
    friend void SetDIBTimerBackend(TDIBTimerBackend* backend);
    void UpdateTimer();
    uint32_t interval_ = 1000;
    bool enabled_ = false;
    std::function<void(TDIBTimer* sender)> onTimer_;
    uintptr_t timerId_ = 0;
    TDIBTimerBackend* backend_ = nullptr;
};
