#pragma once
// The bank screen's changes: borrowing and repaying.

#include <cstdint>

#include "model/command_result.h"

struct TWorld;

// Lowest room under the credit maximum for which the bank lends, and the
// lowest loan and account for which it takes a repayment. It is also what a
// click of the screen's spin buttons adds to or takes from an amount.
inline constexpr int64_t BankStep = 50000;

// The most the bank screen moves with one click of "Borrow now" or
// "Repay now".
inline constexpr int64_t BankClickLimit = 500000;

// Adds the amount to the cash and the loan, and to the cash the week started
// with (a loan is not the week's earnings). Refused for an amount of 0 or
// less, when the room under the credit maximum is BankStep or less, and for
// more than that room.
TCommandResult Borrow(TWorld& world, int64_t amount);

// Takes the amount from the cash and the loan. Refused for an amount of 0 or
// less, while the loan or the cash is below BankStep, and for more than the
// loan.
TCommandResult Repay(TWorld& world, int64_t amount);

// The bank screen's "Borrow now" and "Repay now": one click moves at most
// BankClickLimit, otherwise as Borrow and Repay.
TCommandResult BorrowNow(TWorld& world, int64_t amount);
TCommandResult RepayNow(TWorld& world, int64_t amount);

// The amounts chosen on the bank screen, changed only by its spin buttons.
struct TBankAmounts {
    int64_t Borrow = BankStep;
    int64_t Repay = BankStep;
};

// A spin button's click: up adds BankStep, down takes it away, and the
// amount stays within 0 and the maximum.
int64_t StepBankAmount(int64_t amount, int64_t maximum, bool up);
