// Controls of the desktop's pages that act on a running game, clicked as a
// player does in a seeded 1985 game: the buildings page's button while its
// building is under construction, the task pop-up's construction speed-up,
// the staff page's study time and study speed (button and members' pop-up
// menu), and the statistics window's close buttons and cash graph.

#include <gtest/gtest.h>

#include <QAction>
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "app/program_world.h"
#include "controls/widgets/sp_xy_line.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/pages/buildings_page.h"
#include "desktop/pages/company_pages.h"
#include "desktop/pages/scene_panel.h"
#include "desktop/pages/staff_page.h"
#include "desktop/pages/statistics_page.h"
#include "desktop/pages/task_tiles.h"
#include "engine/commands/building_commands.h"
#include "engine/commands/staff_commands.h"
#include "engine/commands/turn_commands.h"
#include "engine/rules/study_prices.h"
#include "engine/views/staff_page_view.h"
#include "engine/views/statistics_view.h"
#include "imaging/widgets/texture_panel.h"
#include "model/rules/project_rules.h"
#include "model/rules/team_rules.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/track_bar.h"
#include "platform/media/media_player.h"
#include "platform/string_grid.h"
#include "staff_grid_columns.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"

namespace {

class DesktopPageControls : public ScreensGame {
protected:
    DesktopPageControls() { ui.Keep({"ShowNotice"}); }

    void SetUp() override
    {
        ScreensGame::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(StartGameIn(1985));
        ui.Forget();
        boxes.clear();
    }
    void TearDown() override
    {
        SetPopupMenuHook(nullptr);
        ScreensGame::TearDown();
    }

    TForm_main& Desktop() { return *Form_main; }

    // The next pop-up menu: the texts of its shown items are written down
    // and the item with this text is chosen when it is shown.
    void ChooseFromNextMenu(const QString& text)
    {
        shownItems.clear();
        SetPopupMenuHook([this, text](QMenu& menu) {
            for (QAction* action : menu.actions())
                if (action->isVisible() && !action->isSeparator())
                    shownItems.push_back(action->text().toStdString());
            for (QAction* action : menu.actions())
                if (action->isVisible() && action->text() == text)
                    action->trigger();
        });
    }
    static int32_t SlotOf(const std::string& name)
    {
        for (int32_t slot = 1; slot <= MaxProjects; ++slot)
            if (World().Projects[slot].Name == name && World().Projects[slot].Finished == 0)
                return slot;
        return 0;
    }
    static int32_t TasksNamed(const std::string& name)
    {
        int32_t count = 0;
        for (int32_t slot = 1; slot <= MaxProjects; ++slot)
            count += World().Projects[slot].Name == name ? 1 : 0;
        return count;
    }
    // The row of the members grid that holds the person.
    static int RowOf(TswStringGrid& members, int32_t person)
    {
        for (int row = 1; row < members.RowCount(); ++row)
            if (members.Cells(StaffIdColumn, row) == std::to_string(person))
                return row;
        return 0;
    }

    std::vector<std::string> shownItems;
};

TEST_F(DesktopPageControls, UpgradeIsOffWhileItsBuildingIsUnderConstruction)
{
    World().GameState.Cash = 10'000'000;
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel12"));
    TBuildingsPage& page = *Desktop().CompanyPages->Buildings;
    QWidget& warehouse = *page.BuildingButtons[static_cast<size_t>(TBuilding::Warehouse)];
    QWidget& offices = *page.BuildingButtons[static_cast<size_t>(TBuilding::Offices)];
    ASSERT_TRUE(warehouse.isEnabled());

    ASSERT_TRUE(vxtest::Click(Desktop(), "dxButton_upgrade_wh"));
    ASSERT_NE(SlotOf(ConstructionTaskName(TBuilding::Warehouse)), 0);
    EXPECT_FALSE(warehouse.isEnabled()) << "off at once, with the page still open";
    EXPECT_TRUE(offices.isEnabled()) << "another building can still be ordered";
    vxtest::RenderToPng(Desktop(), "buildings_under_construction");

    // A click on the button that is off starts nothing and asks nothing.
    const size_t asked = boxes.size();
    QTest::mouseClick(&warehouse, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(boxes.size(), asked);
    EXPECT_EQ(TasksNamed(ConstructionTaskName(TBuilding::Warehouse)), 1);

    // Opened again, the page keeps it off; once the task is cancelled it is
    // on again.
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel12"));
    EXPECT_FALSE(warehouse.isEnabled());
    ClearProjectSlot(World(), SlotOf(ConstructionTaskName(TBuilding::Warehouse)));
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel12"));
    EXPECT_TRUE(warehouse.isEnabled());
}

// The task pop-up of a construction tile offers "Speed up the building
// process" and the item speeds the construction up after the question.
TEST_F(DesktopPageControls, TaskPopupSpeedsUpAConstruction)
{
    World().GameState.Cash = 10'000'000;
    ASSERT_TRUE(StartConstruction(World(), TBuilding::Warehouse).Ok);
    Desktop().RefreshDesktop();
    const int32_t slot = SlotOf(ConstructionTaskName(TBuilding::Warehouse));
    ASSERT_NE(slot, 0);
    TURLtransparantLabel* options = nullptr;
    for (TTaskTiles::TTile& tile : Desktop().TaskTiles->ConstructionTiles)
        if (ControlTag(*tile.Options) == slot && tile.Options->isVisible())
            options = tile.Options;
    ASSERT_NE(options, nullptr) << "the construction has a tile with its options link";

    TProject& task = World().Projects[slot];
    const int32_t work = task.WorkDone;
    const int32_t cost = task.Cost;
    const int32_t extra = SpeedUpCost(World(), slot);
    ASSERT_GT(extra, 0);
    ChooseFromNextMenu("Speed up the building process");
    QTest::mouseClick(options, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(shownItems, (std::vector<std::string>{"Cancel project", "Show/Edit Project",
                                                    "Speed up the building process"}));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Speed up project ?: Do you which to speed up the building project "
                            "*Build* Warehouse\r\nIt will cost you " +
                                std::to_string(extra) + "$");
    EXPECT_GE(task.WorkDone, work + 1500);
    EXPECT_LE(task.WorkDone, work + 1899);
    EXPECT_EQ(task.Cost, cost + extra);

    // Answered No, nothing changes.
    SetMessageBoxHook(
        [](const std::string&, const std::string&, const std::string&) { return false; });
    const int32_t workBefore = task.WorkDone;
    ChooseFromNextMenu("Speed up the building process");
    QTest::mouseClick(options, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(task.WorkDone, workBefore);
}

// The staff page's study time starts the team studying: after a week the
// chosen member has a course, and both "Study speed" and the members'
// pop-up item "Intensify Study (speed up)" open the offer for him, which
// pays and takes points off.
TEST_F(DesktopPageControls, StaffPageStudyTimeThenStudySpeedForTheChosenMember)
{
    World().GameState.Cash = 10'000'000;
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel13"));
    TStaffPage& page = *Desktop().StaffPage;
    ClickGridRow(*page.StringGrid1, 1);
    TswStringGrid& members = *page.swStringGrid1;
    ASSERT_GT(members.RowCount(), 1);
    const int32_t person = std::stoi(members.Cells(StaffIdColumn, 1));
    // He has no course yet.
    World().Employees[person].StudyPoints = 0;
    World().Employees[person].StudyPointsTotal = 0;
    ClickGridRow(members, 1);
    ASSERT_EQ(page.SelectedMember(), person);

    // Not studying: the offer is refused with a notice.
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton39"));
    EXPECT_FALSE(page.ez_panel_study->isVisible());
    ASSERT_FALSE(TimedNotices().empty());
    EXPECT_EQ(TimedNotices().back(),
              "Not possible: This employee is not studying at the moment (2000)");

    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton34"));
    page.TrackBar1->setFocus();
    QTest::keyClick(page.TrackBar1, Qt::Key_PageUp);
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton36"));
    ASSERT_GT(World().GameState.Teams[1].StudyTime, 0);

    vxtest::AnswerEveryModal();
    ASSERT_TRUE(PlayTurnFromTurnBar(World(), TTurnTrigger::NextWeek));
    vxtest::ClearModalActions();
    const TEmployee& student = World().Employees[person];
    ASSERT_GT(student.StudyPointsTotal, 0) << "the week's study gave him a course";
    ASSERT_TRUE(CheckStudySpeedUp(World(), person).Ok);

    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel13"));
    ClickGridRow(*page.StringGrid1, 1);
    const int row = RowOf(members, person);
    ASSERT_NE(row, 0);

    // The pop-up menu of the members grid, on his row.
    ChooseFromNextMenu("Intensify Study (speed up)");
    const QModelIndex index = members.model()->index(row - members.FixedRows(), 0);
    QTest::mouseClick(members.viewport(), Qt::RightButton, {}, members.visualRect(index).center());
    ASSERT_EQ(page.SelectedMember(), person) << "the right button selects the row";
    ASSERT_TRUE(page.ez_panel_study->isVisible());
    const int64_t books = StudySpeedPrice(World(), person, 0);
    EXPECT_EQ(page.Label68->Caption(), "Pay : $" + std::to_string(books));
    ASSERT_TRUE(vxtest::Choose(Desktop(), "ComboBox5", page.ComboBox5->Items().Strings(2)));
    const int64_t education = StudySpeedPrice(World(), person, 2);
    EXPECT_EQ(page.Label68->Caption(), "Pay : $" + std::to_string(education));
    vxtest::RenderToPng(Desktop(), "staff_study_speed");

    const int64_t cash = World().GameState.Cash;
    const int32_t points = student.StudyPoints;
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton40"));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Speed up study: Do you want to pay : " + std::to_string(education) +
                                " to speed up study");
    EXPECT_EQ(World().GameState.Cash, cash - education);
    EXPECT_LE(student.StudyPoints, points - points * 26 / 100);
    EXPECT_GE(student.StudyPoints, points - points * 33 / 100);
    EXPECT_FALSE(page.ez_panel_study->isVisible());

    // "Study speed" on the button opens the same offer for him.
    ClickGridRow(members, RowOf(members, person));
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton39"));
    EXPECT_TRUE(page.ez_panel_study->isVisible());
    EXPECT_EQ(page.Label68->Caption(), "Pay : $" + std::to_string(books));
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton41"));
    EXPECT_FALSE(page.ez_panel_study->isVisible());
}

// The statistics window shows one close button where the page area has
// its own: no two close buttons drawn over each other, in any of its views;
// closing the window closes the page area with it, and opening another page
// brings the page area's button back.
TEST_F(DesktopPageControls, StatisticsWindowHasNoCloseButtonsOverEachOther)
{
    const char* closers[] = {"BMPButton23", "BMPButton76", "dxToolButton7", "dxToolButton6",
                             "dxToolButton1"};
    auto expectNoOverlap = [this, &closers](const char* view) {
        SCOPED_TRACE(view);
        std::vector<std::pair<std::string, QRect>> shown;
        for (const char* name : closers) {
            QWidget* button = vxtest::FindControlOf(Desktop(), name);
            if (button->isVisible())
                shown.emplace_back(name,
                                   QRect(button->mapTo(&Desktop(), QPoint(0, 0)), button->size()));
        }
        EXPECT_FALSE(shown.empty());
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].second.intersects(shown[j].second))
                    << shown[i].first << " and " << shown[j].first;
    };
    QWidget& pageClose = *vxtest::FindControlOf(Desktop(), "BMPButton23");
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel27"));
    EXPECT_FALSE(pageClose.isVisible());
    EXPECT_TRUE(vxtest::FindControlOf(Desktop(), "BMPButton76")->isVisible());
    expectNoOverlap("top 100");
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton64"));
    expectNoOverlap("report");
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton63"));
    expectNoOverlap("graphs");
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "statistics_close_buttons").empty());

    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton76"));
    EXPECT_FALSE(Desktop().big_panel->isVisible());
    EXPECT_FALSE(Desktop().CompanyPages->Statistics->Con_graphreport->isVisible());

    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel27"));
    ASSERT_FALSE(pageClose.isVisible());
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel12")); // the buildings page
    EXPECT_TRUE(pageClose.isVisible());
    expectNoOverlap("buildings page");
}

// The cash graph of a game started in 1985 rises from a zero in 1979 and
// shows every year to this one, the years before the start too.
TEST_F(DesktopPageControls, CashGraphShowsEveryYearFrom1979)
{
    ASSERT_EQ(World().Run.CurrentYear, 1985);
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel27"));
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton63"));
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton65"));
    TStatisticsPage& page = *Desktop().CompanyPages->Statistics;
    ASSERT_EQ(page.sp_XYLine1->Count(), 1985 - 1979 + 1);
    EXPECT_EQ(page.sp_XYLine1->XValue(0), 1979);
    EXPECT_EQ(page.sp_XYLine1->YValue(0), 0);
    for (int i = 1; i < page.sp_XYLine1->Count(); ++i) {
        EXPECT_EQ(page.sp_XYLine1->XValue(i), 1979 + i);
        EXPECT_EQ(page.sp_XYLine1->YValue(i), World().GameState.YearCash[1979 + i]);
    }
    EXPECT_NE(World().GameState.YearCash[1985], 0);
    EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "statistics_cash_first_year").empty());
}

} // namespace

namespace {

class DesktopMusic : public ScreensGame {
protected:
    void SetUp() override
    {
        ScreensGame::SetUp();
        if (IsSkipped())
            return;
        // The desktop of a game under way: the start screen has gone.
        Form_VX2Starter->Hide();
    }
};

// The loudspeaker turns the music on and off. With no sound output (the
// offscreen test platform has none) the track is tried, the player stays
// silent, and neither the program nor the desktop waits on it.
TEST_F(DesktopMusic, MusicWithoutASoundOutputNeitherCrashesNorBlocks)
{
    TScenePanel& scene = *Form_main->ScenePanel;
    ASSERT_EQ(World().Program.MusicOn, 0);
    World().Program.MusicTrack = 0;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(vxtest::Click(*Form_main, "DIBImage22"));
    EXPECT_EQ(World().Program.MusicOn, 1);
    const std::string track = scene.MediaPlayer3->FileName();
    EXPECT_EQ(track, AppDir() + "snd/vexmora.mid");
    EXPECT_TRUE(FileExists(track)) << "the track itself is there to be tried";
    EXPECT_EQ(World().Program.MusicTrack, 1) << "the next turn of the rotation";
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        EXPECT_FALSE(scene.MediaPlayer3->IsOpen()) << "nothing to play it on";
    }
    // The desktop goes on answering while the music is on: its message loop
    // runs what is queued for it.
    bool answered = false;
    QTimer::singleShot(0, Form_main, [&answered] { answered = true; });
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&answered] { return answered; }));
    QTest::qWait(300); // the player's own work while the music is on
    ASSERT_TRUE(vxtest::Click(*Form_main, "DIBImage22"));
    EXPECT_EQ(World().Program.MusicOn, 0);
    EXPECT_LT(clock.elapsed(), vxtest::GenerousWaitMs)
        << "starting and stopping the music does not wait";

    // A track that is not there is tried the same way, silently.
    ui.PlayMusic(AppDir() + "snd/missing.mid");
    EXPECT_FALSE(scene.MediaPlayer3->IsOpen());
    scene.MediaPlayer3->Stop();
}

} // namespace
