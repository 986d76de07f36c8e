// The active player's "Repay now" on the real bank screen, opened from the
// desktop, and headless: the same loans after each repayment, and the
// amounts the screen remembers carried to the turn's bank screen alike.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms.h"
#include "app/program_world.h"
#include "app/qt_game_ui.h"
#include "desktop/form_main.h"
#include "engine/active_player/play_step.h"
#include "fresh_world.h"
#include "model/game_run.h"
#include "model/game_ui.h"
#include "model/rules/inbox.h"
#include "model/world.h"
#include "platform/services.h"
#include "ui_play/desktop_steps.h"
#include "ui_play/play_rules.h"
#include "uidriver/screen_driver.h"

namespace {

struct TRepayCase {
    const char* name;
    int64_t loan;
    int64_t cash;
    int64_t amount; // the planned repayment
};

// From the screen's first amount (50,000) up, down again, the whole of a
// loan, and one click's limit.
const std::vector<TRepayCase> Repays = {
    {"two steps up", 400000, 2000000, 150000},
    {"back down one step", 250000, 2000000, 100000},
    {"the whole loan", 150000, 2000000, 150000},
    {"one click's limit", 1500000, 3000000, 500000},
};
// The turn's bank screen afterwards, on this debt.
constexpr int64_t DebtAfter = 120000;

struct TOutcome {
    std::vector<int64_t> loans; // the loan after each repayment
    std::vector<bool> done;
    std::vector<int64_t> bankLoans; // borrowed on the turn's bank screen
};

void SetUpCase(const TRepayCase& c)
{
    World().GameState.Loan = c.loan;
    World().GameState.Cash = c.cash;
}

TPlayStep RepayStep(int64_t amount)
{
    TPlayStep step;
    step.Kind = TPlayStepKind::Repay;
    step.Amount = amount;
    return step;
}

TOutcome RepayOnTheScreens()
{
    FreshWorld();
    SetInstantWaits(true);
    CreateAllForms();
    QtGameUi ui;
    InstallScreens(&ui);
    Form_main->Show();
    TPlayRecord record;
    TOutcome outcome;
    uidriver::WhenAnyModal([&record](TForm& form) { AnswerTurnScreen(form, record); });
    for (const TRepayCase& c : Repays) {
        SetUpCase(c);
        outcome.done.push_back(DoStepOnScreens(*Form_main, RepayStep(c.amount), record));
        outcome.loans.push_back(World().GameState.Loan);
    }
    World().GameState.Cash = -DebtAfter;
    ui.OpenScreenFor(TBankScreenRequest{});
    outcome.bankLoans = record.bankLoans;
    EXPECT_TRUE(record.stepFailures.empty());
    EXPECT_TRUE(record.closedForms.empty());
    uidriver::ClearModalActions();
    InstallScreens(nullptr);
    DestroyAllForms();
    SetInstantWaits(false);
    return outcome;
}

TOutcome RepayHeadless()
{
    FreshWorld();
    TPlayRecord record;
    TRulesPlayerUi player(record);
    InstallGameUi(&player);
    TOutcome outcome;
    for (const TRepayCase& c : Repays) {
        SetUpCase(c);
        outcome.done.push_back(player.RepayOnTheBankScreen(World(), c.amount).Ok);
        outcome.loans.push_back(World().GameState.Loan);
    }
    World().GameState.Cash = -DebtAfter;
    player.OpenScreenFor(TBankScreenRequest{});
    outcome.bankLoans = record.bankLoans;
    InstallScreens(nullptr);
    return outcome;
}

TEST(RepayStep, RepaysAlikeOnTheBankScreenAndHeadless)
{
    const TOutcome screens = RepayOnTheScreens();
    for (size_t i = 0; i < Repays.size(); ++i) {
        ASSERT_LT(i, screens.done.size());
        EXPECT_TRUE(screens.done[i]) << Repays[i].name;
        EXPECT_EQ(screens.loans[i], Repays[i].loan - Repays[i].amount) << Repays[i].name;
    }
    const TOutcome headless = RepayHeadless();
    EXPECT_EQ(headless.done, screens.done);
    EXPECT_EQ(headless.loans, screens.loans);
    ASSERT_EQ(screens.bankLoans.size(), 1u);
    EXPECT_GT(screens.bankLoans[0], 0);
    EXPECT_EQ(headless.bankLoans, screens.bankLoans);
    FreshWorld();
}

// An amount the spin cannot reach (not whole 50,000 steps, or above the
// loan) is not repaid on the screens, and the step says why.
TEST(RepayStep, AnAmountTheSpinCannotReachIsNotRepaid)
{
    struct TCase {
        const char* name;
        int64_t loan;
        int64_t amount;
    };
    const std::vector<TCase> cases = {
        {"between two steps", 400000, 75000},
        {"above the loan", 100000, 150000},
    };
    FreshWorld();
    SetInstantWaits(true);
    CreateAllForms();
    QtGameUi ui;
    InstallScreens(&ui);
    Form_main->Show();
    for (const TCase& c : cases) {
        TPlayRecord record;
        uidriver::WhenAnyModal([&record](TForm& form) { AnswerTurnScreen(form, record); });
        World().GameState.Loan = c.loan;
        World().GameState.Cash = 2000000;
        EXPECT_FALSE(DoStepOnScreens(*Form_main, RepayStep(c.amount), record)) << c.name;
        EXPECT_EQ(World().GameState.Loan, c.loan) << c.name;
        ASSERT_EQ(record.stepFailures.size(), 1u) << c.name;
        EXPECT_NE(record.stepFailures[0].find("repay of " + std::to_string(c.amount)),
                  std::string::npos)
            << record.stepFailures[0];
        uidriver::ClearModalActions();
    }
    InstallScreens(nullptr);
    DestroyAllForms();
    SetInstantWaits(false);
    FreshWorld();
}

} // namespace
