/*
 * Builds the wizard form from the layout rows of its three pages and runs it from opening to
 * closing. StartWizard resets the extra platforms and opens the form modally if a team is idle;
 * FormShow then asks for the team, opens the wizard state in world_ and fills the first page.
 * Commands report refusals through Applied, which turns them into a notice and a bool. FormClose
 * stops the timer and closes that state. Vx3dev has to be set before StartGameWizard is called.
 */
#include "development/vx3dev.h"

#include <vector>

#include "controls/widgets/dx_container.h"
#include "development/game_wizard/wizard_pages.h"
#include "engine/commands/game_wizard_commands.h"
#include "management/form_choose_team.h"
#include "model/code_sets.h"
#include "model/command_result.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/game_wizard_state.h"
#include "model/rules/team_rules.h"
#include "model/session_log.h"
#include "model/world.h"
#include "platform/controls/image.h"
#include "platform/layout.h"
#include "platform/services.h"
#include "platform/string_grid.h"
#include "platform/timer.h"

TVx3dev* Vx3dev = nullptr;

namespace {

constexpr int Vx3DevClientWidth = 593;
constexpr int Vx3DevClientHeight = 595;
constexpr int Vx3DevNoticeMs = 3000;

enum TShownPage { spPlatform, spCore, spSettings };

// The pages' rows in one table, in the order the pages are built.
const std::vector<TControlSpec>& Vx3DevWizardLayout()
{
    // Joined once, on the first call, and never changed afterwards, so the spans that Layout hands
    // out stay valid until the program ends.
    static const std::vector<TControlSpec> rows = [] {
        std::vector<TControlSpec> all;
        for (const std::span<const TControlSpec> page :
             {PlatformPageLayout(), CorePageLayout(), SettingsPageLayout()})
            all.insert(all.end(), page.begin(), page.end());
        return all;
    }();
    return rows;
}

} // namespace

TVx3dev::TVx3dev(TWorld& world) : TForm("Vx3dev", "Games"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsSingle);
    SetPosition(TPosition::poMainFormCenter);
    setFixedSize(Vx3DevClientWidth, Vx3DevClientHeight);
    // The controls come first: the bind and connect steps below work on what the layout has built.
    BuildControls(*this, Layout());
    BindSettingsPage();
    ConnectPlatformPage();
    ConnectCorePage();
    ConnectSettingsPage();
}

std::span<const TControlSpec> TVx3dev::Layout() const
{
    return Vx3DevWizardLayout();
}

bool TVx3dev::Applied(const TCommandResult& result)
{
    if (!result.Ok)
        ShowNotice(world_.Run, result.Caption, result.Text, Vx3DevNoticeMs);
    return result.Ok;
}

// The core design page is the form's own surface; the two other pages are
// containers laid over it.
void TVx3dev::ShowPage(int page)
{
    // With spCore both tests are false, so both containers are hidden and the form's own surface
    // shows.
    dxContainer1->setVisible(page == spPlatform);
    dxContainer2->setVisible(page == spSettings);
    if (page == spPlatform)
        dxContainer1->raise();
    if (page == spSettings)
        dxContainer2->raise();
}

void TVx3dev::OpenGameDevWizard()
{
    LogVerbose(world_.Program, "Genre Cross reference calculations...");
    LogVerbose(world_.Program, "Showing dxcontainer2...");
    // The last run may have ended on the settings page, which would leave this container visible.
    dxContainer2->hide();
    LogVerbose(world_.Program, "filling hardware grid...");
    LogVerbose(world_.Program, "Dxcontainer1 showing-..");
    dxContainer1->show();
    LogVerbose(world_.Program, "Dxcontainer1 bring to front...");
    dxContainer1->raise();
    LogVerbose(world_.Program, "Showmodal game development form...");
    // Blocks until the form closes; the team choice and the filling of the pages happen in
    // FormShow meanwhile.
    ShowModal();
}

void TVx3dev::FormShow()
{
    LogVerbose(world_.Program, "loading background pictures...");
    LoadBackgrounds();
    LogVerbose(world_.Program, "Setting up genres...");
    LogVerbose(world_.Program, "Showing employees and teams...");
    const int32_t team = ChooseTeam(0, 5, 5, 5, pkGame, psNew,
                                    world_.Program.GameWizard.WizardSelectedPlatform, false, 0);
    // Without a team there is nothing to divide the work by: the wizard
    // closes before its first page shows.
    if (team <= 0) {
        ShowNotice(world_.Run, "No team selected",
                   "The game needs a development team. The wizard is closed.", Vx3DevNoticeMs);
        Close();
        return;
    }
    // Applied has already shown the reason for a refusal, so only closing is left to do here.
    if (!Applied(OpenGameWizard(world_, team))) {
        Close();
        return;
    }
    LogVerbose(world_.Program, "Showing employees and teams finished.");
    ShowPage(spPlatform);
    FillPlatformGrid();
    RefreshCorePage();
}

void TVx3dev::FormClose()
{
    // The timer stops before the state is closed, so no preview tick follows the closing.
    Timer1->SetEnabled(false);
    CloseGameWizard(world_);
}

void TVx3dev::BMPButton2Click()
{
    Close();
}

void TVx3dev::StartWizard()
{
    dxContainer1->move(0, 0);
    dxContainer1->show();
    sg_company_knowledge->SetRow(0);
    // Runs before the team check, so the extra platforms are reset even when the wizard does not
    // open.
    ResetWizardExtraPlatforms(world_);
    if (HasIdleTeam(world_)) {
        LogVerbose(world_.Program, "Entering Games development");
        OpenGameDevWizard();
    } else {
        ShowNotice(world_.Run, "No teams available",
                   "All of your teams are working on task. You need to free some of the existing "
                   "teams or hire employees for a new team before you can start making a game.",
                   5000);
    }
}

void StartGameWizard()
{
    Vx3dev->StartWizard();
}

// The one background picture, stretched over each page.
void TVx3dev::LoadBackgrounds()
{
    // The three pages share one picture, decoded on the first opening that
    // finds it.
    TImage* first = Backgrounds[0];
    // A filled first image means all three are done. A missing or unreadable file leaves it empty,
    // so the next opening tries again.
    if (!first->Empty())
        return;
    const std::string file = ResolvePathCase(AppDir() + "gfx/back600x600.jpg");
    if (!FileExists(file) || !first->LoadFromFile(file))
        return;
    // QImage shares its pixels between copies, so handing it to the other pages does not decode
    // the file again.
    const QImage picture = first->Picture();
    for (TImage* back : Backgrounds) {
        // Stretching is set on the first image too; only the picture itself is skipped there, as
        // it was loaded into it.
        back->SetStretch(true);
        if (back != first)
            back->SetPicture(picture);
    }
}
