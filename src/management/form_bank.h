#pragma once
// The bank screen "The Bank": borrowing and repaying in steps chosen with
// spin buttons, the account, the loan, the credit limit, the interest rate
// and the banker's comment.

#include "engine/commands/bank_commands.h"
#include "platform/form.h"

struct TWorld;
class TBMPButton;
class TButton;
class TCurrencyEdit;
class TdxButton;
class TKxSpinButton;
class TLabel;

class Tform_bank : public TForm {
    Q_OBJECT
public:
    explicit Tform_bank(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Recomputes every figure and control state from the world.
    void RefreshBank();
    // The amounts "Borrow now" and "Repay now" move.
    const TBankAmounts& Amounts() const { return amounts_; }

    void FormShow() override;
    void FormClose() override;
    void but_loanClick();  // "Borrow now"
    void but_repayClick(); // "Repay now"
    void KxSpinButton1TopClick();
    void KxSpinButton1BottomClick();
    void KxSpinButton2TopClick();
    void KxSpinButton2BottomClick();
    void dxButton6Click(); // "Close"

    TCurrencyEdit* edtloanAmount;
    TCurrencyEdit* edt_repay;
    TKxSpinButton* KxSpinButton1;
    TKxSpinButton* KxSpinButton2;
    TBMPButton* BMPButton1;
    TBMPButton* BMPButton2;
    TButton* but_loan;
    TButton* but_repay;
    TdxButton* dxButton6;
    TdxButton* dxButton20;
    TLabel* LBL_account;
    TLabel* LBL_cur_loan;
    TLabel* LBL_max;
    TLabel* lbl_max_new_loan;
    TLabel* LBL_rate;
    TLabel* LBL_bankcomment;

private:
    void ShowAmounts();

    TBankAmounts amounts_;
    int64_t borrowMaximum_ = 0;
    int64_t repayMaximum_ = 0;
    TWorld& world_;
};

extern Tform_bank* form_bank;
