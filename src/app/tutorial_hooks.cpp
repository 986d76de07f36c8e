#include "app/tutorial_hooks.h"

#include "desktop/form_main.h"
#include "development/form_development.h"
#include "management/form_secatary.h"

void ConnectTutorial()
{
    form_Secatary->ReadScreens = [] {
        TTutorialScreens screens;
        screens.ToolsShowing = Form_development->isVisible();
        return screens;
    };
    form_Secatary->MainBounds = [] { return Form_main->geometry(); };
    form_Secatary->MoveTools = [] {
        const QRect main = Form_main->geometry();
        Form_development->move(main.left(), main.bottom() + 1 + 5 - Form_development->height());
    };
}
