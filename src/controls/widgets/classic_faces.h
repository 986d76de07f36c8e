#pragma once
// The opaque faces of the transparent controls in the classic look: a
// background of the control's Color, the sunken glyph, the caption in the
// font colour (etched grey when disabled) and the dotted focus rectangle.
// Text is drawn without anti-aliasing so that no blended edge pixel is
// left behind when the background colour is keyed out.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

struct TButtonFace {
    bool radio = false;
    bool marked = false; // checked (or grayed, which shows a grey tick)
    bool grayed = false;
    bool enabled = true;
    bool pressed = false;
    bool focused = false;
    bool glyphRight = false; // caption first, glyph at the right edge
};

struct TFaceColors {
    QColor color;
    QColor fontColor;
};

// Where the glyph of a face of this size sits.
QRect ButtonGlyphRect(QSize size, const TButtonFace& face);
// Where the caption is written; the focus rectangle lies one pixel around.
QRect ButtonCaptionRect(QSize size, const TButtonFace& face, const QString& caption,
                        const QFont& font);

void PaintButtonFace(QPainter& painter, QSize size, const TButtonFace& face, const QString& caption,
                     const QFont& font, const TFaceColors& colors);

// A group box: an etched frame whose top runs through the middle of the
// caption line, and the caption at (8, 0) on the Color.
void PaintGroupFace(QPainter& painter, QSize size, const QString& caption, const QFont& font,
                    const TFaceColors& colors, bool enabled);

// The font with text smoothing off.
QFont CrispFont(QFont font);
