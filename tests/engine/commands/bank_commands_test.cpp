// Borrowing and repaying at the bank. A world without buildings has a credit
// maximum of 10,000,000, so the loan sets the room left under it.

#include "engine/commands/bank_commands.h"

#include "command_fixture.h"

namespace {

// Moves money between the loan and the cash with Borrow and Repay and with their one-click forms
// BorrowNow and RepayNow. Each case sets loan, cash and the week's starting cash, runs one command
// and checks all that should move; after a refusal the game state must be byte for byte the same.
// The room for borrowing is the credit maximum less the loan, and 50,000 is the step that the
// limits are measured in. StepBankAmount is tested by itself, without a world.
constexpr int32_t CreditMaximum = 10000000;

struct BankCase {
    const char* name;
    int32_t loan;
    int64_t cash;
    int64_t amount;
    bool ok;
};

class BankCommands : public CommandTest {
protected:
    void Prepare(const BankCase& c)
    {
        world->GameState.Loan = c.loan;
        world->GameState.Cash = c.cash;
        // A known start, so that a change to the week's starting cash can be told from none.
        world->Run.TurnEndCash = 1000;
    }
};

TEST_F(BankCommands, BorrowLendsOnlyWithinTheRoomAboveOneStep)
{
    // The room must be larger than one step: exactly 50,000 is refused, while 50,001 can be
    // borrowed in full but not 50,002. The last case shows that Borrow itself has no limit of
    // 500,000.
    const BankCase cases[] = {
        {"nothing", 0, 0, 0, false},
        {"a negative amount", 0, 0, -5, false},
        {"room of exactly one step", CreditMaximum - 50000, 0, 1, false},
        {"room of one step and a dollar, all of it", CreditMaximum - 50001, 0, 50001, true},
        {"a dollar beyond the room", CreditMaximum - 50001, 0, 50002, false},
        {"what the cash is short of 0", 155111, -21039, 21039, true},
        {"more than one click's 500,000", 0, -900000, 900000, true},
    };
    for (const BankCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c);
        const auto before = BytesOf(world->GameState);
        const TCommandResult result = Borrow(*world, c.amount);
        if (!c.ok) {
            ExpectRefused(result, "The Bank");
            EXPECT_TRUE(BytesOf(world->GameState) == before);
            EXPECT_EQ(world->Run.TurnEndCash, 1000);
            continue;
        }
        EXPECT_TRUE(result.Ok);
        EXPECT_EQ(world->GameState.Cash, c.cash + c.amount);
        EXPECT_EQ(world->GameState.Loan, c.loan + c.amount);
        // A loan is not the week's earnings: the week's start moves with it.
        EXPECT_EQ(world->Run.TurnEndCash, 1000 + c.amount);
    }
}

TEST_F(BankCommands, RepayNeedsOneStepOfLoanAndAccountAndAtMostTheLoan)
{
    // Loan and account must each hold at least one step, and here exactly 50,000 is enough. The
    // amount is limited by the loan and not by the account: repaying 100,000 from 60,000 leaves
    // the cash at -40,000.
    const BankCase cases[] = {
        {"nothing", 100000, 100000, 0, false},
        {"a loan below one step", 49999, 100000, 1, false},
        {"an account below one step", 50000, 49999, 1, false},
        {"one step of each, all of it", 50000, 50000, 50000, true},
        {"more than the loan", 50000, 50000, 50001, false},
        {"more than the account", 200000, 60000, 100000, true},
    };
    for (const BankCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c);
        const auto before = BytesOf(world->GameState);
        const TCommandResult result = Repay(*world, c.amount);
        if (!c.ok) {
            ExpectRefused(result, "The Bank");
            EXPECT_TRUE(BytesOf(world->GameState) == before);
            continue;
        }
        EXPECT_TRUE(result.Ok);
        EXPECT_EQ(world->GameState.Cash, c.cash - c.amount);
        EXPECT_EQ(world->GameState.Loan, c.loan - c.amount);
        // Unlike Borrow, Repay leaves the week's starting cash where it was.
        EXPECT_EQ(world->Run.TurnEndCash, 1000);
    }
}

TEST_F(BankCommands, OneClickMovesAtMost500000)
{
    struct Case {
        const char* name;
        int32_t loan;
        int64_t cash;
        int64_t amount;
        bool repay;
        bool ok;
    };
    // The click limit includes 500,000 itself. The rules of Borrow and Repay still apply below it:
    // 150,000 does not fit into a room of 100,000, and a loan of 40,000 is under one step.
    const Case cases[] = {
        {"borrowing 500,000", 0, 0, 500000, false, true},
        {"borrowing 500,001", 0, 0, 500001, false, false},
        {"borrowing beyond the room", CreditMaximum - 100000, 0, 150000, false, false},
        {"repaying 500,000", 2000000, 600000, 500000, true, true},
        {"repaying 500,001", 2000000, 600000, 500001, true, false},
        {"repaying a loan of 40,000", 40000, 600000, 40000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->GameState.Loan = c.loan;
        world->GameState.Cash = c.cash;
        world->Run.TurnEndCash = 1000;
        const auto before = BytesOf(world->GameState);
        const TCommandResult result =
            c.repay ? RepayNow(*world, c.amount) : BorrowNow(*world, c.amount);
        if (!c.ok) {
            ExpectRefused(result, "The Bank");
            EXPECT_TRUE(BytesOf(world->GameState) == before);
            EXPECT_EQ(world->Run.TurnEndCash, 1000);
            continue;
        }
        EXPECT_TRUE(result.Ok);
        // Borrowing raises cash and loan together and repaying lowers both, so one sign serves the
        // two checks.
        const int64_t sign = c.repay ? -1 : 1;
        EXPECT_EQ(world->GameState.Cash, c.cash + sign * c.amount);
        EXPECT_EQ(world->GameState.Loan, c.loan + sign * c.amount);
        EXPECT_EQ(world->Run.TurnEndCash, c.repay ? 1000 : 1000 + c.amount);
    }
}

TEST(BankAmounts, SpinStepsStayWithinZeroAndTheMaximum)
{
    struct Case {
        int64_t amount, maximum;
        bool up;
        int64_t result;
    };
    // A click moves the amount by 50,000 and the result is then held between 0 and the maximum.
    // 480,000 up would be 530,000 and becomes 500,000; 300,000 down is 250,000, which a maximum of
    // 120,000 cuts further.
    const Case cases[] = {
        {50000, 500000, true, 100000},
        {450000, 500000, true, 500000},
        {500000, 500000, true, 500000},
        {480000, 500000, true, 500000},
        {50000, 500000, false, 0},
        {0, 500000, false, 0},
        {30000, 500000, false, 0},
        {300000, 120000, false, 120000},
        {50000, 0, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepBankAmount(c.amount, c.maximum, c.up), c.result)
            << c.amount << (c.up ? " up" : " down") << " within " << c.maximum;
}

} // namespace
