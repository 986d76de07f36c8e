#pragma once
// The image library's window timers as framework timers on the
// user-interface thread. A timer stopped from inside its own tick (a
// handler that disables its timer) is only switched off there and freed by
// a later start or stop, so no timer is destroyed while it fires.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "imaging/dib/dib_timer.h"
#include "platform/timer.h"

class TDIBTimerQtBackend : public TDIBTimerBackend {
public:
    TDIBTimerQtBackend();
    ~TDIBTimerQtBackend() override;

    uintptr_t StartTimer(uint32_t interval, std::function<void()> tick) override;
    void StopTimer(uintptr_t id) override;
    // Timers started and not yet stopped.
    int RunningCount() const;

private:
    struct Entry {
        std::unique_ptr<TTimer> timer;
        std::function<void()> tick;
        int firing = 0;
        bool stopped = false;
    };
    void Fire(uintptr_t id);
    // Frees the timers stopped during their tick once that has returned.
    void FreeStopped();

    std::map<uintptr_t, Entry> timers_;
    uintptr_t lastId_ = 0;
};
