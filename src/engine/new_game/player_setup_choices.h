#pragma once
// The player's choices while a new game is set up, checked and stored as
// the set-up asks them (the player bonus screen and the world generator).

#include "model/command_result.h"
#include "model/player_skill_choice.h"

struct TWorld;

// Stores the player skill choice in PlayerStartAge, PlayerSpecialSkill and
// PlayerKnownPlatform (0 for an empty entry). Refused for an age outside
// 16..40, a skill outside 0..4, and an entry that names no platform of the
// world.
TCommandResult ChoosePlayerSkill(TWorld& world, const TPlayerSkillChoice& choice);
