#include "management/form_bank.h"

#include <algorithm>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_button.h"
#include "engine/views/bank_view.h"
#include "kxcontrols/widgets/kx_num_edit.h"
#include "kxcontrols/widgets/kx_spin_button.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/controls/button.h"
#include "platform/controls/label.h"

Tform_bank* form_bank = nullptr;

namespace {

constexpr int FormWidth = 440;
constexpr int FormHeight = 330;
constexpr const char* AmountFormat = "00,000.00 $";
constexpr int RefusalMs = 2000;

constexpr TControlStyle kComment{"Arial", 10, fsBold, 0x00800000};
constexpr TControlStyle kBankText{"Arial", 9};
constexpr TControlStyle kFigure{"Arial", 9, fsBold};
constexpr TControlStyle kBorrowSpin{
    .hint = "Changes the amount borrowed at each click of \"Borrow now\" (50,000 $ a step)"};
constexpr TControlStyle kRepaySpin{
    .hint = "Changes the amount repaid at each click of \"Repay now\" (50,000 $ a step)"};
constexpr TControlStyle kHidden{.hidden = true};

constexpr TControlSpec kBankLayout[] = {
    // kind         name                parent left top  w    h   caption  style
    {ckLabel, "LBL_bankcomment", "", 16, 12, 408, 56, "", kComment},
    {ckLabel, "Label1", "", 16, 80, 180, 18, "Your Bank Account :", kBankText},
    {ckLabel, "LBL_account", "", 200, 80, 150, 18, "", kFigure},
    {ckLabel, "Label2", "", 16, 102, 180, 18, "Current Bank Loan :", kBankText},
    {ckLabel, "LBL_cur_loan", "", 200, 102, 150, 18, "", kFigure},
    {ckLabel, "Label3", "", 16, 124, 180, 18, "Maximum credit :", kBankText},
    {ckLabel, "LBL_max", "", 200, 124, 150, 18, "", kFigure},
    {ckLabel, "Label4", "", 16, 146, 180, 18, "Maximum new loan :", kBankText},
    {ckLabel, "lbl_max_new_loan", "", 200, 146, 150, 18, "", kFigure},
    {ckLabel, "Label5", "", 16, 168, 180, 18, "Interest rate :", kBankText},
    {ckLabel, "LBL_rate", "", 200, 168, 150, 18, "", kFigure},
    {ckLabel, "Label6", "", 16, 204, 180, 18, "Borrow at each click :", kBankText},
    {ckCurrencyEdit, "edtloanAmount", "", 16, 224, 150, 24, "", kBankText},
    {ckKxSpinButton, "KxSpinButton1", "", 170, 224, 24, 24, "", kBorrowSpin},
    {ckBMPButton, "BMPButton1", "", 212, 223, 78, 25, "Borrow now", {}},
    {ckLabel, "Label7", "", 16, 254, 180, 18, "Repay at each click :", kBankText},
    {ckCurrencyEdit, "edt_repay", "", 16, 274, 150, 24, "", kBankText},
    {ckKxSpinButton, "KxSpinButton2", "", 170, 274, 24, 24, "", kRepaySpin},
    {ckBMPButton, "BMPButton2", "", 212, 273, 78, 25, "Repay now", {}},
    {ckdxButton, "dxButton6", "", 346, 273, 78, 27, "Close", kBankText},
    {ckButton, "but_loan", "", 330, 204, 60, 20, "Borrow", kHidden},
    {ckButton, "but_repay", "", 330, 254, 60, 20, "Repay", kHidden},
    {ckdxButton, "dxButton20", "", 394, 204, 30, 20, "close", kHidden},
};

} // namespace

Tform_bank::Tform_bank() : TForm("form_bank", "The Bank")
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(FormWidth, FormHeight);
    BuildControls(*this, kBankLayout);
    Bind(edtloanAmount, *this, "edtloanAmount");
    Bind(edt_repay, *this, "edt_repay");
    Bind(KxSpinButton1, *this, "KxSpinButton1");
    Bind(KxSpinButton2, *this, "KxSpinButton2");
    Bind(BMPButton1, *this, "BMPButton1");
    Bind(BMPButton2, *this, "BMPButton2");
    Bind(but_loan, *this, "but_loan");
    Bind(but_repay, *this, "but_repay");
    Bind(dxButton6, *this, "dxButton6");
    Bind(dxButton20, *this, "dxButton20");
    Bind(LBL_account, *this, "LBL_account");
    Bind(LBL_cur_loan, *this, "LBL_cur_loan");
    Bind(LBL_max, *this, "LBL_max");
    Bind(lbl_max_new_loan, *this, "lbl_max_new_loan");
    Bind(LBL_rate, *this, "LBL_rate");
    Bind(LBL_bankcomment, *this, "LBL_bankcomment");

    LBL_bankcomment->SetWordWrap(true);
    for (TLabel* figure : {LBL_account, LBL_cur_loan, LBL_max, lbl_max_new_loan, LBL_rate})
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (TCurrencyEdit* edit : {edtloanAmount, edt_repay}) {
        edit->SetReadOnly(true);
        // Only the spin buttons change the amounts: the edits never take the
        // focus, so they always show the amount in the display format.
        edit->setFocusPolicy(Qt::NoFocus);
        edit->SetDisplayFormat(AmountFormat);
        edit->SetMinValue(0);
    }

    BMPButton1->OnClick = [this] { but_loanClick(); };
    but_loan->OnClick = [this] { but_loanClick(); };
    BMPButton2->OnClick = [this] { but_repayClick(); };
    but_repay->OnClick = [this] { but_repayClick(); };
    KxSpinButton1->OnTopClick = [this] { KxSpinButton1TopClick(); };
    KxSpinButton1->OnBottomClick = [this] { KxSpinButton1BottomClick(); };
    KxSpinButton2->OnTopClick = [this] { KxSpinButton2TopClick(); };
    KxSpinButton2->OnBottomClick = [this] { KxSpinButton2BottomClick(); };
    dxButton6->OnClick = [this] { dxButton6Click(); };
    dxButton20->OnClick = [this] { dxButton6Click(); };
    ShowAmounts();
}

std::span<const TControlSpec> Tform_bank::Layout() const
{
    return kBankLayout;
}

void Tform_bank::RefreshBank()
{
    const TBankView view = BankView(World());
    amounts_ = FitBankAmounts(amounts_, view);
    if (view.KxSpinButton1Enabled)
        borrowMaximum_ = view.BorrowMaximum;
    if (view.KxSpinButton2Enabled)
        repayMaximum_ = view.RepayMaximum;
    KxSpinButton1->setEnabled(view.KxSpinButton1Enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{edtloanAmount, but_loan, BMPButton1})
        control->setEnabled(view.KxSpinButton1Enabled);
    KxSpinButton2->setEnabled(view.KxSpinButton2Enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{edt_repay, but_repay, BMPButton2})
        control->setEnabled(view.KxSpinButton2Enabled);
    LBL_account->SetCaption(view.LBL_account);
    LBL_cur_loan->SetCaption(view.LBL_cur_loan);
    LBL_max->SetCaption(view.LBL_max);
    lbl_max_new_loan->SetCaption(view.lbl_max_new_loan);
    LBL_rate->SetCaption(view.LBL_rate + " %");
    LBL_bankcomment->SetCaption(view.LBL_bankcomment);
    ShowAmounts();
}

// The edits only show the amounts; the amounts themselves are kept here.
void Tform_bank::ShowAmounts()
{
    edtloanAmount->SetMaxValue(static_cast<double>(std::max(borrowMaximum_, amounts_.Borrow)));
    edtloanAmount->SetValue(static_cast<double>(amounts_.Borrow));
    edt_repay->SetMaxValue(static_cast<double>(std::max(repayMaximum_, amounts_.Repay)));
    edt_repay->SetValue(static_cast<double>(amounts_.Repay));
}

void Tform_bank::FormShow()
{
    RefreshBank();
}

void Tform_bank::FormClose()
{
    RefreshDesktop();
}

void Tform_bank::but_loanClick()
{
    const TCommandResult result = BorrowNow(World(), amounts_.Borrow);
    if (!result.Ok)
        ShowNotice(result.Caption, result.Text, RefusalMs);
    RefreshBank();
}

void Tform_bank::but_repayClick()
{
    const TCommandResult result = RepayNow(World(), amounts_.Repay);
    if (!result.Ok)
        ShowNotice(result.Caption, result.Text, RefusalMs);
    RefreshBank();
}

void Tform_bank::KxSpinButton1TopClick()
{
    amounts_.Borrow = StepBankAmount(amounts_.Borrow, borrowMaximum_, true);
    ShowAmounts();
}

void Tform_bank::KxSpinButton1BottomClick()
{
    amounts_.Borrow = StepBankAmount(amounts_.Borrow, borrowMaximum_, false);
    ShowAmounts();
}

void Tform_bank::KxSpinButton2TopClick()
{
    amounts_.Repay = StepBankAmount(amounts_.Repay, repayMaximum_, true);
    ShowAmounts();
}

void Tform_bank::KxSpinButton2BottomClick()
{
    amounts_.Repay = StepBankAmount(amounts_.Repay, repayMaximum_, false);
    ShowAmounts();
}

void Tform_bank::dxButton6Click()
{
    Close();
}
