#include "ui_play/platform_steps.h"

// No platform step is played on the screens yet: every such step is
// reported as not done.
bool DoPlatformStepOnScreens(TForm_main&, const TPlayStep&, TPlayRecord&)
{
    return false;
}
