#pragma once
// The release table Games: adding the player's finished games, ports of
// rival games onto the player's platforms, games promised by publisher
// deals; the counting queries over it; and the publisher-deal slots of a
// platform task.
//
// A row is in use when its title is not empty; rows of a year are filled
// from 1 upward and ReleaseCount of the year is the highest row in use. The
// queries look at the rows in use among 1..ReleaseCount of each year.

#include <cstdint>
#include <string>
#include <vector>

struct TWorld;
struct TGameEntry;

#include "model/game_run.h"

// Copies the game of a task into the first free row of the year (searching
// upward from the year's ReleaseCount), with its expenses set to the task's
// cost shared among the platforms. Returns the row, or 0 when the year lies
// outside the table or all its rows are used (nothing is written then).
int32_t AddReleaseRow(TWorld& world, int32_t slot, int32_t year, int32_t platformCount);

int32_t CountReleasesOnPlatform(const TWorld& world, int32_t platform, int32_t year);
int32_t CountReleasesInGenre(const TWorld& world, int32_t genre, int32_t year);
// Games on the platform from 1978 up to now (current-year games only once
// their week has come); also stored in TPlatform.GameCount.
int32_t CountPlatformGames(TWorld& world, int32_t platform);
// Games on the platform in the year and the two years after it.
int32_t CountPlatformReleasesAhead(const TWorld& world, int32_t platform, int32_t year);
// CountPlatformReleasesAhead of every platform number at once, in one pass
// over the three years: element p holds platform p's count (the vector
// covers every number a game row can name).
std::vector<int32_t> CountReleasesAheadByPlatform(const TWorld& world, int32_t year);
int32_t CountCompanyReleases(const TWorld& world, int32_t firstYear, int32_t lastYear,
                             int32_t companyNum);
// Counts the company's games in the years and lists its hits (review score
// above 90) once per title: "Title(Superb), Other(Good)".
int32_t ListCompanyHits(const TWorld& world, int32_t firstYear, int32_t lastYear,
                        int32_t companyNum, std::string& text, int32_t& listed);
// Whether a game of that title (compared in capitals) is on the platform in
// the years 1978 .. current year + 2.
bool GameTitleOnPlatform(const TWorld& world, int32_t platform, const std::string& title);

// Adds a copy of the source game for the platform a few weeks after the
// current week of the given year (3 + 0..25 weeks; past week 52 it moves to
// the next year), not yet released. Returns the row, or 0 when that year
// lies outside the table or is full.
int32_t AddLaterRelease(TWorld& world, const TGameEntry& source, int32_t platform, int32_t year);

// Rival games ported to the platform under its publisher deals.
void ReleasePublisherPorts(TWorld& world, int32_t platform);
// A game released in the given row of the current year may be ported to
// the player's own platforms on the market.
void AddPortReleases(TWorld& world, int32_t ignored, int32_t year, int32_t row);

// Publisher-deal slots of a platform task's platform copy.
int32_t CountPlatformDeals(const TWorld& world, int32_t slot);
// False (nothing stored) when all ten slots are used.
bool AddPlatformDeal(TWorld& world, int32_t company, int32_t slot, int32_t games);
bool HasPlatformDeal(const TWorld& world, int32_t company, int32_t slot);
