#pragma once
// TPieChart: a pie of values, each slice in its own colour, with a legend
// of the slices' labels beside it when any slice has one. It paints
// through the control's canvas, so slices have the window system's hard
// edges.

#include <QWidget>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/colors.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

struct TPieSlice {
    double value;
    TColor color;
    std::string label;
};

class TPieChart : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TPieChart(QWidget* parent, const std::string& name = {});

    void Clear();
    void Add(double value, TColor color, const std::string& label = {});
    const std::vector<TPieSlice>& Slices() const { return slices_; }
    // The square the pie is drawn in.
    QRect PieRect() const;

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasLegend() const;
    void DrawSlices(TCanvas& canvas) const;
    void DrawLegend(TCanvas& canvas) const;

    std::vector<TPieSlice> slices_;
};

inline constexpr TControlKind ckPieChart = ControlKindOf<TPieChart>("TPieChart");
