#pragma once
// Connects the start screen with the desktop behind it: the desktop's start
// timer opens it (not with "/EDITOR"), it covers the desktop while it shows,
// its "Start" and "Load" run the new-game and load sequences, and its Exit
// ends the program through the desktop.

#include <string>

// Needs every screen created.
void ConnectStartScreen(const std::string& firstArgument);
