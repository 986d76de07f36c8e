/*
 * Draws a series by turning its values into pixels through its two axes. DrawSeries paints the
 * whole series on the given canvas, lines first so that markers lie on top, while AppendPoint adds
 * just the newest segment and marker to the plot's drawing canvas. Both take pen and brush from
 * LineAttr or PointAttr right before drawing and send markers through DrawPoint.
 */
#include "controls/widgets/sp_xy_line.h"

#include <array>
#include <cstdlib>

#include "controls/widgets/xy_axis_drawing.h"

namespace {

// Beyond this a pixel is far away; a segment with both ends far is skipped.
constexpr int FarPixel = 16000;

bool IsFar(TPoint p)
{
    return std::abs(p.X) > FarPixel || std::abs(p.Y) > FarPixel;
}

} // namespace

Tsp_XYLine::Tsp_XYLine(QObject* parent) : Tsp_XYDataSeries(parent)
{
    PointAttr.OnChange = [this] { AttributeChanged(&PointAttr); };
}

TPoint Tsp_XYLine::PixelOf(int index) const
{
    return Point(XAxisObject().ValueToPixel(XValue(index)),
                 YAxisObject().ValueToPixel(YValue(index)));
}

void Tsp_XYLine::AppendPoint(double x, double y)
{
    StorePoint(x, y);
    if (!Plot() || !Active())
        return;
    Tsp_XYPlot& plot = *Plot();
    if (plot.BufferedDisplay())
        plot.InvalidateCache();
    TCanvas& canvas = plot.DrawCanvas();
    const TRect field = plot.FieldRect();
    const TRect saved = canvas.ClipRect();
    canvas.SetClipRect(field);
    // The point stored above is now the last one, so the new segment runs from Count() - 2 to
    // Count() - 1.
    const TPoint p2 = PixelOf(Count() - 1);
    if (LineAttr.Visible() && Count() >= 2) {
        const TPoint p1 = PixelOf(Count() - 2);
        // One end inside the field is enough; the clip rectangle cuts off what sticks out.
        if (field.Contains(p1) || field.Contains(p2)) {
            SetPenAttr(canvas.Pen, LineAttr);
            canvas.Brush.Style = bsClear;
            canvas.MoveTo(p1.X, p1.Y);
            canvas.LineTo(p2.X, p2.Y);
        }
    }
    if (PointAttr.Visible() && field.Contains(p2)) {
        PointAttr.SetPenAttr(canvas.Pen);
        canvas.Brush = PointAttr;
        DrawPoint(canvas, x, y, p2);
    }
    canvas.SetClipRect(saved);
    plot.update();
}

bool Tsp_XYLine::OutsideAxes() const
{
    // The zeros are placeholders: the extremes leave them untouched when there are no points,
    // which DrawSeries rules out before calling.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    MinX(minX);
    MaxX(maxX);
    MinY(minY);
    MaxY(maxY);
    const Tsp_Axis& xAxis = XAxisObject();
    const Tsp_Axis& yAxis = YAxisObject();
    // Data from 0 to 10 on an axis from 20 to 30 is outside, as 10 < 20; data that just touches a
    // limit is not.
    return minX > xAxis.Max() || maxX < xAxis.Min() || minY > yAxis.Max() || maxY < yAxis.Min();
}

void Tsp_XYLine::DrawSeries(TCanvas& canvas)
{
    const bool lines = LineAttr.Visible() && Count() >= 2;
    if (Count() == 0 || !Plot() || (!PointAttr.Visible() && !lines))
        return;
    if (OutsideAxes())
        return;
    if (lines && LineAttr.Style() != lpsClear)
        DrawLines(canvas);
    if (PointAttr.Visible())
        DrawPoints(canvas);
}

void Tsp_XYLine::DrawLines(TCanvas& canvas)
{
    SetPenAttr(canvas.Pen, LineAttr);
    canvas.Brush.Style = bsClear;
    TPoint p1 = PixelOf(0);
    for (int i = 1; i < Count(); ++i) {
        const TPoint p2 = PixelOf(i);
        // A segment from x = 100 to x = 20000 is still drawn, one from 20000 to 30000 is not.
        if (!IsFar(p1) || !IsFar(p2)) {
            const std::array<TPoint, 2> segment = {p1, p2};
            canvas.Polyline(segment);
        }
        // Advances after a skipped segment too, so the next one starts at its true neighbour.
        p1 = p2;
    }
}

void Tsp_XYLine::DrawPoints(TCanvas& canvas)
{
    PointAttr.SetPenAttr(canvas.Pen);
    // Copies just the brush part of PointAttr, its colour and style.
    canvas.Brush = PointAttr;
    const TRect field = Plot()->FieldRect();
    for (int i = 0; i < Count(); ++i) {
        const TPoint p = PixelOf(i);
        if (field.Contains(p))
            DrawPoint(canvas, XValue(i), YValue(i), p);
    }
}

void Tsp_XYLine::DrawPoint(TCanvas& canvas, double x, double y, TPoint at)
{
    if (PointAttr.Kind() != ptCustom)
        DrawPointShape(canvas, PointAttr, at.X, at.Y);
    else if (OnDrawCustomPoint)
        OnDrawCustomPoint(*this, x, y, at.X, at.Y);
}

void Tsp_XYLine::PaintLegendSymbol(TCanvas& canvas, const TRect& rect)
{
    if (!LineAttr.Visible() && !PointAttr.Visible())
        return;
    // Saved and put back at the end, so the caller's pen and brush survive the symbol.
    const TPen pen = canvas.Pen;
    const TBrush brush = canvas.Brush;
    const int ym = (rect.Top + rect.Bottom) / 2;
    if (LineAttr.Visible()) {
        SetPenAttr(canvas.Pen, LineAttr);
        canvas.Brush.Style = bsClear;
        canvas.MoveTo(rect.Left + 1, ym);
        canvas.LineTo(rect.Right, ym);
    }
    if (PointAttr.Visible()) {
        PointAttr.SetPenAttr(canvas.Pen);
        canvas.Brush = PointAttr;
        // The symbol stands for no data point, so a custom handler receives 0 for both values and
        // the centre of the rectangle as its pixel.
        DrawPoint(canvas, 0, 0, Point((rect.Left + rect.Right) / 2, ym));
    }
    canvas.Pen = pen;
    canvas.Brush = brush;
}
