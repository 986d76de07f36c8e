#pragma once
// TControlCanvas: the canvas a graphic control paints with inside its paint
// event. Like the framework's control canvas it starts with the control's
// font and its text colour, and a brush in the control's background colour,
// so a handler that only draws text gets the control's look.

#include <QWidget>

#include "platform/canvas.h"

class TControlCanvas : public TCanvas {
public:
    // Only while the control handles its paint event.
    explicit TControlCanvas(QWidget& control);
};

// The widget's font as a canvas font (name, point size, style, colour).
TFont CanvasFontOf(const QWidget& control);
