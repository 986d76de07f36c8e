#pragma once
// Saved games: the record file N (one TSaveGame), its check file N + ".tem"
// (CRC-32 and size), its preview N + ".nfo" (five lines) and its inbox
// N + "_INbox.txt", all in the folder "savegame/" of the program folder.
//
// Loading reads and checks the whole file (size, CRC-32 and size line of the
// check file, and every value the game indexes with or divides by) before it
// copies anything, so a damaged file leaves the running world untouched.
// Saving writes the four files as one unit (save_file_set.h): a failed or
// interrupted save leaves the previous save or the new one, never a mix.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/saves/save_file_set.h"
#include "engine/saves/save_game_record.h"
#include "engine/saves/save_names.h"
#include "model/string_table.h"

struct TWorld;

// A save or load that failed; what() is the message for the player.
class SaveGameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The most of a check file or a preview that is read: the game writes a few
// short lines (well under 200 bytes), so anything larger is no companion of
// a saved game, and reading it whole on every click in the load dialog
// would cost seconds and memory.
inline constexpr size_t MaxCompanionFileBytes = 4096;

// The title of the message boxes of a refused load.
inline constexpr const char* LoadErrorTitle = "Load Error";

// AppDir() + "savegame/", in the spelling found on disk.
std::string SavedGamesFolder();

// The companions of a record file path.
std::string CheckFilePath(const std::string& recordPath);   // + ".tem"
std::string PreviewFilePath(const std::string& recordPath); // + ".nfo"
std::string InboxFilePath(const std::string& recordPath);   // + "_INbox.txt"

// The size line of the check file: the number written with the pattern
// "##1###4###9###0" (35,755,448 gives "13457595448").
std::string FormatSaveSize(int64_t size);

// The record for a world: every saved table in file order; the game rows
// 2501..3500 and the genre slots 31..500, which the world does not hold, are
// zero.
void BuildSaveRecord(const TWorld& world, TSaveGame& record);

// Copies a checked record into the world in the loading order: (a) platforms,
// chips, projects; (b) games; (c) employees; (d) games per database year and
// companies; (e) genres; (f) the company record and the release counts. The
// base genres are set afresh. After reading and after each group the
// progress step is called with 1..7 (the file read is step 1).
using LoadProgress = std::function<void(int step)>;
void ApplySaveRecord(const TSaveGame& record, TWorld& world, const LoadProgress& progress = {});

// The result of the load dialog's checks of one saved game.
struct SaveCheck {
    bool ok = false;
    std::string message; // for the "Load Error" box when not ok
};

// Reads the record file N of the folder and checks it against its check file
// and the ranges of its values. On success the record is in `record`.
SaveCheck ReadSavedGame(const std::string& folder, const std::string& name, TSaveGame& record);

// A 35 MB record of its own, released with free().
struct SaveRecordRelease {
    void operator()(TSaveGame* record) const;
};
using SaveRecordBuffer = std::unique_ptr<TSaveGame, SaveRecordRelease>;

// A saved game read and checked in full, so that nothing of the running game
// changes before the load is known to succeed: the record and, when the save
// has an inbox file, its mails.
struct TSaveToLoad {
    SaveRecordBuffer Record;
    std::optional<StringTable> Inbox;
    std::string GameName;   // the saved game's own name (see NewGameName)
    std::string RecordFile; // the record's file name on disk
    std::string CrcLine;    // the CRC-32 line of its check file
};

// Reads and checks saved game N of the folder: the record as ReadSavedGame
// does, then the inbox file. A missing or empty inbox file leaves Inbox
// empty; one that is there but cannot be read refuses the save, because the
// game loaded without it would lose every mail at its next save.
SaveCheck ReadSaveToLoad(const std::string& folder, const std::string& name, TSaveToLoad& save);

// The same checks without keeping anything.
SaveCheck VerifySavedGame(const std::string& folder, const std::string& name);

// Copies a read save's record into the world (ApplySaveRecord), sets the
// game clock from TGameState.SavedYear and SavedWeek and gives the game the
// saved game's own name. The loaded file is the game's own earlier save
// (TGameRun::LoadedSave).
void ApplySaveToLoad(const TSaveToLoad& save, TWorld& world, const LoadProgress& progress = {});

// Loads saved game N of the folder into the world and sets the game clock
// from TGameState.SavedYear and SavedWeek. Throws SaveGameError, with the
// world and the clock unchanged, when the file fails any check.
void LoadSavedGame(TWorld& world, const std::string& folder, const std::string& name,
                   const LoadProgress& progress = {});

// Writes the world as saved game N of the folder (".sav" is added when the
// name lacks it), with its check file, preview and the inbox grid, as one
// unit, under N's file name on disk (DiskFileName). Creates the folder when
// needed. Throws SaveGameError when a file cannot be written or the name is
// not a plain file name or too long for one (MaxRecordNameBytes); the
// previous save then stays whole. stopAfter ends the save early as a crash
// would.
void SaveGame(const TWorld& world, const StringTable& inbox, const std::string& folder,
              const std::string& name, SaveSetStage stopAfter = SaveSetStage::Published);

// SaveGame under a file name as it is to be on disk, byte for byte (as a
// command line gives it): only ".sav" is added when it lacks it.
void SaveGameAsFile(const TWorld& world, const StringTable& inbox, const std::string& folder,
                    const std::string& fileName);

// What ListSavedGames adds to the name of a save written with the name's
// code-page bytes when a save of the same letters written as UTF-8 is there
// too: "Kraków.sav (old file name)" finds the one-byte file, "Kraków.sav"
// the UTF-8 one. No save file's name ends so: every one ends in ".sav".
inline constexpr const char* OldFileNameMark = " (old file name)";

// The record file of save N of the folder, N being a name in the game's
// code page: under its UTF-8 name, or, for a save written before names went
// to disk as UTF-8, under the name's code-page bytes (always so for a name
// with OldFileNameMark). A file spelled exactly so is taken before one
// whose name differs in letter case only, so that each name ListSavedGames
// gives finds its own file.
std::string SavedGamePath(const std::string& folder, const std::string& name);

// The names of the saves of the folder, in the game's code page, in the
// order of their letters (case ignored): a UTF-8 name and one of code-page
// bytes both show their letters. Where both spellings of one name are
// there, the one-byte one is listed with OldFileNameMark, so each save can
// be loaded; SavedGamePath finds each file. The folder is read once.
std::vector<std::string> ListSavedGames(const std::string& folder);

// The name ListSavedGames gives the record file of that name on disk (as a
// command line gives it), by which SavedGamePath and the loads find that
// very file.
std::string SavedGameNameOfFile(const std::string& folder, const std::string& fileName);

// The CRC-32 line of save N's check file; empty when it cannot be read.
std::string SavedRecordCrc(const std::string& folder, const std::string& name);

// Writes the world and the inbox into the folder under the name
// ChooseOwnSaveName chooses for a save of that kind, choosing it while
// holding the folder's lock so that two programs saving at once cannot
// choose one name, and keeps the file it wrote in world.Run as the game's
// own (OwnSave, or OwnAutoSave for the autosave). The files the save stands
// in for (the game's earlier saves under the name's code-page bytes or its
// autosave's old name) are removed once the new save is written, never
// before. Returns the name; throws SaveGameError as SaveGame does.
std::string SaveOwnGame(TWorld& world, const StringTable& inbox, const std::string& folder,
                        TOwnSaveKind kind);

// The five lines of a preview file.
struct SavePreview {
    std::string companyName;
    std::string playerName;
    std::string money;
    std::string year;
    std::string week;
};
// Nothing when the preview file is missing or cannot be read; in the
// second case `problem` (when given) says why, e.g. "is larger than 4096
// bytes".
std::optional<SavePreview> ReadSavePreview(const std::string& recordPath,
                                           std::string* problem = nullptr);

// Reads an inbox file into the inbox grid: its rows become the grid's rows
// below the header row, with as many columns as the file's lines have
// fields. False, with the grid unchanged, when the file is missing, empty or
// unreadable.
bool ReadInboxFile(const std::string& path, StringTable& inbox);

// Puts a read save's mails into the inbox grid as ReadInboxFile does; without
// saved mails the grid stays as it is.
void ApplySavedInbox(const TSaveToLoad& save, StringTable& inbox);
