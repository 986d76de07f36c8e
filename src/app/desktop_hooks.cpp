#include "app/desktop_hooks.h"

#include "app/display_mode.h"
#include "app/tutorial_hooks.h"
#include "desktop/form_main.h"
#include "desktop/pages/navigation_panel.h"
#include "desktop/pages/options_panels.h"
#include "engine/views/options_view.h"
#include "imaging/widgets/texture_panel.h"
#include "management/form_end_screen.h"
#include "model/game_ui.h"
#include "platform/controls/image.h"
#include "screens/form_vx2_starter.h"

void ConnectDesktop()
{
    Form_main->OptionsPanels->OnBackgroundModeChanged = [](bool withoutBackground) {
        ApplyDisplayMode(DisplayModeChange(TDisplayBox::NoBackground, withoutBackground));
        Form_VX2Starter->Hide();
    };
    Form_main->OptionsPanels->OnHelp = [] { Form_main->NavigationPanel->BMPButton4Click(); };
    ConnectTutorial();
    form_end_screen->QuietDesktop = [] {
        for (TTimer* timer : {Form_main->Timer1_old, Form_main->Timer2_old, Form_main->Timer2,
                              Form_main->DIBTimer1, Form_main->Timer_Icons})
            timer->SetEnabled(false);
        Form_main->EZTexturePanel2->hide();
        return Form_main->Image14->Picture();
    };
    form_end_screen->ShowFinalReports = [] {
        Form_main->ShowBetweenTurnsCover();
        CurrentGameUi().ShowAnnualReport();
        Form_main->big_panel->raise();
    };
}
