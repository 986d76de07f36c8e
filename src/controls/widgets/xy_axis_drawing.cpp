/*
 * Draws a scale's line, tick marks and labels on a canvas. Thickness, marks and labels all grow
 * outward: left of a vertical scale and below a horizontal one, or the opposite way when Mirrored.
 * DrawScaleTicks sets no pen, so the marks use the one the canvas holds.
 */
#include "controls/widgets/xy_axis_drawing.h"

static_assert(lpsSolid == psSolid && lpsDot == psDot && lpsClear == psClear,
              "line attributes store the canvas's pen styles");

void SetPenAttr(TPen& pen, const Tsp_LineAttr& attr)
{
    pen.Color = attr.Color();
    pen.Style = static_cast<TPenStyle>(attr.Style());
    pen.Width = attr.Width();
    pen.Mode = pmCopy;
}

void DrawScaleLine(TCanvas& canvas, const Tsp_Scale& scale, int atStart, int atEnd)
{
    const Tsp_LineAttr& attr = scale.LineAttr;
    if (!attr.Visible())
        return;
    canvas.Pen.Color = attr.Color();
    canvas.Pen.Style = static_cast<TPenStyle>(attr.Style());
    // Thickness is built from parallel one-pixel lines, since a wide pen would spread to both
    // sides.
    canvas.Pen.Width = 1;
    canvas.Pen.Mode = pmCopy;
    // Each further pixel of thickness lies outside the field.
    const int outward = scale.Mirrored() ? 1 : -1;
    for (int i = 0; i < attr.Width(); ++i) {
        if (scale.Vertical()) {
            const int x = scale.LineX() + outward * i;
            // LineY is the lower end, as y grows downward. With LineY 100, length 50, atStart 2
            // and atEnd 3, the line goes from 47 to an end point of 103.
            canvas.MoveTo(x, scale.LineY() - scale.LineLength() - atEnd);
            canvas.LineTo(x, scale.LineY() + atStart + 1);
        } else {
            const int y = scale.LineY() - outward * i;
            canvas.MoveTo(scale.LineX() - atStart, y);
            canvas.LineTo(scale.LineX() + scale.LineLength() + atEnd + 1, y);
        }
    }
}

namespace {

void DrawVerticalTicks(TCanvas& canvas, const Tsp_Scale& scale, int w, int h, bool marks,
                       bool labels)
{
    const int side = scale.Mirrored() ? 1 : -1;
    // The first pixel beyond the line: with LineX 40 and width 3, unmirrored, the line covers 40
    // to 38 and the marks start at 37.
    const int x0 = scale.LineX() + side * w;
    for (int i = 0; i < scale.Ticks(); ++i) {
        const int y = scale.TickPixel(i);
        if (marks) {
            canvas.MoveTo(x0, y);
            canvas.LineTo(x0 + side * 4, y);
        }
        if (labels) {
            const std::string text = scale.TickLabel(i);
            // Left of the scale the text width is subtracted, so labels of different lengths end
            // at the same x.
            const int x = scale.Mirrored() ? x0 + 5 : x0 - 5 - canvas.TextWidth(text);
            canvas.TextOut(x, y - h / 2, text);
        }
    }
}

void DrawHorizontalTicks(TCanvas& canvas, const Tsp_Scale& scale, int w, int h, bool marks,
                         bool labels)
{
    const int side = scale.Mirrored() ? -1 : 1;
    const int y0 = scale.LineY() + side * w;
    for (int i = 0; i < scale.Ticks(); ++i) {
        const int x = scale.TickPixel(i);
        if (marks) {
            canvas.MoveTo(x, y0);
            canvas.LineTo(x, y0 + side * 4);
        }
        if (labels) {
            const std::string text = scale.TickLabel(i);
            // Above the line the text height is taken off as well, to keep the same gap of 5.
            const int y = scale.Mirrored() ? y0 - h - 5 : y0 + 5;
            canvas.TextOut(x - canvas.TextWidth(text) / 2, y, text);
        }
    }
}

} // namespace

void DrawScaleTicks(TCanvas& canvas, const Tsp_Scale& scale)
{
    const bool marks = !scale.Has(sfNoTickMarks);
    const bool labels = !scale.Has(sfNoTickLabels);
    if (!marks && !labels)
        return;
    const int w = scale.LineAttr.Width();
    // One digit's height stands for every label's.
    const int h = canvas.TextHeight("8");
    if (scale.Vertical())
        DrawVerticalTicks(canvas, scale, w, h, marks, labels);
    else
        DrawHorizontalTicks(canvas, scale, w, h, marks, labels);
}
