#include "engine/saves/saved_game.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "engine/database/grid_text_file.h"
#include "engine/saves/save_file_set.h"
#include "engine/saves/save_record_check.h"
#include "model/file_helpers.h"
#include "model/game_constants.h"
#include "model/money_format.h"
#include "model/rules/inbox.h"
#include "model/string_table.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr const char* NotValidOldBuild =
    "Error. File is not valid, mayby from an old build of the game";
constexpr const char* NotValidSavegame = "Error. File is not a valid vx2 savegame, error:";
constexpr const char* NotValidChanged =
    "Error. File is not valid. Dont change the files outside the game";
constexpr const char* CheckFileFirstLine = "Vexmora III saved game";
// The first line of a check file of a named game: CheckFileFirstLine, this
// and the game's name. Loading reads only lines 2 and 3 for the checks, so
// saves with and without a name load in every build.
constexpr const char* GameNameMark = ": ";
// The longest game name read back: a company name of 30 characters and the
// date and number that follow take about 60.
constexpr size_t MaxGameNameLength = 100;

std::string LineOf(const std::vector<std::string>& lines, size_t number)
{
    return number >= 1 && number <= lines.size() ? lines[number - 1] : std::string();
}

// A name must stay inside the saved-games folder.
bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// A 35 MB staging record for one save or load. It is taken in huge pages
// where the system offers them, because touching it page by page costs more
// than reading the file.
SaveRecordBuffer NewRecordBuffer()
{
    constexpr size_t hugePage = size_t{2} << 20;
    const size_t size = (sizeof(TSaveGame) + hugePage - 1) / hugePage * hugePage;
    void* memory = std::aligned_alloc(hugePage, size);
    if (!memory)
        throw SaveGameError("Not enough memory for a saved game");
    ::madvise(memory, size, MADV_HUGEPAGE); // a hint; ignored where unsupported
    return SaveRecordBuffer(static_cast<TSaveGame*>(memory));
}

uLong Crc32Continue(uLong crc, const void* data, size_t size)
{
    return crc32_z(crc, static_cast<const Bytef*>(data), size);
}

// The CRC-32 of a whole record. zlib's routine gives the same standard CRC
// as Crc32Of but works several bytes at a time, which matters for 35 MB.
uint32_t RecordCrc32(const TSaveGame& record)
{
    return static_cast<uint32_t>(Crc32Continue(crc32_z(0L, Z_NULL, 0), &record, sizeof record));
}

// The error code the load dialog shows, and on a second line what it means
// for which file.
std::string UnreadableFile(const std::string& path, int error, size_t maxBytes = MaxWholeFileBytes)
{
    return NotValidSavegame + std::to_string(error) + "\r\n\"" + path +
           "\" could not be read: " + ReadFailureText(error, maxBytes);
}

// A record or check file that is a FIFO, a device or a folder would block
// the load or read something that is no saved game: only regular files are
// read.
std::string NotARegularFile(const std::string& path)
{
    return std::string(NotValidChanged) + "\r\n\"" + path + "\" is not a regular file";
}

// A record file of another size than a saved game's: a cut copy or a full
// disk leaves one as often as an edit does, so the player is told the sizes.
std::string WrongRecordSize(const std::string& path)
{
    struct stat info {};
    const std::string size =
        ::stat(path.c_str(), &info) == 0 ? std::to_string(info.st_size) : std::string("another");
    return std::string(NotValidChanged) + "\r\n\"" + path + "\" holds " + size +
           " bytes; a saved game holds " + std::to_string(SaveGameSize) + " bytes";
}

// Reads exactly one record and its CRC-32; any other size is a damaged file.
// Each block is summed while it is still in the cache.
SaveCheck ReadRecordFile(const std::string& path, TSaveGame& record, uint32_t& crc)
{
    const int fd = OpenRegularFile(path);
    if (fd < 0 && errno == EINVAL)
        return {false, NotARegularFile(path)};
    if (fd < 0)
        return {false, UnreadableFile(path, errno ? errno : ENOENT)};
    constexpr size_t blockSize = 1 << 20;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    uLong running = crc32_z(0L, Z_NULL, 0);
    size_t got = 0;
    int readErrno = 0;
    while (got < sizeof record) {
        const ssize_t n = ::read(fd, bytes + got, std::min(blockSize, sizeof record - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            readErrno = errno;
        if (n <= 0)
            break;
        running = Crc32Continue(running, bytes + got, static_cast<size_t>(n));
        got += static_cast<size_t>(n);
    }
    unsigned char extra = 0;
    const bool longer = readErrno == 0 && got == sizeof record && ::read(fd, &extra, 1) > 0;
    ::close(fd);
    if (readErrno != 0)
        return {false, UnreadableFile(path, readErrno)};
    if (got != sizeof record || longer)
        return {false, WrongRecordSize(path)};
    crc = static_cast<uint32_t>(running);
    return {true, {}};
}

// False when the path names something other than a regular file.
bool RegularOrMissing(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode);
}

// Something, a file or not, is at the path.
bool PathPresent(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// The record file of save N (a name in the game's code page) as it is on
// disk: under its UTF-8 name, as saves are written; a save written with the
// name's code-page bytes is found under those when no UTF-8 one is there,
// and always by the name ListSavedGames gives it then (OldFileNameMark).
std::string RecordPath(const std::string& folder, const std::string& name)
{
    const std::string_view mark = OldFileNameMark;
    if (name.size() > mark.size() && name.ends_with(mark))
        return ResolvePathCase(IncludeBackslash(folder) +
                               name.substr(0, name.size() - mark.size()));
    const std::string utf8 = ResolvePathCase(IncludeBackslash(folder) + CodePageToUtf8(name));
    if (PathPresent(utf8))
        return utf8;
    const std::string oneByte = ResolvePathCase(IncludeBackslash(folder) + name);
    return PathPresent(oneByte) ? oneByte : utf8;
}

// The inbox file as the grid text format reads it: row r + 1 holds line r.
GridFileResult ReadInboxLines(const std::string& path, StringTable& lines)
{
    // The inbox has a fixed number of columns: a ";" in a mail, even in the
    // first one, stays in that mail.
    return LoadGridFromTextFileLosslessly(lines, path, ';', InboxColumnCount);
}

// The read lines become the inbox's rows below its header row; the grid
// format adds one column.
void CopyInboxLines(const StringTable& lines, StringTable& inbox)
{
    inbox.SetRowCount(lines.RowCount());
    inbox.SetColCount(lines.ColCount() - 1);
    for (int row = 1; row < lines.RowCount(); ++row)
        for (int col = 0; col < inbox.ColCount(); ++col)
            inbox.SetCell(col, row, lines.Cell(col, row));
}

// A FIFO or a device where the inbox file goes. A folder there holds no
// mails: the game loads as without the file, and its next save, which cannot
// replace the folder, says so.
bool SpecialFileAt(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

// The saved mails: none without an inbox file or with an empty one, else the
// whole file.
SaveCheck ReadSavedInbox(const std::string& recordPath, std::optional<StringTable>& mails)
{
    const std::string path = InboxFilePath(recordPath);
    if (SpecialFileAt(path))
        return {false, NotARegularFile(path)};
    StringTable lines;
    errno = 0;
    switch (ReadInboxLines(path, lines)) {
    case GridFileResult::Loaded:
        mails = std::move(lines);
        break;
    case GridFileResult::Unreadable:
        return {false, NotValidSavegame + std::to_string(errno ? errno : EIO) + "\r\nThe inbox \"" +
                           path + "\" cannot be read"};
    case GridFileResult::Missing:
    case GridFileResult::Empty:
        break;
    }
    return {true, {}};
}

} // namespace

void SaveRecordRelease::operator()(TSaveGame* record) const
{
    std::free(record);
}

std::string SavedGamesFolder()
{
    return IncludeBackslash(ResolvePathCase(AppDir() + "savegame"));
}

std::string CheckFilePath(const std::string& recordPath)
{
    return ResolvePathCase(recordPath + ".tem");
}

std::string PreviewFilePath(const std::string& recordPath)
{
    return ResolvePathCase(recordPath + ".nfo");
}

std::string InboxFilePath(const std::string& recordPath)
{
    return ResolvePathCase(recordPath + "_INbox.txt");
}

std::string FormatSaveSize(int64_t size)
{
    static const std::string pattern = "##1###4###9###0";
    const std::string digits = std::to_string(size < 0 ? 0 : size);
    // Digit places ("#" optional, "0" required) take the digits from the
    // right; the other pattern characters stand where they are. Digits left
    // over go in front of the leftmost digit place.
    std::string result;
    size_t next = digits.size();
    for (size_t i = pattern.size(); i-- > 0;) {
        const char place = pattern[i];
        if (place == '#' || place == '0') {
            if (next > 0)
                result.insert(result.begin(), digits[--next]);
            else if (place == '0')
                result.insert(result.begin(), '0');
        } else {
            result.insert(result.begin(), place);
        }
    }
    const size_t firstPlace = pattern.find_first_of("#0");
    return result.insert(std::min(firstPlace, result.size()), digits.substr(0, next));
}

void BuildSaveRecord(const TWorld& world, TSaveGame& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    record.Chips = world.Chips;
    for (int year = FirstGameYear; year <= LastGameYear; ++year)
        std::copy(world.Games[year].begin(), world.Games[year].end(), record.Games[year].begin());
    record.Platforms = world.Platforms;
    record.Employees = world.Employees;
    record.DatabaseGamesPerYear = world.DatabaseGamesPerYear;
    record.Companies = world.Companies;
    record.GameState = world.GameState;
    record.ReleaseCount = world.ReleaseCount;
    std::copy(world.Genres.begin(), world.Genres.end(), record.Genres.begin());
    record.Projects = world.Projects;
}

void ApplySaveRecord(const TSaveGame& record, TWorld& world, const LoadProgress& progress)
{
    auto advance = [&](int step) {
        if (progress)
            progress(step);
    };
    world.Platforms = record.Platforms;
    world.Chips = record.Chips;
    world.Projects = record.Projects;
    advance(2);
    for (int year = FirstGameYear; year <= LastGameYear; ++year)
        std::copy_n(record.Games[year].begin(), GameRowsPerYear, world.Games[year].begin());
    advance(3);
    world.Employees = record.Employees;
    advance(4);
    world.DatabaseGamesPerYear = record.DatabaseGamesPerYear;
    world.Companies = record.Companies;
    advance(5);
    std::copy_n(record.Genres.begin(), MaxGenres, world.Genres.begin());
    advance(6);
    world.GameState = record.GameState;
    world.ReleaseCount = record.ReleaseCount;
    SetBaseGenres(world.BaseGenres);
    advance(7);
}

namespace {

// A name as part of a file name: its letters (accented ones included, in
// the code page of every text and path of the game) and signs are kept;
// control characters, the path separators and the signs other systems refuse
// in a file name become "_", so a save copied elsewhere keeps its name. Blanks
// at the ends are dropped.
std::string FileNamePart(std::string_view text)
{
    constexpr std::string_view refused = "/\\:*?\"<>|\x7F";
    std::string part;
    for (char c : text) {
        const bool kept = static_cast<unsigned char>(c) >= ' ' && refused.find(c) == refused.npos;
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

// The company, a date and a number, e.g. "Acme 1985 week 03 game 3F2A91C4".
std::string GameNameOf(const TGameState& state, int32_t year, int32_t week, uint32_t number)
{
    char weekText[8];
    std::snprintf(weekText, sizeof weekText, "%02d", static_cast<int>(week));
    return CompanyFilePart(state) + " " + std::to_string(year) + " week " + weekText + " game " +
           HexOf(number);
}

// The game's name that a check file's first line holds; for a save written
// before games had names, one made from the saved company, the saved date
// and the record's CRC-32.
std::string SavedGameName(const std::string& firstLine, const TSaveGame& record, uint32_t crc)
{
    const std::string marked = std::string(CheckFileFirstLine) + GameNameMark;
    if (firstLine.rfind(marked, 0) == 0) {
        const std::string name =
            FileNamePart(std::string_view(firstLine).substr(marked.size(), MaxGameNameLength));
        if (!name.empty())
            return name;
    }
    const TGameState& state = record.GameState;
    return GameNameOf(state, state.SavedYear, state.SavedWeek, crc);
}

// What ReadNamedSave tells of the save besides its record.
struct TReadSave {
    std::string gameName;
    std::string recordFile; // the record's name on disk
    std::string crcLine;    // the CRC-32 line of its check file
};

// ReadSavedGame, telling the saved game's name and file too.
SaveCheck ReadNamedSave(const std::string& folder, const std::string& name, TSaveGame& record,
                        TReadSave& read)
{
    if (!IsPlainFileName(name))
        return {false, NotValidOldBuild};
    // A save interrupted by a crash is completed (or its staged files
    // removed) first; the lock keeps another program's save from being
    // published while the files are read.
    SaveFolderLock lock(folder);
    RecoverLockedSaveFolder(folder);
    const std::string recordPath = RecordPath(folder, name);
    const std::string recordName = std::filesystem::path(recordPath).filename().string();
    if (SaveSetPending(folder, recordName))
        return {false, std::string(NotValidChanged) + "\r\nThe last save of \"" + recordPath +
                           "\" could not be completed"};
    std::string checkText;
    const std::string checkPath = CheckFilePath(recordPath);
    // A folder in its place is no missing check file: say what it is.
    if (!RegularOrMissing(checkPath))
        return {false, NotARegularFile(checkPath)};
    if (!FileExists(checkPath))
        return {false, NotValidOldBuild};
    if (!ReadWholeFile(checkPath, checkText, MaxCompanionFileBytes))
        return {false, UnreadableFile(checkPath, errno ? errno : EIO, MaxCompanionFileBytes)};
    // A check file for records of another size comes from another build of
    // the game; its record is not read.
    const std::vector<std::string> lines = SplitLines(checkText);
    if (LineOf(lines, 3) != FormatSaveSize(SaveGameSize))
        return {false, std::string(NotValidOldBuild) + "\r\nIts check file \"" +
                           CheckFilePath(recordPath) +
                           "\" is for saved games of another size than this build writes"};
    uint32_t crc = 0;
    SaveCheck readRecord = ReadRecordFile(recordPath, record, crc);
    if (!readRecord.ok)
        return readRecord;
    if (LineOf(lines, 2) != std::to_string(crc))
        return {false, std::string(NotValidChanged) + "\r\n\"" + recordPath + "\" has the CRC-32 " +
                           std::to_string(crc) + "; its check file \"" + checkPath + "\" names " +
                           LineOf(lines, 2)};
    const std::string problem = CheckSaveRecord(record);
    if (!problem.empty())
        return {false, std::string(NotValidChanged) + "\r\n" + problem};
    read.gameName = SavedGameName(LineOf(lines, 1), record, crc);
    read.recordFile = recordName;
    read.crcLine = LineOf(lines, 2);
    return {true, {}};
}

} // namespace

SaveCheck ReadSavedGame(const std::string& folder, const std::string& name, TSaveGame& record)
{
    TReadSave read;
    return ReadNamedSave(folder, name, record, read);
}

SaveCheck ReadSaveToLoad(const std::string& folder, const std::string& name, TSaveToLoad& save)
{
    save.Record = NewRecordBuffer();
    save.Inbox.reset();
    save.GameName.clear();
    save.RecordFile.clear();
    save.CrcLine.clear();
    TReadSave read;
    const SaveCheck record = ReadNamedSave(folder, name, *save.Record, read);
    if (!record.ok)
        return record;
    save.GameName = read.gameName;
    save.RecordFile = read.recordFile;
    save.CrcLine = read.crcLine;
    return ReadSavedInbox(RecordPath(folder, name), save.Inbox);
}

SaveCheck VerifySavedGame(const std::string& folder, const std::string& name)
{
    TSaveToLoad save;
    return ReadSaveToLoad(folder, name, save);
}

void ApplySaveToLoad(const TSaveToLoad& save, TWorld& world, const LoadProgress& progress)
{
    ApplySaveRecord(*save.Record, world, progress);
    world.Run.CurrentYear = world.GameState.SavedYear;
    world.Run.CurrentWeek = world.GameState.SavedWeek;
    world.Run.GameName = save.GameName;
    world.Run.LoadedSaveName = save.RecordFile;
    world.Run.LoadedSaveCrc = save.CrcLine;
}

void LoadSavedGame(TWorld& world, const std::string& folder, const std::string& name,
                   const LoadProgress& progress)
{
    if (progress)
        progress(0);
    TSaveToLoad save;
    const SaveCheck check = ReadSaveToLoad(folder, name, save);
    if (!check.ok)
        throw SaveGameError(check.message);
    if (progress)
        progress(1);
    ApplySaveToLoad(save, world, progress);
}

namespace {

void MakeSaveFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::error_code isFolderError;
    if (!std::filesystem::is_directory(folder, isFolderError)) {
        // The system's reason, as the save's own errors give it.
        const std::string reason = error           ? error.message()
                                   : isFolderError ? isFolderError.message()
                                                   : std::strerror(ENOTDIR);
        throw SaveGameError("The folder \"" + folder + "\" for saved games cannot be created (" +
                            reason + ")");
    }
}

std::string SaveFileName(const std::string& name)
{
    if (!IsPlainFileName(name))
        throw SaveGameError("\"" + name + "\" is not a valid name for a saved game");
    return EndsWithIgnoringCase(name, ".sav") ? name : name + ".sav";
}

// Writes the world as save N (a checked file name) into the folder, whose
// lock the caller holds; returns the record's path.
std::string WriteSaveLocked(const TWorld& world, const StringTable& inbox,
                            const std::string& folder, const std::string& fileName,
                            SaveSetStage stopAfter)
{
    // A new save goes under the UTF-8 form of its name, whatever an older
    // one of that name was written as; the record keeps the code page.
    const std::string recordPath =
        ResolvePathCase(IncludeBackslash(folder) + CodePageToUtf8(fileName));

    SaveRecordBuffer record = NewRecordBuffer();
    BuildSaveRecord(world, *record);
    const uint32_t crc = RecordCrc32(*record);
    const TGameState& state = world.GameState;
    const std::string firstLine =
        world.Run.GameName.empty()
            ? CheckFileFirstLine
            : CheckFileFirstLine + std::string(GameNameMark) + world.Run.GameName;
    const std::string checkText =
        firstLine + "\r\n" + std::to_string(crc) + "\r\n" + FormatSaveSize(SaveGameSize) + "\r\n";
    const std::string previewText = state.CompanyName.Str() + "\r\n" + state.PlayerName.Str() +
                                    "\r\n" + FormatDollars(state.Cash) + "\r\n" +
                                    std::to_string(state.SavedYear) + "\r\n" +
                                    std::to_string(state.SavedWeek) + "\r\n";

    // The four files are written as one unit (see save_file_set.h): a failure
    // or a crash at any point leaves the old save or the new one, never a mix.
    // Their names keep the letter case the files already have on disk.
    const std::string inboxText = GridToText(inbox, ';');
    auto nameOf = [](const std::string& path) {
        return std::filesystem::path(path).filename().string();
    };
    const std::string recordFolder = std::filesystem::path(recordPath).parent_path().string();
    WriteLockedSaveSet(
        recordFolder,
        {{nameOf(recordPath), record.get(), sizeof *record},
         {nameOf(CheckFilePath(recordPath)), checkText.data(), checkText.size()},
         {nameOf(PreviewFilePath(recordPath)), previewText.data(), previewText.size()},
         {nameOf(InboxFilePath(recordPath)), inboxText.data(), inboxText.size()}},
        stopAfter);
    return recordPath;
}

} // namespace

void SaveGame(const TWorld& world, const StringTable& inbox, const std::string& folder,
              const std::string& name, SaveSetStage stopAfter)
{
    const std::string fileName = SaveFileName(name);
    MakeSaveFolder(folder);
    SaveFolderLock lock(folder);
    RecoverLockedSaveFolder(folder);
    WriteSaveLocked(world, inbox, folder, fileName, stopAfter);
}

std::string DefaultSaveGameName(const TGameState& state)
{
    char week[8];
    std::snprintf(week, sizeof week, "%02d", static_cast<int>(state.SavedWeek));
    return CompanyFilePart(state) + " " + std::to_string(state.SavedYear) + " week " + week +
           ".sav";
}

std::string NewGameName(const TWorld& world)
{
    const uint32_t people = static_cast<uint32_t>(
        Crc32Continue(crc32_z(0L, Z_NULL, 0), &world.Employees, sizeof world.Employees));
    return GameNameOf(world.GameState, world.Run.CurrentYear, world.Run.CurrentWeek, people);
}

std::string AutoSaveGameName(TWorld& world)
{
    if (world.Run.GameName.empty())
        world.Run.GameName = NewGameName(world);
    return world.Run.GameName + " autosave.sav";
}

std::string SavedGamePath(const std::string& folder, const std::string& name)
{
    return RecordPath(folder, name);
}

std::vector<std::string> ListSavedGames(const std::string& folder)
{
    const std::vector<std::string> files = ListFiles(folder, "*.sav");
    std::vector<std::string> names;
    for (const std::string& onDisk : files) {
        // A UTF-8 name the code page holds is listed in the code page; any
        // other (a save written with code-page bytes, a name of letters the
        // code page lacks) as it is, which finds the same file again.
        const std::optional<std::string> text = Utf8ToCodePage(onDisk);
        std::string name = text && CodePageToUtf8(*text) == onDisk ? *text : onDisk;
        // A save written with code-page bytes beside one of the same letters
        // written as UTF-8 is another save, often of another game: it is
        // listed too, marked, so that both can be loaded.
        const std::string utf8 = CodePageToUtf8(name);
        if (name == onDisk && utf8 != name &&
            std::find(files.begin(), files.end(), utf8) != files.end())
            name += OldFileNameMark;
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

namespace {

// The CRC-32 line of the check file of a record path; empty when it cannot
// be read.
std::string CheckLineAt(const std::string& recordPath, size_t number)
{
    std::string text;
    if (!ReadWholeFile(CheckFilePath(recordPath), text, MaxCompanionFileBytes))
        return {};
    return LineOf(SplitLines(text), number);
}

std::string CrcLineAt(const std::string& recordPath)
{
    return CheckLineAt(recordPath, 2);
}

} // namespace

std::string SavedRecordCrc(const std::string& folder, const std::string& name)
{
    return CrcLineAt(RecordPath(folder, name));
}

namespace {

// The part of a game's name that tells it from another game of its company:
// its number ("game 3F2A91C4"), or the whole name when it has none.
std::string GameMarkOf(const std::string& gameName)
{
    const size_t mark = gameName.rfind(" game ");
    return mark == std::string::npos ? FileNamePart(gameName) : gameName.substr(mark + 1);
}

// A save file of the game's own (its record's name on disk and the CRC-32
// line of its check file when the game wrote or loaded it).
struct TOwnFile {
    const std::string& name;
    const std::string& crc;
};

// The record paths save N (a name in the code page) may have in the folder:
// its UTF-8 spelling, and its code-page bytes when those differ.
std::vector<std::string> SpellingsOf(const std::string& folder, const std::string& name)
{
    const std::string base = IncludeBackslash(folder);
    std::vector<std::string> paths = {ResolvePathCase(base + CodePageToUtf8(name))};
    if (CodePageToUtf8(name) != name)
        paths.push_back(ResolvePathCase(base + name));
    return paths;
}

// Something of the save (its record or its check file) is at the path.
bool SaveAt(const std::string& recordPath)
{
    return PathPresent(recordPath) || PathPresent(CheckFilePath(recordPath));
}

// The save at the path is one of the game's own files, still as the game
// wrote or loaded it.
bool OwnSaveAt(const std::string& recordPath, std::initializer_list<TOwnFile> own)
{
    const std::string file = std::filesystem::path(recordPath).filename().string();
    for (const TOwnFile& mine : own)
        if (!mine.name.empty() && !mine.crc.empty() && mine.name == file &&
            CrcLineAt(recordPath) == mine.crc)
            return true;
    return false;
}

// The save at the path is of the game named: its check file says so.
bool SaveOfGameAt(const std::string& recordPath, const std::string& gameName)
{
    return !gameName.empty() &&
           CheckLineAt(recordPath, 1) == CheckFileFirstLine + std::string(GameNameMark) + gameName;
}

// Whether a save of this game may write under the name: whatever of that
// name is in the folder, under the UTF-8 name or the code-page bytes, is
// one of the game's own files as the game wrote or loaded it, or, where a
// game's name is given, a save of that game.
bool FreeForThisGame(const std::string& folder, const std::string& name,
                     std::initializer_list<TOwnFile> own, const std::string& gameName = {})
{
    for (const std::string& path : SpellingsOf(folder, name))
        if (SaveAt(path) && !OwnSaveAt(path, own) && !SaveOfGameAt(path, gameName))
            return false;
    return true;
}

// The most names tried after the first: far more games of one name saved
// in one week, or of one name autosaved, than anyone plays.
constexpr int MaxSaveNameTries = 1000;

// The first of "<stem>.sav", "<stem> 2.sav", ... that is free for this game.
std::optional<std::string> FirstFreeName(const std::string& folder, const std::string& stem,
                                         std::initializer_list<TOwnFile> own,
                                         const std::string& gameName = {})
{
    for (int number = 1; number <= MaxSaveNameTries; ++number) {
        const std::string name =
            (number == 1 ? stem : stem + " " + std::to_string(number)) + ".sav";
        if (FreeForThisGame(folder, name, own, gameName))
            return name;
    }
    return std::nullopt;
}

} // namespace

std::string SaveGameNameFor(TWorld& world, const std::string& folder)
{
    if (world.Run.GameName.empty())
        world.Run.GameName = NewGameName(world);
    const TGameRun& run = world.Run;
    const std::initializer_list<TOwnFile> own = {{run.OwnSaveName, run.OwnSaveCrc},
                                                 {run.LoadedSaveName, run.LoadedSaveCrc}};
    const std::string dated = DefaultSaveGameName(world.GameState);
    if (FreeForThisGame(folder, dated, own))
        return dated;
    const std::string stem =
        dated.substr(0, dated.size() - 4) + " " + GameMarkOf(world.Run.GameName);
    if (const std::optional<std::string> name = FirstFreeName(folder, stem, own))
        return *name;
    throw SaveGameError("The folder \"" + folder + "\" holds " + std::to_string(MaxSaveNameTries) +
                        " saves of other games named \"" + stem + "\"; none of them is replaced");
}

std::string AutoSaveNameFor(TWorld& world, const std::string& folder)
{
    const std::string first = AutoSaveGameName(world);
    const TGameRun& run = world.Run;
    const std::string stem = first.substr(0, first.size() - 4);
    // A save of this game under the name (its check file names the game, or
    // it is the save the game was loaded from, unchanged) is its autosave of
    // an earlier year or session and is replaced; another game's save whose
    // name comes out as the same file name is kept.
    if (const std::optional<std::string> name =
            FirstFreeName(folder, stem, {{run.LoadedSaveName, run.LoadedSaveCrc}}, run.GameName))
        return *name;
    throw SaveGameError("The folder \"" + folder + "\" holds " + std::to_string(MaxSaveNameTries) +
                        " autosaves of other games named \"" + stem +
                        "\"; none of them is replaced");
}

std::string SaveOwnGame(TWorld& world, const StringTable& inbox, const std::string& folder,
                        TOwnSaveKind kind)
{
    if (world.Run.GameName.empty())
        world.Run.GameName = NewGameName(world);
    MakeSaveFolder(folder);
    // The name is chosen and written under one hold of the folder's lock:
    // another program saving into the folder at the same moment either
    // finished before, and its save is seen, or waits until this one is
    // published.
    SaveFolderLock lock(folder);
    RecoverLockedSaveFolder(folder);
    const std::string name = kind == TOwnSaveKind::AutoSave ? AutoSaveNameFor(world, folder)
                                                            : SaveGameNameFor(world, folder);
    const std::string fileName = SaveFileName(name);
    // Anything under the name's code-page bytes is the game's own earlier
    // save (the name was free for it): once the new save is written under
    // the UTF-8 name, the old spelling would only list the game twice.
    const std::vector<std::string> spellings = SpellingsOf(folder, fileName);
    const std::string recordPath =
        WriteSaveLocked(world, inbox, folder, fileName, SaveSetStage::Published);
    for (size_t i = 1; i < spellings.size(); ++i) {
        const std::string& old = spellings[i];
        if (old == recordPath || !SaveAt(old))
            continue;
        for (const std::string& path :
             {old, InboxFilePath(old), PreviewFilePath(old), CheckFilePath(old)})
            if (::unlink(path.c_str()) != 0 && errno != ENOENT)
                break; // what is left is listed and loads as an old save of the game
    }
    if (kind == TOwnSaveKind::Dated) {
        world.Run.OwnSaveName = std::filesystem::path(recordPath).filename().string();
        world.Run.OwnSaveCrc = CrcLineAt(recordPath);
    }
    return name;
}

std::optional<SavePreview> ReadSavePreview(const std::string& recordPath, std::string* problem)
{
    std::string text;
    const std::string path = PreviewFilePath(recordPath);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    if (!ReadWholeFile(path, text, MaxCompanionFileBytes)) {
        if (problem)
            *problem = ReadFailureText(errno, MaxCompanionFileBytes);
        return std::nullopt;
    }
    const std::vector<std::string> lines = SplitLines(text);
    return SavePreview{LineOf(lines, 1), LineOf(lines, 2), LineOf(lines, 3), LineOf(lines, 4),
                       LineOf(lines, 5)};
}

bool ReadInboxFile(const std::string& path, StringTable& inbox)
{
    StringTable lines;
    if (ReadInboxLines(path, lines) != GridFileResult::Loaded)
        return false;
    CopyInboxLines(lines, inbox);
    return true;
}

void ApplySavedInbox(const TSaveToLoad& save, StringTable& inbox)
{
    if (save.Inbox)
        CopyInboxLines(*save.Inbox, inbox);
}
