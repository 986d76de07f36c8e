// Running the company on the real screens, offscreen, in a 1995 game
// started from the start screen: a programmer hired through the hiring page's
// interview and one through the agency, a loan taken and partly repaid at the
// bank, shares of a rival bought and sold at the stock exchange, then fast
// forward to the end of the game, whose end screen stores a new high score
// that the start screen then shows. The game ends in 1998: three years hold
// every yearly screen of the turn, and each year more costs minutes under
// the sanitizers. The same steps through the core's
// commands, with no screen, save the same game byte for byte.

#include <gtest/gtest.h>

#include <QTest>
#include <fstream>
#include <iterator>

#include "app/program_world.h"
#include "controls/widgets/dx_check_box.h"
#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "engine/active_player/headless_game.h"
#include "engine/commands/bank_commands.h"
#include "engine/commands/end_game_commands.h"
#include "engine/commands/hiring_commands.h"
#include "engine/commands/share_commands.h"
#include "engine/commands/staff_commands.h"
#include "engine/commands/turn_commands.h"
#include "engine/saves/saved_game.h"
#include "hiring_replay.h"
#include "kxcontrols/widgets/kx_spin_button.h"
#include "management/form_bank.h"
#include "management/form_breaking_news.h"
#include "management/form_e3.h"
#include "management/form_employees.h"
#include "management/form_end_screen.h"
#include "management/form_olym_fifa.h"
#include "management/form_publisher_deal.h"
#include "management/form_stock.h"
#include "management/vx3_recruiter.h"
#include "model/hiring_state.h"
#include "model/world.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/string_grid.h"
#include "staff_grid_columns.h"
#include "support/form_controls.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"
#include "turn_screen_answers.h"

namespace {

constexpr uint64_t Seed = 5;
constexpr int32_t EndYear = 1998;
constexpr int MaxFastForwards = 4000;

// What the player did on the screens, replayed as commands headless.
struct TManagementChoices {
    int64_t borrowed = 0;
    int64_t repaid = 0;
    int32_t shareCompany = 0;
    std::vector<int32_t> fired;
    std::vector<int64_t> bankLoans; // borrowed on each bank screen the turn opened
    int fastForwards = 0;
};

class CompanyManagementScreens : public HiringScreensGame {
protected:
    // The turn's screens answered as the scripted player answers them: every
    // question with its second button, no booth, no licence, no publishing
    // deal; the end screen read and closed.
    void AnswerTheTurnsScreens()
    {
        vxtest::AnswerEveryModal([this](TForm& form) {
            if (AnswerAsTheScriptedPlayer(form))
                return true;
            if (&form == form_end_screen) {
                endScore = Caption(form, "Label3");
                vxtest::RenderToPng(form, "management_end_screen");
                vxtest::Click(form, "BMPButton4");
            } else if (&form == form_bank) {
                choices.bankLoans.push_back(BorrowTheShortfall());
            } else {
                return false;
            }
            return true;
        });
    }

    static void Spin(TForm& form, const char* name, bool up)
    {
        auto* button = static_cast<TKxSpinButton*>(vxtest::FindControlOf(form, name));
        const QPoint part = up ? QPoint(3, 3) : QPoint(button->width() - 3, button->height() - 3);
        QTest::mouseClick(button, Qt::LeftButton, {}, part);
    }

    // Three steps up of the loan, borrowed; one step of it repaid.
    void BorrowAndRepay()
    {
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel11"));
        TForm& bank = *form_bank;
        Spin(bank, "KxSpinButton1", true);
        Spin(bank, "KxSpinButton1", true);
        choices.borrowed = form_bank->Amounts().Borrow;
        ASSERT_TRUE(vxtest::Click(bank, "BMPButton1"));
        choices.repaid = form_bank->Amounts().Repay;
        ASSERT_TRUE(vxtest::Click(bank, "BMPButton2"));
        vxtest::RenderToPng(bank, "management_bank");
        ASSERT_TRUE(vxtest::Click(bank, "dxButton6"));
        EXPECT_EQ(World().GameState.Loan, choices.borrowed - choices.repaid);
    }

    // 5 % of the first rival listed, bought and sold back, each confirmed,
    // in the second week (the exchange is closed in the first).
    void TradeShares()
    {
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel19")); // Next Week
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel10"));
        TswStringGrid& grid = *form_stock->swStringGrid1;
        ASSERT_GT(grid.RowCount(), 2);
        ClickGridRow(grid, 2);
        choices.shareCompany = std::stoi(grid.Cells(4, 2));
        vxtest::WhenModal([](TForm& box) { vxtest::Click(box, "BMPButton1"); });
        ASSERT_TRUE(vxtest::Click(*form_stock, "BMPButton2")); // Buy 5%
        EXPECT_EQ(World().Companies[choices.shareCompany].PlayerStake, 5);
        vxtest::RenderToPng(*form_stock, "management_stock");
        vxtest::WhenModal([](TForm& box) { vxtest::Click(box, "BMPButton1"); });
        ASSERT_TRUE(vxtest::Click(*form_stock, "BMPButton1")); // Sell 5%
        EXPECT_EQ(World().Companies[choices.shareCompany].PlayerStake, 0);
        ASSERT_TRUE(vxtest::Click(*form_stock, "BMPButton4"));
    }

    // Both hires let go again from the staff page (with no product the
    // company earns nothing, and their wages would only sink it).
    void FireTheHires()
    {
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel13"));
        TStringGrid& teams =
            *static_cast<TStringGrid*>(vxtest::FindControlOf(*Form_main, "StringGrid1"));
        TswStringGrid& members =
            *static_cast<TswStringGrid*>(vxtest::FindControlOf(*Form_main, "swStringGrid1"));
        ClickGridRow(teams, 1);
        vxtest::RenderToPng(*Form_main, "management_staff");
        for (const int32_t person : Hires()) {
            int row = 1;
            while (row < members.RowCount() &&
                   members.Cells(StaffIdColumn, row) != std::to_string(person))
                ++row;
            ASSERT_LT(row, members.RowCount()) << "the hire is listed in his team";
            ClickGridRow(members, row);
            vxtest::WhenModal([](TForm& box) { vxtest::Click(box, "BMPButton1"); });
            ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton22"));
            EXPECT_EQ(World().Employees[person].WorksForPlayer, 0);
            choices.fired.push_back(person);
        }
    }
    // The same company headless: the same hires, loan and trades as
    // commands, then the same fast forwards.
    void PlayHeadless(RecordingGameUi& player, TScriptedPlayer& headless)
    {
        ASSERT_TRUE(StartHeadlessTwin(Seed, player));
        TWorld& world = World();
        world.Program.EndYear = EndYear;
        ReplayHiring(world);
        ASSERT_TRUE(Borrow(world, choices.borrowed).Ok);
        ASSERT_TRUE(Repay(world, choices.repaid).Ok);
        ASSERT_TRUE(PlayTurnFromTurnBar(world, TTurnTrigger::NextWeek));
        headless.QueueAnswers({true, true});
        ASSERT_TRUE(BuyShares(world, choices.shareCompany).Ok);
        ASSERT_TRUE(SellShares(world, choices.shareCompany).Ok);
        for (const int32_t person : choices.fired)
            ASSERT_TRUE(FireEmployee(world, person).Ok);
        for (int run = 0; run < choices.fastForwards; ++run) {
            StartFastForward(world);
            ASSERT_TRUE(PlayTurnFromTurnBar(world, TTurnTrigger::FastForward));
        }
        SaveGame(world, world.Run.Inbox, temp.file("headless"), "game.sav");
    }

    TManagementChoices choices;
    std::string endScore;
};

TEST_F(CompanyManagementScreens,
       HireBorrowTradeThenPlayUntilTheGameEndsIn1998AndSetAHighScoreAsHeadless)
{
    SetInstantWaits(true);
    World().Random.SetSeed(Seed);
    World().Program.Hiring = THiringState{};
    World().Program.EndYear = EndYear;
    ASSERT_TRUE(StartGameIn(1995));
    AnswerTheTurnsScreens();

    HireThroughTheInterview("management_interview");
    HireThroughTheAgency("management_agency");
    BorrowAndRepay();
    TradeShares();
    FireTheHires();

    // Fast forward until the end screen has been shown and closed.
    form_end_screen->ProgramDir = appDir.path();
    while (endScore.empty() && choices.fastForwards < MaxFastForwards) {
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel20"));
        ++choices.fastForwards;
    }
    ASSERT_FALSE(endScore.empty()) << "the game reached its end screen";
    vxtest::ClearModalActions();
    SaveGame(World(), World().Run.Inbox, temp.file("screens"), "game.sav");

    // The next start screen shows the new high score.
    OverrideAppDir(appDir.path());
    const TForm_VX2Starter next(World());
    OverrideAppDir("");
    EXPECT_EQ(next.Label12->Caption(), endScore);
    EXPECT_NE(endScore, "0");

    // The headless player's answers: those of the scripted player, which the
    // screens' answers copy, with the loans the bank screens gave and no
    // employee let go on the bank's warnings; the end screen's score is
    // recorded as the end screen records it.
    HeadlessPlayerUi headless{World()};
    RecordingGameUi player{&headless};
    BorrowAsOnTheScreens(player, headless, choices.bankLoans);
    vxtest::TempDir headlessDir;
    TFinalScoreResult result;
    player.After("ShowEndScreen", [&](const RecordingGameUi::Call&) {
        World().Run.StopFastForward = 1;
        World().Run.FastForward = 0;
        result = RecordFinalScore(World(), World().Run.CurrentYear, headlessDir.path());
    });
    PlayHeadless(player, headless);
    EXPECT_EQ(std::to_string(result.Score), endScore);
    ExpectSameSaves("screens", "headless");
}

} // namespace
