#pragma once
// What the bank screen shows: the account, the loan, the credit limit and
// the room under it, the interest rate, the banker's comment, and which of
// the borrow and repay controls a player can use and how far.

#include <cstdint>
#include <string>

#include "engine/commands/bank_commands.h"

struct TWorld;

struct TBankView {
    // The borrow controls (KxSpinButton1, edtloanAmount, "Borrow now") and
    // the most one click borrows.
    bool KxSpinButton1Enabled = false;
    int64_t BorrowMaximum = 0;
    // The repay controls (KxSpinButton2, edt_repay, "Repay now") and the most
    // one click repays.
    bool KxSpinButton2Enabled = false;
    int64_t RepayMaximum = 0;

    std::string LBL_account;
    std::string LBL_cur_loan;
    std::string LBL_max;
    std::string lbl_max_new_loan;
    std::string LBL_rate;
    std::string LBL_bankcomment;
};

TBankView BankView(const TWorld& world);

// The banker's words after weeks in debt; he says he will not extend the
// loan only when the borrow controls are closed.
std::string BankComment(int32_t debtWeeks, bool canBorrow);

// The chosen amounts kept within what the enabled controls allow; the
// amounts of disabled controls are left as they are.
TBankAmounts FitBankAmounts(TBankAmounts amounts, const TBankView& view);
