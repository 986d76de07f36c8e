/*
 * Saves a game world to a temporary folder, loads it back and checks both the files on disk and
 * the world that results. The fixture fills a world with patterned bytes, wraps the checked fields
 * into range and saves it once. Each fixture test then starts from that save and reloads it, saves
 * again, or damages it and expects a refusal. A test that patches the record must rewrite its
 * ".tem" check file last, or the load stops at the CRC and never reaches the field checks. The
 * tests after the fixture cover the size text in the check file and the separated text grids that
 * also hold the inbox.
 */
#include "engine/saves/saved_game.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/database/grid_text_file.h"
#include "engine/saves/save_record_check.h"
#include "model/code_sets.h"
#include "model/crc32.h"
#include "model/file_helpers.h"
#include "model/game_constants.h"
#include "model/money_format.h"
#include "model/rules/wage_rules.h"
#include "model/string_table.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "saved_files.h"
#include "support/file_modes.h"
#include "support/file_size_limit.h"
#include "support/world_bytes.h"
#include "test_support.h"

namespace {

// Already ends in ".sav" and is plain ASCII, so the name on disk is the same string and the other
// files of the save are this name plus a suffix.
const std::string SaveName = "patterned.sav";

// Every byte of the world from a running pattern, so pads, reserved bytes
// and the bytes past each text's length are all non-trivial.
void FillPatterned(TWorld& world, uint32_t seed)
{
    // Only the table bytes at the front of the world are written. The running clock in Run lies
    // behind them and keeps what Create gave it, which lets tests compare tables and clock
    // separately.
    auto* bytes = reinterpret_cast<unsigned char*>(&world);
    uint32_t state = seed;
    for (size_t i = 0; i < vxtest::WorldTableBytes(world); ++i) {
        // A linear congruential step in 32-bit unsigned arithmetic, where overflow wraps by
        // definition. The same seed therefore gives the same world on each run.
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat quickly: the
        // lowest byte alone has a period of at most 256 steps.
        bytes[i] = static_cast<unsigned char>(state >> 24);
    }
}

// Folds a value into low..high, both ends included, by remainder. A value already in range stays
// as it is, so wrapping twice does no harm. Both bounds must be representable in T, since the
// result is cast back to it.
template <typename T> void Wrap(T& value, long long low, long long high)
{
    // Computed in long long because the span of 0..INT32_MAX is 2147483648, one more than an
    // int32_t can hold.
    const long long span = high - low + 1;
    long long v = static_cast<long long>(value) - low;
    // The remainder of a negative number is negative in C++, hence the added span and the second
    // remainder. Wrapping 0 into 1..52 gives v = -1, then -1 + 52 = 51, and 1 + 51 = 52.
    value = static_cast<T>(low + ((v % span) + span) % span);
}

// Touches the length alone. The characters keep their pattern, including those past the new
// length, so a save that dropped or cleared the unused tail would show in the byte compare. A
// length of 0 can result, which makes the text count as empty.
template <size_t N> void FixText(ShortString<N>& text)
{
    Wrap(text.Length, 0, N);
}

// Shared by the yearly game tables and the game inside each project. The week range goes up to 55,
// not 52 as for platforms and people. The loader also takes a week of 99 in a game row, which this
// range does not produce.
void FixGame(TGameEntry& game)
{
    FixText(game.Title);
    Wrap(game.Genre, 0, MaxGenres);
    Wrap(game.ReleaseYear, 0, 3000);
    Wrap(game.ReleaseWeek, 0, 55);
    Wrap(game.UnitsSold, 0, INT32_MAX);
    for (int32_t& sales : game.WeekSales)
        Wrap(sales, 0, INT32_MAX);
}

// Shared by the platform table and the platform design inside each project, so both get the same
// bounds.
void FixPlatform(TPlatform& platform)
{
    FixText(platform.Name);
    Wrap(platform.MainCpu, 0, MaxChips);
    Wrap(platform.SecondCpu, 0, MaxChips);
    Wrap(platform.Gpu, 0, MaxChips);
    Wrap(platform.Spu, 0, MaxChips);
    Wrap(platform.AdMedia, 0, 7);
    Wrap(platform.Kind, 0, 2);
    Wrap(platform.ReleaseYear, 0, 3000);
    Wrap(platform.ReleaseWeek, 0, 52);
    for (TPublisherDeal& deal : platform.PublisherDeals)
        Wrap(deal.Company, 0, MaxCompanies);
    Wrap(platform.MarketRank, 0, MaxPlatforms);
    // These four figures may be negative, unlike the price. The bound of a million either way is
    // the one the edited-record test probes with -1000001 and INT32_MAX.
    for (int32_t* figure :
         {&platform.Score, &platform.Popularity, &platform.Appeal, &platform.TechLevel})
        Wrap(*figure, -1000000, 1000000);
    Wrap(platform.Price, 0, 1000000000);
    Wrap(platform.UnitCost, -1000000000, 1000000000);
}

// Every task of a known kind; a study task holds its student, one of the
// staff, the first twenty other tasks are worked by teams 1..20 that name
// them back, and the rest have no team (and are no game, which always has
// one).
void GiveTasksToTeams(TWorld& world)
{
    // The list lets an arbitrary pattern byte select a kind the loader knows. With 13 entries, a
    // raw Kind of 200 gives 200 % 13 = 5, which is pkOffice.
    static constexpr uint8_t kinds[] = {
        pkGame,        pkPlatform,     pkEngine,     pkWarehouse, pkPublisherBuilding,
        pkOffice,      pkHeadquarters, pkFactory,    pkStudy,     pkResearch,
        pkApplication, pkChipCentre,   pkPeripherals};
    // Number of the last team given work. It is raised before use, so the teams handed out start
    // at 1 and stop at TeamCount.
    int32_t team = 0;
    for (int32_t slot = 1; slot <= MaxProjects; ++slot) {
        TProject& project = world.Projects[slot];
        project.Kind = kinds[project.Kind % std::size(kinds)];
        if (project.Kind == pkStudy) {
            // For a study task the Team field holds a person's number, not a team's, hence the
            // different range. The value must be wrapped before the next statement uses it as an
            // index into the people.
            Wrap(project.Team, 1, MaxEmployees);
            world.Employees[project.Team].WorksForPlayer = 1;
        } else if (!project.Name.Empty() && team < TeamCount) {
            // Task and team must name each other, so both sides are set together. Only projects
            // with a name get here. An unnamed one, or a named one after the last team has been
            // used, goes to the branch below.
            project.Team = ++team;
            world.GameState.Teams[team].Task = slot;
        } else {
            // -1 stands for no team. The pattern value has to be replaced, because it would name
            // some arbitrary team that does not name this task back.
            project.Team = -1;
            if (project.Kind == pkGame)
                project.Kind = pkApplication;
        }
    }
}

// Team t holds t % 5 people of the staff, numbered on from 1 (team 1 holds
// person 1, team 2 persons 2 and 3, ...), each naming the team; the other
// people name no team.
void SeatTeams(TWorld& world)
{
    // Clears the pattern first, so a person not seated below cannot claim a team that does not
    // list them.
    for (TEmployee& person : world.Employees)
        person.Team = 0;
    // Runs on across the teams, so nobody is seated twice. The sizes 1, 2, 3, 4, 0 repeat four
    // times over twenty teams, which seats persons 1 to 40.
    int32_t next = 1;
    for (int32_t team = 1; team <= TeamCount; ++team) {
        auto& members = world.GameState.Teams[team].Members;
        for (int32_t slot = 1; slot <= TeamMemberCount; ++slot) {
            // Team 7 has 7 % 5 = 2 members, so slots 1 and 2 take the next two people and the
            // remaining slots become 0, an empty seat. Teams 5, 10, 15 and 20 stay empty, which
            // covers a team without members.
            members[slot] = slot <= team % 5 ? next++ : 0;
            if (members[slot] == 0)
                continue;
            // A member has to be on the player's staff. Clearing this flag for one member is
            // enough to have the record refused, as a case of the running-game test does.
            world.Employees[members[slot]].WorksForPlayer = 1;
            world.Employees[members[slot]].Team = static_cast<uint8_t>(team);
        }
    }
}

// Brings exactly the values that loading checks into their ranges and the
// teams into agreement with the people; every other byte keeps its pattern.
void MakeLoadable(TWorld& world)
{
    // The ranges here and below must lie within what the loader accepts. A checked field that is
    // left out keeps its raw pattern, and the assertion in SetUp then names it.
    for (TChip& chip : world.Chips) {
        FixText(chip.Name);
        FixText(chip.Bits);
        Wrap(chip.ChipType, 0, 4);
        Wrap(chip.ReleaseYear, 0, 3000);
        Wrap(chip.ReleaseWeek, 0, 52);
        Wrap(chip.Released, 0, 1);
        Wrap(chip.SpeedIndex, 0, 1000000);
        Wrap(chip.Price, 0, 10000000);
        Wrap(chip.LaunchPrice, 0, 10000000);
        for (int32_t& price : chip.PriceHistory)
            Wrap(price, 0, 10000000);
    }
    for (int year = FirstGameYear; year <= LastGameYear; ++year)
        for (TGameEntry& game : world.Games[year]) {
            FixGame(game);
            // FixGame leaves a year anywhere in 0..3000, but a used row must carry the year of the
            // table it stands in. A row of 1990 that says 1991 is refused.
            game.ReleaseYear = static_cast<int16_t>(year);
        }
    // A count can be no larger than the rows a year has in memory. 2500 is the limit here, and the
    // damage test uses 2501 as the first value refused.
    for (int32_t& count : world.ReleaseCount)
        Wrap(count, 0, GameRowsPerYear);
    for (TPlatform& platform : world.Platforms)
        FixPlatform(platform);
    for (TEmployee& person : world.Employees) {
        FixText(person.Name);
        Wrap(person.Profession, 0, 6);
        Wrap(person.FavouriteGenre, 0, MaxGenres);
        // Negative employers down to -5 are legal values, so the range does not start at 0.
        Wrap(person.Employer, -5, MaxCompanies);
        Wrap(person.Wage, 0, 1000000000);
        Wrap(person.MarketYear, 0, 3000);
        Wrap(person.HireYear, 0, 3000);
        Wrap(person.HireWeek, 0, 52);
        Wrap(person.StudyPoints, -1000000, 1000000);
        Wrap(person.StudyPointsTotal, -1000000, 1000000);
    }
    for (TCompany& company : world.Companies) {
        FixText(company.Name);
        for (int32_t& staff : company.Staff)
            Wrap(staff, 0, MaxEmployees);
        Wrap(company.GameCount, 0, 1000000);
        Wrap(company.Debt, 0, INT32_MAX);
        Wrap(company.StakeInPlayer, 0, 100);
        Wrap(company.PlayerStake, 0, 100);
        Wrap(company.FirstYear, 0, 3000);
        for (int32_t& price : company.SharePrice)
            Wrap(price, 0, INT32_MAX);
    }
    for (TGenre& genre : world.Genres) {
        FixText(genre.Name);
        FixText(genre.Code);
        Wrap(genre.Popularity, 0, 1000);
        Wrap(genre.Trend, -4, 4);
        Wrap(genre.YearAvailable, 0, 3000);
    }
    // The project names must get a valid length here, before the tasks are handed out at the end,
    // because that step asks whether a name is empty.
    for (TProject& project : world.Projects) {
        FixText(project.Name);
        FixText(project.PlatformList);
        FixGame(project.Game);
        FixPlatform(project.Platform);
        FixText(project.Engine.Name);
        Wrap(project.Engine.Score, 0, 1000);
        Wrap(project.Engine.BaseValue, 0, 1000);
        Wrap(project.TargetPlatform, 0, MaxPlatforms);
        for (int k = 1; k <= 5; ++k)
            Wrap(project.ExtraPlatforms[k], 0, MaxPlatforms);
    }
    TGameState& state = world.GameState;
    Wrap(state.GameLevel, 1, 3);
    Wrap(state.SavedWeek, 1, 52);
    Wrap(state.SavedYear, 1980, 2030);
    Wrap(state.Location, 1, 9);
    // Wrapped before it serves as an index just below. The raw pattern value would point outside
    // the people.
    Wrap(state.PlayerEmployeeId, 1, MaxEmployees);
    // The player's own record is the one whose name carries the mark.
    world.Employees[state.PlayerEmployeeId].Name.Assign("*you* (Patterned Player)");
    Wrap(state.OpenLines, 0, 4);
    Wrap(state.PressLevel, 0, 4);
    Wrap(state.PublisherLevel, 0, 4);
    Wrap(state.FactoryLevel, 0, 3);
    Wrap(state.ControllerLevel, 0, 4);
    Wrap(state.CasingLevel, 0, 4);
    for (int32_t* level : {&state.GameTestCenterLevel, &state.SoundStudioLevel,
                           &state.HwTestCenterLevel, &state.PackagingCenterLevel})
        Wrap(*level, 0, 4);
    // The remainder keeps its sign, so the cash may be negative and lies strictly within a million
    // million either way, inside the bounds the loader sets.
    state.Cash %= 1000000000000LL;
    Wrap(state.Loan, 0, INT32_MAX);
    Wrap(state.SharesOwned, 0, 100);
    Wrap(state.DebtWeeks, 0, 100);
    for (uint8_t* percent : {&state.ComputerShare, &state.ConsoleShare, &state.HandheldShare,
                             &state.TaxPercent, &state.VatPercent})
        Wrap(*percent, 0, 100);
    for (int32_t* year : {&state.ComputerBoomFrom, &state.ComputerBoomTo, &state.WorldEventYear})
        Wrap(*year, 0, 3000);
    for (uint8_t& trend : state.RegionTrend)
        Wrap(trend, 0, 10);
    Wrap(state.WorldEventScore, 0, 100000);
    Wrap(state.ReplacementDemand, 0, 10000000);
    Wrap(state.UnpaidTax, 0, INT32_MAX);
    for (TPlatformKnowledge& known : state.Knowledge)
        for (int32_t* points : {&known.TextMode, &known.Pixel2D, &known.Vector3D})
            Wrap(*points, 0, 1000);
    for (TShareHolding& holding : state.ShareHoldings)
        Wrap(holding.Shares, 0, 1000000);
    for (auto* tools : {&state.GfxToolLevel, &state.CodeToolLevel, &state.EditorToolLevel})
        for (uint8_t& level : *tools)
            Wrap(level, 0, 4);
    FixText(state.CompanyGoal);
    FixText(state.CompanyName);
    FixText(state.PlayerName);
    // Game may be 0 on a publishing line, while stock items and products further down must name a
    // row from 1 up.
    for (TPublishingLine& line : state.PublishingLines) {
        Wrap(line.Year, FirstGameYear, LastGameYear);
        Wrap(line.Game, 0, GameRowsPerYear);
    }
    for (int32_t& staff : state.PublisherStaff)
        Wrap(staff, 0, MaxEmployees);
    for (TTeam& team : state.Teams) {
        FixText(team.Name);
        team.Task = 0; // given below, with the tasks
        // The loop wraps study time to a percentage of the week and keeps team spirit at 5 or
        // more. Members are left alone here, since the seating step below overwrites each slot.
        Wrap(team.StudyTime, 0, 100);
        Wrap(team.Spirit, 5, 100);
    }
    // Seating and task giving come after the loops above. Those zero the Task of each team, which
    // would undo the links if they ran later, and they fix the project names that the task step
    // reads.
    SeatTeams(world);
    GiveTasksToTeams(world);
    for (TEngineGrid* grid : {&state.RivalEngines, &state.Engines})
        for (auto& row : *grid)
            for (TEngine& engine : row) {
                FixText(engine.Name);
                Wrap(engine.Score, 0, 1000);
                Wrap(engine.BaseValue, 0, 1000);
            }
    // Negative platform values down to -3 are legal on an assembly line, so they are kept in the
    // pattern as well.
    for (TAssemblyLine& line : state.AssemblyLines)
        Wrap(line.Platform, -3, MaxPlatforms);
    for (TStockItem& item : state.Warehouse) {
        Wrap(item.Units, 0, INT32_MAX);
        Wrap(item.Year, FirstGameYear, LastGameYear);
        Wrap(item.Game, 1, GameRowsPerYear);
    }
    for (TProductRef& product : state.Products) {
        Wrap(product.Year, FirstGameYear, LastGameYear);
        Wrap(product.Game, 1, GameRowsPerYear);
    }
    for (auto& kind : state.NewsBoard)
        for (TNewsItem& news : kind) {
            FixText(news.Headline);
            FixText(news.Date);
        }
    // Both lists are nested by year and then by line, and each text has its own length byte to
    // bring into range.
    for (TMilestoneList* list : {&state.CompanyMilestones, &state.WorldMilestones})
        for (auto& year : *list)
            for (auto& line : year)
                FixText(line);
    for (TAchievement& achievement : state.Achievements)
        FixText(achievement.Product);
}

// The offset of the first differing byte, or -1.
long long FirstDifference(const void* a, const void* b, size_t size)
{
    // Reports a position rather than just unequal, so a failure leads to the field. A difference
    // at 4741 in the game state, for instance, is the byte of GameLevel.
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    for (size_t i = 0; i < size; ++i)
        if (x[i] != y[i])
            return static_cast<long long>(i);
    return -1;
}

// Compares raw storage, pads included, over the size of the first argument. Both arguments must be
// objects of the same type. A pointer would compare its own bytes, not what it points to.
#define EXPECT_SAME_BYTES(a, b)                                                                    \
    EXPECT_EQ(FirstDifference(&(a), &(b), sizeof(a)), -1) << #a " differs at that offset"

// Reads a whole file into memory. The size comes from the file system, which throws for a file
// that does not exist, so a test fails there instead of going on with an empty buffer.
std::vector<unsigned char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes(std::filesystem::file_size(path));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Replaces the whole content. The stream closes on return, so the caller can read the file or
// compute its CRC at once.
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Overwrites bytes of a file in place.
void PatchFile(const std::string& path, size_t offset, const void* data, size_t size)
{
    // Opening for reading and writing together keeps the existing content. Opening for output
    // alone would empty the file before the patch.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Splits at CR LF. A closing line end adds no empty last line, so "a\r\nb\r\n" gives two lines,
// and an empty text gives none. Text after the last line end is kept as a line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        // When no further line end is found, end is the text's size, so the last piece is taken
        // and start moves past the end, which stops the loop.
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Computes the CRC with zlib instead of the game's own FileCrc32, so comparing the two is an
// independent check. The inner call with a null buffer returns zlib's starting value.
uint32_t ZlibCrc(const unsigned char* bytes, size_t size)
{
    return static_cast<uint32_t>(
        crc32_z(crc32_z(0L, Z_NULL, 0), bytes, static_cast<z_size_t>(size)));
}

uint32_t ZlibCrc(const std::vector<unsigned char>& bytes)
{
    return ZlibCrc(bytes.data(), bytes.size());
}

// Writes the check file of a record file holding these bytes.
void WriteRecordCheckFile(const std::string& recordPath, const unsigned char* bytes, size_t size)
{
    // Three lines: a word, the CRC-32 in decimal and the size in its patterned form. The word may
    // be anything the loader passes over, and records loaded with "check" there are accepted.
    vxtest::WriteTextFile(recordPath + ".tem",
                          "check\r\n" + std::to_string(ZlibCrc(bytes, size)) + "\r\n" +
                              FormatSaveSize(static_cast<int64_t>(size)) + "\r\n");
}

// Rewrites the check file so that it matches the record file as it is now.
void RewriteRecordCheckFile(const std::string& recordPath)
{
    // Call this after the last change to the record. A byte patched afterwards makes the CRC
    // stale, and the load then reports a changed file instead of the bad field.
    const auto bytes = ReadBytes(recordPath);
    WriteRecordCheckFile(recordPath, bytes.data(), bytes.size());
}

// Row 0 holds the headings, which are not written to the inbox file. One mail contains the
// separator ";", and the last row is empty, so reading must neither split the text nor drop the
// blank row.
StringTable SampleInbox()
{
    StringTable inbox(4, 4);
    inbox.SetRow(0, {"Date", "Read", "Subject", "Mail"});
    inbox.SetRow(1,
                 {"1994, week 3", "NO", "Good Luck", "Good luck on your business##Kind regards"});
    inbox.SetRow(2, {"1994, week 9", "YES", "Financial : shares", "They bought 5%; now 10%"});
    inbox.SetRow(3, {"", "", "", ""}); // the empty row the next mail goes into
    return inbox;
}

// GoogleTest builds a new fixture for each test, so each one has its own folder, world and saved
// game and may change them freely.
class SavedGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = TWorld::Create();
        // Run in this order: the pattern first, then the repairs. Filling the tables afterwards
        // would overwrite the ranges and the links between teams, people and tasks.
        FillPatterned(*source, 20260101);
        MakeLoadable(*source);
        // An empty text means the record would load. A fatal failure here also keeps the test body
        // from running, so a wrong pattern world shows its own cause and not a chain of later
        // errors.
        ASSERT_EQ(CheckSaveRecordOf(*source), "");
        SaveGame(*source, SampleInbox(), dir.path(), SaveName);
        recordPath = dir.file(SaveName);
    }

    // Builds the record a save would hold and returns the first problem found in it, or an empty
    // text.
    static std::string CheckSaveRecordOf(const TWorld& world)
    {
        // Held on the heap, because the record is 35755448 bytes and would not fit on an ordinary
        // thread stack.
        auto record = std::make_unique<TSaveGame>();
        BuildSaveRecord(world, *record);
        return CheckSaveRecord(*record);
    }

    vxtest::TempDir dir;
    std::unique_ptr<TWorld> source;
    std::string recordPath;
};

// The running game is checked as a save of it would be at loading: the same
// verdict from its tables as from the record built of them, the first
// problem named alike.
TEST_F(SavedGameTest, TheRunningGameIsCheckedAsItsSaveWouldBe)
{
    struct Case {
        const char* name;
        std::function<void(TWorld&)> edit;
    };
    // One sound world and five edits, each breaking a different kind of rule: a plain range, the
    // year of a table row, a wage bound, the link between team and staff, and the mark in the
    // player's name.
    const Case cases[] = {
        {"as it is", [](TWorld&) {}},
        {"a game level out of range", [](TWorld& w) { w.GameState.GameLevel = 7; }},
        {"a game row of another year",
         [](TWorld& w) {
             // Takes the first row with a title, since the fields of an untitled row are not
             // checked and changing its year would go unnoticed.
             auto row = std::find_if(w.Games[1990].begin(), w.Games[1990].end(),
                                     [](const TGameEntry& game) { return !game.Title.Empty(); });
             // An assertion inside the lambda leaves only the lambda. It still keeps the end
             // iterator from being dereferenced.
             ASSERT_NE(row, w.Games[1990].end());
             row->ReleaseYear = 1991;
         }},
        {"a wage above the bound", [](TWorld& w) { w.Employees[12].Wage = MaxWage + 1; }},
        {"a team member off the staff",
         [](TWorld& w) { w.Employees[w.GameState.Teams[1].Members[1]].WorksForPlayer = 0; }},
        {"the player's record without the mark",
         [](TWorld& w) { w.Employees[w.GameState.PlayerEmployeeId].Name.Assign("Nobody"); }},
    };
    auto record = std::make_unique<TSaveGame>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, so an earlier edit cannot supply the first problem
        // of a later case.
        auto world = std::make_unique<TWorld>(*source);
        c.edit(*world);
        BuildSaveRecord(*world, *record);
        EXPECT_EQ(CheckSaveRecord(*world), CheckSaveRecord(*record));
        // Agreement alone would also hold if both checks found nothing, so this line demands a
        // problem for each case except the unedited one.
        EXPECT_EQ(CheckSaveRecord(*world).empty(), std::string(c.name) == "as it is");
    }
}

TEST_F(SavedGameTest, PatternedWorldSurvivesSaveAndLoadByteForByte)
{
    // The target is a new world, so equal bytes can only have come from the files. The tables are
    // compared one by one, and a failure names the table and the offset within it.
    auto loaded = TWorld::Create();
    LoadSavedGame(*loaded, dir.path(), SaveName);

    EXPECT_SAME_BYTES(loaded->Chips, source->Chips);
    EXPECT_SAME_BYTES(loaded->Games, source->Games);
    EXPECT_SAME_BYTES(loaded->ReleaseCount, source->ReleaseCount);
    EXPECT_SAME_BYTES(loaded->Platforms, source->Platforms);
    EXPECT_SAME_BYTES(loaded->Employees, source->Employees);
    EXPECT_SAME_BYTES(loaded->DatabaseGamesPerYear, source->DatabaseGamesPerYear);
    EXPECT_SAME_BYTES(loaded->Companies, source->Companies);
    EXPECT_SAME_BYTES(loaded->Genres, source->Genres);
    EXPECT_SAME_BYTES(loaded->GameState, source->GameState);
    EXPECT_SAME_BYTES(loaded->Projects, source->Projects);
    // Base genres are not saved: they come from their constants.
    TBaseGenreTable constants{};
    // The table starts out zeroed, because the comparison that follows covers each of its bytes,
    // including those the function might not set.
    SetBaseGenres(constants);
    EXPECT_SAME_BYTES(loaded->BaseGenres, constants);
    // The running clock is no table of the record. Loading sets it from the saved year and week in
    // the game state.
    EXPECT_EQ(loaded->Run.CurrentYear, source->GameState.SavedYear);
    EXPECT_EQ(loaded->Run.CurrentWeek, source->GameState.SavedWeek);
}

TEST_F(SavedGameTest, RecordFileHasTheStoredLayoutAndTheCheckFileMatchesIt)
{
    const auto bytes = ReadBytes(recordPath);
    // The size is written out as a number, so a changed structure fails here even if saving and
    // loading still agree with each other.
    ASSERT_EQ(bytes.size(), 35755448u);

    const auto lines = Lines(vxtest::ReadTextFile(recordPath + ".tem"));
    ASSERT_EQ(lines.size(), 3u);
    // The stored CRC is compared with zlib's and with the game's own function, so an error common
    // to writer and reader would still show.
    EXPECT_EQ(lines[1], std::to_string(ZlibCrc(bytes)));
    EXPECT_EQ(lines[1], std::to_string(FileCrc32(recordPath).crc));
    // The size 35755448 with the digits 1, 4 and 9 set between its own: 1, 3, 4, 575, 9, 5448.
    EXPECT_EQ(lines[2], "13457595448");

    // Compares a piece of the file with memory. The caller has to keep offset plus size within the
    // file, whose length was asserted above.
    auto at = [&](size_t offset, const void* expected, size_t size) {
        return std::memcmp(bytes.data() + offset, expected, size) == 0;
    };
    EXPECT_TRUE(at(0, &source->Chips[1], sizeof(TChip)));
    // A year takes 3500 rows of 160 bytes in the file, though fewer in memory. Row 42 of 1990 is
    // row 13 * 3500 + 41 = 45541 counted from 0, so it starts at 134000 + 45541 * 160 = 7420560.
    EXPECT_TRUE(at(134000 + ((1990 - 1977) * 3500 + 42 - 1) * 160, &source->Games[1990][42], 160));
    EXPECT_TRUE(at(30374000 + 4 * 528, &source->Platforms[5], 528));
    EXPECT_TRUE(at(31178000, &source->DatabaseGamesPerYear, 520));
    EXPECT_TRUE(at(31448520 + 42192, &source->GameState.Cash, 8));
    EXPECT_TRUE(at(35229232, &source->ReleaseCount, 216));
    EXPECT_TRUE(at(35229448 + 29 * 60, &source->Genres[30], 60));
    // The last project ends exactly at the end of the file: 35259448 + 500 * 992 = 35755448.
    EXPECT_TRUE(at(35259448 + 499 * 992, &source->Projects[500], 992));
    // Rows 2501..3500 of a year and genre slots 31..500 are written as zeros.
    const size_t extraRows = 134000 + ((2030 - 1977) * 3500 + 2500) * 160;
    // For 2030, the last year, the unused rows run from 30214000 to 30374000, which is where the
    // platforms begin.
    EXPECT_TRUE(std::all_of(bytes.begin() + static_cast<long>(extraRows),
                            bytes.begin() + static_cast<long>(extraRows + 1000 * 160),
                            [](unsigned char b) { return b == 0; }));
    // Slot 31 starts at 35229448 + 30 * 60 = 35231248, and the zeros reach up to the first project
    // at 35259448.
    EXPECT_TRUE(std::all_of(bytes.begin() + 35229448 + 30 * 60, bytes.begin() + 35259448,
                            [](unsigned char b) { return b == 0; }));
}

TEST_F(SavedGameTest, PreviewAndInboxAreWrittenBesideTheRecord)
{
    // A negative amount, so the preview has to show the minus sign before the dollar sign as well
    // as the thousands separators.
    source->GameState.Cash = -1234567;
    source->GameState.CompanyName.Assign("Acme Games");
    source->GameState.PlayerName.Assign("Ann");
    source->GameState.SavedYear = 1994;
    source->GameState.SavedWeek = 7;
    SaveGame(*source, SampleInbox(), dir.path(), "second"); // ".sav" is added
    // The path carries the ending although the name given to SaveGame did not, which shows that
    // the ending was added.
    const auto preview = ReadSavePreview(dir.file("second.sav"));
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->companyName, "Acme Games");
    EXPECT_EQ(preview->playerName, "Ann");
    EXPECT_EQ(preview->money, "-$1,234,567");
    EXPECT_EQ(preview->year, "1994");
    EXPECT_EQ(preview->week, "7");
    // The heading row is absent and the empty row appears as three bare separators. The week is
    // plain "7" in the preview but padded to "07" in the default file name.
    EXPECT_EQ(vxtest::ReadTextFile(dir.file("second.sav_INbox.txt")),
              "1994, week 3;NO;Good Luck;Good luck on your business##Kind regards\r\n"
              "1994, week 9;YES;Financial : shares;They bought 5%; now 10%\r\n"
              ";;;\r\n");
    EXPECT_EQ(DefaultSaveGameName(source->GameState), "Acme Games 1994 week 07.sav");
    EXPECT_FALSE(ReadSavePreview(dir.file("none.sav")).has_value());
}

// A save's default name keeps the company's letters, accented ones
// included; only what a file name cannot hold here or on other systems
// becomes "_". A save of that name is listed and loads (the name on disk is
// tested in SavedGameTest.SaveNamesAreUtf8OnDiskAndOldOneByteNamesStillLoad).
TEST_F(SavedGameTest, TheDefaultSaveNameKeepsTheCompanysLetters)
{
    // Each character that cannot stand in a file name turns into one "_", so the number of
    // characters stays the same. Blanks at both ends are cut off, and an empty company name falls
    // back to "Company".
    const struct {
        std::string company;
        std::string name;
    } cases[] = {
        {"Acme Games", "Acme Games 1994 week 07.sav"},
        {"Krak\xF3w Pixelwerk", "Krak\xF3w Pixelwerk 1994 week 07.sav"},
        {"\xC6gir & S\xF8n's \x80 Soft (II) #1!",
         "\xC6gir & S\xF8n's \x80 Soft (II) #1! 1994 week 07.sav"},
        {"Up/Down\\Games", "Up_Down_Games 1994 week 07.sav"},
        {"Q: Who? \"Us\" <We> | *", "Q_ Who_ _Us_ _We_ _ _ 1994 week 07.sav"},
        {"Tab\tBell\a", "Tab_Bell_ 1994 week 07.sav"},
        {"A\x81"
         "B\x8D\x8F\x90\x9D",
         "A_B____ 1994 week 07.sav"}, // bytes the page leaves unassigned
        {"  Spaced  ", "Spaced 1994 week 07.sav"},
        {"", "Company 1994 week 07.sav"},
    };
    source->GameState.SavedYear = 1994;
    source->GameState.SavedWeek = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.company);
        source->GameState.CompanyName.Assign(c.company);
        EXPECT_EQ(DefaultSaveGameName(source->GameState), c.name);
    }
    source->GameState.CompanyName.Assign("Krak\xF3w Pixelwerk");
    const std::string name = DefaultSaveGameName(source->GameState);
    SaveGame(*source, SampleInbox(), dir.path(), name);
    // The folder also holds the save made by the fixture, so the list is searched for the name and
    // not compared as a whole.
    const std::vector<std::string> listed = ListSavedGames(dir.path());
    EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end());
    EXPECT_TRUE(VerifySavedGame(dir.path(), name).ok);
    auto loaded = TWorld::Create();
    LoadSavedGame(*loaded, dir.path(), name);
    EXPECT_EQ(loaded->GameState.CompanyName.Str(), "Krak\xF3w Pixelwerk");
}

// A save's name goes to disk as UTF-8, its four files alike, so that other
// programs and other file systems take it; the record keeps the game's code
// page. A save written before, under the name's code-page bytes, is listed
// with the same letters and loads, and so does a copied-in file whose UTF-8
// name holds letters the code page lacks, listed as it is.
TEST_F(SavedGameTest, SaveNamesAreUtf8OnDiskAndOldOneByteNamesStillLoad)
{
    // The code-page byte F3 becomes two bytes in UTF-8 and 80, the euro sign, becomes three. The
    // two spellings of the name therefore differ in length as well as in content.
    const std::string company = "Krak\xF3w Spiele \x80";
    const std::string name = "Krak\xF3w Spiele \x80 1994 week 07.sav";
    const std::string utf8 = "Krak\xC3\xB3w Spiele \xE2\x82\xAC 1994 week 07.sav";
    const std::string outside = "\xC5\x81\xC3\xB3"
                                "d\xC5\xBA 1994 week 07.sav"; // not in the code page
    const struct {
        const char* what;
        std::string onDisk; // the name the save's files have on disk
        std::string listed; // the name the Load box lists and loads by
    } cases[] = {
        {"written now", utf8, name},
        {"written with one-byte names", name, name},
        {"a UTF-8 name outside the code page", outside, outside},
    };
    source->GameState.CompanyName.Assign(company);
    source->GameState.SavedYear = 1994;
    source->GameState.SavedWeek = 7;
    ASSERT_EQ(DefaultSaveGameName(source->GameState), name);
    // A save is four files: the record under the bare name, the check file, the preview and the
    // inbox.
    const std::vector<std::string> suffixes = {"", ".tem", ".nfo", "_INbox.txt"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vxtest::TempDir folder;
        // SaveGame writes the UTF-8 names in each case. The other two cases get their names on
        // disk by renaming afterwards.
        SaveGame(*source, SampleInbox(), folder.path(), name);
        std::vector<std::string> written = ListFiles(folder.path(), "*");
        std::sort(written.begin(), written.end());
        std::vector<std::string> utf8Names;
        for (const std::string& suffix : suffixes)
            utf8Names.push_back(utf8 + suffix);
        std::sort(utf8Names.begin(), utf8Names.end());
        EXPECT_EQ(written, utf8Names);
        // All four files move together, because the others are found by the record's name plus a
        // suffix. The first case already has the right names and skips this.
        if (c.onDisk != utf8)
            for (const std::string& suffix : suffixes)
                std::filesystem::rename(folder.file(utf8 + suffix), folder.file(c.onDisk + suffix));

        // The list must hold exactly one entry, so this also shows that the check file, preview
        // and inbox are not listed as saves of their own.
        EXPECT_EQ(ListSavedGames(folder.path()), std::vector<std::string>{c.listed});
        // A listed name is not necessarily a file name. SavedGamePath maps it to the bytes the
        // record has on disk.
        const auto preview = ReadSavePreview(SavedGamePath(folder.path(), c.listed));
        ASSERT_TRUE(preview.has_value());
        EXPECT_EQ(preview->companyName, company);
        EXPECT_TRUE(VerifySavedGame(folder.path(), c.listed).ok);
        auto loaded = TWorld::Create();
        LoadSavedGame(*loaded, folder.path(), c.listed);
        EXPECT_EQ(loaded->GameState.CompanyName.Str(), company);
    }
}

// A save under an old one-byte name beside a UTF-8 save of the same
// letters, or of letters that differ in case only, is two saves: both are
// listed (the old one marked where the letters are the same) and each name
// opens its own file.
TEST_F(SavedGameTest, AnOldOneByteNameBesideAUtf8OneListsAndOpensBothSaves)
{
    const struct {
        const char* what;
        std::string oldName; // the one-byte save's name
        std::string newName; // the UTF-8 save's name, in the code page
        std::string oldListed;
    } cases[] = {
        {"the same letters", "Krak\xF3w.sav", "Krak\xF3w.sav", "Krak\xF3w.sav (old file name)"},
        {"letters that differ in case", "Krak\xF3w Spiele.sav", "krak\xF3w spiele.sav",
         "Krak\xF3w Spiele.sav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vxtest::TempDir folder;
        // The two saves differ in cash, 111 in the old one and 222 in the new one, so each later
        // check can tell which file was opened.
        source->GameState.Cash = 111;
        SaveGame(*source, SampleInbox(), folder.path(), c.oldName);
        // The first save has to be renamed before the second is written. With the same letters
        // both would go to the same UTF-8 name, and the second would replace the first.
        for (const std::string suffix : {"", ".tem", ".nfo", "_INbox.txt"})
            std::filesystem::rename(folder.file(CodePageToUtf8(c.oldName) + suffix),
                                    folder.file(c.oldName + suffix));
        source->GameState.Cash = 222;
        SaveGame(*source, SampleInbox(), folder.path(), c.newName);
        ASSERT_TRUE(FileExists(folder.file(c.oldName)));
        ASSERT_TRUE(FileExists(folder.file(CodePageToUtf8(c.newName))));

        std::vector<std::string> listed = ListSavedGames(folder.path());
        std::sort(listed.begin(), listed.end());
        // Only the case with identical letters needs the mark on the old save. Names that differ
        // in case can already be told apart.
        std::vector<std::string> both = {c.newName, c.oldListed};
        std::sort(both.begin(), both.end());
        EXPECT_EQ(listed, both);
        const struct {
            std::string listed;
            std::string onDisk;
            int64_t cash;
        } saves[] = {
            {c.newName, CodePageToUtf8(c.newName), 222},
            {c.oldListed, c.oldName, 111},
        };
        for (const auto& save : saves) {
            SCOPED_TRACE(save.listed);
            // Checks the path first, then the preview and the load, so a wrong mapping from listed
            // name to file shows separately from wrong content.
            EXPECT_EQ(SavedGamePath(folder.path(), save.listed), folder.file(save.onDisk));
            const auto preview = ReadSavePreview(SavedGamePath(folder.path(), save.listed));
            ASSERT_TRUE(preview.has_value());
            EXPECT_EQ(preview->money, FormatDollars(save.cash));
            auto loaded = TWorld::Create();
            LoadSavedGame(*loaded, folder.path(), save.listed);
            EXPECT_EQ(loaded->GameState.Cash, save.cash);
            // The loaded world remembers the name the file has on disk, not the listed one, which
            // may carry the mark.
            EXPECT_EQ(loaded->Run.LoadedSave.Name, save.onDisk);
        }
    }
}

// No file name the game writes holds a control character: the bytes the
// code page leaves unassigned, in the company's name or in a name given,
// go to disk as "_", as the zip's names do. The save lists and loads.
TEST_F(SavedGameTest, WrittenFileNamesHoldNoControlCharacter)
{
    // The literal is split after \x81 because a hex escape takes in as many hex digits as follow,
    // and the "B" would become part of it.
    source->GameState.CompanyName.Assign("A\x81"
                                         "B\x8D\x8F\x90\x9D");
    source->GameState.SavedYear = 1994;
    source->GameState.SavedWeek = 7;
    // One name is derived from the company and one is handed in directly, so both ways to a file
    // name are covered. The second also holds \x80, a valid letter of the code page.
    const std::string names[] = {DefaultSaveGameName(source->GameState),
                                 "x\x81\x8D\x8F\x90\x9Dy\x80.sav"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        vxtest::TempDir folder;
        SaveGame(*source, SampleInbox(), folder.path(), name);
        for (const std::string& onDisk : ListFiles(folder.path(), "*")) {
            SCOPED_TRACE(onDisk);
            ASSERT_TRUE(Utf8ToCodePage(onDisk).has_value());
            // Steps by whole characters. Judged byte by byte, the euro sign E2 82 AC would look as
            // if it held a control character, because 82 lies in the range 7F to 9F.
            for (size_t at = 0; at < onDisk.size();) {
                const auto [code, length] = Utf8CharAt(onDisk, at);
                EXPECT_FALSE(code < 0x20 || (code >= 0x7F && code <= 0x9F))
                    << "U+" << std::hex << static_cast<uint32_t>(code);
                at += length;
            }
        }
        // The listed name has "_" where the given name had unassigned bytes. The save is therefore
        // loaded once by the listed name and once by the name it was saved under.
        const std::vector<std::string> listed = ListSavedGames(folder.path());
        ASSERT_EQ(listed.size(), 1u);
        auto loaded = TWorld::Create();
        LoadSavedGame(*loaded, folder.path(), listed[0]);
        EXPECT_EQ(loaded->GameState.CompanyName.Str(), source->GameState.CompanyName.Str());
        LoadSavedGame(*loaded, folder.path(), name); // by the name it was saved under
    }
}

// A name whose files would not all be file names (the staged inbox file
// "<name>_INbox.txt~new" the longest) is refused with that cause, before
// anything is written; one byte less is saved.
TEST_F(SavedGameTest, ANameTooLongForItsFilesIsRefusedSayingSo)
{
    // The suffix "_INbox.txt~new" is 14 bytes long and ".sav" is 4. With 237 letters the longest
    // file name is 237 + 4 + 14 = 255 bytes and just fits, and with 238 it is 256.
    const struct {
        const char* what;
        std::string name;
        std::string refusal; // "" when saved
    } cases[] = {
        {"the longest name saved", std::string(237, 'n') + ".sav", ""},
        {"one byte longer", std::string(238, 'n') + ".sav",
         "would take 256 bytes, and a file name holds at most 255"},
        {"90 euro signs, 3 bytes each as UTF-8", std::string(90, '\x80') + ".sav",
         "would take 278 bytes, and a file name holds at most 255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vxtest::TempDir folder;
        try {
            SaveGame(*source, SampleInbox(), folder.path(), c.name);
            // Reached only when the save went through, so a case that expected a refusal fails
            // here.
            EXPECT_EQ(c.refusal, "");
            EXPECT_TRUE(VerifySavedGame(folder.path(), c.name).ok);
        } catch (const SaveGameError& error) {
            // An empty text is found in any message, so this line alone would accept a refusal of
            // the name that should be saved. The next expectation catches that case.
            EXPECT_NE(std::string(error.what()).find(c.refusal), std::string::npos) << error.what();
            EXPECT_NE(c.refusal, "") << error.what();
            EXPECT_EQ(ListFiles(folder.path(), "*"), std::vector<std::string>{});
        }
    }
}

// A folder for the saves that cannot be made is refused with the system's
// reason, as the save's other errors are.
TEST_F(SavedGameTest, AFolderThatCannotBeMadeIsRefusedWithTheSystemsReason)
{
    // A plain file that the first two cases use where a folder would be needed.
    vxtest::WriteTextFile(dir.file("a file"), "not a folder");
    const struct {
        const char* what;
        std::string folder;
        std::string reason;
    } cases[] = {
        {"a file in its place", dir.file("a file"), std::strerror(ENOTDIR)},
        {"a file in the place of a folder above it", dir.file("a file") + "/saves",
         std::strerror(ENOTDIR)},
        {"a name longer than the system takes", dir.file(std::string(300, 's')),
         std::strerror(ENAMETOOLONG)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            SaveGame(*source, SampleInbox(), c.folder, "game.sav");
            ADD_FAILURE() << "saved";
        } catch (const SaveGameError& error) {
            // The whole message is compared, including the folder as it was given, not only its
            // beginning.
            EXPECT_EQ(std::string(error.what()), "The folder \"" + c.folder +
                                                     "\" for saved games cannot be created (" +
                                                     c.reason + ")");
        }
    }
}

TEST_F(SavedGameTest, InboxComesBackWithItsRowsAndColumns)
{
    // Four columns and only two rows, fewer than the file holds, so reading has to grow the table.
    // The headings are set by hand because the file does not contain them.
    StringTable inbox(4, 2);
    inbox.SetRow(0, {"Date", "Read", "Subject", "Mail"});
    ASSERT_TRUE(ReadInboxFile(InboxFilePath(recordPath), inbox));
    StringTable expected = SampleInbox();
    EXPECT_EQ(inbox, expected); // a ";" inside a mail is kept too

    // A copy to show that a failed read, from an empty file or from one that does not exist,
    // leaves the table as it was.
    StringTable untouched = inbox;
    vxtest::WriteTextFile(dir.file("empty_INbox.txt"), "");
    EXPECT_FALSE(ReadInboxFile(dir.file("empty_INbox.txt"), inbox));
    EXPECT_FALSE(ReadInboxFile(dir.file("missing_INbox.txt"), inbox));
    EXPECT_EQ(inbox, untouched);
}

TEST_F(SavedGameTest, GameRowsAndGenreSlotsBeyondTheTablesHaveNoEffect)
{
    auto bytes = ReadBytes(recordPath);
    // The first unused row of 1985: 134000 + (8 * 3500 + 2500) * 160 = 5014000. From there 1000
    // rows are filled with a value that no table in memory should receive.
    const size_t extraRows = 134000 + ((1985 - 1977) * 3500 + 2500) * 160;
    std::memset(bytes.data() + extraRows, 0x7F, 1000 * 160);
    std::memset(bytes.data() + 35229448 + 30 * 60, 0x3C, 470 * 60);
    WriteBytes(recordPath, bytes);
    // Without a matching check file the load would stop at the CRC, and the test would say nothing
    // about the unused rows.
    RewriteRecordCheckFile(recordPath);

    auto loaded = TWorld::Create();
    LoadSavedGame(*loaded, dir.path(), SaveName);
    EXPECT_SAME_BYTES(loaded->Games, source->Games);
    EXPECT_SAME_BYTES(loaded->Genres, source->Genres);
}

TEST_F(SavedGameTest, LoadReportsItsSevenSteps)
{
    std::vector<int> steps;
    auto loaded = TWorld::Create();
    // Step 0 is reported as well, so the callback runs eight times for seven steps, in rising
    // order and with none left out.
    LoadSavedGame(*loaded, dir.path(), SaveName, [&](int step) { steps.push_back(step); });
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(SavedGameTest, ListEntryNameIsFoundWhateverTheLetterCase)
{
    // Only the check file gets upper-case letters. On a file system that tells case apart, the
    // load works only if the name is searched for without regard to case.
    std::filesystem::rename(recordPath + ".tem", dir.file("PATTERNED.SAV.TEM"));
    auto loaded = TWorld::Create();
    EXPECT_NO_THROW(LoadSavedGame(*loaded, dir.path(), SaveName));
}

// Each damaged file is refused with a message, and neither the running world
// nor the game clock changes.
struct DamageCase {
    const char* name;
    // Receives the path of the record and may change that file or its check file. The sound files
    // are put back before each case.
    std::function<void(const std::string& recordPath)> damage;
    // Only the beginning of the message is compared, since the rest can hold paths and computed
    // figures.
    std::string messageStart;
};

// Turns a field's offset within the game state into one within the record. GameLevel at 4741, for
// example, is byte 31453261 of the file.
size_t StateOffset(size_t fieldOffset)
{
    return 31448520 + fieldOffset;
}

// With fixCheckFile false the CRC no longer fits and the load is refused for that. With true the
// record passes the CRC, and the checks of the fields have to find the value.
void PatchByte(const std::string& path, size_t offset, unsigned char value, bool fixCheckFile)
{
    PatchFile(path, offset, &value, 1);
    if (fixCheckFile)
        RewriteRecordCheckFile(path);
}

// Rewrites the check file each time, so it should be the last patch of a case that makes several.
void PatchInt32(const std::string& path, size_t offset, int32_t value)
{
    PatchFile(path, offset, &value, 4);
    RewriteRecordCheckFile(path);
}

const char* const ChangedFilesError =
    "Error. File is not valid. Dont change the files outside the game";

TEST_F(SavedGameTest, DamagedFilesAreRefusedAndChangeNothing)
{
    // A file cut short or grown says which file and by how much, as a full
    // disk or a cut copy leaves it; a changed byte names both CRC-32s.
    auto sizeLine = [&](const char* size) {
        // Ends with the size the record should have, so each case has to supply only the size it
        // really has.
        return std::string(ChangedFilesError) + "\r\n\"" + recordPath + "\" holds " + size +
               " bytes; a saved game holds 35755448 bytes";
    };
    // Stops where the figures begin, since the CRC values follow from the bytes of the file.
    const std::string crcLine =
        std::string(ChangedFilesError) + "\r\n\"" + recordPath + "\" has the CRC-32 ";
    // The cases go from outside to inside: wrong size or CRC, unusable or foreign check files, and
    // then single fields changed under a matching CRC, which only the checks of the values can
    // find.
    const DamageCase cases[] = {
        {"truncated by one byte",
         [](const std::string& p) { std::filesystem::resize_file(p, 35755447); },
         sizeLine("35755447")},
        {"cut to nothing", [](const std::string& p) { std::filesystem::resize_file(p, 0); },
         sizeLine("0")},
        {"one byte appended",
         [](const std::string& p) { std::ofstream(p, std::ios::binary | std::ios::app).put(0); },
         sizeLine("35755449")},
        {"one byte flipped",
         [](const std::string& p) { PatchByte(p, 20000000, 0xFF ^ ReadBytes(p)[20000000], false); },
         crcLine},
        {"check file missing", [](const std::string& p) { std::filesystem::remove(p + ".tem"); },
         "Error. File is not valid, mayby from an old build of the game"},
        {"check file of another file of the same size",
         [](const std::string& p) {
             // Gives the record a check file whose size line fits but whose CRC belongs to other
             // bytes, so the size cannot be what gives it away.
             std::filesystem::copy_file(p, p + ".other");
             PatchByte(p + ".other", 5, 0x55, true);
             std::filesystem::rename(p + ".other.tem", p + ".tem");
         },
         crcLine},
        {"record file missing", [](const std::string& p) { std::filesystem::remove(p); },
         "Error. File is not a valid vx2 savegame, error:2\r\n\""},
        {"a save of another build: record and check file of another size",
         [](const std::string& p) {
             // Record and check file agree with each other but not with the size this game writes.
             // The message therefore speaks of another build and not of a changed file.
             std::filesystem::resize_file(p, 35755000);
             RewriteRecordCheckFile(p);
         },
         "Error. File is not valid, mayby from an old build of the game\r\nIts check file"},
        {"check file larger than any the game reads",
         [](const std::string& p) {
             // Grows the check file to one byte over the limit for files read whole. The error
             // number 27 in the message is EFBIG.
             std::filesystem::resize_file(p + ".tem", MaxWholeFileBytes + 1);
         },
         "Error. File is not a valid vx2 savegame, error:27\r\n\""},
        {"game level 7 with a matching CRC",
         [](const std::string& p) { PatchByte(p, StateOffset(4741), 7, true); },
         "Error. File is not valid. Dont change the files outside the game\r\n"
         "TGameState.GameLevel is 7, not 1..3"},
        {"game level 0 with a matching CRC",
         [](const std::string& p) { PatchByte(p, StateOffset(4741), 0, true); }, ChangedFilesError},
        {"week 53", [](const std::string& p) { PatchByte(p, StateOffset(2022236), 53, true); },
         ChangedFilesError},
        {"week 0", [](const std::string& p) { PatchByte(p, StateOffset(2022236), 0, true); },
         ChangedFilesError},
        {"year 2031", [](const std::string& p) { PatchInt32(p, StateOffset(2022232), 2031); },
         ChangedFilesError},
        {"chip name longer than its field", [](const std::string& p) { PatchByte(p, 0, 26, true); },
         ChangedFilesError},
        {"milestone longer than its field",
         [](const std::string& p) { PatchByte(p, StateOffset(2953840 + 81 * 5), 81, true); },
         ChangedFilesError},
        {"release count beyond the rows",
         [](const std::string& p) { PatchInt32(p, 35229232 + 4 * 3, 2501); }, ChangedFilesError},
        {"team member beyond the people",
         [](const std::string& p) { PatchInt32(p, StateOffset(4852 + 48), 5001); },
         ChangedFilesError},
        {"task team beyond the people",
         [](const std::string& p) {
             // A length byte of 3 gives the project a name, so the slot counts as used. The check
             // file can wait here because the next patch rewrites it.
             PatchByte(p, 35259448, 3, false); // give project 1 a name
             PatchInt32(p, 35259448 + 792, 5001);
         },
         ChangedFilesError},
        {"player record outside the people",
         [](const std::string& p) { PatchInt32(p, StateOffset(588), 0); }, ChangedFilesError},
        {"location outside the regions",
         [](const std::string& p) { PatchByte(p, StateOffset(36120), 10, true); },
         ChangedFilesError},
    };
    auto running = TWorld::Create();
    // A different seed from the saved world, so a load that copied even part of the file would
    // show up in the comparison with the snapshot.
    FillPatterned(*running, 77);
    auto snapshot = vxtest::ByteCopyOf(*running);
    const SavedFiles sound(recordPath);
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the files before each case, so the damage does not add up and files removed or
        // renamed by one case are back for the next.
        sound.WriteBack();
        c.damage(recordPath);
        // The clock lies outside the compared tables, so it gets fixed values here and is checked
        // on its own at the end of the case.
        running->Run.CurrentYear = 1999;
        running->Run.CurrentWeek = 33;
        // Verifying and loading must agree: what the load refuses may not be reported as sound.
        EXPECT_FALSE(VerifySavedGame(dir.path(), SaveName).ok);
        try {
            LoadSavedGame(*running, dir.path(), SaveName);
            ADD_FAILURE() << "the damaged file was loaded";
        } catch (const SaveGameError& error) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a test of the prefix.
            EXPECT_EQ(std::string(error.what()).rfind(c.messageStart, 0), 0u) << error.what();
        }
        EXPECT_EQ(FirstDifference(running.get(), snapshot.get(), vxtest::WorldTableBytes(*running)),
                  -1);
        EXPECT_EQ(running->Run.CurrentYear, 1999);
        EXPECT_EQ(running->Run.CurrentWeek, 33);
    }
}

TEST_F(SavedGameTest, AFileThatCannotBeReadIsNamedWithWhatHappened)
{
    for (const std::string& file : {recordPath, recordPath + ".tem"}) {
        SCOPED_TRACE(file);
        // Saves again for each file, so both turns start with a complete and readable set.
        SaveGame(*source, SampleInbox(), dir.path(), SaveName);
        ::chmod(file.c_str(), 0);
        // File modes do not bind the superuser, so the check runs through a helper under which
        // they apply. Otherwise the file would still be readable in a run as root.
        vxtest::WithFileModesObeyed([&] {
            EXPECT_EQ(VerifySavedGame(dir.path(), SaveName).message,
                      "Error. File is not a valid vx2 savegame, error:13\r\n\"" + file +
                          "\" could not be read: Permission denied");
        });
        ::chmod(file.c_str(), 0644);
    }
    // With the record gone the system reports 2, no such file, where the unreadable files above
    // gave 13, permission denied.
    std::filesystem::remove(recordPath);
    EXPECT_EQ(VerifySavedGame(dir.path(), SaveName).message,
              "Error. File is not a valid vx2 savegame, error:2\r\n\"" + recordPath +
                  "\" could not be read: No such file or directory");
}

// Edits a saved record through its own layout and writes it with its check
// file, as an editor that knows the format would. The record as saved is read
// once and each edit starts from it; the two records are made once, since
// making and filling tens of megabytes per edit is most of a table's time
// under the sanitizers.
class RecordEditor {
public:
    // The buffers are created without being cleared, because the read fills the first and each
    // Write copies over the second.
    explicit RecordEditor(std::string recordPath)
        : path_(std::move(recordPath)), saved_(std::make_unique_for_overwrite<TSaveGame>()),
          edited_(std::make_unique_for_overwrite<TSaveGame>())
    {
        std::ifstream in(path_, std::ios::binary);
        in.read(reinterpret_cast<char*>(saved_.get()), sizeof(TSaveGame));
        // True only if the file is exactly as long as the structure: the full count was read and
        // nothing follows. After a short read part of the buffer is undefined, so a caller must
        // check ReadWhole before the first Write.
        readWhole_ = in.gcount() == static_cast<std::streamsize>(sizeof(TSaveGame)) &&
                     in.peek() == std::ifstream::traits_type::eof();
    }
    bool ReadWhole() const { return readWhole_; }

    void Write(const std::function<void(TSaveGame&)>& edit) const
    {
        // Starts from the record as saved, so edits of earlier cases do not carry over.
        std::memcpy(static_cast<void*>(edited_.get()), saved_.get(), sizeof(TSaveGame));
        edit(*edited_);
        const auto* bytes = reinterpret_cast<const unsigned char*>(edited_.get());
        // The temporary stream closes at the end of the statement, so the record is complete on
        // disk before its check file is written. The CRC is taken from the same bytes in memory,
        // without reading the file back.
        std::ofstream(path_, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes), sizeof(TSaveGame));
        WriteRecordCheckFile(path_, bytes, sizeof(TSaveGame));
    }

private:
    std::string path_;
    std::unique_ptr<TSaveGame> saved_;
    std::unique_ptr<TSaveGame> edited_;
    bool readWhole_ = false;
};

// A game row that is in use, so that its other fields are checked.
TGameEntry& UsedRow(TSaveGame& record, int year, int row)
{
    // Giving the row a title makes it count as used. A row without one may hold any week and year,
    // and an edit there would not be noticed.
    TGameEntry& game = record.Games[year][row];
    game.Title.Assign("Edited");
    return game;
}

struct RecordEditCase {
    const char* name;
    std::function<void(TSaveGame&)> edit;
    // For a refusal this is the full text naming the field, its value and its range, without the
    // common first part of the message.
    const char* problem; // empty: the record loads
};

// Values an edited record could carry into the weekly arithmetic: each one
// outside its range is refused by name, and the largest and smallest the
// game writes itself still load.
TEST_F(SavedGameTest, EditedFiguresAreRefusedByNameAndBoundsStillLoad)
{
    // Many cases come in pairs around a limit. Week 56 is refused while 55 loads, a wage of
    // 1000000001 is refused while 1000000000 loads, and cash exactly at the low bound still loads.
    // Edits of an unused row or slot load with any value.
    const RecordEditCase cases[] = {
        {"game released in a negative year",
         [](TSaveGame& r) { UsedRow(r, 1990, 7).ReleaseYear = -1; },
         "Games[1990][7].ReleaseYear is -1, not 0..3000"},
        {"game released after the parked year",
         [](TSaveGame& r) { UsedRow(r, 2001, 2500).ReleaseYear = 3001; },
         "Games[2001][2500].ReleaseYear is 3001, not 0..3000"},
        {"game released in week 56", [](TSaveGame& r) { UsedRow(r, 1985, 1).ReleaseWeek = 56; },
         "Games[1985][1].ReleaseWeek is 56, not 0..55"},
        {"game released in week 255", [](TSaveGame& r) { UsedRow(r, 1985, 1).ReleaseWeek = 255; },
         "Games[1985][1].ReleaseWeek is 255, not 0..55"},
        {"free row keeps any week",
         [](TSaveGame& r) {
             // The title is emptied on purpose: the same week and year would be refused in a row
             // that has one.
             r.Games[1985][2].Title.Assign("");
             r.Games[1985][2].ReleaseWeek = 200;
             r.Games[1985][2].ReleaseYear = -7;
         },
         ""},
        {"a week after a platform's launch week",
         [](TSaveGame& r) { UsedRow(r, 1985, 1).ReleaseWeek = 55; }, ""},
        {"unscheduled game", [](TSaveGame& r) { UsedRow(r, 1985, 1).ReleaseWeek = 99; }, ""},
        {"parked game", [](TSaveGame& r) { UsedRow(r, 1985, 1).ReleaseYear = 2999; }, ""},
        {"project game keeps a deal row in its week",
         [](TSaveGame& r) {
             // The game inside a project is checked less strictly. A week of 200 passes here but
             // not in a yearly table, while its year is still held to 0..3000.
             r.Projects[3].Game.Title.Assign("Deal");
             r.Projects[3].Game.ReleaseWeek = 200;
         },
         ""},
        {"project game in a negative year",
         [](TSaveGame& r) {
             r.Projects[3].Game.Title.Assign("Deal");
             r.Projects[3].Game.ReleaseYear = -2;
         },
         "Projects[3].Game.ReleaseYear is -2, not 0..3000"},
        {"negative wage", [](TSaveGame& r) { r.Employees[12].Wage = -1; },
         "Employees[12].Wage is -1, not 0..1000000000"},
        {"wage beyond the bound", [](TSaveGame& r) { r.Employees[12].Wage = 1000000001; },
         "Employees[12].Wage is 1000000001, not 0..1000000000"},
        {"largest wage", [](TSaveGame& r) { r.Employees[12].Wage = 1000000000; }, ""},
        {"market year overflowing", [](TSaveGame& r) { r.Employees[5000].MarketYear = INT32_MIN; },
         "Employees[5000].MarketYear is -2147483648, not 0..3000"},
        {"hire year far ahead", [](TSaveGame& r) { r.Employees[1].HireYear = INT32_MAX; },
         "Employees[1].HireYear is 2147483647, not 0..3000"},
        {"hire week 53", [](TSaveGame& r) { r.Employees[1].HireWeek = 53; },
         "Employees[1].HireWeek is 53, not 0..52"},
        {"study points at the bottom", [](TSaveGame& r) { r.Employees[7].StudyPoints = INT32_MIN; },
         "Employees[7].StudyPoints is -2147483648, not -1000000..1000000"},
        {"team studying more than the whole week",
         [](TSaveGame& r) { r.GameState.Teams[20].StudyTime = 101; },
         "TGameState.Teams[20].StudyTime is 101, not 0..100"},
        {"company games below zero", [](TSaveGame& r) { r.Companies[9].GameCount = INT32_MIN; },
         "Companies[9].GameCount is -2147483648, not 0..1000000"},
        {"negative company debt", [](TSaveGame& r) { r.Companies[9].Debt = -5; },
         "Companies[9].Debt is -5, not 0..2147483647"},
        {"company stake in the player over 100",
         [](TSaveGame& r) { r.Companies[500].StakeInPlayer = 105; },
         "Companies[500].StakeInPlayer is 105, not 0..100"},
        {"player stake in a company over 100",
         [](TSaveGame& r) { r.Companies[2].PlayerStake = 2147483647; },
         "Companies[2].PlayerStake is 2147483647, not 0..100"},
        {"company first year negative", [](TSaveGame& r) { r.Companies[2].FirstYear = -1977; },
         "Companies[2].FirstYear is -1977, not 0..3000"},
        {"negative share price", [](TSaveGame& r) { r.Companies[2].SharePrice[105] = -1; },
         "Companies[2].SharePrice[105] is -1, not 0..2147483647"},
        {"company cash at either end of its range",
         [](TSaveGame& r) {
             // Company cash has no narrower range than its type, so both ends of a 32-bit integer
             // must load.
             r.Companies[2].Cash = INT32_MIN;
             r.Companies[3].Cash = INT32_MAX;
         },
         ""},
        {"player cash far below", [](TSaveGame& r) { r.GameState.Cash = INT64_MIN; },
         "TGameState.Cash is -9223372036854775808, not -1000000000000..1000000000000"},
        {"player cash far above", [](TSaveGame& r) { r.GameState.Cash = 1000000000001LL; },
         "TGameState.Cash is 1000000000001, not -1000000000000..1000000000000"},
        {"player cash at the low bound", [](TSaveGame& r) { r.GameState.Cash = -1000000000000LL; },
         ""},
        {"platform rank beyond the platforms",
         [](TSaveGame& r) {
             // The name marks the slot as used. The pattern may have left it empty, and then the
             // rank would not be looked at.
             r.Platforms[4].Name.Assign("Edited");
             r.Platforms[4].MarketRank = 501;
         },
         "Platforms[4].MarketRank is 501, not 0..500"},
        {"platform appeal that overflows the market's product",
         [](TSaveGame& r) {
             r.Platforms[4].Name.Assign("Edited");
             r.Platforms[4].Appeal = INT32_MAX;
         },
         "Platforms[4].Appeal is 2147483647, not -1000000..1000000"},
        {"platform tech level at the bottom",
         [](TSaveGame& r) {
             r.Platforms[500].Name.Assign("Edited");
             r.Platforms[500].TechLevel = INT32_MIN;
         },
         "Platforms[500].TechLevel is -2147483648, not -1000000..1000000"},
        {"negative platform price",
         [](TSaveGame& r) {
             r.Platforms[4].Name.Assign("Edited");
             r.Platforms[4].Price = -1;
         },
         "Platforms[4].Price is -1, not 0..1000000000"},
        {"project platform score",
         [](TSaveGame& r) {
             r.Projects[3].Platform.Name.Assign("Design");
             r.Projects[3].Platform.Score = -1000001;
         },
         "Projects[3].Platform.Score is -1000001, not -1000000..1000000"},
        {"free platform slot keeps any figures",
         [](TSaveGame& r) {
             r.Platforms[4].Name.Assign("");
             r.Platforms[4].Appeal = INT32_MAX;
             r.Platforms[4].Price = INT32_MIN;
         },
         ""},
        {"negative loan", [](TSaveGame& r) { r.GameState.Loan = -1; },
         "TGameState.Loan is -1, not 0..2147483647"},
        {"player owns more than all shares", [](TSaveGame& r) { r.GameState.SharesOwned = 101; },
         "TGameState.SharesOwned is 101, not 0..100"},
        {"weeks in debt at the counter's end",
         [](TSaveGame& r) { r.GameState.DebtWeeks = INT32_MAX; },
         "TGameState.DebtWeeks is 2147483647, not 0..100"},
    };
    auto running = TWorld::Create();
    FillPatterned(*running, 91);
    auto snapshot = vxtest::ByteCopyOf(*running);
    // Each case edits the record the fixture saved; the other files of the
    // save stay as they were written.
    const RecordEditor editor(recordPath);
    ASSERT_TRUE(editor.ReadWhole()) << "the record has the size of its layout";
    for (const RecordEditCase& c : cases) {
        SCOPED_TRACE(c.name);
        editor.Write(c.edit);
        const std::string expected = c.problem;
        EXPECT_EQ(VerifySavedGame(dir.path(), SaveName).ok, expected.empty());
        // A new copy for each case, since a record that loads overwrites the target and would
        // spoil the comparison for the next one.
        auto target = vxtest::ByteCopyOf(*snapshot);
        try {
            LoadSavedGame(*target, dir.path(), SaveName);
            EXPECT_EQ(expected, "") << "the edited file was loaded";
            // After a successful load the world must differ from before, which shows that the
            // record really was copied in and not merely accepted.
            EXPECT_NE(
                FirstDifference(target.get(), snapshot.get(), vxtest::WorldTableBytes(*target)),
                -1);
        } catch (const SaveGameError& error) {
            // Compared in full, so a wrong field name, index or bound in the message fails as
            // well.
            EXPECT_EQ(std::string(error.what()),
                      std::string(ChangedFilesError) + "\r\n" + expected);
            EXPECT_EQ(
                FirstDifference(target.get(), snapshot.get(), vxtest::WorldTableBytes(*target)),
                -1);
        }
    }
}

TEST_F(SavedGameTest, FailedSaveLeavesNoFileBehind)
{
    // A folder already has the name of the record, so the save cannot put its file there.
    std::filesystem::create_directory(dir.file("blocked.sav")); // the name is taken
    EXPECT_THROW(SaveGame(*source, SampleInbox(), dir.path(), "blocked.sav"), SaveGameError);
    // A name that leads out of the folder and an empty name are both refused. The list of the
    // folder afterwards must hold just the blocking folder and the four files of the fixture's
    // save.
    EXPECT_THROW(SaveGame(*source, SampleInbox(), dir.path(), "../escape.sav"), SaveGameError);
    EXPECT_THROW(SaveGame(*source, SampleInbox(), dir.path(), ""), SaveGameError);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"blocked.sav", "patterned.sav", "patterned.sav.nfo",
                                               "patterned.sav.tem", "patterned.sav_INbox.txt"}));
    EXPECT_FALSE(std::filesystem::exists(dir.file("../escape.sav")));
    // The earlier save is still whole.
    EXPECT_TRUE(VerifySavedGame(dir.path(), SaveName).ok);
}

// A save refused at a name it writes on its way names that file, not the
// record: something no save leaves (a folder, a FIFO, a link) at a staged
// name or the journal's, which is kept, or a disk full while a file is
// staged. Nothing of the new save is left and the earlier one stays.
TEST_F(SavedGameTest, ASaveRefusedOnItsWayNamesTheFileThatFailed)
{
    enum class Kind { Folder, Fifo, Link, FullDisk };
    const std::string taken = "is not a file it can replace";
    // The full disk is imitated by a limit on file size, so the error expected is EFBIG and not
    // the one a disk without space would give.
    const std::string tooLarge = std::string("failed (") + std::strerror(EFBIG) + ")";
    const struct {
        const char* what;
        std::string file;
        Kind kind;
    } cases[] = {
        {"a folder at the staged record", SaveName + "~new", Kind::Folder},
        {"a folder at the staged preview", SaveName + ".nfo~new", Kind::Folder},
        {"a FIFO at the staged check file", SaveName + ".tem~new", Kind::Fifo},
        {"a link at the staged inbox", SaveName + "_INbox.txt~new", Kind::Link},
        {"a folder at the journal", SaveName + "~commit", Kind::Folder},
        {"a disk full while the record is staged", SaveName + "~new", Kind::FullDisk},
    };
    // Names in the folder, sorted because a directory is listed in no defined order.
    auto entries = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> saved = entries();
    const std::string checkFile = vxtest::ReadTextFile(recordPath + ".tem");
    vxtest::TempDir elsewhere;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file(c.file);
        if (c.kind == Kind::Folder)
            std::filesystem::create_directory(path);
        else if (c.kind == Kind::Fifo)
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else if (c.kind == Kind::Link)
            std::filesystem::create_symlink(elsewhere.file("a stranger's file"), path);
        std::string refusal;
        {
            // The limit exists only for the one case that needs it and ends with this block,
            // before the comparisons below.
            std::optional<vxtest::FileSizeLimit> fullDisk;
            // One mebibyte is far less than the record's 35755448 bytes, so the limit strikes
            // while the record is being written.
            if (c.kind == Kind::FullDisk)
                fullDisk.emplace(1 << 20);
            try {
                SaveGame(*source, SampleInbox(), dir.path(), SaveName);
            } catch (const SaveGameError& error) {
                refusal = error.what();
            }
        }
        // The record is named as the save that failed, and the file in the way as the cause. If
        // nothing was thrown, refusal is still empty and this fails.
        EXPECT_EQ(refusal, "The saved game \"" + recordPath + "\" could not be written: " +
                               (c.kind == Kind::FullDisk ? "writing \"" + path + "\" " + tooLarge
                                                         : "\"" + path + "\" " + taken));
        std::vector<std::string> expected = saved;
        // What stood in the way must still be there, since the save did not create it. After the
        // full disk no partly written file may remain.
        if (c.kind != Kind::FullDisk)
            expected.push_back(c.file);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entries(), expected);
        EXPECT_EQ(vxtest::ReadTextFile(recordPath + ".tem"), checkFile);
        // Clears the way for the next case. After the full disk there is nothing at this path, and
        // remove then just returns false.
        std::filesystem::remove(path);
    }
}

TEST_F(SavedGameTest, SavingAgainReplacesTheOldSaveAsAWhole)
{
    // Changes one figure and saves under the same name, so the load can return 42 only if the new
    // record took the old one's place.
    source->GameState.Cash = 42;
    SaveGame(*source, SampleInbox(), dir.path(), SaveName);
    auto loaded = TWorld::Create();
    LoadSavedGame(*loaded, dir.path(), SaveName);
    EXPECT_EQ(loaded->GameState.Cash, 42);
}

TEST(SaveSizePattern, FillsDigitPlacesFromTheRightAroundTheLiterals)
{
    // Seen from the right, the text is four digits, a 9, three digits, a 4, three digits, a 1, and
    // then whatever digits are left. For 123456789012 this gives 12, 1, 345, 4, 678, 9, 9012.
    // Places without a digit are left out, so 5 becomes "1495".
    const struct {
        int64_t size;
        const char* text;
    } cases[] = {
        {35755448, "13457595448"},
        {35755449, "13457595449"}, // one byte appended
        {35755447, "13457595447"},
        {5, "1495"},
        // The pattern's "1", "4" and "9" stand where they are, whatever the
        // digits; digits beyond its places go in front.
        {123456789012, "121345467899012"},
        {99123456789012345, "99123451678490192345"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatSaveSize(c.size), c.text) << c.size;
}

// Where the grid control's reader would drop or invent text, the game's
// own files keep every field.
TEST(GridTextFile, OwnFilesLoseNoField)
{
    using Rows = std::vector<std::vector<std::string>>;
    // Each expected row has one empty cell more than the line that set the columns has fields,
    // because the grid format adds a column.
    const struct {
        const char* what;
        const char* contents;
        char separator;
        Rows rows;
    } cases[] = {
        {"surplus fields stay in the last cell",
         "d;r;s;b\r\n1;NO;Hi;x;y;z\r\n",
         ';',
         {{"d", "r", "s", "b", ""}, {"1", "NO", "Hi", "x;y;z", ""}}},
        {"a short line leaves its other cells empty",
         "a;b;c\r\nd\te;f\r\n",
         ';',
         {{"a", "b", "c", ""}, {"d\te", "f", "", ""}}},
        {"a line without separator keeps its text",
         "a;b\r\nword\r\n",
         ';',
         {{"a", "b", ""}, {"word", "", ""}}},
        {"the first kept line sets the columns", "x\r\nc;d;e\r\n", ';', {{"c", "d", "e", ""}}},
        {"a leading empty line", "\r\nt\t1990\r\n", '\t', {{"t", "1990", ""}}},
    };
    for (const auto& c : cases) {
        vxtest::TempDir dir;
        vxtest::WriteTextFile(dir.file("grid.txt"), c.contents);
        StringTable grid;
        ASSERT_EQ(LoadGridFromTextFileLosslessly(grid, dir.file("grid.txt"), c.separator),
                  GridFileResult::Loaded)
            << c.what;
        Rows rows;
        // Starts at row 1, because row 0 is the heading row, which the file does not fill.
        for (int row = 1; row < grid.RowCount(); ++row)
            rows.push_back(grid.Row(row));
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

TEST(GridTextFile, SavedGridsComeBackCellForCell)
{
    // The fourth row is never set, so the grid ends in an empty row. It is written as bare
    // separators and has to come back as a row.
    StringTable inbox(4, 4);
    inbox.SetRow(0, {"Date", "Read", "Subject", "Mail"});
    // A ";" in the first mail: without a fixed field count the first line
    // would set six columns.
    inbox.SetRow(1, {"1990, 01 - 1", "NO", "Welcome", "Dear CEO;##your firm; our bank"});
    inbox.SetRow(2, {"1990, 01 - 8", "", "", "x"});
    vxtest::TempDir dir;
    for (char separator : {';', '\t'}) {
        ASSERT_TRUE(SaveGridToTextFile(inbox, dir.file("inbox.txt"), separator));
        StringTable loaded;
        // The 4 fixes the number of fields, so anything after the third separator belongs to the
        // last cell, whatever the first line holds.
        ASSERT_EQ(LoadGridFromTextFileLosslessly(loaded, dir.file("inbox.txt"), separator, 4),
                  GridFileResult::Loaded);
        ASSERT_EQ(loaded.RowCount(), inbox.RowCount());
        ASSERT_EQ(loaded.ColCount(), inbox.ColCount() + 1);
        for (int row = 1; row < inbox.RowCount(); ++row) {
            std::vector<std::string> expected = inbox.Row(row);
            expected.push_back(""); // the grid format's extra column
            EXPECT_EQ(loaded.Row(row), expected) << separator << row;
        }
    }

    ASSERT_TRUE(SaveGridToTextFile(inbox, dir.file("game_INbox.txt"), ';'));
    // Starts with the heading row alone. ReadInboxFile adds the rows and must not leave the
    // format's extra column behind, or the tables would differ in shape.
    StringTable read(4, 1);
    read.SetRow(0, {"Date", "Read", "Subject", "Mail"});
    ASSERT_TRUE(ReadInboxFile(dir.file("game_INbox.txt"), read));
    EXPECT_EQ(read, inbox);
}

TEST(GridTextFile, ShortLinesCarryNoRowAndCrLfIsRead)
{
    vxtest::TempDir dir;
    // The lines ";" and "x" and the empty one give no row, so three of the six lines remain. "x"
    // and the empty line end in a bare line feed, so both kinds of line end occur in one file.
    vxtest::WriteTextFile(dir.file("grid.txt"), "a;b;c\r\n;\r\nx\n\nd;e;f;g\r\nh;i\r\n");
    StringTable grid;
    ASSERT_EQ(LoadGridFromTextFileLosslessly(grid, dir.file("grid.txt"), ';'),
              GridFileResult::Loaded);
    // The heading row and the three kept lines. The first kept line has three fields, which with
    // the added column makes four columns.
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(grid.Row(1), (std::vector<std::string>{"a", "b", "c", ""}));
    // This line has four fields where the first kept line set three, so the surplus stays in the
    // third cell with its separator.
    EXPECT_EQ(grid.Row(2), (std::vector<std::string>{"d", "e", "f;g", ""}));
    EXPECT_EQ(grid.Row(3), (std::vector<std::string>{"h", "i", "", ""}));
    EXPECT_EQ(LoadGridFromTextFileLosslessly(grid, dir.file("none.txt"), ';'),
              GridFileResult::Missing);
    // A file that does not exist leaves the grid as the earlier load filled it.
    EXPECT_EQ(grid.RowCount(), 4);
}

} // namespace
