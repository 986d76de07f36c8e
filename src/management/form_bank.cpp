/*
 * Shows the player's account and loan, and moves money in amounts set with two spin buttons. The
 * spin buttons change amounts_ within the latest maxima and leave the world alone; "Borrow now"
 * and "Repay now" pass those amounts to the engine. After either command, refused or not,
 * RefreshBank fetches a new view, fits the amounts to it and updates the controls. The edits are
 * mere displays: the amounts are read from amounts_ and not from them.
 */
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
#include "platform/screen_host.h"

Tform_bank* form_bank = nullptr;

namespace {

constexpr int FormWidth = 440;
constexpr int FormHeight = 330;
constexpr const char* AmountFormat = "00,000.00 $";
constexpr int RefusalMs = 2000;

constexpr TControlStyle kComment{"Arial", 10, fsBold, 0x00800000};
constexpr TControlStyle kBankText{"Arial", 9};
constexpr TControlStyle kBankCloseButton{.fontName = "Arial", .fontSize = 9, .cancel = true};
constexpr TControlStyle kFigure{"Arial", 9, fsBold};
constexpr TControlStyle kBorrowSpin{
    .hint = "Changes the amount borrowed at each click of \"Borrow now\" (50,000 $ a step)"};
constexpr TControlStyle kRepaySpin{
    .hint = "Changes the amount repaid at each click of \"Repay now\" (50,000 $ a step)"};
constexpr TControlStyle kHidden{.hidden = true};

// The hidden but_loan, but_repay and dxButton20 share their click handlers with the visible
// "Borrow now", "Repay now" and "Close" buttons, so a change to one of these handlers affects both
// controls.
constexpr TControlSpec kBankLayout[] = {
    // kind         name                parent left top  w    h   caption  style
    {ckLabel, "LBL_bankcomment", "", 16, 12, 408, 56, "", kComment,
     Member<&Tform_bank::LBL_bankcomment>},
    {ckLabel, "Label1", "", 16, 80, 180, 18, "Your Bank Account :", kBankText},
    {ckLabel, "LBL_account", "", 200, 80, 150, 18, "", kFigure, Member<&Tform_bank::LBL_account>},
    {ckLabel, "Label2", "", 16, 102, 180, 18, "Current Bank Loan :", kBankText},
    {ckLabel, "LBL_cur_loan", "", 200, 102, 150, 18, "", kFigure,
     Member<&Tform_bank::LBL_cur_loan>},
    {ckLabel, "Label3", "", 16, 124, 180, 18, "Maximum credit :", kBankText},
    {ckLabel, "LBL_max", "", 200, 124, 150, 18, "", kFigure, Member<&Tform_bank::LBL_max>},
    {ckLabel, "Label4", "", 16, 146, 180, 18, "Maximum new loan :", kBankText},
    {ckLabel, "lbl_max_new_loan", "", 200, 146, 150, 18, "", kFigure,
     Member<&Tform_bank::lbl_max_new_loan>},
    {ckLabel, "Label5", "", 16, 168, 180, 18, "Interest rate :", kBankText},
    {ckLabel, "LBL_rate", "", 200, 168, 150, 18, "", kFigure, Member<&Tform_bank::LBL_rate>},
    {ckLabel, "Label6", "", 16, 204, 180, 18, "Borrow at each click :", kBankText},
    {ckCurrencyEdit, "edtloanAmount", "", 16, 224, 150, 24, "", kBankText,
     Member<&Tform_bank::edtloanAmount>},
    {ckKxSpinButton, "KxSpinButton1", "", 170, 224, 24, 24, "", kBorrowSpin,
     Member<&Tform_bank::KxSpinButton1>,
     On<&TKxSpinButton::OnTopClick, &Tform_bank::KxSpinButton1TopClick>,
     On<&TKxSpinButton::OnBottomClick, &Tform_bank::KxSpinButton1BottomClick>},
    {ckBMPButton, "BMPButton1", "", 212, 223, 78, 25, "Borrow now", kPlainStyle,
     Member<&Tform_bank::BMPButton1>, Click<&Tform_bank::but_loanClick>},
    {ckLabel, "Label7", "", 16, 254, 180, 18, "Repay at each click :", kBankText},
    {ckCurrencyEdit, "edt_repay", "", 16, 274, 150, 24, "", kBankText,
     Member<&Tform_bank::edt_repay>},
    {ckKxSpinButton, "KxSpinButton2", "", 170, 274, 24, 24, "", kRepaySpin,
     Member<&Tform_bank::KxSpinButton2>,
     On<&TKxSpinButton::OnTopClick, &Tform_bank::KxSpinButton2TopClick>,
     On<&TKxSpinButton::OnBottomClick, &Tform_bank::KxSpinButton2BottomClick>},
    {ckBMPButton, "BMPButton2", "", 212, 273, 78, 25, "Repay now", kPlainStyle,
     Member<&Tform_bank::BMPButton2>, Click<&Tform_bank::but_repayClick>},
    {ckdxButton, "dxButton6", "", 346, 273, 78, 27, "Close", kBankCloseButton,
     Member<&Tform_bank::dxButton6>, Click<&Tform_bank::dxButton6Click>},
    {ckButton, "but_loan", "", 330, 204, 60, 20, "Borrow", kHidden, Member<&Tform_bank::but_loan>,
     Click<&Tform_bank::but_loanClick>},
    {ckButton, "but_repay", "", 330, 254, 60, 20, "Repay", kHidden, Member<&Tform_bank::but_repay>,
     Click<&Tform_bank::but_repayClick>},
    {ckdxButton, "dxButton20", "", 394, 204, 30, 20, "close", kHidden,
     Member<&Tform_bank::dxButton20>, Click<&Tform_bank::dxButton6Click>},
};

} // namespace

// The figures stay empty until FormShow asks for the first view. ShowAmounts can run here already
// because it needs nothing but the edits and the form's own fields, whose maxima start at 0.
Tform_bank::Tform_bank(TWorld& world) : TForm("form_bank", "The Bank"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(FormWidth, FormHeight);
    BuildControls(*this, kBankLayout);

    LBL_bankcomment->SetWordWrap(true);
    // Right alignment keeps the figures of the column flush at one edge, whatever their length.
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

    ShowAmounts();
}

std::span<const TControlSpec> Tform_bank::Layout() const
{
    return kBankLayout;
}

// The amounts are fitted to the new view before they are shown, because the last command may have
// changed what can be borrowed or repaid. ShowAmounts therefore comes last, after both the amounts
// and the maxima are up to date.
void Tform_bank::RefreshBank()
{
    const TBankView view = BankView(world_);
    amounts_ = FitBankAmounts(amounts_, view);
    // A maximum is taken over just while its spin button is enabled; otherwise the former one
    // stays. It may then be lower than the fitted amount, which ShowAmounts allows for. The same
    // holds for the repay side.
    if (view.KxSpinButton1Enabled)
        borrowMaximum_ = view.BorrowMaximum;
    if (view.KxSpinButton2Enabled)
        repayMaximum_ = view.RepayMaximum;
    KxSpinButton1->setEnabled(view.KxSpinButton1Enabled);
    // The list's type is spelled out because the three controls are of different classes, and a
    // plain braced list would give the compiler no common element type.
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
    // The limit is the larger of the maximum and the amount, so the edit can show an amount above
    // the maximum: with a maximum of 0 and an amount of 50,000 the limit is 50,000. It is set
    // before the value so that the value lies within it.
    edtloanAmount->SetMaxValue(static_cast<double>(std::max(borrowMaximum_, amounts_.Borrow)));
    edtloanAmount->SetValue(static_cast<double>(amounts_.Borrow));
    edt_repay->SetMaxValue(static_cast<double>(std::max(repayMaximum_, amounts_.Repay)));
    edt_repay->SetValue(static_cast<double>(amounts_.Repay));
}

// The world may have changed while the form was closed, so the figures are fetched again on
// showing.
void Tform_bank::FormShow()
{
    RefreshBank();
}

// The borrow and repay handlers refresh this form alone; the desktop is refreshed when the form
// closes.
void Tform_bank::FormClose()
{
    RefreshDesktop();
}

// The amount comes from amounts_, as fitted by the last refresh or changed by a spin click since.
// The engine has the final say, and a refusal is shown as a notice. The refresh follows in both
// cases, so the next click starts from current limits.
void Tform_bank::but_loanClick()
{
    const TCommandResult result = BorrowNow(world_, amounts_.Borrow);
    if (!result.Ok)
        ShowNotice(world_.Run, result.Caption, result.Text, RefusalMs);
    RefreshBank();
}

// Works as but_loanClick does, with the repay amount.
void Tform_bank::but_repayClick()
{
    const TCommandResult result = RepayNow(world_, amounts_.Repay);
    if (!result.Ok)
        ShowNotice(world_.Run, result.Caption, result.Text, RefusalMs);
    RefreshBank();
}

// The last argument gives the direction, true for up and false for down. The step is bounded by
// the maximum stored at the last refresh, so no new view is fetched and the other amount stays as
// it is.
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

// The repay amount has a maximum of its own; passing borrowMaximum_ here would bound it by the
// wrong limit.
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

// Closing books nothing: amounts that were set but not confirmed stay in amounts_, and the next
// showing fits them to the view of that moment.
void Tform_bank::dxButton6Click()
{
    Close();
}
