/*
 * Keeps the slices in the order they were added and paints them afresh on each paint event: first
 * the pie, then the legend if there is one. Clear and Add only change the list and ask for a
 * repaint. PieSliceAngles does the angle arithmetic and gives back each value's index, through
 * which DrawSlices finds the colour. PieRect and DrawLegend split the width at the same 3/5, so
 * the two must change together.
 */
#include "platform/controls/pie_chart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/controls/control_canvas.h"
#include "platform/controls/pie_slices.h"
#include "platform/text_codec.h"

namespace {
constexpr int kMargin = 4;
constexpr int kLegendBox = 10;
// Rounding a ray's end moves it by less than a pixel, while a step of 1/16 degree moves it by
// about 11 pixels at this length.
constexpr double kRayLength = 10000;
} // namespace

TPieChart::TPieChart(QWidget* parent, const std::string& name) : TControl<QWidget>(parent)
{
    setObjectName(ToQt(name));
}

void TPieChart::Clear()
{
    slices_.clear();
    update();
}

void TPieChart::Add(double value, TColor color, const std::string& label)
{
    slices_.push_back({value, color, label});
    update();
}

bool TPieChart::HasLegend() const
{
    return std::any_of(slices_.begin(), slices_.end(),
                       [](const TPieSlice& slice) { return !slice.label.empty(); });
}

QRect TPieChart::PieRect() const
{
    // With a legend the pie keeps the left part and the legend the rest.
    const int room = HasLegend() ? width() * 3 / 5 : width();
    // A 200 by 100 chart with a legend has room 120 and side 100 - 8 = 92, placed at x 14, y 4. A
    // control smaller than its margins gets side 0.
    const int side = std::max(0, std::min(room, height()) - 2 * kMargin);
    return QRect((room - side) / 2, (height() - side) / 2, side, side);
}

void TPieChart::paintEvent(QPaintEvent*)
{
    TControlCanvas canvas(*this);
    DrawSlices(canvas);
    if (HasLegend())
        DrawLegend(canvas);
}

void TPieChart::DrawSlices(TCanvas& canvas) const
{
    std::vector<double> values;
    for (const TPieSlice& slice : slices_)
        values.push_back(slice.value);
    const QRect pie = PieRect();
    // QRect's own centre is rounded to whole pixels: left 14 and width 92 would give 59 instead of
    // 60.
    const QPointF centre = QRectF(pie).center();
    // Points far out on a ray give its angle to well under a pixel.
    auto rayPoint = [&](int angle16) {
        // The sine is subtracted below because screen y grows downwards while the angles grow
        // counter-clockwise.
        const double radians = angle16 / 16.0 * std::numbers::pi / 180.0;
        return TPoint{static_cast<int>(std::lround(centre.x() + kRayLength * std::cos(radians))),
                      static_cast<int>(std::lround(centre.y() - kRayLength * std::sin(radians)))};
    };
    canvas.Pen.Color = clBlack;
    for (const TPieSliceAngles& angles : PieSliceAngles(values)) {
        canvas.Brush.Color = slices_[static_cast<size_t>(angles.index)].color;
        // The slice runs clockwise from its start; Pie goes counter-clockwise
        // from the first ray to the second.
        const TPoint from = rayPoint(angles.startAngle + angles.spanAngle);
        const TPoint to = rayPoint(angles.startAngle);
        canvas.Pie(pie.left(), pie.top(), pie.left() + pie.width(), pie.top() + pie.height(),
                   from.X, from.Y, to.X, to.Y);
    }
}

void TPieChart::DrawLegend(TCanvas& canvas) const
{
    const int lineHeight = std::max(kLegendBox + 2, canvas.TextHeight("Ag"));
    const int left = width() * 3 / 5 + kMargin;
    // Three lines of 16 in a height of 100 start at y 26; a legend too tall to centre starts at
    // the margin and runs off the bottom.
    int top = std::max(kMargin, (height() - lineHeight * static_cast<int>(slices_.size())) / 2);
    for (const TPieSlice& slice : slices_) {
        const int boxTop = top + (lineHeight - kLegendBox) / 2;
        canvas.Pen.Color = clBlack;
        // The text of the line before left the brush clear, so it must be solid again for the box
        // to be filled.
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = slice.color;
        canvas.Rectangle(left, boxTop, left + kLegendBox, boxTop + kLegendBox);
        canvas.Brush.Style = bsClear;
        TRect text = Rect(left + kLegendBox + 4, top, width(), top + lineHeight);
        canvas.DrawText(slice.label, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        top += lineHeight;
    }
}
