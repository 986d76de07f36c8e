#include "ui_play/play_rules.h"

#include <QPoint>
#include <cstdlib>

#include "engine/commands/end_game_commands.h"
#include "engine/views/bank_view.h"
#include "management/form_bank.h"
#include "model/game_globals.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/form.h"
#include "uidriver/screen_driver.h"

namespace {

// The second button of a question when it shows one, else `otherwise`.
std::function<void(TForm&, TPlayRecord&)> SecondButtonElse(const char* otherwise)
{
    return [otherwise](TForm& form, TPlayRecord&) {
        uidriver::Click(form, uidriver::IsShown(form, "BMPButton2") ? "BMPButton2" : otherwise);
    };
}

std::function<void(TForm&, TPlayRecord&)> Press(const char* button)
{
    return [button](TForm& form, TPlayRecord&) { uidriver::Click(form, button); };
}

// The loan spin's upper half raises the amount one step.
void SpinLoanUp(TForm& bank)
{
    uidriver::ClickAt(bank, "KxSpinButton1", QPoint(3, 3));
}

void BorrowTheShortfall(TForm& form, TPlayRecord& record)
{
    const int64_t loan = World().GameState.Loan;
    const int64_t shortfall = -World().GameState.Cash;
    int64_t before = -1;
    while (shortfall > 0 && form_bank->Amounts().Borrow < shortfall &&
           form_bank->Amounts().Borrow != before && uidriver::IsEnabled(form, "KxSpinButton1")) {
        before = form_bank->Amounts().Borrow;
        SpinLoanUp(form);
    }
    if (shortfall > 0 && uidriver::IsEnabled(form, "BMPButton1"))
        uidriver::Click(form, "BMPButton1");
    record.bankLoans.push_back(World().GameState.Loan - loan);
    uidriver::Click(form, "dxButton6");
}

void ReadTheEndScreen(TForm& form, TPlayRecord& record)
{
    auto* score = dynamic_cast<TLabel*>(uidriver::FindControlOf(form, "Label3"));
    record.endScreenShown = true;
    record.finalScore = score ? std::strtoll(score->Caption().c_str(), nullptr, 10) : 0;
    uidriver::Click(form, "BMPButton4");
}

} // namespace

std::vector<TTurnScreenRule>& TurnScreenRules()
{
    static std::vector<TTurnScreenRule> rules = {
        {"ZEZ2Uvuriz", SecondButtonElse("BMPButton1")},
        {"ZEZ2UvurizBox", SecondButtonElse("BMPButton3")},
        {"Form_E3", Press("BMPButton2_e3")},
        {"Form_publisher_deal", Press("BMPButton2")},
        {"Form_Olym_fifa", Press("BMPButton1")},
        {"Form_Breaking_news", Press("BMPButton1")},
        {"form_bank", BorrowTheShortfall},
        {"form_end_screen", ReadTheEndScreen},
    };
    return rules;
}

void AnswerTurnScreen(TForm& form, TPlayRecord& record)
{
    const std::string name = form.objectName().toStdString();
    for (const TTurnScreenRule& rule : TurnScreenRules())
        if (rule.form == name) {
            rule.answer(form, record);
            return;
        }
    record.closedForms.push_back(name);
    form.Close();
}

int64_t RaisedLoanAmount(int64_t remembered, int64_t maximum, int64_t shortfall)
{
    int64_t amount = remembered;
    int64_t before = -1;
    while (shortfall > 0 && amount < shortfall && amount != before) {
        before = amount;
        amount = StepBankAmount(amount, maximum, true);
    }
    return amount;
}

bool TRulesPlayerUi::ShowDialogBox(const std::string& header, const std::string& text, bool yesNo)
{
    return ScriptedGameUi::ShowDialogBox(header, text, yesNo);
}

// The bank screen's own bookkeeping: on show and after each click the
// amounts are fitted to the view, and the borrow maximum is kept while the
// borrow controls are enabled.
void TRulesPlayerUi::ShowBankScreen()
{
    ScriptedGameUi::ShowBankScreen();
    TWorld& world = World();
    auto refresh = [&] {
        const TBankView view = BankView(world);
        bankAmounts_ = FitBankAmounts(bankAmounts_, view);
        if (view.KxSpinButton1Enabled)
            borrowMaximum_ = view.BorrowMaximum;
        return view.KxSpinButton1Enabled;
    };
    const bool canBorrow = refresh();
    const int64_t loan = world.GameState.Loan;
    const int64_t shortfall = -world.GameState.Cash;
    if (canBorrow)
        bankAmounts_.Borrow = RaisedLoanAmount(bankAmounts_.Borrow, borrowMaximum_, shortfall);
    if (shortfall > 0 && canBorrow) {
        const TCommandResult result = BorrowNow(world, bankAmounts_.Borrow);
        if (!result.Ok)
            ShowNotice(result.Caption, result.Text, 0);
        refresh();
    }
    record_.bankLoans.push_back(world.GameState.Loan - loan);
}

void TRulesPlayerUi::ShowGamePublishers(int slot)
{
    ScriptedGameUi::ShowGamePublishers(slot);
}

void TRulesPlayerUi::ShowEndScreen()
{
    HeadlessPlayerUi::ShowEndScreen();
    StopFastForward = 1;
    FastForward = 0;
    const TFinalScoreResult result = RecordFinalScore(World(), CurrentYear, programDir);
    record_.endScreenShown = true;
    record_.finalScore = result.Score;
}
