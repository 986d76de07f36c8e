#pragma once
// The plot's layout: the data field inside the control, leaving each side
// the room its axis labels, the neighbouring axes' label overhangs and the
// axis margin need, and the four axis lines along the field's edges.

#include "controls/xy_axis.h"

struct TXYAxes {
    Tsp_Axis& left;
    Tsp_Axis& right;
    Tsp_Axis& bottom;
    Tsp_Axis& top;
};

// The field as (left, top, right, bottom), right and bottom excluded.
struct TXYFieldRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Computes the field for a drawing of width x height and puts the axis
// lines along it; a field narrower or lower than 3 pixels is widened.
TXYFieldRect LayOutXYPlot(TXYAxes axes, int width, int height, int charWidth, int textHeight);
