#pragma once
// Text drawn twice: first a copy shifted by the shadow offset in the shadow
// colour, then the text itself in the canvas's font colour on top.

#include <string>

#include "kxcontrols/kx_shadow_geometry.h"
#include "platform/canvas.h"

// Draws (or with DT_CALCRECT measures) text into rect with the DrawText
// format; rect becomes the union of the text's and the shadow's rectangles.
// Returns the shadow call's text height, plus the shadow size when positive.
int PaintShadowedText(TCanvas& canvas, const std::string& text, TRect& rect, unsigned format,
                      int shadowSize, TColor shadowColor, TShadowPosition shadowPos);
