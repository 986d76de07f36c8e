#pragma once
// The active player's factory, platform design, assembly line and platform
// release steps done on the real screens, click by click, as the commands
// do them headless.

#include "engine/active_player/play_step.h"
#include "ui_play/play_rules.h"

class TForm_main;

// Carries out the step through the desktop and the screens it opens; false
// for a step of another kind (or one the screens could not finish).
bool DoPlatformStepOnScreens(TForm_main& desktop, const TPlayStep& step, TPlayRecord& record);
