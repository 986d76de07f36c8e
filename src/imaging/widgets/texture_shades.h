#pragma once
// The texture panel's drop shades under its children: label text and shape
// outlines drawn black on white into a mask, blurred and blended into the
// panel's face (the panel's UpdateShadeObjects and DrawShades live with
// these in texture_shades.cpp).

#include <string>

#include "imaging/dib/texture_drop_shade.h"
#include "platform/bitmap.h"

class QWidget;
class TCanvas;
class TLabel;
class TShape;
class TEZTexturePanel;

// Blurs a 24-bit bitmap; nothing for a radius of 0.001 or less. Raises
// std::runtime_error "GBlur only works for 24-bit bitmaps" for any other
// pixel format.
void GBlur(TBitmap& bitmap, double radius);

// The label's caption in black on white, in the label's font, drawn on the
// canvas at (offset, offset); wrapped at the label's width when it wraps
// words. Nothing for an empty caption.
void RenderLabelText(const TLabel& label, TCanvas& canvas, int offset);

// "None" for menus, splitters and bevels, "Shape", "Label", "Window", and
// "EZTex" for a texture panel.
std::string KindNameFor(const QWidget& control);

void DrawLabelShade(const TTextureView& face, const TLabel& label, const TShadeStyle& style);
void DrawShapeShade(const TTextureView& face, const TShape& shape, const TShadeStyle& style);
void DrawPanelShapeShade(const TTextureView& face, TEZTexturePanel& panel,
                         const TShadeStyle& style);
