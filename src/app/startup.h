#pragma once
// The program's start-up: session log, command line, application object,
// every screen in its fixed order, the donation marker, the desktop layout
// and the backdrop; then the message loop until the main window closes.

#include <memory>
#include <string>

class QObject;

// Steps before the application object exists: opens the session log and
// reads the first command-line argument.
void StartSessionLog(const std::string& firstArgument);

// Steps after it exists: creates the screens and lays out the desktop. The
// application object must exist.
void CreateScreensAndLayout(const std::string& firstArgument);

// The same steps as the program takes them, ending with the desktop shown.
// Unless the first argument needs every screen before the message loop (the
// editor and language-file switches), only the screens the desktop and the
// start screen need are created here, and the desktop shows at once; the
// object returned creates the others in idle time once the start screen has
// been painted, in start-up order, and all that are left before any input
// of the player reaches a window, then writes the start-up lines that follow
// the screens' creation. Keep it until the message loop ends.
std::unique_ptr<QObject> ShowDesktopAtStartup(const std::string& firstArgument);

// Runs the whole program and returns its exit status.
int RunProgram(int argc, char** argv);
