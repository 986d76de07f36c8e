#pragma once
// The active player's steps before each Next Week: the week's plan
// (PlanWeek) carried out through the core's commands headless, and the
// same steps clicked on the real screens from the desktop, choosing the
// rows whose keys (person id, team number, platform number, product) the
// step names.

#include <string>

#include "engine/active_player/play_step.h"
#include "ui_play/ui_play.h"

class TForm_main;

// Does one step by clicking the screens; false when the screens could not
// do it (the failure is named in the record's stepFailures).
bool DoStepOnScreens(TForm_main& desktop, const TPlayStep& step, TPlayRecord& record);

// Clicks "Release" on the shown product's status window: the big button of a
// ready game's panel, or the small one. False when neither is shown.
bool ClickReleaseOnProductStatus();

// Closes the product's status window, when it shows, with its "Close".
void CloseProductStatus();

// The active player on the desktop: plans the week once and carries out
// each step, on the screens or through the commands.
class TActiveDesktopSteps : public TDesktopSteps {
public:
    void OnScreens(TForm_main& desktop, TPlayRecord& record) override;
    void Headless(TWorld& world, TRulesPlayerUi& player) override;
};
