/*
 * Holds the values behind a texture panel's face and reports each setter call through OnChange,
 * even when the value is unchanged or refused. The texture type and the shade switch are tied
 * together, because a see-through face carries no shades. A new shape is cut into the window's
 * mask before the change is reported. ApplyShape and DropMissingTexture can also be called on
 * their own, and then report nothing.
 */
#include "imaging/widgets/texture_settings.h"

#include <QRegion>
#include <algorithm>

#include "imaging/dib/texture_shape_region.h"
#include "imaging/widgets/texture_bitmap_view.h"

TEZTextureSettings::TEZTextureSettings(int panelWidth, int panelHeight)
    : gradientX0_(panelWidth / 2), gradientY0_(panelHeight / 2)
{
}

void TEZTextureSettings::Changed()
{
    if (OnChange)
        OnChange();
}

void TEZTextureSettings::SetShadeHeight(int value)
{
    if (value >= 0 && value <= 99)
        shadeHeight_ = value;
    Changed();
}

void TEZTextureSettings::SetShadeDiffusion(int value)
{
    if (value >= 0 && value <= 9)
        shadeDiffusion_ = value;
    Changed();
}

void TEZTextureSettings::SetShadeAngle(int value)
{
    // 360 is refused, not wrapped to 0; the old angle stays and OnChange still fires.
    if (value >= 0 && value <= 359)
        shadeAngle_ = value;
    Changed();
}

void TEZTextureSettings::SetShadeColor(TColor value)
{
    shadeColor_ = value;
    Changed();
}

void TEZTextureSettings::SetTextureSmooth(bool value)
{
    textureSmooth_ = value;
    Changed();
}

void TEZTextureSettings::SetTexture(const TBitmap& value)
{
    texture_.Assign(value);
    Changed();
}

void TEZTextureSettings::SetTextureType(TTextureType value)
{
    // Taken on each call, so setting the same type twice leaves both fields equal and the older
    // type is lost.
    PreviousTextureType = textureType_;
    // Leaving ttBlend later does not bring the shades back; that takes a SetShadeShow call made
    // after the new type is set.
    if (value == ttBlend)
        shadeShow_ = false;
    textureType_ = value;
    Changed();
}

void TEZTextureSettings::SetTextureScale(double value)
{
    textureScale_ = std::clamp(value, 0.2, 5.0);
    Changed();
}

void TEZTextureSettings::SetGradientColor1(TColor value)
{
    gradientColor1_ = value;
    Changed();
}

void TEZTextureSettings::SetGradientColor2(TColor value)
{
    gradientColor2_ = value;
    Changed();
}

void TEZTextureSettings::SetGradientType(TGradType value)
{
    gradientType_ = value;
    Changed();
}

void TEZTextureSettings::SetGradientX0(int value)
{
    gradientX0_ = value;
    Changed();
}

void TEZTextureSettings::SetGradientY0(int value)
{
    gradientY0_ = value;
    Changed();
}

void TEZTextureSettings::SetShadeShow(bool value)
{
    shadeShow_ = textureType_ == ttBlend ? false : value;
    Changed();
}

void TEZTextureSettings::SetShape(const TBitmap& value)
{
    shape_.Assign(value);
    // Runs before Changed, so a handler already finds the window with its new outline.
    ApplyShape();
    Changed();
}

void TEZTextureSettings::SetSizeable(bool value)
{
    sizeable_ = value;
    Changed();
}

void TEZTextureSettings::SetBorderColor(TColor value)
{
    borderColor_ = value;
    Changed();
}

void TEZTextureSettings::SetAlphaBlendColor(TColor value)
{
    alphaBlendColor_ = value;
    Changed();
}

void TEZTextureSettings::SetAlphaBlend(uint8_t value)
{
    alphaBlend_ = value;
    Changed();
}

void TEZTextureSettings::ApplyShape()
{
    // Without a window the shape is only kept; ApplyShape has to be called again once PanelHandle
    // is set.
    if (!PanelHandle)
        return;
    if (shape_.Empty()) {
        PanelHandle->clearMask();
        return;
    }
    shape_.SetPixelFormat(pf24bit);
    // Starts from the full rectangle and cuts out each run. Right and Bottom are exclusive: a run
    // from 2 to 5 is three pixels wide.
    QRegion region(0, 0, shape_.Width(), shape_.Height());
    for (const TDIBRect& run : ShapeKeyRuns(TextureViewOf(shape_)))
        region -= QRegion(run.Left, run.Top, run.Right - run.Left, run.Bottom - run.Top);
    PanelHandle->setMask(region);
}

void TEZTextureSettings::DropMissingTexture()
{
    const bool needsPicture =
        textureType_ == ttCenter || textureType_ == ttTile || textureType_ == ttStrech;
    // Written directly, so PreviousTextureType does not record the type that was dropped.
    if (needsPicture && texture_.Empty())
        textureType_ = ttNone;
}
