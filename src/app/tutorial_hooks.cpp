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
    // The Tools window goes to the desktop's left edge, the bottom of its
    // frame 5 pixels below the desktop's, on the screen.
    form_Secatary->MoveTools = [] {
        const QRect main = Form_main->frameGeometry();
        const int toolsHeight = Form_development->frameGeometry().height();
        Form_development->MoveFrameOnScreen(
            QPoint(main.left(), main.bottom() + 5 + 1 - toolsHeight));
    };
}
