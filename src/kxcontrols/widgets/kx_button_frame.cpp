/*
 * Paints a button's bevel as nested one-pixel rings from the outside in, and supplies the
 * checkered pattern for a button held down in a group.
 */
#include "kxcontrols/widgets/kx_button_frame.h"

#include <memory>

#include "platform/bitmap.h"

namespace {

// An even size keeps the checks unbroken where the pattern repeats.
constexpr int kPatternSize = 8;

} // namespace

TRect PaintButtonFrame(TCanvas& canvas, TRect rect, bool isDown, bool isFlat, TButtonStyle style)
{
    // With kNewStyleControls true, only bsWin31 leads to the old look.
    const bool newStyle = style == bsNew || (style == bsAutoDetect && kNewStyleControls);
    if (!isDown) {
        if (newStyle) {
            // Frame3D moves rect in by the ring it drew, so the next call draws inside it and the
            // order of calls matters.
            canvas.Frame3D(rect, clBtnHighlight, isFlat ? clBtnShadow : clWindowFrame, 1);
            if (!isFlat)
                canvas.Frame3D(rect, clBtnFace, clBtnShadow, 1);
        } else if (isFlat) {
            canvas.Frame3D(rect, clBtnHighlight, clWindowFrame, 1);
        } else {
            canvas.Frame3D(rect, clWindowFrame, clWindowFrame, 1);
            canvas.Frame3D(rect, clBtnHighlight, clBtnShadow, 1);
        }
    } else if (newStyle) {
        canvas.Frame3D(rect, clWindowFrame, clBtnHighlight, 1);
        if (!isFlat)
            canvas.Frame3D(rect, clBtnShadow, clBtnFace, 1);
    } else if (isFlat) {
        canvas.Frame3D(rect, clWindowFrame, clBtnHighlight, 1);
    } else {
        canvas.Frame3D(rect, clWindowFrame, clWindowFrame, 1);
        // A shadow along the left and the top only: the old look of a
        // pressed button.
        canvas.Pen.Color = clBtnShadow;
        canvas.Pen.Width = 1;
        canvas.Pen.Style = psSolid;
        canvas.MoveTo(rect.Left, rect.Bottom - 1);
        canvas.LineTo(rect.Left, rect.Top);
        canvas.LineTo(rect.Right, rect.Top);
    }
    // A raised full frame on (0, 0, 20, 20) has shrunk to (2, 2, 18, 18) by now and returns (3, 3,
    // 17, 17).
    InflateRect(rect, -1, -1);
    return rect;
}

const TBitmap& ExclusivePattern()
{
    // Built on the first call and kept, so its colours stay as they were then.
    static const std::unique_ptr<TBitmap> pattern = [] {
        auto bitmap = std::make_unique<TBitmap>(kPatternSize, kPatternSize, pf32bit);
        for (int y = 0; y < kPatternSize; ++y)
            for (int x = 0; x < kPatternSize; ++x)
                bitmap->SetPixelColor(x, y,
                                      ColorToRGB((x + y) % 2 == 0 ? clBtnFace : clBtnHighlight));
        return bitmap;
    }();
    return *pattern;
}
