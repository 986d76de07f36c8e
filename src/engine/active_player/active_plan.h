#pragma once
// What the active scripted player decides, as pure functions of the world:
// they read the world (and the game clock) only, draw no random number and
// keep nothing between calls, so a screen driver can take the same
// decisions and click the same rows.
//
// The week's plan; its steps come as a member let go or a hire, games,
// releases, repayment (a candidate weighs the cash before the games' costs
// are paid):
// - While the wages outrun the company (WagesOutrunCompany), one member is
//   let go on the staff page and nobody is hired: not the player and no
//   team leader (the page refuses both); from the team that does the least
//   game work a week (coding, design and graphics), the least skilled in
//   those areas, the best paid of equals, the first of those.
// - Every idle team starts a game, while the cash covers the game's costs
//   and keeps GameCashReserve. The wizard's choices: the platform filter
//   "Max. 5 years old"; the first genre of the wizard's list from (games
//   the player has made) modulo the list's length on that this world
//   knows, its first theme; of the filter's rows the released platform on
//   the market with the most units sold (the first of equals) on which a
//   core can be made, else the next by units sold (an old best seller may
//   be too slow for any core); the core design (mode, type, objects,
//   border, effects) with the highest core score among those whose core
//   can be created and whose expected quality stays within
//   MaxPlannedQuality, the first of equals in the lists' order; no extra platform; no extras; music
//   item 1 (2 from 1986, 3 from 1991) and sound item 1 (2 from 1985, 3 from 1990), the levels below
//   which the settings page takes quality off; the focus and scale sliders at 50; the name "<genre>
//   <year> <week>" with " <team>" after it for a team other than 1.
//   A team that would need more than MaxGameWeeks for the core's work in
//   one of its areas (the work over the team's skill in it) starts none.
// - One hire a week while the company has no loan and fewer people than
//   2 + cash / CashPerExtraPerson (at most MaxActiveStaff, the player
//   included): the team is the first team with room (fewer than TeamTarget
//   members and below its leader's limit; an empty team only after a full
//   one). The work area follows the team's size: programmer, graphic
//   artist, designer, programmer. Among the hiring page's candidates of
//   that area under the wage filter HireWageFilter, in list order, the one
//   with the highest skill in the area who talks to the company and takes
//   an offer of at most twice his asking wage and MaxHireWage; the offer is
//   the lowest multiple of 100 he takes. The hire needs the cash to stay
//   above HireCashReserve plus two years of the wages with his, and the
//   wages with his must not outrun the company.
// - Every ready game on the products page is released, except one the
//   company publishes itself with fewer units in stock than the page warns
//   about.
// - With a loan and more cash than RepayCashReserve, one "Repay now" of the
//   cash above the reserve, in whole BankStep steps, at most one click's
//   limit and at most the loan.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/active_player/play_step.h"

struct TWorld;

inline constexpr int64_t GameCashReserve = 50000;
inline constexpr int64_t HireCashReserve = 300000;
inline constexpr int64_t RepayCashReserve = 500000;
inline constexpr int32_t MaxActiveStaff = 8;       // the player included
inline constexpr int32_t TeamTarget = 4;           // members a team is filled up to
inline constexpr int32_t ActivePlatformFilter = 2; // "Max. 5 years old"
// The quality a planned game aims at, at most: a review above 200 counts
// as a flop.
inline constexpr int32_t MaxPlannedQuality = 150;
inline constexpr int32_t HireWageFilter = 10000; // the hiring page's wage filter "10000"
inline constexpr int32_t MaxHireWage = 15000;    // the highest monthly wage offered
inline constexpr int64_t CashPerExtraPerson = 2000000;
// The gameplay slider of every game: a gameplay focus above the genre's
// expected level plus 20 raises the game's gameplay quality week by week,
// a lower one lets it sink and costs review points; the new features the
// rest of the slider buys are blocked most weeks below a focus of 70.
inline constexpr int32_t ActiveGameplayFocus = 98;
// Hires beyond StaffBeforeIncome people (the player included) need the
// income of the past 52 weeks to be WageShareOfIncome times the year's
// wages with the hire, or the cash to pay them YearsOfWagesInCash years:
// the staff cannot shrink again, and games, buildings and taxes take the
// rest.
inline constexpr int32_t StaffBeforeIncome = 4;
inline constexpr int64_t WageShareOfIncome = 2;
inline constexpr int64_t YearsOfWagesInCash = 10;
// The longest a planned game may take its team: a game of the company's
// weakest teams took a decade, and cost its audio up front.
inline constexpr int32_t MaxGameWeeks = 156;

std::vector<TPlayStep> PlanWeek(const TWorld& world);

// The wizard state of the game the team would start now, with its costs in
// GameExternalCosts; nothing when the team is not idle, no platform is
// listed, no genre of the list is this world's or no core can be created.
std::optional<TGameWizardState> PlanGame(const TWorld& world, int32_t team);

// The lowest monthly wage, in steps of 100, the person accepts at his first
// offer, up to twice his asking wage; 0 when he will not talk to the company
// or takes none of those offers.
int32_t HireOfferWage(const TWorld& world, int32_t person);

// The company's income of the last 52 weeks: this year's so far and the
// share of last year's the weeks not yet played this year stand for.
int64_t IncomeOfPastYear(const TWorld& world);

// Whether a hire that brings the monthly wages to monthlyWagesWithHire may
// join a staff of `staff` (the player included): always below
// StaffBeforeIncome, else when pastYearIncome is at least WageShareOfIncome
// times the year's wages or the cash YearsOfWagesInCash times.
bool IncomeCarriesHire(int32_t staff, int64_t monthlyWagesWithHire, int64_t pastYearIncome,
                       int64_t cash);

// Whether the company lets a member go: its staff (the player included) is
// above StaffBeforeIncome, the income of the past 52 weeks is below the
// year's wages, and the cash net of the loan does not pay those wages for
// the years left until the game ends.
bool WagesOutrunCompany(int32_t staff, int64_t yearWages, int64_t pastYearIncome, int64_t netCash,
                        int64_t yearsLeft);

// The turn's questions, answered by ActivePlayerUi.

// The bank screen: what the cash is short of 0 rounded up to whole BankStep
// steps, at most the room under the credit maximum and one click's limit;
// 0 when the cash is not below 0 or the bank lends nothing (room of
// BankStep or less).
int64_t BankBorrowAmount(int64_t cash, int64_t headroom);

// "Repay now" with a loan: the cash above RepayCashReserve in whole BankStep
// steps, at most one click's limit and the loan; 0 when that is below
// BankStep or the loan is.
int64_t RepayAmount(int64_t cash, int64_t loan);

// The game publisher screen: a free in-house line when the company has one
// (Line), else the first company of the publisher list (Company, its index
// in Companies) that may sign; both 0 when neither is there.
struct TPublisherChoice {
    int32_t Line = 0;
    int32_t Company = 0;
};
TPublisherChoice ChoosePublisher(const TWorld& world, int32_t slot);

// The distribution screen: the regions offered this year in their order,
// each while the cost of the set stays within the cash divided by
// DistributionCashShare; the first offered region whatever the cash.
inline constexpr int64_t DistributionCashShare = 4;
uint16_t ChooseRegions(const TWorld& world, int32_t slot);
