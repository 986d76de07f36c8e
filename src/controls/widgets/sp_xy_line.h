#pragma once
// Tsp_XYLine: a data series drawn as connected segments with point markers.
// The game fills one by switching it off, clearing it, appending a point per
// week or year and switching it on again (one rescale, one repaint).

#include <functional>

#include "controls/widgets/sp_point_attr.h"
#include "controls/widgets/sp_xy_data_series.h"

class Tsp_XYLine : public Tsp_XYDataSeries {
    Q_OBJECT
public:
    explicit Tsp_XYLine(QObject* parent = nullptr);

    // Hidden after construction; its changes repaint the field.
    Tsp_PointAttr PointAttr;
    void SetPointAttr(const Tsp_PointAttr& attr) { PointAttr.Assign(attr); }

    // Draws a point of kind ptCustom: (line, x value, y value, x pixel, y pixel).
    std::function<void(Tsp_XYLine& line, double x, double y, int px, int py)> OnDrawCustomPoint;

    // Stores the point and, on an active series with a plot, draws just the
    // new segment and marker straight on the plot: no rescale, no repaint.
    void AppendPoint(double x, double y);

    void DrawSeries(TCanvas& canvas) override;
    void PaintLegendSymbol(TCanvas& canvas, const TRect& rect) override;

private:
    TPoint PixelOf(int index) const;
    bool OutsideAxes() const;
    void DrawLines(TCanvas& canvas);
    void DrawPoints(TCanvas& canvas);
    // The marker at a pixel: the custom event for ptCustom, else the shape.
    void DrawPoint(TCanvas& canvas, double x, double y, TPoint at);
};

inline constexpr TControlKind ckXYLine = ControlKindOf<Tsp_XYLine>("Tsp_XYLine");
