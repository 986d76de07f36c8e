#pragma once
// What lies behind a windowless control, painted onto its canvas: the
// parent's background and the windowless siblings stacked below it. A
// control that shows through (the Kx labels, the animator) paints this
// first.

class QWidget;
class TCanvas;

// Canvas (0, 0) is the control's top-left corner. Nothing without a
// control or parent.
void PaintParentBackground(QWidget* control, TCanvas& canvas);

// True while a widget is being painted into such a copy, so that it can
// leave out what belongs on screen only (a focus frame, a caret).
bool IsPaintingCopy(const QWidget* widget);
