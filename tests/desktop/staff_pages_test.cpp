// The staff management, hiring and publishing department pages on the
// desktop, offscreen, over a world generated from the shipped data (seed
// 11, start 1985): opened by their links, driven as a player does, and
// drawn into build/test/bin/screens/ to be looked at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/sw_string_grid.h"
#include "desktop/form_main.h"
#include "desktop/pages/hiring_page.h"
#include "desktop/pages/inbox_panel.h"
#include "desktop/pages/publisher_page.h"
#include "desktop/pages/staff_page.h"
#include "desktop_panels_fixture.h"
#include "engine/database/game_database_build.h"
#include "engine/new_game/people_setup.h"
#include "engine/new_game/setup_observer.h"
#include "engine/new_game/world_generator.h"
#include "engine/views/hiring_page_view.h"
#include "imaging/widgets/texture_panel.h"
#include "management/vx3_recruiter.h"
#include "model/code_sets.h"
#include "model/random.h"
#include "model/rules/team_rules.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/rich_edit.h"
#include "platform/text_codec.h"
#include "support/screen_fit.h"

namespace {

// The shipped database, built once for the test program.
TGameDatabase& ShippedDatabase(const std::string& archive)
{
    static TGameDatabase built = [&archive] {
        vxtest::TempDir program;
        std::filesystem::copy_file(archive, program.file("data.zip"));
        TRandom random;
        random.SetSeed(11);
        TDatabaseBuildRequest request;
        request.ProgramDir = program.path();
        request.SenderName = "Button1";
        return BuildGameDatabase(request, random);
    }();
    return built;
}

// Clicks the cell (table row and column) as a player does, so the grid's
// own click handling runs; the fixed row is the view's header.
void ClickCell(TStringGrid& grid, int col, int row)
{
    const QModelIndex index = grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols());
    ASSERT_TRUE(index.isValid()) << "row " << row;
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
}

class StaffPages : public DesktopPanels {
protected:
    // Over the program's world: the other screens the test opens read it.
    StaffPages() : DesktopPanels(World()) {}

    void SetUp() override
    {
        // The fixture gives the desktop a program folder of its own.
        binDir = AppDir();
        const std::string archive = binDir + "data.zip";
        if (!FileExists(archive))
            GTEST_SKIP() << "data.zip is not beside the test program";
        DesktopPanels::SetUp();
        World().Database = ShippedDatabase(archive);
        TGameState& state = World().GameState;
        state.GameLevel = 1;
        state.Location = 1;
        state.Cash = 3000000;
        state.CompanyName = "Ada Soft";
        state.PlayerName = "Ada";
        state.HqLevel = 1;
        World().Random.SetSeed(11);
        TGameSetupObserver setup;
        InitGameData(World(), World().Database, 1985, setup);
        World().Run.CurrentYear = 1985;
        World().Run.CurrentWeek = 20;
        desktop->RefreshDesktop();
    }
    void TearDown() override
    {
        World().Database = TGameDatabase();
        World().Random.ClearSeed();
        DesktopPanels::TearDown();
    }

    void SavePicture(const char* name)
    {
        QDir().mkpath(QString::fromStdString(binDir + "screens"));
        const QImage shot = desktop->grab().toImage();
        EXPECT_EQ(shot.width(), 1024);
        EXPECT_TRUE(shot.save(QString::fromStdString(binDir + "screens/" + name)));
    }

    int Notices(const std::string& caption) const
    {
        int count = 0;
        for (const auto& event : ui.Events())
            count += event.kind == "ShowNotice" && event.caption == caption;
        return count;
    }

    std::string binDir;
};

TEST_F(StaffPages, TheStaffPageShowsTheTeamsTheMembersAndTheirSheet)
{
    TStaffPage& page = *desktop->StaffPage;
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel13"));
    EXPECT_TRUE(desktop->Panel_employees->isVisible());
    ASSERT_EQ(page.StringGrid1->RowCount(), 21);
    const TTeam& team = World().GameState.Teams[1];
    ASSERT_GT(TeamSize(World(), 1), 1) << "the seeded company starts with a team";
    EXPECT_EQ(page.StringGrid1->Cells(1, 1), team.Name.Str());
    EXPECT_EQ(page.swStringGrid1->RowCount(), 1 + TeamSize(World(), 1));
    EXPECT_TRUE(page.BMPButton33->isEnabled());
    EXPECT_EQ(desktop->Label305->Caption(),
              std::to_string(int64_t{TeamWeeklyCost(World(), 1)} * 4));

    ClickCell(*page.swStringGrid1, 0, 1);
    const int32_t member = page.SelectedMember();
    ASSERT_NE(member, 0);
    EXPECT_NE(page.RichEdit3->Text().find("Name : " + World().Employees[member].Name.Str()),
              std::string::npos);

    // The leader is neither moved nor fired.
    const int32_t leader = team.Members[1];
    for (int row = 1; row < page.swStringGrid1->RowCount(); ++row)
        if (page.swStringGrid1->Cells(8, row) == std::to_string(leader))
            ClickCell(*page.swStringGrid1, 0, row);
    ASSERT_EQ(page.SelectedMember(), leader);
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton24"));
    EXPECT_EQ(Notices("Cannot move"), 1);
    EXPECT_FALSE(page.EZTexturePanel10->isVisible());
    ui.QueueAnswers({true});
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton22"));
    EXPECT_EQ(Notices("Not possible") + Notices("No possible"), 1);
    EXPECT_EQ(World().Employees[leader].WorksForPlayer, 1);

    // Renaming keeps 20 characters and shows in the grid.
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton27"));
    EXPECT_FALSE(page.StringGrid1->isEnabled());
    ASSERT_TRUE(vxtest::Type(*desktop, "Edit1", "Midnight Programmers"));
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton28"));
    EXPECT_EQ(page.StringGrid1->Cells(1, 1), "Midnight Programmers");
    EXPECT_EQ(page.Label42->Caption(), "Team : Midnight Programmers");
    EXPECT_TRUE(page.StringGrid1->isEnabled());
    ClickCell(*page.swStringGrid1, 0, 1);
    SavePicture("staff_page.png");

    // A header click twice sorts one way, then the other.
    const auto column = [&](int col) {
        std::vector<std::string> cells;
        for (int row = 1; row < page.swStringGrid1->RowCount(); ++row)
            cells.push_back(page.swStringGrid1->Cells(col, row));
        return cells;
    };
    page.swStringGrid1HeadClick(0);
    const auto first = column(0);
    page.swStringGrid1HeadClick(0);
    const auto second = column(0);
    EXPECT_EQ(first, std::vector<std::string>(second.rbegin(), second.rend()));
}

// Every heading of the two staff grids is read whole: its column is at least
// as wide as the heading needs, and so is every figure below it.
TEST_F(StaffPages, TheStaffGridsFitTheirHeadings)
{
    TStaffPage& page = *desktop->StaffPage;
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel13"));
    for (TStringGrid* grid : {static_cast<TStringGrid*>(page.StringGrid1),
                              static_cast<TStringGrid*>(page.swStringGrid1)}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        const QHeaderView& header = *grid->horizontalHeader();
        const QFontMetrics metrics(grid->font());
        ASSERT_GT(grid->RowCount(), 1);
        for (int col = 0; col < grid->ColCount(); ++col) {
            const std::string heading = grid->Cells(col, 0);
            EXPECT_GE(grid->columnWidth(col), header.sectionSizeHint(col)) << heading;
            EXPECT_GT(grid->columnWidth(col), header.fontMetrics().horizontalAdvance(ToQt(heading)))
                << heading;
            for (int row = 1; row < grid->RowCount(); ++row)
                EXPECT_GT(grid->columnWidth(col),
                          metrics.horizontalAdvance(ToQt(grid->Cells(col, row))))
                    << heading << " row " << row;
        }
    }
}

TEST_F(StaffPages, TheHiringPageListsTheMarketAndRefusesPublishersWithoutADepartment)
{
    THiringPage& page = *desktop->HiringPage;
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel22"));
    EXPECT_TRUE(desktop->Panel_Hire_employees->isVisible());
    const TGridRows expected = CandidateRows(World(), CandidateFilterOf(0, 0, 0, 0));
    ASSERT_GT(expected.size(), 3u);
    ASSERT_EQ(page.swStringGrid2->RowCount(), static_cast<int>(expected.size()));
    // Sorted by salary, highest first while the shared direction is clear.
    for (int row = 2; row < page.swStringGrid2->RowCount(); ++row)
        EXPECT_GE(std::stoi(page.swStringGrid2->Cells(1, row - 1)),
                  std::stoi(page.swStringGrid2->Cells(1, row)));
    ClickCell(*page.swStringGrid2, 0, 1);
    const int32_t shown = IdCellNumber(page.swStringGrid2->Cells(5, 1));
    EXPECT_NE(page.RichEdit4->Text().find(World().Employees[shown].Name.Str()), std::string::npos);
    SavePicture("hiring_page.png");

    ASSERT_EQ(World().GameState.PublisherBuilding, 0);
    ASSERT_TRUE(vxtest::Choose(*desktop, "ComboBox1", "Publisher"));
    EXPECT_EQ(Notices("No publishing"), 1);
    EXPECT_EQ(page.ComboBox1->Text(), "Programmer");
    EXPECT_EQ(page.swStringGrid2->RowCount(), static_cast<int>(expected.size()));

    ASSERT_TRUE(vxtest::Choose(*desktop, "ComboBox1", "Designer"));
    EXPECT_EQ(page.swStringGrid2->RowCount(),
              static_cast<int>(CandidateRows(World(), CandidateFilterOf(1, 0, 0, 0)).size()));

    // With the office full neither door opens; the agency's filters keep.
    World().GameState.HqLevel = 0;
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton32"));
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButtonbig1"));
    EXPECT_EQ(Notices("Office space"), 2);
    EXPECT_EQ(page.ComboBox2->Text(), "All");
    World().GameState.HqLevel = 5;
    Tvx3_recruiter agency(World());
    vx3_recruiter = &agency;
    vxtest::WhenModal([](TForm& form) {
        EXPECT_EQ(&form, vx3_recruiter);
        form.Close();
    });
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButtonbig1"));
    vx3_recruiter = nullptr;
    EXPECT_EQ(vxtest::PendingModalActions(), 0) << "the agency opened";
    EXPECT_EQ(page.ComboBox2->Text(), "5000");
    EXPECT_EQ(page.ComboBox3->Text(), "1");
}

// Down in a list moves to the next row and shows what a click on that row
// shows: the next candidate's description, the next member's sheet, the
// next mail. Each list opened by its link, its first row clicked, then Down
// pressed on the desktop as a player presses it.
TEST_F(StaffPages, DownInAListShowsTheNextRowAsAClickDoes)
{
    AddInboxMail(World().Run, "First", "The first mail");
    AddInboxMail(World().Run, "Second", "The second mail");
    struct Case {
        const char* link;
        const char* grid;
        std::function<std::string()> detail;
    };
    const Case cases[] = {
        {"URLtransparantLabel22", "swStringGrid2",
         [this] { return desktop->HiringPage->RichEdit4->Text(); }},
        {"URLtransparantLabel13", "swStringGrid1",
         [this] { return desktop->StaffPage->RichEdit3->Text(); }},
        {"InboxLabel", "InboxGrid", [this] { return desktop->InboxPanel->bodymemo->Text(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        ASSERT_TRUE(vxtest::Click(*desktop, c.link));
        const auto& grid = *static_cast<TStringGrid*>(vxtest::FindControlOf(*desktop, c.grid));
        ASSERT_GE(grid.RowCount(), 3) << "two rows to move between";
        ASSERT_TRUE(vxtest::ClickCell(*desktop, c.grid, 0, 2));
        const std::string secondRow = c.detail();
        ASSERT_TRUE(vxtest::ClickCell(*desktop, c.grid, 0, 1));
        ASSERT_NE(c.detail(), secondRow);
        QTest::keyClick(desktop->windowHandle(), Qt::Key_Down);
        EXPECT_EQ(grid.Row(), 2);
        EXPECT_EQ(c.detail(), secondRow);
    }
}

// The rating column of the three disciplines shows a level 1..10, the
// levels the sheets have words for: so does every person made from the
// shipped people list, whether on the market yet or not, even when every
// draw of the staff set-up is the highest it can be (the two highest ranks
// then reached 11).
TEST_F(StaffPages, TheRatingColumnShowsLevelsOneToTen)
{
    const auto topDrawn = std::make_unique<TWorld>();
    World().Random.SetScript([](int32_t n) { return n - 1; });
    TGameSetupObserver silent;
    SetupEmployees(*topDrawn, ShippedDatabase(binDir + "data.zip"), silent);
    World().Random.SetScript(nullptr);
    for (const TWorld* world : {&World(), topDrawn.get()}) {
        for (int32_t person = 1; person <= MaxEmployees; ++person) {
            const TEmployee& p = world->Employees[person];
            EXPECT_LE(int{std::max({p.Programming, p.Design, p.Graphics})}, 10)
                << p.Name.Str() << " rank " << int{p.Rank};
        }
    }
    THiringPage& page = *desktop->HiringPage;
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel22"));
    for (const char* area : {"Programmer", "Designer", "Graphics"}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(vxtest::Choose(*desktop, "ComboBox1", area));
        ASSERT_GT(page.swStringGrid2->RowCount(), 2);
        for (int row = 1; row < page.swStringGrid2->RowCount(); ++row) {
            const int rating = std::stoi(page.swStringGrid2->Cells(3, row));
            EXPECT_GE(rating, 1) << page.swStringGrid2->Cells(0, row);
            EXPECT_LE(rating, 10) << page.swStringGrid2->Cells(0, row);
        }
    }
}

// The filters offer fixed choices: keys pressed on one pick among its
// items, as in any drop-down list, and never leave a text of their own that
// the agency would have to read as a wage.
TEST_F(StaffPages, KeysOnTheHiringFiltersPickAmongTheirItems)
{
    struct Case {
        const char* typed;
        const char* picked;     // the filter's item after the keys
        const char* agencyWage; // the wage the agency searches up to
    };
    const Case cases[] = {
        {"abc", "All", "5000"}, // "a" picks "All", which the agency turns into 5000
        {"7", "75000", "75000"},
        {"3", "30000", "30000"},
    };
    THiringPage& page = *desktop->HiringPage;
    World().GameState.HqLevel = 5;
    Tvx3_recruiter agency(World());
    vx3_recruiter = &agency;
    // Each case's keys start a search of their own, however fast they come.
    const int searchInterval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel22"));
        ASSERT_TRUE(vxtest::Choose(*desktop, "ComboBox2", "10000"));
        page.ComboBox2->setFocus();
        QTest::keyClicks(page.ComboBox2, c.typed);
        EXPECT_EQ(page.ComboBox2->Text(), c.picked);
        std::string agencyWage;
        vxtest::WhenModal([&agencyWage](TForm& form) {
            agencyWage = static_cast<Tvx3_recruiter&>(form).Label9->Caption();
            form.Close();
        });
        ASSERT_TRUE(vxtest::Click(*desktop, "BMPButtonbig1"));
        EXPECT_EQ(vxtest::PendingModalActions(), 0) << "the agency opened";
        vxtest::ClearModalActions();
        EXPECT_EQ(agencyWage, c.agencyWage);
        EXPECT_EQ(page.ComboBox2->Text(), c.agencyWage);
    }
    QApplication::setKeyboardInputInterval(searchInterval);
    vx3_recruiter = nullptr;
}

TEST_F(StaffPages, ThePublishingPageShowsTheDepartmentAndChoosesProducts)
{
    TGameState& state = World().GameState;
    state.PublisherBuilding = 1;
    state.OpenLines = 1;
    state.PublisherLevel = 1;
    state.PressLevel = 1;
    // Three people of the market join the publishing staff.
    int32_t entry = 1;
    for (int32_t person = 1; person <= MaxEmployees && entry <= 3; ++person) {
        TEmployee& p = World().Employees[person];
        if (p.Profession != epPublisher || p.WorksForPlayer || p.Name.Empty())
            continue;
        p.WorksForPlayer = 1;
        p.Publishing = 80;
        state.PublisherStaff[entry++] = person;
    }
    TGameEntry& game = World().Games[1984][1];
    ASSERT_FALSE(game.Title.Empty());
    game.IsPlayerGame = 1;
    game.PublishedByPlayer = 1;
    game.WeeksOnMarket = 30;
    desktop->RefreshDesktop();

    TPublisherPage& page = *desktop->PublisherPage;
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton12"));
    EXPECT_TRUE(desktop->Panel_publisher->isVisible());
    EXPECT_EQ(page.Label175->Caption(), "3");
    EXPECT_EQ(page.Label173->Caption(), "2"); // staff skill 24
    EXPECT_EQ(page.Label181->Caption(), "$575000");
    EXPECT_EQ(page.Lines[0].product->Caption(), "Production line not Active");
    EXPECT_FALSE(page.Lines[1].panel->isVisible());
    EXPECT_EQ(page.swStringGrid3->RowCount(), 5);

    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton58"));
    EXPECT_TRUE(page.dxContainer1->isVisible());
    ASSERT_GE(page.StringGrid2->RowCount(), 3);
    // The empty first row puts nothing on the line.
    ClickCell(*page.StringGrid2, 0, 1);
    EXPECT_TRUE(page.dxContainer1->isVisible());
    EXPECT_EQ(state.PublishingLines[1].Year, 0);
    int chosen = 0;
    for (int row = 2; row < page.StringGrid2->RowCount(); ++row)
        if (page.StringGrid2->Cells(2, row) == "1984" && page.StringGrid2->Cells(3, row) == "1")
            chosen = row;
    ASSERT_NE(chosen, 0);
    ClickCell(*page.StringGrid2, 0, chosen);
    EXPECT_FALSE(page.dxContainer1->isVisible());
    EXPECT_EQ(state.PublishingLines[1].Year, 1984);
    EXPECT_EQ(state.PublishingLines[1].Running, 1);
    EXPECT_EQ(page.Lines[0].status->Caption(), "Running");
    EXPECT_TRUE(page.Lines[0].startStop->isEnabled());

    // Two lines allowed by the department and the staff: a second is bought.
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton60"));
    EXPECT_EQ(Notices("New line"), 1);
    EXPECT_EQ(state.OpenLines, 2);
    EXPECT_TRUE(page.Lines[1].panel->isVisible());
    ClickCell(*page.swStringGrid3, 0, 2);
    EXPECT_NE(page.RichEdit5->Text().find("Publishing  : "), std::string::npos);
    SavePicture("publishing_page.png");

    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton62"));
    EXPECT_EQ(Notices("Lines Still active"), 1);
    EXPECT_EQ(state.PublisherBuilding, 1);
}

} // namespace

namespace {

// The department's publishing staff: the first free publishers of the
// market, as many as asked for.
void StaffThePublishingDepartment(int count)
{
    TGameState& state = World().GameState;
    state.PublisherBuilding = 1;
    state.OpenLines = 1;
    state.PublisherLevel = 1;
    state.PressLevel = 1;
    int32_t entry = 1;
    for (int32_t person = 1; person <= MaxEmployees && entry <= count; ++person) {
        TEmployee& p = World().Employees[person];
        if (p.Profession != epPublisher || p.WorksForPlayer || p.Name.Empty())
            continue;
        p.WorksForPlayer = 1;
        p.Publishing = 80;
        state.PublisherStaff[entry++] = person;
    }
    ASSERT_EQ(entry, count + 1) << "publishers on the market";
}

} // namespace

// The staff grids of the pages show whole rows and whole columns, with no
// horizontal scroll bar, however few or many people they list.
TEST_F(StaffPages, TheStaffGridsShowWholeRowsAndColumns)
{
    struct TCase {
        const char* link; // the desktop control that opens the page
        const char* grid; // the page's grid
        int publishers;   // the publishing department's staff
    };
    const TCase cases[] = {
        {"BMPButton12", "swStringGrid3", 1},
        {"BMPButton12", "swStringGrid3", 4},
        {"BMPButton12", "swStringGrid3", 5},
        {"BMPButton12", "swStringGrid3", 6},
        {"BMPButton12", "swStringGrid3", 7},
        {"BMPButton12", "swStringGrid3", 12},
        {"URLtransparantLabel13", "StringGrid1", 0},
        {"URLtransparantLabel13", "swStringGrid1", 0},
        {"URLtransparantLabel22", "swStringGrid2", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " with " + std::to_string(c.publishers) + " publishers");
        TGameState& state = World().GameState;
        for (int32_t& member : state.PublisherStaff)
            member = 0;
        if (c.publishers > 0)
            StaffThePublishingDepartment(c.publishers);
        desktop->RefreshDesktop();
        ASSERT_TRUE(vxtest::Click(*desktop, c.link));
        auto* grid = qobject_cast<QTableView*>(vxtest::FindControlOf(*desktop, c.grid));
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(grid->isVisible());
        grid->scrollToTop();
        for (const std::string& fault : vxtest::GridFitFaults(*grid))
            ADD_FAILURE() << fault;
        if (c.publishers == 7)
            SavePicture("publishing_page_long_staff.png");
        if (c.publishers > 0) {
            EXPECT_EQ(grid->model()->rowCount(), c.publishers + 1)
                << "the grid lists the staff and a spare row";
        }
    }
}
