#pragma once
// Tsp_DataSeries: the abstract data series of a plot. It belongs to one
// plot, refers to one of its x axes and one of its y axes, can be switched
// off (inactive series neither draw nor count for automatic limits) and
// carries a legend text.

#include <QObject>
#include <string>

#include "controls/widgets/sp_xy_plot.h"

class Tsp_DataSeries : public QObject {
    Q_OBJECT
public:
    explicit Tsp_DataSeries(QObject* parent = nullptr);
    ~Tsp_DataSeries() override;

    Tsp_XYPlot* Plot() const { return plot_; }
    void SetPlot(Tsp_XYPlot* plot);
    Tsp_WhatXAxis XAxis() const { return xAxis_; }
    void SetXAxis(Tsp_WhatXAxis which);
    Tsp_WhatYAxis YAxis() const { return yAxis_; }
    void SetYAxis(Tsp_WhatYAxis which);
    bool Active() const { return active_; }
    void SetActive(bool active);
    const std::string& Legend() const { return legend_; }
    void SetLegend(const std::string& legend);

    // The axes the series draws on; only while it has a plot.
    Tsp_Axis& XAxisObject() const { return plot_->XAxisOf(xAxis_); }
    Tsp_Axis& YAxisObject() const { return plot_->YAxisOf(yAxis_); }

    virtual void DrawSeries(TCanvas& canvas) = 0;
    // False when there are no points (value untouched).
    virtual bool MinX(double& value) const = 0;
    virtual bool MaxX(double& value) const = 0;
    virtual bool MinY(double& value) const = 0;
    virtual bool MaxY(double& value) const = 0;
    virtual void PaintLegendSymbol(TCanvas& /*canvas*/, const TRect& /*rect*/) {}

    // The plot is going away.
    void PlotDestroyed() { plot_ = nullptr; }

protected:
    virtual void LegendChanged() {}

private:
    // Rescales the two given axes in turn, the second only when the first
    // has no data; repaints the plot when one of them had.
    void RescaleEither(Tsp_Axis& first, Tsp_Axis& second);

    Tsp_XYPlot* plot_ = nullptr;
    Tsp_WhatXAxis xAxis_ = dsxBottom;
    Tsp_WhatYAxis yAxis_ = dsyLeft;
    bool active_ = true;
    std::string legend_;
};
