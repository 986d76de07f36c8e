#pragma once
// Tsp_XYDataSeries: a data series holding (x, y) points with running
// extremes, drawn with its LineAttr. AddXY rescales and repaints the plot
// for each point; the line series' AppendPoint draws only what is new.

#include "controls/widgets/sp_data_series.h"
#include "controls/xy_point_store.h"

class Tsp_XYDataSeries : public Tsp_DataSeries {
    Q_OBJECT
public:
    explicit Tsp_XYDataSeries(QObject* parent = nullptr);

    // Black, solid, width 1, visible; its changes repaint the field.
    Tsp_LineAttr LineAttr;
    void SetLineAttr(const Tsp_LineAttr& attr);

    // Stores the point, rescales and repaints the plot at once.
    void AddXY(double x, double y);
    // Forgets the points; an active series with points rescales its plot.
    void ClearPoints();

    int Count() const { return points_.Count(); }
    double XValue(int index) const { return points_.X(index); }
    double YValue(int index) const { return points_.Y(index); }
    const TXYPointStore& Points() const { return points_; }

    bool MinX(double& value) const override { return Read(points_.MinX(), value); }
    bool MaxX(double& value) const override { return Read(points_.MaxX(), value); }
    bool MinY(double& value) const override { return Read(points_.MinY(), value); }
    bool MaxY(double& value) const override { return Read(points_.MaxY(), value); }

protected:
    // 0: the data changed (rescale and repaint); 1: only repaint the field.
    void DataChanged(int kind);
    virtual void AttributeChanged(const void* sender);
    void StorePoint(double x, double y) { points_.Append(x, y); }

private:
    static bool Read(std::optional<double> extreme, double& value)
    {
        if (extreme)
            value = *extreme;
        return extreme.has_value();
    }

    TXYPointStore points_;
};
