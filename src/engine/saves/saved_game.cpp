#include "engine/saves/saved_game.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "engine/database/grid_text_file.h"
#include "engine/saves/save_file_set.h"
#include "engine/saves/save_folder_entries.h"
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

std::string FileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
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
// Either spelling exactly as it is comes before a file whose name differs
// in letter case only: "Krak\xF3w.sav" is the one-byte file of that name,
// not a UTF-8 "krak\xC3\xB3w.sav" of another save.
std::string RecordPath(const std::string& folder, const std::string& name)
{
    const std::string base = IncludeBackslash(folder);
    const std::string_view mark = OldFileNameMark;
    if (name.size() > mark.size() && name.ends_with(mark))
        return ResolvePathCase(base + name.substr(0, name.size() - mark.size()));
    const std::string utf8 = base + DiskFileName(name);
    const std::string oneByte = base + name;
    for (const std::string& exact : {utf8, oneByte})
        if (PathPresent(exact))
            return exact;
    const std::string anyCase = ResolvePathCase(utf8);
    if (PathPresent(anyCase))
        return anyCase;
    const std::string oneByteAnyCase = ResolvePathCase(oneByte);
    return PathPresent(oneByteAnyCase) ? oneByteAnyCase : utf8;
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
    return ResolvePathCase(recordPath + CheckFileSuffix);
}

std::string PreviewFilePath(const std::string& recordPath)
{
    return ResolvePathCase(recordPath + PreviewFileSuffix);
}

std::string InboxFilePath(const std::string& recordPath)
{
    return ResolvePathCase(recordPath + InboxFileSuffix);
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
    const std::string recordName = FileNameOf(recordPath);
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
    read.gameName = GameNameOfSave(LineOf(lines, 1), record.GameState, crc);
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
    world.Run.LoadedSave = {save.RecordFile, save.CrcLine};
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

// Writes the world as the save whose record is named so on disk into the
// folder, whose lock the caller holds; returns the record's path.
std::string WriteSaveLocked(const TWorld& world, const StringTable& inbox,
                            const std::string& folder, const std::string& diskFileName,
                            SaveSetStage stopAfter)
{
    const std::string recordPath = ResolvePathCase(IncludeBackslash(folder) + diskFileName);

    SaveRecordBuffer record = NewRecordBuffer();
    BuildSaveRecord(world, *record);
    const uint32_t crc = RecordCrc32(*record);
    const TGameState& state = world.GameState;
    const std::string checkText = CheckFileFirstLineOf(world.Run.GameName) + "\r\n" +
                                  std::to_string(crc) + "\r\n" + FormatSaveSize(SaveGameSize) +
                                  "\r\n";
    const std::string previewText = state.CompanyName.Str() + "\r\n" + state.PlayerName.Str() +
                                    "\r\n" + FormatDollars(state.Cash) + "\r\n" +
                                    std::to_string(state.SavedYear) + "\r\n" +
                                    std::to_string(state.SavedWeek) + "\r\n";

    // The four files are written as one unit (see save_file_set.h): a failure
    // or a crash at any point leaves the old save or the new one, never a mix.
    // Their names keep the letter case the files already have on disk.
    const std::string inboxText = GridToText(inbox, ';');
    const std::string recordFolder = std::filesystem::path(recordPath).parent_path().string();
    WriteLockedSaveSet(
        recordFolder,
        {{FileNameOf(recordPath), record.get(), sizeof *record},
         {FileNameOf(CheckFilePath(recordPath)), checkText.data(), checkText.size()},
         {FileNameOf(PreviewFilePath(recordPath)), previewText.data(), previewText.size()},
         {FileNameOf(InboxFilePath(recordPath)), inboxText.data(), inboxText.size()}},
        stopAfter);
    return recordPath;
}

// Writes the save named so on disk into the folder, made when missing, under
// the folder's lock, as SaveGame does.
void WriteSaveFile(const TWorld& world, const StringTable& inbox, const std::string& folder,
                   const std::string& diskFileName, SaveSetStage stopAfter)
{
    MakeSaveFolder(folder);
    SaveFolderLock lock(folder);
    RecoverLockedSaveFolder(folder);
    WriteSaveLocked(world, inbox, folder, diskFileName, stopAfter);
}

} // namespace

void SaveGame(const TWorld& world, const StringTable& inbox, const std::string& folder,
              const std::string& name, SaveSetStage stopAfter)
{
    // A new save goes under the UTF-8 form of its name, whatever an older
    // one of that name was written as; the record keeps the code page.
    WriteSaveFile(world, inbox, folder, DiskFileName(SaveFileName(name)), stopAfter);
}

void SaveGameAsFile(const TWorld& world, const StringTable& inbox, const std::string& folder,
                    const std::string& fileName)
{
    WriteSaveFile(world, inbox, folder, SaveFileName(fileName), SaveSetStage::Published);
}

std::string SavedGamePath(const std::string& folder, const std::string& name)
{
    return RecordPath(folder, name);
}

namespace {

// The name a record file of the folder is listed and found by. A UTF-8 name
// the code page holds is listed in the code page; any other (a save written
// with code-page bytes, a name of letters the code page lacks) as it is,
// which finds the same file again. A save written with code-page bytes
// beside one of the same letters written as UTF-8 is another save, often of
// another game: it is marked, so that both can be loaded.
std::string ListedNameOf(const TSaveFolderEntries& folder, const std::string& onDisk)
{
    const std::optional<std::string> text = Utf8ToCodePage(onDisk);
    if (text && DiskFileName(*text) == onDisk)
        return *text;
    const std::string utf8 = DiskFileName(onDisk);
    return utf8 != onDisk && folder.HasExactly(utf8) ? onDisk + OldFileNameMark : onDisk;
}

bool IsFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::vector<std::string> ListSavedGames(const std::string& folder)
{
    const TSaveFolderEntries entries(ResolvePathCase(folder));
    std::vector<std::string> names;
    std::unordered_set<std::string> listed;
    for (const std::string& onDisk : entries.Names()) {
        if (!MatchesMask(onDisk, "*.sav") || IsFolder(entries.Folder() + onDisk))
            continue;
        std::string name = ListedNameOf(entries, onDisk);
        if (listed.insert(name).second)
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

std::string SavedGameNameOfFile(const std::string& folder, const std::string& fileName)
{
    return ListedNameOf(TSaveFolderEntries(ResolvePathCase(folder)), fileName);
}

namespace {

// The CRC-32 line of the check file of a record path; empty when it cannot
// be read.
std::string CrcLineAt(const std::string& recordPath)
{
    std::string text;
    if (!ReadWholeFile(CheckFilePath(recordPath), text, MaxCompanionFileBytes))
        return {};
    return LineOf(SplitLines(text), 2);
}

// Removes the files of earlier saves a new save stands in for, each save's
// files in their order (the check file last, so that what a kill leaves
// still names its game); a file that cannot be removed keeps the rest of
// its save, which is listed and loads as before.
void RemoveSuperseded(const std::vector<std::vector<std::string>>& saves)
{
    for (const std::vector<std::string>& files : saves)
        for (const std::string& path : files)
            if (::unlink(path.c_str()) != 0 && errno != ENOENT)
                break;
}

} // namespace

std::string SavedRecordCrc(const std::string& folder, const std::string& name)
{
    return CrcLineAt(RecordPath(folder, name));
}

std::string SaveOwnGame(TWorld& world, const StringTable& inbox, const std::string& folder,
                        TOwnSaveKind kind)
{
    MakeSaveFolder(folder);
    // The name is chosen and written under one hold of the folder's lock:
    // another program saving into the folder at the same moment either
    // finished before, and its save is seen, or waits until this one is
    // published.
    SaveFolderLock lock(folder);
    RecoverLockedSaveFolder(folder);
    const TOwnSaveName chosen = ChooseOwnSaveName(world, TSaveFolderEntries(folder), kind);
    const std::string recordPath = WriteSaveLocked(
        world, inbox, folder, DiskFileName(SaveFileName(chosen.Name)), SaveSetStage::Published);
    RemoveSuperseded(chosen.Superseded);
    TSaveFileSeen& own = kind == TOwnSaveKind::Dated ? world.Run.OwnSave : world.Run.OwnAutoSave;
    own = {FileNameOf(recordPath), CrcLineAt(recordPath)};
    return chosen.Name;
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
