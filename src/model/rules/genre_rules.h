#pragma once
// The periodic update of each genre's popularity and trend from the games
// coming out in it, and the bonus a genre's trend gives.

#include <cstdint>

struct TWorld;

// For every named genre: popularity from the good games of the current and
// the next two years plus the trend bonus, then the trend moves one step
// (and now and then three, with a software news item). Popularity ends in
// 50..100 and the trend in -4..4.
void UpdateGenreInterest(TWorld& world);
// For every named genre: the activity the weekly update stores (the weighted
// count of good games of the current and the next two years), leaving the
// popularity and trend as they are. A new world holds the database's count
// of all the genre's games there until its first update.
void RecountGenreActivity(TWorld& world);
// TGenre.Trend x 8; 0 for a genre outside the table.
int32_t GenreInterestBonus(const TWorld& world, int32_t genre);
