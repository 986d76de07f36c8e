#pragma once
// The yearly games show's changes: buying a booth and starting the show,
// and stepping through the award categories. The awards raise the rating
// of the player's games that reach a top 5 place.

#include <cstdint>

#include "model/command_result.h"
#include "model/turn_popups_state.h"

struct TWorld;

// The booth choices: 0 attending as a visitor, 1 small .. 4 giant.
enum TBooth : int {
    boothNone = 0,
    boothSmall = 1,
    boothMedium = 2,
    boothLarge = 3,
    boothGiant = 4,
};

// What the choice costs: 10 for a visitor, 100,000 .. 1,000,000 for a booth.
int64_t BoothPrice(int booth);

// "Start show": starts the report afresh and pays for the choice (even into
// debt). A booth raises the hardware image of every region by a draw of its
// own, the software image of every region by one draw for all, and the hype
// of each new game and the show interest of each new platform being
// designed (projects up to the first free slot) by a draw each, with a
// publicity line in the report for each. Then the first award step runs.
// Refused for a choice outside 0..4.
TCommandResult StartShow(TWorld& world, TGamesShowState& state, int booth);

// "Next >>": the next award step. Refused once the summary is on show.
TCommandResult NextAwardStep(TWorld& world, TGamesShowState& state);
