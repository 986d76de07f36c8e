#pragma once
// Tsp_PlotMarker: something drawn into a plot's field before or after the
// series, on a chosen pair of the plot's axes. A new marker is invisible,
// drawn before the series, on the bottom and left axes.

#include <QObject>

#include "controls/widgets/sp_xy_plot.h"

class Tsp_PlotMarker : public QObject {
    Q_OBJECT
public:
    explicit Tsp_PlotMarker(QObject* parent = nullptr);
    ~Tsp_PlotMarker() override;

    Tsp_XYPlot* Plot() const { return plot_; }
    void SetPlot(Tsp_XYPlot* plot);
    Tsp_WhenDrawMarker WhenDraw() const { return whenDraw_; }
    void SetWhenDraw(Tsp_WhenDrawMarker when);
    Tsp_WhatXAxis XAxis() const { return xAxis_; }
    void SetXAxis(Tsp_WhatXAxis which);
    Tsp_WhatYAxis YAxis() const { return yAxis_; }
    void SetYAxis(Tsp_WhatYAxis which);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // The selected axes; only while the marker has a plot.
    Tsp_Axis& XAxisObject() const { return plot_->XAxisOf(xAxis_); }
    Tsp_Axis& YAxisObject() const { return plot_->YAxisOf(yAxis_); }

    // Draws on the plot's drawing canvas.
    virtual void Draw(TCanvas& canvas) = 0;
    // The plot is going away.
    void PlotDestroyed() { plot_ = nullptr; }

private:
    void RepaintField();

    Tsp_WhenDrawMarker whenDraw_ = dmBeforeSeries;
    bool visible_ = false;
    Tsp_XYPlot* plot_ = nullptr;
    Tsp_WhatXAxis xAxis_ = dsxBottom;
    Tsp_WhatYAxis yAxis_ = dsyLeft;
};
