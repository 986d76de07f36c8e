#include "engine/views/games_show_view.h"

#include <algorithm>

#include "model/game_globals.h"
#include "model/rules/name_lookups.h"
#include "model/rules/release_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

enum class TRanker { BestGames, GenreGames, BestSelling };

constexpr int32_t Places = 5;
// A platform or genre is ranked only with more releases than this.
constexpr int32_t FewestRankedReleases = 5;

// Last year's rows 1..count, kept within the table.
int32_t RowsOf(const TWorld& world, int32_t year)
{
    if (!TReleaseCountTable::InRange(year))
        return 0;
    return std::clamp(world.ReleaseCount[year], 0, GameRowsPerYear);
}

bool PlayerReleased(const TGameEntry& entry)
{
    return entry.IsPlayerGame && entry.Released;
}

// The player's released games of the year that pass the filter, one
// "\r\n" + title + " " + platform line each.
template <typename Filter>
std::string PlayerEntries(const TWorld& world, int32_t year, Filter filter)
{
    std::string lines;
    for (int32_t row = 1; row <= RowsOf(world, year); ++row) {
        const TGameEntry& entry = world.Games[year][row];
        if (PlayerReleased(entry) && filter(entry))
            lines += "\r\n" + entry.Title.Str() + " " + PlatformNameOf(world, entry.Platform);
    }
    return lines;
}

int64_t KeyOf(const TGameEntry& entry, TRanker ranker)
{
    return ranker == TRanker::BestSelling ? entry.UnitsSold : entry.ReviewScore;
}

bool Matches(const TGameEntry& entry, TRanker ranker, int32_t filter)
{
    if (ranker == TRanker::GenreGames)
        return entry.Genre == filter;
    return filter == 0 || entry.Platform == filter;
}

// The five best released games of the year: the first five candidates in row
// order fill the slots; a later one with a greater key takes the first slot
// holding the smallest key. Ties are placed by row.
TAwardRankingView Rank(const TWorld& world, int32_t year, TRanker ranker, int32_t filter)
{
    std::vector<int32_t> slots;
    for (int32_t row = 1; row <= RowsOf(world, year); ++row) {
        const TGameEntry& entry = world.Games[year][row];
        if (!entry.Released || !Matches(entry, ranker, filter))
            continue;
        if (static_cast<int32_t>(slots.size()) < Places) {
            slots.push_back(row);
            continue;
        }
        const auto smallest = std::min_element(slots.begin(), slots.end(), [&](int32_t a, int32_t b) {
            return KeyOf(world.Games[year][a], ranker) < KeyOf(world.Games[year][b], ranker);
        });
        if (KeyOf(entry, ranker) > KeyOf(world.Games[year][*smallest], ranker))
            *smallest = row;
    }
    TAwardRankingView view;
    for (const int32_t row : slots) {
        const TGameEntry& entry = world.Games[year][row];
        const int64_t key = KeyOf(entry, ranker);
        int32_t place = 1;
        for (const int32_t other : slots) {
            const int64_t otherKey = KeyOf(world.Games[year][other], ranker);
            place += otherKey > key || (otherKey == key && other < row) ? 1 : 0;
        }
        if (entry.IsPlayerGame && ranker != TRanker::BestSelling)
            view.Winners.push_back({row, place, ranker == TRanker::GenreGames});
        // A game without a publisher names none (row 0 of the name grids is
        // their heading).
        std::string company;
        if (entry.Company > 0 && ranker == TRanker::BestGames && entry.IsPlayerGame)
            LtdCompanyName(entry.Company, company);
        else if (entry.Company > 0)
            CompanyName(entry.Company, company);
        TAwardPlaceView& label = view.lbl_pos[static_cast<size_t>(place - 1)];
        label.Caption = std::to_string(place) + ". " + entry.Title.Str() + " - " + company + " (" +
                        PlatformNameOf(world, entry.Platform) + ")";
        label.PlayerEntry = entry.IsPlayerGame != 0;
    }
    return view;
}

void Show(TAwardStepView& view, TAwardRankingView ranking)
{
    view.KxLabel2 = ranking.KxLabel2;
    view.Label_players_items = ranking.Label_players_items;
    view.lbl_pos = ranking.lbl_pos;
    view.Rankings.push_back(std::move(ranking));
}

void RankOverall(const TWorld& world, int32_t year, TAwardStepView& view, TRanker ranker,
                 const std::string& caption)
{
    TAwardRankingView ranking = Rank(world, year, ranker, 0);
    ranking.KxLabel2 = caption;
    ranking.Label_players_items =
        PlayerItemsHeading + PlayerEntries(world, year, [](const TGameEntry&) { return true; });
    Show(view, std::move(ranking));
}

void RankGamesPerPlatform(const TWorld& world, int32_t year, TAwardStepView& view)
{
    for (int32_t platform = 1; platform <= MaxPlatforms; ++platform) {
        if (TrimChar(world.Platforms[platform].Name.Str(), ' ').empty())
            break;
        if (CountReleasesOnPlatform(world, platform, year) <= FewestRankedReleases)
            continue;
        const std::string entries = PlayerEntries(
            world, year, [&](const TGameEntry& entry) { return entry.Platform == platform; });
        view.Label_players_items = PlayerItemsHeading + entries;
        if (entries.empty())
            continue;
        TAwardRankingView ranking = Rank(world, year, TRanker::BestGames, platform);
        ranking.KxLabel2 = "Best games on " + PlatformNameOf(world, platform);
        ranking.Label_players_items = view.Label_players_items;
        Show(view, std::move(ranking));
    }
}

void RankGenres(const TWorld& world, int32_t year, TAwardStepView& view)
{
    for (int32_t genre = 1; genre <= MaxGenres; ++genre) {
        const TGenre& record = world.Genres[genre];
        if (TrimChar(record.Name.Str(), ' ').empty())
            break;
        if (CountReleasesInGenre(world, genre, year) <= FewestRankedReleases ||
            record.YearAvailable >= CurrentYear)
            continue;
        const std::string entries =
            PlayerEntries(world, year, [&](const TGameEntry& entry) { return entry.Genre == genre; });
        view.Label_players_items = PlayerItemsHeading + entries;
        if (entries.empty())
            continue;
        TAwardRankingView ranking = Rank(world, year, TRanker::GenreGames, genre);
        ranking.KxLabel2 = "Best " + record.Name.Str() + " games of the year";
        ranking.Label_players_items = view.Label_players_items;
        Show(view, std::move(ranking));
    }
}

bool PlayerReleasedIn(const TWorld& world, int32_t year)
{
    for (int32_t row = 1; row <= RowsOf(world, year); ++row)
        if (PlayerReleased(world.Games[year][row]))
            return true;
    return false;
}

} // namespace

TAwardStepView AwardStepView(const TWorld& world, const TGamesShowState& state)
{
    const int32_t year = CurrentYear - 1;
    TAwardStepView view;
    view.Step = state.AwardStep;
    view.Label_players_items = PlayerItemsHeading;
    if (view.Step == asPerPlatform && !PlayerReleasedIn(world, year))
        view.Step = asBestSelling;
    switch (view.Step) {
    case asBestGame:
        RankOverall(world, year, view, TRanker::BestGames, "Best game of " + std::to_string(year));
        break;
    case asPerPlatform:
        RankGamesPerPlatform(world, year, view);
        break;
    case asPerGenre:
        RankGenres(world, year, view);
        break;
    case asBestSelling:
        RankOverall(world, year, view, TRanker::BestSelling,
                    "Best selling games of " + std::to_string(year));
        break;
    case asSummary:
        view.SummaryVisible = true;
        view.SummaryReport = state.AwardReport;
        break;
    default:
        break;
    }
    return view;
}
