#pragma once
// The program's start-up: session log, command line, application object,
// every screen in its fixed order, the donation marker, the desktop layout
// and the backdrop; then the message loop until the main window closes.

#include <string>

// Steps before the application object exists: opens the session log and
// reads the first command-line argument.
void StartSessionLog(const std::string& firstArgument);

// Steps after it exists: creates the screens and lays out the desktop. The
// application object must exist.
void CreateScreensAndLayout(const std::string& firstArgument);

// The same steps as the program takes them before its message loop: every
// screen created, the start-up lines written, the desktop laid out and
// shown.
void ShowDesktopAtStartup(const std::string& firstArgument);

// Runs the whole program and returns its exit status.
int RunProgram(int argc, char** argv);
