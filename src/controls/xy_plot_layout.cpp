/*
 * Sets each side's margin to the largest need among the axes that reach it, takes the field from
 * what remains and lays the axis lines just outside it. The needs come from the axes' current
 * ticks and labels, so limits and formats have to be set first.
 */
#include "controls/xy_plot_layout.h"

#include <algorithm>

TXYFieldRect LayOutXYPlot(TXYAxes axes, int width, int height, int cw, int th)
{
    const int leftMargin = std::max({axes.left.LabelsExtent(cw, th), axes.top.StartOverhang(cw, th),
                                     axes.bottom.StartOverhang(cw, th)}) +
                           axes.left.Margin();
    const int bottomMargin =
        std::max({axes.bottom.LabelsExtent(cw, th), axes.left.StartOverhang(cw, th),
                  axes.right.StartOverhang(cw, th)}) +
        axes.bottom.Margin();
    const int rightMargin = std::max({axes.right.LabelsExtent(cw, th), axes.top.EndOverhang(cw, th),
                                      axes.bottom.EndOverhang(cw, th)}) +
                            axes.right.Margin();
    const int topMargin = std::max({axes.top.LabelsExtent(cw, th), axes.left.EndOverhang(cw, th),
                                    axes.right.EndOverhang(cw, th)}) +
                          axes.top.Margin();
    TXYFieldRect field{leftMargin, topMargin, width - rightMargin, height - bottomMargin};
    // Keeps the line lengths below at 2 or more, even when the margins exceed the drawing.
    field.right = std::max(field.right, field.left + 3);
    field.bottom = std::max(field.bottom, field.top + 3);

    const int fieldHeight = field.bottom - field.top - 1;
    const int fieldWidth = field.right - field.left - 1;
    // Each line spans the field's first to last pixel: with top 10 and bottom 110 this one starts
    // at y 109 and, 99 long, ends at 10.
    axes.left.SetLinePos(field.left - 1, field.bottom - 1, fieldHeight);
    axes.right.SetLinePos(field.right, field.bottom - 1, fieldHeight);
    axes.bottom.SetLinePos(field.left, field.bottom, fieldWidth);
    axes.top.SetLinePos(field.left, field.top - 1, fieldWidth);
    return field;
}
