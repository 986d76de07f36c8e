// Trading shares in blocks of 5%: selling and buying a listed company's,
// issuing the player's own to a computer-run buyer and buying them back.
// A fresh world without buildings, cash or loan prices the player's share at
// 133, so his 5% sells for 633,300 and buys back for 700,000.

#include "engine/commands/share_commands.h"

#include <deque>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "model/rules/finance_rules.h"

namespace {

// Checks share trades from the pricing formulas up to the full commands, comparing cash, stakes,
// yearly income and the texts shown to the player. The fixture sets the date and confirms a share
// price of 133, on which OwnProceeds and OwnBuyBack rest. A test then fills in companies, queues
// the random draws that decide who is willing, and runs the command. Refusals are checked by
// copying the state just before the call and comparing it afterwards. The two tables that need
// different companies start each case from a new world, so they must set the date again.
constexpr int32_t ShareYear = 1985;
constexpr int32_t ShareWeek = 12;
constexpr int32_t OwnPrice = 133;
// 133 x 5000 / 105 = 6333 after truncation, x 100 = 633,300. The buy-back divides by 95 instead:
// 665,000 / 95 = 7000, x 100 = 700,000. If the starting price changes, all three constants must
// change with it.
constexpr int64_t OwnProceeds = 633300;
constexpr int64_t OwnBuyBack = 700000;

class ShareCommands : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        world->Run.CurrentYear = ShareYear;
        world->Run.CurrentWeek = ShareWeek;
        world->Run.TurnEndCash = 1000;
        // A fatal failure in SetUp skips the test body, so a changed price formula shows up here
        // once per test instead of as many wrong amounts further on.
        ASSERT_EQ(PlayerSharePrice(*world), OwnPrice);
    }
    void TearDown() override
    {
        // The script set by ScriptDraws captures this fixture, so it is dropped while the fixture
        // and its queue still exist.
        world->Random.SetScript(nullptr);
        CommandTest::TearDown();
    }

    // Returns a reference into the world's table, so a caller can go on to set a stake on it. The
    // reference is of no use once a test replaces the world.
    TCompany& MakeCompany(int32_t index, const std::string& name, int32_t firstYear,
                          int32_t cash = 0, int32_t price = 21)
    {
        TCompany& company = world->Companies[index];
        company.Name = name;
        company.FirstYear = firstYear;
        company.Cash = cash;
        // Entry 105 is the price the trades read: changing just this entry from 21 to 30 makes the
        // next block cost 150,000 instead of 105,000.
        company.SharePrice[105] = price;
        return company;
    }

    // Random(n) answers with these draws in turn; a draw beyond them fails
    // the test.
    void ScriptDraws(std::vector<int32_t> values)
    {
        // Replaces whatever an earlier case left in the queue, so one case's draws cannot leak
        // into the next.
        draws.assign(values.begin(), values.end());
        world->Random.SetScript([this](int32_t) {
            if (draws.empty()) {
                ADD_FAILURE() << "an unexpected random draw";
                // ADD_FAILURE does not stop the test, so the command still needs an answer here;
                // going on to front() with an empty queue would be undefined.
                return 0;
            }
            const int32_t value = draws.front();
            draws.pop_front();
            return value;
        });
    }

    int32_t Income() const { return world->GameState.YearIncome[ShareYear]; }

    // Holds what a refused trade must leave alone. The last field is filled from Run.TurnEndCash,
    // which IssueShares raises on a sale; the other fields of Run are not covered.
    struct Snapshot {
        std::vector<unsigned char> state;
        std::vector<unsigned char> companies;
        int32_t turnStartCash;
    };
    Snapshot Take() const
    {
        return {BytesOf(world->GameState), BytesOf(world->Companies), world->Run.TurnEndCash};
    }
    void ExpectUnchanged(const Snapshot& before) const
    {
        // Comparing inside EXPECT_TRUE keeps the long byte vectors out of the failure message,
        // which then tells that something changed but not where.
        EXPECT_TRUE(BytesOf(world->GameState) == before.state);
        EXPECT_TRUE(BytesOf(world->Companies) == before.companies);
        EXPECT_EQ(world->Run.TurnEndCash, before.turnStartCash);
    }

    std::deque<int32_t> draws;
};

TEST(SharePrices, BlocksOfFivePercentAreWorkedOutIn64Bits)
{
    struct Case {
        int32_t price;
        int64_t sale, purchase, buyBack;
    };
    // A purchase is price x 5000. A sale divides that by 105 and a buy-back by 95, each truncated
    // before the x 100: for 151, 755,000 / 105 = 7190 gives 719,000 and 755,000 / 95 = 7947 gives
    // 794,700. The last row's product is 10,000,000,000,000, which 32 bits cannot hold.
    const Case cases[] = {
        {21, 100000, 105000, 110500},
        // 5000 / 105 and 5000 / 95 truncate before the hundreds are added.
        {1, 4700, 5000, 5200},
        {151, 719000, 755000, 794700},
        {2000000000, 9523809523800, 10000000000000, 10526315789400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(ShareSaleProceeds(c.price), c.sale);
        EXPECT_EQ(SharePurchasePrice(c.price), c.purchase);
        EXPECT_EQ(ShareBuyBackPrice(c.price), c.buyBack);
    }
}

TEST_F(ShareCommands, BuyingAndSellingFivePercentAtPrice21)
{
    TCompany& rival = MakeCompany(7, "Rival Games", 1982, 0, 21);
    world->GameState.Cash = 200000;

    // Asking for the offer must not charge anything: the cash of 95,000 checked after BuyShares is
    // 200,000 less a single 105,000.
    const TShareOffer offer = BuySharesOffer(*world, 7);
    ASSERT_TRUE(offer.Check.Ok);
    EXPECT_EQ(offer.Amount, 105000);
    EXPECT_EQ(offer.Question, "You will have to pay 105000\r\nAre you sure you want to buy 5% "
                              "shares in Rival Games\r\n?");
    ASSERT_TRUE(BuyShares(*world, 7).Ok);
    EXPECT_EQ(world->GameState.Cash, 95000);
    EXPECT_EQ(Income(), -105000);
    EXPECT_EQ(rival.PlayerStake, 5);
    // A reference, not a copy, so the checks after the sale read the updated holding through the
    // same name.
    const TShareHolding& holding = world->GameState.ShareHoldings[7];
    EXPECT_EQ(holding.Shares, 5);
    EXPECT_EQ(holding.Price, 21);
    EXPECT_EQ(holding.Year, ShareYear);
    EXPECT_EQ(holding.Week, ShareWeek);
    EXPECT_EQ(holding.Company, 7);

    const TShareOffer sale = SellSharesOffer(*world, 7);
    ASSERT_TRUE(sale.Check.Ok);
    EXPECT_EQ(sale.Amount, 100000);
    EXPECT_EQ(sale.Question, "You will get 100000\r\nAre you sure you want to sell 5% of your "
                             "shares in Rival Games\r\n?");
    ASSERT_TRUE(SellShares(*world, 7).Ok);
    EXPECT_EQ(world->GameState.Cash, 195000);
    // Purchases and sales net out in the same year's entry: -105,000 + 100,000. The 5000 lost is
    // the gap between the buying and the selling price at an unchanged 21.
    EXPECT_EQ(Income(), -5000);
    EXPECT_EQ(rival.PlayerStake, 0);
    EXPECT_EQ(holding.Shares, 0);
    // Nothing left: no average price either; the date of the purchase stays.
    EXPECT_EQ(holding.Price, 0);
    EXPECT_EQ(holding.Year, ShareYear);
}

TEST_F(ShareCommands, PurchasesKeepTheAveragePriceFromTheCompanysOwnPrice)
{
    TCompany& rival = MakeCompany(3, "Rival Games", 1982, 0, 21);
    world->GameState.Cash = 110000;
    ASSERT_TRUE(BuyShares(*world, 3).Ok);
    // The price rises between the two purchases, so that the average differs from both prices paid
    // and a holding that kept just the first or the last one would fail.
    rival.SharePrice[105] = 30;
    world->Run.CurrentWeek = 30;
    // The cash may run below 0: only no money at all stops a purchase.
    ASSERT_TRUE(BuyShares(*world, 3).Ok);
    EXPECT_EQ(world->GameState.Cash, 110000 - 105000 - 150000);
    const TShareHolding& holding = world->GameState.ShareHoldings[3];
    EXPECT_EQ(holding.Shares, 10);
    // (5 x 21 + 5 x 30) / 10 = 25.5, truncated.
    EXPECT_EQ(holding.Price, 25);
    EXPECT_EQ(holding.Week, 30);

    // Selling half keeps the average of what is left.
    ASSERT_TRUE(SellShares(*world, 3).Ok);
    // A sale takes 5 off the shares but does not work out the average again, although this one is
    // made at 30. The average goes to 0 only when the last block is sold, as the test before
    // shows.
    EXPECT_EQ(holding.Shares, 5);
    EXPECT_EQ(holding.Price, 25);
    EXPECT_EQ(rival.PlayerStake, 5);
    // The sale is priced at today's 30: 30 x 5000 / 105 = 1428, x 100.
    EXPECT_EQ(world->GameState.Cash, 110000 - 105000 - 150000 + 142800);
}

TEST_F(ShareCommands, ListedTradesAreRefusedWithoutChangingAnything)
{
    struct Case {
        const char* name;
        int32_t company;
        int64_t cash;
        int32_t stake;
        bool sell;
        const char* caption;
    };
    const Case cases[] = {
        {"buying with no money", 7, 0, 0, false, "No Money"},
        {"buying in debt", 7, -1, 0, false, "No Money"},
        {"buying beyond 45%", 7, 1000000, 45, false, "No Shares available"},
        {"buying a blank company", 8, 1000000, 0, false, "The stock exchange"},
        {"buying outside the table", 501, 1000000, 0, false, "The stock exchange"},
        {"selling none", 7, 1000000, 0, true, "Shares"},
        {"selling a blank company", 8, 1000000, 5, true, "The stock exchange"},
        {"selling at index 0", 0, 1000000, 5, true, "The stock exchange"},
    };
    MakeCompany(7, "Rival Games", 1982);
    // The name is three spaces, which counts as blank. The stake of 5 gives the player something
    // to sell, so the sale can be refused only because of the company and not for want of shares.
    MakeCompany(8, "   ", 1982).PlayerStake = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->GameState.Cash = c.cash;
        // Set in every case, also those about another company, and before the snapshot, so that
        // the test's own changes do not count as a difference.
        world->Companies[7].PlayerStake = c.stake;
        const Snapshot before = Take();
        // The offer and the command must refuse alike, with the same caption. One comparison after
        // both shows that neither touched the state.
        const TShareOffer offer =
            c.sell ? SellSharesOffer(*world, c.company) : BuySharesOffer(*world, c.company);
        ExpectRefused(offer.Check, c.caption);
        const TCommandResult result =
            c.sell ? SellShares(*world, c.company) : BuyShares(*world, c.company);
        ExpectRefused(result, c.caption);
        ExpectUnchanged(before);
    }
    // 40% still buys the last block up to 45%.
    world->GameState.Cash = 1;
    // With 40% the purchase ends exactly at the limit of 45%. The cash of 1 is enough for a block
    // of 105,000, since a purchase needs just a balance above 0.
    world->Companies[7].PlayerStake = 40;
    EXPECT_TRUE(BuyShares(*world, 7).Ok);
    EXPECT_EQ(world->Companies[7].PlayerStake, 45);
}

TEST_F(ShareCommands, IssueKeepsAtLeastFivePercent)
{
    // Half of this cash, 5,000,000, covers the price of 633,300, so once the draw is favourable
    // nothing else keeps this company from buying.
    MakeCompany(1, "Buyer", 1980, 10000000);
    world->GameState.SharesOwned = 5;
    const Snapshot before = Take();
    ExpectRefused(IssueSharesOffer(*world).Check, "Shares");
    ExpectRefused(IssueShares(*world), "Shares");
    ExpectUnchanged(before);

    world->GameState.SharesOwned = 10;
    const TShareOffer offer = IssueSharesOffer(*world);
    ASSERT_TRUE(offer.Check.Ok);
    EXPECT_EQ(offer.Amount, OwnProceeds);
    EXPECT_EQ(offer.Question,
              "You will get 633300\r\nAre you sure you want to issue 5% of your shares\r\n"
              "Remember to keep an eye out for possible hostile takeovers from competing "
              "companys");
    // One draw for the one company that trades. The 9 makes it willing, because 1 + 9 is above 2.
    ScriptDraws({9});
    const TCommandResult result = IssueShares(*world);
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(world->GameState.SharesOwned, 5);
    EXPECT_EQ(result.Caption, "Shares sold");
    EXPECT_EQ(result.Text, "Buyer just bought 5% of your company\r\nThey now have 5%");
    EXPECT_EQ(world->GameState.Cash, OwnProceeds);
    // The sale is not the week's earnings: the week's start moves with it.
    EXPECT_EQ(world->Run.TurnEndCash, 1000 + OwnProceeds);
    EXPECT_EQ(Income(), OwnProceeds);
    EXPECT_EQ(world->Companies[1].Cash, 10000000 - OwnProceeds);
    EXPECT_EQ(world->Companies[1].StakeInPlayer, 5);
    // The shares are back at 5, so the limit applies again. The queue is empty by now, so this
    // refusal must also come before any random draw.
    ExpectRefused(IssueShares(*world), "Shares");
}

TEST_F(ShareCommands, IssueFindsItsBuyer)
{
    // The least cash that passes the first round: half of 1,266,600 is exactly the price of
    // 633,300. Two less leaves 633,299, which is refused in a case below.
    constexpr int32_t Rich = 2 * OwnProceeds;
    struct Buyer {
        int32_t firstYear;
        int32_t cash;
        int32_t stake;
    };
    struct Case {
        const char* name;
        std::vector<Buyer> companies; // at indexes 1, 2, ...
        std::vector<int32_t> draws;
        int32_t buyer; // 0: none
    };
    // The number of draws is part of what is tested. In the first pass each trading company draws
    // until one buys; the second pass draws nothing, so three companies use three zeros even
    // though the third one then buys.
    const Case cases[] = {
        {"the first willing one with the cash", {{1980, Rich, 0}, {1980, Rich, 0}}, {9}, 1},
        // A draw of 1 (1 + 1 = 2, not above 2) passes a company over.
        {"an unwilling one is passed over", {{1980, Rich, 0}, {1980, Rich, 0}}, {1, 2}, 2},
        {"founded this year already buys", {{ShareYear, Rich, 0}}, {9}, 1},
        // Companies not yet trading draw nothing.
        {"founded next year, in 1970 or blank: no draw",
         {{ShareYear + 1, Rich, 0}, {1970, Rich, 0}, {0, Rich, 0}, {1981, Rich, 0}},
         {9},
         4},
        {"half its cash must cover the price", {{1980, Rich - 2, 0}}, {9}, 0},
        // Without a first-pass buyer a company with 4,000,000 and no stake
        // yet buys, whatever its mood.
        {"second pass: 4,000,000 and no stake",
         {{1980, Rich, 0}, {1980, 4000000, 10}, {1980, 4000000, 0}},
         {0, 0, 0},
         3},
        {"second pass needs 4,000,000", {{1980, 3999999, 0}}, {0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world drops the companies, stakes and cash of the case before. It also drops the
        // values from SetUp, so the date and the week's starting cash are set again.
        world = TWorld::Create();
        world->Run.CurrentYear = ShareYear;
        world->Run.CurrentWeek = ShareWeek;
        world->GameState.SharesOwned = 50;
        world->Run.TurnEndCash = 1000;
        for (size_t i = 0; i < c.companies.size(); ++i) {
            TCompany& company =
                MakeCompany(static_cast<int32_t>(i) + 1, "Company " + std::to_string(i + 1),
                            c.companies[i].firstYear, c.companies[i].cash);
            company.StakeInPlayer = c.companies[i].stake;
        }
        // The script belongs to the world's own generator, so it can be set only after the new
        // world exists.
        ScriptDraws(c.draws);
        const Snapshot before = Take();
        const TCommandResult result = IssueShares(*world);
        // Draws left over mean that the search stopped too early or skipped a company that should
        // have drawn; one draw too many fails inside the script instead.
        EXPECT_TRUE(draws.empty()) << "draws left over";
        if (c.buyer == 0) {
            ExpectRefused(result, "Shares not sold");
            EXPECT_EQ(result.Text, "No one was interrested in buying shares in your company");
            ExpectUnchanged(before);
            continue;
        }
        ASSERT_TRUE(result.Ok);
        EXPECT_EQ(result.Text, "Company " + std::to_string(c.buyer) +
                                   " just bought 5% of your company\r\nThey now have " +
                                   std::to_string(c.companies[c.buyer - 1].stake + 5) + "%");
        // Goes through all the companies, not just the buyer, so that a block handed to a second
        // company is noticed as well.
        for (size_t i = 0; i < c.companies.size(); ++i) {
            const bool bought = static_cast<int32_t>(i) + 1 == c.buyer;
            EXPECT_EQ(world->Companies[static_cast<int32_t>(i) + 1].StakeInPlayer,
                      c.companies[i].stake + (bought ? 5 : 0));
        }
        EXPECT_EQ(world->GameState.SharesOwned, 45);
    }
}

TEST_F(ShareCommands, BuyBackIsRefusedWithNoMoneyAndAtFortyFivePercent)
{
    // A holder with shares to sell exists, so both refusals come from the player's own cash or
    // stake and not from a lack of sellers.
    MakeCompany(1, "Holder", 1980, 100000).StakeInPlayer = 10;
    struct Case {
        int64_t cash;
        int32_t owned;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {0, 20, "No Money", "You do not have enough money."},
        {100, 45, "No Shares available", "Theres no shares for sale at the moment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        world->GameState.Cash = c.cash;
        world->GameState.SharesOwned = c.owned;
        const Snapshot before = Take();
        // Records whether the callback ran. It would answer yes, so a question asked before the
        // checks would go on to a trade and also show up in the snapshot.
        bool asked = false;
        const TCommandResult result = BuyBackShares(*world, [&](const std::string&) {
            asked = true;
            return true;
        });
        ExpectRefused(result, c.caption);
        EXPECT_EQ(result.Text, c.text);
        EXPECT_FALSE(asked);
        ExpectUnchanged(before);
    }
}

TEST_F(ShareCommands, BuyBackAsksTheHoldersInTurnAndTheFirstYesCloses)
{
    const std::string question =
        "\r\nAre you sure you want to buy back the 5% of your shares at that price ?";
    struct Case {
        const char* name;
        std::vector<int32_t> draws;
        std::vector<bool> answers; // to the questions, in turn
        std::vector<std::string> asked;
        int32_t seller;
        int64_t paid;
    };
    // 1 "Small" (1,000,000) and 2 "Founded" (this year) take part in the first
    // round; 3 "Wealthy" (10,000,000) only in the dearer second; 4 holds none
    // of the player's shares and 5 is too rich for either.
    const std::string small = "Small is offering you 5% of you shares. You will have to pay ";
    const std::string founded = "Founded is offering you 5% of you shares. You will have to pay ";
    const std::string wealthy = "Wealthy is offering you 5% of you shares for three times the "
                                "current value. You will have to pay ";
    const std::string smallDear = "Small is offering you 5% of you shares for three times the "
                                  "current value. You will have to pay ";
    // A holder is willing from a draw of 5 up. Four of the five companies hold shares and draw in
    // a full first round, so six draws mean four there and two in the second: Small declines at
    // 2,100,000 and Founded accepts.
    const Case cases[] = {
        {"the first yes", {5}, {true}, {small + "700000" + question}, 1, OwnBuyBack},
        {"a draw of 4 passes a holder over",
         {4, 9},
         {true},
         {founded + "700000" + question},
         2,
         OwnBuyBack},
        // Wealthy and Too rich draw in the first round too, before their cash
        // keeps them out of it.
        {"declined at the price, taken at three times",
         {5, 5, 5, 5, 5, 5},
         {false, false, false, true},
         {small + "700000" + question, founded + "700000" + question,
          smallDear + "2100000" + question,
          "Founded is offering you 5% of you shares for three "
          "times the current value. You will have to pay "
          "2100000" +
              question},
         2,
         3 * OwnBuyBack},
        {"only the second round's wealthy one",
         {0, 0, 0, 0, 0, 0, 9},
         {true},
         {wealthy + "2100000" + question},
         3,
         3 * OwnBuyBack},
        {"every offer declined",
         {9, 9, 9, 9, 9, 9, 9, 9},
         {false, false, false, false, false},
         {small + "700000" + question, founded + "700000" + question,
          smallDear + "2100000" + question,
          "Founded is offering you 5% of you shares for three times the current value. You "
          "will have to pay 2100000" +
              question,
          wealthy + "2100000" + question},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world = TWorld::Create();
        world->Run.CurrentYear = ShareYear;
        world->Run.CurrentWeek = ShareWeek;
        world->Run.TurnEndCash = 1000;
        // Any balance above 0 allows the buy-back, so 1 is enough here and the cash ends far below
        // 0, at -699,999 or -2,099,999.
        world->GameState.Cash = 1;
        world->GameState.SharesOwned = 40;
        MakeCompany(1, "Small", 1980, 1000000).StakeInPlayer = 10;
        MakeCompany(2, "Founded", ShareYear, 1499999).StakeInPlayer = 5;
        MakeCompany(3, "Wealthy", 1980, 10000000).StakeInPlayer = 5;
        MakeCompany(4, "Outsider", 1980, 100);
        MakeCompany(5, "Too rich", 1980, 15000000).StakeInPlayer = 20;
        ScriptDraws(c.draws);
        std::vector<std::string> asked;
        const Snapshot before = Take();
        const TCommandResult result = BuyBackShares(*world, [&](const std::string& text) {
            asked.push_back(text);
            // A question beyond the listed answers gets a no instead of reading past the end. It
            // still lands in asked, where the comparison with the expected texts reports it.
            return asked.size() <= c.answers.size() && c.answers[asked.size() - 1];
        });
        EXPECT_EQ(asked, c.asked);
        EXPECT_TRUE(draws.empty()) << "draws left over";
        if (c.seller == 0) {
            ExpectRefused(result, "No Shares available");
            EXPECT_EQ(result.Text, "Nobody is interrested in selling you shares at the moment");
            ExpectUnchanged(before);
            continue;
        }
        ASSERT_TRUE(result.Ok);
        // Indexed by company number, with an unused entry 0, and equal to the values given to
        // MakeCompany above. Founded ends at 1,499,999 + 2,100,000 = 3,599,999 when it sells in
        // the second round.
        const int32_t sellerCash[] = {0, 1000000, 1499999, 10000000};
        const int32_t sellerStake[] = {0, 10, 5, 5};
        EXPECT_EQ(world->Companies[c.seller].Cash, sellerCash[c.seller] + c.paid);
        EXPECT_EQ(world->Companies[c.seller].StakeInPlayer, sellerStake[c.seller] - 5);
        EXPECT_EQ(world->GameState.SharesOwned, 45);
        EXPECT_EQ(world->GameState.Cash, 1 - c.paid);
        EXPECT_EQ(Income(), -c.paid);
        // Unlike the proceeds of an issue, the price of a buy-back does not move the week's
        // starting cash, so it counts in the week's result.
        EXPECT_EQ(world->Run.TurnEndCash, 1000);
    }
}

TEST_F(ShareCommands, CompanyCashStaysWithinItsThirtyTwoBits)
{
    // A cash of 3,000,000,000,000 prices the player's share at 5,001,666:
    // three times its buy-back is about 7.9e12, far past a company's 32-bit
    // cash, which is held at the top instead of wrapping.
    world->GameState.Cash = int64_t{3'000'000'000'000};
    world->GameState.SharesOwned = 10;
    ASSERT_EQ(PlayerSharePrice(*world), 5001666);
    // One below the 15,000,000 that is too rich for either round, so this holder can still sell in
    // the second. The stake of 5 is a single block and ends at 0.
    MakeCompany(1, "Holder", 1980, 14999999).StakeInPlayer = 5;
    // The first 9 is used up in the first round, where the holder's cash keeps it out; the second
    // one makes it willing at three times the price.
    ScriptDraws({9, 9});
    ASSERT_TRUE(BuyBackShares(*world, [](const std::string&) { return true; }).Ok);
    EXPECT_EQ(world->Companies[1].Cash, INT32_MAX);
    EXPECT_EQ(world->Companies[1].StakeInPlayer, 0);
    // The player's cash is 64 bits wide and pays the full amount: 5,001,666 x 5000 / 95 =
    // 263,245,578, x 100 and x 3 = 78,973,673,400.
    EXPECT_EQ(world->GameState.Cash, int64_t{3'000'000'000'000} - 3 * ShareBuyBackPrice(5001666));
    // The year's income is held at the lowest 32-bit value in the same way, as the expense is far
    // beyond what it can store.
    EXPECT_EQ(world->GameState.YearIncome[ShareYear], INT32_MIN);
}

} // namespace
