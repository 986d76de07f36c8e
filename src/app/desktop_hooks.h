#pragma once
// Connects the desktop's options with the rest of the program: its
// "Run without background." box applies the display mode to every window
// that follows it, and its " Help" opens the company knowledge page. The
// end screen quietens the desktop and brings its annual report in front.

// Needs every screen created.
void ConnectDesktop();
