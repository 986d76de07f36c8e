/*
 * Answers the screens a turn opens, by clicks on the real forms or by the same decisions through
 * the core's commands. On the screens, AnswerTurnScreen matches the form's objectName against
 * TurnScreenRules and runs the handler found. Headless, TRulesPlayerUi answers the bank and end
 * screen requests itself. Both routes read the shared World() and write to a TPlayRecord, whose
 * endScreenShown flag stops the play loop.
 */
#include "ui_play/play_rules.h"

#include <QPoint>
#include <cstdlib>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QMouseEvent>

#include "app/program_world.h"
#include "controls/widgets/dx_check_box.h"
#include "development/form_project_finished.h"
#include "engine/active_player/active_plan.h"
#include "engine/commands/end_game_commands.h"
#include "engine/commands/project_finished_commands.h"
#include "engine/views/bank_view.h"
#include "engine/views/game_publisher_view.h"
#include "management/form_bank.h"
#include "management/form_game_publisher.h"
#include "management/form_releasegame.h"
#include "model/code_sets.h"
#include "model/rules/calendar_rules.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/form.h"
#include "platform/string_grid.h"
#include "uidriver/screen_driver.h"

namespace {

// The second button of a question when it shows one, else `otherwise`.
std::function<void(TForm&, TPlayRecord&)> SecondButtonElse(const char* otherwise)
{
    // Which buttons are shown is tested when the question is answered, not when the rule is built.
    // The lambda keeps only the pointer, so the name must outlive the rule, as a string literal
    // does.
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

// The shortfall is the negated cash: cash of -120,000 needs 120,000, so 50,000 steps from 0 stop
// at 150,000. With no debt nothing is borrowed, yet a 0 is still recorded and the screen closed.
void BorrowTheShortfall(TForm& form, TPlayRecord& record)
{
    const int64_t loan = World().GameState.Loan;
    const int64_t shortfall = -World().GameState.Cash;
    int64_t before = -1;
    // The comparison with `before` ends the loop once a click no longer changes the amount;
    // without it, a maximum below the shortfall would spin forever. The smaller amount is then
    // still borrowed.
    while (shortfall > 0 && form_bank->Amounts().Borrow < shortfall &&
           form_bank->Amounts().Borrow != before && uidriver::IsEnabled(form, "KxSpinButton1")) {
        before = form_bank->Amounts().Borrow;
        SpinLoanUp(form);
    }
    if (shortfall > 0 && uidriver::IsEnabled(form, "BMPButton1"))
        uidriver::Click(form, "BMPButton1");
    // Taken from the change in the loan, not from the amount asked for, so a refused loan counts
    // as 0.
    record.bankLoans.push_back(World().GameState.Loan - loan);
    uidriver::Click(form, "dxButton6");
}

// The publisher ChoosePublisher names: its in-house line ticked and
// "Publish", or the list row carrying the company and Yes to the deal's
// question; with neither the screen is closed and the game waits.
void ChooseThePublisher(TForm& form, TPlayRecord& record)
{
    if (!Form_GamePublisher) {
        form.Close();
        return;
    }
    const int32_t slot = Form_GamePublisher->GamePublisherProject;
    const TPublisherChoice choice = ChoosePublisher(World(), slot);
    if (choice.Line > 0) {
        const std::string box = "CheckBox" + std::to_string(choice.Line);
        // Only when both clicks succeed is the screen left to its own button; otherwise control
        // falls through to the close at the end.
        if (uidriver::Check(form, box, true) && uidriver::Click(form, "BMPButton1"))
            return;
    } else if (choice.Company > 0) {
        const TGamePublisherView view = GamePublisherView(World(), slot);
        auto* grid = dynamic_cast<TStringGrid*>(uidriver::FindControlOf(form, "swStringGrid1"));
        for (int row = 1; grid && row < grid->RowCount(); ++row)
            if (PublisherOfRow(view, row) == choice.Company) {
                // Queued before the row is clicked, because the deal's question opens during that
                // click and needs its answer waiting.
                uidriver::WhenModal(
                    [](TForm& question) { uidriver::Click(question, "BMPButton1"); });
                ClickGridRow(*grid, row);
                if (uidriver::PendingModalActions() > 0) {
                    // The deal was refused before its question: nothing to answer.
                    uidriver::ClearModalActions();
                    // Puts the turn's general answer back after the clearing, so later screens
                    // still meet their rules. The record is captured by reference and must outlive
                    // this handler.
                    uidriver::WhenAnyModal(
                        [&record](TForm& next) { AnswerTurnScreen(next, record); });
                }
                break;
            }
    }
    if (form.isVisible())
        form.Close();
}

// The regions ChooseRegions names ticked, then "Distribute".
void DistributeToTheChosenRegions(TForm& form, TPlayRecord&)
{
    if (!form_releasegame) {
        form.Close();
        return;
    }
    const uint16_t regions = ChooseRegions(World(), form_releasegame->DistributionProject);
    const auto& boxes = form_releasegame->RegionBoxes;
    uint16_t ticked = 0;
    // Regions and box names count from 1, the vector from 0: region 1 is "dxCheckbox1" and
    // boxes[0].
    for (int32_t region = 1; region <= int32_t(boxes.size()); ++region) {
        const std::string box = "dxCheckbox" + std::to_string(region);
        const bool wanted = HasFlagBit(regions, region);
        if (boxes[size_t(region - 1)]->Checked() != wanted && uidriver::IsShown(form, box))
            uidriver::Check(form, box, wanted);
        // Reads the box again instead of trusting the wanted state, so a hidden box or one that
        // did not change shows up in the mask.
        ticked |= boxes[size_t(region - 1)]->Checked() ? FlagBit(region) : 0;
    }
    // Distributes only on an exact match: if regions 1 and 3 are wanted but box 3 stays unticked,
    // the screen is closed without distributing.
    if (ticked == regions && uidriver::IsEnabled(form, "BMPButton1"))
        uidriver::Click(form, "BMPButton1");
    if (form.isVisible())
        form.Close();
}

// A finished platform design is finished as the headless player finishes
// it: " Finish\project" and Yes to its question; the assembly lines screen
// that follows is closed (the week's plan puts the platform on a line). A
// finished game, or a platform that may not be finished yet, is closed.
void FinishThePlatform(TForm& form, TPlayRecord&)
{
    const int32_t slot = Form_project_finished ? Form_project_finished->FinishedProject : 0;
    // The slot test comes first, so slot 0, which also stands for a missing form, never reaches
    // the project lookup.
    if (slot > 0 && World().Projects[slot].Kind == pkPlatform &&
        FinishProjectAllowed(World(), slot).Ok) {
        uidriver::WhenModal([](TForm& question) { uidriver::Click(question, "BMPButton1"); });
        uidriver::Click(form, "BMPButtonbig2");
    }
    if (form.isVisible())
        form.Close();
}

void ReadTheEndScreen(TForm& form, TPlayRecord& record)
{
    auto* score = dynamic_cast<TLabel*>(uidriver::FindControlOf(form, "Label3"));
    record.endScreenShown = true;
    // strtoll takes the leading number and stops at the first other character, so "1250 points"
    // gives 1250. A missing label or a caption without a leading number gives 0.
    record.finalScore = score ? std::strtoll(score->Caption().c_str(), nullptr, 10) : 0;
    uidriver::Click(form, "BMPButton4");
}

} // namespace

bool ClickGridRow(TStringGrid& grid, int row)
{
    if (row < grid.FixedRows() || row >= grid.RowCount())
        return false;
    // The model does not count the fixed rows: with one fixed row, grid row 3 is model row 2.
    const QModelIndex index = grid.model()->index(row - grid.FixedRows(), 0);
    // Scrolling comes first because visualRect is measured in the viewport, and the click must
    // land inside it.
    grid.scrollTo(index);
    const QRect cell = grid.visualRect(index);
    if (!cell.isValid())
        return false;
    QWidget* viewport = grid.viewport();
    const QPointF at(cell.center());
    const QPointF global = viewport->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    // Qt's buttons argument is the state after the event, hence LeftButton for the press and
    // NoButton here.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
    // Success is judged by the row the grid now reports, not by the events having been delivered.
    return grid.Row() == row;
}

std::vector<TTurnScreenRule>& TurnScreenRules()
{
    // Built once, on the first call, and handed out by reference, so added rules stay for the
    // whole run. The first match wins: a rule appended under a name already listed is never
    // reached.
    static std::vector<TTurnScreenRule> rules = {
        {"ZEZ2Uvuriz", SecondButtonElse("BMPButton1")},
        {"ZEZ2UvurizBox", SecondButtonElse("BMPButton3")},
        {"Form_E3", Press("BMPButton2_e3")},
        {"Form_publisher_deal", Press("BMPButton2")},
        {"Form_Olym_fifa", Press("BMPButton1")},
        {"Form_Breaking_news", Press("BMPButton1")},
        {"form_bank", BorrowTheShortfall},
        {"Form_GamePublisher", ChooseThePublisher},
        {"form_releasegame", DistributeToTheChosenRegions},
        {"Form_project_finished", FinishThePlatform},
        {"form_end_screen", ReadTheEndScreen},
    };
    return rules;
}

void AnswerTurnScreen(TForm& form, TPlayRecord& record)
{
    const std::string name = form.objectName().toStdString();
    for (const TTurnScreenRule& rule : TurnScreenRules())
        if (rule.form == name) {
            // A matched form is not closed here; its handler has to see to that.
            rule.answer(form, record);
            return;
        }
    record.closedForms.push_back(name);
    form.Close();
}

// Never lowers the remembered amount: 200,000 against a shortfall of 120,000 stays 200,000, and
// with no shortfall it comes back unchanged. From 50,000 with a maximum of 100,000 it stops at
// 100,000, because the next step changes nothing.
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

// The bank screen's own bookkeeping: on show and after each click the
// amounts are fitted to the view, and the borrow maximum is kept while the
// borrow controls are enabled.
bool TRulesPlayerUi::FitToTheBankView(TWorld& world)
{
    const TBankView view = BankView(world);
    bankAmounts_ = FitBankAmounts(bankAmounts_, view);
    // While borrowing is disabled the earlier maximum is kept; BorrowOnTheBankScreen uses it only
    // when this call has just refreshed it.
    if (view.KxSpinButton1Enabled)
        borrowMaximum_ = view.BorrowMaximum;
    return view.KxSpinButton1Enabled;
}

TCommandResult TRulesPlayerUi::RepayOnTheBankScreen(TWorld& world, int64_t amount)
{
    FitToTheBankView(world);
    // Repays the caller's amount, not a remembered one. The fits on either side keep bankAmounts_
    // in step for the next bank screen.
    TCommandResult repaid = RepayNow(world, amount);
    FitToTheBankView(world);
    return repaid.Ok ? TCommandResult::Done() : repaid;
}

TRulesPlayerUi::TRulesPlayerUi(TPlayRecord& record) : ActivePlayerUi(World()), record_(record)
{
    // The handlers capture `this`, so the object must stay at its address while they can be
    // called. The record is held by reference and must outlive it too.
    Answer<TBankScreenRequest>([this](const TBankScreenRequest&) { BorrowOnTheBankScreen(); });
    Answer<TEndScreenRequest>([this](const TEndScreenRequest&) { ReadTheEndScreen(); });
}

void TRulesPlayerUi::BorrowOnTheBankScreen()
{
    TWorld& world = World();
    auto refresh = [&] { return FitToTheBankView(world); };
    const bool canBorrow = refresh();
    const int64_t loan = world.GameState.Loan;
    const int64_t shortfall = -world.GameState.Cash;
    // Stored in the member, not a local, so the next bank screen starts from the raised amount.
    if (canBorrow)
        bankAmounts_.Borrow = RaisedLoanAmount(bankAmounts_.Borrow, borrowMaximum_, shortfall);
    if (shortfall > 0 && canBorrow) {
        const TCommandResult result = BorrowNow(world, bankAmounts_.Borrow);
        // A refusal is shown as a notice and play goes on; the loan is then unchanged and 0 is
        // recorded below.
        if (!result.Ok)
            ShowNotice(result.Caption, result.Text, 0);
        refresh();
    }
    record_.bankLoans.push_back(world.GameState.Loan - loan);
}

void TRulesPlayerUi::ReadTheEndScreen()
{
    World().Run.StopFastForward = 1;
    World().Run.FastForward = 0;
    // Writes under programDir, which the owner must set before the game can reach its end.
    const TFinalScoreResult result = RecordFinalScore(World(), World().Run.CurrentYear, programDir);
    record_.endScreenShown = true;
    record_.finalScore = result.Score;
}
