/*
 * Asks the player for a number of weeks in a small modal dialog. AskTaskDuration passes the call
 * to Ask, which sets the captions, shows the dialog and then reads the number back through Weeks.
 * The buttons report their answer through TaskDialogCancelled in the world's run state, which Ask
 * reads once the dialog has closed. TaskDurationView supplies the limits and turns the typed text
 * into a position.
 */
#include "development/form_newtask_dialog.h"

#include <QRegularExpressionValidator>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_button.h"
#include "engine/views/task_duration_view.h"
#include "model/project_screens_state.h"
#include "model/world.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/up_down.h"

TForm_newtask_dialog* Form_newtask_dialog = nullptr;

namespace {

constexpr int NewTaskClientWidth = 329;
constexpr int NewTaskClientHeight = 144;
// Out of 255, so the window is about 94 percent opaque.
constexpr int Translucent = 240;

// The two dxButton rows have the same places and handlers as the BMPButton rows but use the hidden
// style, so the player sees one "OK" and one "Cancel".
constexpr TControlSpec kNewTaskLayout[] = {
    // kind         name           parent left top  w    h   caption         style
    {ckLabel, "LBL_header", "", 16, 14, 297, 20, "Project Name", fsArial10Bold,
     Member<&TForm_newtask_dialog::LBL_header>},
    {ckEdit, "Edit1", "", 16, 52, 55, 24, "4", fsArial10, Member<&TForm_newtask_dialog::Edit1>},
    {ckUpDown, "UpDown1", "", 71, 52, 17, 24, "", kPlainStyle,
     Member<&TForm_newtask_dialog::UpDown1>},
    {ckLabel, "LBL_Measure", "", 100, 56, 120, 18, "Weeks", fsArial10,
     Member<&TForm_newtask_dialog::LBL_Measure>},
    {ckBMPButton, "BMPButton1", "", 143, 104, 78, 25, "OK", kPlainStyle,
     Member<&TForm_newtask_dialog::BMPButton1>, Click<&TForm_newtask_dialog::dxButton1Click>},
    {ckBMPButton, "BMPButton2", "", 235, 104, 78, 25, "Cancel", kCancelStyle,
     Member<&TForm_newtask_dialog::BMPButton2>, Click<&TForm_newtask_dialog::dxButton2Click>},
    {ckdxButton, "dxButton1", "", 143, 104, 78, 25, "OK", kHiddenStyle,
     Member<&TForm_newtask_dialog::dxButton1>, Click<&TForm_newtask_dialog::dxButton1Click>},
    {ckdxButton, "dxButton2", "", 235, 104, 78, 25, "Cancel", kHiddenStyle,
     Member<&TForm_newtask_dialog::dxButton2>, Click<&TForm_newtask_dialog::dxButton2Click>},
};

} // namespace

TForm_newtask_dialog::TForm_newtask_dialog(TWorld& world)
    : TForm("Form_newtask_dialog", "New project"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poMainFormCenter);
    SetAlphaBlend(true);
    SetAlphaBlendValue(Translucent);
    resize(NewTaskClientWidth, NewTaskClientHeight);
    BuildControls(*this, kNewTaskLayout);

    // Only digits can be typed; Weeks keeps the number within the range.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), Edit1));
    // Only the limits and the position are wanted here, so header and unit stay empty. The text is
    // the "4" from the layout.
    const TTaskDurationView range = TaskDurationView("", "", Edit1->Text());
    UpDown1->SetThousands(false);
    UpDown1->SetWrap(false);
    UpDown1->SetIncrement(1);
    // The limits are set before the position, so that the position meets the final range.
    UpDown1->SetMin(range.UpDown1Min);
    UpDown1->SetMax(range.UpDown1Max);
    UpDown1->SetPosition(range.UpDown1Position);
    UpDown1->SetAssociate(Edit1);
}

std::span<const TControlSpec> TForm_newtask_dialog::Layout() const
{
    return kNewTaskLayout;
}

// The number box is not reset, so a new showing starts from the number left by the last one.
void TForm_newtask_dialog::Refresh(const std::string& header, const std::string& unit)
{
    const TTaskDurationView view = TaskDurationView(header, unit, Edit1->Text());
    LBL_header->SetCaption(view.LBL_header);
    LBL_Measure->SetCaption(view.LBL_Measure);
    UpDown1->SetPosition(view.UpDown1Position);
}

int32_t TForm_newtask_dialog::Weeks()
{
    // Goes by the text and not the arrows' position, since the player may have typed a number or
    // emptied the box. Setting the position afterwards keeps the arrows in step with the returned
    // value.
    const int32_t weeks = TaskDurationView("", "", Edit1->Text()).UpDown1Position;
    UpDown1->SetPosition(weeks);
    return weeks;
}

void TForm_newtask_dialog::dxButton1Click()
{
    // Must be set before the dialog closes, because Ask reads it as soon as ShowModal returns.
    world_.Run.ProjectScreens.TaskDialogCancelled = 0;
    Close();
}

void TForm_newtask_dialog::dxButton2Click()
{
    world_.Run.ProjectScreens.TaskDialogCancelled = 1;
    Close();
}

void TForm_newtask_dialog::FormShow()
{
    // Affects only the hidden button; the visible "OK" is BMPButton1.
    dxButton1->setEnabled(false);
}

bool TForm_newtask_dialog::Ask(int32_t& reserved, int32_t& weeks, const std::string& header,
                               const std::string& unit)
{
    Refresh(header, unit);
    // A showing that ends any other way than by "OK" is a cancel, whatever
    // the last showing's answer was.
    world_.Run.ProjectScreens.TaskDialogCancelled = 1;
    ShowModal();
    // Both outputs are written even after a cancel, so the caller has to test the returned value
    // before using weeks. The reserved output is 0 in either case.
    reserved = 0;
    weeks = Weeks();
    return world_.Run.ProjectScreens.TaskDialogCancelled == 0;
}

bool AskTaskDuration(int32_t& reserved, int32_t& weeks, const std::string& header,
                     const std::string& unit)
{
    // The dialog has to be created before the first call, as the pointer starts out null.
    return Form_newtask_dialog->Ask(reserved, weeks, header, unit);
}
