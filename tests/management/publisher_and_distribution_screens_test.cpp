// The game publisher and distribution screens driven as a player drives
// them, on a small hand-made world: a deal with a listed publisher and its
// question, in-house publishing on a ticked line, the way out when nothing
// can be chosen, and paying a release in the regions ticked. Each screen is
// also rendered as the player sees it.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>

#include "controls/widgets/dx_check_box.h"
#include "engine/active_player/scripted_player.h"
#include "engine/commands/publishing_commands.h"
#include "management/form_game_publisher.h"
#include "management/form_releasegame.h"
#include "model/world.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/string_grid.h"
#include "support/form_controls.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

// Both screens are opened for this project slot, and Game() reads the same one, so a test sees
// what the screen it opened wrote.
constexpr int32_t Slot = 6;

// A test queues what the player will do with WhenModal, then calls ShowGamePublishers or
// ShowDistribution. The queued action runs while the screen is up and has to close it; after that
// the show call returns and the test checks the world and the events kept by the scripted player.
class PublisherScreensTest : public ::testing::Test {
protected:
    // Declared before the reference below, since members are initialised in the order of
    // declaration and the reference binds to what this pointer owns.
    std::unique_ptr<TWorld> ownedWorld_ = TWorld::Create();
    TWorld& world = *ownedWorld_;

    void SetUp() override
    {
        // The two games added below fall one year before and one year after this year, and each
        // brings its company into the list. The tests that need another year set it again before
        // opening a screen.
        world.Run.CurrentYear = 1995;
        InstallGameUi(&ui);
        TGameState& state = world.GameState;
        state.GameLevel = 1;
        state.Cash = 1'000'000;
        TProject& project = world.Projects[Slot];
        project.Name = "Galaxy Raiders";
        project.Game.Title = "Galaxy Raiders";
        // Starts above zero so the deal test can show that hype is added to and not replaced.
        project.Game.Hype = 10;
        // Company 60 (games named by number 77) and company 3 (number 5).
        MakeCompany(60, "Helmera Software", 77, 3'000'000);
        MakeCompany(3, "Glowicksoft", 5, 400'000);
        AddGame(1994, 77);
        AddGame(1996, 5);
        // The forms are reached through globals but belong to the fixture. They hold on to the
        // world, so TearDown deletes them while it still exists.
        Form_GamePublisher = new TForm_GamePublisher(world);
        form_releasegame = new Tform_releasegame(world);
    }
    void TearDown() override
    {
        // An action left over from a test that stopped early would otherwise be waiting for the
        // next test's screen.
        vxtest::ClearModalActions();
        delete Form_GamePublisher;
        Form_GamePublisher = nullptr;
        delete form_releasegame;
        form_releasegame = nullptr;
        InstallGameUi(nullptr);
    }

    // The index is the place in the company table, while the number is what a game's Company field
    // holds; the two differ on purpose. FirstYear is the earliest year any test here plays in.
    void MakeCompany(int32_t index, const char* name, int32_t number, int32_t cash)
    {
        TCompany& company = world.Companies[index];
        company.Name = name;
        company.CompanyNum = number;
        company.Cash = cash;
        company.FirstYear = 1980;
    }
    void AddGame(int32_t year, int32_t number)
    {
        // Rows of a year count from 1: the first game added to 1994 raises the count from 0 to 1
        // and is written to row 1.
        const int32_t row = ++world.ReleaseCount[year];
        world.Games[year][row].Title = "Old Game";
        world.Games[year][row].Company = static_cast<int16_t>(number);
    }
    static void ClickGridRow(TForm& form, int row)
    {
        auto* grid = static_cast<TStringGrid*>(vxtest::FindControlOf(form, "swStringGrid1"));
        // Grid rows count the header as row 0, but the model does not, so row 2 of the grid is row
        // 1 of the model. The rectangle is in viewport coordinates, which is why the click goes to
        // the viewport.
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static bool Ticked(TForm& form, const char* box)
    {
        // The cast is right for dx check boxes alone. The line boxes of the publisher screen are
        // TCheckBox and are read another way.
        return static_cast<TdxCheckbox*>(vxtest::FindControlOf(form, box))->Checked();
    }
    // A dx check box ticks and unticks with a click on it.
    static void SetRegion(TForm& form, const char* box, bool ticked)
    {
        // A click flips the box, so one that already has the wanted state must be left alone.
        if (Ticked(form, box) != ticked)
            vxtest::Click(form, box);
        EXPECT_EQ(Ticked(form, box), ticked) << box;
    }
    TGameEntry& Game() { return world.Projects[Slot].Game; }

    TScriptedPlayer ui;
};

TEST_F(PublisherScreensTest, DealWithAListedPublisher)
{
    // The answers are used up in this order, one for each click on a publisher's row below.
    ui.QueueAnswers({false, true}); // No to the first question, Yes to the second
    vxtest::WhenModal([&](TForm& form) {
        EXPECT_EQ(Caption(form, "Label6"), "Galaxy Raiders");
        auto* grid = static_cast<TStringGrid*>(vxtest::FindControlOf(form, "swStringGrid1"));
        // The header and the two companies. A failed ASSERT leaves just this lambda, not the whole
        // test.
        ASSERT_EQ(grid->RowCount(), 3);
        EXPECT_EQ(grid->Cells(0, 1), "Glowicksoft");
        EXPECT_EQ(grid->Cells(4, 1), "3");
        EXPECT_EQ(grid->Cells(0, 2), "Helmera Software");
        EXPECT_EQ(grid->Cells(1, 2), "12");
        EXPECT_EQ(grid->Cells(2, 2), "14000");
        EXPECT_EQ(grid->Cells(3, 2), "fair");
        // No department: the panel says why and offers no line.
        EXPECT_TRUE(Shown(form, "KxLabel1"));
        EXPECT_FALSE(Shown(form, "CheckBox1"));
        EXPECT_FALSE(Shown(form, "BMPButton77"));
        vxtest::RenderToPng(form, "Form_GamePublisher_outside");
        ClickGridRow(form, 2);
        EXPECT_TRUE(form.isVisible()); // "No" keeps the screen
        EXPECT_EQ(Game().Company, 0);
        // The same row again, this time answered with Yes, which closes the screen; the form is
        // not looked at after this.
        ClickGridRow(form, 2);
    });
    ShowGamePublishers(Slot);
    // An ASSERT, because the lines below read the last event and need one to be there.
    ASSERT_EQ(ui.Count("ShowDialogBox"), 2);
    EXPECT_EQ(ui.Events().back().caption, "Publisher Deal");
    EXPECT_EQ(ui.Events().back().text,
              "Publisher : Helmera Software\r\nThey want : 12 % of the sales\r\n"
              "Weekly max Output : 14000 copys\r\nAdvertising Amount : fair\r\n"
              "Do you want do make a deal with this publiher ?");
    EXPECT_EQ(Game().Company, 77); // the company's number, as the release table names it
    EXPECT_EQ(Game().PublisherShare, 12);
    EXPECT_EQ(Game().PublisherOutput, 14'000);
    EXPECT_EQ(Game().PublisherAdvertising, 13);
    // The gain is accepted anywhere from 34 to 38, so hype must end between 44 and 48.
    EXPECT_GE(Game().Hype, 10 + 34);
    EXPECT_LE(Game().Hype, 10 + 38);
}

TEST_F(PublisherScreensTest, PublishInHouseOnTheTickedLine)
{
    TGameState& state = world.GameState;
    state.PublisherBuilding = 1;
    state.OpenLines = 3;
    state.PublishingLines[2].Running = 1;
    vxtest::WhenModal([&](TForm& form) {
        EXPECT_FALSE(Shown(form, "KxLabel1"));
        EXPECT_EQ(Caption(form, "Label1"), "Available");
        EXPECT_EQ(Caption(form, "Label2"), "Line in use");
        EXPECT_EQ(Caption(form, "Label4"), "N/A");
        EXPECT_FALSE(Enabled(form, "CheckBox2"));
        EXPECT_FALSE(Enabled(form, "CheckBox4"));
        EXPECT_FALSE(Enabled(form, "BMPButton1"));
        vxtest::Check(form, "CheckBox1", true);
        EXPECT_TRUE(Enabled(form, "BMPButton1"));
        vxtest::Check(form, "CheckBox1", false); // the only ticked box
        EXPECT_FALSE(Enabled(form, "BMPButton1"));
        vxtest::Check(form, "CheckBox1", true);
        vxtest::Check(form, "CheckBox3", true); // unticks line 1
        // Read through TCheckBox, as Ticked casts to the dx kind.
        auto* line1 = static_cast<TCheckBox*>(vxtest::FindControlOf(form, "CheckBox1"));
        EXPECT_FALSE(line1->Checked());
        EXPECT_TRUE(Enabled(form, "BMPButton1"));
        vxtest::RenderToPng(form, "Form_GamePublisher_inhouse");
        vxtest::Click(form, "BMPButton1");
    });
    ShowGamePublishers(Slot);
    EXPECT_EQ(Game().Company, InHousePublisher);
    EXPECT_EQ(Game().PublishedByPlayer, 1);
    EXPECT_EQ(Game().PublisherAdvertising, 3);
    EXPECT_EQ(state.PublishingLines[3].Running, 1);
    EXPECT_EQ(state.PublishingLines[1].Running, 0);
    // Opened again, the boxes start unticked and line 3 is in use.
    vxtest::WhenModal([&](TForm& form) {
        EXPECT_EQ(Caption(form, "Label3"), "Line in use");
        EXPECT_FALSE(Enabled(form, "BMPButton1"));
        form.Close();
    });
    Game().Company = 0;
    ShowGamePublishers(Slot);
}

TEST_F(PublisherScreensTest, NoPublisherAndNoDepartmentStillLeavesAWayOut)
{
    world.Run.CurrentYear = 1980; // no company has games in the years listed from here
    // The game records stay in the table; a count of zero is enough to take them out of the year.
    for (int32_t year : {1994, 1996})
        world.ReleaseCount[year] = 0;
    vxtest::WhenModal([&](TForm& form) {
        auto* grid = static_cast<TStringGrid*>(vxtest::FindControlOf(form, "swStringGrid1"));
        // With no publisher to list, the grid keeps one blank row under its header, and a click on
        // it must not raise the deal question.
        EXPECT_EQ(grid->RowCount(), 2);
        EXPECT_EQ(grid->Cells(0, 1), "");
        ClickGridRow(form, 1); // the empty row does nothing
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(Shown(form, "BMPButton77"));
        vxtest::RenderToPng(form, "Form_GamePublisher_none");
        vxtest::Click(form, "BMPButton77");
    });
    ShowGamePublishers(Slot);
    EXPECT_EQ(Game().Company, 0);
    EXPECT_EQ(ui.Count("ShowDialogBox"), 0);
}

TEST_F(PublisherScreensTest, DistributionInTheRegionsTicked)
{
    // Stands in for a deal already made on the publisher screen, with the numbers the first test
    // ends with.
    Game().Company = 77;
    Game().PublisherShare = 12;
    vxtest::WhenModal([&](TForm& form) {
        // The stored default: every region ticked.
        EXPECT_EQ(Caption(form, "Label6"), "595000");
        // 12 + 9 regions = 21. With two regions ticked further down it is 12 + 2 = 14.
        EXPECT_EQ(Caption(form, "LBL_Procent"), "21");
        // The deal's 12 % and 1 % for each of the nine regions.
        EXPECT_EQ(Caption(form, "lbl_share_note"),
                  "= 12 % agreed with the publisher + 1 % for each region ticked");
        EXPECT_TRUE(Shown(form, "dxCheckbox9"));
        vxtest::RenderToPng(form, "form_releasegame_1995");
        vxtest::Click(form, "URLtransparantLabel2"); // Clear all
        EXPECT_EQ(Caption(form, "Label6"), "0");
        EXPECT_FALSE(Enabled(form, "BMPButton1"));
        SetRegion(form, "dxCheckbox3", true);
        SetRegion(form, "dxCheckbox9", true);
        EXPECT_EQ(Caption(form, "Label6"), "70000"); // 35,000 + 35,000
        EXPECT_EQ(Caption(form, "LBL_Procent"), "14");
        EXPECT_TRUE(Enabled(form, "BMPButton1"));
        vxtest::Click(form, "BMPButton1");
    });
    ShowDistribution(Slot);
    // Box n sets bit n - 1, so boxes 3 and 9 give 4 + 256 = 260.
    EXPECT_EQ(Game().ReleaseRegions, (1 << 2) | (1 << 8));
    // The share stored with the deal is replaced by the total that includes the regions.
    EXPECT_EQ(Game().PublisherShare, 14);
    EXPECT_EQ(world.GameState.Cash, 1'000'000 - 70'000);
    // A release through an outside publisher is booked as development cost; the in-house release
    // in the next test goes to publishing cost.
    EXPECT_EQ(world.GameState.YearDevelopmentCost[1995], 70'000);
    ASSERT_EQ(ui.Count("ShowNotice"), 1);
    EXPECT_EQ(ui.Events().back().caption, "Release details");
    EXPECT_EQ(ui.Events().back().text,
              "Game : Galaxy Raiders\r\nYou paid the publisher : 70000\r\nThe publisher get 14% "
              "of sales");
}

TEST_F(PublisherScreensTest, DistributionBeforeNinetyOffersSevenRegions)
{
    world.Run.CurrentYear = 1985;
    Game().Company = InHousePublisher;
    Game().PublishedByPlayer = 1;
    world.GameState.PublisherBuilding = 2;
    vxtest::WhenModal([&](TForm& form) {
        EXPECT_FALSE(Shown(form, "dxCheckbox8"));
        EXPECT_FALSE(Shown(form, "dxCheckbox9"));
        EXPECT_FALSE(Ticked(form, "dxCheckbox8"));
        vxtest::Click(form, "URLtransparantLabel2"); // Clear all
        // Clearing first means every tick seen afterwards comes from Select all, which has to pass
        // over the two hidden boxes.
        vxtest::Click(form, "URLtransparantLabel1"); // Select all
        EXPECT_FALSE(Ticked(form, "dxCheckbox9"));
        // The in-house release here costs a third of the seven regions' 540,000, so 180,000.
        EXPECT_EQ(Caption(form, "Label6"), std::to_string(540'000 / 3));
        EXPECT_EQ(Caption(form, "LBL_Procent"), "0");
        EXPECT_EQ(Caption(form, "lbl_share_note"), "You publish the game yourself: no share");
        vxtest::RenderToPng(form, "form_releasegame_1985");
        vxtest::Click(form, "BMPButton1");
    });
    ShowDistribution(Slot);
    // Bits 0 to 6, one for each of the seven regions offered.
    EXPECT_EQ(Game().ReleaseRegions, 0x7F);
    EXPECT_EQ(world.GameState.YearPublishingCost[1985], 540'000 / 3);
}

} // namespace
