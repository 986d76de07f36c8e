#include "app/tutorial_hooks.h"

#include "controls/widgets/dx_container.h"
#include "desktop/form_main.h"
#include "development/form_development.h"
#include "management/form_employees.h"
#include "management/form_secatary.h"
#include "management/form_view_employees.h"
#include "model/rules/team_rules.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"

void ConnectTutorial()
{
    form_Secatary->ReadScreens = [] {
        TTutorialScreens screens;
        screens.ToolsShowing = Form_development->isVisible();
        // No visible control opens the engine panel: the script waits there.
        screens.EnginePanelShowing = Form_development->dxContainer4->isVisible();
        screens.EngineOptionsEnabled = Form_development->dxContainer5->isEnabled();
        screens.EnginePlatformIndex = Form_development->Comboengine_platform->ItemIndex();
        screens.EngineGenreIndex = Form_development->Comboengine_genre->ItemIndex();
        screens.StaffViewShowing = Form_view_employees->isVisible();
        screens.HiringShowing = Form_employees->isVisible();
        // The desktop opens the hiring window on its interview.
        screens.InterviewShowing = screens.HiringShowing;
        screens.StaffCount = PlayerStaffCount(World());
        return screens;
    };
    form_Secatary->MainBounds = [] { return Form_main->geometry(); };
    form_Secatary->MoveScreen = [](TTutorialAction::TKind kind) {
        const QRect main = Form_main->geometry();
        switch (kind) {
        case TTutorialAction::MoveTools:
            Form_development->move(main.left(),
                                   main.bottom() + 1 + 5 - Form_development->height());
            break;
        case TTutorialAction::MoveStaffView:
            Form_view_employees->move(main.left(), main.top() + 124);
            break;
        case TTutorialAction::MoveHiring:
            Form_employees->move(main.topLeft());
            break;
        default:
            break;
        }
    };
}
