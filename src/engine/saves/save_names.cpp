#include "engine/saves/save_names.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "engine/saves/save_folder_entries.h"
#include "engine/saves/saved_game.h"
#include "model/file_helpers.h"
#include "model/text_helpers.h"
#include "model/week_count.h"
#include "model/world.h"

namespace {

constexpr const char* CheckFileFirstLine = "Vexmora III saved game";
// The first line of a check file of a named game: CheckFileFirstLine, this
// and the game's name. Loading reads only lines 2 and 3 for the checks, so
// saves with and without a name load in every build.
constexpr const char* GameNameMark = ": ";
// The longest game name read back: a company name of 30 characters and the
// date and number that follow take about 60.
constexpr size_t MaxGameNameLength = 100;
constexpr const char* AutoSaveMark = " autosave";

// A name as part of a file name: its letters (accented ones included, in
// the code page of every text and path of the game) and signs are kept;
// control characters, the bytes the code page leaves unassigned, the path
// separators and the signs other systems refuse in a file name become "_",
// so a save copied elsewhere keeps its name. Blanks at the ends are dropped.
std::string FileNamePart(std::string_view text)
{
    constexpr std::string_view refused = "/\\:*?\"<>|\x7F";
    std::string part;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = byte >= ' ' && !IsUnassignedByte(byte) && refused.find(c) == refused.npos;
        part += kept ? c : '_';
    }
    return TrimChar(part, ' ');
}

// The company name as the start of a file name.
std::string CompanyFilePart(const TGameState& state)
{
    const std::string company = FileNamePart(state.CompanyName.View());
    return company.empty() ? "Company" : company;
}

std::string HexOf(uint32_t number)
{
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", number);
    return hex;
}

std::string WeekText(int32_t week)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(week));
    return text;
}

// The company, a date and a number, e.g. "Acme 1985 week 03 game 3F2A91C4".
std::string GameNameOf(const TGameState& state, int32_t year, int32_t week, uint32_t number)
{
    return CompanyFilePart(state) + " " + std::to_string(year) + " week " + WeekText(week) +
           " game " + HexOf(number);
}

// The part of a game's name that tells it from another game of its company:
// its number ("game 3F2A91C4"), or the whole name when it has none.
std::string GameMarkOf(const std::string& gameName)
{
    const size_t mark = gameName.rfind(" game ");
    return mark == std::string::npos ? FileNamePart(gameName) : gameName.substr(mark + 1);
}

// The part cut at a letter so that, on disk, it and `tailBytes` more bytes
// make a record's name that its files can take.
std::string FitNamePart(std::string_view part, size_t tailBytes)
{
    std::string fitted;
    size_t bytes = 0;
    for (const char c : part) {
        const size_t letterBytes = DiskFileName(std::string_view(&c, 1)).size();
        if (bytes + letterBytes + tailBytes > MaxRecordNameBytes)
            return TrimCharRight(fitted, ' ');
        fitted += c;
        bytes += letterBytes;
    }
    return fitted;
}

// The most names tried after the first: far more games of one name saved
// in one week, or of one name autosaved, than anyone plays.
constexpr int MaxSaveNameTries = 1000;

// "<stem>.sav", then "<stem> 2.sav", "<stem> 3.sav", ... up to the last try.
std::vector<std::string> NumberedNames(const std::string& stem)
{
    std::vector<std::string> names;
    for (int number = 1; number <= MaxSaveNameTries; ++number)
        names.push_back((number == 1 ? stem : stem + " " + std::to_string(number)) + ".sav");
    return names;
}

// The stem of numbered names: the part, cut to leave room for the tail and
// the highest number.
std::string NumberedStem(std::string_view part, const std::string& tail)
{
    const size_t tailBytes =
        DiskFileName(tail + " " + std::to_string(MaxSaveNameTries) + ".sav").size();
    return FitNamePart(part, tailBytes) + tail;
}

// The autosave's name for a game of that name: the company and the game's
// number, without the founding date the game's name carries.
std::string AutoSaveStem(const TGameState& state, const std::string& gameName)
{
    return NumberedStem(CompanyFilePart(state) + " " + GameMarkOf(gameName), AutoSaveMark);
}

// Whom a name is asked for: the game, its own files as it wrote or loaded
// them, and for the autosave the latest date of its saves it may replace.
struct TNameClaim {
    std::string gameName;
    std::vector<TSaveFileSeen> own;
    std::optional<int32_t> replacesUpTo; // week count (WeekCount)
};

// The files of save N under one file name that are in the folder: the
// record's entry (when there) and the paths of every one of the four that
// is there, as the save's writing finds them, the check file last.
struct TFilesAtName {
    std::optional<std::string> record;
    std::vector<std::string> paths;
};

TFilesAtName FilesAtName(const TSaveFolderEntries& folder, const std::string& fileName)
{
    TFilesAtName files;
    files.record = folder.Find(fileName);
    const std::string base = files.record.value_or(fileName);
    if (files.record)
        files.paths.push_back(folder.Folder() + *files.record);
    for (const char* suffix : {InboxFileSuffix, PreviewFileSuffix, CheckFileSuffix})
        if (const std::optional<std::string> entry = folder.Find(base + suffix))
            files.paths.push_back(folder.Folder() + *entry);
    return files;
}

// Whether anything is at a name a save of the record writes on its way:
// the staged names of its four files and its journal. The folder's
// clean-up has removed what a save left there, so what is still there is
// a stranger's (a folder, a FIFO, a link) or an unfinished save's.
bool OnTheWayNameTaken(const TSaveFolderEntries& folder, const std::string& record)
{
    for (const char* suffix : {"", InboxFileSuffix, PreviewFileSuffix, CheckFileSuffix})
        if (folder.Find(record + suffix + StagedSuffix))
            return true;
    return folder.Find(record + JournalSuffix).has_value();
}

// A regular file, or a link to one: what a save may write over.
bool RegularFileAt(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Lines 1 and 2 of the check file beside a record path; empty when it
// cannot be read.
std::vector<std::string> CheckLinesAt(const std::string& recordPath)
{
    std::string text;
    if (!ReadWholeFile(CheckFilePath(recordPath), text, MaxCompanionFileBytes))
        return {};
    std::vector<std::string> lines = SplitLines(text);
    lines.resize(2);
    return lines;
}

// The date a record file holds (its TGameState.SavedYear and SavedWeek) as
// a week count; nothing when it cannot be read.
std::optional<int32_t> SavedDateAt(const std::string& recordPath)
{
    const int fd = OpenRegularFile(recordPath);
    if (fd < 0)
        return std::nullopt;
    constexpr size_t at = offsetof(TSaveGame, GameState);
    int32_t year = 0;
    uint8_t week = 0;
    const bool read =
        ::pread(fd, &year, sizeof year, at + offsetof(TGameState, SavedYear)) == sizeof year &&
        ::pread(fd, &week, sizeof week, at + offsetof(TGameState, SavedWeek)) == sizeof week;
    ::close(fd);
    return read ? std::optional<int32_t>(WeekCount(year, week)) : std::nullopt;
}

// Whether what is at one file name of save N leaves the name free for the
// claim (ChooseOwnSaveName says when).
bool FileNameFreeFor(const TNameClaim& claim, const TSaveFolderEntries& folder,
                     const std::string& fileName)
{
    const TFilesAtName files = FilesAtName(folder, fileName);
    if (OnTheWayNameTaken(folder, files.record.value_or(fileName)))
        return false;
    for (const std::string& path : files.paths)
        if (!RegularFileAt(path))
            return false;
    if (files.paths.empty())
        return true;
    const std::string recordPath = folder.Folder() + files.record.value_or(fileName);
    const std::vector<std::string> lines = CheckLinesAt(recordPath);
    const bool namesTheGame = !lines.empty() && !claim.gameName.empty() &&
                              GameNameOfCheckLine(lines[0]) == claim.gameName;
    if (!files.record)
        return namesTheGame;
    for (const TSaveFileSeen& mine : claim.own)
        if (!mine.Name.empty() && !mine.Crc.empty() && mine.Name == *files.record &&
            !lines.empty() && lines[1] == mine.Crc)
            return true;
    if (!claim.replacesUpTo || !namesTheGame)
        return false;
    const std::optional<int32_t> date = SavedDateAt(recordPath);
    return date && *date <= *claim.replacesUpTo;
}

// The file names save N (a name in the code page) may have on disk: its
// UTF-8 spelling, and its code-page bytes when those differ.
std::vector<std::string> SpellingsOf(const std::string& name)
{
    std::vector<std::string> spellings = {DiskFileName(name)};
    if (spellings.front() != name)
        spellings.push_back(name);
    return spellings;
}

bool FreeFor(const TNameClaim& claim, const TSaveFolderEntries& folder, const std::string& name)
{
    for (const std::string& fileName : SpellingsOf(name))
        if (!FileNameFreeFor(claim, folder, fileName))
            return false;
    return true;
}

// The first of the names free for the claim.
std::optional<std::string> FirstFreeName(const TNameClaim& claim, const TSaveFolderEntries& folder,
                                         const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        if (FreeFor(claim, folder, name))
            return name;
    return std::nullopt;
}

// Whether the record of save N, in either spelling, is that file.
bool RecordIs(const TSaveFolderEntries& folder, const std::string& name,
              const std::string& recordFile)
{
    for (const std::string& fileName : SpellingsOf(name))
        if (folder.Find(fileName) == recordFile)
            return true;
    return false;
}

// The first of the names free for the claim whose record is that file;
// nothing when no file is given (the run has none such).
std::optional<std::string> FreeNameOfFile(const TNameClaim& claim, const TSaveFolderEntries& folder,
                                          const std::vector<std::string>& names,
                                          const std::string& recordFile)
{
    if (recordFile.empty())
        return std::nullopt;
    for (const std::string& name : names)
        if (RecordIs(folder, name, recordFile) && FreeFor(claim, folder, name))
            return name;
    return std::nullopt;
}

// The files under the name's code-page bytes, when they differ from its
// UTF-8 spelling.
std::vector<std::vector<std::string>> OneByteFilesOf(const TSaveFolderEntries& folder,
                                                     const std::string& name)
{
    if (DiskFileName(name) == name)
        return {};
    return {FilesAtName(folder, name).paths};
}

[[noreturn]] void EveryNameTaken(const TSaveFolderEntries& folder, const std::string& what,
                                 const std::string& stem)
{
    throw SaveGameError("The folder \"" + folder.Folder() + "\" holds " +
                        std::to_string(MaxSaveNameTries) + " " + what + " named \"" + stem +
                        "\"; none of them is replaced");
}

TOwnSaveName ChooseDatedName(const TWorld& world, const TSaveFolderEntries& folder)
{
    const TGameRun& run = world.Run;
    const TNameClaim claim{run.GameName, {run.OwnSave, run.LoadedSave}, std::nullopt};
    const std::string dated = DefaultSaveGameName(world.GameState);
    std::optional<std::string> name;
    const std::string stem =
        NumberedStem(dated.substr(0, dated.size() - 4) + " " + GameMarkOf(run.GameName), "");
    if (FreeFor(claim, folder, dated))
        name = dated;
    else
        name = FirstFreeName(claim, folder, NumberedNames(stem));
    if (!name)
        EveryNameTaken(folder, "saves of other games", stem);
    return {*name, OneByteFilesOf(folder, *name)};
}

TOwnSaveName ChooseAutoSaveName(const TWorld& world, const TSaveFolderEntries& folder)
{
    const TGameRun& run = world.Run;
    const TGameState& state = world.GameState;
    const TNameClaim claim{run.GameName,
                           {run.OwnAutoSave, run.LoadedSave},
                           WeekCount(state.SavedYear, state.SavedWeek)};
    const std::string stem = AutoSaveStem(state, run.GameName);
    const std::vector<std::string> names = NumberedNames(stem);
    // The file this run autosaved to, then the one it was loaded from, goes
    // on as the game's autosave; a game looking back from an earlier save
    // keeps one autosave of its own beside the later one.
    std::optional<std::string> name = FreeNameOfFile(claim, folder, names, run.OwnAutoSave.Name);
    if (!name)
        name = FreeNameOfFile(claim, folder, names, run.LoadedSave.Name);
    if (!name)
        name = FirstFreeName(claim, folder, names);
    if (!name)
        EveryNameTaken(folder, "saves of other games or later saves of this one", stem);
    TOwnSaveName chosen{*name, OneByteFilesOf(folder, *name)};
    const std::string old = OldAutoSaveGameName(run.GameName);
    const bool oldIsNew = std::find(names.begin(), names.end(), old) != names.end();
    if (!oldIsNew && FreeFor(claim, folder, old))
        for (const std::string& fileName : SpellingsOf(old))
            chosen.Superseded.push_back(FilesAtName(folder, fileName).paths);
    return chosen;
}

} // namespace

std::string DiskFileName(std::string_view name)
{
    return CodePageToFileName(name);
}

std::string DefaultSaveGameName(const TGameState& state)
{
    return CompanyFilePart(state) + " " + std::to_string(state.SavedYear) + " week " +
           WeekText(state.SavedWeek) + ".sav";
}

std::string NewGameName(const TWorld& world)
{
    const uint32_t people = static_cast<uint32_t>(
        crc32_z(crc32_z(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(&world.Employees),
                sizeof world.Employees));
    return GameNameOf(world.GameState, world.Run.CurrentYear, world.Run.CurrentWeek, people);
}

std::string GameNameOfSave(std::string_view firstLine, const TGameState& state, uint32_t crc)
{
    const std::string name = GameNameOfCheckLine(firstLine);
    return name.empty() ? GameNameOf(state, state.SavedYear, state.SavedWeek, crc) : name;
}

std::string CheckFileFirstLineOf(const std::string& gameName)
{
    return gameName.empty() ? CheckFileFirstLine
                            : CheckFileFirstLine + std::string(GameNameMark) + gameName;
}

std::string GameNameOfCheckLine(std::string_view firstLine)
{
    const std::string marked = std::string(CheckFileFirstLine) + GameNameMark;
    if (!firstLine.starts_with(marked))
        return {};
    return FileNamePart(firstLine.substr(marked.size(), MaxGameNameLength));
}

std::string AutoSaveGameName(const TWorld& world)
{
    const std::string& name = world.Run.GameName;
    return AutoSaveStem(world.GameState, name.empty() ? NewGameName(world) : name) + ".sav";
}

std::string OldAutoSaveGameName(const std::string& gameName)
{
    return gameName + AutoSaveMark + ".sav";
}

TOwnSaveName ChooseOwnSaveName(TWorld& world, const TSaveFolderEntries& folder, TOwnSaveKind kind)
{
    if (world.Run.GameName.empty())
        world.Run.GameName = NewGameName(world);
    return kind == TOwnSaveKind::AutoSave ? ChooseAutoSaveName(world, folder)
                                          : ChooseDatedName(world, folder);
}
