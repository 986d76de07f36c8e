/*
 * Ranks last year's released games for the awards show. AwardRankings turns a step into one or
 * more categories, ExamineCategory decides whether each is ranked, and RankCategory fills the
 * places and notes the player's winners. InAwardCategory is shared by the ranking and by
 * PlayerGamesInCategory, so both agree on which games belong. AwardRankings does not redirect the
 * step itself; AwardStepTaken has to be applied first.
 */
#include "engine/rules/award_rankings.h"

#include <algorithm>

#include "model/rules/release_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// A platform or genre is ranked only with more releases than this.
constexpr int32_t FewestRankedReleases = 5;

// The year's rows 1..count, kept within the table.
int32_t AwardRowsOf(const TWorld& world, int32_t year)
{
    // The range check must come before the lookup, as it guards the index; a year outside the
    // table counts as having no rows.
    if (!TReleaseCountTable::InRange(year))
        return 0;
    return std::clamp(world.ReleaseCount[year], 0, GameRowsPerYear);
}

int64_t AwardKeyOf(const TGameEntry& entry, TAwardRanker ranker)
{
    return ranker == TAwardRanker::BestSelling ? entry.UnitsSold : entry.ReviewScore;
}

bool InAwardCategory(const TGameEntry& entry, const TAwardRanking& ranking)
{
    // Filter 0 means all games only for the other rankers; a genre ranking always compares the
    // genre.
    if (ranking.Ranker == TAwardRanker::GenreGames)
        return entry.Genre == ranking.Filter;
    return ranking.Filter == 0 || entry.Platform == ranking.Filter;
}

// The five best released games of the year: the first five candidates in row
// order fill the slots; a later one with a greater key takes the first slot
// holding the smallest key. Ties are placed by row.
void RankCategory(const TWorld& world, int32_t year, TAwardRanking& ranking)
{
    const auto key = [&](int32_t row) {
        return AwardKeyOf(world.Games[year][row], ranking.Ranker);
    };
    std::vector<int32_t> slots;
    for (int32_t row = 1; row <= AwardRowsOf(world, year); ++row) {
        const TGameEntry& entry = world.Games[year][row];
        if (!entry.Released || !InAwardCategory(entry, ranking))
            continue;
        if (static_cast<int32_t>(slots.size()) < AwardPlaces) {
            slots.push_back(row);
            continue;
        }
        // min_element gives the first of equal smallest keys, and the strict comparison below lets
        // a later game with an equal key change nothing. With keys 70, 60, 80, 60, 90 in rows 1 to
        // 5, a 75 in row 6 replaces row 2.
        const auto smallest = std::min_element(
            slots.begin(), slots.end(), [&](int32_t a, int32_t b) { return key(a) < key(b); });
        if (key(row) > key(*smallest))
            *smallest = row;
    }
    for (const int32_t row : slots) {
        // A game's place is one more than the number of slots that beat it, with the lower row
        // winning a tie. No two games can share a place, so PlaceRows fills from the front without
        // gaps. In the example above, rows 5, 3, 6, 1 and 4 take places 1 to 5.
        int32_t place = 1;
        for (const int32_t other : slots)
            place += key(other) > key(row) || (key(other) == key(row) && other < row) ? 1 : 0;
        ranking.PlaceRows[static_cast<size_t>(place - 1)] = row;
        if (world.Games[year][row].IsPlayerGame && ranking.Ranker != TAwardRanker::BestSelling)
            ranking.Winners.push_back({row, place, ranking.Ranker == TAwardRanker::GenreGames});
    }
}

// Adds a category; it is ranked when it is overall or the player released a
// game in it.
void ExamineCategory(const TWorld& world, int32_t year, TAwardRanker ranker, int32_t filter,
                     std::vector<TAwardRanking>& rankings)
{
    TAwardRanking ranking;
    ranking.Ranker = ranker;
    ranking.Filter = filter;
    // PlayerGamesInCategory reads Ranker and Filter, so both must be set before this. It works out
    // the year itself as the current one less 1, which has to match the year passed in here.
    ranking.Ranked = ranking.Filter == 0 || !PlayerGamesInCategory(world, ranking).empty();
    if (ranking.Ranked)
        RankCategory(world, year, ranking);
    // An unranked category is still added, with its places at 0 and no winners.
    rankings.push_back(std::move(ranking));
}

void ExaminePlatforms(const TWorld& world, int32_t year, std::vector<TAwardRanking>& rankings)
{
    for (int32_t platform = 1; platform <= MaxPlatforms; ++platform) {
        // The first blank name ends the list, so platforms after a gap are not examined.
        if (TrimChar(world.Platforms[platform].Name.Str(), ' ').empty())
            break;
        if (CountReleasesOnPlatform(world, platform, year) > FewestRankedReleases)
            ExamineCategory(world, year, TAwardRanker::BestGames, platform, rankings);
    }
}

void ExamineGenres(const TWorld& world, int32_t year, std::vector<TAwardRanking>& rankings)
{
    for (int32_t genre = 1; genre <= MaxGenres; ++genre) {
        const TGenre& record = world.Genres[genre];
        if (TrimChar(record.Name.Str(), ' ').empty())
            break;
        // The year test is strict because the awards cover the year before: in 1990 a genre
        // available from 1990 is left out, one from 1989 is not.
        if (CountReleasesInGenre(world, genre, year) > FewestRankedReleases &&
            record.YearAvailable < world.Run.CurrentYear)
            ExamineCategory(world, year, TAwardRanker::GenreGames, genre, rankings);
    }
}

} // namespace

std::vector<int32_t> PlayerGamesInCategory(const TWorld& world, const TAwardRanking& ranking)
{
    const int32_t year = world.Run.CurrentYear - 1;
    std::vector<int32_t> rows;
    for (int32_t row = 1; row <= AwardRowsOf(world, year); ++row) {
        const TGameEntry& entry = world.Games[year][row];
        if (entry.IsPlayerGame && entry.Released && InAwardCategory(entry, ranking))
            rows.push_back(row);
    }
    return rows;
}

uint8_t AwardStepTaken(const TWorld& world, uint8_t step)
{
    // The empty braces stand for a default ranking, BestGames with filter 0, which matches the
    // player's released games on every platform.
    if (step == asPerPlatform && PlayerGamesInCategory(world, {}).empty())
        return asBestSelling;
    return step;
}

std::vector<TAwardRanking> AwardRankings(const TWorld& world, uint8_t step)
{
    const int32_t year = world.Run.CurrentYear - 1;
    std::vector<TAwardRanking> rankings;
    switch (step) {
    case asBestGame:
        ExamineCategory(world, year, TAwardRanker::BestGames, 0, rankings);
        break;
    case asPerPlatform:
        ExaminePlatforms(world, year, rankings);
        break;
    case asPerGenre:
        ExamineGenres(world, year, rankings);
        break;
    case asBestSelling:
        ExamineCategory(world, year, TAwardRanker::BestSelling, 0, rankings);
        break;
    default:
        break;
    }
    return rankings;
}
