#pragma once
// Saving the running game from the desktop's options panel.

#include "engine/commands/command_result.h"

struct TWorld;
class StringTable;

// Writes the world and the inbox under the current save name (a name made
// from the company and the date when the game has none yet) in the
// saved-games folder, and keeps that name as the current save. Refused with
// "Save failed" and the reason when a file cannot be written.
TCommandResult SaveGameNow(const TWorld& world, const StringTable& inbox);
