/*
 * Limits a control's hit area to the visible part of what it paints. A hit test repaints the
 * control into a temporary bitmap if it was invalidated since the last shape was built, derives a
 * region from alpha or from a key colour, and tests the point against it.
 */
#include "imaging/widgets/dib_feature_shapeable.h"

#include "imaging/dib/win_dib.h"
#include "imaging/widgets/dib_control.h"

TShapeableDIB::TShapeableDIB() = default;

TShapeableDIB::~TShapeableDIB()
{
    if (TCustomDIBControl* control = FeatureControl(); control && !control->IsDestroying())
        control->SetHitRegion(nullptr);
}

void TShapeableDIB::ControlMessage(TDIBMessage& message, bool& handled)
{
    if (message.Msg != TDIBMsg::CM_HITTEST)
        return;
    // Hit tests end here, so features later in the collection do not see them.
    handled = true;
    TCustomDIBControl* control = FeatureControl();
    if (control != nullptr && control->InvalidateTime() != shapeTime_)
        RebuildShape();
    message.Result = Contains(message.X, message.Y) ? 1 : 0;
}

bool TShapeableDIB::Contains(int x, int y) const
{
    if (!region_)
        return true;
    // Right and Bottom are exclusive: a run from Left 2 to Right 5 covers x 2, 3 and 4.
    for (const TDIBRect& run : region_->Rects)
        if (y >= run.Top && y < run.Bottom && x >= run.Left && x < run.Right)
            return true;
    return false;
}

void TShapeableDIB::RebuildShape()
{
    TCustomDIBControl* control = FeatureControl();
    if (control == nullptr)
        return;
    TWinDIB dib(static_cast<uint16_t>(std::max(control->Width(), 0)),
                static_cast<uint16_t>(std::max(control->Height(), 0)));
    dib.Fill(0);
    TWinDIB* lent = control->PaintDIB();
    // Puts the control's own bitmap back on every way out, even if painting throws; otherwise the
    // control would keep a pointer to the local dib.
    struct Restore {
        TCustomDIBControl* control;
        TWinDIB* dib;
        ~Restore() { control->SetPaintDIB(dib); }
    } restore{control, lent};
    control->SetPaintDIB(&dib);
    control->PaintContent();
    if (MaskLevel > 0) {
        region_ = dib.RegionFromAlpha(MaskLevel);
    } else {
        const TDIBColor key = TransparentMode == TTransparentMode::tmFixed
                                  ? TransparentColor
                                  : PixelToColor(dib.PixelAt(0, dib.Height() - 1));
        region_ = dib.Height() > 0 ? dib.RegionFromColor(key) : nullptr;
    }
    // Taken only after success, so a failed rebuild is tried again at the next hit test.
    shapeTime_ = control->InvalidateTime();
    control->SetHitRegion(region_.get());
}

void TShapeableDIB::AssignTo(TDIBFeature& dest) const
{
    TDIBFeature::AssignTo(dest);
    auto& other = static_cast<TShapeableDIB&>(dest);
    other.TransparentColor = TransparentColor;
    other.TransparentMode = TransparentMode;
    other.MaskLevel = MaskLevel;
}
