#pragma once
// The classic frame drawing the Mx controls use without a visual style:
// raised and sunken two-pixel edges, arrow buttons, push buttons and the
// checkered scroll-bar track.

#include "platform/canvas.h"

enum TMxArrow { arUp, arDown };

// Light and highlight on the top-left, dark shadow and shadow on the
// bottom-right; rect shrinks to the inside.
void DrawRaisedEdge(TCanvas& canvas, TRect& rect);
// Shadow and dark shadow on the top-left, highlight and light on the
// bottom-right; rect shrinks to the inside.
void DrawSunkenEdge(TCanvas& canvas, TRect& rect);

// A button face with a black triangle. Flat draws a one-pixel shadow frame
// and moves the arrow a pixel down and right; inactive draws the arrow
// etched grey.
void DrawArrowButton(TCanvas& canvas, const TRect& rect, TMxArrow arrow, bool flat, bool inactive);
// A raised push-button face in clBtnFace.
void DrawPushButtonFace(TCanvas& canvas, const TRect& rect);

// The one-pixel checkerboard of clBtnHighlight and clScrollBar.
void FillCheckered(TCanvas& canvas, const TRect& rect);
