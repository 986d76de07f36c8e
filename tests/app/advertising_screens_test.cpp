// The release analysis and both advertising screens on the real forms,
// offscreen, in a game started from the start screen: the analysis opened
// from a finished game's status window, a platform campaign booked from a
// platform's status window, and pre-release campaigns booked from a
// platform design's project view, each as a player clicks them. Pictures go
// to build/test/bin/screens/.

#include <gtest/gtest.h>

#include <QMenu>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/pages/product_lists.h"
#include "desktop/pages/products_page.h"
#include "development/form_analyse.h"
#include "development/form_product_status.h"
#include "development/form_project_progress.h"
#include "development/form_vx3advertising.h"
#include "dialogs/question_dialog.h"
#include "engine/commands/product_commands.h"
#include "engine/views/release_analysis_view.h"
#include "management/form_advertising.h"
#include "model/code_sets.h"
#include "model/project_screens_state.h"
#include "model/rules/project_rules.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/rich_edit.h"
#include "support/screens_game.h"

namespace {

// Gives each test a fresh game in 1985 and clears the world afterwards, because the tests write
// straight into its platform, game, product and project rows.
class AdvertisingScreens : public ScreensGame {
protected:
    AdvertisingScreens() { ui.Keep({"ShowNotice"}); }

    void SetUp() override
    {
        ScreensGame::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this override has to
        // stop by itself before it starts a game.
        if (IsSkipped())
            return;
        ASSERT_TRUE(StartGameIn(1985));
        ui.Forget();
    }
    void TearDown() override
    {
        ScreensGame::TearDown();
        World().Reset();
    }

    // The first platform on the market, made the player's.
    int32_t PlayersPlatform()
    {
        TWorld& world = World();
        // Rows count from 1, which leaves 0 free to mean that no platform qualifies; callers
        // assert a value above 0 before they use it as an index.
        for (int32_t p = 1; p <= MaxPlatforms; ++p) {
            TPlatform& platform = world.Platforms[p];
            if (platform.OnMarket != 0 && !platform.Name.Str().empty()) {
                platform.PlayerMade = 1;
                platform.ReleasedByPlayer = 1;
                return p;
            }
        }
        return 0;
    }

    static std::string Caption(TForm& form, const char* control)
    {
        // The cast is unchecked, so the name must belong to a TLabel of that form.
        return static_cast<TLabel*>(vxtest::FindControlOf(form, control))->Caption();
    }
};

TEST_F(AdvertisingScreens, TheAnalysisOfAFinishedGameFromItsStatusWindow)
{
    TWorld& world = World();
    const int32_t platform = PlayersPlatform();
    ASSERT_GT(platform, 0);
    // A finished game in its parking row, with a rival of its genre rated
    // above 100 due on its platform next week.
    TGameEntry& parked = world.Games[1978][1];
    // Copying a complete game row first gives the fields not set below plausible values. The rival
    // is later copied from this row in turn, so it shares the genre and platform that make it
    // count as competition.
    parked = world.Games[1984][1];
    parked.Title = "Moon Race";
    parked.Platform = static_cast<uint8_t>(platform);
    parked.Genre = 1;
    parked.Released = 0;
    // Measured before the rival is added, so the test can expect exactly one more, whatever
    // releases the started game already holds.
    const int32_t highRatedBefore =
        CompetitionScore(world, {world.Run.CurrentYear, world.Run.CurrentWeek}, platform, 1)
            .HighRated;
    // The raised count is also the index of the new last row: with 40 releases the rival goes into
    // row 41.
    const int32_t rivalRow = ++world.ReleaseCount[world.Run.CurrentYear];
    TGameEntry& rival = world.Games[world.Run.CurrentYear][rivalRow];
    rival = parked;
    rival.Title = "Rival Race";
    rival.Rating = 120;
    // The rival sits in the current year's table, so the week after this one must still belong to
    // that year.
    ASSERT_LT(world.Run.CurrentWeek, 52);
    rival.ReleaseWeek = static_cast<uint8_t>(world.Run.CurrentWeek + 1);
    TProductRef& product = world.GameState.Products[1];
    product = {};
    product.Year = 1978;
    product.Game = 1;
    product.Kind = ptGame;
    const int64_t cash = world.GameState.Cash;

    ShowProductStatus(1978, 1);
    // Both modal actions are queued before the click that needs them, since the windows open one
    // after the other while that click is still running. A failed ASSERT inside an action leaves
    // just the action, not the test.
    vxtest::WhenModal([](TForm& form) {
        ASSERT_EQ(&form, ZEZ2UvurizInstance);
        vxtest::Click(form, "BMPButton1"); // pay for the analysis
    });
    std::string nowPane;
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, form_Analyse);
        EXPECT_EQ(Caption(form, "Label4"), "Moon Race");
        EXPECT_EQ(Caption(form, "Label5"), world.Platforms[platform].Name.Str());
        EXPECT_EQ(Caption(form, "Label6"), world.Genres[1].Name.Str());
        // Kept in a local string because the next click closes the window; the text is checked
        // after that.
        nowPane = form_Analyse->RichEdit1->Text();
        vxtest::RenderToPng(form, "release_analysis");
        vxtest::Click(form, "BMPButton1");
    });
    ASSERT_TRUE(vxtest::Click(*Form_product_status, "BMPButtonbig3"));
    // Zero left over proves that both windows really opened and their checks ran.
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
    EXPECT_FALSE(form_Analyse->isVisible());
    EXPECT_EQ(world.GameState.Cash, cash - 5000);
    EXPECT_NE(nowPane.find("Consumer Demand :"), std::string::npos) << nowPane;
    EXPECT_NE(nowPane.find("High rated games releasing :" + std::to_string(highRatedBefore + 1)),
              std::string::npos)
        << nowPane;
    EXPECT_NE(nowPane.find("Recommendation :"), std::string::npos) << nowPane;
    Form_product_status->Close();
}

TEST_F(AdvertisingScreens, APlatformCampaignFromTheStatusWindow)
{
    TWorld& world = World();
    const int32_t platform = PlayersPlatform();
    ASSERT_GT(platform, 0);
    world.GameState.GameLevel = 1;
    const int64_t cash = world.GameState.Cash;
    // A platform is passed with its row in the place of the year and 0 as the game; the desktop
    // test fills its product row's Year the same way.
    ShowProductStatus(platform, 0);

    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, form_vx3advertising);
        EXPECT_EQ(Caption(form, "Label8"), world.Platforms[platform].Name.Str());
        // 1985: seven regions ticked, the last two hidden; posters.
        EXPECT_EQ(Caption(form, "LBL_cost"), "736000");
        EXPECT_FALSE(form_vx3advertising->dxCheckbox[8]->isVisible());
        vxtest::RenderToPng(form, "platform_advertising");
        vxtest::Click(form, "URLtransparantLabel2"); // Clear all
        EXPECT_EQ(Caption(form, "LBL_cost"), "0");
        // With no region ticked the cost is 0 and there is nothing to book, so the booking button
        // must be off.
        EXPECT_FALSE(form_vx3advertising->BMPButton2->isEnabled());
        vxtest::Choose(form, "ComboBox1", "Movie_theatre");
        vxtest::Check(form, "dxCheckbox1", true);
        vxtest::Check(form, "dxCheckbox2", true);
        // 2 x 6 x 135,000 = 1,620,000; + 25 % = 2,025,000; - 1500 x 36.
        EXPECT_EQ(Caption(form, "LBL_cost"), "1971000");
        vxtest::Click(form, "BMPButton2");
    });
    ASSERT_TRUE(vxtest::Click(*Form_product_status, "BMPButton4"));
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
    EXPECT_FALSE(form_vx3advertising->isVisible());
    const TPlatform& record = world.Platforms[platform];
    EXPECT_EQ(record.AdWeeksLeft, 7);
    EXPECT_EQ(record.AdMedia, 6);
    // One bit for each region: boxes 1 and 2 give 1 + 2 = 3.
    EXPECT_EQ(record.AdReach, 3);
    EXPECT_EQ(world.GameState.Cash, cash - 1971000);

    // A second campaign is refused while this one runs.
    ASSERT_TRUE(vxtest::Click(*Form_product_status, "BMPButton4"));
    // The refusal arrives as a notice instead of the window, so no modal action is queued for this
    // click. A count of one also shows that the first booking raised no notice.
    ASSERT_EQ(TimedNotices().size(), 1u);
    EXPECT_NE(TimedNotices()[0].find("Check back in 7 weeks"), std::string::npos)
        << TimedNotices()[0];
    Form_product_status->Close();
}

TEST_F(AdvertisingScreens, TheDesktopsAdvertiseItemBooksForTheChosenPlatform)
{
    TWorld& world = World();
    const int32_t platform = PlayersPlatform();
    ASSERT_GT(platform, 0);
    TProductRef& product = world.GameState.Products[2];
    product = {};
    product.Year = platform;
    product.Kind = ptPlatform;
    product.Released = 1;
    world.Platforms[platform].WeeksOnMarket = 10; // listed under the newest products
    world.Platforms[platform].Stopped = 0;
    // A product status window shown before leaves another product behind.
    world.Run.ProjectScreens.AdPlatform = 0;
    world.Run.ProjectScreens.AdProductRow = 7;
    // The lists must be rebuilt after the edits above, or the new product would not be among their
    // lines.
    Form_main->RefreshDesktop();
    TListBox& released = *Form_main->ProductLists->ListBox4;
    int line = -1;
    for (int i = 0; i < released.Items().Count(); ++i)
        if (released.ItemData(i) == 2)
            line = i;
    ASSERT_GE(line, 0) << "the platform is not among the released products";
    // The product's tile offers "Advertise" in the menu of its "Options".
    SetPopupMenuHook([](QMenu& menu) {
        for (QAction* action : menu.actions())
            if (action->isVisible() && action->text() == "Advertise")
                action->trigger();
    });
    const bool clicked = vxtest::Click(*Form_main, "option_LBL_" + std::to_string(line + 1));
    SetPopupMenuHook(nullptr);
    ASSERT_TRUE(clicked);
    // Opened from the desktop, the screen does not block the click, so the test works on it
    // directly without a queued action.
    Tform_vx3advertising& screen = *form_vx3advertising;
    ASSERT_TRUE(screen.isVisible());
    EXPECT_EQ(Caption(screen, "Label8"), world.Platforms[platform].Name.Str());
    ASSERT_TRUE(vxtest::Click(screen, "BMPButton2"));
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(world.Platforms[platform].AdWeeksLeft, 4);
    // The preset choices are booked untouched: seven ticked regions set bits 0 to 6, and 1 + 2 + 4
    // + 8 + 16 + 32 + 64 = 127, or 0x7F.
    EXPECT_EQ(world.Platforms[platform].AdReach, 0x7F);
}

TEST_F(AdvertisingScreens, PreReleaseCampaignsFromTheProjectView)
{
    TWorld& world = World();
    const int32_t slot = CreateProject(world, "Nova Project", pkPlatform, psNew, 9000, 0, -1);
    ASSERT_GT(slot, 0);
    // Differs from the project's name on purpose of the check below: the screen must show the
    // project's name, not the platform's.
    world.Projects[slot].Platform.Name = "Nova 64";
    world.GameState.Cash = 300000;
    ShowProjectView(slot);
    ASSERT_TRUE(vxtest::Click(*Form_Project_progress, "dxbutton4"));
    Tform_advertising& screen = *form_advertising;
    ASSERT_TRUE(screen.isVisible());
    EXPECT_EQ(Caption(screen, "Label8"), "Nova Project");
    vxtest::RenderToPng(screen, "prerelease_advertising");

    // TV world wide: 210,000 for 60 weeks.
    ASSERT_TRUE(vxtest::Click(screen, "URLtransparantLabel7"));
    ASSERT_TRUE(screen.con_numbers->isVisible());
    EXPECT_EQ(Caption(screen, "lbl_header"), "Advertise on TV");
    EXPECT_EQ(Caption(screen, "LBL_cost"), "70000");
    ASSERT_TRUE(vxtest::Choose(screen, "ComboBox1", "World wide"));
    EXPECT_EQ(Caption(screen, "LBL_cost"), "210000");
    vxtest::RenderToPng(screen, "prerelease_advertising_pricing");
    ASSERT_TRUE(vxtest::Click(screen, "dxButton1"));
    EXPECT_FALSE(screen.con_numbers->isVisible());
    // The number in the link's name is the index of its campaign: link 7 fills CampaignWeeks[7],
    // and 300,000 - 210,000 leaves 90,000.
    EXPECT_EQ(world.Projects[slot].CampaignWeeks[7], 60);
    EXPECT_EQ(world.GameState.Cash, 90000);
    EXPECT_EQ(Caption(screen, "lbl_sta7"), "(In progress)");
    // The array of links counts from 0, so index 6 is link 7, the one just booked. Campaign 1 must
    // stay ready, as a booking locks only its own line.
    EXPECT_FALSE(screen.URLtransparantLabel[6]->isEnabled());
    EXPECT_EQ(Caption(screen, "LBL_sta1"), "(Ready)");
    vxtest::RenderToPng(screen, "prerelease_advertising_booked");

    // With 25,000: magazines (30,000) is refused and the panel stays shut;
    // billboards (20,000) opens it, and "continent" (40,000) is refused and
    // goes back to "National".
    world.GameState.Cash = 25000;
    ASSERT_TRUE(vxtest::Click(screen, "URLtransparantLabel3"));
    EXPECT_FALSE(screen.con_numbers->isVisible());
    ASSERT_EQ(TimedNotices().size(), 1u);
    EXPECT_EQ(TimedNotices()[0],
              "Not enough Cash: You do not have enough cash for this selection (3000)");
    ASSERT_TRUE(vxtest::Click(screen, "URLtransparantLabel2"));
    ASSERT_TRUE(screen.con_numbers->isVisible());
    ASSERT_TRUE(vxtest::Choose(screen, "ComboBox1", "continent"));
    EXPECT_EQ(TimedNotices().size(), 2u);
    // The choice and the price have to go back together; otherwise "Start" could book a price that
    // does not match the region shown.
    EXPECT_EQ(screen.ComboBox1->Text(), "National");
    EXPECT_EQ(Caption(screen, "LBL_cost"), "20000");
    // "Cancel" shuts the panel and books nothing.
    ASSERT_TRUE(vxtest::Click(screen, "dxButton2"));
    EXPECT_FALSE(screen.con_numbers->isVisible());
    EXPECT_EQ(world.Projects[slot].CampaignWeeks[2], 0);
    EXPECT_EQ(world.GameState.Cash, 25000);

    // The cash was checked when the price showed; when it has fallen since,
    // "Start" still books the price shown, without a second notice.
    ASSERT_TRUE(vxtest::Click(screen, "URLtransparantLabel2"));
    ASSERT_TRUE(screen.con_numbers->isVisible());
    // Lowered after the panel opened, so the check made at opening has already passed with 25,000.
    world.GameState.Cash = 5000;
    ASSERT_TRUE(vxtest::Click(screen, "dxButton1"));
    EXPECT_FALSE(screen.con_numbers->isVisible());
    EXPECT_EQ(world.Projects[slot].CampaignWeeks[2], 20);
    // The balance may go below zero here: 5,000 - 20,000 = -15,000.
    EXPECT_EQ(world.GameState.Cash, 5000 - 20000);
    // Notices add up over the whole test, so two still means the late booking raised none.
    EXPECT_EQ(TimedNotices().size(), 2u);
    EXPECT_EQ(Caption(screen, "lbl_sta2"), "(In progress)");
    screen.Close();
    Form_Project_progress->Close();
}

} // namespace
