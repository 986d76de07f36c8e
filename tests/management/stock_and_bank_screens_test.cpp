// The bank and the stock exchange driven as a player drives them, on a game
// set up from a fixed seed with the shipped data: borrowing and repaying with
// the spin buttons, the controls the bank opens and closes, buying and
// selling a listed company's shares, issuing the player's own and buying
// them back; each checked in the world. Both screens are rendered to
// screens/ for a person to look at.

#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/sw_string_grid.h"
#include "engine/active_player/headless_game.h"
#include "engine/active_player/scripted_player.h"
#include "engine/commands/share_commands.h"
#include "engine/views/bank_view.h"
#include "kxcontrols/widgets/kx_num_edit.h"
#include "kxcontrols/widgets/kx_spin_button.h"
#include "management/form_bank.h"
#include "management/form_stock.h"
#include "model/file_helpers.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/rules/finance_rules.h"
#include "model/rules/inbox.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/services.h"
#include "support/counting_screen_host.h"
#include "support/form_controls.h"
#include "support/screen_driver.h"
#include "support/started_game.h"
#include "test_support.h"

namespace {

// Sets up a seeded 1980 game, clicks the controls of the two forms, and compares the world, the
// captions and the grid with worked figures. SetUp plays the game's set-up once, then installs the
// scripted player and the counting host before it creates the forms; TearDown deletes the forms
// before it removes those two. Tests write their starting figures straight into World(), and the
// bank tests call Show or RefreshBank to bring them on screen. Yes and no answers are queued in ui
// before the click that asks, and ui's event list afterwards tells which question or notice
// appeared.
class StockAndBankScreens : public ::testing::Test {
protected:
    // PlayOnce runs with a HeadlessPlayerUi that lives only as long as this method, so the
    // scripted ui is installed after it. When the data file is missing, GTEST_SKIP returns from
    // here and the test body is not run, but TearDown still is.
    void SetUp() override
    {
        if (!FileExists(AppDir() + "data.zip"))
            GTEST_SKIP() << "data.zip is not beside the test program";
        World().Reset();
        THeadlessOptions options;
        options.Seed = 11;
        options.StartYear = 1980;
        options.UntilYear = 1980; // the set-up only
        options.PlayTimeFolder = temp.path();
        HeadlessPlayerUi player{World()};
        vxtest::PlayOnce(World(), options, player);
        // The week is moved on by hand after the set-up; the portfolio panel later shows a
        // purchase as "1980 week 20".
        World().Run.CurrentWeek = 20;
        InstallGameUi(&ui);
        InstallScreenHost(&host);
        form_bank = new Tform_bank(World());
        form_stock = new Tform_stock(World());
    }
    // The forms go first, while the ui, the host and the world are still in place. The random
    // script is dropped as well as the seed, because the share issue test leaves its own script
    // set. Deleting a null form pointer does nothing, which matters when SetUp skipped.
    void TearDown() override
    {
        vxtest::ClearModalActions();
        delete form_bank;
        form_bank = nullptr;
        delete form_stock;
        form_stock = nullptr;
        World().Random.SetScript(nullptr);
        InstallGameUi(nullptr);
        InstallScreenHost(nullptr);
        World().Random.ClearSeed();
        World().Reset();
        // The folder belongs to temp, which is destroyed with the fixture soon after, so the
        // world's program state must not keep its path.
        World().Program.PlayTimeFolder.clear();
    }

    // A click on the upper-left (up) or lower-right (down) part of a spin
    // button.
    static void Spin(TForm& form, const char* name, bool up, int times = 1)
    {
        // The cast is unchecked, so the name must belong to a TKxSpinButton. A disabled button
        // fails the assert below, which leaves this helper but not the test that called it.
        auto* spin = static_cast<TKxSpinButton*>(vxtest::FindControlOf(form, name));
        ASSERT_TRUE(spin->isEnabled()) << name;
        const QPoint part = up ? QPoint(3, 3) : QPoint(spin->width() - 3, spin->height() - 3);
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(spin, Qt::LeftButton, {}, part);
    }

    static std::string EditText(TForm& form, const char* name)
    {
        return static_cast<TCurrencyEdit*>(vxtest::FindControlOf(form, name))->FormatText();
    }

    // Clicks the grid row (1 = the player's company) as a player does.
    void ClickRow(int row)
    {
        TswStringGrid& grid = *form_stock->swStringGrid1;
        // The view's model does not count the fixed header rows, so with one header row, grid row
        // 1 is model row 0. The click goes to the viewport because visualRect answers in the
        // viewport's coordinates. The assert at the end shows that the click really selected the
        // row.
        const QRect cell = grid.visualRect(grid.model()->index(row - grid.FixedRows(), 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_EQ(grid.Row(), row);
    }

    // The grid row of the listed company, 0 when it is not listed.
    int RowOf(int32_t company)
    {
        TswStringGrid& grid = *form_stock->swStringGrid1;
        // Column 4 holds the company's index as text, and the player's own row 1 holds 9999 there,
        // so the search passes over it. It starts below the header, which leaves 0 free to mean
        // not found.
        for (int row = 1; row < grid.RowCount(); ++row)
            if (grid.Cells(4, row) == std::to_string(company))
                return row;
        return 0;
    }

    // The first company founded before this year: one the grid lists.
    static int32_t ListedCompany()
    {
        // In 1980 this accepts founding years 1971 to 1979. The search starts at 1, so 0 can stand
        // for none; the tests assert on that before they index Companies with the result.
        for (int32_t index = 1; index <= MaxCompanies; ++index) {
            const TCompany& company = World().Companies[index];
            if (!company.Name.Empty() && company.FirstYear < World().Run.CurrentYear &&
                company.FirstYear > 1970)
                return index;
        }
        return 0;
    }

    vxtest::TempDir temp;
    TScriptedPlayer ui;
    CountingScreenHost host;
};

TEST_F(StockAndBankScreens, BankBorrowsAndRepaysInSpinSteps)
{
    TGameState& state = World().GameState;
    state.Loan = 0;
    state.Cash = 300000;
    // Borrowing raises this figure along with the cash, 1,000 + 200,000 = 201,000, while the
    // repayment further down leaves it at 201,000.
    World().Run.TurnEndCash = 1000;
    form_bank->Show();
    TForm& bank = *form_bank;
    EXPECT_EQ(Caption(bank, "LBL_account"), "$300,000");
    EXPECT_EQ(Caption(bank, "LBL_cur_loan"), "$0");
    EXPECT_EQ(Caption(bank, "LBL_rate"), "0 %");
    EXPECT_EQ(EditText(bank, "edtloanAmount"), "50,000.00 $");
    // Nothing to repay yet.
    EXPECT_FALSE(Enabled(bank, "KxSpinButton2"));
    EXPECT_FALSE(Enabled(bank, "BMPButton2"));
    EXPECT_FALSE(Enabled(bank, "edt_repay"));

    // Three steps of 50,000 on top of the starting 50,000 give 200,000.
    Spin(bank, "KxSpinButton1", true, 3);
    EXPECT_EQ(EditText(bank, "edtloanAmount"), "200,000.00 $");
    ASSERT_TRUE(vxtest::Click(bank, "BMPButton1"));
    EXPECT_EQ(state.Cash, 500000);
    EXPECT_EQ(state.Loan, 200000);
    EXPECT_EQ(World().Run.TurnEndCash, 201000);
    EXPECT_EQ(Caption(bank, "LBL_cur_loan"), "$200,000");
    EXPECT_EQ(Caption(bank, "LBL_rate"), "7 %");

    // The repay amount starts at 50,000 and stops at the loan.
    ASSERT_TRUE(Enabled(bank, "BMPButton2"));
    Spin(bank, "KxSpinButton2", true, 5);
    EXPECT_EQ(form_bank->Amounts().Repay, 200000);
    // Five steps from 50,000 would have made 300,000 without the cap at the loan. One step down
    // from the capped 200,000 gives the 150,000 that is repaid, so cash falls from 500,000 to
    // 350,000 and the loan to 50,000.
    Spin(bank, "KxSpinButton2", false);
    EXPECT_EQ(EditText(bank, "edt_repay"), "150,000.00 $");
    ASSERT_TRUE(vxtest::Click(bank, "BMPButton2"));
    EXPECT_EQ(state.Cash, 350000);
    EXPECT_EQ(state.Loan, 50000);
    EXPECT_EQ(World().Run.TurnEndCash, 201000);

    // One click borrows at most 500,000.
    Spin(bank, "KxSpinButton1", true, 20);
    EXPECT_EQ(EditText(bank, "edtloanAmount"), "500,000.00 $");
    ASSERT_TRUE(vxtest::Click(bank, "BMPButton1"));
    // The limit holds for one click, not for the loan as a whole: the 50,000 still owed and the
    // new 500,000 add up to 550,000.
    EXPECT_EQ(state.Loan, 550000);
    EXPECT_EQ(ui.Count("ShowNotice"), 0);

    // Down to 0: borrowing nothing is refused with a notice.
    Spin(bank, "KxSpinButton1", false, 11);
    // Ten steps already take 500,000 down to 0; the eleventh shows that the amount stops there and
    // does not turn negative.
    EXPECT_EQ(form_bank->Amounts().Borrow, 0);
    ASSERT_TRUE(vxtest::Click(bank, "BMPButton1"));
    EXPECT_EQ(state.Loan, 550000);
    EXPECT_EQ(ui.Count("ShowNotice"), 1);

    // The host's counter may already have moved, so the test compares with its value just before
    // the click: closing the bank asks for exactly one refresh.
    const int refreshes = host.refreshes;
    ASSERT_TRUE(vxtest::Click(bank, "dxButton6"));
    EXPECT_FALSE(bank.isVisible());
    EXPECT_EQ(host.refreshes, refreshes + 1);
}

TEST_F(StockAndBankScreens, BankOpensItsControlsAboveOneStep)
{
    TGameState& state = World().GameState;
    int32_t room = 0;
    // The return value is the largest total loan, not the room that is left: with a loan of
    // maximum - 50,000 the form shows $50,000 of room. It is read once, and loans below are set
    // relative to it.
    const int32_t maximum = CreditHeadroom(World(), room);
    TForm& bank = *form_bank;

    // Room of exactly 50,000: no borrowing. A loan of 40,000 is never repaid here.
    state.Loan = maximum - 50000;
    state.Cash = 1000000;
    form_bank->Show();
    EXPECT_FALSE(Enabled(bank, "KxSpinButton1"));
    EXPECT_FALSE(Enabled(bank, "BMPButton1"));
    EXPECT_FALSE(Enabled(bank, "but_loan"));
    EXPECT_TRUE(Enabled(bank, "BMPButton2"));
    EXPECT_EQ(Caption(bank, "lbl_max_new_loan"), "$50,000");

    // One dollar more room opens the controls, so the rule is more than 50,000, not at least
    // 50,000. The loan is changed behind an open form, hence the call of RefreshBank.
    state.Loan = maximum - 50001;
    form_bank->RefreshBank();
    EXPECT_TRUE(Enabled(bank, "KxSpinButton1"));
    EXPECT_TRUE(Enabled(bank, "BMPButton1"));
    // Four steps would go past the room, so the amount is capped at exactly 50,001 and not at a
    // multiple of 50,000. Borrowing it brings the loan to the maximum, which closes the button.
    Spin(bank, "KxSpinButton1", true, 4);
    EXPECT_EQ(form_bank->Amounts().Borrow, 50001);
    ASSERT_TRUE(vxtest::Click(bank, "BMPButton1"));
    EXPECT_EQ(state.Loan, maximum);
    EXPECT_FALSE(Enabled(bank, "BMPButton1"));

    // A loan smaller than one step closes the repay side even though there is cash enough to pay
    // it: 1,050,001 after the borrowing above.
    state.Loan = 40000;
    state.DebtWeeks = 11;
    form_bank->RefreshBank();
    EXPECT_FALSE(Enabled(bank, "KxSpinButton2"));
    EXPECT_FALSE(Enabled(bank, "BMPButton2"));
    EXPECT_FALSE(Enabled(bank, "but_repay"));
    // Eleven weeks in debt with room to borrow: the bank lends, so the
    // banker does not say he will not.
    EXPECT_TRUE(Enabled(bank, "BMPButton1"));
    EXPECT_EQ(Caption(bank, "LBL_bankcomment"),
              "Welcome to the bank Sir.\r\nPlease make sure you bring down your bank loan very "
              "soon ? ");
    state.Loan = maximum;
    form_bank->RefreshBank();
    EXPECT_FALSE(Enabled(bank, "BMPButton1"));
    EXPECT_EQ(Caption(bank, "LBL_bankcomment"),
              "Welcome to the bank Sir.\r\nYou will not be able to extend your loan amount. "
              "Please make sure you bring down your bank loan very soon ? ");

    // The picture: a loan of 2,000,000, in debt for 11 weeks.
    state.Loan = 2000000;
    state.Cash = 1234567;
    form_bank->RefreshBank();
    vxtest::RenderToPng(bank, "form_bank");
}

TEST_F(StockAndBankScreens, StockExchangeBuysAndSellsAListedCompany)
{
    const int32_t company = ListedCompany();
    ASSERT_NE(company, 0);
    TCompany& rival = World().Companies[company];
    // The purchase below records 21 as the price of the holding, so this is the slot the trade
    // takes its price from. Both records of a stake are then cleared, the rival's PlayerStake and
    // the player's ShareHoldings entry, so that the test starts without one.
    rival.SharePrice[105] = 21;
    rival.PlayerStake = 0;
    World().GameState.ShareHoldings[company] = {};
    TGameState& state = World().GameState;
    state.Cash = 150000;
    // The set-up need not have left the year's income at 0, so later checks compare with this
    // figure.
    const int32_t income = state.YearIncome[World().Run.CurrentYear];
    form_stock->Show();
    TForm& stock = *form_stock;
    const int row = RowOf(company);
    // Row 1 is the player's own company and 0 means not found, so a listed company has to be
    // further down.
    ASSERT_GT(row, 1);
    EXPECT_EQ(form_stock->swStringGrid1->Cells(0, 1), state.CompanyName.Str());
    EXPECT_EQ(form_stock->swStringGrid1->Cells(4, 1), "9999");
    ClickRow(row);
    EXPECT_EQ(Caption(stock, "Label1"), "Company : " + rival.Name.Str());
    EXPECT_FALSE(Enabled(stock, "BMPButton1"));
    EXPECT_TRUE(Enabled(stock, "BMPButton3"));
    EXPECT_TRUE(Enabled(stock, "BMPButton6"));

    // "No": nothing changes.
    ui.QueueAnswers({false});
    ASSERT_TRUE(vxtest::Click(stock, "BMPButton2"));
    EXPECT_EQ(state.Cash, 150000);
    EXPECT_EQ(rival.PlayerStake, 0);

    ui.QueueAnswers({true});
    ASSERT_TRUE(vxtest::Click(stock, "BMPButton2"));
    ASSERT_EQ(ui.Events().back().kind, "ShowBox");
    EXPECT_EQ(ui.Events().back().caption, "Are you sure");
    // With position 0, rfind can match only at the start, so this checks the opening words and
    // leaves the rest of the text free. The sum is 5 x 21 x 1,000 = 105,000.
    EXPECT_EQ(ui.Events().back().text.rfind("You will have to pay 105000\r\n", 0), 0u);
    EXPECT_EQ(state.Cash, 45000);
    EXPECT_EQ(state.YearIncome[World().Run.CurrentYear], income - 105000);
    EXPECT_EQ(rival.PlayerStake, 5);
    EXPECT_EQ(state.ShareHoldings[company].Price, 21);
    // The grid shows the new stake on the same, still selected row.
    EXPECT_EQ(form_stock->swStringGrid1->Row(), row);
    EXPECT_EQ(form_stock->swStringGrid1->Cells(3, row), "5");
    EXPECT_TRUE(Enabled(stock, "BMPButton1"));

    ASSERT_TRUE(vxtest::Click(stock, "BMPButton6"));
    EXPECT_TRUE(form_stock->Panel2->isVisible());
    EXPECT_EQ(Caption(stock, "Label12"), "5");
    EXPECT_EQ(Caption(stock, "Label15"), "21");
    EXPECT_EQ(Caption(stock, "Label17"), "21");
    EXPECT_EQ(Caption(stock, "Label21"), "1980 week 20");
    vxtest::RenderToPng(stock, "form_stock_portfolio");

    ui.QueueAnswers({true});
    ASSERT_TRUE(vxtest::Click(stock, "BMPButton1"));
    EXPECT_FALSE(form_stock->Panel2->isVisible());
    EXPECT_EQ(ui.Events().back().text.rfind("You will get 100000\r\n", 0), 0u);
    // Selling the same 5% at the unchanged price of 21 brings 5,000 less than it cost. The round
    // trip therefore ends at 45,000 + 100,000 = 145,000 in cash, with the year's income 5,000
    // lower.
    EXPECT_EQ(state.Cash, 145000);
    EXPECT_EQ(state.YearIncome[World().Run.CurrentYear], income - 5000);
    EXPECT_EQ(rival.PlayerStake, 0);
    EXPECT_EQ(state.ShareHoldings[company].Price, 0);
    EXPECT_FALSE(Enabled(stock, "BMPButton1"));

    // With no money the purchase is refused by a notice.
    state.Cash = 0;
    ASSERT_TRUE(vxtest::Click(stock, "BMPButton2"));
    EXPECT_EQ(ui.Events().back().kind, "ShowNotice");
    EXPECT_EQ(ui.Events().back().caption, "No Money");
    EXPECT_EQ(rival.PlayerStake, 0);

    ASSERT_TRUE(vxtest::Click(stock, "BMPButton3"));
    EXPECT_TRUE(form_stock->Panel1->isVisible());
    EXPECT_FALSE(Caption(stock, "Label8").empty());
    vxtest::RenderToPng(stock, "form_stock_info");
    ASSERT_TRUE(vxtest::Click(stock, "BMPButton5"));
    EXPECT_FALSE(form_stock->Panel1->isVisible());
}

TEST_F(StockAndBankScreens, StockExchangeIssuesAndBuysBackThePlayersShares)
{
    TGameState& state = World().GameState;
    // The stakes checked below are exact, 5 after one sale and 0 after the buy back, so no company
    // may hold a share at the start.
    for (int32_t index = 1; index <= MaxCompanies; ++index)
        ASSERT_EQ(World().Companies[index].StakeInPlayer, 0) << "a new game's companies hold none";
    state.SharesOwned = 10;
    state.Cash = 1;
    // Worked out before the sale, because the sale changes the world from which the price is
    // taken.
    const int64_t proceeds = ShareSaleProceeds(PlayerSharePrice(World()));
    form_stock->Show();
    TForm& stock = *form_stock;
    ClickRow(1);
    EXPECT_EQ(Caption(stock, "Label1"), "Company : " + state.CompanyName.Str());
    EXPECT_TRUE(Enabled(stock, "BMPButton1"));
    EXPECT_FALSE(Enabled(stock, "BMPButton3"));
    EXPECT_FALSE(Enabled(stock, "BMPButton6"));

    // Every company is in the mood, but the seed's companies are all in debt
    // in 1980: nobody buys and nothing changes.
    World().Random.SetScript([](int32_t n) { return n - 1; });
    // The script above answers a draw with n - 1, the highest value below n. The player says yes
    // as well, so the sale can fail only on the companies' side.
    ui.QueueAnswers({true});
    ASSERT_TRUE(vxtest::Click(stock, "BMPButton1"));
    EXPECT_EQ(ui.Events().back().kind, "ShowNotice");
    EXPECT_EQ(ui.Events().back().caption, "Shares not sold");
    EXPECT_EQ(state.SharesOwned, 10);
    EXPECT_EQ(state.Cash, 1);

    // One with 5,000,000 buys.
    const int32_t buyer = ListedCompany();
    ASSERT_NE(buyer, 0);
    TCompany& holder = World().Companies[buyer];
    // With the script still in force, this cash is the one thing changed since the failed attempt,
    // and it turns the same click into a sale.
    holder.Cash = 5000000;
    ui.QueueAnswers({true});
    ASSERT_TRUE(vxtest::Click(stock, "BMPButton1"));
    ASSERT_EQ(ui.Events().back().kind, "ShowNotice");
    ASSERT_EQ(ui.Events().back().caption, "Shares sold");
    EXPECT_EQ(holder.StakeInPlayer, 5);
    EXPECT_EQ(holder.Cash, 5000000 - proceeds);
    EXPECT_EQ(ui.Events().back().text,
              holder.Name.Str() + " just bought 5% of your company\r\nThey now have 5%");
    EXPECT_EQ(state.SharesOwned, 5);
    EXPECT_EQ(state.Cash, 1 + proceeds);
    EXPECT_EQ(form_stock->swStringGrid1->Cells(2, 1), "5");

    // At 5% no more is issued.
    ASSERT_TRUE(vxtest::Click(stock, "BMPButton1"));
    EXPECT_EQ(ui.Events().back().caption, "Shares");
    EXPECT_EQ(state.SharesOwned, 5);

    // The holder, short of cash, offers them back; declined at the price and
    // at three times it, nothing is bought.
    holder.Cash = 1000000;
    const int64_t price = ShareBuyBackPrice(PlayerSharePrice(World()));
    ui.QueueAnswers({false, false});
    ASSERT_TRUE(vxtest::Click(stock, "BMPButton2"));
    // The four questions are one for the failed sale, one for the good sale and two for this
    // offer. The issue refused at 5% asked none.
    EXPECT_EQ(ui.Count("ShowBox"), 4);
    EXPECT_EQ(ui.Events().back().caption, "No Shares available");
    EXPECT_EQ(state.SharesOwned, 5);

    // The proceeds depend on the seeded game, so the purchase is checked against the cash saved
    // here and not against a fixed sum.
    const int64_t cash = state.Cash;
    ui.QueueAnswers({true});
    ASSERT_TRUE(vxtest::Click(stock, "BMPButton2"));
    // The last event is still the question: a completed buy back adds no notice after it.
    EXPECT_EQ(ui.Events().back().text,
              holder.Name.Str() + " is offering you 5% of you shares. You will have to pay " +
                  std::to_string(price) +
                  "\r\nAre you sure you want to buy back the 5% of your shares at that price ?");
    EXPECT_EQ(state.SharesOwned, 10);
    EXPECT_EQ(state.Cash, cash - price);
    EXPECT_EQ(holder.StakeInPlayer, 0);
    EXPECT_EQ(holder.Cash, 1000000 + price);
    EXPECT_EQ(form_stock->swStringGrid1->Cells(3, 1), "10");
    vxtest::RenderToPng(stock, "form_stock");
}

} // namespace
