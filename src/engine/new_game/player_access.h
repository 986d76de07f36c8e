#pragma once
// The player skill choice made while a world is set up, and the access
// codes that guard the start screen's ways into the database screen.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/player_skill_choice.h"
#include "model/world_tables.h"

#include "model/game_run.h"

inline constexpr std::array<std::string_view, 5> SpecialSkillNames = {
    "Programming", "Designing", "Graphics", "Hardware", "Leadership"};
inline constexpr int DefaultSkillIndex = 4; // "Leadership"
inline constexpr int PlayerAgeLow = 16;
inline constexpr int PlayerAgeHigh = 40;
inline constexpr int PlayerAgeDefault = 20;

// Codes compared exactly, letter case counting.
bool IsDatabaseCode(const std::string& text);
bool IsRebuildCode(const std::string& text);
bool IsNewModCode(const std::string& text);

// Before the form shows: age 30 and skill 0 until OK is pressed.
void ResetPlayerBonus(TGameRun& run);

// The platform entries: every platform released after 1960 and not after
// the start year, its name beside its index.
std::vector<TKnownPlatformEntry> KnownPlatformEntries(const TPlatformTable& platforms,
                                                      int startYear);
