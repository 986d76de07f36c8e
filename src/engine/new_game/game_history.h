#pragma once
// A new game's release table: every game of the database's games grid,
// one entry per platform, sorted into the year it comes out, with its
// rating, selling regions, release week and the sports licence tags.

#include <cstdint>
#include <string>

class TRandom;
struct TWorld;
struct TGameEntry;
struct TGameDatabase;
class StringTable;
class TGameSetupObserver;

// Database games fill a year up to this row; the rows after are left for
// future games and for the games made during play.
inline constexpr int32_t DatabaseGameRowLimit = 2400;

// 60 + random(40), plus 20 for an "All Bonus" and 10 for each of the
// platform, genre and year bonuses of the games grid's row (60..149).
int32_t GameRatingFromBonuses(TRandom& random, const StringTable& games, int32_t row);

// Selling regions of a game entry (bit r-1 for region r): region 1, the
// western and other regions for computer and handheld games, region 2 for
// console and handheld games; a game rated above 95 sells everywhere. After
// 1990 (the current year) computer and handheld games sell in regions 8 and 9 too.
int16_t ReleaseRegionsFor(const std::string& platformName, int32_t rating, int32_t currentYear);

// The release week rules that follow the random week: top games at game
// level 2 or 3 come late in the year, and games of the platform's launch
// year one to three weeks after the launch.
void ApplyReleaseWeekRules(TWorld& world, TGameEntry& entry, int32_t platform, int32_t year);

// The games step of the set-up. The fantasy platforms are firstFantasy ..
// firstFantasy + 13; games after 2004 are also put on some of them (and on
// the two newest real consoles), which the games grid keeps for the run.
void AddDatabaseGames(TWorld& world, TGameDatabase& db, int32_t firstFantasy,
                      TGameSetupObserver& observer);
