/*
 * Hands calls from worker threads to the thread that runs the event loop. Post and Send append to
 * one locked queue, and each addition also schedules a drain in the event loop, so the calls run
 * whether that thread is idle in its loop or held in WaitUntil. Whichever drain comes first takes
 * the calls in order, and a later one may find nothing left. The scheduled drains hold the queue's
 * state weakly, so one that fires after the queue is gone does nothing.
 */
#include "platform/ui_thread.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>

#include "platform/application.h"

namespace {

struct QueuedCall {
    std::function<void()> call;
    // Set for a Send: the sender waits for done and takes the exception.
    std::exception_ptr* error = nullptr;
    // Both pointers refer to locals of the blocked Send, which does not return before done is
    // true; a Post leaves them null.
    bool* done = nullptr;
};

// A posted call's exception goes where an event handler's would.
void Report(const std::exception_ptr& error)
{
    std::string message = "Unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    if (Application())
        Application()->ShowException(message);
}

} // namespace

struct TUiCallQueue::State {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<QueuedCall> calls;
    bool woken = false;

    int RunPending()
    {
        int ran = 0;
        for (;;) {
            QueuedCall next;
            {
                // Held only while taking one call out, so a running call can itself add to this
                // queue; what it adds runs in the same pass.
                std::lock_guard guard(lock);
                if (calls.empty())
                    return ran;
                next = std::move(calls.front());
                calls.pop_front();
            }
            Run(next);
            ++ran;
        }
    }

    void Run(QueuedCall& queued)
    {
        std::exception_ptr error;
        try {
            queued.call();
        } catch (...) {
            error = std::current_exception();
        }
        if (!queued.done) {
            if (error)
                Report(error);
            return;
        }
        {
            // Send checks done under this lock. Once it is released the sender may return and its
            // locals vanish, so neither pointer may be used after this block.
            std::lock_guard guard(lock);
            *queued.error = error;
            *queued.done = true;
        }
        changed.notify_all();
    }

    void Queue(QueuedCall queued, const std::shared_ptr<State>& self)
    {
        {
            std::lock_guard guard(lock);
            calls.push_back(std::move(queued));
            woken = true;
        }
        changed.notify_all();
        // The event loop runs the queue too, when no one waits on it.
        std::weak_ptr<State> weak = self;
        RunOnUiThread([weak] {
            if (auto state = weak.lock())
                state->RunPending();
        });
    }
};

bool IsUiThread()
{
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void RunOnUiThread(std::function<void()> call)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

TUiCallQueue::TUiCallQueue() : state_(std::make_shared<State>()) {}

TUiCallQueue::~TUiCallQueue() = default;

void TUiCallQueue::Post(std::function<void()> call)
{
    state_->Queue(QueuedCall{std::move(call)}, state_);
}

void TUiCallQueue::Send(const std::function<void()>& call)
{
    // Waiting here would block the very thread that has to run the call. It therefore runs ahead
    // of calls still in the queue.
    if (IsUiThread()) {
        call();
        return;
    }
    std::exception_ptr error;
    bool done = false;
    state_->Queue(QueuedCall{call, &error, &done}, state_);
    std::unique_lock guard(state_->lock);
    state_->changed.wait(guard, [&] { return done; });
    guard.unlock();
    if (error)
        std::rethrow_exception(error);
}

int TUiCallQueue::RunPending()
{
    return state_->RunPending();
}

void TUiCallQueue::WaitUntil(const std::function<bool()>& done)
{
    using namespace std::chrono_literals;
    for (;;) {
        RunPending();
        if (done())
            return;
        // A short timeout covers a worker that changes done() without Wake.
        std::unique_lock guard(state_->lock);
        // woken remembers a Wake or a new call that arrives between the done() check and this
        // wait; without it that notification would be lost and the loop would sleep out the
        // timeout.
        state_->changed.wait_for(guard, 5ms, [&] { return state_->woken; });
        state_->woken = false;
    }
}

void TUiCallQueue::Wake()
{
    {
        std::lock_guard guard(state_->lock);
        state_->woken = true;
    }
    state_->changed.notify_all();
}
