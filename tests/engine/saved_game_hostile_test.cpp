// Saved games against crashes and hostile edits: a save interrupted at any
// point leaves the old save or the new one, never a mix; edited values that
// would overflow or break the turn are refused at loading; a FIFO or a folder
// in place of a file is refused instead of blocking the load. The saves come
// from a headless game on the shipped data and are edited by the tests.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/program_world.h"
#include "engine/active_player/headless_game.h"
#include "engine/commands/hiring_commands.h"
#include "engine/commands/research_commands.h"
#include "engine/commands/share_commands.h"
#include "engine/database/grid_text_file.h"
#include "engine/new_game/new_game_sequence.h"
#include "engine/new_game/setup_observer.h"
#include "engine/platform_design/chip_choice.h"
#include "engine/rules/rival_releases.h"
#include "engine/saves/save_file_set.h"
#include "engine/saves/saved_game.h"
#include "engine/turn/turn_trigger.h"
#include "model/code_sets.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/platform_design.h"
#include "model/random.h"
#include "model/rules/finance_rules.h"
#include "model/rules/inbox.h"
#include "model/rules/project_rules.h"
#include "model/rules/team_rules.h"
#include "model/rules/wage_rules.h"
#include "model/string_table.h"
#include "model/world.h"
#include "saved_files.h"
#include "support/fifo_guard.h"
#include "support/world_bytes.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const std::string Name = "game.sav";
const char* const Changed = "Error. File is not valid. Dont change the files outside the game";

std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Leftovers(const std::string& folder)
{
    std::vector<std::string> left;
    for (const std::string& name : Entries(folder))
        if (name.find(StagedSuffix) != std::string::npos ||
            name.find(JournalSuffix) != std::string::npos ||
            name.find(".tmp-") != std::string::npos)
            left.push_back(name);
    return left;
}

std::string ReadText(const std::string& path)
{
    std::string text;
    ReadWholeFile(path, text);
    return text;
}

// Rewrites the check file so that its CRC matches the record as it is now.
void RewriteCheckFile(const std::string& recordPath)
{
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(recordPath, bytes));
    const uLong crc =
        crc32_z(crc32_z(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    vxtest::WriteTextFile(recordPath + ".tem", "Vexmora III saved game\r\n" + std::to_string(crc) +
                                                   "\r\n" + FormatSaveSize(35755448) + "\r\n");
}

template <typename T> void Patch(const std::string& path, size_t offset, T value)
{
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

class HostileSave : public ::testing::Test {
protected:
    // One game played once for the whole suite: 1985 to 1987, seed 7.
    static void SetUpTestSuite()
    {
        if (!FileExists(AppDir() + "data.zip"))
            return;
        vxtest::TempDir playTime;
        HeadlessPlayerUi ui{World()};
        THeadlessOptions options;
        options.Seed = 7;
        options.StartYear = 1985;
        options.UntilYear = 1987;
        options.PlayTimeFolder = playTime.path();
        RunHeadlessGame(World(), options, ui);
        World().GameState.PlayerEmployeeId = std::max(World().GameState.PlayerEmployeeId, 1);
        played = std::make_unique<TWorld>(World());
        playedInbox = std::make_unique<StringTable>(World().Run.Inbox);
        InstallGameUi(nullptr);
        World().Random.ClearSeed();
        World().Reset();
        World().Program.PlayTimeFolder.clear();
    }
    static void TearDownTestSuite()
    {
        played.reset();
        playedInbox.reset();
    }
    void SetUp() override
    {
        if (!played)
            GTEST_SKIP() << "data.zip is not beside the test program";
        recordPath = dir.file(Name);
        // The "new" save differs from the old one in every file.
        changed = std::make_unique<TWorld>(*played);
        changed->GameState.Cash += 123456;
        changed->GameState.CompanyName.Assign("Second Save Co");
        changedInbox = *playedInbox;
        changedInbox.SetRowCount(changedInbox.RowCount() + 1);
        changedInbox.SetCell(2, changedInbox.RowCount() - 1, "A mail only the new save has");
    }
    void TearDown() override { World().Reset(); }

    // Saves the world once; each case of a table then writes those files
    // back over the save it edits.
    void SaveOnceForTheCases(const TWorld& world)
    {
        SaveGame(world, *playedInbox, dir.path(), Name);
        sound.emplace(dir.file(Name));
    }
    void CopyTheSoundSave() const { sound->WriteBack(); }

    // "old", "new" or "mix" by the loaded record, the preview and the inbox;
    // "refused: <message>" when the load check refuses the save.
    std::string WhichSave()
    {
        const SaveCheck check = VerifySavedGame(dir.path(), Name);
        if (!check.ok)
            return "refused: " + check.message;
        auto loaded = TWorld::Create();
        LoadSavedGame(*loaded, dir.path(), Name);
        const auto preview = ReadSavePreview(recordPath);
        const std::string inbox = ReadText(InboxFilePath(recordPath));
        auto is = [&](const TWorld& world, const StringTable& mails) {
            return loaded->GameState.Cash == world.GameState.Cash && preview &&
                   preview->companyName == world.GameState.CompanyName.Str() &&
                   inbox == GridToText(mails, ';');
        };
        if (is(*played, *playedInbox))
            return "old";
        if (is(*changed, changedInbox))
            return "new";
        return "mix";
    }

    // Saves the played game, edits its record as each case says (with a
    // matching check file) and loads it into a running game: each edit is
    // refused with its problem and the running game stays as it was; a case
    // without a problem loads.
    template <typename Cases>
    void ExpectEachRefusedWithTheWorldUnchanged(const Cases& cases, const TWorld* base = nullptr);

    vxtest::TempDir dir;
    std::optional<SavedFiles> sound;
    std::string recordPath;
    std::unique_ptr<TWorld> changed;
    StringTable changedInbox;
    static std::unique_ptr<TWorld> played;
    static std::unique_ptr<StringTable> playedInbox;
};

std::unique_ptr<TWorld> HostileSave::played;
std::unique_ptr<StringTable> HostileSave::playedInbox;

// The final names a committed save lists, in the order they are published.
std::vector<std::string> JournalNames(const std::string& journalPath)
{
    std::vector<std::string> lines;
    std::string line;
    std::ifstream in(journalPath);
    while (std::getline(in, line))
        lines.push_back(line);
    return lines.size() < 3 ? lines : std::vector<std::string>(lines.begin() + 1, lines.end() - 1);
}

struct CrashCase {
    const char* name;
    SaveSetStage stop;
    // What else the crash left: `folder`, the journal's names.
    std::function<void(const std::string& folder, const std::vector<std::string>& names)> after;
    const char* expected; // "old", "new" or the start of a refusal
};

void PublishFirst(const std::string& folder, const std::vector<std::string>& names, size_t count)
{
    for (size_t i = 0; i < count && i < names.size(); ++i)
        fs::rename(folder + names[i] + StagedSuffix, folder + names[i]);
}

TEST_F(HostileSave, ACrashAtAnyPointLeavesTheOldSaveOrTheNewOneNeverAMix)
{
    auto nothing = [](const std::string&, const std::vector<std::string>&) {};
    const CrashCase cases[] = {
        {"while the record is written", SaveSetStage::Staged,
         [](const std::string& folder, const std::vector<std::string>&) {
             fs::resize_file(folder + Name + StagedSuffix, 1000000);
         },
         "old"},
        {"every file staged, no journal", SaveSetStage::Staged, nothing, "old"},
        {"journal torn before its last line", SaveSetStage::Committed,
         [](const std::string& folder, const std::vector<std::string>&) {
             const std::string journal = folder + Name + JournalSuffix;
             std::string text = ReadText(journal);
             text.resize(text.size() - 4); // without "end\n"
             vxtest::WriteTextFile(journal, text);
         },
         "old"},
        {"journal written, nothing renamed", SaveSetStage::Committed, nothing, "new"},
        {"the record renamed", SaveSetStage::Committed,
         [](const std::string& folder, const std::vector<std::string>& names) {
             PublishFirst(folder, names, 1);
         },
         "new"},
        {"three of four renamed", SaveSetStage::Committed,
         [](const std::string& folder, const std::vector<std::string>& names) {
             PublishFirst(folder, names, 3);
         },
         "new"},
        {"all renamed, journal not yet removed", SaveSetStage::Committed,
         [](const std::string& folder, const std::vector<std::string>& names) {
             PublishFirst(folder, names, 4);
         },
         "new"},
        // A preview that cannot be replaced keeps the journal: loading refuses
        // the half-published set instead of showing a mix.
        {"a companion that cannot be replaced", SaveSetStage::Committed,
         [](const std::string& folder, const std::vector<std::string>&) {
             fs::remove(folder + Name + ".nfo");
             fs::create_directory(folder + Name + ".nfo");
             vxtest::WriteTextFile(folder + Name + ".nfo/inside", "x");
         },
         "refused: Error. File is not valid. Dont change the files outside the game\r\n"
         "The last save of"},
    };
    for (const CrashCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : Entries(dir.path()))
            fs::remove_all(dir.file(name));
        SaveGame(*played, *playedInbox, dir.path(), Name);
        ASSERT_EQ(WhichSave(), "old");
        SaveGame(*changed, changedInbox, dir.path(), Name, c.stop);
        const std::vector<std::string> names = JournalNames(dir.file(Name + JournalSuffix));
        if (c.stop == SaveSetStage::Committed) {
            ASSERT_EQ(names, (std::vector<std::string>{Name, Name + ".tem", Name + ".nfo",
                                                       Name + "_INbox.txt"}));
        }
        c.after(dir.path(), names);
        const std::string which = WhichSave();
        EXPECT_EQ(which.rfind(c.expected, 0), 0u) << which;
        if (which.rfind("refused", 0) != 0) {
            EXPECT_EQ(Leftovers(dir.path()), std::vector<std::string>{});
        }
    }
}

TEST_F(HostileSave, ASaveThatCannotReplaceEveryFileLeavesTheOldSaveWhole)
{
    SaveGame(*played, *playedInbox, dir.path(), Name);
    // Something that is not a file stands where the inbox goes.
    fs::remove(InboxFilePath(recordPath));
    fs::create_directory(dir.file(Name + "_INbox.txt"));
    vxtest::WriteTextFile(dir.file(Name + "_INbox.txt/inside"), "x");
    try {
        SaveGame(*changed, changedInbox, dir.path(), Name);
        ADD_FAILURE() << "the save went through";
    } catch (const SaveGameError& error) {
        EXPECT_NE(std::string(error.what()).find("is not a file it can replace"), std::string::npos)
            << error.what();
    }
    auto loaded = TWorld::Create();
    LoadSavedGame(*loaded, dir.path(), Name);
    EXPECT_EQ(loaded->GameState.Cash, played->GameState.Cash);
    EXPECT_EQ(ReadSavePreview(recordPath)->companyName, played->GameState.CompanyName.Str());
    EXPECT_EQ(Leftovers(dir.path()), std::vector<std::string>{});
}

TEST_F(HostileSave, OrphanedTemporariesAreRemovedAndOtherFilesKept)
{
    SaveGame(*played, *playedInbox, dir.path(), Name);
    // What a kill during a save left: an older build's temporaries, staged
    // files without a journal, a torn journal.
    const std::vector<std::string> orphans = {
        Name + ".tmp-Ab12Cd", "other.sav.tem.tmp-x1y2z3", "other.sav_INbox.txt.tmp-QQQQQQ",
        "lost.sav~new",       "lost.sav.nfo~new",         "torn.sav~commit"};
    for (const std::string& orphan : orphans)
        vxtest::WriteTextFile(dir.file(orphan), std::string(4096, 'x'));
    const std::vector<std::string> kept = {"notes.txt.tmp-abcdef", "readme.txt", "short.sav.tmp-1"};
    for (const std::string& name : kept)
        vxtest::WriteTextFile(dir.file(name), "mine");

    EXPECT_TRUE(VerifySavedGame(dir.path(), Name).ok);

    std::vector<std::string> expected = kept;
    for (const char* suffix : {"", ".nfo", ".tem", "_INbox.txt"})
        expected.push_back(Name + suffix);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(dir.path()), expected);
}

// Where a game row lies in the record: a saved year holds more rows than
// the table in memory.
size_t GameRowAt(int year, int row)
{
    return offsetof(TSaveGame, Games) +
           (static_cast<size_t>(year - FirstGameYear) * SavedGameRowsPerYear + (row - 1)) *
               sizeof(TGameEntry);
}

// The first row of the year that holds a game released in that year.
int GameRowOfYear(const TWorld& world, int year)
{
    for (int row = 1; row <= GameRowsPerYear; ++row)
        if (!world.Games[year][row].Title.Empty() && world.Games[year][row].ReleaseYear == year)
            return row;
    return 0;
}

// A value outside its range, written with a matching CRC.
struct EditCase {
    const char* name;
    std::function<void(const std::string& path)> edit;
    std::string problem;
};

TEST_F(HostileSave, EditedValuesOutsideTheirRangesAreRefused)
{
    int chip = 1;
    while (played->Chips[chip].Name.Empty())
        ++chip;
    int genre = 1;
    while (played->Genres[genre].Name.Empty())
        ++genre;
    int platform = 1;
    while (played->Platforms[platform].Name.Empty())
        ++platform;
    const size_t chipAt = (chip - 1) * sizeof(TChip);
    const size_t genreAt = offsetof(TSaveGame, Genres) + (genre - 1) * sizeof(TGenre);
    const size_t platformAt = offsetof(TSaveGame, Platforms) + (platform - 1) * sizeof(TPlatform);
    const size_t stateAt = offsetof(TSaveGame, GameState);
    const std::string c = "Chips[" + std::to_string(chip) + "].";
    const std::string g = "Genres[" + std::to_string(genre) + "].";
    const std::string p = "Platforms[" + std::to_string(platform) + "].";
    const int year = 1986;
    const int row = GameRowOfYear(*played, year);
    ASSERT_GT(row, 0);
    const size_t rowAt = GameRowAt(year, row);
    const std::string r = "Games[" + std::to_string(year) + "][" + std::to_string(row) + "].";
    const size_t knownAt =
        stateAt + offsetof(TGameState, Knowledge) + (platform - 1) * sizeof(TPlatformKnowledge);
    const std::string k = "TGameState.Knowledge[" + std::to_string(platform) + "].";
    // The engines of the first platform for genre 2.
    const size_t cell = (platform - 1) * EngineGridSize + 1;
    const size_t engineAt = stateAt + offsetof(TGameState, Engines) + cell * sizeof(TEngine);
    const size_t rivalAt = stateAt + offsetof(TGameState, RivalEngines) + cell * sizeof(TEngine);
    const std::string e = "[" + std::to_string(platform) + "][2].";
    int nobody = MaxEmployees;
    while (!played->Employees[nobody].Name.Empty())
        --nobody;

    const EditCase cases[] = {
        {"chip released in year 0x5A000000",
         [&](const std::string& path) {
             Patch<int32_t>(path, chipAt + offsetof(TChip, ReleaseYear), 0x5A000000);
         },
         c + "ReleaseYear is 1509949440, not 0..3000"},
        {"chip released in week 53",
         [&](const std::string& path) {
             Patch<int32_t>(path, chipAt + offsetof(TChip, ReleaseWeek), 53);
         },
         c + "ReleaseWeek is 53, not 0..52"},
        {"genre popularity 0x7FFFFFFF",
         [&](const std::string& path) {
             Patch<int32_t>(path, genreAt + offsetof(TGenre, Popularity), 0x7FFFFFFF);
         },
         g + "Popularity is 2147483647, not 0..1000"},
        {"negative genre popularity",
         [&](const std::string& path) {
             Patch<int32_t>(path, genreAt + offsetof(TGenre, Popularity), -1);
         },
         g + "Popularity is -1, not 0..1000"},
        {"genre trend 5",
         [&](const std::string& path) {
             Patch<int32_t>(path, genreAt + offsetof(TGenre, Trend), 5);
         },
         g + "Trend is 5, not -4..4"},
        {"platform kind 255",
         [&](const std::string& path) {
             Patch<uint8_t>(path, platformAt + offsetof(TPlatform, Kind), 255);
         },
         p + "Kind is 255, not 0..2"},
        {"platform released in year -7",
         [&](const std::string& path) {
             Patch<int32_t>(path, platformAt + offsetof(TPlatform, ReleaseYear), -7);
         },
         p + "ReleaseYear is -7, not 0..3000"},
        // The game would play on without a player and save it so.
        {"the player's record an empty one",
         [&](const std::string& path) {
             Patch<int32_t>(path, stateAt + offsetof(TGameState, PlayerEmployeeId), nobody);
         },
         "TGameState.PlayerEmployeeId is " + std::to_string(nobody) + ", but Employees[" +
             std::to_string(nobody) + "] is an empty record"},
        {"computer share 101 percent",
         [&](const std::string& path) {
             Patch<uint8_t>(path, stateAt + offsetof(TGameState, ComputerShare), 101);
         },
         "TGameState.ComputerShare is 101, not 0..100"},
        // The bug risk of a week's testing is figured from it.
        {"game test center level far above its top",
         [&](const std::string& path) {
             Patch<int32_t>(path, stateAt + offsetof(TGameState, GameTestCenterLevel), 0x7FFFFFF0);
         },
         "TGameState.GameTestCenterLevel is 2147483632, not 0..4"},
        {"region trend 11",
         [&](const std::string& path) {
             Patch<uint8_t>(path, stateAt + offsetof(TGameState, RegionTrend) + 2, 11);
         },
         "TGameState.RegionTrend[3] is 11, not 0..10"},
        // The oil crisis adds to the score: at the top it would overflow.
        {"world-event score 0x7FFFFFFF",
         [&](const std::string& path) {
             Patch<int32_t>(path, stateAt + offsetof(TGameState, WorldEventScore), 0x7FFFFFFF);
         },
         "TGameState.WorldEventScore is 2147483647, not 0..100000"},
        {"replacement demand one above its bound",
         [&](const std::string& path) {
             Patch<int32_t>(path, stateAt + offsetof(TGameState, ReplacementDemand), 10000001);
         },
         "TGameState.ReplacementDemand is 10000001, not 0..10000000"},
        {"negative unpaid tax",
         [&](const std::string& path) {
             Patch<int32_t>(path, stateAt + offsetof(TGameState, UnpaidTax), -1);
         },
         "TGameState.UnpaidTax is -1, not 0..2147483647"},
        // 46341 squared is past the 32-bit range.
        {"text knowledge 46341",
         [&](const std::string& path) {
             Patch<int32_t>(path, knownAt + offsetof(TPlatformKnowledge, TextMode), 46341);
         },
         k + "TextMode is 46341, not 0..1000"},
        {"negative 2D knowledge",
         [&](const std::string& path) {
             Patch<int32_t>(path, knownAt + offsetof(TPlatformKnowledge, Pixel2D), -1);
         },
         k + "Pixel2D is -1, not 0..1000"},
        {"3D knowledge one above its bound",
         [&](const std::string& path) {
             Patch<int32_t>(path, knownAt + offsetof(TPlatformKnowledge, Vector3D), 1001);
         },
         k + "Vector3D is 1001, not 0..1000"},
        {"own engine score 0x7FFFFFFF",
         [&](const std::string& path) {
             Patch<int32_t>(path, engineAt + offsetof(TEngine, Score), 0x7FFFFFFF);
         },
         "TGameState.Engines" + e + "Score is 2147483647, not 0..1000"},
        {"rival engine base value -0x80000000",
         [&](const std::string& path) {
             Patch<int32_t>(path, rivalAt + offsetof(TEngine, BaseValue), INT32_MIN);
         },
         "TGameState.RivalEngines" + e + "BaseValue is -2147483648, not 0..1000"},
        {"chip price 0x7FFFFFFF",
         [&](const std::string& path) {
             Patch<int32_t>(path, chipAt + offsetof(TChip, Price), 0x7FFFFFFF);
         },
         c + "Price is 2147483647, not 0..10000000"},
        {"negative chip launch price",
         [&](const std::string& path) {
             Patch<int32_t>(path, chipAt + offsetof(TChip, LaunchPrice), -300);
         },
         c + "LaunchPrice is -300, not 0..10000000"},
        {"a week of the chip's price history 10000001",
         [&](const std::string& path) {
             Patch<int32_t>(path, chipAt + offsetof(TChip, PriceHistory) + 51 * 4, 10000001);
         },
         c + "PriceHistory[52] is 10000001, not 0..10000000"},
        // Weighed by 125 percent in 32 bits, this speed would overflow.
        {"chip speed 17179870",
         [&](const std::string& path) {
             Patch<int32_t>(path, chipAt + offsetof(TChip, SpeedIndex), 17179870);
         },
         c + "SpeedIndex is 17179870, not 0..1000000"},
        {"negative units sold",
         [&](const std::string& path) {
             Patch<int32_t>(path, rowAt + offsetof(TGameEntry, UnitsSold), -1);
         },
         r + "UnitsSold is -1, not 0..2147483647"},
        {"negative week sales in the ninth region",
         [&](const std::string& path) {
             Patch<int32_t>(path, rowAt + offsetof(TGameEntry, WeekSales) + 8 * 4, INT32_MIN);
         },
         r + "WeekSales[9] is -2147483648, not 0..2147483647"},
        {"a game of the next year in this year's row",
         [&](const std::string& path) {
             Patch<int16_t>(path, rowAt + offsetof(TGameEntry, ReleaseYear), year + 1);
         },
         r + "ReleaseYear is 1987, not 1986..1986"},
        // Release year 0 marks a finished game only in the shelf year.
        {"release year 0 outside the shelf year",
         [&](const std::string& path) {
             Patch<int16_t>(path, rowAt + offsetof(TGameEntry, ReleaseYear), 0);
         },
         r + "ReleaseYear is 0, not 1986..1986"},
        // At 5 percent a level, level 21 would save more than the whole work.
        {"code tool level 21",
         [&](const std::string& path) {
             Patch<uint8_t>(path, stateAt + offsetof(TGameState, CodeToolLevel) + (platform - 1),
                            21);
         },
         "TGameState.CodeToolLevel[" + std::to_string(platform) + "] is 21, not 0..4"},
        // A purchase divides the price paid by the shares after it: -5 + 5.
        {"shares held -5",
         [&](const std::string& path) {
             Patch<int32_t>(path,
                            stateAt + offsetof(TGameState, ShareHoldings) +
                                2 * sizeof(TShareHolding) + offsetof(TShareHolding, Shares),
                            -ShareBlock);
         },
         "TGameState.ShareHoldings[3].Shares is -5, not 0..1000000"},
    };
    SaveOnceForTheCases(*played);
    for (const EditCase& e : cases) {
        SCOPED_TRACE(e.name);
        CopyTheSoundSave();
        ASSERT_TRUE(VerifySavedGame(dir.path(), Name).ok); // the game's own save passes
        e.edit(recordPath);
        RewriteCheckFile(recordPath);
        const SaveCheck check = VerifySavedGame(dir.path(), Name);
        EXPECT_FALSE(check.ok);
        EXPECT_EQ(check.message, std::string(Changed) + "\r\n" + e.problem);
    }
}

// Rewrites the saved record through its own layout, as an editor that knows
// the format would; the check file is rewritten after.
void EditSavedRecord(const std::string& path, const std::function<void(TSaveGame&)>& edit)
{
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    ASSERT_EQ(bytes.size(), sizeof(TSaveGame));
    auto record = std::make_unique<TSaveGame>();
    std::memcpy(record.get(), bytes.data(), sizeof(TSaveGame));
    edit(*record);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(record.get()), sizeof(TSaveGame));
}

struct TeamEditCase {
    const char* name;
    std::function<void(TSaveGame&)> edit;
    std::string problem;
};

// Teams that disagree with the people: loaded, each would fail the weekly
// consistency check or have the turn pay, charge or skip people by a team
// they are not in. Each is refused by name and the running game stays as it
// was.
TEST_F(HostileSave, EditedTeamsThatDisagreeWithThePeopleAreRefused)
{
    // The game's first team: the player leads two members.
    const TTeam& first = played->GameState.Teams[1];
    const int32_t leader = first.Members[1];
    const int32_t second = first.Members[2];
    const int32_t third = first.Members[3];
    ASSERT_NE(third, 0);
    ASSERT_EQ(first.Members[4], 0);
    int32_t outsider = 1; // a person of the job market or a rival
    while (played->Employees[outsider].WorksForPlayer != 0 || played->Employees[outsider].Team != 0)
        ++outsider;
    int32_t unmanned = 1; // a team without members
    while (played->GameState.Teams[unmanned].Members[1] != 0)
        ++unmanned;
    ASSERT_EQ(leader, played->GameState.PlayerEmployeeId);
    const auto is = [](int32_t value) { return " is " + std::to_string(value); };
    const std::string notStaff = ", who is not on the player's staff";
    const std::string team1 = "TGameState.Teams[1].Members";

    const TeamEditCase cases[] = {
        {"the player, leading the team, off the staff",
         [&](TSaveGame& r) { r.Employees[leader].WorksForPlayer = 0; },
         team1 + "[1] (the leader)" + is(leader) + notStaff},
        {"a leader naming someone off the staff",
         [&](TSaveGame& r) {
             r.GameState.Teams[unmanned].Members[1] = outsider;
             r.Employees[outsider].Team = static_cast<uint8_t>(unmanned);
         },
         "TGameState.Teams[" + std::to_string(unmanned) + "].Members[1] (the leader)" +
             is(outsider) + notStaff},
        {"a member who left the staff",
         [&](TSaveGame& r) { r.Employees[third].WorksForPlayer = 0; },
         team1 + "[3]" + is(third) + notStaff},
        {"a member naming someone off the staff",
         [&](TSaveGame& r) {
             r.GameState.Teams[1].Members[4] = outsider;
             r.Employees[outsider].Team = 1;
         },
         team1 + "[4]" + is(outsider) + notStaff},
        {"a person in two teams", [&](TSaveGame& r) { r.GameState.Teams[2].Members[1] = second; },
         "TGameState.Teams[2].Members[1]" + is(second) + ", already in " + team1 + "[2]"},
        {"a person twice in one team",
         [&](TSaveGame& r) { r.GameState.Teams[1].Members[4] = third; },
         team1 + "[4]" + is(third) + ", already in " + team1 + "[3]"},
        {"a member whose record names another team",
         [&](TSaveGame& r) { r.Employees[third].Team = 2; },
         "Employees[" + std::to_string(third) + "].Team is 2, but " + team1 + "[3]" +
             " lists the person"},
        {"a member whose record names no team", [&](TSaveGame& r) { r.Employees[second].Team = 0; },
         "Employees[" + std::to_string(second) + "].Team is 0, but " + team1 + "[2]" +
             " lists the person"},
        {"a person on the staff naming a team that does not list them",
         [&](TSaveGame& r) {
             r.Employees[outsider].WorksForPlayer = 1;
             r.Employees[outsider].Team = 3;
         },
         "Employees[" + std::to_string(outsider) +
             "].Team is 3, but TGameState.Teams[3] does not list the person"},
        // The turn counts the occupied slots and walks that many from slot 1.
        {"a free slot between the members",
         [&](TSaveGame& r) { r.GameState.Teams[1].Members[2] = 0; },
         team1 + "[3]" + is(third) + " after the free slot 2"},
        {"members without a leader", [&](TSaveGame& r) { r.GameState.Teams[1].Members[1] = 0; },
         team1 + "[2]" + is(second) + " after the free slot 1"},
        // A member's move takes a few points off it; at the bottom that overflows.
        {"team spirit at the bottom of its range",
         [&](TSaveGame& r) { r.GameState.Teams[1].Spirit = INT32_MIN; },
         "TGameState.Teams[1].Spirit is -2147483648, not -1000000..100"},
        {"team spirit above 100", [&](TSaveGame& r) { r.GameState.Teams[5].Spirit = 101; },
         "TGameState.Teams[5].Spirit is 101, not -1000000..100"},
    };
    ExpectEachRefusedWithTheWorldUnchanged(cases);
}

template <typename Cases>
void HostileSave::ExpectEachRefusedWithTheWorldUnchanged(const Cases& cases, const TWorld* base)
{
    const TWorld& saved = base ? *base : *played;
    auto running = std::make_unique<TWorld>(*played);
    running->GameState.Cash = -42;
    const auto snapshot = vxtest::ByteCopyOf(*running);
    SaveOnceForTheCases(saved);
    for (const TeamEditCase& e : cases) {
        SCOPED_TRACE(e.name);
        CopyTheSoundSave();
        ASSERT_TRUE(VerifySavedGame(dir.path(), Name).ok); // the game's own save passes
        EditSavedRecord(recordPath, e.edit);
        RewriteCheckFile(recordPath);
        running->Run.CurrentYear = 1999;
        running->Run.CurrentWeek = 33;
        if (e.problem.empty()) {
            const SaveCheck check = VerifySavedGame(dir.path(), Name);
            EXPECT_TRUE(check.ok) << check.message;
            continue;
        }
        try {
            LoadSavedGame(*running, dir.path(), Name);
            ADD_FAILURE() << "the edited save was loaded";
            *running = *snapshot;
        } catch (const SaveGameError& error) {
            EXPECT_EQ(std::string(error.what()), std::string(Changed) + "\r\n" + e.problem);
        }
        EXPECT_EQ(std::memcmp(running.get(), snapshot.get(), vxtest::WorldTableBytes(*running)), 0);
        EXPECT_EQ(running->Run.CurrentYear, 1999);
        EXPECT_EQ(running->Run.CurrentWeek, 33);
    }
}

// Tasks that disagree with their teams, or of no known kind, and company
// figures the turn multiplies or stores by: loaded, a task of a team that
// does not exist fails the weekly check every week, a task its team does not
// name never ends, and a team naming another task works on that one.
TEST_F(HostileSave, EditedTasksThatDisagreeWithTheirTeamsAreRefused)
{
    // The player's first team starts a game as the game wizard starts one.
    auto base = std::make_unique<TWorld>(*played);
    const int32_t team = 1;
    ASSERT_EQ(base->GameState.Teams[team].Task, 0);
    const int32_t task = CreateProject(*base, "Game Space Race", pkGame, psNew, 0, 0, team);
    ASSERT_GT(task, 0);
    base->GameState.Teams[team].Task = task;
    int32_t idle = 1; // a team without a task
    while (idle == team || base->GameState.Teams[idle].Task != 0)
        ++idle;
    int32_t free = 1; // a free task slot
    while (!base->Projects[free].Name.Empty())
        ++free;
    const int32_t student = base->GameState.Teams[team].Members[2];
    ASSERT_NE(student, 0);
    int32_t outsider = 1; // someone off the player's staff
    while (base->Employees[outsider].WorksForPlayer != 0)
        ++outsider;
    const std::string t = "Projects[" + std::to_string(task) + "].";
    const std::string f = "Projects[" + std::to_string(free) + "].";
    const auto teamTask = [](int32_t n) {
        return "TGameState.Teams[" + std::to_string(n) + "].Task is ";
    };
    const auto study = [=](TSaveGame& r, int32_t person) {
        r.Projects[free].Name.Assign("Study programming");
        r.Projects[free].Index = free;
        r.Projects[free].Kind = pkStudy;
        r.Projects[free].SubKind = psStudyProgramming;
        r.Projects[free].Team = person;
    };
    const auto s = [](int32_t value) { return std::to_string(value); };
    int32_t empty = 1; // a team with nobody in it and no task
    while (empty == idle || base->GameState.Teams[empty].Members[1] != 0 ||
           base->GameState.Teams[empty].Task != 0)
        ++empty;
    const auto building = [=](TSaveGame& r, int32_t team) {
        r.Projects[free].Name.Assign("Office");
        r.Projects[free].Index = free;
        r.Projects[free].Kind = pkOffice;
        r.Projects[free].SubKind = psConstruction;
        r.Projects[free].Team = team;
    };

    const TeamEditCase cases[] = {
        {"a game task of team 21", [&](TSaveGame& r) { r.Projects[task].Team = 21; },
         t + "Team is 21, not -1..20"},
        {"a game task of team 1000", [&](TSaveGame& r) { r.Projects[task].Team = 1000; },
         t + "Team is 1000, not -1..20"},
        {"a game task of team 5000", [&](TSaveGame& r) { r.Projects[task].Team = 5000; },
         t + "Team is 5000, not -1..20"},
        {"a game task of a team that names no task",
         [&](TSaveGame& r) { r.Projects[task].Team = idle; },
         t + "Team is " + s(idle) + ", but " + teamTask(idle) + "0"},
        {"a game task without a team", [&](TSaveGame& r) { r.Projects[task].Team = -1; },
         t + "Team is -1, but a game task needs a team"},
        {"a second team naming the task",
         [&](TSaveGame& r) { r.GameState.Teams[idle].Task = task; },
         teamTask(idle) + s(task) + ", but " + t + "Team is " + s(team)},
        {"a team naming a free task slot",
         [&](TSaveGame& r) { r.GameState.Teams[idle].Task = free; },
         teamTask(idle) + s(free) + ", a free task slot"},
        {"a task of kind 255", [&](TSaveGame& r) { r.Projects[task].Kind = 255; },
         t + "Kind is 255, which is no kind of task"},
        {"a task of kind 9", [&](TSaveGame& r) { r.Projects[task].Kind = 9; },
         t + "Kind is 9, which is no kind of task"},
        {"a study task of no one", [&](TSaveGame& r) { study(r, 0); },
         f + "Team is 0, not 1..5000"},
        {"a study task of person 5001", [&](TSaveGame& r) { study(r, 5001); },
         f + "Team is 5001, not 1..5000"},
        {"a study task of someone off the staff", [&](TSaveGame& r) { study(r, outsider); },
         f + "Team is " + s(outsider) + ", but Employees[" + s(outsider) +
             "] is not on the player's staff to study"},
        {"a team working on a study task",
         [&](TSaveGame& r) {
             study(r, student);
             r.GameState.Teams[idle].Task = free;
         },
         teamTask(idle) + s(free) + ", a study task, which no team works on"},
        // A building is its contractor's work: no team holds it, with or
        // without people, so it never waits for one.
        {"a building held by a team with nobody",
         [&](TSaveGame& r) {
             building(r, empty);
             r.GameState.Teams[empty].Task = free;
         },
         f + "Team is " + s(empty) +
             ", but a building is its contractor's work, which no team "
             "holds"},
        {"a team naming its contractor's building",
         [&](TSaveGame& r) {
             building(r, 0);
             r.GameState.Teams[empty].Task = free;
         },
         teamTask(empty) + s(free) + ", a building, which its contractor works on"},
        // A peripheral's bundle score is its level times ten times a weight.
        {"controller level 5", [&](TSaveGame& r) { r.GameState.ControllerLevel = 5; },
         "TGameState.ControllerLevel is 5, not 0..4"},
        {"controller level 0x7FFFFFFF",
         [&](TSaveGame& r) { r.GameState.ControllerLevel = INT32_MAX; },
         "TGameState.ControllerLevel is 2147483647, not 0..4"},
        {"casing level -1", [&](TSaveGame& r) { r.GameState.CasingLevel = -1; },
         "TGameState.CasingLevel is -1, not 0..4"},
        {"negative units in the warehouse",
         [&](TSaveGame& r) { r.GameState.Warehouse[3].Units = -1; },
         "TGameState.Warehouse[3].Units is -1, not 0..2147483647"},
        // What the game itself writes loads.
        {"a study task of one of the staff", [&](TSaveGame& r) { study(r, student); }, ""},
        {"a building task with its contractor",
         [&](TSaveGame& r) {
             r.Projects[free].Name.Assign("Office");
             r.Projects[free].Kind = pkOffice;
             r.Projects[free].SubKind = psConstruction;
             r.Projects[free].Team = 0;
         },
         ""},
        {"a building task without a team", [&](TSaveGame& r) { building(r, -1); }, ""},
        // A team whose last member left keeps its task on hold.
        {"a game task held by a team with nobody",
         [&](TSaveGame& r) {
             r.Projects[task].Team = empty;
             r.GameState.Teams[empty].Task = task;
             r.GameState.Teams[team].Task = 0;
         },
         ""},
        {"top controller and casing levels",
         [&](TSaveGame& r) { r.GameState.ControllerLevel = r.GameState.CasingLevel = 4; }, ""},
    };
    ExpectEachRefusedWithTheWorldUnchanged(cases, base.get());
}

// The staff slots that differ, one line each: "company 2 slot 4: person 1,
// not 0".
std::vector<std::string> StaffDifferences(const TCompanyTable& loaded,
                                          const TCompanyTable& expected)
{
    std::vector<std::string> lines;
    for (int32_t company = 1; company <= MaxCompanies; ++company)
        for (int32_t slot = 1; slot <= 10; ++slot)
            if (const int32_t person = loaded[company].Staff[slot];
                person != expected[company].Staff[slot])
                lines.push_back("company " + std::to_string(company) + " slot " +
                                std::to_string(slot) + ": person " + std::to_string(person) +
                                ", not " + std::to_string(expected[company].Staff[slot]));
    return lines;
}

// Notes the staffs and people as the load leaves them, before its first turn.
class StaffsAtLoad : public TGameSetupObserver {
public:
    explicit StaffsAtLoad(const TWorld& world) : world_(world) {}
    void WorldReady() override
    {
        companies = world_.Companies;
        publishing = world_.GameState.PublisherStaff;
        employees = world_.Employees;
    }
    TCompanyTable companies{};
    decltype(TGameState::PublisherStaff) publishing{};
    TEmployeeTable employees{};

private:
    const TWorld& world_;
};

// What became of an edited save loaded as the game loads one.
struct TLoadedAndPlayed {
    TCompanyTable companiesAtLoad{};
    decltype(TGameState::PublisherStaff) publishingAtLoad{};
    TEmployeeTable employeesAtLoad{};
    std::vector<std::string> weeklyFaults; // the consistency check after each week
    std::vector<std::string> nextSaveFaults;
};

std::vector<int32_t> FreeStaffSlots(const TCompany& company)
{
    std::vector<int32_t> free;
    for (int32_t slot = 1; slot <= 10; ++slot)
        if (company.Staff[slot] == 0)
            free.push_back(slot);
    return free;
}

// A rival's own person: on the staff of the company his record names. The
// first rival with at least `freeSlots` free slots.
struct TRivalsOwn {
    int32_t company = 0;
    int32_t person = 0;
};
TRivalsOwn RivalsOwnPerson(const TWorld& world, size_t freeSlots)
{
    for (int32_t company = 1; company <= MaxCompanies; ++company) {
        if (FreeStaffSlots(world.Companies[company]).size() < freeSlots)
            continue;
        for (const int32_t person : world.Companies[company].Staff)
            if (person != 0 && world.Employees[person].Employer == company &&
                !world.Employees[person].WorksForPlayer)
                return {company, person};
    }
    return {};
}

// A person between jobs: on no staff, the player's or a rival's.
int32_t PersonBetweenJobs(const TWorld& world)
{
    auto onAStaff = [&world](int32_t person) {
        for (const TCompany& company : world.Companies)
            if (std::find(company.Staff.begin(), company.Staff.end(), person) !=
                company.Staff.end())
                return true;
        return false;
    };
    for (int32_t person = 1; person <= MaxEmployees; ++person)
        if (!world.Employees[person].Name.Empty() && !world.Employees[person].WorksForPlayer &&
            !onAStaff(person))
            return person;
    return 0;
}

// Loads the save into a world of its own through the game's load, plays a
// few weeks with the consistency check after each, saves the game again and
// reads that save back as it stands, without the load's settling.
TLoadedAndPlayed LoadPlayAndSaveAgain(const std::string& folder)
{
    constexpr int Weeks = 6;
    TLoadedAndPlayed result;
    auto world = TWorld::Create();
    vxtest::TempDir playTime;
    world->Program.PlayTimeFolder = playTime.path();
    world->Random.SetSeed(7);
    HeadlessPlayerUi ui{*world};
    InstallGameUi(&ui);
    TGameDataSource source(AppDir());
    StaffsAtLoad observer(*world);
    try {
        EXPECT_TRUE(LoadGame(*world, folder, Name, source, observer));
    } catch (const SaveGameError& error) {
        ADD_FAILURE() << "refused: " << error.what();
        InstallGameUi(nullptr);
        return result;
    }
    result.companiesAtLoad = observer.companies;
    result.publishingAtLoad = observer.publishing;
    result.employeesAtLoad = observer.employees;
    for (int week = 0; week < Weeks; ++week) {
        PlayTurnFromTurnBar(*world, TTurnTrigger::NextWeek);
        for (std::string& fault : CheckWorldInvariants(*world))
            result.weeklyFaults.push_back(std::move(fault));
    }
    InstallGameUi(nullptr);
    const std::string next = "next.sav";
    SaveGame(*world, world->Run.Inbox, folder, next);
    if (const SaveCheck check = VerifySavedGame(folder, next); !check.ok) {
        result.nextSaveFaults.push_back(check.message);
        return result;
    }
    auto reread = TWorld::Create();
    LoadSavedGame(*reread, folder, next);
    result.nextSaveFaults = CheckWorldInvariants(*reread);
    return result;
}

// A rival staff edited so that a person sits where his record does not put
// him. The load settles it: the person stays only on the staff of the
// company his record names, in as many of its slots as it gives him, and on
// none while he works for the player. The settled staffs are the saved
// game's own with the edited slots in `kept` (company, slot, person).
struct StaffEditCase {
    const char* name;
    std::function<void(TSaveGame&)> edit;
    std::vector<std::array<int32_t, 3>> kept;
    std::array<int32_t, 2> employer{}; // a person and the company his record keeps naming
};

// Loaded unsettled, a person on two staffs fails the weekly consistency
// check every week, one on a staff his record does not name ends up on two
// once another rival hires him, and the next save keeps either.
TEST_F(HostileSave, EditedRivalStaffsAreSettledAtLoadingAndPlayOnSound)
{
    // A rival with a person of its own and two free slots; a second rival
    // with a free slot.
    const auto [rival, own] = RivalsOwnPerson(*played, 2);
    ASSERT_NE(own, 0);
    int32_t other = 1;
    while (other == rival || played->Companies[other].Name.Empty() ||
           FreeStaffSlots(played->Companies[other]).empty())
        ++other;
    const int32_t third = other + 1 == rival ? other + 2 : other + 1;
    ASSERT_LE(third, MaxCompanies);
    const std::vector<int32_t> rivalSlots = FreeStaffSlots(played->Companies[rival]);
    const int32_t rivalSlot = rivalSlots[0];
    const int32_t otherSlot = FreeStaffSlots(played->Companies[other])[0];
    const int32_t drifter = PersonBetweenJobs(*played);
    const int32_t hand = played->GameState.Teams[1].Members[2]; // of the player's first team
    const int32_t player = played->GameState.PlayerEmployeeId;
    int32_t freeCompany = 1; // a company slot the world left free
    while (!played->Companies[freeCompany].Name.Empty())
        ++freeCompany;
    int32_t nobody = 1; // a record with no person
    while (!played->Employees[nobody].Name.Empty())
        ++nobody;
    ASSERT_NE(drifter, 0);
    ASSERT_NE(hand, 0);
    auto onStaffs = [&](TSaveGame& r, int32_t person, int32_t employer, bool onRival,
                        bool onOther) {
        r.Employees[person].Employer = employer;
        if (onRival)
            r.Companies[rival].Staff[rivalSlot] = person;
        if (onOther)
            r.Companies[other].Staff[otherSlot] = person;
    };

    const StaffEditCase cases[] = {
        {"on two rivals' staffs, employed by nobody",
         [&](TSaveGame& r) { onStaffs(r, drifter, 0, true, true); },
         {}},
        {"on two rivals' staffs, employed by a third",
         [&](TSaveGame& r) { onStaffs(r, drifter, third, true, true); },
         {}},
        {"on a rival's staff while his record names another rival",
         [&](TSaveGame& r) { onStaffs(r, drifter, other, true, false); },
         {}},
        {"on a rival's staff while his record names no company",
         [&](TSaveGame& r) { onStaffs(r, drifter, -5, true, false); },
         {}},
        {"twice on a staff his record does not name",
         [&](TSaveGame& r) {
             onStaffs(r, drifter, other, true, false);
             r.Companies[rival].Staff[rivalSlots[1]] = drifter;
         },
         {}},
        {"on his employer's staff and another rival's",
         [&](TSaveGame& r) { onStaffs(r, own, rival, false, true); },
         {}},
        {"on the player's team and a rival's staff",
         [&](TSaveGame& r) { onStaffs(r, hand, rival, true, false); },
         {}},
        {"the player on a rival's staff",
         [&](TSaveGame& r) { r.Companies[other].Staff[otherSlot] = player; },
         {}},
        // A free company slot takes part in nothing, and an empty record is
        // nobody: the game puts neither on a staff.
        {"on a free company slot's staff, which his record names",
         [&](TSaveGame& r) {
             r.Employees[drifter].Employer = freeCompany;
             r.Companies[freeCompany].Staff[1] = drifter;
         },
         {}},
        {"an empty record on a rival's staff, which it names",
         [&](TSaveGame& r) { onStaffs(r, nobody, rival, true, false); },
         {}},
        // A rival hiring a person fills every free slot of its staff with him.
        {"twice on his employer's staff",
         [&](TSaveGame& r) { r.Companies[rival].Staff[rivalSlot] = own; },
         {{rival, rivalSlot, own}}},
        // The player's hire leaves the company his record names, and so does
        // letting him go; the asking wage and the hiring screens read it.
        {"on no staff while his record names a rival",
         [&](TSaveGame& r) { onStaffs(r, drifter, rival, false, false); },
         {},
         {drifter, rival}},
    };
    SaveOnceForTheCases(*played);
    for (const StaffEditCase& c : cases) {
        SCOPED_TRACE(c.name);
        CopyTheSoundSave();
        EditSavedRecord(recordPath, c.edit);
        RewriteCheckFile(recordPath);
        TCompanyTable settled = played->Companies;
        for (const auto& [company, slot, person] : c.kept)
            settled[company].Staff[slot] = person;
        const TLoadedAndPlayed after = LoadPlayAndSaveAgain(dir.path());
        EXPECT_EQ(StaffDifferences(after.companiesAtLoad, settled), std::vector<std::string>{});
        if (const auto [person, company] = c.employer; person != 0) {
            EXPECT_EQ(after.employeesAtLoad[person].Employer, company);
        }
        EXPECT_EQ(after.weeklyFaults, std::vector<std::string>{});
        EXPECT_EQ(after.nextSaveFaults, std::vector<std::string>{});
    }
}

// A publishing list edited to hold what the hiring and the leaving never
// leave there. The load settles it to the list the game keeps: from entry 1
// on and once each, the player's own record and people on the player's
// staff. Loaded unsettled, a person off the staff counts in the department's
// skill unpaid, and a free entry hides the people after it from its size.
struct PublishingEditCase {
    const char* name;
    std::function<void(TSaveGame&)> edit;
    std::vector<int32_t> settled; // the list from entry 1 as the load leaves it
};

TEST_F(HostileSave, EditedPublishingListsAreSettledAtLoadingAndPlayOnSound)
{
    const int32_t player = played->GameState.PlayerEmployeeId;
    ASSERT_EQ(played->GameState.PublisherStaff[1], player);
    ASSERT_EQ(played->GameState.PublisherStaff[2], 0);
    const int32_t rivals = RivalsOwnPerson(*played, 0).person;
    const int32_t drifter = PersonBetweenJobs(*played);
    int32_t nobody = 1; // a record with no person
    while (!played->Employees[nobody].Name.Empty())
        ++nobody;
    ASSERT_NE(rivals, 0);
    ASSERT_NE(drifter, 0);
    // The person between jobs hired into the department.
    auto hire = [drifter](TSaveGame& r) {
        r.Employees[drifter].WorksForPlayer = 1;
        r.Employees[drifter].Profession = epPublisher;
    };
    const PublishingEditCase cases[] = {
        {"a rival's employee",
         [&](TSaveGame& r) { r.GameState.PublisherStaff[2] = rivals; },
         {player}},
        {"a person off the staff",
         [&](TSaveGame& r) { r.GameState.PublisherStaff[2] = drifter; },
         {player}},
        {"an empty record",
         [&](TSaveGame& r) { r.GameState.PublisherStaff[2] = nobody; },
         {player}},
        {"a publisher listed twice",
         [&](TSaveGame& r) {
             hire(r);
             r.GameState.PublisherStaff[2] = r.GameState.PublisherStaff[3] = drifter;
         },
         {player, drifter}},
        {"the player listed again",
         [&](TSaveGame& r) { r.GameState.PublisherStaff[2] = player; },
         {player}},
        {"a publisher after a free entry",
         [&](TSaveGame& r) {
             hire(r);
             r.GameState.PublisherStaff[3] = drifter;
         },
         {player, drifter}},
    };
    SaveOnceForTheCases(*played);
    for (const PublishingEditCase& c : cases) {
        SCOPED_TRACE(c.name);
        CopyTheSoundSave();
        EditSavedRecord(recordPath, c.edit);
        RewriteCheckFile(recordPath);
        const TLoadedAndPlayed after = LoadPlayAndSaveAgain(dir.path());
        std::vector<int32_t> settled = c.settled;
        settled.resize(100, 0);
        EXPECT_EQ(
            std::vector<int32_t>(after.publishingAtLoad.begin(), after.publishingAtLoad.end()),
            settled);
        EXPECT_EQ(after.weeklyFaults, std::vector<std::string>{});
        EXPECT_EQ(after.nextSaveFaults, std::vector<std::string>{});
    }
}

// The player's own record is the one whose name carries "*you*": with
// anyone else named as the player the game would play on with him as the
// player, and save him so, while the real player still runs the company.
TEST_F(HostileSave, ARecordOtherThanThePlayersOwnIsRefusedAsThePlayer)
{
    const int32_t player = played->GameState.PlayerEmployeeId;
    const int32_t rivals = RivalsOwnPerson(*played, 0).person;
    const int32_t drifter = PersonBetweenJobs(*played);
    const int32_t hand = played->GameState.Teams[1].Members[2]; // of the player's first team
    ASSERT_NE(rivals, 0);
    ASSERT_NE(drifter, 0);
    ASSERT_NE(hand, 0);
    auto notOwn = [](int32_t person) {
        return "TGameState.PlayerEmployeeId is " + std::to_string(person) + ", but Employees[" +
               std::to_string(person) +
               "] is not the player's own record (its name lacks \"*you*\")";
    };
    const TeamEditCase cases[] = {
        {"a rival's employee", [&](TSaveGame& r) { r.GameState.PlayerEmployeeId = rivals; },
         notOwn(rivals)},
        {"a person between jobs", [&](TSaveGame& r) { r.GameState.PlayerEmployeeId = drifter; },
         notOwn(drifter)},
        {"another of the player's staff",
         [&](TSaveGame& r) { r.GameState.PlayerEmployeeId = hand; }, notOwn(hand)},
        {"the player's record without the mark",
         [&](TSaveGame& r) { r.Employees[player].Name.Assign("Sim Player"); }, notOwn(player)},
        {"a second record with the mark",
         [&](TSaveGame& r) { r.Employees[hand].Name.Assign("*YOU* (Sim Player)"); },
         "Employees[" + std::to_string(hand) +
             "] carries the player's mark \"*you*\" too, but TGameState.PlayerEmployeeId is " +
             std::to_string(player)},
    };
    ExpectEachRefusedWithTheWorldUnchanged(cases);
}

// The yearly step retires the player's record from the staff at 70 (out of
// his teams, no longer working for the player) while he stays managing
// director until 95. His saves from then on are the game's own: each loads
// and plays on, and he stays the player and in the publishing department.
// The founder is put at 69, where one who started at 40 is at the end of
// his 29th year; the retirement itself is the turn's.
TEST_F(HostileSave, ThePlayersSavesLoadOnceTheYearlyStepRetiresHim)
{
    auto world = std::make_unique<TWorld>(*played);
    const int32_t player = world->GameState.PlayerEmployeeId;
    world->Employees[player].Age = 69;
    vxtest::TempDir playTime;
    world->Program.PlayTimeFolder = playTime.path();
    HeadlessPlayerUi ui{*world};
    InstallGameUi(&ui);
    const int32_t year = world->Run.CurrentYear;
    while (world->Run.CurrentYear == year && !world->Run.TerminateRequested)
        PlayTurnFromTurnBar(*world, TTurnTrigger::NextWeek);
    InstallGameUi(nullptr);
    const TEmployee& retired = world->Employees[player];
    ASSERT_EQ(retired.Age, 70);
    EXPECT_EQ(retired.WorksForPlayer, 0);
    EXPECT_EQ(retired.Team, 0);
    EXPECT_NE(world->GameState.Teams[1].Members[1], player);
    EXPECT_EQ(world->GameState.PublisherStaff[1], player);

    SaveGame(*world, world->Run.Inbox, dir.path(), Name);
    const SaveCheck check = VerifySavedGame(dir.path(), Name);
    EXPECT_TRUE(check.ok) << check.message;
    const TLoadedAndPlayed after = LoadPlayAndSaveAgain(dir.path());
    EXPECT_EQ(after.weeklyFaults, std::vector<std::string>{});
    EXPECT_EQ(after.nextSaveFaults, std::vector<std::string>{});
    EXPECT_EQ(after.publishingAtLoad[1], player);
}

// Plays the world's turns until its year ends, with the consistency check
// after each week; returns what the checks found.
std::vector<std::string> PlayToTheYearEnd(TWorld& world)
{
    std::vector<std::string> faults;
    vxtest::TempDir playTime;
    world.Program.PlayTimeFolder = playTime.path();
    HeadlessPlayerUi ui{world};
    InstallGameUi(&ui);
    const int32_t year = world.Run.CurrentYear;
    while (world.Run.CurrentYear == year && !world.Run.TerminateRequested) {
        PlayTurnFromTurnBar(world, TTurnTrigger::NextWeek);
        for (std::string& fault : CheckWorldInvariants(world))
            faults.push_back(std::move(fault));
    }
    InstallGameUi(nullptr);
    return faults;
}

int32_t FirstEmptyTeam(const TWorld& world)
{
    for (int32_t team = 1; team <= TeamCount; ++team)
        if (TeamSize(world, team) == 0)
            return team;
    return 0;
}

// A person who turns 70 at the year end retires from the player's staff, in
// a team or not: he leaves every team and the publishing department and is
// paid no more. A publisher is in no team, so the teams alone never let him
// go; one on the publishing list and in a team (edited saves only) left the
// teams but stayed listed, which the weekly check reports. The player's own
// record stays the player's, first in the department.
TEST_F(HostileSave, AnEmployeeWhoTurns70LeavesTheStaffThePublishingListAndThePayroll)
{
    const struct {
        const char* name;
        bool leadsATeam;
    } cases[] = {
        {"a publisher in the publishing department", false},
        {"a publisher listed there and leading a team, as only an edited save has him", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = std::make_unique<TWorld>(*played);
        const int32_t player = world->GameState.PlayerEmployeeId;
        // Hired through the agency, as the player hires a publisher.
        THiringState hiring;
        BeginAgencySearch(hiring, epPublisher, MaxWage, 0);
        ASSERT_TRUE(AgencySearch(*world, hiring, false).Ok);
        ASSERT_TRUE(AgencyHire(*world, hiring).Ok);
        const int32_t publisher = hiring.AgencyCandidate;
        ASSERT_NE(publisher, 0);
        const auto& listed = world->GameState.PublisherStaff;
        ASSERT_EQ(listed[1], player);
        ASSERT_EQ(listed[2], publisher);
        world->Employees[publisher].Age = 69;
        if (c.leadsATeam) {
            ASSERT_TRUE(AddEmployeeToTeam(*world, FirstEmptyTeam(*world), publisher, true));
            SaveGame(*world, *playedInbox, dir.path(), Name);
            const SaveCheck check = VerifySavedGame(dir.path(), Name);
            ASSERT_TRUE(check.ok) << check.message;
        }

        EXPECT_EQ(PlayToTheYearEnd(*world), std::vector<std::string>{});

        const TEmployee& retired = world->Employees[publisher];
        ASSERT_EQ(retired.Age, 70);
        EXPECT_EQ(retired.WorksForPlayer, 0);
        EXPECT_EQ(retired.Team, 0);
        EXPECT_EQ(retired.Refuses, 1);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), publisher), 0);
        for (const TTeam& team : world->GameState.Teams)
            EXPECT_EQ(std::count(team.Members.begin(), team.Members.end(), publisher), 0);
        EXPECT_EQ(world->GameState.PlayerEmployeeId, player);
        EXPECT_EQ(listed[1], player);
        EXPECT_EQ(world->Employees[player].WorksForPlayer, 1);

        // Paid no more: the next week's wages hold nothing of a wage no
        // payroll of this company comes near.
        world->Employees[publisher].Wage = MaxWage;
        const int32_t week = world->Run.CurrentWeek;
        HeadlessPlayerUi ui{*world};
        InstallGameUi(&ui);
        PlayTurnFromTurnBar(*world, TTurnTrigger::NextWeek);
        InstallGameUi(nullptr);
        EXPECT_LT(world->GameState.WeekWages[week], MaxWage / 4);
    }
}

// The bank counts the weeks in debt up to the bound a saved game may hold:
// a save at the bound, in debt, plays the week its load plays (the bank
// takes the company over), the consistency check runs right after that
// week, and the next save loads.
TEST_F(HostileSave, ASaveAtTheDebtWeeksBoundPlaysItsLoadsWeekAndTheNextSaveLoads)
{
    const struct {
        const char* name;
        bool atTheCreditMaximum;
    } cases[] = {
        {"in debt past the credit maximum", true},
        {"in debt below the credit maximum (the bank screen opens)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto edge = std::make_unique<TWorld>(*played);
        TGameState& state = edge->GameState;
        int32_t headroom = 0;
        state.Loan = c.atTheCreditMaximum ? CreditHeadroom(*edge, headroom) : 0;
        state.Cash = -1000000;
        state.DebtWeeks = MaxDebtWeeks;
        SaveGame(*edge, *playedInbox, dir.path(), Name);
        const SaveCheck check = VerifySavedGame(dir.path(), Name);
        ASSERT_TRUE(check.ok) << check.message;

        vxtest::TempDir playTime;
        HeadlessPlayerUi ui{World()};
        THeadlessOptions options;
        options.Seed = 7;
        options.PlayTimeFolder = playTime.path();
        options.LoadFolder = dir.path();
        options.LoadName = Name;
        const THeadlessResult result = RunHeadlessGame(World(), options, ui);
        InstallGameUi(nullptr);
        World().Random.ClearSeed();
        World().Program.PlayTimeFolder.clear();
        EXPECT_TRUE(result.ReachedEnd);
        EXPECT_EQ(result.Weeks, 0);
        EXPECT_EQ(result.InvariantFailures, std::vector<std::string>{});
        EXPECT_EQ(World().GameState.DebtWeeks, MaxDebtWeeks);

        SaveGame(World(), World().Run.Inbox, dir.path(), "next.sav");
        const SaveCheck next = VerifySavedGame(dir.path(), "next.sav");
        EXPECT_TRUE(next.ok) << next.message;
    }
}

// Values at the ends of their ranges, which a real long game stays far
// inside: the save with them loads as it was saved, the figures worked out
// from them do not overflow, and the game plays on from it (the sanitizer
// build stops at any overflow).
TEST_F(HostileSave, EdgeValuesLoadAndThePlayGoesOnFromThem)
{
    int chip = 1;
    while (played->Chips[chip].Name.Empty())
        ++chip;
    int platform = 1;
    while (played->Platforms[platform].Name.Empty())
        ++platform;
    const int row = GameRowOfYear(*played, 1986);
    const int parkedRow = GameRowOfYear(*played, 1987);
    ASSERT_GT(row, 0);
    ASSERT_GT(parkedRow, 0);

    auto edge = std::make_unique<TWorld>(*played);
    TGameState& state = edge->GameState;
    state.GameLevel = 3;
    state.WorldEventScore = 100000;
    state.ReplacementDemand = 10000000;
    state.UnpaidTax = INT32_MAX;
    state.Knowledge[platform] = {1000, 1000, 1000};
    state.Engines[platform][2].Score = 1000;
    state.Engines[platform][2].BaseValue = 1000;
    state.RivalEngines[platform][2].Score = 1000;
    state.ShareHoldings[3].Shares = 1000000;
    TChip& fast = edge->Chips[chip];
    fast.Price = fast.LaunchPrice = 10000000;
    fast.SpeedIndex = 1000000;
    for (int32_t& price : fast.PriceHistory)
        price = 10000000;
    TGameEntry& hit = edge->Games[1986][row];
    hit.UnitsSold = INT32_MAX;
    for (int32_t& sales : hit.WeekSales)
        sales = INT32_MAX;
    // A finished game of the player waits in the shelf year with release
    // year 0; the MOD parks a game in 2999.
    int shelfRow = 1;
    while (!edge->Games[1978][shelfRow].Title.Empty())
        ++shelfRow;
    TGameEntry& shelved = edge->Games[1978][shelfRow];
    shelved = edge->Games[1986][row];
    shelved.Title.Assign("Shelved Game");
    shelved.ReleaseYear = 0;
    edge->Games[1987][parkedRow].ReleaseYear = 2999;

    SaveGame(*edge, *playedInbox, dir.path(), Name);
    const SaveCheck check = VerifySavedGame(dir.path(), Name);
    ASSERT_TRUE(check.ok) << check.message;
    auto loaded = TWorld::Create();
    LoadSavedGame(*loaded, dir.path(), Name);
    EXPECT_EQ(std::memcmp(&loaded->GameState, &edge->GameState, sizeof(TGameState)), 0);
    EXPECT_EQ(std::memcmp(&loaded->Chips[chip], &fast, sizeof(TChip)), 0);
    EXPECT_EQ(std::memcmp(&loaded->Games[1986][row], &hit, sizeof(TGameEntry)), 0);
    EXPECT_EQ(loaded->Games[1978][shelfRow].Title.Str(), "Shelved Game");
    EXPECT_EQ(loaded->Games[1987][parkedRow].ReleaseYear, 2999);

    // The next library upgrade's work is the square of the points, times the
    // game level for 2D and 3D.
    const struct {
        TLibraryMode mode;
        int32_t work;
    } libraries[] = {{TLibraryMode::Text, 1000 * 1000 / 6},
                     {TLibraryMode::Pixel2D, 1000 * 1000 / 4 * 3},
                     {TLibraryMode::Vector3D, 1000 * 1000 / 3 * 3}};
    for (const auto& library : libraries)
        EXPECT_EQ(CoreLibraryTask(*loaded, platform, library.mode).Work, library.work);

    // Four of the dearest, fastest chip: the design sums their prices and
    // their 40 percent at release, and weighs the speeds by 125 percent.
    TPlatformDesign design;
    design.DesignCpu1 = design.DesignCpu2 = design.DesignGpu = design.DesignSpu = chip;
    design.MainCpuSpeed = design.SecondCpuSpeed = csPlus25;
    const TChipChoiceSummary summary = ChipChoiceSummary(*loaded, design);
    EXPECT_EQ(summary.Label32, "40000000");
    EXPECT_EQ(summary.Label33, "16000000");
    EXPECT_FALSE(summary.Label36.empty());

    // The rest of the year is played from the save.
    vxtest::TempDir playTime;
    HeadlessPlayerUi ui{World()};
    THeadlessOptions options;
    options.Seed = 7;
    options.UntilYear = loaded->GameState.SavedYear + 1;
    options.PlayTimeFolder = playTime.path();
    options.LoadFolder = dir.path();
    options.LoadName = Name;
    const THeadlessResult result = RunHeadlessGame(World(), options, ui);
    InstallGameUi(nullptr);
    World().Random.ClearSeed();
    World().Program.PlayTimeFolder.clear();
    EXPECT_GT(result.Weeks, 0);
    EXPECT_TRUE(result.ReachedUntilYear);
    EXPECT_EQ(result.InvariantFailures, std::vector<std::string>{});
    // The whole unpaid tax left the cash in week 52; the year's cost figure
    // holds at the top of its range.
    const TGameState& after = World().GameState;
    EXPECT_EQ(after.UnpaidTax, 0);
    EXPECT_LT(after.Cash, loaded->GameState.Cash - 2000000000LL);
    EXPECT_EQ(after.YearDevelopmentCost[loaded->GameState.SavedYear], INT32_MAX);
}

TEST(ChipRelease, AFarFutureReleaseYearDoesNotWrapIntoThePast)
{
    World().Reset();
    auto world = TWorld::Create();
    world->Run.CurrentYear = 1990;
    world->Run.CurrentWeek = 1;
    // (1990 - 0x40000000) * 52 wraps to +103480 in 32 bits.
    const struct {
        int32_t year;
        uint8_t released;
    } chips[] = {{0x40000000, 0}, {1989, 1}, {1990, 1}, {1991, 0}};
    for (int i = 0; i < 4; ++i) {
        TChip& chip = world->Chips[i + 1];
        chip.Name.Assign("Chip " + std::to_string(i));
        chip.ChipType = 2; // a graphics chip: no question to the player
        chip.ReleaseYear = chips[i].year;
        chip.ReleaseWeek = 1;
        chip.Released = 0;
    }
    ReleaseCpus(*world);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(world->Chips[i + 1].Released, chips[i].released) << chips[i].year;
    World().Reset();
}

TEST_F(HostileSave, AFifoOrAFolderInPlaceOfAFileIsRefusedWithoutBlocking)
{
    const struct {
        const char* name;
        std::string suffix;
        bool folder;
    } cases[] = {
        {"record file a FIFO", "", false},
        {"check file a FIFO", ".tem", false},
        {"record file a folder", "", true},
        // A game loaded without its mails would lose them all at its next save.
        {"inbox file a FIFO", "_INbox.txt", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveGame(*played, *playedInbox, dir.path(), Name);
        const std::string path = recordPath + c.suffix;
        fs::remove(path);
        if (c.folder)
            fs::create_directory(path);
        else
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        const SaveCheck check = vxtest::WithoutBlocking<SaveCheck>(
            path, [&] { return VerifySavedGame(dir.path(), Name); });
        EXPECT_FALSE(check.ok);
        EXPECT_EQ(check.message,
                  std::string(Changed) + "\r\n\"" + path + "\" is not a regular file");
        fs::remove(path);
    }
    // The load dialog's preview and the inbox read at loading.
    SaveGame(*played, *playedInbox, dir.path(), Name);
    fs::remove(PreviewFilePath(recordPath));
    ASSERT_EQ(::mkfifo((recordPath + ".nfo").c_str(), 0600), 0);
    EXPECT_FALSE(vxtest::WithoutBlocking<bool>(
        recordPath + ".nfo", [&] { return ReadSavePreview(recordPath).has_value(); }));
    fs::remove(InboxFilePath(recordPath));
    ASSERT_EQ(::mkfifo((recordPath + "_INbox.txt").c_str(), 0600), 0);
    StringTable inbox = *playedInbox;
    EXPECT_FALSE(vxtest::WithoutBlocking<bool>(recordPath + "_INbox.txt", [&] {
        return ReadInboxFile(recordPath + "_INbox.txt", inbox);
    }));
    EXPECT_EQ(inbox, *playedInbox);
}

} // namespace
