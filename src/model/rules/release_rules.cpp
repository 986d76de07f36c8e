/*
 * Adds, counts and searches the rows of world.Games, a table by year and row, and creates the
 * ports that feed it. ReleaseCount holds the last row taken in a year, and a row without a title
 * is a gap that the counts and searches skip. The release counts run through ForEachGame, which
 * trims the span of years to the table. Both porting functions write through AddLaterRelease,
 * which dates the copy weeks ahead and possibly in the next year, so title searches must look past
 * the current year. New deals go into the platform copy of a task slot, while
 * ReleasePublisherPorts works off the deals of the platform table.
 */
#include "model/rules/release_rules.h"

#include <algorithm>

#include "model/code_sets.h"
#include "model/random.h"
#include "model/rules/platform_limits.h"
#include "model/rules/scales.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

using TDealSlots = IndexedArray<TPublisherDeal, 1, 10>;

// The first year whose games count toward a platform's history.
constexpr int32_t FirstHistoryYear = 1978;

bool YearInTable(int32_t year)
{
    return year >= FirstGameYear && year <= LastGameYear;
}

// The rows 1..ReleaseCount of a year, kept within the table so a damaged
// count never reads past it.
int32_t RowsOfYear(const TWorld& world, int32_t year)
{
    if (!YearInTable(year))
        return 0;
    return std::clamp(world.ReleaseCount[year], 0, GameRowsPerYear);
}

bool InUse(const TGameEntry& entry)
{
    return !entry.Title.Empty();
}

// Calls visit(entry) for every row in use of the years first..last that lie
// in the table.
template <typename Visit>
void ForEachGame(const TWorld& world, int32_t firstYear, int32_t lastYear, Visit visit)
{
    // Trimming the span here lets callers pass years such as year + 2 near the end of the table. A
    // span wholly outside it leaves first above last, and nothing is visited.
    firstYear = std::max(firstYear, FirstGameYear);
    lastYear = std::min(lastYear, LastGameYear);
    for (int32_t year = firstYear; year <= lastYear; ++year) {
        const int32_t rows = RowsOfYear(world, year);
        for (int32_t row = 1; row <= rows; ++row) {
            const TGameEntry& entry = world.Games[year][row];
            if (InUse(entry))
                visit(year, entry);
        }
    }
}

TDealSlots* DealsOf(TWorld& world, int32_t slot)
{
    if (!TProjectTable::InRange(slot))
        return nullptr;
    return &world.Projects[slot].Platform.PublisherDeals;
}

const TDealSlots* DealsOf(const TWorld& world, int32_t slot)
{
    // Reuses the lookup above. The cast only serves to call it, and the result is const again, so
    // callers cannot change the deals through it.
    return DealsOf(const_cast<TWorld&>(world), slot);
}

} // namespace

int32_t AddReleaseRow(TWorld& world, int32_t slot, int32_t year, int32_t platformCount)
{
    if (!YearInTable(year) || !TProjectTable::InRange(slot))
        return 0;
    TProject& project = world.Projects[slot];
    // Starts at the last row taken, not the one after it, so that row is reused if its title is
    // blank. With a count of 7 and row 7 filled the game lands in row 8, and with a count of 0 the
    // search starts at row 1.
    const int32_t start = std::max(world.ReleaseCount[year], 1);
    for (int32_t row = start; row <= GameRowsPerYear; ++row) {
        if (!TrimChar(world.Games[year][row].Title.View(), ' ').empty())
            continue;
        world.ReleaseCount[year] = row;
        // A game always has at least one platform; a count below 1 would
        // divide by zero.
        project.Game.Expenses = project.Cost / std::max(platformCount, 1);
        world.Games[year][row] = project.Game;
        world.Run.LastReleaseRow = row;
        return row;
    }
    return 0;
}

int32_t CountReleasesOnPlatform(const TWorld& world, int32_t platform, int32_t year)
{
    int32_t count = 0;
    ForEachGame(world, year, year,
                [&](int32_t, const TGameEntry& entry) { count += entry.Platform == platform; });
    return count;
}

int32_t CountReleasesInGenre(const TWorld& world, int32_t genre, int32_t year)
{
    int32_t count = 0;
    ForEachGame(world, year, year,
                [&](int32_t, const TGameEntry& entry) { count += entry.Genre == genre; });
    return count;
}

// Besides returning the count, this stores it in the platform's GameCount, which is why the world
// is not const.
int32_t CountPlatformGames(TWorld& world, int32_t platform)
{
    int32_t count = 0;
    ForEachGame(world, FirstHistoryYear, world.Run.CurrentYear,
                [&](int32_t year, const TGameEntry& entry) {
                    if (entry.Platform != platform)
                        return;
                    // Ports are entered ahead of time, so rows of the current year may lie in
                    // coming weeks. They count only once their week is reached.
                    if (year == world.Run.CurrentYear && entry.ReleaseWeek > world.Run.CurrentWeek)
                        return;
                    ++count;
                });
    if (TPlatformTable::InRange(platform))
        world.Platforms[platform].GameCount = count;
    return count;
}

int32_t CountPlatformReleasesAhead(const TWorld& world, int32_t platform, int32_t year)
{
    int32_t count = 0;
    // The span includes both ends, so this covers three years: for 1990 it counts 1990, 1991 and
    // 1992.
    ForEachGame(world, year, year + 2,
                [&](int32_t, const TGameEntry& entry) { count += entry.Platform == platform; });
    return count;
}

std::vector<int32_t> CountReleasesAheadByPlatform(const TWorld& world, int32_t year)
{
    // One counter for every value the Platform field's width can hold, 256 for a single byte, so a
    // row with an unexpected platform number still lands inside the vector. One pass then serves
    // all platforms.
    constexpr size_t RowPlatforms = size_t{1} << (8 * sizeof(TGameEntry::Platform));
    std::vector<int32_t> counts(std::max<size_t>(RowPlatforms, MaxPlatforms + 1), 0);
    ForEachGame(world, year, year + 2,
                [&](int32_t, const TGameEntry& entry) { ++counts[entry.Platform]; });
    return counts;
}

int32_t CountCompanyReleases(const TWorld& world, int32_t firstYear, int32_t lastYear,
                             int32_t companyNum)
{
    int32_t count = 0;
    ForEachGame(world, firstYear, lastYear,
                [&](int32_t, const TGameEntry& entry) { count += entry.Company == companyNum; });
    return count;
}

int32_t ListCompanyHits(const TWorld& world, int32_t firstYear, int32_t lastYear,
                        int32_t companyNum, std::string& text, int32_t& listed)
{
    text.clear();
    listed = 0;
    int32_t count = 0;
    ForEachGame(world, firstYear, lastYear, [&](int32_t, const TGameEntry& entry) {
        if (entry.Company != companyNum)
            return;
        // Counted before the score test, so the return value covers all the company's rows, while
        // listed covers only the titles written to the text.
        ++count;
        if (entry.ReviewScore <= 90)
            return;
        const std::string title = entry.Title.Str();
        // A game has one row per platform, so its title can come up again. Comparing in capitals
        // keeps repeats out of the list.
        if (UpperCaseText(text).find(UpperCaseText(title)) != std::string::npos)
            return;
        std::string word;
        ReviewScoreText(entry.ReviewScore, false, word);
        if (!text.empty())
            text += ", ";
        text += title + "(" + word + ")";
        ++listed;
    });
    text = TrimCharRight(text, ',');
    return count;
}

bool GameTitleOnPlatform(const TWorld& world, int32_t platform, const std::string& title)
{
    const std::string wanted = UpperCaseText(title);
    // Ports can already be entered for a later year, so the search runs two years past the current
    // one. Without that the same title could be ported twice.
    const int32_t lastYear = std::min(world.Run.CurrentYear + 2, LastGameYear);
    for (int32_t year = std::max(FirstHistoryYear, FirstGameYear); year <= lastYear; ++year) {
        const int32_t rows = RowsOfYear(world, year);
        for (int32_t row = 1; row <= rows; ++row) {
            const TGameEntry& entry = world.Games[year][row];
            if (InUse(entry) && entry.Platform == platform &&
                UpperCaseText(entry.Title.View()) == wanted)
                return true;
        }
    }
    return false;
}

int32_t AddLaterRelease(TWorld& world, const TGameEntry& source, int32_t platform, int32_t year)
{
    const uint8_t platformByte = PlatformByte(platform);
    int32_t week = world.Run.CurrentWeek + 3 + world.Random.Next(26);
    // A week past 52 moves into the next year: week 40 with a draw of 20 gives 63, which becomes
    // week 11. The table check has to follow, since the move can leave the last year.
    if (week > 52) {
        week -= 52;
        ++year;
    }
    if (!YearInTable(year))
        return 0;
    const int32_t row = std::max(world.ReleaseCount[year], 0) + 1;
    if (row > GameRowsPerYear)
        return 0;

    const TGameEntry copy = source; // the source may be a row of the same table
    world.ReleaseCount[year] = row;
    TGameEntry& entry = world.Games[year][row];
    // The row is emptied first, so whatever is not copied below, such as sales, fans and cost,
    // starts fresh for the port.
    entry = TGameEntry{};
    entry.Title = copy.Title;
    entry.Genre = copy.Genre;
    entry.Company = copy.Company;
    entry.Platform = platformByte;
    entry.ReleaseYear = static_cast<int16_t>(year);
    entry.ReleaseWeek = static_cast<uint8_t>(week);
    entry.ReleaseRegions = AllRegions;
    // A weak game must not wrap round to a top score.
    const int32_t score = std::max(copy.ReviewScore - world.Random.Next(10), 0);
    entry.ReviewScore = static_cast<uint8_t>(score);
    entry.Rating = static_cast<uint8_t>(score);
    return row;
}

void ReleasePublisherPorts(TWorld& world, int32_t platform)
{
    if (!TPlatformTable::InRange(platform))
        return;
    for (TPublisherDeal& deal : world.Platforms[platform].PublisherDeals) {
        if (deal.Company == 0 || deal.Games <= 0 || !TCompanyTable::InRange(deal.Company))
            continue;
        // A deal stores the company's place in the table, but game rows store its CompanyNum, so
        // the number is translated before comparing.
        const int32_t companyNum = world.Companies[deal.Company].CompanyNum;
        const int32_t oldestYear = std::max(world.Run.CurrentYear - 5, FirstHistoryYear);
        bool tableFull = false;
        // Goes from the newest year back over at most five earlier ones, so recent games use up
        // the deal first. It ends early when the deal is used up or no row can be added.
        for (int32_t year = world.Run.CurrentYear;
             year >= oldestYear && deal.Company != 0 && !tableFull; --year) {
            // The row count is read once per year, so ports added to the current year during the
            // pass are not visited.
            const int32_t rows = RowsOfYear(world, year);
            for (int32_t row = 1; row <= rows && deal.Company != 0; ++row) {
                const TGameEntry& entry = world.Games[year][row];
                // The title search runs last because it scans many years. It also sees ports made
                // moments ago, so a game with rows on several platforms uses up only one of the
                // deal's games.
                if (!InUse(entry) || entry.Company != companyNum || entry.Platform == platform ||
                    entry.ReviewScore < 65 ||
                    GameTitleOnPlatform(world, platform, entry.Title.Str()))
                    continue;
                if (AddLaterRelease(world, entry, platform, world.Run.CurrentYear) == 0) {
                    tableFull = true;
                    break;
                }
                // Company 0 marks the deal slot as free again, and both loops above test it to
                // stop.
                if (--deal.Games <= 0)
                    deal.Company = 0;
            }
        }
    }
}

void AddPortReleases(TWorld& world, int32_t, int32_t year, int32_t row)
{
    if (!YearInTable(world.Run.CurrentYear) || !TGameYearRows::InRange(row))
        return;
    // Taken by value because AddLaterRelease writes into the same table.
    const TGameEntry source = world.Games[world.Run.CurrentYear][row];
    for (int32_t platform = 1; platform <= MaxPlatforms; ++platform) {
        const TPlatform& target = world.Platforms[platform];
        // Drawn for every platform, even one the next test rejects. Moving it below that test
        // would change the sequence of random numbers.
        const int32_t threshold = 50000 + world.Random.Next(500000);
        if (target.UnitsSold <= threshold || target.PlayerMade != 1 || target.WeeksOnMarket >= 156)
            continue;
        int32_t bonus = 0;
        // Each mark passed adds 2: 500000 units pass two marks for a bonus of 4, so a draw below 7
        // out of 20 brings the port.
        for (int32_t mark : {150000, 400000, 1000000})
            if (target.UnitsSold > mark)
                bonus += 2;
        if (world.Random.Next(20) < 3 + bonus)
            AddLaterRelease(world, source, platform, year);
    }
}

int32_t CountPlatformDeals(const TWorld& world, int32_t slot)
{
    const TDealSlots* deals = DealsOf(world, slot);
    if (deals == nullptr)
        return 0;
    return static_cast<int32_t>(std::count_if(
        deals->begin(), deals->end(), [](const TPublisherDeal& d) { return d.Company != 0; }));
}

// Takes the first free slot and does not look for an existing deal with the company;
// HasPlatformDeal answers that. False means an invalid task slot or no free place among the ten.
bool AddPlatformDeal(TWorld& world, int32_t company, int32_t slot, int32_t games)
{
    TDealSlots* deals = DealsOf(world, slot);
    if (deals == nullptr)
        return false;
    for (TPublisherDeal& deal : *deals)
        if (deal.Company == 0) {
            deal.Company = company;
            deal.Games = games;
            return true;
        }
    return false;
}

bool HasPlatformDeal(const TWorld& world, int32_t company, int32_t slot)
{
    const TDealSlots* deals = DealsOf(world, slot);
    // Company 0 marks a free slot; it holds no deal.
    if (deals == nullptr || company == 0)
        return false;
    return std::any_of(deals->begin(), deals->end(),
                       [company](const TPublisherDeal& d) { return d.Company == company; });
}
