// The bank rule gives the same loans on the real bank screen as headless,
// screen after screen: the screen remembers the amount its spin reached, so
// a later, smaller debt is covered with the amount already chosen.

#include <gtest/gtest.h>

#include <vector>

#include "app/forms.h"
#include "app/program_world.h"
#include "app/qt_game_ui.h"
#include "fresh_world.h"
#include "model/game_run.h"
#include "model/game_ui.h"
#include "model/rules/inbox.h"
#include "model/world.h"
#include "platform/services.h"
#include "ui_play/play_rules.h"
#include "uidriver/screen_driver.h"

namespace {

// The debts the bank screen is opened on, in turn (the cash below 0).
const std::vector<int64_t> Debts = {120000, 60000, 900000, 0, 30000};

std::vector<int64_t> LoansOnTheScreens()
{
    FreshWorld();
    SetInstantWaits(true);
    CreateAllForms();
    QtGameUi ui;
    InstallScreens(&ui);
    TPlayRecord record;
    uidriver::WhenAnyModal([&record](TForm& form) { AnswerTurnScreen(form, record); });
    for (const int64_t debt : Debts) {
        World().GameState.Cash = -debt;
        ui.OpenScreenFor(TBankScreenRequest{});
    }
    uidriver::ClearModalActions();
    InstallScreens(nullptr);
    DestroyAllForms();
    SetInstantWaits(false);
    EXPECT_TRUE(record.closedForms.empty());
    return record.bankLoans;
}

std::vector<int64_t> LoansHeadless()
{
    FreshWorld();
    TPlayRecord record;
    TRulesPlayerUi player(record);
    InstallGameUi(&player);
    for (const int64_t debt : Debts) {
        World().GameState.Cash = -debt;
        player.OpenScreenFor(TBankScreenRequest{});
    }
    InstallScreens(nullptr);
    return record.bankLoans;
}

TEST(BankRule, BorrowsAlikeOnTheScreensAndHeadless)
{
    const std::vector<int64_t> screens = LoansOnTheScreens();
    // From 50,000 up to 150,000; the remembered 150,000 covers 60,000; one
    // click lends at most 500,000; no debt borrows nothing; 30,000 again
    // with the remembered 500,000.
    EXPECT_EQ(screens, (std::vector<int64_t>{150000, 150000, 500000, 0, 500000}));
    EXPECT_EQ(LoansHeadless(), screens);
    FreshWorld();
}

} // namespace
