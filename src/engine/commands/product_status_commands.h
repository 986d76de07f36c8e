#pragma once
// What the player does with a finished product from the product status
// window: a platform's unit price, budget pricing of a released game, a
// release analysis, a platform advertising campaign, a lower-production-cost
// task and the three engine tasks (upgrade, genre upgrade, update). Each
// command checks first and, when it refuses, returns the player's message
// and changes nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/command_result.h"

struct TWorld;

inline constexpr int32_t MinPlatformPrice = 50;
inline constexpr int32_t MaxPlatformPrice = 3000;
inline constexpr uint8_t BudgetGamePrice = 25;
inline constexpr int64_t ReleaseAnalysisCost = 5000;
inline constexpr uint8_t MaxEngineCodeLevel = 10;
inline constexpr uint8_t MaxEngineGenreLevel = 5;
inline constexpr int32_t MaxEngineUpdateLevel = 40;

// A product with a row of 0 or below is a platform, else a game.
inline bool IsPlatformProduct(int32_t row)
{
    return row <= 0;
}

// The price box read as the window reads it: a whole number (blanks around
// it aside) kept within MinPlatformPrice..MaxPlatformPrice, and the text the
// box then shows. The number is read at full width before it is limited, so
// a long row of digits becomes the highest price rather than a wrapped
// 32-bit value. Valid is false, and the box keeps its text, for anything
// that is not a whole number. Limited is true when the number lay outside
// the range and Price is the nearest end of it.
struct TPriceEntry {
    bool Valid = false;
    bool Limited = false;
    int32_t Price = 0;
    std::string Text;
};
TPriceEntry PriceFromText(std::string_view text);

// What the window tells the player about an entry it cannot take as typed:
// text that is not a whole number is refused, a number outside the range is
// moved to its end. Ok for a number taken as typed.
TCommandResult PriceEntryNotice(const TPriceEntry& entry);

// The window sets a platform's price only: a game keeps its price until
// budget pricing lowers it, so for a game (a row above 0) the click is
// refused with that reason instead of a word on a price it does not set.
TCommandResult CheckPriceSetting(int32_t row);

// True when the price is above the platform's current one: the window asks
// before it raises a price, as a raise costs popularity.
bool IsPriceRaise(const TWorld& world, int32_t platform, int32_t price);

// Sets the platform's unit price. A raise by D first costs popularity, each
// step only while popularity is above 10: 7 %; 7 % more when 5 + random(5)
// is below D; 15 % when 5 + random(15) is below D; 15 % when 10 + random(25)
// is below D; 30 % when D is above 50. Refused for a free platform record
// and a price outside MinPlatformPrice..MaxPlatformPrice.
TCommandResult SetPlatformPrice(TWorld& world, int32_t platform, int32_t price);

// Switches a game to the budget price of 25; its rating rises by a sixth of
// its review score (up to the field's 255). Refused, silently (no caption),
// for a game already at 25 or below and for a free row.
TCommandResult SwitchToBudgetPricing(TWorld& world, int32_t year, int32_t row);

// Pays for the analysis of a release; there is no funds check, the cash may
// go negative.
TCommandResult BuyReleaseAnalysis(TWorld& world);

// Books the platform for the advertising screen (ProjectScreens.AdPlatform
// and AdProductRow). Refused while a campaign for it still runs, with the
// weeks it has left.
TCommandResult BeginPlatformAdvertising(TWorld& world, int32_t platform, int32_t row);

// Refused when no team is idle.
TCommandResult LowerCostAllowed(const TWorld& world);
// The question before a lower-cost task and the header of its duration
// dialog, both naming the platform.
std::string LowerCostQuestion(const TWorld& world, int32_t platform);
std::string LowerCostDurationHeader(const TWorld& world, int32_t platform);
// Starts the task "Cost <name>" for the platform on the market with the team
// for the weeks; slot receives the task. Refused for no team (the player
// cancelled the team choice), a team without members or already working, a
// platform that is not on the market, and a full task table.
TCommandResult StartLowerCostTask(TWorld& world, int32_t platform, int32_t weeks, int32_t team,
                                  int32_t& slot);

enum class TEngineTask { Upgrade, GenreUpgrade, Update };

// The work of the engine task on the engine (platform, genre) of the grid.
int32_t EngineTaskWork(const TWorld& world, int32_t platform, int32_t genre, TEngineTask task);
// Refused when the engine is already at the highest level the task reaches,
// or when the keys are outside the engine grid.
TCommandResult EngineTaskAllowed(const TWorld& world, int32_t platform, int32_t genre,
                                 TEngineTask task);
// Starts the task with the team whose leader leads it; slot receives the
// task. The task carries a copy of the engine with the task's change made
// and the score it will have; the two upgrades also carry the game of the
// engine licensing deal (its year and row). Refused as EngineTaskAllowed
// refuses, for a team without a leader, for a leader whose programming (an
// engine upgrade) or design (a genre upgrade) is below the next level (his
// favourite platform or genre counts one more), for a team already working
// and for a full task table.
TCommandResult StartEngineTask(TWorld& world, int32_t platform, int32_t genre, TEngineTask task,
                               int32_t team, int32_t dealYear, int32_t dealRow, int32_t& slot);
// The notice shown once the task has started.
struct TNoticeText {
    std::string Caption;
    std::string Text;
};
TNoticeText EngineTaskStartedNotice(TEngineTask task);
