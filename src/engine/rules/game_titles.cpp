#include "engine/rules/game_titles.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr int32_t FirstSequelYear = 1980;
// The years whose titles a new game's title may not repeat; titles of
// later years are free to take.
constexpr int32_t FirstTakenTitleYear = 1978;
constexpr int32_t LastTakenTitleYear = 2011;

// The title without its outer blanks, as a view into it.
std::string_view TrimmedTitle(std::string_view title)
{
    const size_t first = title.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return title.substr(first, title.find_last_not_of(' ') - first + 1);
}

// Whether the title, trimmed and upper-cased, equals the key. It maps each
// byte as it compares, so the weekly check over every stored title builds
// no upper-cased copies.
bool TitleHasKey(std::string_view title, std::string_view key,
                 const std::array<unsigned char, 256>& upper)
{
    const std::string_view trimmed = TrimmedTitle(title);
    if (trimmed.size() != key.size())
        return false;
    for (size_t i = 0; i < key.size(); ++i)
        if (upper[static_cast<unsigned char>(trimmed[i])] != static_cast<unsigned char>(key[i]))
            return false;
    return true;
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
    const std::string key = UpperCaseText(TrimmedTitle(title));
    const std::array<unsigned char, 256>& upper = UpperCaseTable();
    for (int32_t year = FirstTakenTitleYear; year <= LastTakenTitleYear; ++year)
        for (const TGameEntry& game : world.Games[year])
            if (!game.Title.Empty() && TitleHasKey(game.Title.View(), key, upper))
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
