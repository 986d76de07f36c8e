// The image library's timers on the platform's event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <stdexcept>
#include <string>

#include "imaging/dib/dib_timer.h"
#include "imaging/widgets/dib_timer_backend.h"
#include "platform/application.h"

namespace {

TDIBTimerQtBackend& Backend()
{
    auto* backend = dynamic_cast<TDIBTimerQtBackend*>(DIBTimerBackend());
    if (!backend)
        throw std::logic_error("the platform's timer backend is not installed");
    return *backend;
}

// Runs the event loop until the condition holds or the time is up.
bool RunEventsUntil(const std::function<bool()>& done, int milliseconds = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void RunEventsFor(int milliseconds)
{
    RunEventsUntil([] { return false; }, milliseconds);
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
    ASSERT_TRUE(RunEventsUntil([&] { return ticks >= 3; }));

    timer.SetEnabled(false);
    EXPECT_EQ(Backend().RunningCount(), runningBefore);
    const int stoppedAt = ticks;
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
            if (++ticks == 2)
                c.stop(*sender);
        });
        timer.SetEnabled(true);
        ASSERT_TRUE(RunEventsUntil([&] { return ticks >= 2; })) << c.how;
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
    EXPECT_TRUE(RunEventsUntil([&] { return nextTicks >= 1; }));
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
    const bool twice = RunEventsUntil([&] { return reported.size() >= 2; });
    timer.SetEnabled(false);
    Application()->SetExceptionHandler(nullptr);
    ASSERT_TRUE(twice);
    EXPECT_EQ(reported[0], "tick failed");
    EXPECT_EQ(reported[1], "tick failed");
}

} // namespace
