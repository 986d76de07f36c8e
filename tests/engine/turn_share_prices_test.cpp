// Share prices of the listed companies, their purchases of the player's
// company and the takeover tests.

#include <string>

#include "engine/turn/share_prices.h"
#include "model/rules/finance_rules.h"
#include "turn_step_fixture.h"

namespace {

// Checks share prices, the weekly price history, purchases of the player's company by a listed
// company, and the takeover tests, each against figures worked out by hand. A test fills company
// records through Listed, queues the random draws it needs, calls the rule and compares the
// world's state with the expected numbers. The queue and the list of asked ranges live in the
// fixture, so a test can also prove that no draw was made. Table-driven tests call SetUp and
// TearDown around each case to get an empty world, then SetUp once more so that googletest's own
// TearDown has a matching start.
class SharePrices : public TurnStepWorld {
protected:
    // Overwrites only the four fields below and returns the record itself, so a test can go on to
    // set debt, games or a stake. The default first year of 1985 lies before the fixture's 1990,
    // which makes the company listed.
    TCompany& Listed(int32_t index, int32_t cash, int32_t firstYear = 1985)
    {
        TCompany& company = W().Companies[index];
        company.Name = "Company " + std::to_string(index);
        company.Cash = cash;
        company.FirstYear = firstYear;
        company.CompanyNum = index;
        return company;
    }
};

TEST_F(SharePrices, ThePriceFollowsCashDebtAgeAndGamesToCome)
{
    struct Case {
        const char* what;
        int32_t year, week, cash, debt, games;
        // Half of the sum in the case's note: "rich" is 600 / 2 = 300, "young market" (1,782 +
        // 100) / 2 = 941.
        int32_t price;
    };
    const Case cases[] = {
        // (50,000,000 div 100,000 = 500) + 50,000,000 div 500,000 = 600
        {"rich", 1990, 10, 50000000, 0, 0, 300},
        // 500 - 200 = 300, + 100
        {"in debt", 1990, 10, 50000000, 20000000, 0, 200},
        // below 1 becomes 10, then - (-5,000,000 div 50,000) = + 100
        {"negative cash", 1990, 10, -5000000, 0, 0, 55},
        // 10 games to come: + 50
        {"games ahead", 1990, 10, 50000000, 0, 10, 325},
        // before 1983: (500 + 2 x 52 - 10) x 3 = 1,782, + 100
        {"young market", 1981, 10, 50000000, 0, 0, 941},
        // tiny: 0 -> 10, + 0 = 10: not below 10
        {"tiny", 1990, 10, 1000, 0, 0, 5},
    };
    for (const Case& c : cases) {
        SetUp();
        W().Run.CurrentYear = c.year;
        W().Run.CurrentWeek = c.week;
        TCompany& company = Listed(1, c.cash, 1980);
        company.Debt = c.debt;
        company.GameCount = c.games;
        EXPECT_EQ(CompanySharePrice(W(), 1), c.price) << c.what;
        TearDown();
    }
    SetUp();
}

TEST_F(SharePrices, ReleasedGamesOfTheCompanyCountAgainstItsGames)
{
    TCompany& company = Listed(2, 50000000, 1988);
    // The number differs from the index on purpose: games are matched by CompanyNum. The four
    // games of 9 count and the one of 2 does not, which leaves 10 - 4 = 6 games at 5 each, so (600
    // + 30) / 2 = 315.
    company.CompanyNum = 9;
    company.GameCount = 10;
    for (int i = 0; i < 4; ++i)
        AddGame(1989, "Done", 1).Company = 9;
    AddGame(1989, "Other", 1).Company = 2;
    EXPECT_EQ(CompanySharePrice(W(), 2), (600 + 5 * 6) / 2);
}

TEST_F(SharePrices, APriceEndingBelowTenIsRaisedToEightToTen)
{
    // (500,000 div 100,000 = 5) + 500,000 div 500,000 = 6: below 10.
    Listed(2, 500000, 1980);
    // The sum of 6 is replaced by 8 plus a draw from a range of 3, then halved: a draw of 0 gives
    // 8 / 2 = 4, a draw of 2 gives 10 / 2 = 5.
    draws = {0};
    EXPECT_EQ(CompanySharePrice(W(), 2), 4);
    draws = {2};
    EXPECT_EQ(CompanySharePrice(W(), 2), 5);
    EXPECT_EQ(asked, (std::vector<int32_t>{3, 3}));
}

TEST_F(SharePrices, TheHistoryMovesOneWeekForListedCompaniesOnly)
{
    TCompany& listed = Listed(1, 50000000, 1985);
    for (int32_t week = 1; week <= 105; ++week)
        listed.SharePrice[week] = week;
    TCompany& future = Listed(2, 50000000, 1995);
    TCompany& unlisted = Listed(3, 50000000, 1970);
    future.SharePrice[105] = 7;
    unlisted.SharePrice[105] = 7;
    UpdateSharePriceHistory(W());
    EXPECT_EQ(listed.SharePrice[1], 2);
    EXPECT_EQ(listed.SharePrice[103], 104);
    // The new price fills both of the last two slots, so the old 105 does not survive the shift.
    EXPECT_EQ(listed.SharePrice[104], 300);
    EXPECT_EQ(listed.SharePrice[105], 300);
    EXPECT_EQ(future.SharePrice[105], 7);
    EXPECT_EQ(unlisted.SharePrice[105], 7);
}

TEST_F(SharePrices, TheWeeklyPricesFollowThePriceRuleForEveryCompany)
{
    W().Run.CurrentYear = 1995;
    for (int32_t index = 1; index <= 60; ++index) {
        TCompany& company = Listed(index, 20000000 + 100000 * index, 1975 + index % 22);
        company.CompanyNum = (index * 7) % 45 - 3; // shared, negative and unused numbers too
        // No number gets more than one game a year, at most 24 in all, so the games to come stay
        // positive and every sum stays far above 10, where a price would need a draw.
        company.GameCount = 40;
    }
    for (int32_t year = 1977; year <= 2000; ++year)
        for (int32_t i = 0; i < 40; ++i)
            AddGame(year, i % 9 ? "Game" : "", 1).Company =
                static_cast<int16_t>((year + i) % 50 - 5);
    UpdateSharePriceHistory(W());
    for (int32_t index = 1; index <= 60; ++index) {
        const TCompany& company = W().Companies[index];
        // First years run from 1975 to 1996, so only companies 21 and 43 are not yet listed in
        // 1995 and keep 0.
        if (company.FirstYear > 1970 && company.FirstYear <= 1995)
            EXPECT_EQ(company.SharePrice[105], CompanySharePrice(W(), index)) << index;
        else
            EXPECT_EQ(company.SharePrice[105], 0) << index;
    }
    EXPECT_TRUE(asked.empty());
}

TEST_F(SharePrices, OneCompanyThatCanAffordItBuysFivePercent)
{
    S().SharesOwned = 60;
    S().CompanyValue = 10000000;
    const int64_t cost = ((10000000 / 100) * 5 / 105) * PlayerSharePrice(W());
    // Cash is a 32-bit field, so three times the cost has to fit before the casts below.
    ASSERT_LT(cost * 3, INT32_MAX);
    Listed(1, 100, 1985);                            // too poor
    Listed(2, static_cast<int32_t>(cost * 3), 1985); // buys
    Listed(3, static_cast<int32_t>(cost * 3), 1985); // never asked
    draws = {9, 9};
    EXPECT_TRUE(AIBuyShares(W()));
    EXPECT_EQ(W().Companies[2].StakeInPlayer, 5);
    EXPECT_EQ(W().Companies[2].Cash, cost * 2);
    EXPECT_EQ(W().Companies[3].StakeInPlayer, 0);
    EXPECT_EQ(ui.Count("ShowNotice"), 1);
    EXPECT_EQ(MailBody("Financial : shares"),
              "Company 2 just bought 5% of your company##They now have 5%");
}

TEST_F(SharePrices, NoPurchaseAboveTheCapOrWhenTooMuchIsHeld)
{
    struct Case {
        uint8_t level;
        int32_t stake, owned;
        bool buys;
    };
    // The stake may grow to 15, 25 or 40 percent at levels 1, 2 and 3, but not beyond. Separately,
    // all holdings must fit into 100: 65 + 30 + 5 is allowed, 66 + 30 + 5 is not.
    const Case cases[] = {{1, 10, 50, true},  {1, 15, 50, false}, {2, 20, 50, true},
                          {2, 25, 50, false}, {3, 35, 50, true},  {3, 40, 50, false},
                          {3, 30, 66, false}, {3, 30, 65, true}};
    for (const Case& c : cases) {
        SetUp();
        S().GameLevel = c.level;
        S().SharesOwned = c.owned;
        S().CompanyValue = 100;
        Listed(1, 2000000000, 1985).StakeInPlayer = c.stake;
        draws = {9};
        EXPECT_EQ(AIBuyShares(W()), c.buys) << int(c.level) << "/" << c.stake << "/" << c.owned;
        TearDown();
    }
    SetUp();
}

TEST_F(SharePrices, TakeoverTests)
{
    struct Case {
        int32_t owned, stake;
        bool reached, near;
    };
    // A takeover is reached when a stake above zero equals or passes the player's share, and near
    // when 5 more points would do: 15 + 5 reaches 20, 10 + 5 does not. With 0 against 0 it is near
    // but not reached.
    const Case cases[] = {{20, 15, false, true}, {20, 20, true, true}, {20, 10, false, false},
                          {0, 0, false, true},   {5, 0, false, true},  {0, 5, true, true}};
    for (const Case& c : cases) {
        SetUp();
        S().SharesOwned = c.owned;
        // Listed or not does not matter; free records never count.
        Listed(40, 0, 2020).StakeInPlayer = c.stake;
        EXPECT_EQ(TakeoverReached(W()), c.reached) << c.owned << "/" << c.stake;
        EXPECT_EQ(TakeoverNear(W()), c.near) << c.owned << "/" << c.stake;
        TearDown();
    }
    SetUp();
    S().SharesOwned = 0; // only free records: nobody to take the company over
    EXPECT_FALSE(TakeoverReached(W()));
    EXPECT_FALSE(TakeoverNear(W()));
}

} // namespace
