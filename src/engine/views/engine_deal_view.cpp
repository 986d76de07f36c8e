/*
 * Finds rival games an engine could be licensed for and works out the money side of such a deal.
 * EngineDealCandidates returns table years and rows, which EngineDealFacts and
 * ComputeEngineDealPrice use to find the game again. ComputeEngineDealPrice writes price, share
 * and interest into the deal state but leaves EngineDealLimit alone, so that field must be set
 * before EvaluateEngineDealOffer compares an offer with it.
 */
#include "engine/views/engine_deal_view.h"

#include <algorithm>
#include <cstdlib>

#include "model/random.h"
#include "model/rules/calendar_rules.h"
#include "model/rules/name_lookups.h"
#include "model/rules/scales.h"
#include "model/world.h"

namespace {

// The pointer leads into the world's own table and is null when year or row lies outside it, so
// callers test it before use.
const TGameEntry* GameIfAny(const TWorld& world, int32_t year, int32_t row)
{
    if (year < FirstGameYear || year > LastGameYear || row < 1 || row > GameRowsPerYear)
        return nullptr;
    return &world.Games[year][row];
}

bool IsEngineGridCell(int32_t platform, int32_t genre)
{
    return platform >= 1 && platform <= EngineGridSize && genre >= 1 && genre <= EngineGridSize;
}

} // namespace

// Draws from the world's random generator, so two calls with the same deal can give different
// prices or even a different answer about interest.
int32_t ComputeEngineDealPrice(TWorld& world, TEngineDealState& deal)
{
    // Cleared first so that the early returns below leave no share or interest from an earlier
    // calculation.
    deal.EngineDealPercent = 0;
    deal.EngineDealInterested = 0;
    const TGameEntry* game = GameIfAny(world, deal.EngineDealGameYear, deal.EngineDealGameRow);
    if (game == nullptr || !IsEngineGridCell(deal.EngineDealPlatform, deal.EngineDealGenre)) {
        deal.EngineDealPrice = 0;
        return 0;
    }
    const TGameState& state = world.GameState;
    int32_t rival = state.RivalEngines[deal.EngineDealPlatform][deal.EngineDealGenre].Score;
    const int32_t own = state.Engines[deal.EngineDealPlatform][deal.EngineDealGenre].Score;
    const int32_t rating = game->Rating;
    // More than 20 points above the engine is a refusal without a draw: rating 85 against an
    // engine of 60. Within 20 points, a rating of 75 or less passes, and a higher one depends on
    // the random draw.
    if (rating > own + 20 || (rating > 75 && own - 3 + world.Random.Next(5) < rating)) {
        deal.EngineDealPrice = 0;
        return 0;
    }
    // A weak or absent rival engine counts as 30. With an own score of 50 the gap is then -20.
    rival = std::max(rival, 30);
    const int64_t gap = rival - own;
    int64_t worth = int64_t{own} * 1000;
    if (own > 100) {
        // An engine of 125 gives (125 - 90) / 5 = 7, capped at 6. A game rated 115 passes the
        // marks 100 and 110, which leaves a share of 4.
        int32_t percent = std::min((own - 90) / 5, 6);
        for (int32_t above : {100, 110, 120})
            if (rating > above)
                --percent;
        // A share cannot be negative.
        deal.EngineDealPercent = std::max(percent, 0);
    }
    // A lead adds in proportion, but a deficit costs its square. An engine of 50 starts at 50000:
    // against a rival of 70 it loses 40000 and keeps 10000, while against 73 it loses 52900 and
    // the deal is refused below.
    if (gap < 0)
        worth += -gap * 100;
    else if (gap > 0)
        worth -= gap * gap * 100;
    if (worth < 0) {
        deal.EngineDealPercent = 0;
        deal.EngineDealPrice = 0;
        return 0;
    }
    deal.EngineDealInterested = 1;
    int64_t price = worth + world.Random.Next(10000);
    // Takes off 10 percent per game level, reckoned on whole hundreds: 52350 at level 2 loses 523
    // * 10 * 2 = 10460.
    price -= (price / 100) * 10 * state.GameLevel;
    int64_t amount = price + int64_t{deal.EngineDealPercent} * 10000;

    int64_t market = 1;
    if (game->Platform >= 1 && game->Platform <= MaxPlatforms) {
        const TPlatform& platform = world.Platforms[game->Platform];
        // Units are divided by 100 before multiplying by the percentage still in use. With 2000000
        // sold and 80 percent, 20000 * 80 / 1000 = 1600, which adds 320000 to the amount; the cap
        // of 3000 limits this part to 600000.
        market = int64_t{platform.UnitsSold / 100} * platform.StillInUse;
        market = market <= 0 ? 1 : market / 1000;
    }
    amount += 200 * std::min<int64_t>(market, 3000);

    // Lower-rated games pay a smaller part: a quarter up to 60, a third up to 75, half up to 85,
    // two thirds up to 110, and the full amount above that.
    if (rating <= 60)
        amount /= 4;
    else if (rating <= 75)
        amount /= 3;
    else if (rating <= 85)
        amount /= 2;
    else if (rating <= 110)
        amount = (amount / 3) * 2;
    deal.EngineDealPrice = static_cast<int32_t>(std::clamp<int64_t>(amount, 0, INT32_MAX));
    return deal.EngineDealPrice;
}

bool EvaluateEngineDealOffer(const TEngineDealState& deal, int32_t rating, int32_t price,
                             int32_t percent, int32_t weeks)
{
    // Weeks of support short of 78 raise the value, and exactly 78 counts as one week short.
    // Rating 80, 5 percent, 52 weeks and a price of 20000 give 40000 + 26000 + 20000 = 86000,
    // which passes only if the limit is higher.
    const int64_t weeksShort = 78 - weeks == 0 ? 1 : 78 - weeks;
    const int64_t value = int64_t{rating} * 100 * std::min(percent, 10) + weeksShort * 1000 + price;
    return value < deal.EngineDealLimit;
}

TEngineDealFacts EngineDealFacts(const TWorld& world, int32_t year, int32_t row)
{
    TEngineDealFacts facts;
    const TGameEntry* game = GameIfAny(world, year, row);
    // A year or row outside the games table gives empty texts and a rating of 0.
    if (game == nullptr)
        return facts;
    CompanyName(world, game->Company, facts.Developer);
    facts.Title = game->Title.Str();
    facts.Rating = game->Rating;
    ReviewScoreText(game->Rating, false, facts.PreviewScore);
    facts.ReleaseDate = std::to_string(game->ReleaseWeek) + "/" + std::to_string(game->ReleaseYear);
    return facts;
}

std::vector<TEngineDealCandidate> EngineDealCandidates(const TWorld& world)
{
    constexpr int32_t WeeksAhead = 104;
    std::vector<TEngineDealCandidate> candidates;
    for (int32_t year = std::max(world.Run.CurrentYear, FirstGameYear);
         year <= std::min(world.Run.CurrentYear + 2, LastGameYear); ++year)
        for (int32_t row = 1; row <= GameRowsPerYear; ++row) {
            const TGameEntry& game = world.Games[year][row];
            // The first row without a title ends that year, so a titled game behind a gap would
            // not be listed.
            if (game.Title.View().empty())
                break;
            if (game.IsPlayerGame != 0 || game.Released != 0 ||
                !IsEngineGridCell(game.Platform, game.Genre))
                continue;
            const int32_t ahead = WeeksUntil(world.Run, game.ReleaseYear, game.ReleaseWeek);
            if (ahead < 1 || ahead > WeeksAhead)
                continue;
            if (world.GameState.Engines[game.Platform][game.Genre].Score < 1)
                continue;
            candidates.push_back(
                {year, row, game.Platform, game.Genre, game.Title.Str(),
                 std::to_string(game.ReleaseWeek) + "/" + std::to_string(game.ReleaseYear)});
        }
    return candidates;
}
