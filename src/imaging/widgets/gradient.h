#pragma once
// TGradient: a graphic control filled with a two-colour gradient in one of 24
// built-in shapes, or in a shape its OnCustom handler paints. A change of
// colours, shift, rotation or shape rebuilds a small 32-bit pattern from the
// 256-entry colour ramp once; every paint only stretches that pattern over
// the client area (inside an optional frame).

#include <QWidget>
#include <functional>
#include <string>

#include "imaging/dib/gradient_colors.h"
#include "imaging/dib/gradient_pattern.h"
#include "platform/bitmap.h"
#include "platform/colors.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

class TGradient : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TGradient(QWidget* parent, const std::string& name = {});

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    TColor ColorBegin() const { return colorBegin_; }
    // Setting either colour turns UseSysColors off.
    void SetColorBegin(TColor color);
    TColor ColorEnd() const { return colorEnd_; }
    void SetColorEnd(TColor color);
    bool UseSysColors() const { return useSysColors_; }
    // True takes both colours from the active caption colours.
    void SetUseSysColors(bool use);
    TGradientStyle Style() const { return style_; }
    void SetStyle(TGradientStyle style);
    // Shift and Rotation keep the low byte of the value as a signed number,
    // limited to -100..100 (so 200 becomes -56).
    int Shift() const { return shift_; }
    void SetShift(int shift);
    int Rotation() const { return rotation_; }
    void SetRotation(int rotation);
    bool Reverse() const { return reverse_; }
    // Swaps which colour the ramp starts with.
    void SetReverse(bool reverse);
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor color);
    int BorderWidth() const { return borderWidth_; }
    // 0 draws no frame; a negative width counts as 0.
    void SetBorderWidth(int width);

    // Changes between BeginUpdate and the matching EndUpdate rebuild the
    // pattern once, at the end.
    void BeginUpdate();
    void EndUpdate();

    // Recomputes the colour ramp and the pattern and repaints.
    virtual void RebuildGradientBitmap();
    virtual void ApplyCaptionColors();

    const TGradientColors& Colors() const { return colors_; }
    const TBitmap& Pattern() const { return pattern_; }

    // Paints the pattern for gsCustom: any size, every pixel from the ramp
    // or wherever the handler likes.
    std::function<void(TGradient& sender, const TGradientColors& colors, TBitmap& pattern)>
        OnCustom;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetPercent(int8_t& field, int value);
    void PaintPattern(const TGradientPattern& shape);
    void PaintCheckerboard(TColor first, TColor second);

    TColor colorBegin_ = clWhite;
    TColor colorEnd_ = clBtnFace;
    bool useSysColors_ = false;
    TGradientStyle style_ = gsRadialC;
    int8_t shift_ = 0;
    int8_t rotation_ = 0;
    bool reverse_ = false;
    TColor borderColor_ = clActiveBorder;
    int borderWidth_ = 0;
    int updateCount_ = 0;
    bool rebuildPending_ = false;
    TGradientColors colors_{};
    TBitmap pattern_{0, 0, pf32bit};
};

inline constexpr TControlKind ckGradient = ControlKindOf<TGradient>("TGradient");
