#pragma once
// A plot under test: 240 x 180 with fixed limits 0..10 on the left and
// bottom axes, a red line series, and helpers that render and read pixels.

#include <QImage>
#include <QWidget>
#include <memory>

#include "controls/widgets/sp_xy_line.h"
#include "controls/widgets/sp_xy_plot.h"
#include "platform/colors.h"

namespace xytest {

struct PlotFixture {
    QWidget form;
    Tsp_XYPlot* plot = new Tsp_XYPlot(&form);
    Tsp_XYLine* line = new Tsp_XYLine(&form);

    PlotFixture()
    {
        form.resize(260, 200);
        plot->SetBounds(0, 0, 240, 180);
        plot->LeftAxis().SetMinMax(0, 10);
        plot->BottomAxis().SetMinMax(0, 10);
        Tsp_LineAttr red;
        red.SetColor(clRed);
        line->SetLineAttr(red);
        line->SetPlot(plot);
    }

    // Paints the plot as the screen shows it, overlay included.
    QImage Shot() { return plot->grab().toImage(); }

    TPoint PixelOf(double x, double y)
    {
        return Point(plot->BottomAxis().ValueToPixel(x), plot->LeftAxis().ValueToPixel(y));
    }
};

inline TColor At(const QImage& image, int x, int y)
{
    return ColorFromQRgb(image.pixel(x, y));
}

inline TColor At(const QImage& image, TPoint p)
{
    return At(image, p.X, p.Y);
}

} // namespace xytest
