#include "platform/timer.h"

TTimer::TTimer(QObject* owner, int interval, bool enabled)
    : QObject(owner), interval_(interval), enabled_(enabled)
{
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (OnTimer)
            OnTimer();
    });
    Restart();
}

// Setting the value a timer already has leaves its count alone, so code that
// switches a running timer on again, as the turn does every week, does not
// keep putting off its next tick.
void TTimer::SetInterval(int milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    Restart();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Restart();
}

void TTimer::Restart()
{
    timer_.stop();
    // A zero interval never fires, as with the framework's timer.
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
}

QObject* MakeTimer(QWidget* parent, const TControlSpec& spec)
{
    return new TTimer(parent, 1000, !spec.style.disabled);
}
