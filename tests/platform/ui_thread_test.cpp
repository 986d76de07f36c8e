/*
 * Drives calls from a worker thread to the user interface thread, once through RunOnUiThread and
 * otherwise through a TUiCallQueue. The test's own thread plays the user interface thread, so a
 * call runs only while the test processes events, waits on the queue or runs its pending calls.
 * Locals captured by reference carry the results back, and the worker is joined before they are
 * checked.
 */
#include "platform/ui_thread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/application.h"

TEST(UiThread, RunOnUiThreadRunsAQueuedCallOnTheUserInterfaceThread)
{
    const std::thread::id ui = std::this_thread::get_id();
    std::atomic<bool> ran{false};
    std::thread::id ranOn;
    std::thread worker([&] {
        EXPECT_FALSE(IsUiThread());
        RunOnUiThread([&] {
            ranOn = std::this_thread::get_id();
            ran = true;
        });
    });
    // The join blocks this thread without processing events, so the queued call cannot have run by
    // the next check.
    worker.join();
    EXPECT_FALSE(ran) << "queued, not run at once";
    // A hundred rounds at most, so a call that never arrives fails the test and does not hang it.
    for (int i = 0; i < 100 && !ran; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, ui);
    EXPECT_TRUE(IsUiThread());
}

TEST(UiThread, AWaitRunsOnlyTheWorkersCalls)
{
    TUiCallQueue queue;
    bool timerFired = false;
    bool otherCallRan = false;
    QTimer::singleShot(0, [&] { timerFired = true; });
    RunOnUiThread([&] { otherCallRan = true; });

    std::atomic<bool> finished{false};
    std::thread::id ranOn;
    int value = 0;
    std::thread worker([&] {
        queue.Send([&] {
            ranOn = std::this_thread::get_id();
            value = 42;
        });
        // Send has returned by now, so value is 42 and this call makes it 43.
        queue.Post([&] { value += 1; });
        finished = true;
        // The flag is set before the wake, so a wait that looks again finds its condition true.
        queue.Wake();
    });
    queue.WaitUntil([&] { return finished.load(); });
    worker.join();
    // The wait may end on the flag with the posted call still queued; this runs it before value is
    // checked.
    queue.RunPending();

    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(value, 43);
    EXPECT_FALSE(timerFired) << "no timer inside the wait";
    EXPECT_FALSE(otherCallRan) << "no other queued call inside the wait";
    for (int i = 0; i < 100 && !(timerFired && otherCallRan); ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(timerFired);
    EXPECT_TRUE(otherCallRan);
}

TEST(UiThread, SendPassesTheCallsExceptionBackToTheWorker)
{
    TUiCallQueue queue;
    std::atomic<bool> finished{false};
    std::string caught;
    std::thread worker([&] {
        try {
            queue.Send([] { throw std::runtime_error("drawing failed"); });
        } catch (const std::exception& e) {
            caught = e.what();
        }
        finished = true;
        queue.Wake();
    });
    queue.WaitUntil([&] { return finished.load(); });
    worker.join();
    EXPECT_EQ(caught, "drawing failed");
}

TEST(UiThread, PostedCallsRunFromTheEventLoopAndReportTheirExceptions)
{
    std::string reported;
    Application()->SetExceptionHandler([&](const std::string& message) { reported = message; });
    int ran = 0;
    {
        TUiCallQueue queue;
        std::thread([&] {
            queue.Post([&] { ++ran; });
            queue.Post([] { throw std::runtime_error("posted call failed"); });
        }).join();
        // The throwing call was posted second, so a report means that the counting call has had
        // its turn.
        for (int i = 0; i < 100 && reported.empty(); ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(queue.RunPending(), 0) << "the event loop ran them";
        std::thread([&] { queue.Post([&] { ++ran; }); }).join();
    } // the queue goes before the event loop reaches the last call
    // ran stays at 1: a call still pending when its queue is destroyed is dropped, although the
    // event loop runs afterwards.
    QCoreApplication::processEvents();
    // The handler writes to a local string, so it is removed before that string goes.
    Application()->SetExceptionHandler(nullptr);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(reported, "posted call failed");
}

TEST(UiThread, SendOnTheUserInterfaceThreadRunsAtOnce)
{
    TUiCallQueue queue;
    bool ran = false;
    // No other thread serves the queue here, so a Send that queued the call and waited for it
    // would never return.
    queue.Send([&] { ran = true; });
    EXPECT_TRUE(ran);
}
