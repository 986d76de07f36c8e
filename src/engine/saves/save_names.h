#pragma once
// How saves are named: a name in the game's code page (what the player is
// told and the Load box lists) and its file name on disk (UTF-8); the
// names the game gives its own saves, and the name a save of the game takes
// in a folder that holds other saves and strangers' files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/saves/save_file_set.h"

struct TWorld;
struct TGameState;
class TSaveFolderEntries;

// The suffixes of a save's companions: the check file, the preview and the
// inbox beside record N.
inline constexpr const char* CheckFileSuffix = ".tem";
inline constexpr const char* PreviewFileSuffix = ".nfo";
inline constexpr const char* InboxFileSuffix = "_INbox.txt";

// The most bytes of a record's file name: its inbox file while it is staged
// ("_INbox.txt~new") must still be a file name.
inline constexpr size_t MaxRecordNameBytes = MaxFileNameBytes -
                                             std::char_traits<char>::length(InboxFileSuffix) -
                                             std::char_traits<char>::length(StagedSuffix);

// The file name on disk of save N (a name in the code page): UTF-8, with no
// control character (CodePageToFileName).
std::string DiskFileName(std::string_view name);

// A name for a new save: the company name (its letters kept, what a file
// name cannot hold as "_"), the year and the week, e.g. "Acme Games 1994 week
// 07.sav".
std::string DefaultSaveGameName(const TGameState& state);

// A game's own name, given as its company is founded: the company, the
// founding date and the CRC-32 of the people the new world was made with
// (different in every game, the same for the same seed), e.g.
// "Acme Games 1985 week 03 game 3F2A91C4". The check file's first line keeps
// it; a save written before games had names gets one from its company, its
// date and its own CRC-32, the same at every load of that save.
std::string NewGameName(const TWorld& world);

// The first line of the check file of a save of the named game ("" for a
// game without a name), and the name such a line gives the game back: its
// name as part of a file name, at most 100 bytes; "" when the line names
// none.
std::string CheckFileFirstLineOf(const std::string& gameName);
std::string GameNameOfCheckLine(std::string_view firstLine);

// The name of the game a save holds: the one its check file's first line
// gives, or, for a save written before games had names, one made from its
// company, its date and its record's CRC-32.
std::string GameNameOfSave(std::string_view firstLine, const TGameState& state, uint32_t crc);

// The one file the year-end autosave of a game writes over, named after the
// company and the game's number, not after a date, since it holds the
// latest year end: e.g. "Acme Games game 3F2A91C4 autosave.sav". A game
// without a name yet is named as NewGameName would name it.
std::string AutoSaveGameName(const TWorld& world);

// The autosave's name that builds before that wrote: the game's name and
// " autosave.sav", e.g. "Acme Games 1985 week 03 game 3F2A91C4 autosave.sav".
// A save of the game under it is taken for the game's autosave.
std::string OldAutoSaveGameName(const std::string& gameName);

// A save the game makes of itself: "Save game" or the year-end autosave.
enum class TOwnSaveKind { Dated, AutoSave };

// The name a save of the game takes in the folder, and the files of the
// game's earlier saves it stands in for, to be removed once it is written:
// each save's paths in the order they go, the check file last.
struct TOwnSaveName {
    std::string Name; // in the code page
    std::vector<std::vector<std::string>> Superseded;
};

// Chooses the name of a save of the game of that kind (with the folder
// read once, and its lock held so that the choice still holds when the
// save is written). A game without a name is given one (NewGameName).
//
// A name is free for the game when, of its four files under its UTF-8
// spelling and under its code-page bytes, every one there is a regular
// file, and none is there, or the record there is one of the game's own
// files, unchanged since the game wrote or loaded it, or (for the
// autosave) a save of the game (its check file names it) of the autosave's
// date or earlier, or no record is there and the check file names the game
// (what a kill left while the game's save was removed). Any other file at
// the name, a stranger's companion file, a FIFO or a folder among them,
// holds the name; so does anything at a name the save writes on its way
// (each file's staged name and the journal, save_file_set.h) that the
// folder's clean-up left there: a folder, a FIFO, a link, an unfinished
// save's staged file.
//
// "Save game": the company and the date (DefaultSaveGameName) where that is
// free, else that name with the game's number, e.g. "Acme 1994 week 07 game
// 3F2A91C4.sav", then " 2", " 3", ..., so that a save never replaces
// another game's.
// The autosave: the game's autosave name (AutoSaveGameName), then " 2",
// " 3", ...: the one the game's run last autosaved to while it still holds
// that, else the one the game was loaded from while unchanged, else the
// first that is free for it. So the game keeps one autosave, never
// replaces another game's, and never one of its own of a later date (a
// game loaded from an earlier save looking back).
//
// Superseded: the files under the chosen name's code-page bytes (the
// game's own earlier save, written before names went to disk as UTF-8), and
// for the autosave those of the game's autosave under the old name
// (OldAutoSaveGameName) of its date or earlier.
//
// Each name is cut at a letter so that its files stay file names
// (MaxRecordNameBytes); the suffixes that tell saves apart are kept.
// Throws SaveGameError when every such name is taken.
TOwnSaveName ChooseOwnSaveName(TWorld& world, const TSaveFolderEntries& folder, TOwnSaveKind kind);
