// InstallImagingPlatform fills every seam the image library leaves to the
// window system, whatever was there before.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "imaging/dib/dib_timer.h"
#include "imaging/dib/dib_types.h"
#include "imaging/dib/win_dib.h"
#include "imaging/gif/gif_sync.h"
#include "imaging/widgets/dib_canvas.h"
#include "imaging/widgets/imaging_platform.h"
#include "platform/application.h"
#include "platform/colors.h"
#include "platform/ui_thread.h"
#include "test_support.h"

namespace {

TEST(ImagingPlatform, InstallFillsEverySeam)
{
    SetDIBCanvasFactory(nullptr);
    SetDIBSysColorResolver([](int) { return TDIBColor(0x123456); });
    SetDIBTimerBackend(nullptr);
    SetDIBExceptionHandler(nullptr);
    vxgif::SetWakeMainThread(nullptr);

    InstallImagingPlatform();

    TWinDIB dib(2, 2);
    EXPECT_NE(DIBCanvas(dib), nullptr) << "window-system DIBs get a canvas";
    EXPECT_EQ(DIBColorToRGB(clBtnFace), ColorToRGB(clBtnFace)) << "system colours";
    TDIBTimer timer;
    timer.SetOnTimer([](TDIBTimer*) {});
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Running()) << "timers";

    std::string reported;
    Application()->SetExceptionHandler([&](const std::string& message) { reported = message; });
    DIBHandleException(std::runtime_error("from a timer"));
    Application()->SetExceptionHandler(nullptr);
    EXPECT_EQ(reported, "from a timer") << "exceptions of the library's handlers";

    // A painter thread's hand-over wakes the event loop, which runs it.
    std::atomic<bool> ranOnUiThread{false}, done{false};
    std::thread painter([&] {
        vxgif::Synchronize([&] { ranOnUiThread = IsUiThread(); });
        done = true;
    });
    const bool woken = vxtest::ProcessEventsUntil([&] { return done.load(); });
    // Frees the thread even when the event loop was never woken.
    while (!done)
        vxgif::CheckSynchronize();
    painter.join();
    EXPECT_TRUE(woken) << "the event loop ran the painter's call";
    EXPECT_TRUE(ranOnUiThread);
}

} // namespace
