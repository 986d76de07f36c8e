#pragma once
// Which colours a texture panel's two bevels take, and which of them show:
// the outer frame only while the inner bevel is plain, the inner frame only
// when neither of its colours is the face colour.

#include "platform/colors.h"
#include "platform/controls/frame_3d.h"

struct TBevelColors {
    TColor OuterTopLeft, OuterBottomRight;
    TColor InnerTopLeft, InnerBottomRight;
    bool DrawOuter = false;
    bool DrawInner = false;
};

TBevelColors ChooseBevelColors(TBevelCut outer, TBevelCut inner, TColor face);
