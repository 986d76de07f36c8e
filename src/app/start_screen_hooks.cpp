#include "app/start_screen_hooks.h"

#include "app/game_sequence.h"
#include "desktop/form_main.h"
#include "engine/views/start_screen_view.h"
#include "model/command_line.h"
#include "model/game_globals.h"
#include "platform/timer.h"
#include "screens/form_vx2_starter.h"

namespace {

// The cover reaches below the desktop's bottom edge and its picture starts
// above the top, so no border of either shows while the start screen is up.
constexpr int CoverWidth = 1024;
constexpr int CoverHeight = 800;
constexpr int CoverPictureTop = -32;

void CoverDesktop()
{
    Form_main->Con_Between_turns->setGeometry(0, 0, CoverWidth, CoverHeight);
    Form_main->Image12->move(0, CoverPictureTop);
    Form_main->Label300->SetCaption(GameEndsText(EndYear, CurrentYear));
}

void LeaveThroughDesktop()
{
    Form_main->Timer1_old->SetEnabled(false);
    Form_main->Show();
    Form_main->Close();
}

} // namespace

void ConnectStartScreen(const std::string& firstArgument)
{
    Form_main->StartInEditor = IsEditorSwitch(firstArgument);
    if (!Form_main->StartInEditor)
        Form_main->ShowStartScreen = [] {
            Form_VX2Starter->Show();
            Form_VX2Starter->raise();
            Form_VX2Starter->activateWindow();
        };
    Form_main->OnDesktopClosing = [] { Form_VX2Starter->CloseAtProgramEnd(); };
    Form_VX2Starter->OnPrepareDesktop = CoverDesktop;
    Form_VX2Starter->OnLeaveProgram = LeaveThroughDesktop;
    Form_VX2Starter->OnStartNewGame = StartNewGameOnScreens;
    Form_VX2Starter->OnLoadGame = LoadGameOnScreens;
}
