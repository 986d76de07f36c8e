// The active scripted player: a whole game in which it hires, makes games
// and sells them, builds a factory and designs, produces and releases a
// platform; its week plan is a pure function of the world whose steps
// the commands accept; and the rules by which it answers the turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "app/program_world.h"
#include "engine/active_player/active_plan.h"
#include "engine/active_player/active_platform.h"
#include "engine/active_player/active_player_ui.h"
#include "engine/active_player/play_step_commands.h"
#include "engine/commands/bank_commands.h"
#include "engine/commands/building_commands.h"
#include "engine/commands/hiring_commands.h"
#include "engine/commands/staff_commands.h"
#include "engine/rules/game_core_rules.h"
#include "engine/saves/saved_game.h"
#include "model/code_sets.h"
#include "model/file_helpers.h"
#include "model/rules/finance_rules.h"
#include "model/rules/inbox.h"
#include "model/rules/team_rules.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"
#include "support/shipped_game_test.h"
#include "support/started_game.h"
#include "test_support.h"

namespace {

class ActivePlayer : public vxtest::ShippedGameTest {
protected:
    THeadlessOptions Options(uint64_t seed, int32_t startYear, int32_t untilYear)
    {
        THeadlessOptions options;
        options.Seed = seed;
        options.StartYear = startYear;
        options.UntilYear = untilYear;
        options.PlayTimeFolder = temp.path();
        return options;
    }

    // The game as a save file's bytes: what PlanWeek must leave alone.
    std::string SavedBytes(const std::string& name)
    {
        SaveGame(World(), World().Run.Inbox, temp.path(), name);
        std::string bytes;
        if (!ReadWholeFile(temp.file(name), bytes))
            throw std::runtime_error("no save " + name);
        return bytes;
    }

    vxtest::TempDir temp;
    ActivePlayerUi ui{World()};
};

struct TPlayerGames {
    int32_t Released = 0;
    int64_t Sales = 0;
};

TPlayerGames PlayerGames(const TWorld& world)
{
    TPlayerGames games;
    // Year 1978 holds the finished games waiting for their release.
    for (int32_t year = 1979; year <= LastGameYear; ++year)
        for (int32_t row = 1; row <= world.ReleaseCount[year]; ++row) {
            const TGameEntry& game = world.Games[year][row];
            if (game.IsPlayerGame && !game.Title.Empty()) {
                ++games.Released;
                games.Sales += game.UnitsSold;
            }
        }
    return games;
}

// The company's own platform: its index, 0 for none.
int32_t OwnPlatform(const TWorld& world)
{
    for (int32_t p = 1; p <= MaxPlatforms; ++p)
        if (world.Platforms[p].PlayerMade != 0 && !world.Platforms[p].Name.Empty())
            return p;
    return 0;
}

// The teams with members: each has a leader, whom the staff page keeps.
int32_t LeaderCount(const TWorld& world)
{
    int32_t count = 0;
    for (int32_t team = 1; team <= TeamCount; ++team)
        count += TeamSize(world, team) > 0 ? 1 : 0;
    return count;
}

bool SameSteps(const std::vector<TPlayStep>& a, const std::vector<TPlayStep>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const TPlayStep& x = a[i];
        const TPlayStep& y = b[i];
        const TGameWizardState& w = x.Wizard;
        const TGameWizardState& v = y.Wizard;
        if (x.Kind != y.Kind || x.Person != y.Person || x.Wage != y.Wage || x.Team != y.Team ||
            x.Amount != y.Amount || w.WizardTeam != v.WizardTeam ||
            w.WizardSelectedPlatform != v.WizardSelectedPlatform ||
            w.PlatformFilter != v.PlatformFilter || w.Core.Genre != v.Core.Genre ||
            w.Core.Theme != v.Core.Theme || w.Core.Mode != v.Core.Mode ||
            w.GameName != v.GameName || w.GameExternalCosts != v.GameExternalCosts ||
            w.Settings.Music != v.Settings.Music || w.Settings.Extras != v.Settings.Extras ||
            x.Line != y.Line || x.Product != y.Product || x.PlatformName != y.PlatformName ||
            x.Design.DesignTeam != y.Design.DesignTeam ||
            x.Design.DesignGpu != y.Design.DesignGpu ||
            x.Design.DesignCpu1 != y.Design.DesignCpu1 || x.Design.DesignSpu != y.Design.DesignSpu)
            return false;
    }
    return true;
}

TEST_F(ActivePlayer, PlaysFrom1980ToTheEndMakingAndSellingGames)
{
    THeadlessOptions options = Options(31, 1980, 0);
    // The company's platform at each year's end: the most units in its
    // warehouse and sold.
    int32_t mostStock = 0;
    int32_t mostSold = 0;
    options.YearLine = [&](const std::string&) {
        if (const int32_t own = OwnPlatform(World()); own > 0) {
            mostStock = std::max(mostStock, WarehouseStock(World(), own, 0, ptPlatform));
            mostSold = std::max(mostSold, World().Platforms[own].UnitsSold);
        }
    };
    const THeadlessResult result = RunActiveGame(World(), options, ui);
    EXPECT_TRUE(result.ReachedEnd);
    for (const std::string& failure : result.InvariantFailures)
        ADD_FAILURE() << failure;
    EXPECT_EQ(ui.StepsRefused, 0) << ui.LastRefusal;
    EXPECT_GT(ui.Hires, 0);
    const TPlayerGames games = PlayerGames(World());
    EXPECT_GE(games.Released, 5);
    EXPECT_GT(games.Sales, 0);
    // A cautious company lasts two decades at least.
    EXPECT_GE(World().Run.CurrentYear, 2000);
    // In the platform years it built a factory, designed a platform, made
    // units of it on an assembly line and released it.
    EXPECT_EQ(ui.Factories, 1);
    EXPECT_EQ(ui.PlatformsDesigned, 1);
    EXPECT_EQ(ui.PlatformsReleased, 1);
    EXPECT_GE(World().GameState.FactoryLevel, 1);
    const int32_t platform = OwnPlatform(World());
    ASSERT_GT(platform, 0) << "the platform is in the platform table";
    const TPlatform& own = World().Platforms[platform];
    const int32_t designed = std::stoi(own.Name.Str().substr(6));
    EXPECT_EQ(own.Name.Str(), "Orbit " + std::to_string(designed));
    EXPECT_GE(designed, PlatformFirstYear);
    EXPECT_LE(designed, PlatformLastYear);
    EXPECT_GT(mostStock + mostSold, 0) << "units were made";
    bool listed = false;
    for (int32_t product = 1; product <= MaxProducts; ++product) {
        const TProductRef& entry = World().GameState.Products[product];
        listed = listed || (entry.Kind == ptPlatform && entry.Year == platform && entry.Released);
    }
    EXPECT_TRUE(listed) << "a released product of the player";
}

// Week by week through six years: the plan is the same when asked twice,
// leaves the game untouched, and every step it proposes is carried out.
TEST_F(ActivePlayer, ThePlanIsPureAndEveryStepIsAccepted)
{
    THeadlessOptions options = Options(32, 1980, 1986);
    int32_t weeks = 0;
    int32_t steps = 0;
    int32_t games = 0;
    options.BeforeWeek = [&](TWorld& world) {
        ++weeks;
        const bool checkBytes = weeks % 52 == 1;
        const std::string before = checkBytes ? SavedBytes("before.sav") : "";
        const std::vector<TPlayStep> first = PlanWeek(world);
        const std::vector<TPlayStep> second = PlanWeek(world);
        EXPECT_TRUE(SameSteps(first, second))
            << World().Run.CurrentYear << "/" << World().Run.CurrentWeek;
        if (checkBytes) {
            EXPECT_TRUE(before == SavedBytes("after.sav"))
                << World().Run.CurrentYear << "/" << World().Run.CurrentWeek;
        }
        for (const TPlayStep& step : first) {
            // The hiring page lists the person under the step's profession.
            if (step.Kind == TPlayStepKind::Hire) {
                EXPECT_EQ(world.Employees[step.Person].Profession, step.WorkArea);
            }
            const TCommandResult done = ApplyPlayStep(world, step);
            EXPECT_TRUE(done.Ok) << World().Run.CurrentYear << "/" << World().Run.CurrentWeek
                                 << " step " << static_cast<int>(step.Kind) << ": " << done.Caption
                                 << " " << done.Text;
            ++steps;
            games += step.Kind == TPlayStepKind::StartGame ? 1 : 0;
        }
    };
    const THeadlessResult result = RunHeadlessGame(World(), options, ui);
    EXPECT_TRUE(result.ReachedUntilYear);
    EXPECT_GT(games, 1);
    EXPECT_GT(steps, games);
}

// A rich company of 1990, week by week: the plan stays pure with its
// platform steps in it, the factory is built once, the design starts once
// its construction is done, and the commands accept every step.
TEST_F(ActivePlayer, PlatformStepsArePureAndAccepted)
{
    THeadlessOptions options = Options(36, 1990, 1994);
    int32_t weeks = 0;
    int32_t factories = 0;
    int32_t designs = 0;
    options.BeforeWeek = [&](TWorld& world) {
        if (++weeks == 1) {
            // The factory and a design within reach, with an income that
            // carries the platform team through the years of the design.
            world.GameState.Cash = 30000000;
            for (int32_t year = 1989; year <= 1994; ++year)
                world.GameState.YearIncome[year] = 100000000;
        }
        const std::vector<TPlayStep> first = PlanWeek(world);
        const bool platformStep =
            std::any_of(first.begin(), first.end(), [](const TPlayStep& step) {
                return step.Kind >= TPlayStepKind::BuildFactory;
            });
        const std::string before = platformStep ? SavedBytes("before.sav") : "";
        EXPECT_TRUE(SameSteps(first, PlanWeek(world)))
            << World().Run.CurrentYear << "/" << World().Run.CurrentWeek;
        if (platformStep) {
            EXPECT_TRUE(before == SavedBytes("after.sav"))
                << World().Run.CurrentYear << "/" << World().Run.CurrentWeek;
        }
        for (const TPlayStep& step : first) {
            const TCommandResult done = ApplyPlayStep(world, step);
            EXPECT_TRUE(done.Ok) << World().Run.CurrentYear << "/" << World().Run.CurrentWeek
                                 << " step " << static_cast<int>(step.Kind) << ": " << done.Caption
                                 << " " << done.Text;
            factories += step.Kind == TPlayStepKind::BuildFactory ? 1 : 0;
            designs += step.Kind == TPlayStepKind::StartPlatformDesign ? 1 : 0;
            if (step.Kind == TPlayStepKind::StartPlatformDesign) {
                // The design's team got the task, and makes no game this week.
                const int32_t team = step.Design.DesignTeam;
                const int32_t slot = world.GameState.Teams[team].Task;
                ASSERT_GT(slot, 0);
                EXPECT_EQ(world.Projects[slot].Kind, pkPlatform);
                EXPECT_EQ(world.Projects[slot].Platform.Name.Str(), step.PlatformName);
                for (const TPlayStep& other : first)
                    EXPECT_FALSE(other.Kind == TPlayStepKind::StartGame &&
                                 other.Wizard.WizardTeam == team);
            }
        }
    };
    const THeadlessResult result = RunHeadlessGame(World(), options, ui);
    EXPECT_TRUE(result.ReachedUntilYear);
    EXPECT_EQ(factories, 1);
    EXPECT_EQ(designs, 1);
}

// When the plan takes the factory and the design: the decade, the cash, a
// factory and a platform of its own decide.
TEST_F(ActivePlayer, APlatformIsPlannedOnlyInThePlatformYearsWithCashAndNoneOfItsOwn)
{
    RunHeadlessGame(World(), Options(37, 1990, 1990), ui);
    TWorld& world = World();
    // The platform team: a member moved from team 1, with the hardware skill
    // of a team of specialists.
    int32_t member = 0;
    for (int32_t index = 1; index <= MaxEmployees && member == 0; ++index)
        if (world.Employees[index].WorksForPlayer && world.Employees[index].Team == 1)
            member = index;
    ASSERT_GT(member, 0);
    ASSERT_TRUE(MoveTeamMember(world, member, 1, PlatformTeam).Ok);
    world.GameState.Teams[PlatformTeam].Hardware = 1000;
    const auto kept = std::make_unique<TWorld>(world);
    const int32_t savedYear = world.Run.CurrentYear;
    const int64_t factoryPrice = BuildingPrice(world, TBuilding::Factory);
    auto kinds = [&] {
        std::vector<TPlayStepKind> found;
        for (const TPlayStep& step : PlanWeek(world))
            if (step.Kind >= TPlayStepKind::BuildFactory)
                found.push_back(step.Kind);
        return found;
    };
    using K = TPlayStepKind;
    struct TCase {
        const char* what;
        int32_t year;
        int64_t cash;
        int32_t factory;
        bool ownPlatform;
        std::vector<TPlayStepKind> expected;
        int64_t income = 100000000;
    };
    const int64_t teamWages = YearWagesWithPlatformTeam(world);
    const int64_t venture = FactoryCashFactor * factoryPrice + FactoryYearsOfWages * teamWages;
    const TCase cases[] = {
        {"rich, no factory", 1990, venture, 0, false, {K::BuildFactory}},
        {"a dollar short of the factory", 1990, venture - 1, 0, false, {}},
        {"income that carries the platform team",
         1990,
         venture,
         0,
         false,
         {K::BuildFactory},
         FactoryIncomeFactor * teamWages},
        {"income a dollar short", 1990, venture, 0, false, {}, FactoryIncomeFactor * teamWages - 1},
        {"before the platform years", PlatformFirstYear - 1, 100000000, 0, false, {}},
        {"after the platform years", PlatformLastYear + 1, 100000000, 0, false, {}},
        {"a factory: the design",
         1990,
         PlatformCashReserve + 1,
         1,
         false,
         {K::StartPlatformDesign}},
        {"a factory, cash at the reserve", 1990, PlatformCashReserve, 1, false, {}},
        {"a platform of its own", 1995, 100000000, 0, true, {}},
    };
    for (const TCase& c : cases) {
        world = *kept;
        world.Run.CurrentYear = c.year;
        world.Run.CurrentWeek = 52;
        world.GameState.YearIncome[c.year] = static_cast<int32_t>(c.income);
        world.GameState.Loan = 0;
        world.GameState.Cash = c.cash;
        world.GameState.FactoryLevel = c.factory;
        if (c.ownPlatform)
            world.Platforms[1].PlayerMade = 1;
        EXPECT_EQ(kinds(), c.expected) << c.what;
    }
    world = *kept;
    world.Run.CurrentYear = savedYear;

    // A team too weak in hardware to finish within MaxDesignWeeks, or busy,
    // gets no design.
    world.GameState.FactoryLevel = 1;
    const std::optional<TPlayStep> design = PlanPlatformDesign(world, PlatformTeam);
    ASSERT_TRUE(design.has_value());
    EXPECT_EQ(design->PlatformName, "Orbit 1990");
    EXPECT_EQ(design->Design.DesignTeam, PlatformTeam);
    world.GameState.Teams[PlatformTeam].Hardware = 29; // a starting team's
    EXPECT_FALSE(PlanPlatformDesign(world, PlatformTeam).has_value());
    world = *kept;
    world.GameState.FactoryLevel = 1;
    // Carried out once it starts the task; a second time the team is busy
    // and the name is taken, and nothing more is paid.
    ASSERT_TRUE(ApplyPlayStep(world, *design).Ok);
    EXPECT_GT(world.GameState.Teams[PlatformTeam].Task, 0);
    EXPECT_FALSE(PlanPlatformDesign(world, PlatformTeam).has_value());
    const int64_t cash = world.GameState.Cash;
    EXPECT_FALSE(ApplyPlayStep(world, *design).Ok);
    EXPECT_EQ(world.GameState.Cash, cash);
    world = *kept;
}

// A started game takes the wizard's planned design: the core the plan found
// creatable is what the commands accept, and the game is in the task table
// with the team on it.
TEST_F(ActivePlayer, APlannedGameStartsWithItsTeam)
{
    vxtest::PlayOnce(World(), Options(33, 1985, 1985), ui);
    TWorld& world = World();
    const std::optional<TGameWizardState> game = PlanGame(world, 1);
    ASSERT_TRUE(game.has_value());
    EXPECT_TRUE(EvaluateGameCore(*game).CreateCoreEnabled);
    TPlayStep step;
    step.Kind = TPlayStepKind::StartGame;
    step.Wizard = *game;
    const int64_t cash = world.GameState.Cash;
    ASSERT_TRUE(ApplyPlayStep(world, step).Ok);
    const int32_t slot = world.GameState.Teams[1].Task;
    ASSERT_GT(slot, 0);
    EXPECT_EQ(world.Projects[slot].Name.Str(), "Game " + game->GameName);
    EXPECT_EQ(world.Projects[slot].Kind, pkGame);
    EXPECT_EQ(world.GameState.Cash, cash - game->GameExternalCosts);
    // The team is busy now: no second game for it, and the same name is
    // taken.
    EXPECT_FALSE(PlanGame(world, 1).has_value());
    EXPECT_FALSE(ApplyPlayStep(world, step).Ok);
    EXPECT_EQ(world.GameState.Teams[1].Task, slot);
}

// The best seller is the first choice; a platform no core runs fast enough
// on gives way to the next by units sold, and with none left no game is
// planned.
TEST_F(ActivePlayer, APlatformWithoutACoreGivesWayToTheNextBestSeller)
{
    vxtest::PlayOnce(World(), Options(33, 1985, 1985), ui);
    TWorld& world = World();
    const std::optional<TGameWizardState> first = PlanGame(world, 1);
    ASSERT_TRUE(first.has_value());
    const int32_t best = first->WizardSelectedPlatform;
    const auto knowNothing = [&world](int32_t platform) {
        TPlatformKnowledge& known = world.GameState.Knowledge[platform];
        known.TextMode = known.Pixel2D = known.Vector3D = -1;
    };
    knowNothing(best);
    const std::optional<TGameWizardState> next = PlanGame(world, 1);
    ASSERT_TRUE(next.has_value());
    const int32_t second = next->WizardSelectedPlatform;
    EXPECT_NE(second, best);
    EXPECT_LE(world.Platforms[second].UnitsSold, world.Platforms[best].UnitsSold);
    EXPECT_TRUE(EvaluateGameCore(*next).CreateCoreEnabled);
    for (int32_t platform = 1; platform <= MaxPlatforms; ++platform)
        knowNothing(platform);
    EXPECT_FALSE(PlanGame(world, 1).has_value());
}

// The offer the plan makes is the lowest accepted multiple of 100; people
// who will not talk get none.
TEST_F(ActivePlayer, HireOffersAreTheLowestAcceptedWageAndNoneForRefusers)
{
    vxtest::PlayOnce(World(), Options(34, 1985, 1985), ui);
    TWorld& world = World();
    int32_t person = 0;
    for (int32_t index = 1; index <= MaxEmployees && person == 0; ++index)
        if (HireOfferWage(world, index) > 0)
            person = index;
    ASSERT_GT(person, 0) << "someone on the job market takes an offer";
    TEmployee& p = world.Employees[person];
    const int32_t wage = HireOfferWage(world, person);
    const int32_t asking = OpeningAskingWage(p.Wage, p.Employer);
    const int32_t budget = ComputeWageBudget(world);
    EXPECT_EQ(wage % 100, 0);
    EXPECT_LE(wage, 2 * asking);
    EXPECT_TRUE(OfferAccepted(OfferValue(wage, 0, TOfferTerms{}, 0, 0), budget, asking));
    if (wage > std::max(100, asking / 100 * 100)) {
        EXPECT_FALSE(wage - 100 > LegalMinimumWage(world.Run.CurrentYear) &&
                     OfferAccepted(OfferValue(wage - 100, 0, TOfferTerms{}, 0, 0), budget, asking));
    }

    struct TCase {
        const char* what;
        void (*change)(TEmployee&);
    };
    const TCase cases[] = {
        {"refuses the company", [](TEmployee& e) { e.Refuses = 1; }},
        {"interviewed lately", [](TEmployee& e) { e.CoolDown = 5; }},
        {"rated above the cap", [](TEmployee& e) { e.Rating = 1000; }},
        {"works for the player", [](TEmployee& e) { e.WorksForPlayer = 1; }},
    };
    for (const TCase& c : cases) {
        const TEmployee kept = p;
        c.change(p);
        EXPECT_EQ(HireOfferWage(world, person), 0) << c.what;
        p = kept;
    }
    EXPECT_EQ(HireOfferWage(world, 0), 0);
    EXPECT_EQ(HireOfferWage(world, MaxEmployees + 1), 0);

    // The interview the step runs ends in the hire at that wage.
    TPlayStep step;
    step.Kind = TPlayStepKind::Hire;
    step.Person = person;
    step.Wage = wage;
    step.Team = 1;
    ASSERT_TRUE(ApplyPlayStep(world, step).Ok);
    EXPECT_EQ(p.WorksForPlayer, 1);
    EXPECT_EQ(p.Team, 1);
    EXPECT_EQ(p.Wage, wage);
}

TEST(ActivePlayerRules, BankBorrowsTheShortfallInWholeStepsAsFarAsTheBankLends)
{
    struct TCase {
        int64_t cash;
        int64_t headroom;
        int64_t borrowed;
    };
    const TCase cases[] = {
        {0, 1000000, 0},             // not short
        {25000, 1000000, 0},         // not short
        {-1, 1000000, 50000},        // one step for a dollar
        {-50000, 1000000, 50000},    // exactly one step
        {-50001, 1000000, 100000},   // rounded up
        {-123456, 1000000, 150000},  // rounded up
        {-200000, 120000, 120000},   // as far as the bank lends
        {-10000, 50000, 0},          // a room of one step: the bank lends nothing
        {-10000, 50001, 50000},      // just above it
        {-10000, 0, 0},              // no room
        {-2000000, 5000000, 500000}, // one click's limit
        {-470000, 5000000, 500000},  // rounded up to the limit
    };
    for (const TCase& c : cases)
        EXPECT_EQ(BankBorrowAmount(c.cash, c.headroom), c.borrowed)
            << "cash " << c.cash << " headroom " << c.headroom;
}

TEST(ActivePlayerRules, RepaysWholeStepsAboveTheReserve)
{
    struct TCase {
        int64_t cash;
        int64_t loan;
        int64_t repaid;
    };
    const TCase cases[] = {
        {RepayCashReserve + 200000, 0, 0},             // no loan
        {RepayCashReserve + 49999, 1000000, 0},        // less than a step spare
        {RepayCashReserve + 50000, 1000000, 50000},    // one step
        {RepayCashReserve + 149999, 1000000, 100000},  // whole steps only
        {RepayCashReserve + 3000000, 1000000, 500000}, // one click's limit
        {RepayCashReserve + 3000000, 150000, 150000},  // at most the loan
        {RepayCashReserve + 3000000, 40000, 0},        // a loan below a step
        {-100000, 1000000, 0},                         // in debt
    };
    for (const TCase& c : cases)
        EXPECT_EQ(RepayAmount(c.cash, c.loan), c.repaid) << "cash " << c.cash << " loan " << c.loan;
}

// A hire beyond the first team needs the past year's income to carry the
// year's wages with him twice over: the staff never shrinks again.
TEST(ActivePlayerRules, HiresBeyondTheFirstTeamNeedIncomeForTheirWages)
{
    struct TCase {
        int32_t staff;
        int64_t monthlyWagesWithHire;
        int64_t income;
        int64_t cash;
        bool hired;
    };
    constexpr int64_t Wages = 50000;
    constexpr int64_t Carried = 12 * Wages * WageShareOfIncome;
    constexpr int64_t Paid = 12 * Wages * YearsOfWagesInCash;
    const TCase cases[] = {
        {1, Wages, 0, 0, true},                                   // the first team, no income yet
        {StaffBeforeIncome - 1, Wages, 0, 0, true},               // the first team's last place
        {StaffBeforeIncome, Wages, 0, Paid - 1, false},           // beyond it without income
        {StaffBeforeIncome, Wages, Carried, 0, true},             // exactly carried by the income
        {StaffBeforeIncome, Wages, Carried - 1, Paid - 1, false}, // a dollar short of both
        {StaffBeforeIncome, Wages, 0, Paid, true}, // the cash pays the wages for years
        {7, 100000, 12 * 100000, 0, false},        // wages as large as the income
        {7, 100000, 5000000, 0, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IncomeCarriesHire(c.staff, c.monthlyWagesWithHire, c.income, c.cash), c.hired)
            << "staff " << c.staff << " wages " << c.monthlyWagesWithHire << " income " << c.income
            << " cash " << c.cash;
}

// The past 52 weeks' income: this year's figure and last year's share of
// the weeks still to come; no figure before the first statistics year.
TEST_F(ActivePlayer, IncomeOfThePastYearTakesLastYearsShareOfTheWeeksToCome)
{
    TWorld& world = World();
    world.Reset();
    struct TCase {
        int32_t year;
        int32_t week;
        int32_t lastYear;
        int32_t thisYear;
        int64_t income;
    };
    const TCase cases[] = {
        {1990, 1, 5200000, 0, 5100000},        // 51 weeks of last year still count
        {1990, 13, 5200000, 1000000, 4900000}, // 39 weeks of last year and this quarter
        {1990, 52, 5200000, 3000000, 3000000}, // this year alone
        {1980, 10, 0, 700000, 700000},         // no year before the statistics
    };
    for (const TCase& c : cases) {
        world.Run.CurrentYear = c.year;
        world.Run.CurrentWeek = c.week;
        world.GameState.YearIncome[c.year] = c.thisYear;
        if (c.year > FirstStatYear)
            world.GameState.YearIncome[c.year - 1] = c.lastYear;
        EXPECT_EQ(IncomeOfPastYear(world), c.income) << c.year << "/" << c.week;
    }
}

// A company of three with no income hires its fourth; the fifth waits until
// the income carries him, then the plan names him.
TEST_F(ActivePlayer, NoHireBeyondTheFirstTeamWithoutIncome)
{
    vxtest::PlayOnce(World(), Options(34, 1985, 1985), ui);
    TWorld& world = World();
    world.GameState.Loan = 0;
    const auto hires = [&world] {
        int32_t count = 0;
        for (const TPlayStep& step : PlanWeek(world))
            count += step.Kind == TPlayStepKind::Hire ? 1 : 0;
        return count;
    };
    for (int32_t year = FirstStatYear; year <= LastStatYear; ++year)
        world.GameState.YearIncome[year] = 0;
    ASSERT_LT(PlayerStaffCount(world), StaffBeforeIncome);
    int32_t added = 0;
    while (PlayerStaffCount(world) < StaffBeforeIncome) {
        const std::vector<TPlayStep> steps = PlanWeek(world);
        const auto hire = std::find_if(steps.begin(), steps.end(), [](const TPlayStep& step) {
            return step.Kind == TPlayStepKind::Hire;
        });
        ASSERT_NE(hire, steps.end()) << "a hire within the first team";
        ASSERT_TRUE(ApplyPlayStep(world, *hire).Ok);
        ASSERT_LT(++added, 10);
    }
    // Wages the cash pays for just under YearsOfWagesInCash years, while
    // the cash rules would take a fifth person.
    int64_t wages = 0;
    for (TEmployee& person : world.Employees)
        if (person.WorksForPlayer) {
            person.Wage = 20000;
            wages += person.Wage;
        }
    world.GameState.Cash = 12 * YearsOfWagesInCash * wages;
    ASSERT_GE(world.GameState.Cash, (StaffBeforeIncome - 1) * CashPerExtraPerson);
    EXPECT_EQ(hires(), 0) << "no income, no fifth person";
    world.GameState.YearIncome[world.Run.CurrentYear] = 100000000;
    EXPECT_EQ(hires(), 1) << "an income that carries him";
}

TEST(ActivePlayerRules, WagesThatOutrunTheCompanyLetSomeoneGo)
{
    struct TCase {
        const char* what;
        int32_t staff;
        int64_t income;
        int64_t netCash;
        bool letGo;
    };
    constexpr int64_t YearWages = 600000;
    constexpr int64_t YearsLeft = 20;
    const TCase cases[] = {
        {"no income, cash for ten years", 7, 0, 10 * YearWages, true},
        {"the first team stays", StaffBeforeIncome, 0, 0, false},
        {"one above the first team", StaffBeforeIncome + 1, 0, 0, true},
        {"income as large as the wages", 7, YearWages, 0, false},
        {"income a dollar short", 7, YearWages - 1, 0, true},
        {"cash for the years left", 7, 0, YearsLeft * YearWages, false},
        {"cash a dollar short of them", 7, 0, YearsLeft * YearWages - 1, true},
        {"in debt", 7, YearWages / 2, -3000000, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(WagesOutrunCompany(c.staff, YearWages, c.income, c.netCash, YearsLeft), c.letGo)
            << c.what;
}

// A company of seven whose games earned nothing last year and whose cash
// does not pay its wages to the game's end lets one member go a week,
// from its weakest team, hires nobody, and stops at the first team's size;
// with income that carries the wages it keeps everyone.
TEST_F(ActivePlayer, ACompanyWhoseIncomeFallsBelowItsWagesLetsStaffGo)
{
    RunHeadlessGame(World(), Options(102, 1995, 1995), ui);
    TWorld& world = World();
    // Seven people hired by the plan while an income carried them.
    world.GameState.Cash = 20000000;
    world.GameState.Loan = 0;
    world.GameState.YearIncome[world.Run.CurrentYear] = 100000000;
    for (int32_t tries = 0; tries < 20 && PlayerStaffCount(world) < 7; ++tries)
        for (const TPlayStep& step : PlanWeek(world))
            if (step.Kind == TPlayStepKind::Hire) {
                ASSERT_TRUE(ApplyPlayStep(world, step).Ok);
            }
    ASSERT_EQ(PlayerStaffCount(world), 7);
    for (int32_t year = FirstStatYear; year <= LastStatYear; ++year)
        world.GameState.YearIncome[year] = 0;
    world.GameState.Cash = 1000000;
    const auto kept = std::make_unique<TWorld>(world);

    int32_t weakest = 0;
    for (int32_t team = 1; team <= TeamCount; ++team) {
        const TTeam& t = world.GameState.Teams[team];
        if (TeamSize(world, team) > 1 &&
            (weakest == 0 ||
             t.Coding + t.Design + t.Graphics < world.GameState.Teams[weakest].Coding +
                                                    world.GameState.Teams[weakest].Design +
                                                    world.GameState.Teams[weakest].Graphics))
            weakest = team;
    }
    ASSERT_GT(weakest, 0);
    std::vector<int32_t> before;
    for (int32_t index = 1; index <= MaxEmployees; ++index)
        if (world.Employees[index].WorksForPlayer)
            before.push_back(index);
    ui.PlayWeek(world);
    std::vector<int32_t> gone;
    for (const int32_t index : before)
        if (!world.Employees[index].WorksForPlayer)
            gone.push_back(index);
    ASSERT_EQ(gone.size(), 1u) << "one member let go this week";
    EXPECT_EQ(PlayerStaffCount(world), static_cast<int32_t>(before.size()) - 1)
        << "and nobody hired";
    EXPECT_EQ(kept->Employees[gone[0]].Team, weakest) << "from the weakest team";
    EXPECT_FALSE(IsTeamLeader(*kept, gone[0]));
    EXPECT_EQ(world.GameState.Loan, 0) << "nothing borrowed";

    for (int32_t week = 0; week < 10; ++week)
        ui.PlayWeek(world);
    EXPECT_EQ(PlayerStaffCount(world), std::max(StaffBeforeIncome, LeaderCount(*kept)));

    world = *kept;
    world.GameState.YearIncome[world.Run.CurrentYear - 1] = 100000000;
    ui.PlayWeek(world);
    EXPECT_EQ(PlayerStaffCount(world), static_cast<int32_t>(before.size()))
        << "income that carries the wages";
}

// Every planned game puts the gameplay slider at ActiveGameplayFocus.
TEST_F(ActivePlayer, PlannedGamesFocusOnGameplay)
{
    vxtest::PlayOnce(World(), Options(33, 1985, 1985), ui);
    const std::optional<TGameWizardState> game = PlanGame(World(), 1);
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->Settings.GameplayFocus, ActiveGameplayFocus);
    EXPECT_EQ(game->Settings.NewFeaturesFocus, 100 - ActiveGameplayFocus);
}

// The bank screen of a real company: the loan grows by the rounded
// shortfall, and a "Financial" warning lets nobody go.
TEST_F(ActivePlayer, TheBankScreenBorrowsTheRoundedShortfallAndNobodyIsLetGo)
{
    RunActiveGame(World(), Options(35, 1990, 1991), ui);
    TWorld& world = World();
    int32_t headroom = 0;
    CreditHeadroom(world, headroom);
    ASSERT_GT(headroom, 150000) << "the bank lends this company";
    world.GameState.Cash = -123456;
    const int32_t loan = world.GameState.Loan;
    InstallGameUi(&ui);
    ui.OpenScreenFor(TBankScreenRequest{});
    EXPECT_EQ(world.GameState.Loan, loan + 150000);
    EXPECT_EQ(world.GameState.Cash, -123456 + 150000);

    ASSERT_GT(ui.Hires, 0) << "someone the passive player would let go";
    world.GameState.Cash = -1000;
    const int32_t staff = PlayerStaffCount(world);
    ui.ShowDialogBox("Financial", "You are in debt", false);
    EXPECT_EQ(PlayerStaffCount(world), staff);
}

} // namespace
