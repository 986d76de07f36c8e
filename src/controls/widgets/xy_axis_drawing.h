#pragma once
// Drawing of a plot axis on a canvas: its line (as thick as the line's
// width, growing outward from the field) and its tick marks and labels.

#include "controls/xy_scale.h"
#include "platform/canvas.h"

// The line, lengthened by atStart and atEnd pixels to close the corners.
void DrawScaleLine(TCanvas& canvas, const Tsp_Scale& scale, int atStart, int atEnd);
// Tick marks and labels with the canvas's current pen and font.
void DrawScaleTicks(TCanvas& canvas, const Tsp_Scale& scale);

// A plot line's pen: colour, style and width of the attributes, copy mode.
void SetPenAttr(TPen& pen, const Tsp_LineAttr& attr);
