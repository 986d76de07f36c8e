#pragma once
// TEZTextureSettings: what a texture panel's face is made of (plain colour,
// texture picture, gradient or see-through tint), its drop shades, whether
// the user may move or resize it, and the shape bitmap that outlines its
// window. Every setter fires OnChange; values out of range are ignored.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "imaging/dib/texture_gradient.h"
#include "imaging/dib/texture_shade_stream.h"
#include "platform/bitmap.h"
#include "platform/colors.h"

enum TTextureType { ttNone, ttCenter, ttTile, ttStrech, ttGradient, ttBlend };

class TEZTextureSettings {
public:
    // The gradient centre starts in the middle of the panel.
    TEZTextureSettings(int panelWidth, int panelHeight);

    int ShadeHeight() const { return shadeHeight_; }
    void SetShadeHeight(int value); // 0..99
    int ShadeDiffusion() const { return shadeDiffusion_; }
    void SetShadeDiffusion(int value); // 0..9
    int ShadeAngle() const { return shadeAngle_; }
    void SetShadeAngle(int value); // 0..359
    TColor ShadeColor() const { return shadeColor_; }
    void SetShadeColor(TColor value);
    bool TextureSmooth() const { return textureSmooth_; }
    void SetTextureSmooth(bool value);
    TBitmap& Texture() { return texture_; }
    void SetTexture(const TBitmap& value); // takes a copy
    TTextureType TextureType() const { return textureType_; }
    void SetTextureType(TTextureType value);
    double TextureScale() const { return textureScale_; }
    void SetTextureScale(double value); // clamped to 0.2..5
    TColor GradientColor1() const { return gradientColor1_; }
    void SetGradientColor1(TColor value);
    TColor GradientColor2() const { return gradientColor2_; }
    void SetGradientColor2(TColor value);
    TGradType GradientType() const { return gradientType_; }
    void SetGradientType(TGradType value);
    int GradientX0() const { return gradientX0_; }
    void SetGradientX0(int value);
    int GradientY0() const { return gradientY0_; }
    void SetGradientY0(int value);
    bool ShadeShow() const { return shadeShow_; }
    void SetShadeShow(bool value); // stays off on a see-through panel
    TBitmap& Shape() { return shape_; }
    void SetShape(const TBitmap& value); // takes a copy and outlines the window
    bool Sizeable() const { return sizeable_; }
    void SetSizeable(bool value);
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor value);
    TColor AlphaBlendColor() const { return alphaBlendColor_; }
    void SetAlphaBlendColor(TColor value);
    uint8_t AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(uint8_t value);

    // Written without OnChange.
    bool Moveable = false;
    TShadeObjects ShadeObjects;
    std::function<void()> OnChange;
    TTextureType PreviousTextureType = ttNone;
    // The window the shape outlines; ApplyShape sets or clears its mask.
    QPointer<QWidget> PanelHandle;

    void ApplyShape();
    // A texture type that needs a picture falls back to ttNone without one;
    // this is the setting from then on (no OnChange).
    void DropMissingTexture();

private:
    void Changed();

    int shadeHeight_ = 5;
    int shadeDiffusion_ = 3;
    int shadeAngle_ = 315;
    TColor shadeColor_ = clBlack;
    bool textureSmooth_ = false;
    TBitmap texture_;
    TTextureType textureType_ = ttGradient;
    double textureScale_ = 1.0;
    TColor gradientColor1_ = clGray;
    TColor gradientColor2_ = clBtnFace;
    TGradType gradientType_ = gtTopBottom;
    int gradientX0_;
    int gradientY0_;
    bool shadeShow_ = true;
    TBitmap shape_{0, 0, pf24bit};
    bool sizeable_ = false;
    TColor borderColor_ = clWindowFrame;
    TColor alphaBlendColor_ = clBlack;
    uint8_t alphaBlend_ = 128;
};
