#pragma once
// How the market reports open and close as a player expects: over a modal
// window they can still be used, and Escape closes them as their close
// button does.

class TForm;

// Shows the report afresh (closed first when it is showing, so it refills).
// From the desktop it is modeless. Over a modal window, which takes every
// click and key from the windows it does not own, the report is shown
// modally in its turn: the player uses it, closes it and is back in the
// window below.
void ShowReportWindow(TForm& report);

// Escape pressed in the window, and left unused by its controls, closes it.
void CloseOnEscape(TForm& window);
