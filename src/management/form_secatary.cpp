#include "management/form_secatary.h"

#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_tool_button.h"
#include "platform/controls/image.h"
#include "platform/controls/memo.h"
#include "platform/layout.h"
#include "platform/timer.h"

Tform_Secatary* form_Secatary = nullptr;

namespace {

constexpr int SecretaryFormWidth = 330;
constexpr int SecretaryFormHeight = 250;
constexpr int TickMs = 300;

constexpr TControlStyle kSecretaryText{"Arial", 9};

constexpr TControlSpec kSecretaryLayout[] = {
    // kind            name            parent left top  w    h   caption          style
    {ckImage, "Image1", "", 8, 8, 64, 80, "", {}},
    {ckdxToolButton, "dxToolButton1", "", 300, 4, 15, 15, "X", kSecretaryText},
    {ckMemo, "Memo1", "", 80, 28, 242, 150, "", kSecretaryText},
    {ckdxCheckbox, "dxCheckbox1", "", 8, 190, 160, 22, "Turn off Tutor", kSecretaryText},
    {ckdxButton, "dxButton1", "", 232, 214, 90, 27, "Close", {.hidden = true}},
    {ckTimer, "Timer1", "", 0, 0, 0, 0, "", {.disabled = true}},
};

} // namespace

Tform_Secatary::Tform_Secatary() : TForm("form_Secatary", "secretary")
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    resize(SecretaryFormWidth, SecretaryFormHeight);
    BuildControls(*this, kSecretaryLayout);
    Bind(Image1, *this, "Image1");
    Bind(Memo1, *this, "Memo1");
    Bind(dxCheckbox1, *this, "dxCheckbox1");
    Bind(dxButton1, *this, "dxButton1");
    Bind(dxToolButton1, *this, "dxToolButton1");
    Bind(Timer1, *this, "Timer1");
    Timer1->SetEnabled(false);
    Memo1->setReadOnly(true);
    Timer1->SetInterval(TickMs);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    dxCheckbox1->OnClick = [this] { dxCheckbox1Click(); };
    dxToolButton1->OnClick = [this] { dxToolButton1Click(); };
    dxButton1->OnClick = [this] { dxButton1Click(); };
}

std::span<const TControlSpec> Tform_Secatary::Layout() const
{
    return kSecretaryLayout;
}

void Tform_Secatary::FormShow()
{
    if (!dxCheckbox1->Checked())
        Timer1->SetEnabled(true);
}

void Tform_Secatary::Timer1Timer()
{
    const TTutorialScreens screens = ReadScreens ? ReadScreens() : TTutorialScreens{};
    for (const TTutorialAction& action : TutorialTick(TutorialStep, screens))
        Apply(action);
}

void Tform_Secatary::ShowInstruction(const std::string& text)
{
    Memo1->SetText(text);
    Show();
    raise();
}

void Tform_Secatary::Apply(const TTutorialAction& action)
{
    const QRect main = MainBounds ? MainBounds() : QRect();
    switch (action.Kind) {
    case TTutorialAction::RefreshText:
        Memo1->SetText(action.Text);
        update();
        break;
    case TTutorialAction::ShowText:
        ShowInstruction(action.Text);
        move(main.left() + main.width() - width() - 10, main.top());
        break;
    case TTutorialAction::ShowTextAtCorner:
        ShowInstruction(action.Text);
        move(main.topLeft());
        break;
    case TTutorialAction::BringToCorner:
        move(main.topLeft());
        raise();
        break;
    case TTutorialAction::Hide:
        Hide();
        break;
    case TTutorialAction::ShowCloseButton:
        dxButton1->show();
        break;
    case TTutorialAction::MoveTools:
    case TTutorialAction::MoveStaffView:
    case TTutorialAction::MoveHiring:
        if (MoveScreen)
            MoveScreen(action.Kind);
        break;
    }
}

void Tform_Secatary::dxCheckbox1Click()
{
    if (dxCheckbox1->Checked()) {
        Timer1->SetEnabled(false);
        Hide();
    } else {
        Timer1->SetEnabled(true);
    }
}

void Tform_Secatary::dxToolButton1Click()
{
    Hide();
}

void Tform_Secatary::ShowUnlessTurnedOff()
{
    if (!dxCheckbox1->Checked())
        Show();
}

void Tform_Secatary::dxButton1Click()
{
    Timer1->SetEnabled(false);
    dxButton1->hide();
    Close();
}
