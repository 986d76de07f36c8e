#pragma once
// The player's choices while a new game is set up.

#include "engine/commands/command_result.h"
#include "model/player_skill_choice.h"

struct TWorld;

// Stores the player skill choice in PlayerStartAge, PlayerSpecialSkill and
// PlayerKnownPlatform (0 for an empty entry). Refused for an age outside
// 16..40, a skill outside 0..4, and an entry that names no platform of the
// world.
TCommandResult ChoosePlayerSkill(TWorld& world, const TPlayerSkillChoice& choice);
