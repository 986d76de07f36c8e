#pragma once
// The bank screen's changes: borrowing and repaying.

#include <cstdint>

#include "engine/commands/command_result.h"

struct TWorld;

// Lowest room under the credit maximum for which the bank lends, and the
// lowest loan and account for which it takes a repayment.
inline constexpr int64_t BankStep = 50000;

// Adds the amount to the cash and the loan, and to the cash the week started
// with (a loan is not the week's earnings). Refused for an amount of 0 or
// less, when the room under the credit maximum is BankStep or less, and for
// more than that room.
TCommandResult Borrow(TWorld& world, int64_t amount);

// Takes the amount from the cash and the loan. Refused for an amount of 0 or
// less, while the loan or the cash is below BankStep, and for more than the
// loan.
TCommandResult Repay(TWorld& world, int64_t amount);
