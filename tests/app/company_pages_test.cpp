// The desktop's company pages on the real screens, offscreen, in a seeded
// 1985 game: the Games menu into the game wizard, the knowledge page with its
// core-library upgrades and hardware research, the applications page, the
// buildings page and the statistics views, each clicked as a player does and
// rendered to screens/ with the game's own data.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/sp_xy_line.h"
#include "desktop/pages/company_pages.h"
#include "development/vx3dev.h"
#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "engine/commands/building_commands.h"
#include "engine/commands/research_commands.h"
#include "engine/views/knowledge_view.h"
#include "engine/views/statistics_view.h"
#include "imaging/widgets/texture_panel.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "management/form_choose_team.h"
#include "model/code_sets.h"
#include "model/rules/team_rules.h"
#include "model/text_helpers.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/rich_edit.h"
#include "platform/string_grid.h"
#include "support/screens_game.h"

namespace {

// Puts each test on the desktop of a freshly started 1985 game. The tests set world fields first,
// then open a page by a click so that it shows them, queue answers for the dialogs to come, click,
// and compare the controls, notices and projects with the world or with the engine's own views.
class CompanyPagesGame : public ScreensGame {
protected:
    CompanyPagesGame() { ui.Keep({"ShowNotice"}); }

    void SetUp() override
    {
        // A skip inside the base SetUp returns only from that function, so it has to be checked
        // here before the screens are used.
        ScreensGame::SetUp();
        if (IsSkipped())
            return;
        AnswerSkillForm();
        ASSERT_TRUE(StartFromTheStartScreen(1985));
        // Modal actions left over from the start would run ahead of a test's own and spoil its
        // count of pending ones.
        vxtest::ClearModalActions();
        ui.Forget();
    }
    void TearDown() override
    {
        // Goes before the base class takes its part down, so that no later test has its menus
        // answered by this one's choice.
        SetPopupMenuHook(nullptr);
        ScreensGame::TearDown();
    }

    TForm_main& Desktop() { return *Form_main; }
    TCompanyPages& Pages() { return *Form_main->CompanyPages; }

    // The next pop-up menu chooses the item with this text.
    void ChooseFromNextMenu(const QString& text)
    {
        // The text is captured by value because the menu opens after this function has returned.
        // Without a matching item nothing is triggered, and the test sees it by the missing
        // effect.
        SetPopupMenuHook([text](QMenu& shown) {
            for (QAction* action : shown.actions())
                if (action->text() == text)
                    action->trigger();
        });
    }
    // The team choice dialog's OK on the team it offers first.
    void AcceptTeam(bool* asked = nullptr)
    {
        // Only queues the answer, so it has to be called before the click that opens the dialog.
        // The asked flag is written when the dialog really comes up, and must therefore outlive
        // that click.
        vxtest::WhenModal([asked](TForm& form) {
            EXPECT_EQ(&form, Form_choose_team);
            if (asked)
                *asked = true;
            vxtest::Click(form, "BMPButton1");
        });
    }
    // A team counts as idle when it has members and its Task is 0; a team without members is never
    // counted. Teams are numbered from 1.
    int32_t IdleTeams() const
    {
        int32_t idle = 0;
        for (int32_t team = 1; team <= TeamCount; ++team)
            if (TeamSize(World(), team) > 0 && World().GameState.Teams[team].Task == 0)
                ++idle;
        return idle;
    }
    void MakeAllTeamsBusy()
    {
        // Whatever is not 0 counts as busy, so no real project has to stand behind the number.
        // Teams without members are left alone, as they are not available anyway.
        for (int32_t team = 1; team <= TeamCount; ++team)
            if (TeamSize(World(), team) > 0)
                World().GameState.Teams[team].Task = 499;
    }
    // Finds the running project of that name. Finished ones are passed over, so an old task cannot
    // pass for a new one. Slots count from 1, which leaves 0 free to mean that none was found.
    static int32_t SlotOf(const std::string& name)
    {
        for (int32_t slot = 1; slot <= MaxProjects; ++slot)
            if (World().Projects[slot].Name == name && World().Projects[slot].Finished == 0)
                return slot;
        return 0;
    }
    // The cast is unchecked and the result is used at once: the name has to belong to a label that
    // exists on the form.
    static std::string Caption(TForm& form, const char* name)
    {
        return static_cast<TLabel*>(vxtest::FindControlOf(form, name))->Caption();
    }
};

TEST_F(CompanyPagesGame, GamesMenuOpensTheGameWizardWithAnIdleTeam)
{
    // Without an idle team the menu gives a notice instead of the wizard, as the next test shows.
    ASSERT_GT(IdleTeams(), 0);
    bool wizard = false;
    AcceptTeam(); // the wizard asks for its team first
    // Queued after the team answer, in the order the two dialogs appear. Closing the wizard lets
    // the click below return.
    vxtest::WhenModal([&wizard](TForm& form) {
        wizard = &form == Vx3dev;
        form.Close();
    });
    ChooseFromNextMenu("Develope new game");
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton7"));
    EXPECT_TRUE(wizard);
    // Nothing left in the queue proves that both dialogs came up.
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

TEST_F(CompanyPagesGame, GamesMenuWithNoIdleTeamGivesTheNotice)
{
    if (Vx3dev->Layout().empty())
        GTEST_SKIP() << "the game wizard screen is not built yet";
    MakeAllTeamsBusy();
    bool wizard = false;
    // A trap that should not run: were the wizard to open, it would be noted and closed rather
    // than left waiting for an answer. As it stays queued when all goes well, it is cleared below.
    vxtest::WhenModal([&wizard](TForm& form) {
        wizard = true;
        form.Close();
    });
    ChooseFromNextMenu("Develope new game");
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton7"));
    EXPECT_FALSE(wizard);
    vxtest::ClearModalActions();
    ASSERT_FALSE(TimedNotices().empty());
    // The first 20 characters are the caption with its colon and space; the message after them is
    // left open.
    EXPECT_EQ(TimedNotices().back().substr(0, 20), "No teams available: ");
}

TEST_F(CompanyPagesGame, KnowledgePageShowsThePlatformsAndStartsACoreLibrary)
{
    // Set before the page is opened, since the level decides which panel it shows:
    // EZTexturePanel15 from a research center on, EZTexturePanel13 at level 0.
    World().GameState.ResearchLevel = 1;
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel24"));
    TKnowledgePage& page = *Pages().Knowledge;
    ASSERT_TRUE(Desktop().Panel_company_knowledge->isVisible());
    const TKnowledgeView view = KnowledgeView(World());
    ASSERT_FALSE(view.Rows.empty());
    TStringGrid& grid = *page.sg_company_knowledge;
    // One row more than the view has, for the headings in row 0; view row 0 therefore stands in
    // grid row 1.
    ASSERT_EQ(grid.RowCount(), static_cast<int>(view.Rows.size()) + 1);
    EXPECT_EQ(grid.Cells(0, 0), "Platform");
    EXPECT_EQ(grid.Cells(0, 1), view.Rows[0].Platform);
    EXPECT_EQ(grid.Cells(3, 1), view.Rows[0].Vector3D);
    EXPECT_TRUE(page.EZTexturePanel15->isVisible());
    EXPECT_FALSE(page.EZTexturePanel13->isVisible());
    EXPECT_EQ(Caption(Desktop(), "Label94"),
              QualityName(World().GameState.MotherboardQuality.Level));

    // The first platform's detail, then its text-mode library.
    const int32_t platform = view.Rows[0].PlatformIndex;
    ASSERT_TRUE(vxtest::Click(Desktop(), "BBB_Company"));
    ASSERT_TRUE(page.Panel_Software_KB->isVisible());
    EXPECT_EQ(Caption(Desktop(), "Label119"), view.Rows[0].Platform);
    // The button carries the platform's index in its tag, which ties the upgrade to the platform
    // whose detail is open.
    EXPECT_EQ(ControlTag(*page.bbb_upgrade_txt), platform);
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "Panel_company_knowledge").empty());
    // Worked out before the click, while the library is not yet in progress, to give the name and
    // the work the new project must have.
    const TTaskOrder order = CoreLibraryTask(World(), platform, TLibraryMode::Text);
    bool asked = false;
    AcceptTeam(&asked);
    ASSERT_TRUE(vxtest::Click(Desktop(), "bbb_upgrade_txt"));
    EXPECT_TRUE(asked);
    const int32_t slot = SlotOf(order.Name);
    ASSERT_NE(slot, 0);
    EXPECT_EQ(World().Projects[slot].SubKind, psTextLibrary);
    EXPECT_EQ(World().Projects[slot].WorkNeeded, order.Work);
    EXPECT_EQ(World().Projects[slot].Cost, 0);
    ASSERT_FALSE(TimedNotices().empty());
    EXPECT_EQ(TimedNotices().back(), "Core libery: Core libery task started for " +
                                         World().Platforms[platform].Name.Str() + " (2000)");
    // The detail closes once the task has started, which is why the next step has to open it
    // again.
    EXPECT_FALSE(page.Panel_Software_KB->isVisible());

    // The same library again: refused before any team is asked for.
    ASSERT_TRUE(vxtest::Click(Desktop(), "BBB_Company"));
    ASSERT_TRUE(vxtest::Click(Desktop(), "bbb_upgrade_txt"));
    EXPECT_EQ(TimedNotices().back(), "Task exist: Task type already in progress (2000)");
    // The first click used up the one team answer, and none was queued for the second, which has
    // to be refused without a dialog.
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

TEST_F(CompanyPagesGame, HardwareResearchNeedsAResearchCenterAndStartsWithATeam)
{
    // Level 0 stands for no research center: the hardware panel gives way to the one with the link
    // to the buildings page.
    World().GameState.ResearchLevel = 0;
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel24"));
    TKnowledgePage& page = *Pages().Knowledge;
    EXPECT_FALSE(page.EZTexturePanel15->isVisible());
    EXPECT_TRUE(page.EZTexturePanel13->isVisible());
    // Its link opens the buildings page.
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel23"));
    EXPECT_TRUE(Desktop().Panel_buildings->isVisible());

    World().GameState.ResearchLevel = 1;
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel24"));
    AcceptTeam();
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton38"));
    const int32_t slot = SlotOf("*Res* Motherboard");
    ASSERT_NE(slot, 0);
    // The work grows with the quality already reached: level 0 asks for 2000, level 1 for 3000.
    EXPECT_EQ(World().Projects[slot].WorkNeeded,
              (World().GameState.MotherboardQuality.Level + 2) * 1000);
    EXPECT_EQ(TimedNotices().back(), "Research: Research Started. (2000)");

    MakeAllTeamsBusy();
    // No team answer is queued here, because with all teams busy the click must end in the notice
    // before any choice is offered.
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButtonbig9"));
    EXPECT_EQ(TimedNotices().back().substr(0, 20), "No teams available: ");
    EXPECT_EQ(TimedNotices().back().substr(TimedNotices().back().size() - 6), "(5000)");
    // The refused click must not leave a project behind.
    EXPECT_EQ(SlotOf("*Res* Float Chip"), 0);
}

TEST_F(CompanyPagesGame, EveryMotherboardButtonStartsTheMotherboardResearch)
{
    World().GameState.ResearchLevel = 1;
    // Each button on its own, from a different quality, so the work tells
    // which click made the task.
    const struct {
        const char* button;
        int32_t quality;
    } cases[] = {{"BMPButton95", 0}, {"BMPButton19", 1}, {"BMPButton26", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The levels 0, 1 and 3 give 2000, 3000 and 5000 units of work. The page is opened again
        // after each change so that it works from the new level.
        World().GameState.MotherboardQuality.Level = c.quality;
        ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel24"));
        AcceptTeam();
        ASSERT_TRUE(vxtest::Click(Desktop(), c.button));
        const int32_t slot = SlotOf("*Res* Motherboard");
        ASSERT_NE(slot, 0);
        TProject& task = World().Projects[slot];
        EXPECT_EQ(task.WorkNeeded, (c.quality + 2) * 1000);
        EXPECT_EQ(task.Kind, 10);
        EXPECT_EQ(task.SubKind, 31);
        EXPECT_EQ(TimedNotices().back(), "Research: Research Started. (2000)");
        // Free the task and its team so the next button starts afresh.
        for (int32_t team = 1; team <= TeamCount; ++team)
            if (World().GameState.Teams[team].Task == slot)
                World().GameState.Teams[team].Task = 0;
        // Through the reference this empties the project slot itself. Otherwise SlotOf would find
        // the old task on the next pass.
        task = TProject{};
        ASSERT_EQ(SlotOf("*Res* Motherboard"), 0);
    }

    // At the top quality all four are disabled, and without a research
    // center the three beside the grid are gone with the hardware panel.
    World().GameState.MotherboardQuality.Level = 4;
    // The page is opened again because the buttons take their state when it is shown.
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel24"));
    for (const char* button : {"BMPButton38", "BMPButton95", "BMPButton19", "BMPButton26"})
        EXPECT_FALSE(vxtest::FindControlOf(Desktop(), button)->isEnabled()) << button;
    World().GameState.ResearchLevel = 0;
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel24"));
    for (const char* button : {"BMPButton95", "BMPButton19", "BMPButton26"})
        EXPECT_FALSE(vxtest::FindControlOf(Desktop(), button)->isVisible()) << button;
    // Back to a state with the hardware panel visible and its buttons usable, for the picture
    // below.
    World().GameState.ResearchLevel = 1;
    World().GameState.MotherboardQuality.Level = 1;
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel24"));
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "Panel_company_knowledge").empty());
}

TEST_F(CompanyPagesGame, ApplicationsPageShowsLevelsAndStartsADevelopment)
{
    // This level is what the page has to show below, both as ready for use and as Mediocre(2).
    World().GameState.AppLevel[1] = 2;
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton13"));
    TApplicationsPage& page = *Pages().Applications;
    ASSERT_TRUE(Desktop().Panel_application->isVisible());
    EXPECT_EQ(Caption(Desktop(), "Label243"), "Ready for use");
    EXPECT_EQ(Caption(Desktop(), "Label255"), "Level :Mediocre(2)");
    EXPECT_FALSE(page.EZTexturePanel23->isVisible()); // 1985: no internet applications
    // The two panels exclude each other: one shows with the peripherals building, the other
    // without it. The check follows the world, so it holds whichever way the game starts.
    EXPECT_EQ(page.EZTexturePanel24->isVisible(), World().GameState.PeripheralsBuilding != 0);
    EXPECT_EQ(page.EZTexturePanel22->isVisible(), World().GameState.PeripheralsBuilding == 0);
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "Panel_application").empty());

    // Cancelling the team choice creates nothing and says nothing.
    vxtest::WhenModal([](TForm& form) { form.close(); });
    // Counted before the click, so that the comparison afterwards shows whether the cancelled
    // choice added a notice.
    const size_t notices = TimedNotices().size();
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton92"));
    EXPECT_EQ(SlotOf("*App* Spreadsheet"), 0);
    EXPECT_EQ(TimedNotices().size(), notices);

    // The same button again, now with a team accepted: the cancelled attempt must not block the
    // next one.
    AcceptTeam();
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton92"));
    const int32_t slot = SlotOf("*App* Spreadsheet");
    ASSERT_NE(slot, 0);
    EXPECT_EQ(World().Projects[slot].WorkNeeded, 4000);
    EXPECT_EQ(TimedNotices().back(), "Development: Application development started. (2000)");
    // The project now exists, so the click is refused with a notice; no team answer is queued for
    // it.
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton92"));
    EXPECT_EQ(TimedNotices().back(),
              "Development in progress: Development of Spreadsheet already in progress (2000)");
}

TEST_F(CompanyPagesGame, BuildingsPageStartsAConstructionAndSetsUpAFacility)
{
    // Enough cash for both orders, and neither facility there yet, whatever the start of the game
    // set up.
    World().GameState.Cash = 10'000'000;
    World().GameState.PublisherBuilding = 0;
    World().GameState.GameTestCenterLevel = 0;
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel12"));
    TBuildingsPage& page = *Pages().Buildings;
    ASSERT_TRUE(Desktop().Panel_buildings->isVisible());
    const int32_t price = BuildingPrice(World(), TBuilding::Publisher);
    EXPECT_EQ(price, 2 * World().Run.BuildingBasePrice);
    // The page keeps its list boxes and buttons in arrays indexed by the TBuilding value, so the
    // enum's order has to match theirs.
    const TStrings& publisher = page.ListBoxes[static_cast<size_t>(TBuilding::Publisher)]->Items();
    ASSERT_EQ(publisher.Count(), 2);
    EXPECT_EQ(publisher.Strings(0), "No building");
    EXPECT_EQ(publisher.Strings(1), "Build Cost : " + std::to_string(price));
    EXPECT_EQ(Caption(Desktop(), "LBL_Gamecenter"), "Setup Game test center : 250000$");
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "Panel_buildings").empty());

    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton78"));
    // Asserted first, because back() may not be called on an empty list.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(),
              "Construction: Start Construction. Construction Cost " + std::to_string(price) + "$");
    const int32_t slot = SlotOf("*Build* Publisher");
    ASSERT_NE(slot, 0);
    EXPECT_EQ(World().Projects[slot].Cost, price);
    // Starting a construction only notes the price on the project; the cash is untouched at this
    // point. The test center below is paid for at once.
    EXPECT_EQ(World().GameState.Cash, 10'000'000);
    // Under construction, its button is off: no second order.
    EXPECT_FALSE(page.BuildingButtons[static_cast<size_t>(TBuilding::Publisher)]->isEnabled());
    // The button is off and cannot be clicked, so the command's own check is asked directly.
    EXPECT_EQ(CheckConstruction(World(), TBuilding::Publisher).Caption,
              "Building already in progress");

    vxtest::WhenModal([](TForm& form) {
        EXPECT_EQ(&form, ZEZ2UvurizInstance);
        vxtest::Click(form, "BMPButton1");
    });
    ASSERT_TRUE(vxtest::Click(Desktop(), "dxButton_setup_sw"));
    EXPECT_EQ(World().GameState.GameTestCenterLevel, 1);
    // 10,000,000 less the 250,000 the label quoted leaves 9,750,000. The label then offers the
    // next level at 500,000.
    EXPECT_EQ(World().GameState.Cash, 10'000'000 - 250'000);
    EXPECT_EQ(Caption(Desktop(), "LBL_Gamecenter"), "Level 1-Upgrade game test center : 500000$");
}

TEST_F(CompanyPagesGame, StatisticsViewsShowTheGamesHistory)
{
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel27"));
    TStatisticsPage& page = *Pages().Statistics;
    ASSERT_TRUE(page.Con_list->isVisible());
    EXPECT_EQ(page.List_header->Caption(), "All time TOP 100 best selling games");
    // The engine's view supplies the expected rows, so the test does not depend on which games the
    // data holds.
    const TTop100View top = Top100List(World(), TTop100Mode::AllTime, 0, 0);
    ASSERT_FALSE(top.Rows.empty());
    const std::string list = page.Richtop100->toPlainText().toStdString();
    EXPECT_NE(list.find(top.Rows[0].Title), std::string::npos);
    EXPECT_GT(page.ComboBox6->Items().Count(), 0);
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "Con_list").empty());

    // A year past the list's last (1984 in week 1 of 1985) shows that year.
    ASSERT_TRUE(vxtest::Type(Desktop(), "KxSpinEdit1", "2100"));
    EXPECT_EQ(page.List_header->Caption(), "TOP 100 best selling games of 1984");

    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton64"));
    ASSERT_TRUE(Desktop().con_report->isVisible());
    // The views share the page: opening the report has to hide the list.
    EXPECT_FALSE(page.Con_list->isVisible());
    EXPECT_EQ(page.lbl_cur_year_minus0->Caption(), "1985");
    // Column 0 is the current year and column 1 the one before it. Only the start of the text is
    // compared, over the length of that column's first figure.
    const TAnnualReportView report = AnnualReport(World());
    EXPECT_EQ(page.Rich_cur_year_minus1->toPlainText().toStdString().substr(
                  0, report.Columns[1].Figures[0].Text.size()),
              report.Columns[1].Figures[0].Text);
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "con_report").empty());

    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton63"));
    ASSERT_TRUE(Desktop().Con_graph->isVisible());
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton65"));
    EXPECT_EQ(static_cast<TLabel*>(page.lbl_graphheader)->Caption(), "Company cash");
    EXPECT_EQ(page.sp_XYLine1->Count(), 7)
        << "the zero of 1979, then every year from 1980 to 1985, whatever the start year";
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "Con_graph").empty());

    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton76"));
    EXPECT_FALSE(page.Con_graphreport->isVisible());
    EXPECT_FALSE(Desktop().Con_graph->isVisible());
}

// The lines of the top-100 list after its header.
std::vector<std::string> Top100Lines(TStatisticsPage& page)
{
    std::vector<std::string> lines;
    // Empty lines are dropped so that each remaining one is a game and the count can be compared
    // with the view's rows. Index 0 is the header; an empty text gives an empty result.
    const QStringList all = page.Richtop100->toPlainText().split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < all.size(); ++i)
        lines.push_back(all[i].toStdString());
    return lines;
}

// A typed year lists only that year's games and a chosen platform only its
// games, each as many as the list of that year or platform holds.
TEST_F(CompanyPagesGame, StatisticsYearAndPlatformListsHoldOnlyTheirGames)
{
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel27"));
    TStatisticsPage& page = *Pages().Statistics;
    ASSERT_TRUE(vxtest::Type(Desktop(), "KxSpinEdit1", "1983"));
    ASSERT_EQ(page.List_header->Caption(), "TOP 100 best selling games of 1983");
    const std::vector<std::string> ofYear = Top100Lines(page);
    // An empty list would let the loop over its lines pass without checking anything.
    ASSERT_FALSE(ofYear.empty());
    EXPECT_EQ(ofYear.size(), Top100List(World(), TTop100Mode::Year, 1983, 0).Rows.size());
    // The spaces around the year keep it from matching digits inside a longer number, such as
    // 19834.
    for (const std::string& line : ofYear)
        EXPECT_NE(line.find(" 1983  "), std::string::npos) << line;

    // Text and data of a combo box item share an index, so entry 1 gives both the name to choose
    // and the platform number to compare with.
    const std::string name = page.ComboBox6->Items().Strings(1);
    const auto platform = static_cast<int32_t>(page.ComboBox6->ItemData(1));
    ASSERT_TRUE(vxtest::Choose(Desktop(), "ComboBox6", name));
    const std::vector<std::string> onPlatform = Top100Lines(page);
    EXPECT_EQ(onPlatform.size(),
              Top100List(World(), TTop100Mode::Platform, 0, platform).Rows.size());
    ASSERT_FALSE(onPlatform.empty());
    // The rows hold the name fitted to 15 characters, so a longer platform name would not be found
    // in full.
    for (const std::string& line : onPlatform)
        EXPECT_NE(line.find(FitToWidth(name, 15, ' ')), std::string::npos) << line;
}

// The platform choice of the top-100 list reads each platform's name alone;
// a name that holds ";" and digits, or fills the whole name field, still
// picks that platform's list.
TEST_F(CompanyPagesGame, StatisticsPlatformChoiceShowsTheNamesAndPicksTheirPlatform)
{
    // Only platforms with games will do, since an empty list could not show which platform was
    // picked.
    std::vector<int32_t> withGames;
    for (const TKeyedItem& item : Top100PlatformItems(World()))
        if (!Top100List(World(), TTop100Mode::Platform, 0, item.Key).Rows.empty())
            withGames.push_back(item.Key);
    ASSERT_GE(withGames.size(), 2u) << "the fixture needs two platforms with games";
    struct Case {
        int32_t platform;
        std::string name;
    };
    // Were the second platform number 7, the first name would read "Nova;7 Pocket 2": a choice
    // that took its key from the text would land on the other platform. The second name is 25
    // characters long.
    const std::vector<Case> cases = {
        {withGames[0], "Nova;" + std::to_string(withGames[1]) + " Pocket 2"},
        {withGames[1], "Pocket Station Deluxe 200"},
    };
    // Renamed before the page opens, because opening it fills the combo box.
    for (const Case& c : cases)
        World().Platforms[c.platform].Name = c.name;
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel27"));
    TStatisticsPage& page = *Pages().Statistics;
    for (int i = 0; i < page.ComboBox6->Items().Count(); ++i) {
        // The key comes from the item's data, not its text, and each text must equal that
        // platform's name with nothing added.
        const auto key = static_cast<int32_t>(page.ComboBox6->ItemData(i));
        ASSERT_GT(key, 0);
        EXPECT_EQ(page.ComboBox6->Items().Strings(i), World().Platforms[key].Name.Str());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(vxtest::Choose(Desktop(), "ComboBox6", c.name));
        EXPECT_EQ(page.ComboBox6->ItemData(page.ComboBox6->ItemIndex()), c.platform);
        EXPECT_EQ(page.List_header->Caption(), "TOP 100 best selling games on " + c.name);
        const TTop100View shown = Top100List(World(), TTop100Mode::Platform, 0, c.platform);
        const std::string list = page.Richtop100->toPlainText().toStdString();
        // Title and platform are searched for as one piece, since the same title may be listed for
        // several platforms and would prove nothing alone.
        for (const TTop100Row& row : shown.Rows)
            EXPECT_NE(list.find(row.Title + row.Platform), std::string::npos) << row.Title;
        // Not the other case's platform: none of its rows is listed.
        const int32_t other =
            c.platform == cases[0].platform ? cases[1].platform : cases[0].platform;
        for (const TTop100Row& row : Top100List(World(), TTop100Mode::Platform, 0, other).Rows)
            EXPECT_EQ(list.find(row.Title + row.Platform), std::string::npos) << row.Title;
    }
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "Con_list_keyed").empty());
}

} // namespace
