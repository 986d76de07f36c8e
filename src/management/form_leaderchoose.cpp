#include "management/form_leaderchoose.h"

#include "controls/widgets/dx_button.h"
#include "engine/views/leader_choice_view.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "model/world.h"
#include "platform/controls/label.h"

Tform_leaderchoose* form_leaderchoose = nullptr;

namespace {

constexpr int LeaderChooseFormWidth = 352;
constexpr int LeaderChooseFormHeight = 194;

constexpr TControlStyle kQuestion{"Arial", 10, fsBold};
constexpr TControlStyle kLeaderChooseText{"Arial", 8};

constexpr TControlSpec kLeaderChooseLayout[] = {
    // kind       name           parent left top  w    h   caption  style
    {ckLabel, "Label1", "", 16, 10, 320, 36,
     "Would you like the Team Leader to choose \r\nhis own team of idle employees ?", kQuestion},
    {ckdxButton, "dxButton3", "", 16, 56, 160, 25, "Let teamleader choose", kLeaderChooseText},
    {ckKxSpinEdit, "KxSpinEdit1", "", 184, 57, 56, 22, "", kLeaderChooseText},
    {ckLabel, "Label3", "", 248, 60, 80, 16, "employee(s)", kLeaderChooseText},
    {ckdxButton, "dxButton2", "", 16, 90, 320, 25,
     "Let teamleader choose maximum of idle employees", kLeaderChooseText},
    {ckLabel, "Label2", "", 16, 122, 320, 16, "Teamleader can manage a maximum of 1 employee(s)",
     kLeaderChooseText},
    {ckdxButton, "dxButton1", "", 16, 150, 320, 25, "No. I will choose the employees",
     kLeaderChooseText},
};

} // namespace

Tform_leaderchoose::Tform_leaderchoose()
    : TForm("form_leaderchoose", "Let team leader choose employees")
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(LeaderChooseFormWidth, LeaderChooseFormHeight);
    BuildControls(*this, kLeaderChooseLayout);
    Bind(Label2, *this, "Label2");
    Bind(KxSpinEdit1, *this, "KxSpinEdit1");
    Bind(dxButton1, *this, "dxButton1");
    Bind(dxButton2, *this, "dxButton2");
    Bind(dxButton3, *this, "dxButton3");
    dxButton1->OnClick = [this] { dxButton1Click(); };
    dxButton2->OnClick = [this] { dxButton2Click(); };
    dxButton3->OnClick = [this] { dxButton3Click(); };
}

std::span<const TControlSpec> Tform_leaderchoose::Layout() const
{
    return kLeaderChooseLayout;
}

void Tform_leaderchoose::Prepare(int32_t leader)
{
    const TLeaderChoiceView view = LeaderChoiceView(World(), leader);
    BeginLeaderChoice(TeamDialogs, view);
    KxSpinEdit1->SetMinValue(0);
    KxSpinEdit1->SetMaxValue(view.LeaderMaxChoice);
    KxSpinEdit1->SetValue(view.KxSpinEdit1Value);
    Label2->SetCaption(view.Label2);
}

int32_t Tform_leaderchoose::Show_form(int32_t leader)
{
    Prepare(leader);
    ShowModal();
    return TeamDialogs.LeaderChosenCount;
}

void Tform_leaderchoose::dxButton1Click()
{
    ChooseEmployeesMyself(TeamDialogs);
    SetModalResult(mrOk);
}

void Tform_leaderchoose::dxButton2Click()
{
    LetLeaderChooseMaximum(TeamDialogs);
    SetModalResult(mrOk);
}

void Tform_leaderchoose::dxButton3Click()
{
    LetLeaderChoose(TeamDialogs, KxSpinEdit1->Value());
    SetModalResult(mrOk);
}
