#include "platform/std_controls.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QTextCursor>

#include "model/file_helpers.h"
#include "platform/text_codec.h"

TLabel::TLabel(QWidget* parent, const std::string& name) : QLabel(parent)
{
    setObjectName(ToQt(name));
}

std::string TLabel::Caption() const
{
    return FromQt(text());
}

void TLabel::SetCaption(const std::string& caption)
{
    setText(ToQt(caption));
}

void TLabel::SetFontColor(TColor color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(colors);
}

void TLabel::SetColor(TColor color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(color));
    setPalette(colors);
    setAutoFillBackground(true);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && OnClick)
        OnClick();
}

TButton::TButton(QWidget* parent, const std::string& name) : QPushButton(parent)
{
    setObjectName(ToQt(name));
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            OnClick();
    });
}

std::string TButton::Caption() const
{
    return FromQt(text());
}

void TButton::SetCaption(const std::string& caption)
{
    setText(ToQt(caption));
}

TRichEdit::TRichEdit(QWidget* parent, const std::string& name) : QTextEdit(parent)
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

void TRichEdit::SetColors(TColor background, TColor text)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, ToQColor(background));
    colors.setColor(QPalette::Text, ToQColor(text));
    setPalette(colors);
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
    box.setTextCursor(cursor);
}

TImage::TImage(QWidget* parent, const std::string& name) : QLabel(parent)
{
    setObjectName(ToQt(name));
}

bool TImage::LoadFromFile(const std::string& fileName)
{
    QPixmap picture;
    if (!picture.load(ToQt(ResolvePathCase(fileName)))) {
        clear();
        return false;
    }
    setPixmap(picture);
    return true;
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && OnClick)
        OnClick();
}
