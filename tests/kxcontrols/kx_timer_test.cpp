// The Kx timer: when it ticks, on which thread, and how it ends.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "kxcontrols/widgets/kx_timer.h"
#include "platform/application.h"
#include "platform/services.h"
#include "platform/ui_thread.h"
#include "test_support.h"

namespace {

// The counters are atomic because the handler may run on the timer's own thread while the test
// thread reads them.
struct TickLog {
    std::atomic<int> ticks = 0;
    std::atomic<int> offUiThread = 0;
    TKxTimer* sender = nullptr;
    TKxTimer::TTimerEvent Handler()
    {
        return [this](TKxTimer* from) {
            sender = from;
            if (!IsUiThread())
                ++offUiThread;
            // Counted last, so a test that sees the new count also sees the sender and thread
            // check of that tick.
            ++ticks;
        };
    }
};

} // namespace

TEST(KxTimer, ThreadedTicksRunOnTheUserInterfaceThread)
{
    TKxTimer timer;
    TickLog log;
    EXPECT_FALSE(timer.ThreadRunning()) << "no handler yet";
    timer.SetInterval(15);
    timer.SetOnTimer(log.Handler());
    EXPECT_TRUE(timer.ThreadRunning());
    // The thread and the window timer are alternatives: while one drives the ticks the other stays
    // off.
    EXPECT_FALSE(timer.WindowTimerRunning());
    // Ticks are handed to this thread, so it has to process events while it waits or none would
    // arrive.
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return log.ticks >= 3; }));
    EXPECT_EQ(log.offUiThread, 0);
    EXPECT_EQ(log.sender, &timer);
}

TEST(KxTimer, NoTicksWithoutIntervalHandlerOrEnabled)
{
    struct Case {
        uint32_t interval;
        bool enabled, handler;
    };
    // Each case takes away just one of the three conditions, so each is shown to be needed by
    // itself.
    for (Case c : {Case{0, true, true}, Case{20, false, true}, Case{20, true, false}}) {
        TKxTimer timer;
        TickLog log;
        timer.SetInterval(c.interval);
        timer.SetEnabled(c.enabled);
        if (c.handler)
            timer.SetOnTimer(log.Handler());
        // Six periods of the 20 ms cases, time enough for a timer wrongly started to show itself.
        ProcessMessagesFor(120);
        EXPECT_EQ(log.ticks, 0) << c.interval << c.enabled << c.handler;
        EXPECT_FALSE(timer.ThreadRunning());
        // The property keeps what was asked for even when nothing runs: with interval 0 it still
        // reads true.
        EXPECT_EQ(timer.Enabled(), c.enabled);
    }
}

TEST(KxTimer, WindowModeTakesOverAndHandsBack)
{
    TKxTimer timer;
    TickLog log;
    timer.SetInterval(15);
    timer.SetOnTimer(log.Handler());
    // The thread is already running here, so the switch has to stop it as well as start the window
    // timer.
    timer.SetThreaded(false);
    EXPECT_FALSE(timer.ThreadRunning());
    EXPECT_TRUE(timer.WindowTimerRunning());
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return log.ticks >= 3; }));
    EXPECT_EQ(log.offUiThread, 0);
    timer.SetThreaded(true);
    EXPECT_TRUE(timer.ThreadRunning());
    EXPECT_FALSE(timer.WindowTimerRunning());
}

TEST(KxTimer, WithoutSyncEventTheHandlerRunsOnTheTimerThread)
{
    TKxTimer timer;
    TickLog log;
    // Set before the handler, which is what starts the ticking, so that even the first tick comes
    // unsynchronised.
    timer.SetSyncEvent(false);
    timer.SetInterval(10);
    timer.SetOnTimer(log.Handler());
    QElapsedTimer clock;
    clock.start();
    // Sleeps rather than processing events: a tick that needed this thread's message loop would
    // never be counted. The time limit turns a dead timer into a failure, not a hang.
    while (log.ticks < 2 && clock.elapsed() < vxtest::GenerousWaitMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(log.ticks, 2);
    EXPECT_EQ(log.offUiThread, log.ticks);
}

TEST(KxTimer, PriorityIsAppliedOnlyWhenTheThreadResumes)
{
    TKxTimer timer;
    TickLog log;
    timer.SetInterval(1000);
    // With no thread running the new priority is only remembered; the applied one stays normal
    // until line-up with a thread again.
    timer.SetThreaded(false);
    timer.SetThreadPriority(tpHigher);
    EXPECT_EQ(timer.ThreadPriority(), tpHigher);
    EXPECT_EQ(timer.AppliedPriority(), tpNormal);
    timer.SetOnTimer(log.Handler());
    timer.SetThreaded(true);
    EXPECT_EQ(timer.AppliedPriority(), tpHigher);
}

TEST(KxTimer, DestroyingASleepingTimerReturnsAtOnce)
{
    QElapsedTimer clock;
    clock.start();
    {
        TKxTimer timer;
        TickLog log;
        timer.SetInterval(600000);
        timer.SetOnTimer(log.Handler());
        // Gives the thread time to enter its long sleep, so the destructor has to wake it.
        ProcessMessagesFor(20);
    }
    // Far sooner than the ten minutes the timer sleeps, on any machine.
    EXPECT_LT(clock.elapsed(), vxtest::GenerousWaitMs);
}

TEST(KxTimer, AnExceptionInATickIsReportedAndTickingGoesOn)
{
    std::vector<std::string> reported;
    Application()->SetExceptionHandler(
        [&](const std::string& message) { reported.push_back(message); });
    {
        // The inner scope ends the timer before the exception handler is removed, since that
        // handler refers to the local list.
        TKxTimer timer;
        int ticks = 0;
        timer.SetInterval(15);
        timer.SetOnTimer([&](TKxTimer*) {
            // Counted before the throw, so a count of two proves that ticking outlived the first
            // exception.
            ++ticks;
            throw std::runtime_error("tick failed");
        });
        EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return ticks >= 2; }));
    }
    ProcessMessagesFor(10);
    Application()->SetExceptionHandler(nullptr);
    ASSERT_GE(reported.size(), 2u);
    EXPECT_EQ(reported[0], "tick failed");
}

TEST(KxTimer, ReplacingTheHandlerKeepsTicking)
{
    TKxTimer timer;
    TickLog first, second;
    timer.SetInterval(15);
    timer.SetOnTimer(first.Handler());
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return first.ticks >= 1; }));
    // Swapped while the thread runs, with no stop or new interval in between.
    timer.SetOnTimer(second.Handler());
    EXPECT_TRUE(timer.ThreadRunning());
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return second.ticks >= 2; }));
}
