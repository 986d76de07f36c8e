#include "dialogs/timed_notice.h"

#include <QMouseEvent>

TMessage_box* Message_box = nullptr;

namespace {
constexpr int fadeStep = 20;
constexpr int fadeIntervalMs = 50;
constexpr int hiddenBelow = 50;
}  // namespace

TMessage_box::TMessage_box() : TForm("Message_box", "")
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    SetPosition(TPosition::poScreenCenter);
    resize(292, 266);
    SetAlphaBlend(true);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(0x402010));
    setPalette(colors);

    Image1 = new TImage(this, "Image1");
    Image1->SetBounds(0, 0, 292, 266);
    Image1->SetStretch(true);
    Image1->OnClick = [this] { HideNotice(); };

    Label2 = new TLabel(this, "Label2");
    Label2->SetBounds(16, 16, 260, 24);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Label2->setFont(MapFont("MS Sans Serif", 11, true));
    Label2->SetFontColor(clWhite);
    Label2->OnClick = [this] { HideNotice(); };

    Label1 = new TLabel(this, "Label1");
    Label1->SetBounds(20, 52, 252, 196);
    Label1->SetWordWrap(true);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(MapFont("MS Sans Serif", 10));
    Label1->SetFontColor(clWhite);
    Label1->OnClick = [this] { HideNotice(); };

    Timer1 = new TTimer(this, 1000, false);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void TMessage_box::SetBackground(const QPixmap& picture)
{
    Image1->setPixmap(picture);
}

void TMessage_box::ShowNotice(const std::string& caption, const std::string& text, int displayMs)
{
    Timer1->SetInterval(displayMs);
    Timer1->SetEnabled(false);
    Label1->SetCaption(text);
    Label2->SetCaption(caption);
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
