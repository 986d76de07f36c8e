#pragma once
// The active player's own platform, as pure functions of the world like the
// rest of its plan:
// - In the years PlatformFirstYear..PlatformLastYear, while the company has
//   no factory and no platform of its own, the factory's construction once
//   the company can carry the venture (FactoryAffordable): the factory,
//   its upkeep and a platform team's wages for years, with no game income
//   from that team meanwhile.
// - From the factory's construction until the platform is the company's
//   own, the hires are hardware people for PlatformTeam (a team the game
//   teams never reach), the first of them one whose leadership allows
//   TeamTarget members; the team makes no games meanwhile: a starting
//   team's hardware skill would need decades for a platform of its time.
// - With a factory, no platform design running and no platform of its own,
//   a design by PlatformTeam when it is idle, the cash is above
//   PlatformCashReserve and the team finishes it within MaxDesignWeeks: the first primary CPU of
//   its grid, the second graphics and sound chips when the grids list three or more (else the
//   first), "Console", the board at miniature level 10 with the chips laid far apart, one board
//   test that must pass, the overview's first choices and the name "Orbit <year>".
// - A finished platform of the company that no assembly line makes goes on
//   the first line of the factory.
// - A ready platform with units in stock is released.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/active_player/play_step.h"
#include "model/command_result.h"

struct TWorld;

// A design's work grows by 2000 points a year while a team's hardware skill
// grows slowly: from 1985 a team of four finishes one within MaxDesignWeeks.
inline constexpr int32_t PlatformFirstYear = 1985;
inline constexpr int32_t PlatformLastYear = 1994;
inline constexpr int64_t FactoryCashFactor = 2;
inline constexpr int64_t FactoryYearsOfWages = 10;
inline constexpr int64_t FactoryIncomeFactor = 5;
inline constexpr int64_t PlatformCashReserve = 2000000;
inline constexpr int32_t MaxDesignWeeks = 260;
inline constexpr int32_t PlatformMiniatureLevel = 10;
inline constexpr int32_t PlatformTeam = 20; // the last team: game hires fill the first ones

// Whether the company is on its way to a platform: in the platform years,
// with a factory built or being built, and no platform of its own yet.
bool PlatformTeamWanted(const TWorld& world);

// The year's wages of the staff with a platform team of TeamTarget more at
// the staff's average wage.
int64_t YearWagesWithPlatformTeam(const TWorld& world);

// Whether the company builds the factory: the cash net of the loan pays
// FactoryCashFactor times its price and FactoryYearsOfWages years of the
// wages with a platform team, and the income of the past 52 weeks is
// FactoryIncomeFactor times those wages.
bool FactoryAffordable(int64_t netCash, int64_t factoryPrice, int64_t pastYearIncome,
                       int64_t yearWagesWithTeam);

// The factory, design, assembly line and release steps of the week, in that
// order. The team of a planned design is busy for the week's games.
void PlanPlatformSteps(const TWorld& world, std::vector<TPlayStep>& steps);

// The design step for the team (chips, type, board and name) with the
// board test passed on it; nothing when the team is not idle, a grid lists
// no chip or the board does not pass.
std::optional<TPlayStep> PlanPlatformDesign(const TWorld& world, int32_t team);

// Where a chip of the plain design lies on the board at miniature level 10;
// (-1, -1) for a chip the design does not put on the board.
struct TBoardPlace {
    int Left = -1;
    int Top = -1;
};
TBoardPlace TidyBoardPlace(int chip);

// The team of a design step the week plans, 0 for none.
int32_t PlannedDesignTeam(const std::vector<TPlayStep>& steps);

// Carries out a platform step through the commands; false when the step is
// of another kind.
bool ApplyPlatformStep(TWorld& world, const TPlayStep& step, TCommandResult& result);
