/*
 * Stores points and tells the plot how much a change affects. Changed data goes through
 * DataChanged(0), changed attributes through DataChanged(1), and both are dropped while the series
 * is inactive or has no plot.
 */
#include "controls/widgets/sp_xy_data_series.h"

Tsp_XYDataSeries::Tsp_XYDataSeries(QObject* parent) : Tsp_DataSeries(parent)
{
    LineAttr.OnChange = [this] { AttributeChanged(&LineAttr); };
}

void Tsp_XYDataSeries::SetLineAttr(const Tsp_LineAttr& attr)
{
    if (LineAttr.IsSame(attr))
        return;
    LineAttr.Assign(attr);
    LineAttr.Changed();
}

void Tsp_XYDataSeries::AddXY(double x, double y)
{
    StorePoint(x, y);
    if (!Plot())
        return;
    DataChanged(0);
    Plot()->repaint();
}

void Tsp_XYDataSeries::ClearPoints()
{
    // Read before Clear, which empties the count; clearing an already empty series must not
    // rescale the plot.
    const bool hadPoints = Count() > 0;
    points_.Clear();
    if (Active() && hadPoints && Plot())
        DataChanged(0);
}

void Tsp_XYDataSeries::DataChanged(int kind)
{
    if (!Active() || !Plot())
        return;
    if (kind == 0)
        Plot()->SeriesChanged(*this);
    else
        Plot()->InvalidateParts(false, false, true);
}

void Tsp_XYDataSeries::AttributeChanged(const void* /*sender*/)
{
    if (Plot())
        DataChanged(1);
}
