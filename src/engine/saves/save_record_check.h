#pragma once
// Checks a saved-game record before anything of it reaches the tables: every
// value that the game indexes a table with or divides by, every year, week,
// wage and figure whose weekly arithmetic could overflow from an edited
// value, and the length byte of every text, must lie in its range; a game
// row must hold a game of its own year; the teams must agree with the people
// (save_team_check.h); the player's own record must be the one the company
// record names. Only the parts that loading copies are checked (game rows
// 1..2500, genres 1..30).

#include <string>

struct TSaveGame;
struct TWorld;

// An empty text when the record may be loaded; otherwise the first value
// found outside its range, e.g. "TGameState.GameLevel is 7, not 1..3".
std::string CheckSaveRecord(const TSaveGame& record);
// The same checks of a running game's tables, which a save of the game now
// would be refused for: the game must never reach a state its own load
// refuses. The tables are read in place, so the whole-game checks can run
// them every week.
std::string CheckSaveRecord(const TWorld& world);
