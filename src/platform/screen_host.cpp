/*
 * Forwards each free call to the installed host, or to a do-nothing default object, so no caller
 * has to test for null.
 */
#include "platform/screen_host.h"

namespace {

TScreenHost silentHost;
TScreenHost* installedHost = nullptr;

} // namespace

void InstallScreenHost(TScreenHost* host)
{
    installedHost = host;
}

TScreenHost& CurrentScreenHost()
{
    return installedHost ? *installedHost : silentHost;
}

void RefreshDesktop()
{
    CurrentScreenHost().RefreshDesktop();
}

void WaitMs(int milliseconds)
{
    CurrentScreenHost().WaitMs(milliseconds);
}
