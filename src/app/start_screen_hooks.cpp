/*
 * Links the start screen and the desktop through stored callbacks that run later, when either
 * window invokes them. They use the global form pointers at that moment, so both forms must still
 * exist.
 */
#include "app/start_screen_hooks.h"

#include "app/game_sequence.h"
#include "app/program_world.h"
#include "desktop/form_main.h"
#include "engine/views/start_screen_view.h"
#include "model/command_line.h"
#include "model/world.h"
#include "screens/form_vx2_starter.h"

namespace {

void CoverDesktop()
{
    Form_main->CoverForStartScreen();
    // Both years are read at each call, so the line follows the world's current state.
    Form_main->ShowGameEndsLine(GameEndsText(World().Program.EndYear, World().Run.CurrentYear));
}

} // namespace

void ConnectStartScreen(const std::string& firstArgument)
{
    Form_main->StartInEditor = IsEditorSwitch(firstArgument);
    // In editor mode this hook is left unassigned, while the ones below are still set.
    if (!Form_main->StartInEditor)
        Form_main->ShowStartScreen = [] {
            Form_VX2Starter->Show();
            // Raising and activating come after Show because a hidden window cannot become the
            // active one.
            Form_VX2Starter->raise();
            Form_VX2Starter->activateWindow();
        };
    Form_main->OnDesktopClosing = [] { Form_VX2Starter->CloseAtProgramEnd(); };
    Form_VX2Starter->OnPrepareDesktop = CoverDesktop;
    Form_VX2Starter->OnLeaveProgram = [] { Form_main->LeaveProgram(); };
    Form_VX2Starter->OnStartNewGame = StartNewGameOnScreens;
    Form_VX2Starter->OnLoadGame = LoadGameOnScreens;
}
