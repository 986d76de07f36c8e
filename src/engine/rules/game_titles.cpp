#include "engine/rules/game_titles.h"

#include <algorithm>

#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr int32_t FirstSequelYear = 1980;
// The years whose titles a new game's title may not repeat; titles of
// later years are free to take.
constexpr int32_t FirstTakenTitleYear = 1978;
constexpr int32_t LastTakenTitleYear = 2011;

std::string TitleKey(std::string_view title)
{
    return UpperCaseText(TrimChar(title, ' '));
}

int32_t RowsInYear(const TWorld& world, int32_t year)
{
    return std::clamp(world.ReleaseCount[year], 0, GameRowsPerYear);
}

int32_t LastSequelYear(const TWorld& world)
{
    return std::min(world.Run.CurrentYear, LastGameYear);
}

} // namespace

bool IsGameTitleFree(const TWorld& world, std::string_view title)
{
    const std::string key = TitleKey(title);
    for (int32_t year = FirstTakenTitleYear; year <= LastTakenTitleYear; ++year)
        for (const TGameEntry& game : world.Games[year])
            if (!game.Title.Empty() && TitleKey(game.Title.View()) == key)
                return false;
    return true;
}

bool SequelAlreadyMade(const TWorld& world, int32_t year, int32_t row)
{
    const TGameEntry& entry = world.Games[year][row];
    for (int32_t y = FirstSequelYear; y <= LastSequelYear(world); ++y)
        for (int32_t r = 1; r <= RowsInYear(world, y); ++r) {
            const TGameEntry& other = world.Games[y][r];
            if (other.SequelMade && other.SequelNumber == entry.SequelNumber &&
                other.Title.View() == entry.Title.View())
                return true;
        }
    return false;
}

bool IsSequelCandidate(const TWorld& world, int32_t year, int32_t row)
{
    if (year < FirstSequelYear || year > LastSequelYear(world) || row < 1 ||
        row > RowsInYear(world, year))
        return false;
    const TGameEntry& game = world.Games[year][row];
    return game.IsPlayerGame && game.Released && !game.SequelMade &&
           !SequelAlreadyMade(world, year, row);
}

std::string SequelName(std::string_view prequelTitle, int32_t prequelNumber)
{
    std::string title(prequelTitle);
    // A sequel's title ends in its number; the next one replaces it.
    const std::string suffix = " " + std::to_string(prequelNumber);
    if (prequelNumber > 1 && title.size() >= suffix.size() &&
        title.compare(title.size() - suffix.size(), suffix.size(), suffix) == 0)
        title.resize(title.size() - suffix.size());
    return title + " " + std::to_string(prequelNumber + 1);
}
