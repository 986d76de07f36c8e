/*
 * Shows the state of one finished project and lets the player improve it further or finish it for
 * release. ShowProjectFinished stores the project's slot in the form, fills the labels from an
 * engine view and opens the window modally. Both action handlers read that slot, ask the engine
 * whether the step is allowed, put a question to the player and then run the command. Success
 * closes the window, while a refusal is shown as a timed notice and leaves it open.
 */
#include "development/form_project_finished.h"

#include <QPalette>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/dx_container.h"
#include "development/form_factory_assembly.h"
#include "engine/commands/project_finished_commands.h"
#include "engine/views/project_finished_view.h"
#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/controls/button.h"
#include "platform/controls/label.h"

TForm_project_finished* Form_project_finished = nullptr;

namespace {

constexpr int FinishedClientWidth = 470;
constexpr int FinishedClientHeight = 452;
// How long the notices stay: two seconds after an improvement starts, five for the reminder about
// production and three for a refusal.
constexpr int ImproveNoticeMs = 2000;
constexpr int ProductionNoticeMs = 5000;
constexpr int RefusalMs = 3000;
constexpr TColor FinishedBackgroundColour = 0x00402010;
constexpr TColor FinishedPanelColour = 0x00301808;
constexpr TColor FinishedCaptionColour = 0x00E0E0E0;
constexpr TColor FinishedValueColour = 0x0060E0FF;

constexpr TControlStyle kFinishedText{"Arial", 9, fsNone, FinishedCaptionColour};
constexpr TControlStyle kFinishedValue{"Arial", 9, fsBold, FinishedValueColour};
constexpr TControlStyle kStatus{"Arial", 9, fsBold, clWhite};

// Captions start at 12 and are 124 wide, so they end at 136, four pixels before the values. Values
// run from 140 to 426 inside the panel's width of 446. Keep these sums in mind when changing one
// of the three.
constexpr int CaptionLeft = 12;
constexpr int ValueLeft = 140;
constexpr int ValueWidth = 286;

// The container's row comes first because the rows after it name it as their parent.
// but_improve_oldClick and but_release_oldClick are in full use: the two large visible buttons
// call them, as do the hidden buttons whose names they carry.
constexpr TControlSpec kFinishedLayout[] = {
    // kind            name             parent          left         top  w           h   caption
    // style
    {ckdxContainer,
     "dxContainer1",
     "",
     12,
     12,
     446,
     384,
     "",
     {.color = FinishedPanelColour},
     Member<&TForm_project_finished::dxContainer1>},
    {ckLabel, "Label1", "dxContainer1", CaptionLeft, 10, 124, 16, "Product name:", kFinishedText,
     Member<&TForm_project_finished::Label1>},
    {ckLabel, "LBL_Name", "dxContainer1", ValueLeft, 10, ValueWidth, 16, "", kFinishedValue,
     Member<&TForm_project_finished::LBL_Name>},
    {ckLabel, "Label2", "dxContainer1", CaptionLeft, 30, 124, 16, "Project name :", kFinishedText,
     Member<&TForm_project_finished::Label2>},
    {ckLabel, "LBL_proj_name", "dxContainer1", ValueLeft, 30, ValueWidth, 16, "", kFinishedValue,
     Member<&TForm_project_finished::LBL_proj_name>},
    {ckLabel, "Label3", "dxContainer1", CaptionLeft, 50, 124, 16, "Product type :", kFinishedText,
     Member<&TForm_project_finished::Label3>},
    {ckLabel, "LBL_Type", "dxContainer1", ValueLeft, 50, ValueWidth, 16, "", kFinishedValue,
     Member<&TForm_project_finished::LBL_Type>},
    {ckLabel, "Label4", "dxContainer1", CaptionLeft, 70, 124, 16,
     "Product Subtype :", kFinishedText, Member<&TForm_project_finished::Label4>},
    {ckLabel, "LBL_subtype", "dxContainer1", ValueLeft, 70, ValueWidth, 16, "", kFinishedValue,
     Member<&TForm_project_finished::LBL_subtype>},
    {ckLabel, "Label5", "dxContainer1", CaptionLeft, 90, 124, 16,
     "Product quality :", kFinishedText, Member<&TForm_project_finished::Label5>},
    {ckLabel, "lbl_quality", "dxContainer1", ValueLeft, 90, ValueWidth, 16, "", kFinishedValue,
     Member<&TForm_project_finished::lbl_quality>},
    {ckLabel, "Label6", "dxContainer1", CaptionLeft, 110, 124, 16, "Unit Stock :", kFinishedText,
     Member<&TForm_project_finished::Label6>},
    {ckLabel, "LBL_stock", "dxContainer1", ValueLeft, 110, ValueWidth, 16, "", kFinishedValue,
     Member<&TForm_project_finished::LBL_stock>},
    {ckLabel, "Label7", "dxContainer1", CaptionLeft, 130, 124, 16,
     "Total storage left :", kFinishedText, Member<&TForm_project_finished::Label7>},
    {ckLabel, "LBL_storage", "dxContainer1", ValueLeft, 130, ValueWidth, 16, "", kFinishedValue,
     Member<&TForm_project_finished::LBL_storage>},
    {ckLabel, "Label8", "dxContainer1", CaptionLeft, 156, 422, 60, "", kFinishedText,
     Member<&TForm_project_finished::Label8>},
    {ckLabel, "LBL_status", "dxContainer1", CaptionLeft, 222, 422, 90, "", kStatus,
     Member<&TForm_project_finished::LBL_status>},
    {ckBMPButtonbig, "BMPButtonbig1", "dxContainer1", 132, 320, 78, 50, "Improve\\product",
     kPlainStyle, Member<&TForm_project_finished::BMPButtonbig1>,
     Click<&TForm_project_finished::but_improve_oldClick>},
    {ckBMPButtonbig, "BMPButtonbig2", "dxContainer1", 236, 320, 78, 50, " Finish\\project",
     kPlainStyle, Member<&TForm_project_finished::BMPButtonbig2>,
     Click<&TForm_project_finished::but_release_oldClick>},
    {ckBMPButton, "BMPButton1", "", 380, 412, 78, 25, "Close", kCancelStyle,
     Member<&TForm_project_finished::BMPButton1>, Click<&TForm_project_finished::BMPButton1Click>},
    {ckButton, "but_improve_old", "", 12, 412, 120, 25, "Improve product", kHiddenStyle,
     Member<&TForm_project_finished::but_improve_old>,
     Click<&TForm_project_finished::but_improve_oldClick>},
    {ckButton, "but_release_old", "", 140, 412, 120, 25, "Finish Project", kHiddenStyle,
     Member<&TForm_project_finished::but_release_old>,
     Click<&TForm_project_finished::but_release_oldClick>},
};

} // namespace

TForm_project_finished::TForm_project_finished(TWorld& world)
    : TForm("Form_project_finished", "Product development status"), world_(world)
{
    // Without a border there is no title bar to close the window by, so the layout brings its own
    // Close button.
    SetBorderStyle(TBorderStyle::bsNone);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poMainFormCenter);
    resize(FinishedClientWidth, FinishedClientHeight);
    SetColor(FinishedBackgroundColour);
    // Sets the pointers named by Member in the table; Label8 and LBL_status below cannot be used
    // before it.
    BuildControls(*this, kFinishedLayout);
    BindControls();

    // Label8 and LBL_status are 60 and 90 pixels high and take running text. Wrapping keeps long
    // text within their width of 422, and the top alignment makes short text start at the first
    // line.
    Label8->SetWordWrap(true);
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LBL_status->SetWordWrap(true);
    LBL_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TForm_project_finished::BindControls() {}

std::span<const TControlSpec> TForm_project_finished::Layout() const
{
    return kFinishedLayout;
}

void TForm_project_finished::RefreshProjectFinished()
{
    // Reads the project in the slot FinishedProject, so that must be set first. The view is built
    // anew on each call and not kept.
    const TProjectFinishedView view = ProjectFinishedView(world_, FinishedProject);
    LBL_Name->SetCaption(view.LBL_Name);
    LBL_proj_name->SetCaption(view.LBL_proj_name);
    LBL_Type->SetCaption(view.LBL_Type);
    LBL_subtype->SetCaption(view.LBL_subtype);
    lbl_quality->SetCaption(view.lbl_quality);
    LBL_stock->SetCaption(view.LBL_stock);
    LBL_storage->SetCaption(view.LBL_storage);
    Label8->SetCaption(view.Label8);
    LBL_status->SetCaption(view.LBL_status);
    // These view fields are flags named after the buttons they enable. The click handlers still
    // ask the engine again before they act.
    BMPButtonbig1->setEnabled(view.BMPButtonbig1);
    BMPButtonbig2->setEnabled(view.BMPButtonbig2);
    // In Qt, update() asks for a repaint and does not paint at once.
    BMPButtonbig1->update();
    BMPButtonbig2->update();
}

void TForm_project_finished::but_improve_oldClick()
{
    // Asked before the question about the focus, because that question offers no way back: each
    // answer starts an improvement.
    const TCommandResult allowed = ImproveProjectAllowed(world_, FinishedProject);
    if (!allowed.Ok) {
        ShowNotice(world_.Run, allowed.Caption, allowed.Text, RefusalMs);
        return;
    }
    // Either answer starts the improvement; it only sets its focus.
    const bool lowerCost = ShowBox("Improment focus",
                                   "Should your employees Focus on Lowering the hardware\r\ncost "
                                   "of the product instead of improving power and speed ?",
                                   true, true);
    // True means the player chose cheaper hardware; false puts the work into power and speed.
    ImproveProject(world_, FinishedProject, lowerCost);
    // The window is modal and stays on top, so it is closed before the notice comes up. The slot
    // is still set after closing, and the text below is made once the improvement has begun.
    Close();
    ShowNotice(world_.Run, "Improvment choosen", ImproveStartedText(world_, FinishedProject),
               ImproveNoticeMs);
}

void TForm_project_finished::but_release_oldClick()
{
    // The project is tested twice: here before the player is asked, and again through the result
    // of FinishProject, which can still refuse.
    const TCommandResult allowed = FinishProjectAllowed(world_, FinishedProject);
    if (!allowed.Ok) {
        ShowNotice(world_.Run, allowed.Caption, allowed.Text, RefusalMs);
        return;
    }
    if (!ShowBox("Finish Product",
                 "No more improvements will be possible after the product has been moved to "
                 "\"ready for release\"\r\nIf moved remember to set up assembly lines to start "
                 "making units of pruduct for sale?\r\nFinish product and move it to ready for "
                 "release ?",
                 true, true))
        return;
    // Remains 0 unless FinishProject names a platform that needs production.
    int32_t platform = 0;
    const TCommandResult result = FinishProject(world_, FinishedProject, platform);
    // The window stays open here, as it does when the player says no, so another choice can be
    // made.
    if (!result.Ok) {
        ShowNotice(world_.Run, result.Caption, result.Text, RefusalMs);
        return;
    }
    // With platform 3, for example, the player gets the reminder and then the assembly lines of
    // platform 3. With 0 both are skipped and the window just closes.
    if (platform != 0) {
        ShowNotice(world_.Run, "Start production",
                   "Set up assembly lines to produce units of product", ProductionNoticeMs);
        // The assembly lines screen opens as the product status window
        // opens it.
        if (Form_factory_assembly)
            Form_factory_assembly->ShowAssemblyLines(ptPlatform, platform, 0);
    }
    Close();
}

void TForm_project_finished::BMPButton1Click()
{
    Close();
}

void ShowProjectFinished(int32_t slot)
{
    // The order matters: RefreshProjectFinished reads the slot, and ShowModal returns only when
    // the window has been closed, so the labels must be filled before it. The form has to exist by
    // the time this is called.
    Form_project_finished->FinishedProject = slot;
    Form_project_finished->RefreshProjectFinished();
    Form_project_finished->ShowModal();
}
