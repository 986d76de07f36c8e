#pragma once
// The screens' host of the tests: it counts the desktop refreshes the
// screens ask for and adds up their waits, without waiting.

#include "platform/screen_host.h"

class CountingScreenHost : public TScreenHost {
public:
    void RefreshDesktop() override { ++refreshes; }
    void WaitMs(int milliseconds) override { waitedMs += milliseconds; }
    int refreshes = 0;
    int waitedMs = 0;
};
