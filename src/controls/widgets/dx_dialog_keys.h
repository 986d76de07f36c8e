#pragma once
// Keys that no control of a form handled travel up to the form. There the
// form's dx controls are offered them in child order, first as a possible
// caption accelerator, then as a dialog key (Enter for the focused or
// default button, Escape for the cancel button); the first that takes the
// key ends the pass.

class QWidget;

// Starts the pass on the window (once per window; later calls do nothing).
void WatchDialogKeys(QWidget& window);
