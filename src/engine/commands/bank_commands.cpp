/*
 * Moves money between the company's cash and its loan. Borrow and Repay hold the bank's rules and
 * change the state only after every check has passed; BorrowNow and RepayNow put the limit per
 * click in front of them. StepBankAmount only computes the next amount to show and changes no
 * state.
 */
#include "engine/commands/bank_commands.h"

#include <algorithm>

#include "model/money_format.h"
#include "model/rules/finance_rules.h"
#include "model/world.h"

namespace {

const char* const BankCaption = "The Bank";

} // namespace

TCommandResult Borrow(TWorld& world, int64_t amount)
{
    if (amount <= 0)
        return TCommandResult::Refused(BankCaption, "Choose the amount you want to borrow.");
    int32_t headroom = 0;
    CreditHeadroom(world, headroom);
    // Room of exactly 50,000 is refused, while room of 50,001 allows any amount from 1 to 50,001.
    if (headroom <= BankStep || amount > headroom)
        return TCommandResult::Refused(BankCaption,
                                       "You will not be able to extend your loan amount.");
    TGameState& state = world.GameState;
    // The sum is formed in 64 bits, so it can't overflow before Low32 narrows it to the field.
    world.Run.TurnEndCash = Low32(int64_t{world.Run.TurnEndCash} + amount);
    state.Cash += amount;
    state.Loan = Low32(int64_t{state.Loan} + amount);
    return TCommandResult::Done();
}

TCommandResult Repay(TWorld& world, int64_t amount)
{
    TGameState& state = world.GameState;
    if (amount <= 0)
        return TCommandResult::Refused(BankCaption, "Choose the amount you want to repay.");
    if (state.Loan < BankStep || state.Cash < BankStep)
        return TCommandResult::Refused(
            BankCaption, "You need a loan and an account of at least 50,000 $ to repay.");
    if (amount > state.Loan)
        return TCommandResult::Refused(BankCaption, "You cannot repay more than your loan.");
    state.Cash -= amount;
    state.Loan = Low32(int64_t{state.Loan} - amount);
    return TCommandResult::Done();
}

TCommandResult BorrowNow(TWorld& world, int64_t amount)
{
    // Only the upper limit is tested here; an amount of 0 or less is left for Borrow to refuse.
    if (amount > BankClickLimit)
        return TCommandResult::Refused(BankCaption,
                                       "You can borrow at most 500,000 $ at each click.");
    return Borrow(world, amount);
}

TCommandResult RepayNow(TWorld& world, int64_t amount)
{
    if (amount > BankClickLimit)
        return TCommandResult::Refused(BankCaption,
                                       "You can repay at most 500,000 $ at each click.");
    return Repay(world, amount);
}

int64_t StepBankAmount(int64_t amount, int64_t maximum, bool up)
{
    const int64_t stepped = up ? amount + BankStep : amount - BankStep;
    // The maximum is raised to at least 0 because std::clamp needs ordered bounds. Stepping 30,000
    // down gives 0, and 480,000 up under a maximum of 500,000 gives 500,000.
    return std::clamp<int64_t>(stepped, 0, std::max<int64_t>(maximum, 0));
}
