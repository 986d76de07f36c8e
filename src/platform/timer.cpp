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

void TTimer::SetInterval(int milliseconds)
{
    interval_ = milliseconds;
    Restart();
}

void TTimer::SetEnabled(bool enabled)
{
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
