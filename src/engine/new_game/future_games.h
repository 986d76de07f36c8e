#pragma once
// The games of the years after the database: copies of database games of
// 2007..2011 put on the fantasy platforms in their launch years, each
// source's copies under one new title.

#include <cstdint>
#include <string>

struct TWorld;
struct TGameDatabase;
class TGameSetupObserver;

inline constexpr int32_t FutureGamePasses = 650;
// Future games fill a year up to this row.
inline constexpr int32_t FutureGameRowLimit = 2100;

// A new title from an old one: a year or two-digit year in it becomes the
// number; otherwise sequel marks are cut off and a word from an older
// game's title is added.
std::string MakeNewGameName(TWorld& world, const std::string& title, int32_t number);

// The future-games step of the set-up; the fantasy platforms are
// firstFantasy .. firstFantasy + 13.
void AddFutureGames(TWorld& world, const TGameDatabase& db, int32_t firstFantasy,
                    TGameSetupObserver& observer);
