#pragma once
// The window the player must answer lies above every other window of the
// program. While a modal window shows (a form shown modally, a message box,
// an input box) it stays on top, and the windows that otherwise stay on top
// (the tutor, tool windows) leave the top layer to it. A window manager
// raises a window the player clicks even when the modal window keeps the
// click from it: left in the top layer, the tutor then covered the modal
// window's buttons, and only the keys could answer it. Once no modal window
// shows, those windows stay on top again.

// Starts keeping the layers; once per program, after the application object
// exists.
void KeepModalWindowsOnTop();
