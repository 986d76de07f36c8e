#pragma once
// Changes the player makes to a running task from the project view and the
// task duration dialog: the development focus pair of a game, preparing a
// playable preview, and reading the number of weeks a new task shall run.

#include <cstdint>
#include <string>

#include "model/command_result.h"

struct TWorld;

// The range of each focus slider; the two always sum to FocusTotal.
constexpr int FocusMin = 1;
constexpr int FocusMax = 98;
constexpr int FocusTotal = 100;

// The weeks a new task may run.
constexpr int32_t MinTaskWeeks = 4;
constexpr int32_t MaxTaskWeeks = 250;

// The game's core stays open to changes while more than this many weeks of
// work are left.
constexpr int32_t CoreLockWeeks = 5;

struct TFocusPair {
    int Moved;
    int Other;
};

// The slider the player moved keeps its value and the other takes the rest of
// FocusTotal. The moved value is first limited to what leaves the other a
// value within its range, so the pair always sums to FocusTotal and both
// stay within FocusMin..FocusMax, whatever value comes in (a slider at 1
// would need the other at 99).
TFocusPair BalanceFocusSliders(int moved);

enum class TFocusSlider { Gameplay, NewFeatures };

// Stores the balanced focus pair in the game of the task, with the moved
// slider at the value given. Refused for a task that is not a game in
// development and once the game's core is locked.
TCommandResult SetDevelopmentFocus(TWorld& world, int32_t slot, TFocusSlider moved, int value);

// Whether the game of the task is far enough along for a playable preview
// (more than half its work done); refused with the player's message if not.
TCommandResult GamePreviewAllowed(const TWorld& world, int32_t slot);
// Prepares the preview: each of the game's three remaining work amounts
// grows by 3 %. Refused as GamePreviewAllowed refuses.
TCommandResult PrepareGamePreview(TWorld& world, int32_t slot);

// Refused unless the task is a new platform design (the only kind the
// publisher deals and the advertising campaign are for).
TCommandResult PlatformDesignTask(const TWorld& world, int32_t slot);
// The first task that designs a new platform, in slot; refused with the
// player's message when no platform is being designed.
TCommandResult PlatformInDesign(const TWorld& world, int32_t& slot);

// The weeks typed into the duration box: a whole number (blanks and
// thousands separators aside) kept within MinTaskWeeks..MaxTaskWeeks; text
// that is not a whole number gives MinTaskWeeks.
int32_t TaskWeeksFromText(const std::string& text);
