/*
 * Turns due rows of the release table into released games, and due chips into released chips, and
 * lets the world react. PopulateReleases and FindNewReleases pick the eligible rows and hand each
 * to ReleaseRow, which settles the rating first because the market, platform, genre, engine and
 * news steps work from it. The weekly path shares one TRecentGamesIndex, while the creation path
 * scans the recent years for each game. ReleaseCpus works apart from this on the chip table. Many
 * steps draw from world.Random, so reordering them changes what later steps draw.
 */
#include "engine/rules/rival_releases.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/database/database_cells.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/rules/name_lookups.h"
#include "model/rules/news_rules.h"
#include "model/rules/platform_rules.h"
#include "model/rules/release_rules.h"
#include "model/string_table.h"
#include "model/text_helpers.h"
#include "model/turn_observer.h"
#include "model/world.h"

namespace {

constexpr const char* LineBreak = "\r\n";

bool PlatformIndexInRange(int32_t p)
{
    return p >= 1 && p <= MaxPlatforms;
}

bool ValidGenre(int32_t g)
{
    return g >= 1 && g <= MaxGenres;
}

// A company record's cash never wraps around, however many games it pays for.
int32_t SubtractSaturating(int32_t cash, int32_t amount)
{
    const int64_t result = static_cast<int64_t>(cash) - amount;
    return static_cast<int32_t>(std::max<int64_t>(result, std::numeric_limits<int32_t>::min()));
}

// The company record that pays for the developer's releases (column 4 of
// its row in the company grid), or 0.
int32_t PayingCompany(const StringTable& companyGrid, int32_t developer)
{
    if (developer < 1 || developer >= companyGrid.RowCount())
        return 0;
    int32_t record = 0;
    if (!ParseWholeNumber(companyGrid.Cell(4, developer), record))
        return 0;
    return record >= 1 && record <= MaxCompanies ? record : 0;
}

// At creation the game gets a random age, and the port, genre, engine and news steps are left out.
// Without an index the market room comes from a full scan of the recent years.
void ReleaseRow(TWorld& world, const StringTable& companyGrid, int32_t year, int32_t row,
                bool atCreation, bool mailOnSoftwareNews, const TRecentGamesIndex* recent = nullptr)
{
    TGameEntry& entry = world.Games[year][row];
    entry.WeeksOnMarket = static_cast<int16_t>(atCreation ? 1 + world.Random.Next(20) : 0);
    entry.UnitsSold = 0;
    // Set before the market scan, so the new game can meet itself there; its rating equals the
    // score, so it takes no room and is not demoted.
    entry.Released = 1;
    // The rating is a byte: a bonus that would carry it past 255 stops there.
    entry.Rating = static_cast<uint8_t>(
        std::min(255, entry.Rating + CompanyCodingBonus(world, entry.Company)));
    const int32_t score = entry.Rating;
    const int32_t platform = entry.Platform;
    const int32_t genre = entry.Genre;
    // Nothing up to the demotion below reads the ratings it lowers, so the
    // room is measured and the older games demoted in one pass.
    entry.SalesPotential =
        static_cast<int16_t>(recent ? recent->MarketRoomThenDemote(world, score, platform, genre)
                                    : ReleaseMarketRoomThenDemote(world, score, platform, genre));
    CurrentTurnObserver().Line(TTurnLine::Release,
                               entry.Title.Str() + " Released " +
                                   std::to_string(world.Run.CurrentWeek) + ", " +
                                   std::to_string(atCreation ? year : world.Run.CurrentYear) +
                                   " For " + PlatformNameOf(world, platform));
    if (!atCreation)
        AddPortReleases(world, 0, world.Run.CurrentYear, row);
    ApplyGameScoreToPlatform(world, score, platform);
    if (!atCreation)
        ApplyGameScoreToGenre(world, score, genre);
    const TGameEntry& released = world.Games[year][row];
    if (!atCreation) {
        ApplyReleaseToEngines(world, score, platform, genre, released.Company);
        if (mailOnSoftwareNews && score > 110) {
            std::string company;
            CompanyName(companyGrid, released.Company, company);
            AddNews(world, 2, "Software News",
                    "The game " + released.Title.Str() + " was released this week by " + company +
                        "." + LineBreak + "The game is for the " + PlatformNameOf(world, platform) +
                        " platform." + LineBreak + LineBreak + GameReviewText(score));
        }
    }
    const int32_t payer = PayingCompany(companyGrid, released.Company);
    if (payer > 0) {
        TCompany& company = world.Companies[payer];
        company.Cash = SubtractSaturating(company.Cash, (100 + world.Random.Next(200)) * 1000);
    }
}

// Tests the rating before the coding bonus, so a row rated 50 stays out however good the
// programmers are.
bool Eligible(const TGameEntry& entry)
{
    return entry.Released == 0 && entry.Rating > 50;
}

// Rows count from 1. The clamp keeps a count outside the table from carrying the loops past it,
// and 0 makes them empty.
int32_t LastRowOf(const TWorld& world, int32_t year)
{
    return std::clamp(world.ReleaseCount[year], 0, GameRowsPerYear);
}

// Calls visit(entry) for the released games rated above 50 of the last
// three years and the current one.
template <typename World, typename Visit> void ForRecentReleases(World& world, Visit visit)
{
    // The window hangs on the current year, not on the year of the game being released: a current
    // year of 1990 starts it at 1987.
    const int32_t first = std::max(FirstGameYear, world.Run.CurrentYear - 3);
    const int32_t last = std::min(LastGameYear, world.Run.CurrentYear);
    for (int32_t year = first; year <= last; ++year)
        for (int32_t row = 1; row <= LastRowOf(world, year); ++row) {
            auto& entry = world.Games[year][row];
            if (entry.Released == 1 && entry.Rating > 50)
                visit(entry);
        }
}

void Clamp1To100(int32_t& value)
{
    value = std::clamp(value, 1, 100);
}

// Asks once for each matching project with more than 1000 units of work left. Yes lengthens the
// project and keeps its tech level; no keeps the work and lowers the level.
void AskAboutNewCpu(TWorld& world, const TChip& chip)
{
    for (TProject& project : world.Projects) {
        if (project.Name.Empty() || project.Kind != 1 || project.SubKind != 0 ||
            project.Platform.TechLevel <= 800 || project.WorkNeeded - project.WorkDone <= 1000)
            continue;
        const bool answeredYes = ShowDialogBox(
            "New Cpu released",
            std::string("New Cpu was released this week.\r\nThe CPU ") + chip.Name.Str() +
                " was just released." + LineBreak + "Do you want your team working on " +
                project.Platform.Name.Str() + " to research the cpu. ?" + LineBreak +
                "Pros : Prevent your platform from being out of date before release." + LineBreak +
                "Cons : Development of your console will be lengthen",
            true);
        // The division comes first, so 5050 units grow by 50 * 3 = 150.
        if (answeredYes)
            project.WorkNeeded += (project.WorkNeeded / 100) * 3;
        else
            project.Platform.TechLevel -= 5 + world.Random.Next(5);
    }
}

// Points into the state so the caller can both compare and raise the record; other chip types give
// null, which the caller must test.
int32_t* TopSpeedOf(TGameState& state, int32_t chipType)
{
    switch (chipType) {
    case 1:
        return &state.TopCpuSpeed;
    case 2:
        return &state.TopGpuSpeed;
    case 4:
        return &state.TopSoundSpeed;
    default:
        return nullptr;
    }
}

} // namespace

bool TextContains(std::string_view text, std::string_view word)
{
    return !word.empty() && UpperCaseText(text).find(UpperCaseText(word)) != std::string::npos;
}

void PopulateReleases(TWorld& world, const StringTable& companyGrid, const TYearProgress& progress)
{
    // With a first year of 1977 and a current year of 1980 this is 2, and the loop reports 0, 1
    // and 2 as it starts 1977, 1978 and 1979.
    const int32_t years = world.Run.CurrentYear - 1 - FirstGameYear;
    progress(years, 0);
    for (int32_t year = FirstGameYear; year <= std::min(world.Run.CurrentYear - 1, LastGameYear);
         ++year) {
        progress(years, year - FirstGameYear);
        for (int32_t row = 1; row <= LastRowOf(world, year); ++row)
            if (Eligible(world.Games[year][row]))
                ReleaseRow(world, companyGrid, year, row, true, false);
    }
}

void FindNewReleases(TWorld& world, bool mailOnSoftwareNews)
{
    FindNewReleases(world, world.Database.List_Company, mailOnSoftwareNews);
}

void FindNewReleases(TWorld& world, const StringTable& companyGrid, bool mailOnSoftwareNews)
{
    CurrentTurnObserver().Line(TTurnLine::Status, " Populating Releases.... ");
    CurrentTurnObserver().Progress(0);
    if (world.Run.CurrentYear >= FirstGameYear && world.Run.CurrentYear <= LastGameYear) {
        // The week's releases look at the recent games of their platform
        // only, through an index made once for the week.
        const TRecentGamesIndex recent(world);
        // The row limit is read again each round, so rows added to the year while releases run are
        // tested too.
        for (int32_t row = 1; row <= LastRowOf(world, world.Run.CurrentYear); ++row) {
            const TGameEntry& entry = world.Games[world.Run.CurrentYear][row];
            if (Eligible(entry) && entry.ReleaseWeek == world.Run.CurrentWeek)
                ReleaseRow(world, companyGrid, world.Run.CurrentYear, row, false,
                           mailOnSoftwareNews, &recent);
        }
    }
    CurrentTurnObserver().Line(TTurnLine::Status, " Ready ");
}

// Takes the first company record with the number and sums a random amount for each staff member of
// profession 1 rated above 40: a rating of 75 gives 1 plus a draw of Next(7). Two calls can
// differ, so ReleaseRow asks once per release.
uint8_t CompanyCodingBonus(TWorld& world, int32_t companyNumber)
{
    for (const TCompany& company : world.Companies) {
        if (company.CompanyNum != companyNumber)
            continue;
        int32_t bonus = 0;
        for (int32_t person : company.Staff) {
            if (person < 1 || person > MaxEmployees)
                continue;
            const TEmployee& employee = world.Employees[person];
            if (employee.Rating > 40 && employee.Profession == 1)
                bonus += 1 + world.Random.Next(employee.Rating / 10);
        }
        return static_cast<uint8_t>(bonus & 0xFF);
    }
    return 0;
}

namespace {

// The room a recent game of the same genre takes from a new release.
int32_t RoomTakenBy(const TGameEntry& entry, int32_t score)
{
    // For a score of 90, a game rated 100 takes 5, one rated 60 takes 6 and an equal one takes
    // nothing.
    return entry.Rating > score ? (entry.Rating - score) / 2 : (score - entry.Rating) / 5;
}

} // namespace

int32_t ReleaseMarketRoom(const TWorld& world, int32_t score, int32_t platform, int32_t genre)
{
    int32_t room = 100;
    ForRecentReleases(world, [&](const TGameEntry& entry) {
        if (entry.Platform == platform && entry.Genre == genre)
            room -= RoomTakenBy(entry, score);
    });
    return std::max(room, 1);
}

namespace {

// A weaker game loses 1 and, in the same genre, a fifth of the gap left after that: 60 against a
// score of 100 drops to 59, then by 41 / 5 = 8 to 51. The callers pass ratings above 50, so a
// score up to 255 cannot take the byte below 0: 51 becomes 50, then 50 - 41 = 9.
void DemoteGame(TGameEntry& entry, int32_t score, int32_t genre)
{
    if (entry.Rating < score)
        entry.Rating = static_cast<uint8_t>(entry.Rating - 1);
    if (entry.Genre == genre && entry.Rating < score)
        entry.Rating = static_cast<uint8_t>(entry.Rating - (score - entry.Rating) / 5);
}

} // namespace

void DemoteOlderGames(TWorld& world, int32_t score, int32_t platform, int32_t genre)
{
    ForRecentReleases(world, [&](TGameEntry& entry) {
        if (entry.Platform == platform)
            DemoteGame(entry, score, genre);
    });
}

// One pass gives the same result as two, because each game is visited once and a demotion touches
// that game alone.
int32_t ReleaseMarketRoomThenDemote(TWorld& world, int32_t score, int32_t platform, int32_t genre)
{
    int32_t room = 100;
    ForRecentReleases(world, [&](TGameEntry& entry) {
        if (entry.Platform != platform)
            return;
        // Each game's room is measured with its rating before the demotion.
        if (entry.Genre == genre)
            room -= RoomTakenBy(entry, score);
        DemoteGame(entry, score, genre);
    });
    return std::max(room, 1);
}

// The constructor uses the platform byte unchecked as an index into the 256 lists, which holds
// only while it is one byte wide.
static_assert(sizeof(TGameEntry::Platform) == 1);

// Files rows whether released or not, because a row may be released between two lookups;
// MarketRoomThenDemote makes that test. Row counts are stored in year order, so year - first_
// finds a year's count.
TRecentGamesIndex::TRecentGamesIndex(const TWorld& world)
    : first_(std::max(FirstGameYear, world.Run.CurrentYear - 3)),
      last_(std::min(LastGameYear, world.Run.CurrentYear))
{
    for (int32_t year = first_; year <= last_; ++year) {
        const int32_t rows = LastRowOf(world, year);
        rowsAtStart_.push_back(rows);
        for (int32_t row = 1; row <= rows; ++row)
            byPlatform_[world.Games[year][row].Platform].push_back({year, row});
    }
}

// Must agree with ReleaseMarketRoomThenDemote, which the creation path uses. Indexed rows and rows
// past the stored counts do not overlap, so no game is measured or demoted twice.
int32_t TRecentGamesIndex::MarketRoomThenDemote(TWorld& world, int32_t score, int32_t platform,
                                                int32_t genre) const
{
    int32_t room = 100;
    const auto visit = [&](TGameEntry& entry) {
        // Tested at each visit, since an earlier release of the same week may have released this
        // row or lowered its rating to 50 or less.
        if (entry.Released != 1 || entry.Rating <= 50 || entry.Platform != platform)
            return;
        if (entry.Genre == genre)
            room -= RoomTakenBy(entry, score);
        DemoteGame(entry, score, genre);
    };
    if (platform >= 0 && static_cast<size_t>(platform) < byPlatform_.size())
        for (const TRow& at : byPlatform_[static_cast<size_t>(platform)])
            visit(world.Games[at.year][at.row]);
    // Rows added since the index was made.
    for (int32_t year = first_; year <= last_; ++year)
        for (int32_t row = rowsAtStart_[static_cast<size_t>(year - first_)] + 1;
             row <= LastRowOf(world, year); ++row)
            visit(world.Games[year][row]);
    return std::max(room, 1);
}

// Holds appeal and popularity in 1..100 only at the end, so the steps between may overshoot. A
// platform with PlayerMade set gains by its game count and by the score; the others skip the count
// and need a score above 90 for the score bonus.
void ApplyGameScoreToPlatform(TWorld& world, int32_t score, int32_t platform)
{
    if (!PlatformIndexInRange(platform))
        return;
    TPlatform& target = world.Platforms[platform];
    if (target.PlayerMade != 0) {
        const int32_t games = CountPlatformGames(world, platform);
        // The bonus shrinks from band to band (1 to 4, 11 to 14, 21 to 24 games), and the counts
        // between the bands give none.
        if (games > 0 && games < 5) {
            target.Appeal += 2 + world.Random.Next(3);
            target.Popularity += 2 + world.Random.Next(2);
        }
        if (games > 10 && games < 15) {
            target.Appeal += 1 + world.Random.Next(2);
            target.Popularity += 1 + world.Random.Next(2);
        }
        if (games > 20 && games < 25) {
            target.Appeal += 1;
            target.Popularity += 1;
        }
        if (score > 80) {
            target.Appeal += world.Random.Next(2);
            target.Popularity += (score - 80) / 10;
        }
        if (score > 95) {
            target.Appeal += 1 + world.Random.Next(4);
            target.Popularity += (score - 95) / 5;
        }
    } else if (score > 90) {
        target.Appeal += 1 + world.Random.Next(4);
        target.Popularity += (score - 95) / 5;
    }
    if (score > 50 && score < 65)
        target.Popularity -= (score - 50) / 5;
    if (score < 60)
        target.Appeal += 1 - world.Random.Next(2);
    Clamp1To100(target.Popularity);
    Clamp1To100(target.Appeal);
}

void ApplyGameScoreToGenre(TWorld& world, int32_t score, int32_t genre)
{
    if (!ValidGenre(genre))
        return;
    TGenre& target = world.Genres[genre];
    if (score > 90)
        target.Popularity += (score - 95) / 5;
    if (score > 50 && score < 65)
        target.Popularity += (score - 50) / 5;
    // The base genres are only nine: the genres after them raise the base
    // genre their code names, when it names one.
    int32_t base = genre;
    if (base > MaxBaseGenres) {
        int32_t code = 0;
        if (!ParseWholeNumber(target.Code.Str(), code) || code < 1 || code > MaxBaseGenres)
            return;
        base = code;
    }
    uint8_t& expected = world.BaseGenres[base].ExpectedLevel[1];
    const int32_t level = world.GameState.GameLevel;
    // The ceiling is tested only before the raise, so one release can pass it: at level 2 it is
    // 60, and an expected level of 59 with a score of 130 gains at least 3 + 2 and lands on 64 or
    // more.
    if (expected >= 50 + 5 * level)
        return;
    int32_t raised = expected;
    if (score > 120)
        raised += 3;
    if (score > 105)
        raised += level > 1 ? 2 : world.Random.Next(2);
    if (level > 1 && score > 95)
        raised += world.Random.Next(2);
    if (level > 2 && score > 85)
        raised += world.Random.Next(2);
    expected = static_cast<uint8_t>(raised);
}

void ApplyReleaseToEngines(TWorld& world, int32_t score, int32_t platform, int32_t genre,
                           int32_t companyNumber)
{
    // The score is tested first, so a weak game uses up no random draw.
    if (score <= 65 || 1 + world.Random.Next(10) > 6)
        return;
    // Engines exist only for the platforms and genres the grids hold.
    if (platform < 1 || platform > EngineGridSize || genre < 1 || genre > EngineGridSize)
        return;
    TEngine& own = world.GameState.Engines[platform][genre];
    // The engine wears down through BaseValue, and Score is worked out from it again by
    // EngineValue, so the two must change together.
    if (own.Score <= score - 5) {
        if (own.Score >= 10 && own.BaseValue > 10) {
            own.BaseValue -= 2 + world.Random.Next(2);
            own.Score = EngineValue(world, platform, genre);
        }
    } else if (world.Random.Next(10) > 5 && own.Score > 10 && own.BaseValue > 30) {
        own.BaseValue -= 1;
        own.Score = EngineValue(world, platform, genre);
    }
    TEngine& rival = world.GameState.RivalEngines[platform][genre];
    // A release that matches or beats the rival engine lifts it to at least 60, adds an eighth of
    // the score and puts its company's name on it: 40 with a score of 96 becomes 60 + 12 = 72.
    if (rival.Score <= score) {
        if (rival.Score < 60)
            rival.Score = 60;
        rival.Score += score / 8;
        std::string name;
        CompanyName(world, companyNumber, name);
        rival.Name = name;
    } else if (rival.Score > 40) {
        rival.Score -= 1 + world.Random.Next(3);
    }
}

// Walks the chip table once: a due chip comes out, and one already out may get cheaper every tenth
// week. The news is gathered into one message, and the platforms' tech levels fall once per call
// with news, not once per chip.
void ReleaseCpus(TWorld& world)
{
    std::string news;
    TGameState& state = world.GameState;
    for (TChip& chip : world.Chips) {
        if (chip.Name.Empty())
            continue;
        // Weeks are compared across years: a chip due in week 40 of 1985 is 52 + 2 - 40 = 14 weeks
        // past in week 2 of 1986 and comes out.
        if (chip.Released == 0) {
            // In 64 bits: the release date comes from the saved game.
            if ((int64_t{world.Run.CurrentYear} - chip.ReleaseYear) * 52 + world.Run.CurrentWeek -
                    chip.ReleaseWeek >=
                0) {
                chip.Released = 1;
                news += CpuNewsText(world, chip.SpeedIndex) + LineBreak + LineBreak;
                int32_t* top = TopSpeedOf(state, chip.ChipType);
                if (top != nullptr && chip.SpeedIndex > *top) {
                    *top = chip.SpeedIndex;
                    CutOlderChipPrices(world, chip.ChipType, chip.SpeedIndex);
                }
                if (chip.ChipType == 1)
                    AskAboutNewCpu(world, chip);
            } else {
                chip.Released = 0;
            }
            continue;
        }
        if (world.Run.CurrentWeek % 10 == 0) {
            // When both cuts strike they compound: 1000 loses 20, then 980 / 25 = 39, leaving 941.
            if (world.Random.Next(10) >= 5)
                chip.Price -= chip.Price / 50;
            if (world.Random.Next(10) >= 5 && chip.SpeedIndex < state.TopCpuSpeed)
                chip.Price -= chip.Price / 25;
            if (chip.Price < 10)
                chip.Price = 10 - world.Random.Next(3);
        }
    }
    if (news.empty())
        return;
    AddNews(world, 3, "Hardware News, CPU", news);
    for (TPlatform& platform : world.Platforms)
        if (!platform.Name.Empty())
            platform.TechLevel -= 5 + world.Random.Next(5);
}

// The new chip is spared, as its speed is not below its own. The divisor is drawn afresh for each
// chip: a draw of 0 takes a fifth, so 1000 falls to 800.
void CutOlderChipPrices(TWorld& world, int32_t chipType, int32_t speedIndex)
{
    for (TChip& chip : world.Chips)
        if (chip.ChipType == chipType && chip.SpeedIndex < speedIndex)
            chip.Price -= chip.Price / (5 + world.Random.Next(5));
}
