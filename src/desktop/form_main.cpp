#include "desktop/form_main.h"

#include "platform/timer.h"

TForm_main* Form_main = nullptr;

namespace {

constexpr int FormWidth = 1024;
constexpr int FormHeight = 768;
constexpr int StartScreenDelayMs = 250;

constexpr TControlSpec kLayout[] = {
    // kind    name                 parent             left top w           h          caption style
    {ckPanel, "Con_Between_turns", "", 0, 0, FormWidth, FormHeight, "", {.hidden = true}},
    {ckImage, "Image12", "Con_Between_turns", 0, 0, FormWidth, FormHeight, "", {}},
    {ckLabel, "Label300", "", 700, 8, 320, 16, "", {"Arial", 8, fsNone, clWhite}},
    {ckTimer, "Timer1_old", "", 0, 0, 0, 0, "", {.disabled = true}},
};

} // namespace

TForm_main::TForm_main() : TForm("Form_main", "Vexmora 3 Desktop")
{
    resize(FormWidth, FormHeight);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(clBlack));
    setPalette(colors);

    BuildControls(*this, kLayout);
    Bind(Con_Between_turns, *this, "Con_Between_turns");
    Bind(Image12, *this, "Image12");
    Bind(Label300, *this, "Label300");
    Bind(Timer1_old, *this, "Timer1_old");
    Timer1_old->SetInterval(StartScreenDelayMs);
    Timer1_old->OnTimer = [this] { Timer1_oldTimer(); };
    Con_Between_turns->SetBevelOuter(bvNone);
    Image12->SetStretch(true);
}

std::span<const TControlSpec> TForm_main::Layout() const
{
    return kLayout;
}

void TForm_main::ShowBetweenTurnsCover()
{
    FitCover();
    Con_Between_turns->setVisible(true);
    Con_Between_turns->raise();
}

void TForm_main::FormShow()
{
    Timer1_old->SetEnabled(true);
}

void TForm_main::FormClose()
{
    if (OnDesktopClosing)
        OnDesktopClosing();
}

void TForm_main::Timer1_oldTimer()
{
    Timer1_old->SetEnabled(false);
    if (ShowStartScreen)
        ShowStartScreen();
}

void TForm_main::FitCover()
{
    // The cover is aligned to fill the window.
    Con_Between_turns->setGeometry(0, 0, width(), height());
    Image12->setGeometry(0, 0, width(), height());
}

void TForm_main::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    FitCover();
}
