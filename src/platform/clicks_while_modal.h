#pragma once
// Controls that answer a click even while a modal window blocks their
// window. Qt drops every click on a blocked window, so the turn window's
// Stop did nothing while the week's boxes and screens were up, one after
// the other, and a player who clicked it between them never stopped the run.

class QWidget;

// The control's left clicks reach it while a modal window is open (on
// window systems that hand the program their events, X11); otherwise they
// go as usual. The control must outlive the program's message loop.
void KeepClickableWhileModal(QWidget& control);
