#pragma once
// The rules of the tools window's engine, game and sequel panels: the
// engine functions of the current era and the work they take, the engine's
// score, the game's work estimate and its options, and the games a sequel
// can follow.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules/keyed_item.h"

struct TWorld;

// The engine features of each era: header lines "*" era ";" first year,
// then up to four lines of a feature name ";" its size, blank lines between.
extern const char* const EngineEvolutionMemo;

// The three function lists of the engine panel, each holding items
// "name (size x k Codelines)": 0 simple (k 5), 1 standard (k 8), 2 advanced
// (k 11), from the three latest eras that have begun by currentYear (the
// latest is the advanced one).
using TEngineFunctionLists = std::array<std::vector<std::string>, 3>;
TEngineFunctionLists FillEngineFunctionLists(const std::string& memo, int32_t currentYear);

// Ticks per list and row.
using TEngineFunctionTicks = std::array<std::vector<bool>, 3>;
// The ticks a new engine starts with: rows 0 and 1 of the simple list, row
// 2 and row 3 of the first list (simple, standard, advanced) that has them.
TEngineFunctionTicks CheckDefaultEngineFunctions(const TEngineFunctionLists& lists);
// The lists work row by row as one choice: a tick clears the row in the
// other lists; a row left without a tick falls back to its simple item, or
// its standard one where the simple list has no such row.
void TickEngineFunction(const TEngineFunctionLists& lists, TEngineFunctionTicks& ticks, int list,
                        int row, bool ticked);

// The four extreme options of the engine panel.
struct TEngineExtremes {
    bool Optimizing = false;
    bool Programming = false;
    bool ArtificialIntelligence = false;
    bool Testing = false;
};

struct TEngineWorkEstimate {
    int32_t Lines = 0;
    int32_t Weeks = 0;
    int64_t Cost = 0;
    std::string LinesText; // lines " Lines"
    std::string WeeksText; // weeks " Week(s)"
    std::string CostText;  // cost " $"
};
// The code lines of the ticked functions with the extremes' share, and the
// weeks and cost at 45 lines a week plus 10 per freelancer; the code editor
// tool of the platform (when above level 1) cuts 15% of the lines per level.
TEngineWorkEstimate EstimateEngineWork(const TWorld& world, const TEngineFunctionLists& lists,
                                       const TEngineFunctionTicks& ticks,
                                       const TEngineExtremes& extremes, double freelancers,
                                       int32_t platform);

// The player's engine score for a platform and genre: 0 unless both are
// chosen, else 40 + 7 x (code level + 1) + 7 x (genre level + 1).
int32_t EngineScoreOf(const TWorld& world, int32_t platform, int32_t genre);

// The engine panel's level lines for the player's engine of a platform and
// genre: its genre level and the code and AI texts of its platform code
// level. Each reads "None" while the genre or the platform is not chosen.
struct TEngineLevelTexts {
    std::string GenreLevel;
    std::string CodeLevel;
    std::string AiLevel;
};
TEngineLevelTexts EngineLevelTexts(const TWorld& world, int32_t platform, int32_t genre);

// The network extra's name by year; empty before 1980.
std::string NetworkFeatureName(int32_t year);

// The work share of the game extras ticked, in percent.
struct TGameExtras {
    bool GameEditor = false;
    bool ModEditor = false;
    bool Multiplayer = false;
    bool Network = false;
    bool Mmo = false;
};
int32_t ExtrasWorkPercent(const TGameExtras& extras);

// The music line for the levels 0..4.
std::string MusicQualityText(int32_t level);

// After the slider moved, moves the other two a step at a time until the
// three (each 1..100) sum to 100. When they cannot move far enough the
// moved slider gives way.
void BalanceGamePanelSliders(std::array<int32_t, 3>& sliders, int moved);

struct TGameWorkEstimate {
    int32_t Total = 0;
    int32_t Programming = 0;
    int32_t Design = 0;
    int32_t Graphics = 0;
};
// The game panel's work estimate for the genre on the ticked platforms,
// with the time sliders (programming, design, graphics) and the extras.
// The tools of platform cut the shares; 0 means no platform.
TGameWorkEstimate EstimateGameWork(const TWorld& world, int32_t genre, int32_t platform,
                                   int32_t tickedPlatforms,
                                   const std::array<int32_t, 3>& timeSliders, int32_t extrasPercent,
                                   double freelancers);

// The name of a sequel to a game: the title (less its last two characters
// when it is itself a sequel), a blank and the next number.
std::string SequelTitle(const std::string& title, int32_t sequelNumber);

// True when a game of the same title and sequel number already has its
// sequel started.
bool SequelAlreadyStarted(const TWorld& world, int32_t year, int32_t row);

// The player's released games a sequel can follow: title, fan base text,
// sales, year and row.
struct TSequelCandidate {
    std::string Title;
    std::string Fans;
    std::string Earnings;
    int32_t Year = 0;
    int32_t Row = 0;
};
std::vector<TSequelCandidate> SequelCandidates(const TWorld& world);

// The genre choice of the engine and game panels: "None" (key 0), then
// every genre on offer by now as its name, keyed by its index.
std::vector<TKeyedItem> PanelGenreItems(const TWorld& world);

// The game panel's platform list for a genre: every known platform for
// which the player has an engine of that genre, as "(Engine:" score ")" and
// the name, keyed by the platform's index. Empty when the player has no
// such engine (or no genre is chosen).
std::vector<TKeyedItem> GamePlatformItems(const TWorld& world, int32_t genre);

// At most this many platforms can be ticked for one game.
inline constexpr int MaxGamePlatforms = 3;
// Applies a click that ticks or unticks row: a tick beyond the limit is
// taken back. Returns whether the row ends up ticked.
bool TickGamePlatform(std::vector<bool>& ticks, int row, bool ticked);
int32_t TickedPlatformCount(const std::vector<bool>& ticks);

// The focus sliders (gameplay, complexity, replayability) and the time
// sliders (programming, design, graphics).
inline constexpr int FocusSliderMin = 1;
inline constexpr int FocusSliderMax = 100;
inline constexpr int TimeSliderMin = 25;
inline constexpr int TimeSliderMax = 100;

// "Cost ", the nearest whole of 500 per freelancer, "$ weekly".
std::string FreelancerCostText(double freelancers);

// "Find" on the engine or the game panel: the leader is the employee whose
// index the leader line carries (0 or an empty record: none). Without a
// leader the options stay shut and no freelancer can be hired; with one the
// freelancers go up to the team size the leader's leadership allows, and
// the engine's extremes open with programming skill (the first two above
// 5, the other two above 3).
struct TPanelLeader {
    bool Found = false;
    std::string Name = "None";
    int32_t Freelancers = 0; // both the maximum and the value
    std::string CostText = "Cost 0$ weekly";
    std::array<bool, 4> ExtremesEnabled{};
};
TPanelLeader FindPanelLeader(const TWorld& world, int32_t employee);

// The engine panel's market box for a platform and genre (both chosen, else
// every line empty).
struct TEngineMarketBox {
    std::string Planned;     // releases planned within two years
    std::string OneYear;     // releases within a year (above 3: six tenths)
    std::string NextRelease; // "Week " week "/" year, or "NA"
    std::string Competitor;  // "None", or the best rival engine and its rating
    int32_t TwoYearCount = 0;
    int32_t OneYearCount = 0;
};
TEngineMarketBox EngineMarketBox(const TWorld& world, int32_t platform, int32_t genre);

// The likely progress of technology for a platform and genre over the 101
// weeks from now: starting from the best rival engine's score (at least
// 50), one point lost every fourth week and five gained for each release of
// the genre on the platform that week.
inline constexpr int TechnologyWeeks = 101;
std::array<int32_t, TechnologyWeeks> TechnologyProgress(const TWorld& world, int32_t platform,
                                                        int32_t genre);
