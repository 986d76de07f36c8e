/*
 * Keeps a marker registered with its plot under its current whenDraw_, and asks for a field
 * repaint when its axes or visibility change. Setting a value it already has does nothing.
 */
#include "controls/widgets/sp_plot_marker.h"

Tsp_PlotMarker::Tsp_PlotMarker(QObject* parent) : QObject(parent) {}

Tsp_PlotMarker::~Tsp_PlotMarker()
{
    if (plot_)
        plot_->RemoveMarker(*this, whenDraw_);
}

void Tsp_PlotMarker::SetPlot(Tsp_XYPlot* plot)
{
    if (plot == plot_)
        return;
    if (plot_)
        plot_->RemoveMarker(*this, whenDraw_);
    plot_ = plot;
    if (plot_)
        plot_->AddMarker(*this, whenDraw_);
}

void Tsp_PlotMarker::SetWhenDraw(Tsp_WhenDrawMarker when)
{
    if (when == whenDraw_)
        return;
    // RemoveMarker is given the value the marker was added with, so this has to run before
    // whenDraw_ changes; AddMarker then files it under the new one.
    if (plot_)
        plot_->RemoveMarker(*this, whenDraw_);
    whenDraw_ = when;
    if (plot_)
        plot_->AddMarker(*this, whenDraw_);
}

void Tsp_PlotMarker::SetXAxis(Tsp_WhatXAxis which)
{
    if (which == xAxis_)
        return;
    xAxis_ = which;
    RepaintField();
}

void Tsp_PlotMarker::SetYAxis(Tsp_WhatYAxis which)
{
    if (which == yAxis_)
        return;
    yAxis_ = which;
    RepaintField();
}

void Tsp_PlotMarker::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    RepaintField();
}

void Tsp_PlotMarker::RepaintField()
{
    if (plot_)
        plot_->InvalidateParts(false, false, true);
}
