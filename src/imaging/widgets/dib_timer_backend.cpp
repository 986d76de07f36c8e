/*
 * Runs numbered timers on Qt's event loop. StartTimer makes an entry that Fire looks up by id at
 * each tick, and StopTimer removes it. A timer stopped from within its own tick is only marked,
 * and FreeStopped erases it on a later start or stop, once no tick of it is running.
 */
#include "imaging/widgets/dib_timer_backend.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>

TDIBTimerQtBackend::TDIBTimerQtBackend() = default;

TDIBTimerQtBackend::~TDIBTimerQtBackend() = default;

uintptr_t TDIBTimerQtBackend::StartTimer(uint32_t interval, std::function<void()> tick)
{
    // Without an event loop no timer can fire: report none available.
    if (!QCoreApplication::instance() || interval == 0)
        return 0;
    FreeStopped();
    // Raised before use, as 0 is the answer for failure.
    const uintptr_t id = ++lastId_;
    const int milliseconds = static_cast<int>(std::min<uint32_t>(interval, INT_MAX));
    Entry& entry = timers_[id];
    entry.tick = std::move(tick);
    entry.timer = std::make_unique<TTimer>(nullptr, milliseconds, true);
    // Captures the id and not the entry, so that Fire can find out whether the timer still exists.
    entry.timer->OnTimer = [this, id] { Fire(id); };
    return id;
}

void TDIBTimerQtBackend::StopTimer(uintptr_t id)
{
    FreeStopped();
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    // Erasing now would destroy the tick function and the timer while they are still executing.
    if (it->second.firing > 0) {
        it->second.stopped = true;
        it->second.timer->SetEnabled(false);
        return;
    }
    timers_.erase(it);
}

int TDIBTimerQtBackend::RunningCount() const
{
    return static_cast<int>(std::count_if(timers_.begin(), timers_.end(),
                                          [](const auto& item) { return !item.second.stopped; }));
}

void TDIBTimerQtBackend::Fire(uintptr_t id)
{
    auto it = timers_.find(id);
    if (it == timers_.end() || it->second.stopped)
        return;
    // A firing entry is never erased, so it outlives its tick, even one
    // that throws.
    struct Firing {
        // A count and not a flag, because a tick that runs a nested event loop can be entered
        // again. The destructor lowers it on return and on an exception alike.
        int& count;
        ~Firing() { --count; }
    } firing{++it->second.firing};
    it->second.tick();
}

void TDIBTimerQtBackend::FreeStopped()
{
    std::erase_if(timers_,
                  [](const auto& item) { return item.second.stopped && item.second.firing == 0; });
}
