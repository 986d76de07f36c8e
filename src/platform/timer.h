#pragma once
// The framework's timer: an interval in milliseconds, an enabled switch and
// an OnTimer handler, run on the user-interface thread.

#include <QObject>
#include <QTimer>
#include <functional>

#include "platform/layout.h"

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* owner = nullptr, int interval = 1000, bool enabled = true);

    int Interval() const { return interval_; }
    // Changing the interval of a running timer restarts its count; setting
    // the interval or the enabled switch it already has changes nothing.
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

private:
    void Restart();

    QTimer timer_;
    int interval_;
    bool enabled_;
};

// A layout row's timer runs at the framework's default 1000 ms and starts
// enabled unless the row is marked disabled; the form sets its interval.
QObject* MakeTimer(QWidget* parent, const TControlSpec& spec);
inline constexpr TControlKind ckTimer{"TTimer", &MakeTimer};
