#pragma once
// The screens a turn opens, answered on the screens as the headless twins'
// scripted player answers them: the tests that play a game on the screens
// against its headless twin share these, so the two games stay alike.

#include <gtest/gtest.h>

#include <QTest>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/program_world.h"
#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "engine/active_player/headless_game.h"
#include "engine/commands/bank_commands.h"
#include "kxcontrols/widgets/kx_spin_button.h"
#include "management/form_bank.h"
#include "management/form_breaking_news.h"
#include "management/form_e3.h"
#include "management/form_olym_fifa.h"
#include "management/form_publisher_deal.h"
#include "model/world.h"
#include "support/form_controls.h"
#include "support/recording_game_ui.h"
#include "support/screen_driver.h"

// A question answered with its second button, or its only one; false for a
// screen that is not a question.
inline bool AnswerTheQuestion(TForm& form)
{
    if (&form == ZEZ2UvurizInstance)
        vxtest::Click(form, Shown(form, "BMPButton2") ? "BMPButton2" : "BMPButton1");
    else if (&form == ZEZ2UvurizBoxInstance)
        vxtest::Click(form, Shown(form, "BMPButton2") ? "BMPButton2" : "BMPButton3");
    else
        return false;
    return true;
}

// The questions as above, no booth at the show, no licence, no publishing
// deal, the news closed; false for a screen left to the caller.
inline bool AnswerAsTheScriptedPlayer(TForm& form)
{
    if (AnswerTheQuestion(form))
        return true;
    if (&form == Form_E3)
        vxtest::Click(form, "BMPButton2_e3");
    else if (&form == Form_publisher_deal)
        vxtest::Click(form, "BMPButton2");
    else if (&form == Form_Olym_fifa || &form == Form_Breaking_news)
        vxtest::Click(form, "BMPButton1");
    else
        return false;
    return true;
}

// The bank screen a turn opens on debt: the loan raised in spin steps until
// it covers the debt or can rise no more, borrowed if the bank lends, and
// the screen closed. Returns what was borrowed.
inline int64_t BorrowTheShortfall()
{
    TForm& bank = *form_bank;
    const int64_t loan = World().GameState.Loan;
    const int64_t shortfall = -World().GameState.Cash;
    int64_t before = -1;
    while (shortfall > 0 && form_bank->Amounts().Borrow < shortfall &&
           form_bank->Amounts().Borrow != before && Enabled(bank, "KxSpinButton1")) {
        before = form_bank->Amounts().Borrow;
        auto* up = static_cast<TKxSpinButton*>(vxtest::FindControlOf(bank, "KxSpinButton1"));
        QTest::mouseClick(up, Qt::LeftButton, {}, QPoint(3, 3));
    }
    if (shortfall > 0 && Enabled(bank, "BMPButton1"))
        vxtest::Click(bank, "BMPButton1");
    const int64_t borrowed = World().GameState.Loan - loan;
    vxtest::Click(bank, "dxButton6");
    return borrowed;
}

// The headless twin's player in front of the scripted headless player: as
// on the screens, the bank's warnings are only read (nobody is let go) and
// each bank screen borrows what the screens borrowed at it, in order.
inline void BorrowAsOnTheScreens(RecordingGameUi& player, HeadlessPlayerUi& headless,
                                 const std::vector<int64_t>& loans)
{
    player.Instead("ShowDialogBox", [&headless](const RecordingGameUi::Call& box) {
        return int{headless.TScriptedPlayer::ShowDialogBox(box.args[0], box.args[1], box.Flag(2))};
    });
    auto next = std::make_shared<size_t>(0);
    player.Instead("ShowBankScreen", [&headless, loans, next](const RecordingGameUi::Call&) {
        headless.RecordRequest(TBankScreenRequest{});
        if (*next >= loans.size()) {
            ADD_FAILURE() << "the screens saw as many bank screens";
            return 0;
        }
        if (const int64_t loan = loans[(*next)++]; loan > 0) {
            EXPECT_TRUE(BorrowNow(World(), loan).Ok);
        }
        return 0;
    });
}
