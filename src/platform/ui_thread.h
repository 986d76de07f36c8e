#pragma once
// Hand-over of work from other threads to the user-interface thread. Only
// the user-interface thread touches widgets; a worker renders into an image
// and hands the rest over here.

#include <functional>
#include <memory>

// True on the thread that runs the application's event loop.
bool IsUiThread();

// Queues the call to the user-interface thread's event loop, after the
// events already waiting; callable from any thread.
void RunOnUiThread(std::function<void()> call);

// The calls one worker thread hands to the user-interface thread. They run
// from the event loop like any queued call; while the user-interface thread
// waits for the worker (WaitUntil), it runs only this queue's calls, so no
// click, timer or other queued work runs inside the wait.
class TUiCallQueue {
public:
    TUiCallQueue();
    ~TUiCallQueue();
    TUiCallQueue(const TUiCallQueue&) = delete;
    TUiCallQueue& operator=(const TUiCallQueue&) = delete;

    // From the worker: queues the call and returns. An exception it raises
    // goes to the application's exception handler.
    void Post(std::function<void()> call);
    // From the worker: queues the call and waits until it ran; its exception
    // is raised here. On the user-interface thread it runs at once.
    void Send(const std::function<void()>& call);
    // On the user-interface thread: runs the calls queued so far; returns
    // how many ran.
    int RunPending();
    // On the user-interface thread: runs this queue's calls until done()
    // holds. The worker calls Wake after changing what done() looks at.
    void WaitUntil(const std::function<bool()>& done);
    void Wake();

    struct State;

private:
    std::shared_ptr<State> state_;
};
