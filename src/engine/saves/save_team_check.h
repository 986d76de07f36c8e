#pragma once
// Checks that a saved record's teams agree with its people, once every value
// is known to lie in its range. The turn walks a team's members from slot 1
// (the leader) up to its first free slot, pays and charges each person by the
// team the person's record names, and the weekly consistency check expects
// each member's record to name the member's team. So a member must be on the
// player's staff, in one slot of one team only, with no free slot before it,
// and a person on the staff who names a team must be listed in it.

#include <string>

struct TSaveGame;
struct TWorld;

// An empty text when the teams agree with the people; otherwise the first
// disagreement, naming the field, e.g. "TGameState.Teams[2].Members[3] is 57,
// who is not on the player's staff".
std::string CheckSavedTeams(const TSaveGame& record);
// The same of a running game's teams.
std::string CheckSavedTeams(const TWorld& world);
