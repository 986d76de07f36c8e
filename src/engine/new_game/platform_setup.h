#pragma once
// A new game's platforms, fantasy platforms, chips and empty engine grids,
// made from the game database's platform and chip grids.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct TWorld;
struct TGameState;
struct TGameDatabase;
class TGameSetupObserver;

// Real platform names by kind, each list a text of names separated by
// blanks; a platform's kind is found by a case-insensitive search of its
// whole name inside these texts.
extern const std::string_view ConsolePlatformNames;
extern const std::string_view HandheldPlatformNames;
extern const std::string_view ComputerPlatformNames;

// The platforms of the future that follow the database's platforms.
struct TFantasyPlatform {
    std::string_view Name;
    int32_t Year;
    uint8_t Kind; // the non-computer ones are stored with the handheld code
};
inline constexpr int FantasyPlatformCount = 14;
extern const std::array<TFantasyPlatform, FantasyPlatformCount> FantasyPlatformTable;

// 0 computer, 1 console, 2 handheld: handheld when the handheld list holds
// the name, then computer when the computer list does, then console when
// the console list does (a later match wins); 0 when none does.
uint8_t PlatformKindOf(const std::string& name);

// Every cell of both engine grids empty and zero.
void ClearEngines(TGameState& state);

// Platform i from row i of the platform grid, then the fourteen fantasy
// platforms in the slots after the last database platform. Returns the
// first fantasy platform's index.
int32_t SetupPlatforms(TWorld& world, const TGameDatabase& db, TGameSetupObserver& observer);

// Chip i from row i of the chip grid (rows 2 and below; row 1 is the
// file's header line).
void SetupChips(TWorld& world, const TGameDatabase& db, TGameSetupObserver& observer);
