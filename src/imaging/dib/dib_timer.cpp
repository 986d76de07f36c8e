/*
 * Runs timers through an installable backend and parks those that are ready while none is
 * installed. Every change of interval, enabled state or handler goes through UpdateTimer, which
 * stops the timer and starts it again if all three conditions hold. The parked timers form one
 * list shared by all timers, and SetDIBTimerBackend drains it.
 */
#include "imaging/dib/dib_timer.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "imaging/dib/dib_types.h"

namespace {

TDIBTimerBackend* gBackend = nullptr;

// Enabled timers that wait for a backend; timers live on the
// user-interface thread, so no lock is needed.
std::vector<TDIBTimer*>& WaitingTimers()
{
    static std::vector<TDIBTimer*> waiting;
    return waiting;
}

void StopWaiting(TDIBTimer* timer)
{
    std::erase(WaitingTimers(), timer);
}

} // namespace

void SetDIBTimerBackend(TDIBTimerBackend* backend)
{
    gBackend = backend;
    if (!backend)
        return;
    // The list is taken over before the loop because UpdateTimer erases from the shared list,
    // which would invalidate an iteration over it.
    const std::vector<TDIBTimer*> waiting = std::move(WaitingTimers());
    WaitingTimers().clear();
    for (TDIBTimer* timer : waiting)
        timer->UpdateTimer();
}

TDIBTimerBackend* DIBTimerBackend()
{
    return gBackend;
}

TDIBTimer::~TDIBTimer()
{
    Destroying();
    // With enabled_ false, UpdateTimer only stops the timer and removes its pointer from the
    // waiting list.
    enabled_ = false;
    UpdateTimer();
}

bool TDIBTimer::Waiting() const
{
    const auto& waiting = WaitingTimers();
    return std::find(waiting.begin(), waiting.end(), this) != waiting.end();
}

void TDIBTimer::SetInterval(uint32_t value)
{
    if (value == interval_)
        return;
    interval_ = value;
    UpdateTimer();
}

void TDIBTimer::SetEnabled(bool value)
{
    if (value == enabled_)
        return;
    enabled_ = value;
    UpdateTimer();
}

void TDIBTimer::SetOnTimer(std::function<void(TDIBTimer* sender)> handler)
{
    onTimer_ = std::move(handler);
    UpdateTimer();
}

void TDIBTimer::UpdateTimer()
{
    // Stops through the backend that started the timer, which may no longer be the installed one;
    // that backend must therefore outlive its running timers.
    if (timerId_ != 0 && backend_ != nullptr)
        backend_->StopTimer(timerId_);
    timerId_ = 0;
    backend_ = nullptr;
    StopWaiting(this);
    if (interval_ == 0 || !enabled_ || !onTimer_)
        return;
    if (gBackend == nullptr) {
        WaitingTimers().push_back(this);
        return;
    }
    const uintptr_t id = gBackend->StartTimer(interval_, [this] { Timer(); });
    if (id == 0) {
        // "Not enough timers available": the timer switches itself off.
        enabled_ = false;
        return;
    }
    timerId_ = id;
    backend_ = gBackend;
}

void TDIBTimer::Timer()
{
    if (!onTimer_)
        return;
    try {
        onTimer_(this);
    } catch (const std::exception& error) {
        DIBHandleException(error);
    }
}
