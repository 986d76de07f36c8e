#pragma once
// The window a dialog belongs to when it opens: the one the player is
// answering or working in. A dialog made transient for it is kept above it
// by the window manager; one transient only for the desktop (or for the main
// window) could open behind a window that stays on top, modal and unseen.

class QWidget;

// The modal window being answered, else the active window, else the main
// form; never the opening window itself, and only a shown window. nullptr
// when none is shown.
QWidget* DialogOwner(const QWidget* opening = nullptr);

// Gives a box the owner as its parent window. Shown modally, the box stays
// on top of every window besides (platform/modal_layer.h).
void KeepAboveOwner(QWidget& box, QWidget* owner);
