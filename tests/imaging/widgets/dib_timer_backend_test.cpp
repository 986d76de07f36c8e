// The image library's timers on the platform's event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <stdexcept>
#include <string>

#include "imaging/dib/dib_timer.h"
#include "imaging/widgets/dib_timer_backend.h"
#include "imaging/widgets/imaging_platform.h"
#include "platform/application.h"
#include "test_support.h"

namespace {

// Runs the image library's timers on the real event loop and checks when they tick, wait and stop.
// A test sets a timer's interval and handler, enables it, then processes events until enough ticks
// have come, or for a fixed time to show that none come. Backend() gives the installed backend,
// whose count of running timers is compared with one taken beforehand, since the backend is shared
// by the whole program. One test removes the backend for a while and puts it back through
// InstallImagingPlatform(); Backend() throws in between.
TDIBTimerQtBackend& Backend()
{
    // The cast gives null both for no backend and for one of another type, so either ends in the
    // exception below.
    auto* backend = dynamic_cast<TDIBTimerQtBackend*>(DIBTimerBackend());
    if (!backend)
        throw std::logic_error("the platform's timer backend is not installed");
    return *backend;
}

void RunEventsFor(int milliseconds)
{
    // The condition is never met, so the wait lasts its full time.
    vxtest::ProcessEventsUntil([] { return false; }, milliseconds);
}

TEST(DibTimerBackend, TicksOnTheEventLoopUntilDisabled)
{
    const int runningBefore = Backend().RunningCount();
    TDIBTimer timer;
    int ticks = 0;
    timer.SetInterval(5);
    timer.SetOnTimer([&ticks](TDIBTimer*) { ++ticks; });
    timer.SetEnabled(true);
    ASSERT_TRUE(timer.Running());
    EXPECT_EQ(Backend().RunningCount(), runningBefore + 1);
    EXPECT_EQ(ticks, 0) << "ticks come from the event loop only";
    ASSERT_TRUE(vxtest::ProcessEventsUntil([&] { return ticks >= 3; }));

    timer.SetEnabled(false);
    EXPECT_EQ(Backend().RunningCount(), runningBefore);
    const int stoppedAt = ticks;
    // 40 ms would hold about eight ticks of 5 ms.
    RunEventsFor(40);
    EXPECT_EQ(ticks, stoppedAt);
}

TEST(DibTimerBackend, ATimerStoppedInItsOwnTickFiresNoMore)
{
    struct Case {
        const char* how;
        std::function<void(TDIBTimer&)> stop;
    };
    const Case cases[] = {
        {"disabled", [](TDIBTimer& timer) { timer.SetEnabled(false); }},
        {"interval 0", [](TDIBTimer& timer) { timer.SetInterval(0); }},
        {"restarted then disabled",
         [](TDIBTimer& timer) {
             // The new interval may restart the timer inside its own tick; disabling must then
             // stop the restarted one as well.
             timer.SetInterval(7);
             timer.SetEnabled(false);
         }},
    };
    for (const Case& c : cases) {
        const int runningBefore = Backend().RunningCount();
        int ticks = 0;
        TDIBTimer timer;
        timer.SetInterval(5);
        timer.SetOnTimer([&](TDIBTimer* sender) {
            // Stopping at the second tick shows first that the timer repeats; comparing with
            // exactly 2 calls stop just once.
            if (++ticks == 2)
                c.stop(*sender);
        });
        timer.SetEnabled(true);
        ASSERT_TRUE(vxtest::ProcessEventsUntil([&] { return ticks >= 2; })) << c.how;
        RunEventsFor(40);
        EXPECT_EQ(ticks, 2) << c.how;
        EXPECT_FALSE(timer.Running()) << c.how;
        EXPECT_EQ(Backend().RunningCount(), runningBefore) << c.how;
    }
    // A later timer frees the ones stopped while they fired, and runs itself.
    TDIBTimer next;
    int nextTicks = 0;
    next.SetInterval(5);
    next.SetOnTimer([&nextTicks](TDIBTimer*) { ++nextTicks; });
    next.SetEnabled(true);
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return nextTicks >= 1; }));
}

TEST(DibTimerBackend, ATickExceptionGoesToTheApplicationAndTheTimerGoesOn)
{
    std::vector<std::string> reported;
    Application()->SetExceptionHandler(
        [&reported](const std::string& message) { reported.push_back(message); });
    TDIBTimer timer;
    timer.SetInterval(5);
    timer.SetOnTimer([](TDIBTimer*) { throw std::runtime_error("tick failed"); });
    timer.SetEnabled(true);
    // The result is kept and asserted later, because a failed ASSERT_TRUE returns at once and
    // would leave the application with a handler that refers to the destroyed vector.
    const bool twice = vxtest::ProcessEventsUntil([&] { return reported.size() >= 2; });
    timer.SetEnabled(false);
    Application()->SetExceptionHandler(nullptr);
    ASSERT_TRUE(twice);
    EXPECT_EQ(reported[0], "tick failed");
    EXPECT_EQ(reported[1], "tick failed");
}

TEST(DibTimerBackend, TimersEnabledBeforeThePlatformIsInstalledStartWhenItIs)
{
    // A program's forms may enable their timers before start-up installs
    // the platform, or in a program that installs it late.
    struct Case {
        const char* how;
        std::function<void(TDIBTimer&, int&)> setUp;
        // Whether the timer should wait for the backend and tick once it is there.
        bool ticks;
    };
    // The handler made here refers to the caller's counter, which must outlive the timer; below,
    // ticks is declared before the timer and so destroyed after it.
    auto count = [](int& ticks) { return [&ticks](TDIBTimer*) { ++ticks; }; };
    const Case cases[] = {
        {"enabled, then handler",
         [&](TDIBTimer& timer, int& ticks) {
             timer.SetEnabled(true);
             timer.SetOnTimer(count(ticks));
         },
         true},
        {"handler, then enabled",
         [&](TDIBTimer& timer, int& ticks) {
             timer.SetOnTimer(count(ticks));
             timer.SetEnabled(true);
         },
         true},
        {"interval 0, then back",
         [&](TDIBTimer& timer, int& ticks) {
             timer.SetOnTimer(count(ticks));
             timer.SetEnabled(true);
             timer.SetInterval(0);
             timer.SetInterval(5);
         },
         true},
        {"enabled, then disabled",
         [&](TDIBTimer& timer, int& ticks) {
             timer.SetOnTimer(count(ticks));
             timer.SetEnabled(true);
             timer.SetEnabled(false);
         },
         false},
        {"no handler", [&](TDIBTimer& timer, int&) { timer.SetEnabled(true); }, false},
    };
    for (const Case& c : cases) {
        // Taken before the backend is removed, as Backend() throws without one.
        const int runningBefore = Backend().RunningCount();
        SetDIBTimerBackend(nullptr);
        int ticks = 0;
        TDIBTimer timer;
        timer.SetInterval(5);
        c.setUp(timer, ticks);
        // One more timer that is gone before the platform comes.
        {
            // Destroyed while still waiting. If the install started it all the same, the running
            // count below would be one too high.
            TDIBTimer gone;
            gone.SetOnTimer([](TDIBTimer*) {});
            gone.SetEnabled(true);
            EXPECT_TRUE(gone.Waiting()) << c.how;
        }
        // Without a handler a timer counts as enabled but neither waits nor runs.
        EXPECT_EQ(timer.Enabled(), c.ticks || std::string(c.how) == "no handler") << c.how;
        EXPECT_EQ(timer.Waiting(), c.ticks) << c.how;
        EXPECT_FALSE(timer.Running()) << c.how;

        InstallImagingPlatform();
        // Waiting timers start during the install itself, before any events are processed.
        EXPECT_EQ(timer.Running(), c.ticks) << c.how;
        EXPECT_FALSE(timer.Waiting()) << c.how;
        EXPECT_EQ(Backend().RunningCount(), runningBefore + (c.ticks ? 1 : 0)) << c.how;
        if (c.ticks)
            EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return ticks >= 3; })) << c.how;
        else {
            RunEventsFor(30);
            EXPECT_EQ(ticks, 0) << c.how;
        }
    }
}

TEST(DibTimerBackend, EnableSequencesOnTheUiThreadKeepTicking)
{
    struct Case {
        const char* how;
        std::function<void(TDIBTimer&)> change;
    };
    // 4000000000 fits 32 bits unsigned but exceeds the signed limit of 2147483647; the short
    // interval set right after it must still take over.
    const Case cases[] = {
        {"disabled and enabled again",
         [](TDIBTimer& t) { t.SetEnabled(false), t.SetEnabled(true); }},
        {"new interval", [](TDIBTimer& t) { t.SetInterval(7); }},
        {"new handler", [](TDIBTimer& t) { t.SetOnTimer([](TDIBTimer*) {}); }},
        {"large interval, then short",
         [](TDIBTimer& t) { t.SetInterval(4000000000u), t.SetInterval(5); }},
    };
    for (const Case& c : cases) {
        TDIBTimer timer;
        int ticks = 0;
        timer.SetInterval(5);
        timer.SetOnTimer([&ticks](TDIBTimer*) { ++ticks; });
        timer.SetEnabled(true);
        ASSERT_TRUE(vxtest::ProcessEventsUntil([&] { return ticks >= 1; })) << c.how;
        // The change runs inside a tick, as a handler's would.
        bool changed = false;
        auto handler = [&](TDIBTimer* sender) {
            ++ticks;
            // The flag limits the change to one tick; from then on the handler just counts.
            if (!changed) {
                changed = true;
                c.change(*sender);
            }
        };
        timer.SetOnTimer(handler);
        ASSERT_TRUE(vxtest::ProcessEventsUntil([&] { return changed; })) << c.how;
        EXPECT_TRUE(timer.Enabled()) << c.how;
        EXPECT_TRUE(timer.Running()) << c.how;
        // The handler put in by that case does not count, so there only the timer's state is
        // checked.
        if (std::string(c.how) != "new handler") {
            const int at = ticks;
            EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return ticks >= at + 2; })) << c.how;
        }
    }
}

} // namespace
