/*
 * Asks whether a team leader picks idle employees himself, and how many. Show_form calls Prepare
 * to load the leader's limits into both the controls and world_.Program.TeamDialogs, then runs the
 * dialog modally. Each button records its answer in TeamDialogs and ends the dialog, and Show_form
 * reads the count back from there. The one form serves leader after leader, so Prepare has to run
 * before each showing.
 */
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

// Label2's caption is only a placeholder, which Prepare replaces with the text for the actual
// leader.
constexpr TControlSpec kLeaderChooseLayout[] = {
    // kind       name           parent left top  w    h   caption  style
    {ckLabel, "Label1", "", 16, 10, 320, 36,
     "Would you like the Team Leader to choose \r\nhis own team of idle employees ?", kQuestion},
    {ckdxButton, "dxButton3", "", 16, 56, 160, 25, "Let teamleader choose", kLeaderChooseText,
     Member<&Tform_leaderchoose::dxButton3>, Click<&Tform_leaderchoose::dxButton3Click>},
    {ckKxSpinEdit, "KxSpinEdit1", "", 184, 57, 56, 22, "", kLeaderChooseText,
     Member<&Tform_leaderchoose::KxSpinEdit1>},
    {ckLabel, "Label3", "", 248, 60, 80, 16, "employee(s)", kLeaderChooseText},
    {ckdxButton, "dxButton2", "", 16, 90, 320, 25,
     "Let teamleader choose maximum of idle employees", kLeaderChooseText,
     Member<&Tform_leaderchoose::dxButton2>, Click<&Tform_leaderchoose::dxButton2Click>},
    {ckLabel, "Label2", "", 16, 122, 320, 16, "Teamleader can manage a maximum of 1 employee(s)",
     kLeaderChooseText, Member<&Tform_leaderchoose::Label2>},
    {ckdxButton, "dxButton1", "", 16, 150, 320, 25, "No. I will choose the employees",
     kLeaderChooseText, Member<&Tform_leaderchoose::dxButton1>,
     Click<&Tform_leaderchoose::dxButton1Click>},
};

} // namespace

Tform_leaderchoose::Tform_leaderchoose(TWorld& world)
    : TForm("form_leaderchoose", "Let team leader choose employees"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(LeaderChooseFormWidth, LeaderChooseFormHeight);
    BuildControls(*this, kLeaderChooseLayout);
}

std::span<const TControlSpec> Tform_leaderchoose::Layout() const
{
    return kLeaderChooseLayout;
}

void Tform_leaderchoose::Prepare(int32_t leader)
{
    const TLeaderChoiceView view = LeaderChoiceView(world_, leader);
    // Sets up the shared dialog state from the same view that fills the controls, so the buttons
    // and the screen work from the same leader's figures.
    BeginLeaderChoice(world_.Program.TeamDialogs, view);
    // The limits go in before the value, so that the value meets this leader's range and not the
    // one left by the previous leader. Zero is a permitted choice.
    KxSpinEdit1->SetMinValue(0);
    KxSpinEdit1->SetMaxValue(view.LeaderMaxChoice);
    KxSpinEdit1->SetValue(view.KxSpinEdit1Value);
    Label2->SetCaption(view.Label2);
}

int32_t Tform_leaderchoose::Show_form(int32_t leader)
{
    Prepare(leader);
    ShowModal();
    // The answer is taken from the shared state; the modal result could not tell the buttons
    // apart, since all three set mrOk.
    return world_.Program.TeamDialogs.LeaderChosenCount;
}

void Tform_leaderchoose::dxButton1Click()
{
    ChooseEmployeesMyself(world_.Program.TeamDialogs);
    SetModalResult(mrOk);
}

void Tform_leaderchoose::dxButton2Click()
{
    // Passes no number from the form: the spin edit is ignored here, and the command works from
    // the state that Prepare set up.
    LetLeaderChooseMaximum(world_.Program.TeamDialogs);
    SetModalResult(mrOk);
}

void Tform_leaderchoose::dxButton3Click()
{
    // The only answer that uses the spin edit, whose range Prepare set to 0 up to LeaderMaxChoice.
    LetLeaderChoose(world_.Program.TeamDialogs, KxSpinEdit1->Value());
    SetModalResult(mrOk);
}
