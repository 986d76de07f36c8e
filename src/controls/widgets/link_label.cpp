/*
 * Swaps a label's colour and underline as the pointer enters and leaves, then runs the subclass
 * hook, then the base class's handler.
 */
#include "controls/widgets/link_label.h"

#include "platform/text_codec.h"

TLinkLabel::TLinkLabel(QWidget* parent) : TLabel(parent)
{
    SetColorOnExit(clBlue);
}

void TLinkLabel::SetColorOnExit(TColor color)
{
    colorOnExit_ = color;
    SetFontColor(color);
}

void TLinkLabel::SetURL(const std::string& url)
{
    url_ = url;
    setToolTip(ToQt(url));
}

TColor TLinkLabel::FontColor() const
{
    // Read back from the palette, so it gives the colour last applied, not either stored one.
    return ColorFromQRgb(palette().color(QPalette::WindowText).rgb());
}

void TLinkLabel::SetUnderline(bool on)
{
    QFont look = font();
    look.setUnderline(on);
    setFont(look);
}

void TLinkLabel::enterEvent(QEnterEvent* event)
{
    SetFontColor(colorOnEnter_);
    if (linkUnderline_)
        SetUnderline(true);
    ShowOverLook();
    TLabel::enterEvent(event);
}

void TLinkLabel::leaveEvent(QEvent* event)
{
    SetFontColor(colorOnExit_);
    // Also drops an underline the screen stored: the out look has none.
    SetUnderline(false);
    ShowOutLook();
    TLabel::leaveEvent(event);
}
