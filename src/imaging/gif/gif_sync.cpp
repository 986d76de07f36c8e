/*
 * Hands calls from other threads to the main thread through one queue guarded by one mutex.
 * Synchronize queues a pointer to a record on its own stack and blocks until CheckSynchronize has
 * run the call and set done, which keeps the record alive while it is in use. Calls and hooks run
 * with the mutex released, so they may use these functions themselves.
 */
#include "imaging/gif/gif_sync.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace vxgif {

namespace {

struct PendingCall {
    const std::function<void()>* call;
    std::exception_ptr error;
    bool done = false;
};

struct SyncState {
    std::mutex lock;
    std::condition_variable finished;
    std::deque<PendingCall*> queue;
    std::thread::id mainThread = std::this_thread::get_id();
    std::function<void()> wake;
    std::function<bool()> pump;
};

SyncState& State()
{
    // Created during static initialisation, i.e. on the program's main thread.
    static SyncState* state = new SyncState;
    return *state;
}

// Runs State() at start-up; otherwise the first thread to ask, perhaps a painter, would be
// recorded as the main thread.
[[maybe_unused]] const bool initialised = (State(), true);

} // namespace

void SetMainThread()
{
    std::lock_guard guard(State().lock);
    State().mainThread = std::this_thread::get_id();
}

bool IsMainThread()
{
    std::lock_guard guard(State().lock);
    return State().mainThread == std::this_thread::get_id();
}

void Synchronize(const std::function<void()>& call)
{
    if (IsMainThread()) {
        call();
        return;
    }
    SyncState& state = State();
    PendingCall pending{&call, nullptr, false};
    std::function<void()> wake;
    {
        std::lock_guard guard(state.lock);
        state.queue.push_back(&pending);
        wake = state.wake;
    }
    if (wake)
        wake();
    std::unique_lock guard(state.lock);
    // The predicate covers a call finished before the wait began, a spurious wake-up and a
    // notification meant for another waiter.
    state.finished.wait(guard, [&] { return pending.done; });
    if (pending.error)
        std::rethrow_exception(pending.error);
}

bool CheckSynchronize()
{
    SyncState& state = State();
    bool ran = false;
    for (;;) {
        PendingCall* pending;
        {
            std::lock_guard guard(state.lock);
            if (state.queue.empty())
                break;
            pending = state.queue.front();
            state.queue.pop_front();
        }
        try {
            (*pending->call)();
        } catch (...) {
            // Kept for the waiting thread to rethrow, so one failing call does not stop the queue.
            pending->error = std::current_exception();
        }
        {
            std::lock_guard guard(state.lock);
            pending->done = true;
        }
        // Once done is set the waiter may return and end the record, so pending must not be
        // touched from here on.
        state.finished.notify_all();
        ran = true;
    }
    return ran;
}

void SetWakeMainThread(std::function<void()> wake)
{
    std::lock_guard guard(State().lock);
    State().wake = std::move(wake);
}

void SetProcessMessages(std::function<bool()> pump)
{
    std::lock_guard guard(State().lock);
    State().pump = std::move(pump);
}

bool ProcessMessages()
{
    std::function<bool()> pump;
    {
        std::lock_guard guard(State().lock);
        pump = State().pump;
    }
    if (pump)
        return pump();
    if (IsMainThread())
        CheckSynchronize();
    return true;
}

} // namespace vxgif
