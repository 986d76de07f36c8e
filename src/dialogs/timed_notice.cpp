/*
 * Shows a notice at full opacity, waits out its display time, then fades it away. One timer does
 * both jobs: ShowNotice loads it with the display time, FormShow starts it, and Timer1Timer
 * shortens its interval and lowers the opacity until HideNotice stops it. A click takes the same
 * way out early.
 */
#include "dialogs/timed_notice.h"

#include <QMouseEvent>

TMessage_box* Message_box = nullptr;

namespace {

constexpr int fadeStep = 20;
constexpr int fadeIntervalMs = 50;
constexpr int hiddenBelow = 50;

constexpr TControlStyle kCaptionFont{"MS Sans Serif", 11, fsBold, clWhite};
constexpr TControlStyle kNoticeTextFont{"MS Sans Serif", 10, fsNone, clWhite};

// The image has the form's full 292 by 266 size and stands before the labels, since later siblings
// stack above earlier ones in Qt.
constexpr TControlSpec kNoticeLayout[] = {
    // kind    name      parent left top w    h    caption style
    {ckImage, "Image1", "", 0, 0, 292, 266, "", kPlainStyle, Member<&TMessage_box::Image1>,
     Click<&TMessage_box::HideNotice>},
    {ckLabel, "Label2", "", 16, 16, 260, 24, "", kCaptionFont, Member<&TMessage_box::Label2>,
     Click<&TMessage_box::HideNotice>},
    {ckLabel, "Label1", "", 20, 52, 252, 196, "", kNoticeTextFont, Member<&TMessage_box::Label1>,
     Click<&TMessage_box::HideNotice>},
    // Ends the display time, then steps the fade.
    {ckTimer,
     "Timer1",
     "",
     0,
     0,
     0,
     0,
     "",
     {.disabled = true},
     Member<&TMessage_box::Timer1>,
     On<&TTimer::OnTimer, &TMessage_box::Timer1Timer>},
};

} // namespace

TMessage_box::TMessage_box() : TForm("Message_box", "")
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // It goes by itself after its time: a player who waits is not kept from
    // what lies under it (the screen driver waits it out).
    setProperty("fadesAway", true);
    SetPosition(TPosition::poScreenCenter);
    resize(292, 266);
    SetAlphaBlend(true);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(0x402010));
    setPalette(colors);

    // Fills the control pointers through the layout's Member entries, so it must precede their use
    // below.
    BuildControls(*this, kNoticeLayout);
    Image1->SetStretch(true);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Label1->SetWordWrap(true);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A click anywhere on the notice hides it.
}

std::span<const TControlSpec> TMessage_box::Layout() const
{
    return kNoticeLayout;
}

void TMessage_box::SetBackground(const QPixmap& picture)
{
    Image1->SetPicture(picture.toImage());
}

void TMessage_box::ShowNotice(const std::string& caption, const std::string& text, int displayMs)
{
    Timer1->SetInterval(displayMs);
    Timer1->SetEnabled(false);
    Label1->SetCaption(text);
    Label2->SetCaption(caption);
    // A visible notice is hidden first so that showing it again runs FormShow, which restores the
    // opacity and restarts the timer.
    if (Visible())
        Hide();
    Show();
}

void TMessage_box::FormShow()
{
    SetAlphaBlendValue(255);
    Timer1->SetEnabled(true);
}

void TMessage_box::Timer1Timer()
{
    // The first tick comes after the display time and gives 235; ten more at 50 ms reach 35, below
    // hiddenBelow, so the fade lasts about half a second.
    SetAlphaBlendValue(AlphaBlendValue() - fadeStep);
    if (AlphaBlendValue() != 255 && Timer1->Interval() != fadeIntervalMs)
        Timer1->SetInterval(fadeIntervalMs);
    if (AlphaBlendValue() < hiddenBelow)
        HideNotice();
}

void TMessage_box::HideNotice()
{
    Timer1->SetEnabled(false);
    Hide();
}

void TMessage_box::mouseReleaseEvent(QMouseEvent* event)
{
    TForm::mouseReleaseEvent(event);
    HideNotice();
}
