#include "platform/gif_widget_hand_over.h"

#include <QCoreApplication>

#include "imaging/gif/gif_sync.h"
#include "platform/ui_thread.h"

namespace {

// Called by a painter thread after it queued a call. A painter waits for
// each call it queues, so each painter has at most one wake-up in flight:
// one queued event per wake-up cannot flood the loop, and no shared
// "already scheduled" flag can get stuck when an event is dropped.
void WakeUiThreadForPainters()
{
    if (!QCoreApplication::instance())
        return;
    RunOnUiThread([] { vxgif::CheckSynchronize(); });
}

} // namespace

void InstallGIFHandOver()
{
    if (!IsUiThread())
        return;
    vxgif::SetMainThread();
    vxgif::SetWakeMainThread(WakeUiThreadForPainters);
}
