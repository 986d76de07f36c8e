#pragma once
// What a screen asks of the program around it: the desktop refreshed after
// the screen changed the game, and a wait during which every window stays
// alive. The program installs an implementation over its windows; tests
// install a double that counts. With none installed both do nothing.

class TScreenHost {
public:
    virtual ~TScreenHost() = default;
    virtual void RefreshDesktop() {}
    // Waits while window messages keep being processed.
    virtual void WaitMs(int /*milliseconds*/) {}
};

// Installs the host used from now on (not owned); nullptr installs the
// silent one.
void InstallScreenHost(TScreenHost* host);
TScreenHost& CurrentScreenHost();

// The calls the screens use, under the names they know them by.
void RefreshDesktop();
void WaitMs(int milliseconds);
