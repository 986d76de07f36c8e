#include "app/desktop_hooks.h"

#include <QApplication>

#include "app/display_mode.h"
#include "app/tutorial_hooks.h"
#include "desktop/form_main.h"
#include "engine/views/options_view.h"
#include "management/form_end_screen.h"
#include "platform/form.h"
#include "screens/form_vx2_starter.h"
#include "screens/initform.h"

void ConnectDesktop()
{
    Form_main->OnBackgroundModeChanged = [](bool withoutBackground) {
        ApplyDisplayMode(DisplayModeChange(TDisplayBox::NoBackground, withoutBackground));
        Form_VX2Starter->Hide();
    };
    ConnectTutorial();
    form_end_screen->QuietDesktop = [] { return Form_main->QuietForEndScreen(); };
    // The game is over: the turn window, kept above the desktop it belongs
    // to, would cover the desktop's report.
    form_end_screen->ShowFinalReports = [] {
        Initform->Hide();
        return Form_main->ShowFinalReports();
    };
    // The desktop with its last report, the turn window and any window the
    // player left open go as Game Over closes; the turn that ended the game
    // asks nothing more (it is told the game ended), and the program ends as
    // it returns.
    form_end_screen->HideEndedGame = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TForm*>(window);
                form && form != form_end_screen && form->isVisible())
                form->Hide();
    };
}
