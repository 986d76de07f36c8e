#include "app/desktop_hooks.h"

#include "app/display_mode.h"
#include "desktop/form_main.h"
#include "desktop/pages/navigation_panel.h"
#include "desktop/pages/options_panels.h"
#include "engine/screens/form_vx2_starter.h"
#include "engine/views/options_view.h"

void ConnectDesktop()
{
    Form_main->OptionsPanels->OnBackgroundModeChanged = [](bool withoutBackground) {
        ApplyDisplayMode(DisplayModeChange(TDisplayBox::NoBackground, withoutBackground));
        Form_VX2Starter->Hide();
    };
    Form_main->OptionsPanels->OnHelp = [] { Form_main->NavigationPanel->BMPButton4Click(); };
}
