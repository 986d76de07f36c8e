#pragma once
// Checks a saved-game record before anything of it reaches the tables: every
// value that the game indexes a table with or divides by, every year, week,
// wage and figure whose weekly arithmetic could overflow from an edited
// value, and the length byte of every text, must lie in its range; a game
// row must hold a game of its own year; the teams must agree with the people
// (save_team_check.h). Only the parts that loading copies are checked (game
// rows 1..2500, genres 1..30).

#include <string>

struct TSaveGame;

// An empty text when the record may be loaded; otherwise the first value
// found outside its range, e.g. "TGameState.GameLevel is 7, not 1..3".
std::string CheckSaveRecord(const TSaveGame& record);
