/*
 * Ranks the games that sold in a chosen region and fills the rows of a sales chart with their
 * texts and colour marks. Games from recent years are gathered by table position, ranked by
 * regional units, and looked up again by that position when their row is written. Ranks and
 * candidates are matched by index, so the candidate list must keep its order between those steps.
 * The lists of platforms, genres and regions supply the values a choice is made from.
 */
#include "engine/views/sales_chart_view.h"

#include <algorithm>
#include <numeric>

#include "model/rules/calendar_rules.h"
#include "model/rules/name_lookups.h"
#include "model/string_table.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// The item of every choice that switches its filter off.
const TKeyedItem AllItem{"All", 0};

int32_t RegionalUnits(const TGameEntry& game, int32_t region)
{
    // The region must already be within 1..RegionCount; SalesChartCandidates checks this before
    // any game is examined.
    return game.WeekSales[region];
}

bool Qualifies(const TGameEntry& game, const TSalesChartChoice& choice)
{
    if (game.Released == 0 || game.UnitsSold < 1)
        return false;
    // Summed in 64 bits so that adding the regions cannot overflow.
    int64_t worldUnits = 0;
    for (int32_t region = 1; region <= RegionCount; ++region)
        worldUnits += game.WeekSales[region];
    if (worldUnits < 1)
        return false;
    if (choice.Platform != 0 && game.Platform != choice.Platform)
        return false;
    if (choice.Genre != 0 && game.Genre != choice.Genre)
        return false;
    if (!HasFlagBit(static_cast<uint16_t>(game.ReleaseRegions), choice.Region))
        return false;
    // Only the player's games are held to this year limit; other games with an earlier release
    // year can still qualify.
    if (game.IsPlayerGame != 0 && game.ReleaseYear < 1980)
        return false;
    return RegionalUnits(game, choice.Region) >= 1;
}

std::string PublisherText(const TGameEntry& game, const StringTable& companyGrid, TChartMark& mark)
{
    std::string text;
    CompanyName(companyGrid, game.Company, text);
    bool marked = false;
    // Both shares can apply to one game, and the text then has two suffixes, for example " (You
    // get 20%) (You get 5%)".
    if (game.PlayerPublishingShare > 0) {
        text += " (You get " + std::to_string(game.PlayerPublishingShare) + "%)";
        marked = true;
    }
    if (game.EngineRoyalty > 0) {
        text += " (You get " + std::to_string(game.EngineRoyalty) + "%)";
        marked = true;
    }
    mark = marked ? TChartMark::EarnsPlayerMoney : TChartMark::Plain;
    return text;
}

std::string TitleText(const TGameEntry& game, TChartMark& mark)
{
    std::string text = game.Title.Str();
    bool marked = false;
    if (game.UsesPlayerEngine != 0) {
        text += " (Your engine)";
        marked = true;
    }
    // The player's own game does not get this suffix, even when the player publishes it.
    if (game.PublishedByPlayer != 0 && game.IsPlayerGame == 0) {
        text += " (You publish)";
        marked = true;
    }
    // Being the player's own game outranks the earning mark, so such a game using the player's
    // engine is still marked PlayerGame.
    mark = game.IsPlayerGame != 0 ? TChartMark::PlayerGame
           : marked               ? TChartMark::EarnsPlayerMoney
                                  : TChartMark::Plain;
    return text;
}

} // namespace

std::vector<TKeyedItem> SalesChartPlatformItems(const TWorld& world)
{
    std::vector<TKeyedItem> items{AllItem};
    // Year and week become one week count so that a single comparison orders them: week 10 of 1990
    // is 103490, and week 52 of 1989 is 103480.
    const int64_t now = int64_t{world.Run.CurrentYear} * 52 + world.Run.CurrentWeek;
    for (int32_t index = 1; index <= MaxPlatforms; ++index) {
        const TPlatform& platform = world.Platforms[index];
        if (platform.Name.View().empty())
            continue;
        if (int64_t{platform.ReleaseYear} * 52 + platform.ReleaseWeek <= now)
            items.push_back({platform.Name.Str(), index});
    }
    return items;
}

std::vector<TKeyedItem> SalesChartGenreItems(const TWorld& world)
{
    std::vector<TKeyedItem> items{AllItem};
    for (int32_t index = 1; index <= MaxGenres; ++index) {
        const TGenre& genre = world.Genres[index];
        // Genres are compared by year alone, so one becomes available from the first week of its
        // year.
        if (!genre.Name.View().empty() && genre.YearAvailable <= world.Run.CurrentYear)
            items.push_back({genre.Name.Str(), index});
    }
    return items;
}

const std::array<std::string, 9>& SalesChartRegionItems()
{
    // Built once and returned by reference, so the list stays valid for callers. It has no "All"
    // item: a chart always belongs to one region.
    static const std::array<std::string, 9> items = {"America",   "Asia",      "Scandinavia",
                                                     "Germany",   "France",    "UK",
                                                     "S. Europe", "E. Europe", "Russia"};
    return items;
}

std::vector<TSalesChartCandidate> SalesChartCandidates(const TWorld& world,
                                                       const TSalesChartChoice& choice)
{
    std::vector<TSalesChartCandidate> candidates;
    // A region outside the range would index past the sales figures, so it yields no candidates
    // and thus an empty chart.
    if (choice.Region < 1 || choice.Region > RegionCount)
        return candidates;
    // Covers the current year and the three before it, cut to the games table: 1990 looks at
    // 1987..1990 if the table holds them. If the limits cross, the loop does not run.
    const int32_t firstYear = std::max(world.Run.CurrentYear - 3, FirstGameYear);
    const int32_t lastYear = std::min(world.Run.CurrentYear, LastGameYear);
    for (int32_t year = firstYear; year <= lastYear; ++year) {
        const int32_t rows = std::clamp(world.ReleaseCount[year], 0, GameRowsPerYear);
        for (int32_t row = 1; row <= rows; ++row) {
            const TGameEntry& game = world.Games[year][row];
            if (Qualifies(game, choice))
                candidates.push_back({year, row, RegionalUnits(game, choice.Region)});
        }
    }
    return candidates;
}

std::vector<int32_t> SalesChartRanks(const std::vector<TSalesChartCandidate>& candidates)
{
    // Sorting gives the same ranks as counting, for each candidate, those
    // with more units and those gathered after it with as many, in n log n
    // instead of n squared.
    std::vector<size_t> order(candidates.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (candidates[a].Units != candidates[b].Units)
            return candidates[a].Units > candidates[b].Units;
        // Comparing positions leaves no two candidates equal, so the result does not depend on
        // std::sort being unstable.
        return a > b;
    });
    // Turns the sorted order back into a rank per candidate: units 5, 9, 5 sort as positions 1, 2,
    // 0 and give ranks 3, 1, 2.
    std::vector<int32_t> ranks(candidates.size());
    for (size_t place = 0; place < order.size(); ++place)
        ranks[order[place]] = static_cast<int32_t>(place + 1);
    return ranks;
}

TSalesChartView SalesChartView(const TWorld& world, const StringTable& companyGrid,
                               const TSalesChartChoice& choice)
{
    TSalesChartView view;
    const std::vector<TSalesChartCandidate> candidates = SalesChartCandidates(world, choice);
    const std::vector<int32_t> ranks = SalesChartRanks(candidates);
    // Counts everyone who qualified, including those ranked below the last row shown.
    view.Candidates = static_cast<int32_t>(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        // This check also keeps the row index below within the array. As ranks are unique, no row
        // is written twice.
        if (ranks[i] > SalesChartRows)
            continue;
        const TGameEntry& game = world.Games[candidates[i].Year][candidates[i].Row];
        TSalesChartRow& row = view.Rows[static_cast<size_t>(ranks[i] - 1)];
        row.Publisher = PublisherText(game, companyGrid, row.PublisherMark);
        PlatformNameOf(world, game.Platform, row.Platform);
        if (TGenreTable::InRange(game.Genre))
            row.Genre = world.Genres[game.Genre].Name.Str();
        row.Title = TitleText(game, row.TitleMark);
        // Positions 0 and 255 are both shown as a dash instead of a number.
        row.LastWeek = game.ChartPosition == 0 || game.ChartPosition == 255
                           ? "-"
                           : std::to_string(game.ChartPosition);
        row.Weeks = std::to_string(game.WeeksOnMarket);
    }
    return view;
}
