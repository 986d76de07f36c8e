#pragma once
// Hand-over of work from painter threads to the main (user-interface)
// thread. A painter thread queues a call and waits; the main thread runs the
// queued calls in CheckSynchronize, which the window layer calls when it is
// woken and which waits for painters call themselves. Nothing else of the
// main thread runs inside CheckSynchronize.

#include <functional>

namespace vxgif {

// Makes the calling thread the main thread (by default the thread that
// started the program).
void SetMainThread();
bool IsMainThread();

// Runs the call on the main thread and waits for it; runs it at once when
// called on the main thread. An exception of the call is passed back.
void Synchronize(const std::function<void()>& call);

// Runs every queued call; true when at least one ran.
bool CheckSynchronize();

// Called (from a painter thread) whenever a call was queued, so the window
// layer can schedule CheckSynchronize on its main loop.
void SetWakeMainThread(std::function<void()> wake);

// Message pump of an unthreaded painter while it waits: returns false when
// the application is quitting. By default it only runs queued calls.
void SetProcessMessages(std::function<bool()> pump);
bool ProcessMessages();

} // namespace vxgif
