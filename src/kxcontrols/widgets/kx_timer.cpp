/*
 * Drives a periodic callback from one of two sources: a dedicated thread sleeping on a condition
 * variable, or a framework timer on the user-interface thread. The timer's setters lead to
 * ApplySettings, which stops the thread and then starts the chosen source if a tick is possible;
 * both sources arrive at DoTick. The thread's flags and interval are guarded by its own mutex and
 * the handler by handlerMutex_, and neither is held while the handler runs. The thread calls back
 * into its owner, so it must be joined before the timer's members go.
 */
#include "kxcontrols/widgets/kx_timer.h"

#include <QCoreApplication>
#include <chrono>
#include <exception>

#include "kxcontrols/kx_gif_format.h"
#include "platform/application.h"

namespace {

// A tick's exception reaches the application's handler on the user-
// interface thread; a cancelled operation is silent.
void ReportTickException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const kxgif::EAbort&) {
    } catch (const std::exception& e) {
        // The text is copied out because the exception object may be gone by the time the queued
        // call runs.
        const std::string message = e.what();
        RunOnUiThread([message] {
            if (Application())
                Application()->ShowException(message);
        });
    }
}

} // namespace

// ---------------------------------------------------------------- TTimerThread

TTimerThread::TTimerThread(TKxTimer& owner) : owner_(owner), thread_([this] { Execute(); }) {}

TTimerThread::~TTimerThread()
{
    TerminateAndJoin();
}

bool TTimerThread::Suspended() const
{
    std::lock_guard lock(mutex_);
    return suspended_;
}

bool TTimerThread::Terminated() const
{
    std::lock_guard lock(mutex_);
    return terminated_;
}

// Only sets the flag: a sleep or tick under way is not interrupted, and the loop sees the flag at
// its next wait.
void TTimerThread::Suspend()
{
    std::lock_guard lock(mutex_);
    suspended_ = true;
}

void TTimerThread::Resume()
{
    {
        // Changing the flag under the mutex keeps the wake-up from being lost between the loop's
        // test of the flag and its wait.
        std::lock_guard lock(mutex_);
        suspended_ = false;
    }
    wake_.notify_all();
}

void TTimerThread::SetInterval(uint32_t milliseconds)
{
    std::lock_guard lock(mutex_);
    interval_ = milliseconds;
}

void TTimerThread::TerminateAndJoin()
{
    {
        std::lock_guard lock(mutex_);
        terminated_ = true;
        suspended_ = false;
    }
    wake_.notify_all();
    if (!thread_.joinable())
        return;
    // A plain join on the user-interface thread could deadlock, as the timer thread may be blocked
    // in Synchronize until this thread runs its call. Waiting on the queue runs such calls until
    // Execute reports that it has finished.
    if (IsUiThread())
        queue_.WaitUntil([this] { return finished_.load(); });
    thread_.join();
}

// Reads terminated_ without locking, so the caller must hold mutex_, as Execute does.
bool TTimerThread::TickSuppressed() const
{
    return terminated_ || QCoreApplication::closingDown();
}

// Starts running inside the constructor, which is why thread_ is declared last: the mutex, flags
// and queue must exist first. The mutex is held except during waits and ticks.
void TTimerThread::Execute()
{
    std::unique_lock lock(mutex_);
    while (!terminated_) {
        wake_.wait(lock, [this] { return terminated_ || !suspended_; });
        if (TickSuppressed()) {
            // Terminating application: wait to be terminated, without spinning.
            wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return terminated_; });
            continue;
        }
        // The interval is read anew for every sleep; a change made during
        // the sleep takes effect with the next one.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(interval_);
        // Only termination cuts the sleep short; a Resume wakes the wait but its test fails and it
        // sleeps on. Since the deadline is set after the last tick ended, an interval of 1000 with
        // a 200 ms handler gives a tick about every 1200 ms.
        if (wake_.wait_until(lock, deadline, [this] { return terminated_; }))
            break;
        // A thread suspended during its sleep ticks once it is resumed.
        wake_.wait(lock, [this] { return terminated_ || !suspended_; });
        if (TickSuppressed() || !owner_.Enabled())
            continue;
        // The handler may change the timer's settings, which locks this mutex; holding it during
        // the tick would deadlock.
        lock.unlock();
        Tick();
        lock.lock();
    }
    lock.unlock();
    // Set before the wake-up, so that a waiting TerminateAndJoin finds its condition true.
    finished_ = true;
    queue_.Wake();
}

void TTimerThread::Tick()
{
    // An exception leaving the thread function would end the process, so it is caught here and
    // passed on.
    try {
        if (owner_.SyncEvent())
            Synchronize([this] { owner_.DoTick(); });
        else
            owner_.DoTick();
    } catch (...) {
        ReportTickException(std::current_exception());
    }
}

// ---------------------------------------------------------------- TKxTimer

TKxTimer::TKxTimer(QObject* owner) : QObject(owner), thread_(std::make_unique<TTimerThread>(*this))
{
}

TKxTimer::~TKxTimer()
{
    // The flags are set before the join, because the join may still run a tick that was handed
    // over, and DoTick tests them.
    destroying_ = true;
    enabled_ = false;
    {
        std::lock_guard lock(handlerMutex_);
        onTimer_ = nullptr;
    }
    thread_->TerminateAndJoin();
    windowTimer_.reset();
}

void TKxTimer::SetEnabled(bool value)
{
    if (value == enabled_)
        return;
    enabled_ = value;
    ApplySettings();
}

void TKxTimer::SetInterval(uint32_t milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    ApplySettings();
}

void TKxTimer::SetThreaded(bool value)
{
    if (value == threaded_)
        return;
    threaded_ = value;
    ApplySettings();
}

void TKxTimer::SetThreadPriority(TThreadPriority value)
{
    if (value == threadPriority_)
        return;
    threadPriority_ = value;
    if (threaded_)
        ApplySettings();
}

void TKxTimer::SetOnTimer(TTimerEvent handler)
{
    bool wasAssigned;
    {
        std::lock_guard lock(handlerMutex_);
        wasAssigned = bool(onTimer_);
        onTimer_ = std::move(handler);
    }
    // Replacing one handler with another leaves the running interval alone; only gaining or losing
    // a handler restarts or stops the timer. HasOnTimer locks handlerMutex_ itself, so it is
    // called after the block above has released it.
    if (wasAssigned != HasOnTimer())
        ApplySettings();
}

bool TKxTimer::HasOnTimer() const
{
    std::lock_guard lock(handlerMutex_);
    return bool(onTimer_);
}

bool TKxTimer::CanTick() const
{
    return interval_ != 0 && enabled_ && HasOnTimer();
}

void TKxTimer::ApplySettings()
{
    // Suspending comes first for both modes, so the thread stays idle if the timer cannot tick or
    // has moved to window mode.
    thread_->Suspend();
    if (threaded_) {
        windowTimer_.reset();
        thread_->SetInterval(interval_);
        if (CanTick()) {
            thread_->SetPriority(threadPriority_);
            thread_->Resume();
        }
        return;
    }
    if (!windowTimer_) {
        windowTimer_ = std::make_unique<TTimer>(nullptr, int(interval_), false);
        windowTimer_->OnTimer = [this] { WindowTick(); };
    }
    windowTimer_->SetEnabled(false);
    if (CanTick()) {
        windowTimer_->SetInterval(int(interval_));
        windowTimer_->SetEnabled(true);
    }
}

void TKxTimer::WindowTick()
{
    try {
        DoTick();
    } catch (const std::exception& e) {
        if (Application())
            Application()->ShowException(e.what());
    }
}

void TKxTimer::DoTick()
{
    // The handler is copied under the lock and called outside it, so it can replace or clear
    // OnTimer while it runs without deadlocking or destroying the function being executed.
    TTimerEvent handler;
    {
        std::lock_guard lock(handlerMutex_);
        handler = onTimer_;
    }
    if (enabled_ && !destroying_ && handler)
        handler(this);
}

void TKxTimer::CallSynchronized(const std::function<void()>& method)
{
    // Only the timer thread hands calls over; on the user-interface thread
    // the hand-over would run the call at once anyway.
    if (IsUiThread())
        method();
    else
        thread_->Synchronize(method);
}
