#include "imaging/dib/dib_timer.h"

#include <exception>

#include "imaging/dib/dib_types.h"

namespace {
TDIBTimerBackend* gBackend = nullptr;
}

void SetDIBTimerBackend(TDIBTimerBackend* backend)
{
    gBackend = backend;
}
TDIBTimerBackend* DIBTimerBackend()
{
    return gBackend;
}

TDIBTimer::~TDIBTimer()
{
    Destroying();
    enabled_ = false;
    UpdateTimer();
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
    if (timerId_ != 0 && backend_ != nullptr)
        backend_->StopTimer(timerId_);
    timerId_ = 0;
    backend_ = nullptr;
    if (interval_ == 0 || !enabled_ || !onTimer_)
        return;
    TDIBTimerBackend* backend = gBackend;
    uintptr_t id = backend != nullptr ? backend->StartTimer(interval_, [this] { Timer(); }) : 0;
    if (id == 0) {
        // "Not enough timers available": the timer stays off, quietly.
        enabled_ = false;
        return;
    }
    timerId_ = id;
    backend_ = backend;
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
