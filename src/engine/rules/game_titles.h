#pragma once
// Game titles for the game wizard: whether a title is free, which of the
// player's released games may get a sequel, and the sequel's name.

#include <cstdint>
#include <string>
#include <string_view>

struct TWorld;

// False when the title, trimmed and in upper case, equals the title of a
// game of 1978..2011 in the release table (trimmed, upper case).
bool IsGameTitleFree(const TWorld& world, std::string_view title);

// True when a game of 1980..the current year with the same title and
// sequel number as the entry already has a sequel.
bool SequelAlreadyMade(const TWorld& world, int32_t year, int32_t row);

// A released game of the player, of 1980..the current year, that has no
// sequel yet on any platform.
bool IsSequelCandidate(const TWorld& world, int32_t year, int32_t row);

// "Alpha" (sequel number 1) gives "Alpha 2", "Alpha 2" (number 2) "Alpha 3".
std::string SequelName(std::string_view prequelTitle, int32_t prequelNumber);
