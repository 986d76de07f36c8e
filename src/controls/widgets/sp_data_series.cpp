/*
 * Ties a series to one plot and passes on the changes that affect it. SetPlot leaves the old plot
 * before joining the new one, and the destructor leaves the last, so a plot that goes first has to
 * call PlotDestroyed or plot_ would dangle. Without a plot, the setters just store their values.
 */
#include "controls/widgets/sp_data_series.h"

Tsp_DataSeries::Tsp_DataSeries(QObject* parent) : QObject(parent) {}

Tsp_DataSeries::~Tsp_DataSeries()
{
    if (plot_)
        plot_->RemoveSeries(*this);
}

void Tsp_DataSeries::SetPlot(Tsp_XYPlot* plot)
{
    if (plot == plot_)
        return;
    if (plot_)
        plot_->RemoveSeries(*this);
    plot_ = plot;
    if (plot_)
        plot_->AddSeries(*this);
}

// Uses plot_ unchecked, so callers test it first, as both axis setters do.
void Tsp_DataSeries::RescaleEither(Tsp_Axis& first, Tsp_Axis& second)
{
    if (plot_->AutoScaleAxis(first) || plot_->AutoScaleAxis(second))
        plot_->Invalidate();
}

void Tsp_DataSeries::SetXAxis(Tsp_WhatXAxis which)
{
    if (which == xAxis_)
        return;
    xAxis_ = which;
    if (plot_)
        RescaleEither(plot_->BottomAxis(), plot_->TopAxis());
}

void Tsp_DataSeries::SetYAxis(Tsp_WhatYAxis which)
{
    if (which == yAxis_)
        return;
    yAxis_ = which;
    if (plot_)
        RescaleEither(plot_->LeftAxis(), plot_->RightAxis());
}

void Tsp_DataSeries::SetActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    if (plot_)
        plot_->SeriesChanged(*this);
}

void Tsp_DataSeries::SetLegend(const std::string& legend)
{
    if (legend == legend_)
        return;
    legend_ = legend;
    LegendChanged();
}
