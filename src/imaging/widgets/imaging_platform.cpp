#include "imaging/widgets/imaging_platform.h"

#include <QCoreApplication>
#include <atomic>
#include <cstdio>

#include "imaging/dib/dib_timer.h"
#include "imaging/dib/dib_types.h"
#include "imaging/gif/gif_sync.h"
#include "imaging/widgets/dib_canvas.h"
#include "imaging/widgets/dib_timer_backend.h"
#include "platform/application.h"
#include "platform/colors.h"
#include "platform/ui_thread.h"

namespace {

// Called by a painter thread after it queued a call: one drain of the
// painters' queue is scheduled on the event loop, however many calls
// arrive before it runs. Waits inside the library drain the same queue
// themselves and run nothing else.
void WakeUiThreadForPainters()
{
    static std::atomic<bool> scheduled{false};
    if (scheduled.exchange(true))
        return;
    if (!QCoreApplication::instance()) {
        scheduled = false;
        return;
    }
    RunOnUiThread([] {
        scheduled = false;
        vxgif::CheckSynchronize();
    });
}

void ReportTimerException(const std::exception& error)
{
    if (Application())
        Application()->ShowException(error.what());
    else
        std::fprintf(stderr, "%s\n", error.what());
}

} // namespace

void InstallImagingPlatform()
{
    SetDIBCanvasFactory([](TCustomWinDIB& dib) { return std::make_unique<TDIBCanvas>(dib); });
    SetDIBSysColorResolver(
        [](int index) { return ColorToRGB(clSystemColor | static_cast<TColor>(index & 0xFF)); });
    static TDIBTimerQtBackend timerBackend;
    SetDIBTimerBackend(&timerBackend);
    SetDIBExceptionHandler(ReportTimerException);
    vxgif::SetMainThread();
    vxgif::SetWakeMainThread(WakeUiThreadForPainters);
}
