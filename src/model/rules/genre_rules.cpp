/*
 * Scores each named genre by its well-reviewed games and moves its popularity and trend. The
 * update goes genre by genre: a quality sum over the release tables gives the popularity, the
 * popularity sets the odds of the trend's next step, and a rare random swing may add news. The
 * recount stores the same sum as activity without drawing random numbers, so it leaves the random
 * sequence alone. The bonus is read from the stored trend.
 */
#include "model/rules/genre_rules.h"

#include <algorithm>

#include "model/code_sets.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/rules/news_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// The sum of (score - 70) div 10 over the genre's games that score above 80
// in the current year (from five weeks ago on) and the next two years.
int32_t RecentQualitySum(const TWorld& world, int32_t genre)
{
    int32_t sum = 0;
    const int32_t lastYear = std::min(world.Run.CurrentYear + 2, LastGameYear);
    for (int32_t year = std::max(world.Run.CurrentYear, FirstGameYear); year <= lastYear; ++year) {
        // The clamp keeps a damaged count from running past the year's rows; rows count from 1.
        const int32_t rows = std::clamp(world.ReleaseCount[year], 0, GameRowsPerYear);
        for (int32_t row = 1; row <= rows; ++row) {
            const TGameEntry& entry = world.Games[year][row];
            if (entry.Title.Empty() || entry.Genre != genre)
                continue;
            // In week 20 a game released in week 15 still counts and one from week 14 does not.
            if (year == world.Run.CurrentYear && entry.ReleaseWeek + 5 < world.Run.CurrentWeek)
                continue;
            if (entry.ReviewScore <= 80)
                continue;
            // Whole tens only: a score of 81 adds 1, 95 adds 2.
            sum += (entry.ReviewScore - 70) / 10;
        }
    }
    return sum;
}

// The chance (r <= limit out of 0..9) that the trend rises at a popularity;
// -1 when the popularity is beyond every band and the trend stays.
int32_t TrendRiseLimit(int32_t popularity)
{
    if (popularity < 40)
        return 8;
    if (popularity <= 50)
        return 7;
    if (popularity <= 64)
        return 4;
    if (popularity <= 89)
        return 2;
    if (popularity <= 200)
        return 1;
    return -1;
}

// The trend left by the previous update feeds this popularity, and the new trend shows in the next
// one. A sum of 60 with trend 3 gives 60 / 5 + 50 + 24 = 86, so the trend rises on r 0..2 and
// falls otherwise.
void UpdateOneGenre(TWorld& world, int32_t genre)
{
    TGenre& entry = world.Genres[genre];
    const int32_t sum = RecentQualitySum(world, genre);
    int64_t popularity = std::min(sum / 5 + 50, 110);
    entry.Activity = sum;
    popularity += int64_t{entry.Trend} * 8;
    entry.Popularity = Clamp32(popularity);

    const int32_t r = world.Random.Next(10);
    // Reads the popularity before it is held to 50..100; the low bands, which pull a weak genre
    // back up, would otherwise be out of reach.
    const int32_t riseLimit = TrendRiseLimit(entry.Popularity);
    if (riseLimit >= 0)
        entry.Trend = r <= riseLimit ? std::min(entry.Trend, INT32_MAX - 1) + 1
                                     : std::max(entry.Trend, INT32_MIN + 1) - 1;

    const std::string name = entry.Name.Str();
    // The second draw happens only when the first misses, so the number of draws varies and
    // reordering them changes all later random results.
    if (world.Random.Next(1000) > 980) {
        if (entry.Trend > 0) {
            entry.Trend -= 3;
            AddNews(world, nkSoftware, "Software_news",
                    "Public interest of games in the genre " + name +
                        " seems to be dropping rapidly");
        }
    } else if (world.Random.Next(1000) < 20 && entry.Trend < 0) {
        entry.Trend += 3;
        AddNews(world, nkSoftware, "Software_news",
                "Interrest of games in the genre " + name +
                    " seems to be increasing at the moment");
    }

    // Clamped last because the step and the swing can both push past the end, such as -4 to -5.
    entry.Trend = std::clamp(entry.Trend, -4, 4);
    entry.Popularity = std::clamp(entry.Popularity, 50, 100);
}

} // namespace

void UpdateGenreInterest(TWorld& world)
{
    for (int32_t genre = 1; genre <= MaxGenres; ++genre)
        if (!TrimChar(world.Genres[genre].Name.View(), ' ').empty())
            UpdateOneGenre(world, genre);
}

void RecountGenreActivity(TWorld& world)
{
    for (int32_t genre = 1; genre <= MaxGenres; ++genre)
        if (!TrimChar(world.Genres[genre].Name.View(), ' ').empty())
            world.Genres[genre].Activity = RecentQualitySum(world, genre);
}

int32_t GenreInterestBonus(const TWorld& world, int32_t genre)
{
    if (!TGenreTable::InRange(genre))
        return 0;
    return Clamp32(int64_t{world.Genres[genre].Trend} * 8);
}
