#pragma once
// The window system's close requests for windows a modal form blocks. Qt
// drops them, as it drops all input to blocked windows, so a close box did
// nothing until the pop-up was answered. Here the main form's request closes
// it, which ends the program; any other blocked window's request closes the
// modal form in front, as that form's own close box would.

class QWidget;

// Starts passing the requests on; once per program, after the application
// object exists. Does nothing on window systems without such requests.
void PassCloseRequestsOfBlockedWindows();

// Answers a close request for `window` while a modal form is open, from the
// message loop; false when no modal form blocks `window` (the modal form
// itself, a window it owns, or no modal form open), which Qt answers itself.
bool AnswerCloseRequestOfBlockedWindow(QWidget& window);
