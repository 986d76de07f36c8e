/*
 * Turns the platform, genre and game tables into the filter lists of a release calendar and into
 * the styled text of a single week. The filter lists carry table indexes as keys, and a choice
 * made from them comes back as the criteria for the week's text. Within a week, platforms are
 * written before games, and a game's review score decides both its font and whether it is listed.
 * Everything is computed from the world passed in, without changing it.
 */
#include "engine/views/release_calendar_view.h"

#include <algorithm>

#include "model/rules/name_lookups.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// Inclusive lower bounds: 55..80 is mediocre, 81..105 average and 106 upwards good.
constexpr int32_t MediocreFrom = 55;
constexpr int32_t AverageFrom = 81;
constexpr int32_t GoodFrom = 106;
constexpr int TitleWidth = 25;

bool BlankName(const std::string& text)
{
    // An empty name counts as blank as well, since the search then finds nothing.
    return text.find_first_not_of(' ') == std::string::npos;
}

} // namespace

bool PlatformInCalendarWindow(const TWorld& world, int32_t year, int32_t week)
{
    // There is no lower limit, so platforms already out are offered too. In week 20 of 1990 this
    // accepts all of 1991 and 1992 from week 20 on, but nothing in 1993.
    return year < world.Run.CurrentYear + 2 ||
           (year == world.Run.CurrentYear + 2 && world.Run.CurrentWeek <= week);
}

bool GenreAvailableNow(const TWorld& world, int32_t year)
{
    return world.Run.CurrentYear >= year;
}

TCalendarFilters CalendarFilters(const TWorld& world)
{
    TCalendarFilters filters;
    // Key 0 is free for "All" because the table loops start at 1, and CalendarWeek reads 0 as no
    // filter.
    filters.ComboBox3.push_back({"All", 0});
    for (int32_t platform = 1; platform <= MaxPlatforms; ++platform) {
        const TPlatform& record = world.Platforms[platform];
        const std::string name = record.Name.Str();
        // Skipped records make list positions differ from table indexes, which is why each item
        // carries its index as key.
        if (!BlankName(name) &&
            PlatformInCalendarWindow(world, record.ReleaseYear, record.ReleaseWeek))
            filters.ComboBox3.push_back({name, platform});
    }
    filters.ComboBox4.push_back({"All", 0});
    for (int32_t genre = 1; genre <= MaxGenres; ++genre) {
        const TGenre& record = world.Genres[genre];
        const std::string name = record.Name.Str();
        if (!BlankName(name) && GenreAvailableNow(world, record.YearAvailable))
            filters.ComboBox4.push_back({name, genre});
    }
    for (int32_t offset = 0; offset < CalendarYears; ++offset)
        filters.ComboBox1.push_back({std::to_string(world.Run.CurrentYear + offset), offset});
    filters.dxContainer1 = "Current date : Week " + std::to_string(world.Run.CurrentWeek) + ", " +
                           std::to_string(world.Run.CurrentYear);
    return filters;
}

bool CalendarBand(int32_t reviewScore, const TCalendarChoice& choice, TCalendarFont& font)
{
    // Tested from the highest band down, so each test needs only its lower bound. Good games
    // ignore the tick boxes.
    if (reviewScore >= GoodFrom) {
        font = TCalendarFont::Good;
        return true;
    }
    if (reviewScore >= AverageFrom) {
        font = TCalendarFont::Average;
        // The font is set even when the tick box hides the game, so callers must go by the return
        // value.
        return choice.ShowAverage;
    }
    if (reviewScore >= MediocreFrom) {
        font = TCalendarFont::Mediocre;
        return choice.ShowMediocre;
    }
    return false;
}

std::vector<TCalendarRun> CalendarWeek(const TWorld& world, int32_t year, int32_t week,
                                       const TCalendarChoice& choice)
{
    std::vector<TCalendarRun> runs;
    // Heading and closing line are written even for a week without releases, so the result has at
    // least two runs.
    runs.push_back({"[ Week " + std::to_string(week) + ", " + std::to_string(year) + " ]\r\n",
                    TCalendarFont::Week});
    // The platform and genre filters do not apply here; they narrow only the games.
    if (choice.ShowConsoles)
        for (int32_t platform = 1; platform <= MaxPlatforms; ++platform) {
            const TPlatform& record = world.Platforms[platform];
            if (record.ReleaseYear != year || record.ReleaseWeek != week ||
                BlankName(record.Name.Str()))
                continue;
            runs.push_back({PlatformNameOf(world, platform) + " (" +
                                std::to_string(record.TechLevel) + ")\r\n",
                            TCalendarFont::PlatformBold});
        }
    // The calendar offers two years past the current one; a year past the
    // games table has no games to list.
    if (choice.ShowGames && TGameTable::InRange(year)) {
        // The stored count is capped so that the 1-based row cannot pass the end of the year's
        // rows.
        const int32_t count = std::min<int32_t>(world.ReleaseCount[year], GameRowsPerYear);
        for (int32_t row = 1; row <= count; ++row) {
            const TGameEntry& game = world.Games[year][row];
            if ((choice.Genre != 0 && game.Genre != choice.Genre) ||
                (choice.Platform != 0 && game.Platform != choice.Platform) ||
                game.ReleaseWeek != week)
                continue;
            TCalendarFont band = TCalendarFont::Week;
            if (!CalendarBand(game.ReviewScore, choice, band))
                continue;
            // Three runs form one line of the calendar, and only the last of them carries the line
            // break.
            runs.push_back({TruncateWithSuffix(game.Title.Str(), TitleWidth, ".."), band});
            runs.push_back({"/", TCalendarFont::Mediocre});
            runs.push_back(
                {PlatformNameOf(world, game.Platform) + "\r\n", TCalendarFont::PlatformName});
        }
    }
    runs.push_back({" \r\n", TCalendarFont::Week});
    return runs;
}
