#pragma once
// The desktop's actions on one running task: which items its pop-up menu
// offers, cancelling it (a building costs a tenth of its price, a sequel
// frees its prequel for another sequel), and starting a new task with the
// checks every start shares (the task table full, the same task running).

#include <cstdint>
#include <string>

#include "model/command_result.h"

struct TWorld;

// The items of the task pop-up menu for the current task (slot 0 or below:
// none).
struct TTaskPopupItems {
    bool Cancelproject1 = false;
    bool EditProject1 = false;
    bool Speedup1 = false;
    // The publisher deals and the advertising of a new platform design.
    bool Hypeproduct1 = false;
    bool Advertise1 = false;
};
TTaskPopupItems TaskPopupItems(const TWorld& world, int32_t slot);

// A construction can be cancelled up to this much work done and sped up
// below the second figure.
inline constexpr int32_t LastCancellableConstructionWork = 1000;
inline constexpr int32_t SpeedUpConstructionBelow = 4000;

// Before a new game task's details show, the task takes its game's hype.
void TakeGameHype(TWorld& world, int32_t slot);

// The question asked before cancelling the task in the slot; empty for a
// free slot.
std::string CancelTaskQuestion(const TWorld& world, int32_t slot);
// Cancels the task: a construction charges a tenth of its cost to the cash
// and to this year's building cost; a game that is a sequel clears the
// sequel mark of its prequel's rows. Refused for a free slot.
TCommandResult CancelTask(TWorld& world, int32_t slot);
// Clears TGameEntry.SequelMade of every row from 1980 to the current year
// whose trimmed title is the trimmed name (case counts).
void RemoveFromYearlyGameList(TWorld& world, const std::string& name);
// The name of the game a sequel follows: its title less the last two
// characters, trimmed, then " " and the sequel number less one.
std::string PrequelName(const std::string& title, int32_t sequelNumber);

// Whether a running task has this name; names are compared whole, blanks at
// either end aside, so "X(Txt mode)" is not taken by "Super X(Txt mode)".
bool TaskNameRunning(const TWorld& world, const std::string& name);

struct TTaskRequest {
    std::string Name;
    uint8_t Kind = 0;
    uint8_t SubKind = 0;
    int32_t Work = 0;
    int32_t Target = 0;
    int32_t Team = 0;
    // The refusal when a task of that name runs; without a caption a second
    // task of the same name may start.
    std::string DuplicateCaption;
    std::string DuplicateText;
};
// Starts the task in the first free slot with the team on it (slot is set).
// Refused, with nothing written, without a team, when the same task runs
// (when the request asks for that check) or when the task table is full.
TCommandResult StartTask(TWorld& world, const TTaskRequest& request, int32_t& slot);
