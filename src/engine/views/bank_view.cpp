/*
 * Works out how much can be borrowed and repaid, and formats the amounts and the banker's words.
 * BankView sets each control's flag together with its limit and passes the borrow flag to
 * BankComment. FitBankAmounts then holds the chosen amounts to those same limits, so it needs a
 * view built from the current world.
 */
#include "engine/views/bank_view.h"

#include <algorithm>

#include "model/money_format.h"
#include "model/rules/finance_rules.h"
#include "model/world.h"

TBankView BankView(const TWorld& world)
{
    const TGameState& state = world.GameState;
    TBankView view;
    int32_t room = 0;
    const int32_t maximum = CreditHeadroom(world, room);
    // The room must exceed one step here, whereas repaying below accepts exactly one step.
    if (room > BankStep) {
        view.KxSpinButton1Enabled = true;
        view.BorrowMaximum = std::min<int64_t>(room, BankClickLimit);
    }
    if (state.Loan >= BankStep && state.Cash >= BankStep) {
        view.KxSpinButton2Enabled = true;
        view.RepayMaximum = std::min<int64_t>(state.Loan, BankClickLimit);
    }
    view.LBL_account = FormatDollars(state.Cash);
    view.LBL_cur_loan = FormatDollars(state.Loan);
    view.LBL_max = FormatDollars(maximum);
    // The subtraction is done in 64 bits, and a loan above the limit gives a negative figure.
    view.lbl_max_new_loan = FormatDollars(int64_t{maximum} - state.Loan);
    view.LBL_rate = std::to_string(LoanInterestRate(world));
    view.LBL_bankcomment = BankComment(state.DebtWeeks, view.KxSpinButton1Enabled);
    return view;
}

std::string BankComment(int32_t debtWeeks, bool canBorrow)
{
    const char* const NoMoreLoan = "You will not be able to extend your loan amount. ";
    std::string comment = "Welcome to the bank Sir.\r\n";
    if (debtWeeks <= 0)
        return comment + "What can we do for you ?";
    // The weeks count while the account is in the red, also under the
    // credit limit; the banker refuses more only when no loan is offered.
    if (!canBorrow)
        comment += NoMoreLoan;
    // The bands are tested in rising order with inclusive upper bounds: week 5 gets the mild
    // question, week 6 the next one, and week 17 onwards the last.
    if (debtWeeks <= 5)
        return comment + "Would you like to bring down the loan ? ";
    if (debtWeeks <= 10)
        return comment + "You will have to bring down the loan in the next few months ? ";
    if (debtWeeks <= 16)
        return comment + "Please make sure you bring down your bank loan very soon ? ";
    return comment + "Make sure you bring down your bank loan now ? ";
}

TBankAmounts FitBankAmounts(TBankAmounts amounts, const TBankView& view)
{
    if (view.KxSpinButton1Enabled)
        amounts.Borrow = std::clamp<int64_t>(amounts.Borrow, 0, view.BorrowMaximum);
    if (view.KxSpinButton2Enabled)
        amounts.Repay = std::clamp<int64_t>(amounts.Repay, 0, view.RepayMaximum);
    return amounts;
}
