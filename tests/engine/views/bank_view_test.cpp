// The bank screen's view: when the borrow and repay controls open, how far
// one click goes, the figures and the banker's comment. A world without
// buildings has a credit maximum of 10,000,000.

#include "engine/views/bank_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/world.h"

namespace {

constexpr int32_t CreditMaximum = 10000000;

class BankViewTest : public ::testing::Test {
protected:
    void SetUp() override { world = TWorld::Create(); }
    std::unique_ptr<TWorld> world;
};

TEST_F(BankViewTest, ControlsOpenAboveOneStepAndOneClickMovesAtMost500000)
{
    struct Case {
        const char* name;
        int32_t loan;
        int64_t cash;
        bool borrow;
        int64_t borrowMaximum;
        bool repay;
        int64_t repayMaximum;
    };
    const Case cases[] = {
        {"room of exactly 50,000", CreditMaximum - 50000, 50000, false, 0, true, 500000},
        {"room of 50,001", CreditMaximum - 50001, 50000, true, 50001, true, 500000},
        {"a loan of 40,000 cannot be repaid", 40000, 1000000, true, 500000, false, 0},
        {"an account of 49,999 repays nothing", 200000, 49999, true, 500000, false, 0},
        {"a loan of 50,000 and an account of 50,000", 50000, 50000, true, 500000, true, 50000},
        {"a loan of 320,000 repays all of it", 320000, 900000, true, 500000, true, 320000},
        {"over the limit", CreditMaximum + 300000, 60000, false, 0, true, 500000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->GameState.Loan = c.loan;
        world->GameState.Cash = c.cash;
        const TBankView view = BankView(*world);
        EXPECT_EQ(view.KxSpinButton1Enabled, c.borrow);
        EXPECT_EQ(view.BorrowMaximum, c.borrowMaximum);
        EXPECT_EQ(view.KxSpinButton2Enabled, c.repay);
        EXPECT_EQ(view.RepayMaximum, c.repayMaximum);
    }
}

TEST_F(BankViewTest, FiguresOfALoanOneMillionUnderTheLimit)
{
    // The smallest limit a company has is 10,000,000: a loan of 9,000,000
    // leaves room for 1,000,000, which one click cannot move at once.
    TGameState& state = world->GameState;
    state.Loan = 9000000;
    state.Cash = 1234567;
    const TBankView view = BankView(*world);
    EXPECT_EQ(view.LBL_max, "$10,000,000");
    EXPECT_EQ(view.lbl_max_new_loan, "$1,000,000");
    EXPECT_EQ(view.LBL_cur_loan, "$9,000,000");
    EXPECT_EQ(view.LBL_account, "$1,234,567");
    EXPECT_TRUE(view.KxSpinButton1Enabled);
    EXPECT_EQ(view.BorrowMaximum, 500000);
    EXPECT_EQ(view.RepayMaximum, 500000);
    // 7 + 9,000,000 / 800,000.
    EXPECT_EQ(view.LBL_rate, "18");

    // A level more of headquarters (5 points) and factory (3 points): 28
    // facility points, half of them in millions.
    state.HqLevel = 1;
    state.FactoryLevel = 1;
    state.Loan = 2000000;
    const TBankView bigger = BankView(*world);
    EXPECT_EQ(bigger.LBL_max, "$14,000,000");
    EXPECT_EQ(bigger.lbl_max_new_loan, "$12,000,000");
}

TEST_F(BankViewTest, NoLoanShowsRateZeroAndADebtShowsAsNegative)
{
    world->GameState.Cash = -75000;
    const TBankView view = BankView(*world);
    EXPECT_EQ(view.LBL_rate, "0");
    EXPECT_EQ(view.LBL_account, "-$75,000");
    EXPECT_EQ(view.lbl_max_new_loan, "$10,000,000");
}

TEST_F(BankViewTest, TheBankerGrowsSternerWithTheWeeksInDebt)
{
    // The weeks count while the account is negative, under the limit as
    // well as over it; the banker refuses more credit only when the borrow
    // controls are closed, since "Borrow now" lends whatever room is left.
    const std::string welcome = "Welcome to the bank Sir.\r\n";
    const std::string noMore = "You will not be able to extend your loan amount. ";
    const int32_t atTheLimit = CreditMaximum;
    const int32_t withRoom = 2000000;
    struct Case {
        int32_t weeks;
        int32_t loan;
        std::string comment;
    };
    const Case cases[] = {
        {0, atTheLimit, welcome + "What can we do for you ?"},
        {0, withRoom, welcome + "What can we do for you ?"},
        {1, atTheLimit, welcome + noMore + "Would you like to bring down the loan ? "},
        {5, atTheLimit, welcome + noMore + "Would you like to bring down the loan ? "},
        {6, atTheLimit,
         welcome + noMore + "You will have to bring down the loan in the next few months ? "},
        {10, atTheLimit,
         welcome + noMore + "You will have to bring down the loan in the next few months ? "},
        {11, atTheLimit,
         welcome + noMore + "Please make sure you bring down your bank loan very soon ? "},
        {16, atTheLimit,
         welcome + noMore + "Please make sure you bring down your bank loan very soon ? "},
        {17, atTheLimit, welcome + noMore + "Make sure you bring down your bank loan now ? "},
        {3, withRoom, welcome + "Would you like to bring down the loan ? "},
        {8, withRoom, welcome + "You will have to bring down the loan in the next few months ? "},
        {12, withRoom, welcome + "Please make sure you bring down your bank loan very soon ? "},
        {18, withRoom, welcome + "Make sure you bring down your bank loan now ? "},
        // Room of exactly one step keeps the controls closed.
        {3, CreditMaximum - 50000, welcome + noMore + "Would you like to bring down the loan ? "},
    };
    for (const Case& c : cases) {
        world->GameState.DebtWeeks = c.weeks;
        world->GameState.Loan = c.loan;
        world->GameState.Cash = -100000;
        const TBankView view = BankView(*world);
        EXPECT_EQ(view.LBL_bankcomment, c.comment) << c.weeks << " weeks, loan " << c.loan;
        if (c.weeks > 0) {
            EXPECT_EQ(view.KxSpinButton1Enabled, c.comment.find(noMore) == std::string::npos)
                << c.weeks << " weeks, loan " << c.loan;
        }
    }
}

TEST_F(BankViewTest, AmountsOfEnabledControlsAreKeptWithinTheirMaximum)
{
    TBankView view;
    view.KxSpinButton1Enabled = true;
    view.BorrowMaximum = 120000;
    view.KxSpinButton2Enabled = false;
    view.RepayMaximum = 0;
    const TBankAmounts fitted = FitBankAmounts({450000, 450000}, view);
    EXPECT_EQ(fitted.Borrow, 120000);
    // A disabled control keeps its amount for when it opens again.
    EXPECT_EQ(fitted.Repay, 450000);
    EXPECT_EQ(FitBankAmounts({50000, 50000}, view).Borrow, 50000);
}

} // namespace
