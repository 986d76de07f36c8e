#pragma once
// Rival games coming out: a row of the release table becomes a released
// game, the developer's programmers lift its rating, and the platform, the
// genre, older games, the engine grids and the developer's cash react.
// PopulateReleases releases the past years once when a world is made;
// FindNewReleases releases the rows of the current week each turn.
// ReleaseCpus brings the chips of the chip table out on their dates.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

struct TWorld;
class StringTable;

// True when word occurs anywhere in text, ignoring the case of letters.
// An empty word occurs nowhere.
bool TextContains(std::string_view text, std::string_view word);

// Releases every eligible row (not released, rated above 50) of the years
// 1977 .. the year before the current one. companyGrid is the database's
// company grid, whose column 4 names the company record that pays.
// progress hears the number of years and how many are done, first with
// none done and then before each year.
using TYearProgress = std::function<void(int32_t years, int32_t done)>;
void PopulateReleases(TWorld& world, const StringTable& companyGrid, const TYearProgress& progress);
// Releases the eligible rows of the current year whose week has come;
// mailOnSoftwareNews is the desktop's "Mail on software news" box. The
// first form reads the program's database.
void FindNewReleases(TWorld& world, bool mailOnSoftwareNews = true);
void FindNewReleases(TWorld& world, const StringTable& companyGrid, bool mailOnSoftwareNews);
// Releases the chips whose date has come, cuts older chips' prices and
// announces new chips.
void ReleaseCpus(TWorld& world);

// The room left on the market for a game of this score on the platform in
// the genre, from the games of the last three years: 1..100.
int32_t ReleaseMarketRoom(const TWorld& world, int32_t score, int32_t platform, int32_t genre);
// Weaker released games of the last three years on the platform lose
// rating, those of the same genre more.
void DemoteOlderGames(TWorld& world, int32_t score, int32_t platform, int32_t genre);
// ReleaseMarketRoom, then DemoteOlderGames, over the games in one pass.
int32_t ReleaseMarketRoomThenDemote(TWorld& world, int32_t score, int32_t platform, int32_t genre);

// The rows of the last three years and the current one by platform, made
// once for a week's releases. Releasing games changes ratings and adds rows
// at the end of a year, but moves no row and changes no platform, so the
// index stays good through the week's releases; rows added after it was
// made are looked at in full.
class TRecentGamesIndex {
public:
    explicit TRecentGamesIndex(const TWorld& world);
    // ReleaseMarketRoomThenDemote, visiting only the platform's rows.
    int32_t MarketRoomThenDemote(TWorld& world, int32_t score, int32_t platform,
                                 int32_t genre) const;

private:
    struct TRow {
        int32_t year;
        int32_t row;
    };
    int32_t first_;
    int32_t last_;
    std::vector<int32_t> rowsAtStart_;
    std::array<std::vector<TRow>, 256> byPlatform_; // every value a row's platform byte takes
};
// The rating the company's programmers add to its game (0 for no company).
uint8_t CompanyCodingBonus(TWorld& world, int32_t companyNumber);
void ApplyGameScoreToPlatform(TWorld& world, int32_t score, int32_t platform);
void ApplyGameScoreToGenre(TWorld& world, int32_t score, int32_t genre);
// A strong release wears the player's engine for the cell down and may
// become the best rival engine. Cells outside the grids are left alone.
void ApplyReleaseToEngines(TWorld& world, int32_t score, int32_t platform, int32_t genre,
                           int32_t companyNumber);
void CutOlderChipPrices(TWorld& world, int32_t chipType, int32_t speedIndex);
