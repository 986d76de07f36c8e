/*
 * Keeps a small pattern bitmap in step with the gradient's properties and stretches it over the
 * widget when painting. Setters drop unchanged values; those for colour, style, shift, rotation
 * and direction lead to RebuildGradientBitmap, while the border setters only ask for a repaint,
 * because the frame is not part of the pattern. A rebuild computes colors_ first and then fills
 * pattern_. BeginUpdate and EndUpdate hold rebuilds back with a counter and a pending flag.
 */
#include "imaging/widgets/gradient.h"

#include <algorithm>
#include <cstring>

#include "platform/controls/control_canvas.h"
#include "platform/text_codec.h"

TGradient::TGradient(QWidget* parent, const std::string& name) : TControl<QWidget>(parent)
{
    setObjectName(ToQt(name));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(100, 100);
    RebuildGradientBitmap();
}

void TGradient::SetColorBegin(TColor color)
{
    if (color == colorBegin_)
        return;
    colorBegin_ = color;
    useSysColors_ = false;
    RebuildGradientBitmap();
}

void TGradient::SetColorEnd(TColor color)
{
    if (color == colorEnd_)
        return;
    colorEnd_ = color;
    useSysColors_ = false;
    RebuildGradientBitmap();
}

void TGradient::SetUseSysColors(bool use)
{
    if (use == useSysColors_)
        return;
    useSysColors_ = use;
    // Turning the flag off leaves the caption colours in place as ordinary colours.
    if (use)
        ApplyCaptionColors();
}

void TGradient::SetStyle(TGradientStyle style)
{
    if (style == style_)
        return;
    style_ = style;
    RebuildGradientBitmap();
}

void TGradient::SetPercent(int8_t& field, int value)
{
    // Compared after conversion: setting 200 while -56 is stored changes nothing and rebuilds
    // nothing.
    const int8_t stored = GradientPercent(value);
    if (stored == field)
        return;
    field = stored;
    RebuildGradientBitmap();
}

void TGradient::SetShift(int shift)
{
    SetPercent(shift_, shift);
}

void TGradient::SetRotation(int rotation)
{
    SetPercent(rotation_, rotation);
}

void TGradient::SetReverse(bool reverse)
{
    if (reverse == reverse_)
        return;
    reverse_ = reverse;
    RebuildGradientBitmap();
}

void TGradient::SetBorderColor(TColor color)
{
    if (color == borderColor_)
        return;
    borderColor_ = color;
    update();
}

void TGradient::SetBorderWidth(int width)
{
    width = std::max(0, width);
    if (width == borderWidth_)
        return;
    borderWidth_ = width;
    update();
}

void TGradient::BeginUpdate()
{
    ++updateCount_;
}

void TGradient::EndUpdate()
{
    // An unmatched EndUpdate is ignored, so the counter cannot go below zero.
    if (updateCount_ == 0)
        return;
    if (--updateCount_ == 0 && rebuildPending_)
        RebuildGradientBitmap();
}

void TGradient::ApplyCaptionColors()
{
    BeginUpdate();
    SetColorBegin(ColorToRGB(clActiveCaption));
    SetColorEnd(ColorToRGB(clGradientActiveCaption));
    // Set after both colour setters, because each of them clears the flag when its colour changes.
    useSysColors_ = true;
    EndUpdate();
}

void TGradient::RebuildGradientBitmap()
{
    // Recorded before the counter is tested, so that a call held back here is made up for by the
    // outermost EndUpdate.
    rebuildPending_ = true;
    if (updateCount_ > 0)
        return;
    rebuildPending_ = false;
    // Reversing swaps the colours only for the ramp; colorBegin_ and colorEnd_ keep what the
    // caller set.
    const TColor first = ColorToRGB(reverse_ ? colorEnd_ : colorBegin_);
    const TColor second = ColorToRGB(reverse_ ? colorBegin_ : colorEnd_);
    colors_ = GradientColors(first, second, shift_, rotation_);
    if (style_ != gsCustom)
        PaintPattern(GradientPattern(style_));
    else if (OnCustom)
        OnCustom(*this, colors_, pattern_);
    else
        PaintCheckerboard(first, second);
    update();
}

void TGradient::PaintPattern(const TGradientPattern& shape)
{
    pattern_.SetSize(shape.Width, shape.Height);
    for (int y = 0; y < shape.Height; ++y) {
        uint8_t* line = pattern_.ScanLine(y);
        // A ramp entry is copied as one 4-byte pixel, so column 3 starts at byte 12 of the row.
        for (int x = 0; x < shape.Width; ++x)
            std::memcpy(line + 4 * x, &colors_[shape.At(x, y)], 4);
    }
}

void TGradient::PaintCheckerboard(TColor first, TColor second)
{
    // The colours as given, before the shift moved either of them.
    pattern_.SetSize(2, 2);
    pattern_.SetPixelColor(0, 0, first);
    pattern_.SetPixelColor(1, 1, first);
    pattern_.SetPixelColor(0, 1, second);
    pattern_.SetPixelColor(1, 0, second);
}

void TGradient::paintEvent(QPaintEvent*)
{
    TControlCanvas canvas(*this);
    TRect inside = Rect(0, 0, width(), height());
    // Limited to the longer side: a width of 500 on a 100 by 20 control becomes 100. The inner
    // rectangle then has its right edge left of its left edge, and the test below skips the
    // pattern.
    if (borderWidth_ > 0) {
        // The frame lies inside the client area; the pattern fills the rest.
        const int w = std::min(borderWidth_, std::max(width(), height()));
        canvas.Brush.Color = borderColor_;
        canvas.FillRect(Rect(0, 0, width(), w));
        canvas.FillRect(Rect(0, height() - w, width(), height()));
        canvas.FillRect(Rect(0, 0, w, height()));
        canvas.FillRect(Rect(width() - w, 0, width(), height()));
        inside = Rect(w, w, width() - w, height() - w);
    }
    if (inside.Right > inside.Left && inside.Bottom > inside.Top && !pattern_.Empty())
        canvas.StretchDraw(inside, pattern_);
}
