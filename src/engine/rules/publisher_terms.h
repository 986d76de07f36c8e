#pragma once
// A computer-run company's terms for publishing the player's game (share
// of the sales, weekly output, advertising) and whether it may publish it
// at all: the publisher screen lists them, the publishing deal signs them.

#include <cstdint>
#include <unordered_set>

struct TWorld;
struct TGameState;

// A company that acts this year and whose number a game can carry: games
// name their company in 16 bits, where 0 means none and 9999 in-house.
bool PublisherCompanyActs(const TWorld& world, int32_t company);
// The company numbers of the release-table rows in the years that list a
// publisher, gathered in one pass over the table.
std::unordered_set<int32_t> CompanyNumbersWithGames(const TWorld& world);

// The public image of the software side averaged over regions 1..7 (a sum
// of 0 or 1 is taken as it is).
int32_t AverageSoftwareImage(const TGameState& state);

// The share of the sales (in %) the company wants for the game, the game
// level included.
int32_t PublisherShareWanted(const TWorld& world, int32_t company);
// The copies the company produces a week: a multiple of 2000.
int32_t PublisherWeeklyOutput(const TWorld& world, int32_t company);
// The strength of the company's advertising.
int32_t PublisherAdvertisingScore(const TWorld& world, int32_t company);

// A company may publish the player's game when it acts this year, has a
// number a game can name it by (not 0, not the in-house 9999) and has games
// in the release table: in the last years or the coming three.
bool PublisherListed(const TWorld& world, int32_t company);
