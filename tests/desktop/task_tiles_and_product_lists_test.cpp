// The desktop's tasks area and products panel show a small world: the task
// tiles with their names, times and tags, the hidden task list, the ready
// labels, the released tiles with their colours and low-stock marks, and the
// age filter rebuilding the lists when the player picks another age.

#include <gtest/gtest.h>

#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <memory>
#include <string>
#include <vector>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/form_main.h"
#include "desktop/pages/product_lists.h"
#include "desktop/pages/task_tiles.h"
#include "engine/turn/turn_driver.h"
#include "engine/views/product_lists_view.h"
#include "engine/views/task_list_view.h"
#include "imaging/widgets/texture_panel.h"
#include "model/code_sets.h"
#include "model/file_helpers.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"
#include "platform/controls/list_box.h"
#include "platform/services.h"
#include "support/screen_driver.h"
#include "support/screen_fit.h"
#include "test_support.h"

namespace {

// Packs the palette's WindowText colour with red in the low byte, green shifted by 8 and blue by
// 16, the order the tile colour constants are compared in. Red 255, green 128 and blue 0 give
// 0x0080FF. Alpha is dropped.
TColor ControlFontColour(const QWidget& control)
{
    const QColor colour = control.palette().color(QPalette::WindowText);
    return static_cast<TColor>(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

// Tries the two control types that carry a caption here. Any other control, and a null pointer,
// which qobject_cast passes through as null, gives "?", so a wrong name fails a comparison and
// cannot pass for an empty caption.
std::string Caption(const QObject* control)
{
    if (const auto* label = qobject_cast<const TLabel*>(control))
        return label->Caption();
    if (const auto* tile = qobject_cast<const TdxContainer*>(control))
        return tile->Caption();
    return "?";
}

// The label triples' names as the tasks area names them.
std::vector<std::string> TaskTileNames()
{
    // The first prefix is the one spelled with a capital L, so it stands outside the loop. The
    // prefixes come to 1 + 9 + 9 + 1 + 5 = 25, and with three parts each the function returns 75
    // names.
    std::vector<std::string> prefixes = {"Lbl_1"};
    for (int tile = 2; tile <= 10; ++tile)
        prefixes.push_back("lbl_" + std::to_string(tile));
    for (int tile = 21; tile <= 29; ++tile)
        prefixes.push_back("lbl_" + std::to_string(tile));
    // The second group's tenth tile is the group digit 2 followed by 10, which a loop counting on
    // from 29 would not reach.
    prefixes.push_back("lbl_210");
    for (int tile = 31; tile <= 35; ++tile)
        prefixes.push_back("lbl_" + std::to_string(tile));
    std::vector<std::string> names;
    for (const std::string& prefix : prefixes)
        for (const char* part : {"_1", "_2", "_3"})
            names.push_back(prefix + part);
    return names;
}

// The desktop is a member, so it is built over a still empty world before SetUp adds the tasks and
// products. A test sees those entries on the controls only after it calls RefreshDesktop.
class DesktopLists : public ::testing::Test {
protected:
    // The task slots 2, 4, 6 and 9 leave gaps on purpose of the checks: a tile's tag must be the
    // task's slot, and here no slot equals the tile's position in its box.
    void SetUp() override
    {
        world.Platforms[7].Name = "Vexbox";
        world.Platforms[9].Name = "Zeta 64";
        AddTask(2, "Star Quest", pkGame, psNew);
        AddTask(4, "Writer Pro", pkApplication, psWordProcessor);
        AddTask(6, "Zeta 128", pkPlatform, psNew);
        AddTask(9, "Main office", pkOffice, psConstruction);
        // Ready: a game; released: an own game low on stock, a platform
        // with stock enough, and an old game the start filter leaves out.
        AddGame(1, 1, "Moon Race", false, 0);
        TGameEntry& own = AddGame(2, 2, "Pixel Kart", true, 20);
        own.PublishedByPlayer = 1;
        AddToWarehouse(world, 1990, 2, ptGame, 1200);
        // For a platform the year argument carries the platform's index instead: 9 leads to
        // Platforms[9], which is why the tile later reads "Zeta 64". The row stays 0, and the
        // warehouse entry below uses the same pair.
        AddProduct(3, 9, 0, ptPlatform, true);
        AddToWarehouse(world, 9, 0, ptPlatform, 8000);
        AddGame(4, 4, "Old Times", true, 400);
    }
    void AddTask(int slot, const std::string& name, uint8_t kind, uint8_t subKind)
    {
        TProject& project = world.Projects[slot];
        project.Name = name;
        project.Kind = kind;
        project.SubKind = subKind;
        project.WorkNeeded = 2000;
        project.Team = -1;
    }
    // A product only refers to its goods: for a game, year and row must match the entry in
    // world.Games. Calling it again for a slot overwrites the fields set here.
    void AddProduct(int slot, int32_t year, int32_t row, int32_t kind, bool released)
    {
        TProductRef& product = world.GameState.Products[slot];
        product.Year = year;
        product.Game = row;
        product.Kind = kind;
        product.Released = released ? 1 : 0;
    }
    // Writes the game and the product that points to it, keeping the released flag the same in
    // both. Every game goes into 1990, so its age in these tests comes from the weeks argument
    // alone. The returned reference lets a caller change further fields, such as the publisher or
    // the platform.
    TGameEntry& AddGame(int slot, int row, const std::string& title, bool released, int16_t weeks)
    {
        TGameEntry& game = world.Games[1990][row];
        game.Title = title;
        game.Platform = 7;
        game.Released = released ? 1 : 0;
        game.WeeksOnMarket = weeks;
        AddProduct(slot, 1990, row, ptGame, released);
        return game;
    }
    // The first test checks this result against null before using it. Shown dereferences it
    // directly, so it needs a name that exists. Shown asks isHidden and not isVisible, because a
    // child of a window not yet shown is never visible.
    QWidget* Control(const std::string& name) { return vxtest::FindControlOf(desktop, name); }
    // Shown on the desktop once the desktop shows.
    bool Shown(const std::string& name) { return !Control(name)->isHidden(); }
    // The hidden task list holds the view's lines, each keyed by its task's
    // slot; the turn window copies their texts.
    void ExpectTaskList(const std::vector<TKeyedItem>& expected)
    {
        const TListBox& list = *desktop.TaskTiles->ListBox1;
        std::vector<TKeyedItem> listed;
        for (int i = 0; i < list.Items().Count(); ++i)
            listed.push_back({list.Items().Strings(i), static_cast<int32_t>(list.ItemData(i))});
        // Whole vectors are compared, so a missing, extra or reordered line fails as well as a
        // wrong text or slot.
        EXPECT_EQ(listed, expected);
        std::vector<std::string> texts;
        for (const TKeyedItem& item : expected)
            texts.push_back(item.Text);
        EXPECT_EQ(desktop.TaskTiles->TaskLines(world), texts);
    }

    // The order of these three members matters: the world must exist before the desktop that
    // refers to it, and as members are destroyed in reverse, the desktop goes first.
    std::unique_ptr<TWorld> ownWorld = TWorld::Create();
    TWorld& world = *ownWorld;
    TForm_main desktop{world};
};

TEST_F(DesktopLists, EveryTileLabelIsOnTheTasksArea)
{
    for (const std::string& name : TaskTileNames()) {
        const QWidget* label = Control(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->parentWidget(), desktop.TaskTiles->EZ_Main) << name;
        // The last character is the part number, not the tile's: lbl_31_2 counts as a link and
        // lbl_32_1 as a time.
        EXPECT_EQ(qobject_cast<const TURLtransparantLabel*>(label) != nullptr, name.back() != '1')
            << name << ": names and options are links, times are plain labels";
    }
}

TEST_F(DesktopLists, TaskTilesShowTheRunningTasksOfTheirPage)
{
    desktop.RefreshDesktop();
    struct Case {
        const char* tile;
        std::string name;
        int tag;
    };
    // Tag 0 marks an empty tile: no name, no time and a hidden third label. The filled tiles show
    // each box taking its own kinds of task: games and applications, then platforms, then offices.
    const Case cases[] = {
        {"Lbl_1", "Star Quest", 2}, {"lbl_2", "Writer Pro", 4}, {"lbl_3", "", 0},
        {"lbl_21", "Zeta 128", 6},  {"lbl_22", "", 0},          {"lbl_31", "Main office", 9},
        {"lbl_32", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        const std::string prefix = c.tile;
        EXPECT_EQ(Caption(Control(prefix + "_2")), c.name);
        for (const char* part : {"_1", "_2", "_3"})
            EXPECT_EQ(ControlTag(*Control(prefix + part)), c.tag) << part;
        EXPECT_EQ(Shown(prefix + "_3"), c.tag > 0);
        EXPECT_EQ(Caption(Control(prefix + "_1")).empty(), c.tag == 0);
    }
    // The result is 19 and not 20. Together with the 1394 weeks expected for 140800 in the next
    // test, it fits a division by 101 with the fraction dropped.
    EXPECT_EQ(Caption(Control("lbl_31_1")), "(19 Weeks)"); // 2000 work left, in hundreds
    ExpectTaskList(TaskTilesView(world, {}).ListBox1);
    EXPECT_FALSE(Shown("ListBox1"));

    // The software box's page 2 is empty; the other boxes stay on page 1.
    SetControlTag(*desktop.TaskTiles->Image27, 1);
    // The page tag counts from zero, so the 1 just set reads "Page 2". The labels are checked only
    // after this refresh, which rebuilds them from the tag.
    desktop.RefreshDesktop();
    EXPECT_EQ(Caption(Control("Lbl_1_2")), "");
    EXPECT_EQ(ControlTag(*Control("Lbl_1_2")), 0);
    EXPECT_FALSE(Shown("Lbl_1_3"));
    EXPECT_EQ(Caption(Control("Label16")), "Page 2");
    EXPECT_EQ(Caption(Control("Label18")), "Page 1");
    EXPECT_EQ(Caption(Control("lbl_21_2")), "Zeta 128");
    ExpectTaskList(TaskTilesView(world, {.software = 1}).ListBox1);
}

TEST_F(DesktopLists, ALongTimeLeavesTheTileReadable)
{
    // Four-figure week counts: the time keeps its closing bracket and the
    // name starts after it, with the name's own room cut by no more than the
    // time needs.
    world.Projects[9].WorkNeeded = 140800; // 1394 weeks in hundreds of work
    world.Projects[9].Name = "Headquarters 2";
    world.Projects[6].WorkNeeded = 2000;
    desktop.RefreshDesktop();
    struct Case {
        const char* tile;
        const char* time;
        const char* name;
    };
    const Case cases[] = {
        {"lbl_31", "(1394 Weeks)", "Headquarters 2"},
        {"lbl_21", "", "Zeta 128"},
        {"Lbl_1", "", "Star Quest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        const auto* time = qobject_cast<const QLabel*>(Control(std::string(c.tile) + "_1"));
        const auto* name = qobject_cast<const QLabel*>(Control(std::string(c.tile) + "_2"));
        ASSERT_NE(time, nullptr);
        ASSERT_NE(name, nullptr);
        // An empty time in a case means its text is not compared; the layout checks below still
        // run for that tile.
        if (*c.time != 0) {
            EXPECT_EQ(time->text().toStdString(), c.time);
        }
        EXPECT_EQ(name->text().toStdString(), c.name);
        EXPECT_EQ(vxtest::CutCaption(*time), std::vector<std::string>{});
        EXPECT_EQ(vxtest::CutCaption(*name), std::vector<std::string>{});
        // Measures where the drawn text ends, not where the label's box ends. Both labels have the
        // tasks area as parent, so their x positions can be compared directly.
        const int timeEnds = time->x() + QFontMetrics(time->font()).horizontalAdvance(time->text());
        EXPECT_LT(timeEnds, name->x()) << "the name starts inside the time";
    }
}

TEST_F(DesktopLists, ProductsPanelShowsReadyAndReleasedProducts)
{
    const TProductLists& lists = *desktop.ProductLists;
    EXPECT_EQ(lists.ComboBox7->Items().Count(), 11);
    EXPECT_EQ(lists.ComboBox7->Text(), "3 years or newer");
    desktop.RefreshDesktop();

    EXPECT_EQ(lists.ListBox2->Items().Count(), 1);
    EXPECT_EQ(lists.ListBox2->Items().Strings(0), "Moon Race (Vexbox)");
    EXPECT_EQ(lists.ListBox2->ItemData(0), 1);
    EXPECT_EQ(Caption(Control("Ready_lbl_1")), "Moon Race (Vexbox)");
    EXPECT_TRUE(Shown("Ready_lbl_1"));
    // The tag is the line's index in ListBox2, here 0, while the line's own data, checked above,
    // is 1.
    EXPECT_EQ(ControlTag(*Control("Ready_lbl_1")), 0);
    EXPECT_FALSE(Shown("Ready_LBL_2"));
    EXPECT_EQ(Caption(Control("URLtransparantLabel55")), "1 unreleased products");
    EXPECT_TRUE(Control("URLtransparantLabel55")->isEnabled());
    EXPECT_EQ(lists.BMPButton51->Caption(), " Products(1)");

    // Released, newest entry first; the old game is filtered out.
    ASSERT_EQ(lists.ListBox4->Items().Count(), 2);
    EXPECT_EQ(Caption(Control("dxContainer3")), "Zeta 64");
    EXPECT_EQ(ControlFontColour(*Control("dxContainer3")), PlatformTileColour);
    // Tiles are filled from the end of the list, and the tag keeps the list index: with two lines
    // the first tile has tag 1 and the second tag 0.
    EXPECT_EQ(ControlTag(*Control("dxContainer3")), 1);
    EXPECT_EQ(ControlTag(*Control("option_LBL_1")), 1);
    EXPECT_FALSE(Shown("Label13"));
    EXPECT_EQ(Caption(Control("dxContainer4")), "Game :Pixel Kart (Vexbox)");
    EXPECT_EQ(ControlFontColour(*Control("dxContainer4")), GameTileColour);
    EXPECT_TRUE(Shown("Label123"));
    EXPECT_EQ(Caption(Control("Label123")), "!");
    EXPECT_EQ(ControlTag(*Control("Label123")), 0);
    EXPECT_EQ(Control("Label123")->toolTip().toStdString(),
              "Low number of product units in your warehouse.");
    EXPECT_FALSE(Shown("dxContainer5"));
    // An unused tile gets -1, since 0 is a valid list index.
    EXPECT_EQ(ControlTag(*Control("dxContainer5")), -1);
    EXPECT_EQ(Caption(Control("Label199")), "Page 1");

    // "All Products" lists the old game at once, in the newest tile: the
    // player picks it on the desktop shown.
    desktop.Show();
    // No refresh follows this choice, so the checks below prove that picking an age rebuilds the
    // list and the tiles by itself. Pixel Kart moves to the third tile, and its low-stock mark
    // moves along from Label123 to Label124.
    ASSERT_TRUE(vxtest::Choose(desktop, "ComboBox7", "All Products"));
    EXPECT_EQ(lists.ListBox4->Items().Count(), 3);
    EXPECT_EQ(Caption(Control("dxContainer3")), "Game :Old Times (Vexbox)");
    EXPECT_FALSE(Shown("Label13")); // not published by the player: never low
    EXPECT_EQ(Caption(Control("dxContainer5")), "Game :Pixel Kart (Vexbox)");
    EXPECT_TRUE(Shown("Label124"));
    EXPECT_EQ(ControlTag(*Control("Label124")), 0);
}

TEST_F(DesktopLists, NoProductsLeaveTheLinkDisabled)
{
    // The world already holds a ready game here, but the desktop was built before it was added.
    EXPECT_FALSE(Control("URLtransparantLabel55")->isEnabled()) << "before the first refresh";
    // Clears only the product references; the games and the warehouse stock stay, so the empty
    // lists must come from the products alone.
    world.GameState.Products = {};
    desktop.RefreshDesktop();
    EXPECT_EQ(Caption(Control("URLtransparantLabel55")), "No New Products");
    EXPECT_FALSE(Control("URLtransparantLabel55")->isEnabled());
    EXPECT_EQ(desktop.ProductLists->BMPButton51->Caption(), " Products");
    for (const auto& tile : desktop.ProductLists->ReleasedTiles)
        EXPECT_TRUE(tile.Tile->isHidden());
}

TEST_F(DesktopLists, ControlsStayInsideTheirCornerOfTheDesktop)
{
    // QRect takes a width and a height, so the right and bottom edges are written as differences:
    // 704 wide and 462 high.
    const QRect corner(312, 298, 1016 - 312, 760 - 298);
    for (QWidget* area : {static_cast<QWidget*>(desktop.TaskTiles->EZ_Main),
                          static_cast<QWidget*>(desktop.ProductLists->EZ_Main_products)}) {
        EXPECT_TRUE(corner.contains(area->geometry())) << area->objectName().toStdString();
        // A child's geometry is relative to its direct parent, so only direct children can be
        // measured against the area's own rectangle.
        for (const QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(area->rect().contains(child->geometry()))
                << child->objectName().toStdString();
    }
    EXPECT_FALSE(desktop.TaskTiles->EZ_Main->geometry().intersects(
        desktop.ProductLists->EZ_Main_products->geometry()));
}

TEST_F(DesktopLists, RenderedForAPlayer)
{
    const std::string theme = AppDir() + "gfx/dtthemes/" + DesktopThemeFile(1990);
    // The theme picture is optional: without the file the test goes on with the desktop as built.
    if (FileExists(theme))
        desktop.SetDesktopTheme(theme);
    for (int n = 1; n <= 7; ++n)
        AddTask(20 + n, "Racer " + std::to_string(n), pkGame, psNew);
    AddTask(40, "Cheaper Zeta", pkPlatform, psLowerCost);
    world.Projects[40].ImproveWeeksLeft = 6;
    // One team works on every task, so the tiles show weeks a player sees.
    TTeam& team = world.GameState.Teams[1];
    team.Coding = team.Design = team.Graphics = 60;
    team.Hardware = 40;
    // Unnamed slots are unused and stay without a team. This must run after the tasks above are
    // added, or they would keep team -1.
    for (TProject& project : world.Projects)
        if (!project.Name.Empty()) {
            project.Team = 1;
            project.Game.WorkLeftProgramming = 900;
            project.Game.WorkLeftDesign = 600;
            project.Game.WorkLeftGraphics = 700;
        }
    for (int n = 10; n <= 21; ++n)
        AddGame(n, n, "Hit Game " + std::to_string(n), true, static_cast<int16_t>(n));
    for (int n = 30; n <= 33; ++n)
        AddGame(n, n, "Upcoming title " + std::to_string(n), false, 0);
    // The longest caption a tile gets: the title cut to its width and a long
    // platform name after it.
    world.Platforms[8].Name = "Wide Spectrum Home Computer";
    // Slot 22 is the highest released one, as slots 30 to 33 are unreleased, so this long caption
    // lands in the first tile. The platform set here replaces the 7 that AddGame wrote.
    AddGame(22, 22, "Space Runner: The Wide Wide Galaxy", true, 22).Platform = 8;
    desktop.show();
    desktop.RefreshDesktop();
    // Only a non-empty result is required; how the picture looks is left for a person to judge.
    EXPECT_FALSE(vxtest::RenderToPng(desktop, "Form_main_task_tiles_and_products").empty());
    // The two areas at full size, to read their texts.
    EXPECT_FALSE(vxtest::RenderToPng(*desktop.TaskTiles->EZ_Main, "Form_main_EZ_Main").empty());
    EXPECT_FALSE(
        vxtest::RenderToPng(*desktop.ProductLists->EZ_Main_products, "Form_main_EZ_Main_products")
            .empty());
}

} // namespace
