/*
 * Paints check boxes, radio buttons and group frames pixel by pixel into a QPainter. The two
 * rectangle functions hold the geometry, and PaintButtonFace draws from them, so a caller that
 * asks for a rectangle gets the place really painted. Each face fills its background first, then
 * adds glyph or frame, then the caption. Measuring and drawing both go through CrispFont, which
 * keeps text widths and painted text in step. Nothing is kept between calls.
 */
#include "controls/widgets/classic_faces.h"

#include <QFontMetrics>
#include <QPainter>

#include "controls/classic_glyphs.h"
#include "platform/colors.h"

namespace {

constexpr int kCaptionGap = 4;
constexpr int kGroupCaptionLeft = 8;

QColor GlyphColor(TGlyphPart part, const TButtonFace& face)
{
    // A pressed, disabled or grayed box loses its window-coloured inside and takes the button face
    // colour instead.
    const bool faceInside = face.pressed || !face.enabled || face.grayed;
    switch (part) {
    case TGlyphPart::Shadow:
        return ToQColor(clBtnShadow);
    case TGlyphPart::DarkShadow:
        return ToQColor(cl3DDkShadow);
    case TGlyphPart::Highlight:
        return ToQColor(clBtnHighlight);
    case TGlyphPart::Light:
        return ToQColor(cl3DLight);
    case TGlyphPart::Interior:
        return ToQColor(faceInside ? clBtnFace : clWindow);
    case TGlyphPart::Mark:
        return ToQColor(face.enabled && !face.grayed ? clWindowText : clGrayText);
    case TGlyphPart::None:
        break;
    }
    // An invalid colour for None; PaintGlyph tests for None first and never asks for it.
    return {};
}

void PaintGlyph(QPainter& painter, QPoint origin, const TButtonFace& face)
{
    const int size = face.radio ? kRadioGlyphSize : kCheckGlyphSize;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const TGlyphPart part =
                face.radio ? RadioGlyphPart(x, y, face.marked) : CheckGlyphPart(x, y, face.marked);
            // Pixels outside the glyph's shape are skipped, so the background already filled in
            // shows around a round glyph.
            if (part != TGlyphPart::None)
                painter.fillRect(origin.x() + x, origin.y() + y, 1, 1, GlyphColor(part, face));
        }
}

// Disabled text is etched: a highlight copy one pixel down and right, the
// grey text over it.
void PaintCaption(QPainter& painter, const QRect& rect, const QString& caption, bool enabled,
                  QColor fontColor)
{
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (!enabled) {
        painter.setPen(ToQColor(clBtnHighlight));
        painter.drawText(rect.translated(1, 1), flags, caption);
        fontColor = ToQColor(clGrayText);
    }
    painter.setPen(fontColor);
    painter.drawText(rect, flags, caption);
}

// Every other pixel of the outline, inverted against the background.
void PaintFocusRect(QPainter& painter, const QRect& rect, QColor background)
{
    const QColor dot(255 - background.red(), 255 - background.green(), 255 - background.blue());
    // One counter runs through all four sides, so the dots keep their rhythm round the corners.
    // Each side stops short of the corner that the next one starts with, and no pixel is counted
    // twice. A 5 x 3 rectangle gives 4 + 2 + 4 + 2 = 12 steps; the total is even, so the pattern
    // also closes cleanly at the start.
    int step = 0;
    auto dotAt = [&](int x, int y) {
        if (step++ % 2 == 0)
            painter.fillRect(x, y, 1, 1, dot);
    };
    for (int x = rect.left(); x < rect.right(); ++x)
        dotAt(x, rect.top());
    for (int y = rect.top(); y < rect.bottom(); ++y)
        dotAt(rect.right(), y);
    for (int x = rect.right(); x > rect.left(); --x)
        dotAt(x, rect.bottom());
    for (int y = rect.bottom(); y > rect.top(); --y)
        dotAt(rect.left(), y);
}

void FrameRect(QPainter& painter, const QRect& rect, QColor color)
{
    // QRect's right() and bottom() are the last column and row inside it, so all four strips stay
    // within the rectangle.
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, color);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, color);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), color);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), color);
}

} // namespace

QFont CrispFont(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QRect ButtonGlyphRect(QSize size, const TButtonFace& face)
{
    const int glyph = face.radio ? kRadioGlyphSize : kCheckGlyphSize;
    const int left = face.glyphRight ? size.width() - glyph : 0;
    return QRect(left, (size.height() - glyph) / 2, glyph, glyph);
}

QRect ButtonCaptionRect(QSize size, const TButtonFace& face, const QString& caption,
                        const QFont& font)
{
    const QFontMetrics metrics(CrispFont(font));
    const int glyph = ButtonGlyphRect(size, face).width();
    const int width = metrics.horizontalAdvance(caption);
    const int height = metrics.height();
    // With the glyph at the left, the caption starts kCaptionGap pixels after it. The width is
    // that of the full text and is not cut to the control.
    const int left = face.glyphRight ? 0 : glyph + kCaptionGap;
    return QRect(left, (size.height() - height) / 2, width, height);
}

void PaintButtonFace(QPainter& painter, QSize size, const TButtonFace& face, const QString& caption,
                     const QFont& font, const TFaceColors& colors)
{
    painter.fillRect(QRect(QPoint(0, 0), size), colors.color);
    PaintGlyph(painter, ButtonGlyphRect(size, face).topLeft(), face);
    // Without a caption there is no focus rectangle either, since it is laid around the text.
    if (caption.isEmpty())
        return;
    painter.setFont(CrispFont(font));
    const QRect text = ButtonCaptionRect(size, face, caption, font);
    PaintCaption(painter, text, caption, face.enabled, colors.fontColor);
    if (face.focused)
        PaintFocusRect(painter, text.adjusted(-1, -1, 1, 1), colors.color);
}

void PaintGroupFace(QPainter& painter, QSize size, const QString& caption, const QFont& font,
                    const TFaceColors& colors, bool enabled)
{
    const QFont crisp = CrispFont(font);
    const int textHeight = QFontMetrics(crisp).height();
    painter.fillRect(QRect(QPoint(0, 0), size), colors.color);
    // The shadow frame starts here and the highlight frame one pixel further down and right, which
    // gives the etched look. For a text height of 16 and a 100 x 50 box, frameTop is 7: shadow
    // covers rows 7 to 48, highlight rows 8 to 49, so both just fit.
    const int frameTop = textHeight / 2 - 1;
    FrameRect(painter, QRect(1, frameTop + 1, size.width() - 1, size.height() - frameTop - 1),
              ToQColor(clBtnHighlight));
    FrameRect(painter, QRect(0, frameTop, size.width() - 1, size.height() - frameTop - 1),
              ToQColor(clBtnShadow));
    if (caption.isEmpty())
        return;
    painter.setFont(crisp);
    const QRect text(kGroupCaptionLeft, 0, QFontMetrics(crisp).horizontalAdvance(caption),
                     textHeight);
    // Wipes the piece of frame behind the caption; it has to come after both frames and before the
    // text.
    painter.fillRect(text, colors.color);
    PaintCaption(painter, text, caption, enabled, colors.fontColor);
}
