/*
 * Turns border styles into Qt frame styles. With LinkBorderstyle on, ShowOverLook switches to the
 * single border, and ShowOutLook puts back the style that SetLinkBorderstyle saved.
 */
#include "controls/widgets/url_label.h"

void TURLLabel::SetBorderStyle(TStaticBorderStyle style)
{
    borderStyle_ = style;
    switch (style) {
    case sbsNone:
        setFrameStyle(QFrame::NoFrame);
        break;
    case sbsSingle:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case sbsSunken:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
}

void TURLLabel::SetLinkBorderstyle(bool on)
{
    linkBorderstyle_ = on;
    savedBorderStyle_ = borderStyle_;
}

void TURLLabel::ShowOverLook()
{
    if (linkBorderstyle_)
        SetBorderStyle(sbsSingle);
}

void TURLLabel::ShowOutLook()
{
    SetBorderStyle(savedBorderStyle_);
}
