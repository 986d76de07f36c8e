#pragma once
// The rules of the tools window: the price of a development tool licence
// and of copy protection by the platform's age, the platforms the window
// lists, and the texts that describe a platform's copy protection.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules/keyed_item.h"

struct TGameRun;
struct TWorld;
struct TGameState;

// The three development tools of a platform.
enum class TDevTool { Code, Gfx, Editor };

// The highest tool level; nothing better can be bought.
inline constexpr int32_t MaxToolLevel = 4;

// The name of each tool level 0..4.
extern const std::array<const char*, 5> ToolLevelNames;
// The level's name; an empty text outside 0..4.
std::string ToolLevelName(int32_t level);

// Percent applied to every price of the window by the years a platform has
// been on the market (currentYear - releaseYear): 230 for a platform of this
// year or still to come, falling to 80 after seven years.
int32_t ToolAgeFactor(int32_t currentYear, int32_t releaseYear);

// The price of the step from level to level + 1: the tool's base price per
// level (code 40,000, graphics 50,000, game editor 25,000) / 100 x factor x
// level.
int32_t ToolUpgradePrice(TDevTool tool, int32_t level, int32_t factor);

// The tool's level for the platform (1..MaxPlatforms).
uint8_t& ToolLevel(TGameState& state, TDevTool tool, int32_t platform);
uint8_t ToolLevel(const TGameState& state, TDevTool tool, int32_t platform);

// True when a platform released in (year, week) is known at the current
// date of the run: released at most one year from now.
bool PlatformKnown(const TGameRun& run, int32_t year, int32_t week);

// Every platform with a name that is known, in table order.
std::vector<int32_t> KnownPlatforms(const TWorld& world);

// The platform choice of the tools, copy-protection and engine panels:
// "Choose Platform" (key 0), then every known platform as its name, keyed by
// its index.
inline constexpr const char* ChoosePlatformItem = "Choose Platform";
std::vector<TKeyedItem> ToolsPlatformItems(const TWorld& world);

// The text that describes a working protection of this strength.
std::string AntiPiracyStatusText(int32_t strength);

// The two kinds of copy protection for sale.
enum class TProtection { Standard, Advanced };

// A new price for the protection: (350 + 0..149) or (550 + 0..249) x the
// platform's age factor. Draws from the game's generator at every call.
int32_t DrawProtectionPrice(TWorld& world, int32_t platform, TProtection kind);

// True while the platform has a protection that crackers have not broken.
bool ProtectionWorking(const TWorld& world, int32_t platform);
