/*
 * Puts the platform design wizard together from three tables of control rows and opens it for a
 * new design. StartPlatformDesign leads to StartDesign, which looks for an idle team, has the
 * player choose one, notes that team in world_.Program.PlatformDesign, resets the board and chip
 * steps and only then shows the window modally. The form handles the chip and overview rows
 * itself, while the board step is a separate object that reports back through two callbacks.
 */
#include "development/form_hw_design.h"

#include <vector>

#include "controls/widgets/dx_container.h"
#include "development/platform_wizard/board_step.h"
#include "development/platform_wizard/wizard_steps.h"
#include "engine/platform_design/chip_choice.h"
#include "management/form_choose_team.h"
#include "model/code_sets.h"
#include "model/command_result.h"
#include "model/game_ui.h"
#include "model/rules/team_rules.h"
#include "model/session_log.h"
#include "model/world.h"
#include "platform/application.h"
#include "platform/layout.h"
#include "platform/screen_host.h"
#include "platform/services.h"

TForm_hw_design* Form_hw_design = nullptr;

namespace {

// The steps' rows in one table: chip step, board step, overview step.
const std::vector<TControlSpec>& WizardLayout()
{
    // Joined once, on the first call. The vector then lives until the program ends, so the spans
    // that Layout returns stay valid.
    static const std::vector<TControlSpec> rows = [] {
        std::vector<TControlSpec> all;
        for (const std::span<const TControlSpec> step :
             {ChipStepLayout(), THwBoardStep::Layout(), OverviewStepLayout()})
            all.insert(all.end(), step.begin(), step.end());
        return all;
    }();
    return rows;
}

} // namespace

TForm_hw_design::TForm_hw_design(TWorld& world) : TForm("Form_hw_design", ""), world_(world)
{
    SetBorderStyle(TBorderStyle::bsNone);
    SetFormStyle(TFormStyle::fsStayOnTop);
    setFixedSize(WizardWidth, WizardHeight);
    // The form binds and wires the chip and overview steps' rows, the board
    // step its own.
    BuildControls(static_cast<QWidget&>(*this), Layout());
    BindRows(*this, *this, ChipStepLayout());
    BindRows(*this, *this, OverviewStepLayout());
    ConnectChipStep();
    ConnectOverviewStep();
    board_ = new THwBoardStep(world_, *this, world_.Program.PlatformDesign);
    // The Qt parent deletes the board step together with the form, which is why board_ can be a
    // plain pointer.
    board_->setParent(this);
    board_->OnContinue = [this] { BMPButton7Click(); };
    board_->OnCancel = [this] { BMPButton2Click(); };
}

std::span<const TControlSpec> TForm_hw_design::Layout() const
{
    return WizardLayout();
}

bool TForm_hw_design::Applied(const TCommandResult& result, int noticeMs)
{
    // The result is passed on so that a handler can show the refusal and stop in a single test.
    if (!result.Ok)
        ShowNotice(world_.Run, result.Caption, result.Text, noticeMs);
    return result.Ok;
}

void TForm_hw_design::FormShow()
{
    board_->HideHeatZones();
}

void TForm_hw_design::FormClose()
{
    RefreshDesktop();
}

void TForm_hw_design::BMPButton2Click()
{
    // Any answer but yes leaves the wizard open as it was.
    if (MessageBox("Cancel", "Are you sure you want to cancel ?", true))
        Close();
}

void TForm_hw_design::StartDesign()
{
    TWorld& world = world_;
    if (!HasIdleTeam(world)) {
        ShowNotice(world_.Run, "No teams available",
                   "All of your teams are working on task. You need to free some of the existing "
                   "teams or hire employees for a new team before you can start making a game.",
                   5000);
        return;
    }
    LogVerbose(world_.Program, "Entering Hardware development");
    LogVerbose(world_.Program, "Showing employees and teams...");
    TPlatformDesign& design = world_.Program.PlatformDesign;
    const int32_t team = ChooseTeam(10, 5, 5, 5, pkPlatform, psNew, 1, false, 0);
    // Without a team nobody could do the design work: the wizard stays shut.
    if (team <= 0 || team > TeamCount)
        return;
    // The check above leaves team within 1..TeamCount, so it can index Teams here.
    design.DesignTeam = team;
    design.DesignTeamHardware = world.GameState.Teams[team].Hardware;
    LogVerbose(world_.Program, "Showing employees and teams finished.");
    if (TApplication* app = Application(); app && app->MainForm())
        move(app->MainForm()->pos());
    // Both resets must come before ShowModal, which returns only once the wizard has closed.
    BoardStep()->SetUpBoardStep();
    ResetChipStep();
    ShowModal();
}

void StartPlatformDesign()
{
    // Does nothing while the form has not been created.
    if (Form_hw_design)
        Form_hw_design->StartDesign();
}
