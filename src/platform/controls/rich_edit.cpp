/*
 * Gives Qt's text edit an interface of std::string text and TColor colours, converting in both
 * directions. FontSpecOf reads a control's look into a TFontSpec, and RichEditWrite turns such a
 * spec into the character format of the text it inserts.
 */
#include "platform/controls/rich_edit.h"

#include <QTextCursor>

#include "platform/font_map.h"
#include "platform/text_codec.h"

TRichEdit::TRichEdit(QWidget* parent, const std::string& name) : TControl<QTextEdit>(parent)
{
    setObjectName(ToQt(name));
}

std::string TRichEdit::Text() const
{
    return FromQt(toPlainText());
}

void TRichEdit::SetText(const std::string& text)
{
    setPlainText(ToQt(text));
}

// Text from RichEditWrite carries its own foreground and so does not follow the text colour set
// here.
void TRichEdit::SetColors(TColor background, TColor text)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, ToQColor(background));
    colors.setColor(QPalette::Text, ToQColor(text));
    setPalette(colors);
}

// Italic, underline, strike-out and fixed pitch are not read and keep the TFontSpec defaults.
TFontSpec FontSpecOf(const QWidget& control)
{
    TFontSpec font;
    font.name = FromQt(control.font().family());
    font.size = control.font().pointSize();
    font.bold = control.font().bold();
    const QColor colour = control.palette().color(QPalette::WindowText);
    // Red goes in the low byte: red 255, green 128, blue 0 becomes 0x0080FF.
    font.color = static_cast<TColor>(colour.red() | colour.green() << 8 | colour.blue() << 16);
    return font;
}

void RichEditWrite(TRichEdit& box, const std::string& text, const TFontSpec& font,
                   TRichEditWriteMode mode)
{
    QTextCharFormat format;
    QFont qfont = MapFont(font.name, font.size, font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikeOut);
    qfont.setFixedPitch(font.fixedPitch);
    format.setFont(qfont);
    format.setForeground(ToQColor(font.color));

    QTextCursor cursor(box.document());
    if (mode == TRichEditWriteMode::Replace) {
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
    } else if (mode == TRichEditWriteMode::Append) {
        cursor.movePosition(QTextCursor::End);
    } else {
        cursor.movePosition(QTextCursor::Start);
    }
    cursor.insertText(ToQt(text), format);
    cursor.clearSelection();
    // The box's caret is placed only here, just after the new text, even when that went in at the
    // start.
    box.setTextCursor(cursor);
}
