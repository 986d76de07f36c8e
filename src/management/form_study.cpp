/*
 * Lets the player pick a subject and sends one employee to study it. Show_form first stores the
 * employee and resets the choice, then runs the form modally; the start button passes the stored
 * employee and the chosen subject to StartStudy and shows the outcome as a notice. One form object
 * serves all openings, so Prepare has to run before each of them.
 */
#include "management/form_study.h"

#include "controls/widgets/dx_button.h"
#include "engine/commands/study_commands.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/layout.h"

TForm_study* Form_study = nullptr;

namespace {

constexpr int StudyFormWidth = 360;
constexpr int StudyFormHeight = 330;

constexpr TControlStyle kStudyTitle{"Arial", 10, fsBold, clWindowText};
constexpr TControlStyle kStudyText{"Arial", 9};
constexpr TControlStyle kHead{"Arial", 9, fsBold};

// The lines of ComboBox1 are a contract with TStudySubject: dxButton2Click casts the position
// straight to that type, so Leadership must stay 0, Programming 1, and so on to Hardware at 4.
// Reordering the list alone would start the wrong study.
constexpr TControlSpec kStudyLayout[] = {
    // kind    name       parent left top  w    h   caption               style
    {ckKxScreenHeading, "Label1", "", 16, 10, 320, 22, "Study Options", kStudyTitle},
    {ckLabel, "Label2", "", 16, 42, 110, 18, "Employee Name :", kStudyText},
    {ckLabel, "Label3", "", 130, 42, 210, 18, "", kHead, Member<&TForm_study::Label3>},
    {ckLabel, "Label4", "", 130, 70, 90, 18, "Study Talent", kHead},
    {ckLabel, "Label5", "", 230, 70, 100, 18, "Current Level", kHead},
    {ckLabel, "Label6", "", 16, 92, 110, 18, "Programming :", kStudyText},
    {ckLabel, "Label7", "", 130, 92, 90, 18, "NA", kStudyText},
    {ckLabel, "Label8", "", 230, 92, 90, 18, "NA", kStudyText},
    {ckLabel, "Label9", "", 16, 112, 110, 18, "Designing :", kStudyText},
    {ckLabel, "Label10", "", 130, 112, 90, 18, "NA", kStudyText},
    {ckLabel, "Label11", "", 230, 112, 90, 18, "NA", kStudyText},
    {ckLabel, "Label12", "", 16, 132, 110, 18, "Graphics :", kStudyText},
    {ckLabel, "Label13", "", 130, 132, 90, 18, "NA", kStudyText},
    {ckLabel, "Label14", "", 230, 132, 90, 18, "NA", kStudyText},
    {ckLabel, "Label15", "", 16, 152, 110, 18, "Leadership :", kStudyText},
    {ckLabel, "Label16", "", 130, 152, 90, 18, "NA", kStudyText},
    {ckLabel, "Label17", "", 230, 152, 90, 18, "NA", kStudyText},
    {ckLabel, "Label18", "", 16, 172, 110, 18, "Hardware :", kStudyText},
    {ckLabel, "Label19", "", 130, 172, 90, 18, "NA", kStudyText},
    {ckLabel, "Label20", "", 230, 172, 90, 18, "NA", kStudyText},
    {ckLabel, "Label21", "", 16, 208, 200, 18, "Choose a study subject", kHead},
    {ckComboBox, "ComboBox1", "", 16, 230, 200, 22,
     "Leadership\nProgramming\nDesigning\nGraphics\nHardware", kStudyText,
     Member<&TForm_study::ComboBox1>},
    {ckdxButton, "dxButton2", "", 16, 280, 150, 27, "Start Study", kStudyText,
     Member<&TForm_study::dxButton2>, Click<&TForm_study::dxButton2Click>},
    {ckdxButton, "dxButton1", "", 194, 280, 150, 27, "Close", AsCancel(kStudyText),
     Member<&TForm_study::dxButton1>, Click<&TForm_study::dxButton1Click>},
};

} // namespace

TForm_study::TForm_study(TWorld& world) : TForm("Form_study", "Studying"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(StudyFormWidth, StudyFormHeight);
    BuildControls(*this, kStudyLayout);
}

std::span<const TControlSpec> TForm_study::Layout() const
{
    return kStudyLayout;
}

void TForm_study::Prepare(int32_t employee)
{
    StudyTarget = employee;
    // The index is tested before the table is read, so an employee outside the range gives an
    // empty name. StudyTarget still keeps the number as passed.
    Label3->SetCaption(TEmployeeTable::InRange(employee) ? world_.Employees[employee].Name.Str()
                                                         : "");
    // Clears the subject left from the last opening; -1 means no choice, which dxButton2Click
    // turns down.
    ComboBox1->SetItemIndex(-1);
}

void TForm_study::Show_form(int32_t employee)
{
    Prepare(employee);
    ShowModal();
}

void TForm_study::dxButton2Click()
{
    const int subject = ComboBox1->ItemIndex();
    // With no subject chosen the form stays open for another try, and the cast below never sees
    // -1.
    if (subject < 0) {
        ShowNotice(world_.Run, "No subject", "Choose a study subject", 2000);
        return;
    }
    const TCommandResult result =
        StartStudy(world_, StudyTarget, static_cast<TStudySubject>(subject));
    // The notice reports success and refusal alike, and the form closes after both, so a refused
    // study has to be started by opening the form again.
    ShowNotice(world_.Run, result.Caption, result.Text, 2000);
    Close();
}

void TForm_study::dxButton1Click()
{
    Close();
}
