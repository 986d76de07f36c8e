/*
 * Reads a widget's font and palette into canvas terms, so that a TControlCanvas starts out with
 * the control's own look.
 */
#include "platform/controls/control_canvas.h"

#include "platform/text_codec.h"

// A pixel size is converted to points, with 48, half the divisor, added for rounding: 13 pixels
// give (936 + 48) / 96 = 10.
TFont CanvasFontOf(const QWidget& control)
{
    const QFont& font = control.font();
    TFont result;
    result.Name = FromQt(font.family());
    // A font sized in pixels has no point size; the canvas counts 96 dots
    // per inch.
    result.Size = font.pointSize() > 0 ? font.pointSize() : (font.pixelSize() * 72 + 48) / 96;
    result.Style = (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
                   (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0);
    result.Color = ColorFromQRgb(control.palette().color(QPalette::WindowText).rgb());
    return result;
}

TControlCanvas::TControlCanvas(QWidget& control) : TCanvas(control)
{
    Font = CanvasFontOf(control);
    Brush.Color = ColorFromQRgb(control.palette().color(control.backgroundRole()).rgb());
}
