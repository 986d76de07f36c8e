/*
 * Turns world data into the texts of a per-genre comparison grid and reads the world without
 * changing it. EnginePlatformItems supplies platform indexes as keys, and EngineGridRows takes
 * such a key and walks the genres, filling each row through BestRivalEngineText and
 * CountUpcomingGenreReleases. The engine tables are read as [platform][genre] with both indexes
 * from 1, so InEngineGrid has to pass before either table is touched.
 */
#include "engine/views/engine_comparison_view.h"

#include <algorithm>

#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr int32_t EngineNameWidth = 15;
// Years whose games count towards the next two years.
constexpr int32_t YearsAhead = 2;

// Also true for empty text, because all_of holds on an empty range. Unnamed records and names made
// up of spaces are therefore skipped alike.
bool Blank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

bool InEngineGrid(int32_t platform, int32_t genre)
{
    return platform >= 1 && platform <= EngineGridSize && genre >= 1 && genre <= EngineGridSize;
}

} // namespace

bool PlatformOfferedForEngines(const TWorld& world, int32_t year, int32_t week)
{
    // The week matters only for next year's platforms. In week 10 of 1985 a release in week 10 of
    // 1986 is offered and one in week 11 is not, while any week of 1985 passes.
    return year <= world.Run.CurrentYear ||
           (year == world.Run.CurrentYear + 1 && week <= world.Run.CurrentWeek);
}

std::vector<TKeyedItem> EnginePlatformItems(const TWorld& world)
{
    std::vector<TKeyedItem> items = {{"Choose Platform", 0}};
    for (int32_t index = 1; index <= MaxPlatforms; ++index) {
        const TPlatform& platform = world.Platforms[index];
        if (Blank(platform.Name.View()) ||
            !PlatformOfferedForEngines(world, platform.ReleaseYear, platform.ReleaseWeek))
            continue;
        items.push_back({platform.Name.Str(), index});
    }
    return items;
}

const std::vector<std::string>& EngineGridHeadings()
{
    // The order must match the cells EngineGridRows puts in a row. The vector is static, so the
    // returned reference stays valid after the call.
    static const std::vector<std::string> headings = {"Genre", "Best Competitor score",
                                                      "Your engine score", "NOR"};
    return headings;
}

std::string BestRivalEngineText(const TWorld& world, int32_t platform, int32_t genre)
{
    if (!InEngineGrid(platform, genre))
        return "No engine";
    const TEngine& engine = world.GameState.RivalEngines[platform][genre];
    // Either sign of an unused cell is enough: a score below 1 or a blank name.
    if (engine.Score < 1 || Blank(engine.Name.View()))
        return "No engine";
    return std::to_string(engine.Score) + "/150 - " +
           TruncateWithSuffix(engine.Name.View(), EngineNameWidth, "...");
}

std::string CountUpcomingGenreReleases(const TWorld& world, int32_t platform, int32_t genre)
{
    int32_t count = 0;
    // The games table ends in its last year; later years hold no games.
    const int32_t lastYear = std::min(world.Run.CurrentYear + YearsAhead, LastGameYear);
    // The walk goes by table year, clamped at both ends to keep the index inside the games table.
    // In week 20 of 1985 it visits 1985, 1986 and 1987, and the week tests below trim the first
    // and last of these.
    for (int32_t year = std::max(world.Run.CurrentYear, FirstGameYear); year <= lastYear; ++year)
        for (int32_t row = 1; row <= GameRowsPerYear; ++row) {
            const TGameEntry& game = world.Games[year][row];
            if (game.Platform != platform || game.Genre != genre ||
                game.ReleaseYear > world.Run.CurrentYear + YearsAhead)
                continue;
            // Both ends include the current week: with week 20 of 1985 as now, week 20 of 1985 and
            // week 20 of 1987 count, but week 19 of 1985 and week 21 of 1987 do not.
            if (year == world.Run.CurrentYear && game.ReleaseWeek < world.Run.CurrentWeek)
                continue;
            if (year == world.Run.CurrentYear + YearsAhead &&
                game.ReleaseWeek > world.Run.CurrentWeek)
                continue;
            ++count;
        }
    return std::to_string(count);
}

std::vector<std::vector<std::string>> EngineGridRows(const TWorld& world, int32_t platform)
{
    std::vector<std::vector<std::string>> rows;
    // Key 0 is the "Choose Platform" item, which gives an empty grid.
    if (platform <= 0)
        return rows;
    for (int32_t genre = 1; genre <= MaxGenres; ++genre) {
        const TGenre& entry = world.Genres[genre];
        if (entry.YearAvailable > world.Run.CurrentYear || Blank(entry.Name.View()))
            continue;
        std::string own = "No engine";
        // The grid test comes first and short-circuits, so the table is not read out of range. A
        // platform or genre outside the engine grid still gets its row, with "No engine" in both
        // engine columns.
        if (InEngineGrid(platform, genre) && world.GameState.Engines[platform][genre].Score >= 1)
            own = std::to_string(world.GameState.Engines[platform][genre].Score);
        rows.push_back({entry.Name.Str(), BestRivalEngineText(world, platform, genre), own,
                        CountUpcomingGenreReleases(world, platform, genre)});
    }
    return rows;
}
