#pragma once
// TKxTimer: calls OnTimer every Interval milliseconds. By default it ticks
// from a thread of its own (TTimerThread) and, with SyncEvent on, hands each
// tick to the user-interface thread and waits while it runs there; with
// SyncEvent off the handler runs on the timer thread. With Threaded off a
// framework timer on the user-interface thread ticks instead.
//
// The thread idles (suspended) while the timer cannot tick: Interval 0,
// Enabled off, no handler, or window mode. The timer's destructor ends and
// joins its thread, so no thread outlives its timer; a tick the thread had
// already handed over finds the timer destroying and does nothing.

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/layout.h"
#include "platform/timer.h"
#include "platform/ui_thread.h"

enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

class TKxTimer;

class TTimerThread {
public:
    explicit TTimerThread(TKxTimer& owner);
    ~TTimerThread();

    bool Suspended() const;
    bool Terminated() const;
    void Suspend();
    void Resume();
    // Ends the loop and waits for the thread, running the ticks it hands
    // over meanwhile (on the user-interface thread).
    void TerminateAndJoin();
    void SetInterval(uint32_t milliseconds);
    TThreadPriority Priority() const { return priority_; }
    void SetPriority(TThreadPriority priority) { priority_ = priority; }
    // Runs the call on the user-interface thread and waits for it.
    void Synchronize(const std::function<void()>& call) { queue_.Send(call); }

private:
    void Execute();
    bool TickSuppressed() const;
    void Tick();

    TKxTimer& owner_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool suspended_ = true;
    bool terminated_ = false;
    std::atomic<bool> finished_ = false;
    uint32_t interval_ = 1000;
    std::atomic<TThreadPriority> priority_ = tpNormal;
    TUiCallQueue queue_;
    std::thread thread_;
};

class TKxTimer : public QObject {
    Q_OBJECT
public:
    using TTimerEvent = std::function<void(TKxTimer* sender)>;

    explicit TKxTimer(QObject* owner = nullptr);
    ~TKxTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    uint32_t Interval() const { return interval_; }
    void SetInterval(uint32_t milliseconds);
    // Read by the thread at every tick.
    bool SyncEvent() const { return syncEvent_; }
    void SetSyncEvent(bool value) { syncEvent_ = value; }
    bool Threaded() const { return threaded_; }
    void SetThreaded(bool value);
    TThreadPriority ThreadPriority() const { return threadPriority_; }
    void SetThreadPriority(TThreadPriority value);
    void SetOnTimer(TTimerEvent handler);
    bool HasOnTimer() const;

    // Every tick, from either source, comes here: runs OnTimer while the
    // timer is enabled, not destroying and has a handler.
    virtual void DoTick();
    // Runs the call on the user-interface thread: from the timer thread
    // through its hand-over (waiting until it ran), there directly.
    void CallSynchronized(const std::function<void()>& method);

    // Whether the thread loop or the window timer runs now, and the
    // priority the thread was last resumed with.
    bool ThreadRunning() const { return !thread_->Suspended(); }
    bool WindowTimerRunning() const { return windowTimer_ && windowTimer_->Enabled(); }
    TThreadPriority AppliedPriority() const { return thread_->Priority(); }
    bool Destroying() const { return destroying_; }

private:
    void ApplySettings();
    bool CanTick() const;
    void WindowTick();

    std::atomic<bool> enabled_ = true;
    std::atomic<uint32_t> interval_ = 1000;
    mutable std::mutex handlerMutex_;
    TTimerEvent onTimer_;
    std::atomic<bool> syncEvent_ = true;
    bool threaded_ = true;
    TThreadPriority threadPriority_ = tpNormal;
    std::atomic<bool> destroying_ = false;
    std::unique_ptr<TTimer> windowTimer_;
    std::unique_ptr<TTimerThread> thread_;
};

inline constexpr TControlKind ckKxTimer = ControlKindOf<TKxTimer>("TKxTimer");
