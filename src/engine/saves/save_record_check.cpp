#include "engine/saves/save_record_check.h"

#include <string>
#include <utility>

#include "engine/rules/dev_tools_rules.h"
#include "engine/saves/save_game_record.h"
#include "engine/saves/save_team_check.h"
#include "model/code_sets.h"
#include "model/rules/team_rules.h"
#include "model/rules/wage_rules.h"
#include "model/world.h"

namespace {

// The largest year a saved table may hold: 2999 marks a row parked or
// excluded by the active MOD. Years are multiplied by 52 for week numbers,
// so a bounded year keeps that arithmetic far from overflowing.
constexpr long long YearLimit = 3000;

// Interest in a genre: the weekly update keeps it within 50..100 and a new
// company starts it at 40..59; the bound leaves room and keeps the sums of
// the sales formulas far from overflowing.
constexpr long long MaxInterest = 1000;

// A game released on a platform's launch comes out one to three weeks after
// the platform's week, so a release week may run to 55; 99 marks a game not
// scheduled.
constexpr long long LastReleaseWeek = 55;
constexpr long long UnscheduledWeek = 99;

// The player's cash is the one 64-bit amount; each week adds and subtracts
// 32-bit amounts, which from within this bound can never reach its limits.
// The weekly update caps it at 2,000,000,000 and bankruptcy comes long
// before the low end.
constexpr long long CashLimit = 1000000000000LL;

// A company's count of games is compared with the releases counted in the
// table (at most 54 x 2500) by 32-bit subtraction.
constexpr long long MaxCompanyGames = 1000000;

constexpr long long Int32Max = 2147483647LL;

// The year whose rows hold the player's finished games until they are
// released: those copies keep release year 0 until the release copies them
// to the row of their real year.
constexpr int ShelfYear = 1978;

// A game or platform parked by the active MOD is released in this year.
constexpr int ParkedYear = 2999;

// The buyers waiting for new hardware: the market caps them at 400,000
// before each week's sales and the ageing platforms then add at most 500
// each. A launch takes a share of them divided by three times its rank, and
// the desktop shows the figure the turn copied from here, divided by 4,100.
constexpr long long MaxReplacementDemand = 10000000;

// Knowledge points of a platform's text, 2D and 3D libraries: a platform
// starts with at most about 120, an upgrade adds 10 and is offered only up to
// 144. The work of the next upgrade is the square of the points times the
// game level, in 32 bits, which this bound keeps far from overflowing.
constexpr long long MaxKnowledge = 1000;

// An engine's score is out of 150 (a rival's grows by an eighth of a strong
// release's score) and its base value is at most the full update level of
// 40; a deal's price squares the gap between two scores.
constexpr long long MaxEngineFigure = 1000;

// A chip's price: the platform design works out 60 percent of it and sums
// four of them in 32 bits. Prices start at a few hundred dollars and fall.
constexpr long long MaxChipPrice = 10000000;

// A chip's speed index: the design weighs it by up to 125 percent in 32
// bits. The fastest chips of 2030 are a few thousand.
constexpr long long MaxChipSpeed = 1000000;

// The player's shares in a company, bought and sold in blocks of 5 up to a
// stake of 45; the average price paid is divided by the shares after a
// purchase, so a negative count could reach a division by zero.
constexpr long long MaxSharesHeld = 1000000;

// A platform's score, popularity, appeal and tech level move by a few points
// a week (the tech level sinks below zero on old platforms); the market
// multiplies them together in 64 bits, which this bound keeps far from its
// limits.
constexpr long long MaxPlatformFigure = 1000000;

// A platform's price and unit cost: the weekly price moves add and subtract
// small amounts in 32 bits.
constexpr long long MaxPlatformPriceFigure = 1000000000;

// Study points left and their total: a course sets a few thousand and each
// week takes off at most a few hundred, in 32 bits.
constexpr long long MaxStudyPoints = 1000000;

// A team's spirit: the turn keeps it within 5..100 and divides by it above
// 50; moving a member lowers it by a few points between turns, so a save may
// hold a little less. The bound keeps those steps far from overflowing.
constexpr long long MinSpirit = -1000000;
constexpr long long MaxSpirit = 100;

std::string Indexed(const char* table, long long index)
{
    return std::string(table) + "[" + std::to_string(index) + "]";
}

// Collects the first problem; the names of the values are built only then.
class RecordChecker {
public:
    bool Ok() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }

    template <typename NameFn>
    void Range(long long value, long long low, long long high, NameFn name)
    {
        if (Ok() && (value < low || value > high))
            problem_ = name() + " is " + std::to_string(value) + ", not " + std::to_string(low) +
                       ".." + std::to_string(high);
    }

    void Fail(std::string problem)
    {
        if (Ok())
            problem_ = std::move(problem);
    }

    template <size_t N, typename NameFn> void Text(const ShortString<N>& text, NameFn name)
    {
        if (Ok() && !text.LengthValid())
            problem_ = name() + " has length " + std::to_string(text.Length) + " in a field of " +
                       std::to_string(N) + " characters";
    }

    // A product key pair: a game by year and row, or a platform by index
    // with second key 0.
    template <typename NameFn> void ProductKey(long long year, long long row, NameFn name)
    {
        if (row > 0) {
            Range(year, FirstGameYear, LastGameYear, [&] { return name() + ".Year"; });
            Range(row, 1, GameRowsPerYear, [&] { return name() + ".Game"; });
        } else {
            Range(year, 1, MaxPlatforms, [&] { return name() + ".Year"; });
        }
    }

private:
    std::string problem_;
};

// The record checks take the record's name as a function, so that the
// name is built only for a value that fails.

// A project's copy of its game keeps other values in the week field (the
// row of a deal's game), so the week is checked only in the table's rows.
template <typename NameFn>
void CheckGameEntry(RecordChecker& check, const TGameEntry& game, bool tableRow, NameFn name)
{
    check.Text(game.Title, [&] { return name() + ".Title"; });
    if (game.Title.Empty())
        return;
    check.Range(game.Genre, 0, MaxGenres, [&] { return name() + ".Genre"; });
    check.Range(game.ReleaseYear, 0, YearLimit, [&] { return name() + ".ReleaseYear"; });
    if (tableRow && game.ReleaseWeek != UnscheduledWeek)
        check.Range(game.ReleaseWeek, 0, LastReleaseWeek, [&] { return name() + ".ReleaseWeek"; });
    // Sales are whole dollars; the weekly sales add them in 64 bits and
    // hold the totals within 32 bits, so every non-negative figure is one
    // the turn can reach.
    check.Range(game.UnitsSold, 0, Int32Max, [&] { return name() + ".UnitsSold"; });
    for (int r = 1; r <= RegionCount; ++r)
        check.Range(game.WeekSales[r], 0, Int32Max,
                    [&] { return name() + Indexed(".WeekSales", r); });
}

// A row of the games table holds a game of its own year: the turn releases
// and sells a year's rows by that year. The player's finished games wait in
// the shelf year with release year 0, and the MOD parks games in 2999.
template <typename NameFn>
void CheckRowYear(RecordChecker& check, const TGameEntry& game, int year, NameFn name)
{
    if (!check.Ok() || game.Title.Empty() || game.ReleaseYear == year ||
        game.ReleaseYear == ParkedYear || (year == ShelfYear && game.ReleaseYear == 0))
        return;
    check.Range(game.ReleaseYear, year, year, [&] { return name() + ".ReleaseYear"; });
}

template <typename NameFn>
void CheckPlatform(RecordChecker& check, const TPlatform& platform, NameFn name)
{
    check.Text(platform.Name, [&] { return name() + ".Name"; });
    check.Range(platform.MainCpu, 0, MaxChips, [&] { return name() + ".MainCpu"; });
    check.Range(platform.SecondCpu, 0, MaxChips, [&] { return name() + ".SecondCpu"; });
    check.Range(platform.Gpu, 0, MaxChips, [&] { return name() + ".Gpu"; });
    check.Range(platform.Spu, 0, MaxChips, [&] { return name() + ".Spu"; });
    check.Range(platform.AdMedia, 0, 7, [&] { return name() + ".AdMedia"; });
    check.Range(platform.Kind, 0, 2, [&] { return name() + ".Kind"; });
    check.Range(platform.ReleaseYear, 0, YearLimit, [&] { return name() + ".ReleaseYear"; });
    check.Range(platform.ReleaseWeek, 0, 52, [&] { return name() + ".ReleaseWeek"; });
    for (int d = 1; d <= 10; ++d)
        check.Range(platform.PublisherDeals[d].Company, 0, MaxCompanies,
                    [&] { return name() + Indexed(".PublisherDeals", d) + ".Company"; });
    if (platform.Name.Empty())
        return; // the market passes over a free slot
    check.Range(platform.MarketRank, 0, MaxPlatforms, [&] { return name() + ".MarketRank"; });
    check.Range(platform.Score, -MaxPlatformFigure, MaxPlatformFigure,
                [&] { return name() + ".Score"; });
    check.Range(platform.Popularity, -MaxPlatformFigure, MaxPlatformFigure,
                [&] { return name() + ".Popularity"; });
    check.Range(platform.Appeal, -MaxPlatformFigure, MaxPlatformFigure,
                [&] { return name() + ".Appeal"; });
    check.Range(platform.TechLevel, -MaxPlatformFigure, MaxPlatformFigure,
                [&] { return name() + ".TechLevel"; });
    check.Range(platform.Price, 0, MaxPlatformPriceFigure, [&] { return name() + ".Price"; });
    check.Range(platform.UnitCost, -MaxPlatformPriceFigure, MaxPlatformPriceFigure,
                [&] { return name() + ".UnitCost"; });
}

template <typename NameFn>
void CheckEngine(RecordChecker& check, const TEngine& engine, NameFn name)
{
    check.Text(engine.Name, [&] { return name() + ".Name"; });
    check.Range(engine.Score, 0, MaxEngineFigure, [&] { return name() + ".Score"; });
    check.Range(engine.BaseValue, 0, MaxEngineFigure, [&] { return name() + ".BaseValue"; });
}

template <typename Record> void CheckTables(RecordChecker& check, const Record& record)
{
    for (int i = 1; i <= MaxChips && check.Ok(); ++i) {
        const TChip& chip = record.Chips[i];
        check.Text(chip.Name, [&] { return Indexed("Chips", i) + ".Name"; });
        check.Text(chip.Bits, [&] { return Indexed("Chips", i) + ".Bits"; });
        check.Range(chip.ChipType, 0, 4, [&] { return Indexed("Chips", i) + ".ChipType"; });
        check.Range(chip.ReleaseYear, 0, YearLimit,
                    [&] { return Indexed("Chips", i) + ".ReleaseYear"; });
        check.Range(chip.ReleaseWeek, 0, 52, [&] { return Indexed("Chips", i) + ".ReleaseWeek"; });
        check.Range(chip.Released, 0, 1, [&] { return Indexed("Chips", i) + ".Released"; });
        check.Range(chip.SpeedIndex, 0, MaxChipSpeed,
                    [&] { return Indexed("Chips", i) + ".SpeedIndex"; });
        check.Range(chip.Price, 0, MaxChipPrice, [&] { return Indexed("Chips", i) + ".Price"; });
        check.Range(chip.LaunchPrice, 0, MaxChipPrice,
                    [&] { return Indexed("Chips", i) + ".LaunchPrice"; });
        for (int w = 1; w <= 52; ++w)
            check.Range(chip.PriceHistory[w], 0, MaxChipPrice,
                        [&] { return Indexed("Chips", i) + Indexed(".PriceHistory", w); });
    }
    for (int year = FirstGameYear; year <= LastGameYear && check.Ok(); ++year) {
        check.Range(record.ReleaseCount[year], 0, GameRowsPerYear,
                    [&] { return Indexed("ReleaseCount", year); });
        for (int row = 1; row <= GameRowsPerYear && check.Ok(); ++row) {
            auto rowName = [&] { return Indexed("Games", year) + Indexed("", row); };
            CheckGameEntry(check, record.Games[year][row], true, rowName);
            CheckRowYear(check, record.Games[year][row], year, rowName);
        }
    }
    for (int i = 1; i <= MaxPlatforms && check.Ok(); ++i)
        CheckPlatform(check, record.Platforms[i], [&] { return Indexed("Platforms", i); });
    for (int i = 1; i <= MaxEmployees && check.Ok(); ++i) {
        const TEmployee& person = record.Employees[i];
        auto name = [&](const char* field) { return Indexed("Employees", i) + "." + field; };
        check.Text(person.Name, [&] { return name("Name"); });
        check.Range(person.Team, 0, TeamCount, [&] { return name("Team"); });
        check.Range(person.Profession, 0, 6, [&] { return name("Profession"); });
        check.Range(person.FavouriteGenre, 0, MaxGenres, [&] { return name("FavouriteGenre"); });
        check.Range(person.Employer, -2147483648LL, MaxCompanies, [&] { return name("Employer"); });
        check.Range(person.Wage, 0, MaxWage, [&] { return name("Wage"); });
        check.Range(person.MarketYear, 0, YearLimit, [&] { return name("MarketYear"); });
        check.Range(person.HireYear, 0, YearLimit, [&] { return name("HireYear"); });
        check.Range(person.HireWeek, 0, 52, [&] { return name("HireWeek"); });
        check.Range(person.StudyPoints, -MaxStudyPoints, MaxStudyPoints,
                    [&] { return name("StudyPoints"); });
        check.Range(person.StudyPointsTotal, -MaxStudyPoints, MaxStudyPoints,
                    [&] { return name("StudyPointsTotal"); });
    }
    for (int i = 1; i <= MaxCompanies && check.Ok(); ++i) {
        const TCompany& company = record.Companies[i];
        auto name = [&](const char* field) { return Indexed("Companies", i) + "." + field; };
        check.Text(company.Name, [&] { return name("Name"); });
        // Cash may be any 32-bit amount (its arithmetic saturates); the
        // values below are counts, percents and years.
        check.Range(company.GameCount, 0, MaxCompanyGames, [&] { return name("GameCount"); });
        check.Range(company.Debt, 0, Int32Max, [&] { return name("Debt"); });
        check.Range(company.StakeInPlayer, 0, 100, [&] { return name("StakeInPlayer"); });
        check.Range(company.PlayerStake, 0, 100, [&] { return name("PlayerStake"); });
        check.Range(company.FirstYear, 0, YearLimit, [&] { return name("FirstYear"); });
        for (int w = 1; w <= 105; ++w)
            check.Range(company.SharePrice[w], 0, Int32Max,
                        [&] { return name("SharePrice") + Indexed("", w); });
        for (int s = 1; s <= 10; ++s)
            check.Range(company.Staff[s], 0, MaxEmployees,
                        [&] { return Indexed("Companies", i) + Indexed(".Staff", s); });
    }
    for (int i = 1; i <= MaxGenres && check.Ok(); ++i) {
        const TGenre& genre = record.Genres[i];
        check.Text(genre.Name, [&] { return Indexed("Genres", i) + ".Name"; });
        check.Text(genre.Code, [&] { return Indexed("Genres", i) + ".Code"; });
        check.Range(genre.Popularity, 0, MaxInterest,
                    [&] { return Indexed("Genres", i) + ".Popularity"; });
        check.Range(genre.Trend, -4, 4, [&] { return Indexed("Genres", i) + ".Trend"; });
        check.Range(genre.YearAvailable, 0, YearLimit,
                    [&] { return Indexed("Genres", i) + ".YearAvailable"; });
    }
}

bool KnownTaskKind(uint8_t kind)
{
    switch (kind) {
    case pkGame:
    case pkPlatform:
    case pkEngine:
    case pkWarehouse:
    case pkPublisherBuilding:
    case pkOffice:
    case pkHeadquarters:
    case pkFactory:
    case pkStudy:
    case pkResearch:
    case pkApplication:
    case pkChipCentre:
    case pkPeripherals:
        return true;
    default:
        return false;
    }
}

std::string TeamTaskField(int32_t team)
{
    return "TGameState.Teams[" + std::to_string(team) + "].Task";
}

// Who works on task i, by TaskWorker. A study task holds its student, one of
// the player's staff (who ends his studies as he leaves it); a building is
// its contractor's, and no team holds it (-1 or 0); every other task either
// no team (-1) or the one team whose Task names it back: the turn works a
// task by its team and frees the team when the task ends, so a team that
// does not name the task would leave it running for good. A game task always
// has its team. Such a team may have nobody in it: its task is on hold
// (TaskWaitsForMembers) until someone is put back into the team.
template <typename Record> void CheckTaskTeam(RecordChecker& check, const Record& record, int32_t i)
{
    const TProject& project = record.Projects[i];
    const std::string field = Indexed("Projects", i) + ".Team";
    if (!check.Ok())
        return;
    const TTaskWorker worker = TaskWorker(project);
    if (worker == TTaskWorker::Student) {
        check.Range(project.Team, 1, MaxEmployees, [&] { return field; });
        if (check.Ok() && record.Employees[project.Team].WorksForPlayer == 0)
            check.Fail(field + " is " + std::to_string(project.Team) + ", but " +
                       Indexed("Employees", project.Team) +
                       " is not on the player's staff to study");
        return;
    }
    check.Range(project.Team, -1, TeamCount, [&] { return field; });
    if (!check.Ok())
        return;
    const std::string is = field + " is " + std::to_string(project.Team);
    if (worker == TTaskWorker::Contractor) {
        if (project.Team >= 1)
            check.Fail(is + ", but a building is its contractor's work, which no team holds");
        return;
    }
    if (project.Team < 1) {
        if (project.Kind == pkGame)
            check.Fail(is + ", but a game task needs a team");
        return;
    }
    const int32_t named = record.GameState.Teams[project.Team].Task;
    if (named != i)
        check.Fail(is + ", but " + TeamTaskField(project.Team) + " is " + std::to_string(named));
}

template <typename Record> void CheckProjects(RecordChecker& check, const Record& record)
{
    for (int i = 1; i <= MaxProjects && check.Ok(); ++i) {
        const TProject& project = record.Projects[i];
        auto name = [&] { return Indexed("Projects", i); };
        check.Text(project.Name, [&] { return name() + ".Name"; });
        check.Text(project.PlatformList, [&] { return name() + ".PlatformList"; });
        CheckGameEntry(check, project.Game, false, [&] { return name() + ".Game"; });
        CheckPlatform(check, project.Platform, [&] { return name() + ".Platform"; });
        CheckEngine(check, project.Engine, [&] { return name() + ".Engine"; });
        if (project.Name.Empty())
            continue;
        if (check.Ok() && !KnownTaskKind(project.Kind))
            check.Fail(name() + ".Kind is " + std::to_string(project.Kind) +
                       ", which is no kind of task");
        CheckTaskTeam(check, record, i);
        check.Range(project.TargetPlatform, 0, MaxPlatforms,
                    [&] { return name() + ".TargetPlatform"; });
        for (int k = 1; k <= 5; ++k)
            check.Range(project.ExtraPlatforms[k], 0, MaxPlatforms,
                        [&] { return name() + Indexed(".ExtraPlatforms", k); });
    }
}

// Each team's task is a running task that names the team back.
template <typename Record> void CheckTeamTasks(RecordChecker& check, const Record& record)
{
    for (int32_t t = 1; t <= TeamCount && check.Ok(); ++t) {
        const int32_t task = record.GameState.Teams[t].Task;
        if (task == 0)
            continue;
        const TProject& project = record.Projects[task];
        const std::string is = TeamTaskField(t) + " is " + std::to_string(task);
        if (project.Name.Empty())
            check.Fail(is + ", a free task slot");
        else if (TaskWorker(project) == TTaskWorker::Student)
            check.Fail(is + ", a study task, which no team works on");
        else if (TaskWorker(project) == TTaskWorker::Contractor)
            check.Fail(is + ", a building, which its contractor works on");
        else if (project.Team != t)
            check.Fail(is + ", but " + Indexed("Projects", task) + ".Team is " +
                       std::to_string(project.Team));
    }
}

void CheckCompanyRecord(RecordChecker& check, const TGameState& state)
{
    auto name = [](const char* field) { return std::string("TGameState.") + field; };
    check.Range(state.GameLevel, 1, 3, [&] { return name("GameLevel"); });
    check.Range(state.SavedWeek, 1, 52, [&] { return name("SavedWeek"); });
    check.Range(state.SavedYear, FirstStatYear, LastStatYear, [&] { return name("SavedYear"); });
    check.Range(state.Location, 1, RegionCount, [&] { return name("Location"); });
    check.Range(state.PlayerEmployeeId, 1, MaxEmployees, [&] { return name("PlayerEmployeeId"); });
    check.Range(state.OpenLines, 0, PublishingLineCount, [&] { return name("OpenLines"); });
    check.Range(state.PressLevel, 0, 4, [&] { return name("PressLevel"); });
    check.Range(state.PublisherLevel, 0, 4, [&] { return name("PublisherLevel"); });
    check.Range(state.FactoryLevel, 0, 3, [&] { return name("FactoryLevel"); });
    // The weekly bug risk and the facilities' costs are figured from these.
    check.Range(state.GameTestCenterLevel, 0, MaxFacilityLevel,
                [&] { return name("GameTestCenterLevel"); });
    check.Range(state.SoundStudioLevel, 0, MaxFacilityLevel,
                [&] { return name("SoundStudioLevel"); });
    check.Range(state.HwTestCenterLevel, 0, MaxFacilityLevel,
                [&] { return name("HwTestCenterLevel"); });
    check.Range(state.PackagingCenterLevel, 0, MaxFacilityLevel,
                [&] { return name("PackagingCenterLevel"); });
    // Each finished controller or casing project raises its level by one,
    // and a project is offered only below the top level.
    check.Range(state.ControllerLevel, 0, MaxDevelopmentLevel,
                [&] { return name("ControllerLevel"); });
    check.Range(state.CasingLevel, 0, MaxDevelopmentLevel, [&] { return name("CasingLevel"); });
    check.Range(state.ComputerShare, 0, 100, [&] { return name("ComputerShare"); });
    check.Range(state.ConsoleShare, 0, 100, [&] { return name("ConsoleShare"); });
    check.Range(state.HandheldShare, 0, 100, [&] { return name("HandheldShare"); });
    check.Range(state.TaxPercent, 0, 100, [&] { return name("TaxPercent"); });
    check.Range(state.VatPercent, 0, 100, [&] { return name("VatPercent"); });
    check.Range(state.ComputerBoomFrom, 0, YearLimit, [&] { return name("ComputerBoomFrom"); });
    check.Range(state.ComputerBoomTo, 0, YearLimit, [&] { return name("ComputerBoomTo"); });
    check.Range(state.WorldEventYear, 0, YearLimit, [&] { return name("WorldEventYear"); });
    check.Range(state.WorldEventScore, 0, MaxWorldEventScore,
                [&] { return name("WorldEventScore"); });
    check.Range(state.ReplacementDemand, 0, MaxReplacementDemand,
                [&] { return name("ReplacementDemand"); });
    // Taxes accrue from income, held within 32 bits, and are paid in week 52.
    check.Range(state.UnpaidTax, 0, Int32Max, [&] { return name("UnpaidTax"); });
    check.Range(state.Cash, -CashLimit, CashLimit, [&] { return name("Cash"); });
    check.Range(state.Loan, 0, Int32Max, [&] { return name("Loan"); });
    check.Range(state.SharesOwned, 0, 100, [&] { return name("SharesOwned"); });
    check.Range(state.DebtWeeks, 0, MaxDebtWeeks, [&] { return name("DebtWeeks"); });
    for (int r = 1; r <= RegionCount; ++r)
        check.Range(state.RegionTrend[r], 0, 10,
                    [&] { return name("RegionTrend") + Indexed("", r); });
    check.Text(state.CompanyGoal, [&] { return name("CompanyGoal"); });
    check.Text(state.CompanyName, [&] { return name("CompanyName"); });
    check.Text(state.PlayerName, [&] { return name("PlayerName"); });
    for (int i = 1; i <= PublishingLineCount; ++i) {
        const TPublishingLine& line = state.PublishingLines[i];
        if (line.Year == 0)
            continue;
        auto lineName = [&] { return name("PublishingLines") + Indexed("", i); };
        check.Range(line.Year, FirstGameYear, LastGameYear, [&] { return lineName() + ".Year"; });
        check.Range(line.Game, 0, GameRowsPerYear, [&] { return lineName() + ".Game"; });
    }
    for (int p = 1; p <= MaxPlatforms && check.Ok(); ++p) {
        const TPlatformKnowledge& known = state.Knowledge[p];
        auto knownName = [&](const char* mode) {
            return name("Knowledge") + Indexed("", p) + "." + mode;
        };
        check.Range(known.TextMode, 0, MaxKnowledge, [&] { return knownName("TextMode"); });
        check.Range(known.Pixel2D, 0, MaxKnowledge, [&] { return knownName("Pixel2D"); });
        check.Range(known.Vector3D, 0, MaxKnowledge, [&] { return knownName("Vector3D"); });
    }
    // A development tool saves 5 percent of a game's work per level, worked
    // out in 32 bits; the tools are bought up to level 4.
    for (int p = 1; p <= MaxPlatforms && check.Ok(); ++p) {
        auto toolName = [&](const char* tool) { return name(tool) + Indexed("", p); };
        check.Range(state.GfxToolLevel[p], 0, MaxToolLevel,
                    [&] { return toolName("GfxToolLevel"); });
        check.Range(state.CodeToolLevel[p], 0, MaxToolLevel,
                    [&] { return toolName("CodeToolLevel"); });
        check.Range(state.EditorToolLevel[p], 0, MaxToolLevel,
                    [&] { return toolName("EditorToolLevel"); });
    }
    for (int i = 1; i <= MaxShareHoldings && check.Ok(); ++i)
        check.Range(state.ShareHoldings[i].Shares, 0, MaxSharesHeld,
                    [&] { return name("ShareHoldings") + Indexed("", i) + ".Shares"; });
    for (int i = 1; i <= 100; ++i)
        check.Range(state.PublisherStaff[i], 0, MaxEmployees,
                    [&] { return name("PublisherStaff") + Indexed("", i); });
    for (int t = 1; t <= TeamCount && check.Ok(); ++t) {
        const TTeam& team = state.Teams[t];
        auto teamName = [&] { return name("Teams") + Indexed("", t); };
        check.Text(team.Name, [&] { return teamName() + ".Name"; });
        check.Range(team.Task, 0, MaxProjects, [&] { return teamName() + ".Task"; });
        // The share of the week spent studying scales each student's progress.
        check.Range(team.StudyTime, 0, 100, [&] { return teamName() + ".StudyTime"; });
        check.Range(team.Spirit, MinSpirit, MaxSpirit, [&] { return teamName() + ".Spirit"; });
        for (int m = 1; m <= TeamMemberCount; ++m)
            check.Range(team.Members[m], 0, MaxEmployees,
                        [&] { return teamName() + Indexed(".Members", m); });
    }
    for (int p = 1; p <= EngineGridSize && check.Ok(); ++p)
        for (int g = 1; g <= EngineGridSize; ++g) {
            auto cell = [&](const char* grid) {
                return name(grid) + Indexed("", p) + Indexed("", g);
            };
            CheckEngine(check, state.RivalEngines[p][g], [&] { return cell("RivalEngines"); });
            CheckEngine(check, state.Engines[p][g], [&] { return cell("Engines"); });
        }
    for (int i = 1; i <= AssemblyLineCount; ++i)
        check.Range(state.AssemblyLines[i].Platform, -2147483648LL, MaxPlatforms,
                    [&] { return name("AssemblyLines") + Indexed("", i) + ".Platform"; });
    for (int i = 1; i <= MaxWarehouseItems && check.Ok(); ++i) {
        const TStockItem& item = state.Warehouse[i];
        // Sales never take more than the stock, and each turn ends by
        // clearing the entries left empty.
        check.Range(item.Units, 0, Int32Max,
                    [&] { return name("Warehouse") + Indexed("", i) + ".Units"; });
        if (item.Units > 0)
            check.ProductKey(item.Year, item.Game,
                             [&] { return name("Warehouse") + Indexed("", i); });
    }
    for (int i = 1; i <= MaxProducts && check.Ok(); ++i) {
        const TProductRef& product = state.Products[i];
        if (product.Year > 0 && product.Year <= 3000)
            check.ProductKey(product.Year, product.Game,
                             [&] { return name("Products") + Indexed("", i); });
    }
    for (int kind = 1; kind <= 3; ++kind)
        for (int item = 1; item <= NewsItemsPerKind; ++item) {
            const TNewsItem& news = state.NewsBoard[kind][item];
            auto newsName = [&] {
                return name("NewsBoard") + Indexed("", kind) + Indexed("", item);
            };
            check.Text(news.Headline, [&] { return newsName() + ".Headline"; });
            check.Text(news.Date, [&] { return newsName() + ".Date"; });
        }
    for (int year = FirstStatYear; year <= LastStatYear && check.Ok(); ++year)
        for (int line = 1; line <= MilestoneLinesPerYear; ++line) {
            check.Text(state.CompanyMilestones[year][line], [&] {
                return name("CompanyMilestones") + Indexed("", year) + Indexed("", line);
            });
            check.Text(state.WorldMilestones[year][line], [&] {
                return name("WorldMilestones") + Indexed("", year) + Indexed("", line);
            });
        }
    for (int i = 1; i <= AchievementCount; ++i)
        check.Text(state.Achievements[i].Product,
                   [&] { return name("Achievements") + Indexed("", i) + ".Product"; });
}

// The player's own record is the one whose name carries the mark "*you*":
// the turn, the raises and the firing know the player by it. Loaded with
// another record the game would play on with someone else as the player and
// save him so. Whether the record works for the player says nothing: the
// retirement at 70 takes the player off the staff while he stays managing
// director.
template <typename Record> void CheckPlayerRecord(RecordChecker& check, const Record& record)
{
    const int32_t player = record.GameState.PlayerEmployeeId;
    if (!check.Ok())
        return;
    const TEmployee& person = record.Employees[player];
    const std::string is = "TGameState.PlayerEmployeeId is " + std::to_string(player) + ", but " +
                           Indexed("Employees", player);
    if (person.Name.Empty())
        check.Fail(is + " is an empty record");
    else if (!IsPlayerRecord(person))
        check.Fail(is + " is not the player's own record (its name lacks \"*you*\")");
    for (int32_t i = 1; i <= MaxEmployees && check.Ok(); ++i)
        if (i != player && IsPlayerRecord(record.Employees[i]))
            check.Fail(Indexed("Employees", i) +
                       " carries the player's mark \"*you*\" too, but TGameState.PlayerEmployeeId "
                       "is " +
                       std::to_string(player));
}

template <typename Record> std::string CheckRecord(const Record& record)
{
    RecordChecker check;
    CheckCompanyRecord(check, record.GameState);
    CheckPlayerRecord(check, record);
    CheckTables(check, record);
    CheckProjects(check, record);
    CheckTeamTasks(check, record);
    return check.Ok() ? CheckSavedTeams(record) : check.Problem();
}

} // namespace

std::string CheckSaveRecord(const TSaveGame& record)
{
    return CheckRecord(record);
}

std::string CheckSaveRecord(const TWorld& world)
{
    return CheckRecord(world);
}
