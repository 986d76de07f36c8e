#include "platform/controls/pie_chart.h"

#include <QPainter>
#include <algorithm>

#include "platform/controls/pie_slices.h"
#include "platform/text_codec.h"

namespace {
constexpr int kMargin = 4;
constexpr int kLegendBox = 10;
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
    const int side = std::max(0, std::min(room, height()) - 2 * kMargin);
    return QRect((room - side) / 2, (height() - side) / 2, side, side);
}

void TPieChart::paintEvent(QPaintEvent*)
{
    std::vector<double> values;
    for (const TPieSlice& slice : slices_)
        values.push_back(slice.value);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    const QRect pie = PieRect();
    for (const TPieSliceAngles& angles : PieSliceAngles(values)) {
        painter.setBrush(ToQColor(slices_[static_cast<size_t>(angles.index)].color));
        painter.drawPie(pie, angles.startAngle, angles.spanAngle);
    }
    if (HasLegend())
        DrawLegend(painter);
}

void TPieChart::DrawLegend(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int lineHeight = std::max(kLegendBox + 2, fontMetrics().height());
    const int left = width() * 3 / 5 + kMargin;
    int top = std::max(kMargin, (height() - lineHeight * static_cast<int>(slices_.size())) / 2);
    for (const TPieSlice& slice : slices_) {
        painter.setPen(Qt::black);
        painter.setBrush(ToQColor(slice.color));
        painter.drawRect(left, top + (lineHeight - kLegendBox) / 2, kLegendBox, kLegendBox);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(
            QRect(left + kLegendBox + 4, top, width() - left - kLegendBox - 4, lineHeight),
            Qt::AlignLeft | Qt::AlignVCenter, ToQt(slice.label));
        top += lineHeight;
    }
}
