#pragma once
// Saving the running game from the desktop's options panel and by the
// autosave of a year end.

#include <string>

#include "model/command_result.h"

struct TWorld;
class StringTable;

// Writes the world and the inbox in the saved-games folder under a name made
// from the company and the date the game holds (DefaultSaveGameName), or,
// when another game's save has that name, under a name of this game's own
// (ChooseOwnSaveName, chosen under the folder's lock: SaveOwnGame), and keeps
// that name as the current save. A save of another date, the loaded one
// among them, and every other game's save are left alone; the game's own
// save of the same date is written over. Refused with "Save failed" and the
// reason when a file cannot be written.
TCommandResult SaveGameNow(TWorld& world, const StringTable& inbox);

// What the player is told after "Save game" or the autosave wrote the
// current save: "Game has been saved", and the file's name when it is not
// the company and the date alone, or the game's autosave name, since
// another save holds that name.
std::string SavedGameNotice(const TWorld& world);

// The same under the game's autosave name (AutoSaveGameName, chosen by
// ChooseOwnSaveName): the game's own autosave is written over each year;
// another game's of that name, and one of this game's of a later date, is
// kept, and this autosave goes under a name of its own.
TCommandResult AutoSaveGameNow(TWorld& world, const StringTable& inbox);
