/*
 * Runs the money rules over tables of inputs and expected results: whether a sum can be paid, what
 * the company is worth, how much it may borrow and at what rate, publisher shares, office space
 * and the share price. The cases write straight into the fixture's world and then call the rule,
 * which reads its inputs from there. Within a test the same world serves each row, so a loop has
 * to set every field that its table varies. Many rows sit on a threshold or at the integer limits,
 * where results must saturate.
 */
#include "model/rules/finance_rules.h"

#include <gtest/gtest.h>

#include <limits>

#include "shared_rules_fixture.h"

namespace {

using FinanceRulesTest = SharedRulesTest;

constexpr int64_t Int64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Int64Min = std::numeric_limits<int64_t>::min();
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Int32Min = std::numeric_limits<int32_t>::min();

TEST_F(FinanceRulesTest, CanAffordComparesIn64Bits)
{
    // The shortfall is cash minus the amount when that is negative, otherwise 0. An amount below
    // zero is paid by its size, so cash -10 with amount -5 gives -10 + 5 = -5.
    struct Case {
        int64_t cash;
        int32_t amount;
        bool affordable;
        int32_t shortfall;
    };
    // Cash of -4,294,967,396 is -(2^32 + 100), whose low 32 bits alone would read as a shortfall
    // of just -100. The Int64Min and Int64Max rows would overflow even a 64-bit subtraction.
    const Case cases[] = {
        {1000, 1000, true, 0},
        {1000, 1001, false, -1},
        {1000, -5, true, 0},
        {-10, -10, true, 0},  // cash + |amount| = 0 is not negative
        {-10, -5, false, -5}, // cash + |amount| = -5
        {10'000'000'000, Int32Max, true, 0},
        {0, Int32Max, false, -Int32Max},
        // A shortfall beyond 32 bits stays a large negative number instead of
        // wrapping into a positive one.
        {-5'000'000'000, 100, false, Int32Min},
        {-4'294'967'396, 0, false, Int32Min},
        {Int64Min, 1, false, Int32Min},
        {Int64Max, -1, true, 0},
    };
    for (const Case& c : cases) {
        world.GameState.Cash = c.cash;
        // The odd start value shows that an affordable amount writes 0 to the shortfall instead of
        // leaving it untouched.
        int32_t shortfall = 12345;
        EXPECT_EQ(CanAfford(world, c.amount, shortfall), c.affordable)
            << c.cash << " - " << c.amount;
        EXPECT_EQ(shortfall, c.shortfall) << c.cash << " - " << c.amount;
    }
}

TEST_F(FinanceRulesTest, CompanyWorthFromBuildingsCashAndLoan)
{
    struct Case {
        int64_t cash;
        int32_t loan;
        uint8_t hqLevel;
        int32_t worth;
    };
    // Worth is counted in points of one million: 20 to begin with, 5 per HqLevel, plus whole
    // millions of cash, minus whole millions of loan, held between 0 and 250. Cash 5,000,000 with
    // loan 3,000,000 gives 20 + 5 - 3 = 22.
    const Case cases[] = {
        {5'000'000, 0, 0, 25'000'000},
        {1'000'000, 0, 0, 20'000'000}, // cash counts only above one million
        {1'999'999, 0, 0, 21'000'000},
        {5'000'000, 1'000'000, 0, 25'000'000}, // the loan counts only above one million
        {5'000'000, 3'000'000, 0, 22'000'000},
        {0, 0, 1, 25'000'000},
        {Int64Max, 0, 0, 250'000'000},
        {245'000'000, 0, 2, 250'000'000}, // 30 + 245 points clamp at 250
        {0, Int32Max, 0, 0},
        {Int64Min, 0, 0, 20'000'000},
    };
    for (const Case& c : cases) {
        world.GameState.Cash = c.cash;
        world.GameState.Loan = c.loan;
        world.GameState.HqLevel = c.hqLevel;
        int32_t points = -1;
        EXPECT_EQ(CompanyWorth(world, points), c.worth) << c.cash << " / " << c.loan;
        // The points handed back cover the buildings alone, before cash, loan and the clamp: the
        // row worth 250 million still reports 30.
        EXPECT_EQ(points, 20 + 5 * c.hqLevel);
    }
}

TEST_F(FinanceRulesTest, FacilityPointsWeighEachBuilding)
{
    TGameState& s = world.GameState;
    s.HqLevel = 1;             // +5
    s.FactoryLevel = 1;        // +3
    s.ResearchLevel = 1;       // +3
    s.PublisherBuilding = 1;   // +3
    s.WarehouseLevel = 1;      // +2
    s.OfficesLevel = 1;        // +2
    s.PeripheralsBuilding = 1; // +2
    s.ChipCenterLevel = 3;     // not counted
    int32_t points = 0;
    // The buildings add 5 + 3 * 3 + 3 * 2 = 20 to the basic 20. The credit maximum is half of that
    // worth, hence 20 million below.
    EXPECT_EQ(CompanyWorth(world, points), 40'000'000);
    EXPECT_EQ(points, 40);
    int32_t headroom = 0;
    EXPECT_EQ(CreditHeadroom(world, headroom), 20'000'000);
}

TEST_F(FinanceRulesTest, CreditMaximumCountsOnlyBuildings)
{
    // Cash this high would lift the company's worth to its cap, yet the maximum stays at half of
    // the basic 20 million.
    world.GameState.Cash = 900'000'000;
    int32_t headroom = 0;
    EXPECT_EQ(CreditHeadroom(world, headroom), 10'000'000);
    EXPECT_EQ(headroom, 10'000'000);
    world.GameState.Loan = 4'000'000;
    // The return value is the maximum and ignores the loan; the headroom is the maximum less the
    // loan, and turns negative once the loan exceeds it.
    EXPECT_EQ(CreditHeadroom(world, headroom), 10'000'000);
    EXPECT_EQ(headroom, 6'000'000);
    world.GameState.Loan = 15'000'000;
    CreditHeadroom(world, headroom);
    EXPECT_EQ(headroom, -5'000'000);
}

TEST_F(FinanceRulesTest, CreditMaximumOfDamagedBuildingLevelsDoesNotOverflow)
{
    TGameState& s = world.GameState;
    // 255 * 20 + 20 = 5,120 points, half of which is 2,560 million and already above Int32Max.
    // Subtracting a loan of Int32Min pushes the headroom further up, so both results must saturate
    // separately.
    s.HqLevel = s.FactoryLevel = s.ResearchLevel = s.PublisherBuilding = 255;
    s.WarehouseLevel = s.OfficesLevel = s.PeripheralsBuilding = 255;
    s.Loan = Int32Min;
    int32_t headroom = 0;
    EXPECT_EQ(CreditHeadroom(world, headroom), Int32Max);
    EXPECT_EQ(headroom, Int32Max);
}

TEST_F(FinanceRulesTest, InterestRateSteps)
{
    struct Case {
        int32_t loan, rate;
    };
    // The rate is 7 plus one for each full 800,000 of loan, and 0 when there is no positive loan.
    for (Case c : {Case{0, 0}, Case{-5, 0}, Case{1, 7}, Case{799'999, 7}, Case{800'000, 8},
                   Case{1'600'000, 9}, Case{Int32Max, 7 + Int32Max / 800'000}}) {
        world.GameState.Loan = c.loan;
        EXPECT_EQ(LoanInterestRate(world), c.rate) << c.loan;
    }
}

TEST_F(FinanceRulesTest, PublisherShareByCash)
{
    struct Case {
        int32_t cash, share;
    };
    // Up to 500,000 the share is 5; above that it is 5 plus cash div 500,000, at most 25. So
    // 500,001 gives 6, and 12,600,000 would give 30 but is capped.
    for (Case c : {Case{12'600'000, 25}, Case{500'000, 5}, Case{500'001, 6}, Case{1'000'000, 7},
                   Case{9'999'999, 24}, Case{10'000'000, 25}, Case{-3'000'000, 5}}) {
        world.Companies[7].Cash = c.cash;
        EXPECT_EQ(PublisherBaseShare(world, 7), c.share) << c.cash;
    }
    // Both of these indexes get the lowest share, the same as a company with little or negative
    // cash.
    EXPECT_EQ(PublisherBaseShare(world, 0), 5);
    EXPECT_EQ(PublisherBaseShare(world, 501), 5);
}

TEST_F(FinanceRulesTest, OfficeSpaceDependsOnGameLevel)
{
    struct Case {
        uint8_t gameLevel, hq, offices, publisher, factory;
        int32_t capacity;
    };
    // A lower game level gives more room for the same building: one HqLevel is worth 15 at level 1
    // and 5 at level 3. The two rows at level 2 mix in the other buildings.
    const Case cases[] = {
        {3, 1, 0, 0, 0, 5},  {3, 2, 0, 0, 0, 10}, {1, 1, 0, 0, 0, 15},
        {1, 2, 0, 0, 0, 30}, {2, 0, 1, 1, 1, 50}, {2, 1, 2, 1, 3, 120},
    };
    for (const Case& c : cases) {
        TGameState& s = world.GameState;
        s.GameLevel = c.gameLevel;
        s.HqLevel = c.hq;
        s.OfficesLevel = c.offices;
        s.PublisherBuilding = c.publisher;
        s.FactoryLevel = c.factory;
        // The casts make the uint8_t fields print as numbers rather than as characters.
        EXPECT_EQ(OfficeCapacity(world), c.capacity) << int(c.gameLevel) << "/" << int(c.hq);
    }
}

TEST_F(FinanceRulesTest, SharePrice)
{
    struct Case {
        int32_t companyValue;
        int64_t cash;
        int32_t loan;
        int32_t price;
    };
    // The divisor m is the founding value in whole millions, at least 1, which is why 0 and
    // 1,500,000 yield the same price. With Int64Max the quotient is still about five trillion
    // after all divisions, so the price itself must be held at Int32Max.
    const Case cases[] = {
        // worth 25M: 250 + (5M + 25M) / 300,000 = 350; 350 div 3 div 2 = 58.
        {3'000'000, 5'000'000, 0, 58},
        // m = 1: 350 div 1 div 2.
        {1'500'000, 5'000'000, 0, 175},
        // A loan far above cash and worth: the price bottoms out at 1.
        {3'000'000, 0, 100'000'000, 1},
        // net -750,000: 200 - 10 = 190; 190 div 3 div 2 = 31.
        {3'000'000, 250'000, 1'000'000, 31},
        // A record without founding value must not divide by zero.
        {0, 5'000'000, 0, 175},
        // Enormous cash is held at the 32-bit range.
        {3'000'000, Int64Max, 0, Int32Max},
        {3'000'000, Int64Min, Int32Max, 1},
    };
    for (const Case& c : cases) {
        world.GameState.CompanyValue = c.companyValue;
        world.GameState.Cash = c.cash;
        world.GameState.Loan = c.loan;
        EXPECT_EQ(PlayerSharePrice(world), c.price) << c.companyValue << " " << c.cash;
    }
}

} // namespace
