/*
 * Keeps one program-wide observer pointer and falls back to a silent default while none is set.
 */
#include "model/turn_observer.h"

namespace {

TTurnObserver quietObserver;
// The object must stay alive until another observer or nullptr replaces it here.
TTurnObserver* installedObserver = nullptr;

} // namespace

void InstallTurnObserver(TTurnObserver* observer)
{
    installedObserver = observer;
}

TTurnObserver& CurrentTurnObserver()
{
    return installedObserver ? *installedObserver : quietObserver;
}
