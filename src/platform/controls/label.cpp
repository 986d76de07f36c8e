/*
 * Passes caption and colours on to QLabel. A colour is set in a copy of the palette that is then
 * stored back, so the other roles stay.
 */
#include "platform/controls/label.h"

#include "platform/text_codec.h"

TLabel::TLabel(QWidget* parent, const std::string& name) : TControl<QLabel>(parent)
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
    // Without this Qt would not paint the new window colour behind the text.
    setAutoFillBackground(true);
}
