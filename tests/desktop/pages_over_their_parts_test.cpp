// The task-list and products pages built over a tasks area and a products
// panel of the test's own: each page shows what its part hands it (a task's
// slot, name and place, the product on the chosen line) and asks the part,
// never the part's controls, to choose a line, turn a page, light an arrow
// or give up its place.

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "app/program_world.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_shell.h"
#include "desktop/pages/product_lists.h"
#include "desktop/pages/products_page.h"
#include "desktop/pages/products_panel.h"
#include "desktop/pages/task_area.h"
#include "desktop/pages/task_list_page.h"
#include "desktop/pages/task_tiles.h"
#include "desktop_world_rows.h"
#include "development/form_project_progress.h"
#include "engine/active_player/scripted_player.h"
#include "imaging/widgets/texture_panel.h"
#include "model/code_sets.h"
#include "model/project_screens_state.h"
#include "model/world.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/popup_menu.h"
#include "platform/form.h"
#include "platform/layout.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

using desktoptest::Product;
using desktoptest::Task;

const char* BoxName(TTaskBox box)
{
    switch (box) {
    case TTaskBox::Software:
        return "software";
    case TTaskBox::Hardware:
        return "hardware";
    case TTaskBox::Building:
        break;
    }
    return "building";
}

std::string PlaceText(const QRect& place)
{
    return std::to_string(place.x()) + "," + std::to_string(place.y()) + " " +
           std::to_string(place.width()) + "x" + std::to_string(place.height());
}

// A tasks area that records what the page asks of it.
class TRecordedTaskArea : public TTaskArea {
public:
    void ConnectTiles(TTileEvents handed) override { events = std::move(handed); }
    void TurnPage(TTaskBox box, bool forward) override
    {
        turns.push_back(std::string(BoxName(box)) + (forward ? " forward" : " back"));
    }
    void HighlightForwardArrow(TTaskBox box, bool hot) override
    {
        lights.push_back(std::string(BoxName(box)) + (hot ? " on" : " off"));
    }
    bool Shown() const override { return shown; }
    QRect Place() const override { return place; }
    void ShowOnTop() override
    {
        shown = true;
        asked.push_back("show");
    }
    void Hide() override
    {
        shown = false;
        asked.push_back("hide");
    }

    TTileEvents events;
    std::vector<std::string> turns;
    std::vector<std::string> lights;
    std::vector<std::string> asked;
    bool shown = true;
    QRect place{312, 298, 704, 162};
};

// A products panel that records what the page asks of it and hands the
// products the test sets on its chosen lines.
class TRecordedProductsPanel : public TProductsPanel {
public:
    void ConnectPanel(TPanelEvents handed, TPopupMenu& menu) override
    {
        events = std::move(handed);
        releasedMenu = &menu;
    }
    void ChooseReady(int line) override { asked.push_back("ready line " + std::to_string(line)); }
    int32_t ChosenReady() const override { return readyProduct; }
    void ChooseReleased(int line) override
    {
        asked.push_back("released line " + std::to_string(line));
        releasedChosen = true;
    }
    bool HasChosenReleased() const override { return releasedChosen; }
    int32_t ChosenReleased() const override { return releasedChosen ? releasedProduct : 0; }
    std::string ChosenReleasedLine() const override
    {
        return releasedChosen ? releasedLine : std::string();
    }
    void TurnReleasedPage(bool forward) override { turns.push_back(forward ? "forward" : "back"); }
    void HighlightBackArrow(bool hot) override { lights.push_back(hot ? "on" : "off"); }
    QRect Place() const override { return place; }
    void SetPlace(const QRect& moved) override
    {
        place = moved;
        asked.push_back("place " + PlaceText(moved));
    }
    void ShowOnTop() override { asked.push_back("show"); }

    TPanelEvents events;
    TPopupMenu* releasedMenu = nullptr;
    std::vector<std::string> turns;
    std::vector<std::string> lights;
    std::vector<std::string> asked;
    int32_t readyProduct = 0;
    int32_t releasedProduct = 0;
    std::string releasedLine;
    bool releasedChosen = false;
    QRect place{312, 464, 704, 296};
};

// The rows the pages stand on: the tasks area and the products panel their
// controls lie on, and the hardware menu the products page adds items to.
constexpr TControlSpec kPartsShellRows[] = {
    {ckEZTexturePanel, "EZ_Main", "", 312, 298, 704, 162, "", kPlainStyle},
    {ckEZTexturePanel, "EZ_Main_products", "", 312, 464, 704, 296, "", kPlainStyle},
    {ckPopupMenu, "Popup_factory", "", 0, 0, 0, 0, "", kPlainStyle},
};

// A desktop of the given rows that records the refreshes and pages asked
// of it.
class TPartsShell : public TDesktopShell {
public:
    explicit TPartsShell(std::initializer_list<std::span<const TControlSpec>> layouts)
        : form_("Form_parts", "Parts")
    {
        form_.resize(1024, 768);
        std::vector<TControlSpec> rows;
        for (const std::span<const TControlSpec> layout : layouts)
            rows.insert(rows.end(), layout.begin(), layout.end());
        BuildControls(static_cast<QWidget&>(form_), rows);
    }

    TForm& Form() override { return form_; }
    void RefreshDesktop() override { ++refreshes; }
    void OpenPage(TDesktopPage page) override { opened.push_back(page); }
    void HideBigPanelPages() override {}
    void HideBigPanel() override {}
    void ShowBetweenTurnsCover() override {}
    void HideBetweenTurnsCover() override {}
    void UncoverAfterTurn(bool) override {}
    void StopScene() override {}
    void PlaySceneUpTo(int) override {}
    void PlayWarehouseScene() override {}
    void RefillStaffGrids() override {}
    void HideStatisticsViews() override {}
    bool TurnRunning() const override { return false; }

    int refreshes = 0;
    std::vector<TDesktopPage> opened;

private:
    TForm form_;
};

// A small world on a desktop of the test's own: a new game in slot 2, a
// platform design in slot 6, a building in slot 9; a game waiting for
// release and a released platform.
class PartsWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        World().Reset();
        World().Run.CurrentYear = 1985;
        World().Run.CurrentWeek = 20;
        InstallGameUi(&ui);
        Form_Project_progress = &progress;
        TWorld& world = World();
        world.Platforms[3].Name = "Vexbox";
        TProject& game = Task(2, "Star Quest", pkGame, psNew);
        game.Game.Title = "Star Quest";
        game.Game.StandardQuality = 50;
        game.Game.GameplayQuality = 58;
        game.Game.Hype = 33;
        Task(6, "Zeta 128", pkPlatform, psNew);
        Task(9, "Main office", pkOffice, psConstruction);
        TGameEntry& ready = world.Games[1978][4];
        ready.Title = "Moon Race";
        ready.Platform = 3;
        Product(1, 1978, 4, ptGame, false);
        world.Platforms[9].Name = "Zeta 64";
        Product(3, 9, 0, ptPlatform, true);
    }
    void TearDown() override
    {
        SetPopupMenuHook(nullptr);
        vxtest::ClearModalActions();
        Form_Project_progress = nullptr;
        InstallGameUi(nullptr);
        World().Reset();
    }
    void ShowDesktop(TPartsShell& desktop)
    {
        desktop.Form().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&desktop.Form(), vxtest::GenerousWaitMs));
        window = desktop.Form().windowHandle();
    }
    // The mouse comes to rest on the control, or leaves for an empty corner
    // of the window.
    void MouseOnto(QWidget& control)
    {
        const QPoint centre = control.mapTo(control.window(), control.rect().center());
        QTest::mouseMove(window, centre);
        QTest::mouseMove(window, centre + QPoint(1, 0));
    }
    void MouseAway() { QTest::mouseMove(window, QPoint(5, 5)); }
    // The visible items of the next menu that pops up; the item with this
    // caption is chosen.
    void PickMenuItem(const std::string& caption)
    {
        shownItems.clear();
        SetPopupMenuHook([this, caption](QMenu& menu) {
            for (QAction* action : menu.actions()) {
                if (action->isVisible() && !action->isSeparator())
                    shownItems.push_back(action->text().toStdString());
                if (action->text().toStdString() == caption)
                    action->trigger();
            }
        });
    }

    TScriptedPlayer ui;
    TForm_Project_progress progress{World()};
    QWindow* window = nullptr;
    std::vector<std::string> shownItems;
};

// The two pages over a recorded tasks area and products panel.
class PagesOverTheirParts : public PartsWorld {
protected:
    void SetUp() override
    {
        PartsWorld::SetUp();
        ShowDesktop(shell);
    }
    QWidget& Control(const char* name) { return *vxtest::FindControlOf(shell.Form(), name); }
    void MouseOnto(const char* name) { PartsWorld::MouseOnto(Control(name)); }

    TPartsShell shell{kPartsShellRows, TTaskListPage::Layout(), TProductsPage::Layout()};
    TRecordedTaskArea area;
    TRecordedProductsPanel panel;
    TTaskListPage tasks{World(), shell, area};
    TProductsPage products{World(), shell, panel, area};
};

// Each box's arrows ask the area to turn that box's page; the page itself
// leaves the redraw to the area. The forward link lights the area's arrow,
// the back link the page's own.
TEST_F(PagesOverTheirParts, TaskArrowsAskTheAreaToTurnAndLightTheirBox)
{
    struct Case {
        const char* back;
        const char* forward;
        const char* backPicture;
        const char* box;
    };
    const Case cases[] = {
        {"URLtransparantLabel32", "URLtransparantLabel33", "Image15", "software"},
        {"URLtransparantLabel34", "URLtransparantLabel35", "Image30", "hardware"},
        {"URLtransparantLabel30", "URLtransparantLabel31", "Image28", "building"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const std::string box = c.box;
        area.turns.clear();
        ASSERT_TRUE(vxtest::Click(shell.Form(), c.back));
        ASSERT_TRUE(vxtest::Click(shell.Form(), c.forward));
        EXPECT_EQ(area.turns, (std::vector<std::string>{box + " back", box + " forward"}));
        MouseAway();
        area.lights.clear();
        MouseOnto(c.forward);
        EXPECT_EQ(area.lights, std::vector<std::string>{box + " on"});
        MouseAway();
        EXPECT_EQ(area.lights, (std::vector<std::string>{box + " on", box + " off"}));
        MouseOnto(c.back);
        EXPECT_EQ(Control(c.backPicture).width(), 14);
        MouseAway();
        EXPECT_EQ(Control(c.backPicture).width(), 12);
    }
    EXPECT_EQ(shell.refreshes, 0);
}

// A name opens the task the area hands with it; an empty tile's does
// nothing. "Options" pops up the menu of the task handed.
TEST_F(PagesOverTheirParts, TileClicksActOnTheTaskTheAreaHands)
{
    area.events.NameClicked(TTaskBox::Hardware, 0);
    EXPECT_EQ(tasks.CurrentTask(), 0);
    EXPECT_FALSE(progress.isVisible());

    area.events.NameClicked(TTaskBox::Software, 2);
    EXPECT_EQ(tasks.CurrentTask(), 2);
    EXPECT_EQ(World().Run.ProjectScreens.ViewedProject, 2);
    EXPECT_TRUE(progress.isVisible());
    progress.hide();
    area.events.NameClicked(TTaskBox::Building, 9);
    EXPECT_EQ(World().Run.ProjectScreens.ViewedProject, 9);

    PickMenuItem("none");
    area.events.OptionsClicked(9);
    EXPECT_EQ(tasks.CurrentTask(), 9);
    EXPECT_EQ(shownItems, (std::vector<std::string>{"Cancel project", "Show/Edit Project",
                                                    "Speed up the building process"}));
}

// The quality panel shows the name handed and stands beside the place
// handed; leaving the name hides it.
TEST_F(PagesOverTheirParts, QualityPanelShowsTheHoveredNameAtItsPlace)
{
    area.events.SoftwareNameHovered({2, "Star Quest (beta)", QPoint(40, 330)});
    ASSERT_TRUE(tasks.EZT_gameinfo->isVisible());
    EXPECT_EQ(tasks.Label268->Caption(), "Star Quest (beta)");
    EXPECT_EQ(tasks.Label286->Caption(), "Above standard");
    EXPECT_EQ(tasks.EZT_gameinfo->y(), 334);
    EXPECT_EQ(tasks.CurrentTask(), 2);
    area.events.SoftwareNameLeft();
    EXPECT_FALSE(tasks.EZT_gameinfo->isVisible());

    area.events.SoftwareNameHovered({2, "Star Quest", QPoint(40, 400)});
    EXPECT_EQ(tasks.EZT_gameinfo->y(), 404);
    area.events.SoftwareNameLeft();
    area.events.SoftwareNameHovered({9, "Main office", QPoint(40, 400)});
    EXPECT_FALSE(tasks.EZT_gameinfo->isVisible()) << "a building has no quality";
}

// The panel's lines open the product the panel hands for them: a ready
// line a ready product, a tile a released one; an empty tile chooses
// nothing.
TEST_F(PagesOverTheirParts, PanelLinesOpenTheProductThePanelHands)
{
    EXPECT_EQ(panel.releasedMenu, products.released_popup);
    panel.readyProduct = 1;
    panel.releasedProduct = 3;

    panel.events.ReadyClicked(4);
    EXPECT_EQ(products.ShownProduct(), 1);
    EXPECT_TRUE(products.ShownReady());

    panel.events.ReleasedClicked(-1);
    EXPECT_EQ(products.ShownProduct(), 1);
    panel.events.ReleasedClicked(2);
    EXPECT_EQ(products.ShownProduct(), 3);
    EXPECT_FALSE(products.ShownReady());
    EXPECT_EQ(products.SelectedReleased(), 3);
    EXPECT_EQ(panel.asked, (std::vector<std::string>{"ready line 4", "released line 2"}));

    // A line whose product is gone opens nothing.
    panel.readyProduct = 8;
    panel.events.ReadyClicked(0);
    EXPECT_EQ(products.ShownProduct(), 3);
}

// "Options" on a tile chooses its line and offers the released product's
// menu; "Show Product" opens it.
TEST_F(PagesOverTheirParts, ReleasedOptionsOfferTheMenuOfTheProductHanded)
{
    panel.releasedProduct = 3;
    panel.events.ReleasedOptionsClicked(-1);
    EXPECT_TRUE(panel.asked.empty());

    PickMenuItem("Show Product");
    panel.events.ReleasedOptionsClicked(0);
    EXPECT_EQ(panel.asked, std::vector<std::string>{"released line 0"});
    EXPECT_EQ(shownItems, (std::vector<std::string>{"Show Product", "Advertise",
                                                    "Lower production cost", "Production"}));
    EXPECT_EQ(products.ShownProduct(), 3);
}

// " Products" moves the panel into the tasks area's place, down to its own
// bottom, and hides the area; "Tasks" puts both back.
TEST_F(PagesOverTheirParts, ProductsTakeTheAreasPlaceAndGiveItBack)
{
    const QRect home = panel.place;
    panel.events.ProductsAsked();
    EXPECT_EQ(panel.place, QRect(312, 298, 704, 462));
    EXPECT_FALSE(area.shown);
    EXPECT_EQ(products.EZ_main_retired->geometry(), panel.place);
    EXPECT_EQ(panel.asked, (std::vector<std::string>{"place 312,298 704x462", "show"}));

    // Asked again while it stands there, it stays.
    panel.asked.clear();
    panel.events.ProductsAsked();
    EXPECT_EQ(panel.asked, std::vector<std::string>{"show"});

    ASSERT_TRUE(vxtest::Click(shell.Form(), "BMPButton50"));
    EXPECT_EQ(panel.place, home);
    EXPECT_TRUE(area.shown);
    EXPECT_EQ(area.asked, (std::vector<std::string>{"hide", "hide", "show"}));
    // With the tasks showing, "Tasks" does nothing.
    ASSERT_TRUE(vxtest::Click(shell.Form(), "BMPButton50"));
    EXPECT_EQ(area.asked.size(), 3u);
}

// The released tiles' arrows ask the panel to turn its page; the back link
// lights the panel's arrow, the forward link the page's own.
TEST_F(PagesOverTheirParts, ReleasedArrowsAskThePanelToTurnItsPage)
{
    ASSERT_TRUE(vxtest::Click(shell.Form(), "URLtransparantLabel51"));
    ASSERT_TRUE(vxtest::Click(shell.Form(), "URLtransparantLabel52"));
    EXPECT_EQ(panel.turns, (std::vector<std::string>{"back", "forward"}));
    MouseAway();
    panel.lights.clear();
    MouseOnto("URLtransparantLabel51");
    MouseAway();
    EXPECT_EQ(panel.lights, (std::vector<std::string>{"on", "off"}));
    MouseOnto("URLtransparantLabel52");
    EXPECT_EQ(products.Image38->width(), 14);
    MouseAway();
    EXPECT_EQ(products.Image38->width(), 12);
    EXPECT_EQ(panel.lights.size(), 2u) << "the forward link lights the page's own arrow";
    EXPECT_EQ(shell.refreshes, 0);
}

// The tasks area and the products panel themselves, as the pages see them.
class PartsForThePages : public PartsWorld {
protected:
    void SetUp() override
    {
        PartsWorld::SetUp();
        ShowDesktop(shell);
        tiles.Refresh(World());
        lists.Refresh(World());
    }
    QWidget& Control(const char* name) { return *vxtest::FindControlOf(shell.Form(), name); }

    TPartsShell shell{TTaskTiles::Layout(), TProductLists::Layout()};
    TTaskTiles tiles{shell};
    TProductLists lists{shell};
};

// Each box turns between its two pages, its forward arrow turns it too,
// and only a page that turned redraws the desktop.
TEST_F(PartsForThePages, TheAreaTurnsEachBoxWithinItsPages)
{
    struct Case {
        TTaskBox box;
        const char* picture;
    };
    for (const Case c : {Case{TTaskBox::Software, "Image27"}, Case{TTaskBox::Hardware, "Image31"},
                         Case{TTaskBox::Building, "Image29"}}) {
        SCOPED_TRACE(c.picture);
        QWidget& picture = Control(c.picture);
        shell.refreshes = 0;
        tiles.TurnPage(c.box, false);
        EXPECT_EQ(ControlTag(picture), 0);
        EXPECT_EQ(shell.refreshes, 0);
        ASSERT_TRUE(vxtest::Click(shell.Form(), c.picture));
        EXPECT_EQ(ControlTag(picture), 1);
        EXPECT_EQ(shell.refreshes, 1);
        tiles.TurnPage(c.box, true);
        EXPECT_EQ(ControlTag(picture), 1);
        EXPECT_EQ(shell.refreshes, 1);
        tiles.TurnPage(c.box, false);
        EXPECT_EQ(ControlTag(picture), 0);
        EXPECT_EQ(shell.refreshes, 2);
        tiles.HighlightForwardArrow(c.box, true);
        EXPECT_EQ(picture.width(), 14);
        tiles.HighlightForwardArrow(c.box, false);
        EXPECT_EQ(picture.width(), 12);
    }
}

// The tiles hand the page the slot of the task they show, the box they lie
// in, and for a hovered game name its caption and place on the desktop.
TEST_F(PartsForThePages, TheAreaHandsTheTilesTasks)
{
    std::vector<std::string> handed;
    TTaskNameHover hovered;
    tiles.ConnectTiles({
        .NameClicked =
            [&](TTaskBox box, int32_t slot) {
                handed.push_back("name " + std::to_string(static_cast<int>(box)) + " " +
                                 std::to_string(slot));
            },
        .OptionsClicked =
            [&](int32_t slot) { handed.push_back("options " + std::to_string(slot)); },
        .SoftwareNameHovered = [&](const TTaskNameHover& hover) { hovered = hover; },
        .SoftwareNameLeft = [&] { handed.push_back("left"); },
    });
    struct Case {
        const char* control;
        std::string handed;
    };
    const Case cases[] = {
        {"Lbl_1_2", "name 0 2"},  {"lbl_21_2", "name 1 6"},  {"lbl_31_2", "name 2 9"},
        {"Lbl_1_3", "options 2"}, {"lbl_21_3", "options 6"}, {"lbl_31_3", "options 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        handed.clear();
        ASSERT_TRUE(vxtest::Click(shell.Form(), c.control));
        ASSERT_FALSE(handed.empty());
        EXPECT_EQ(handed.back(), c.handed);
    }

    MouseAway();
    handed.clear();
    QWidget& name = Control("Lbl_1_2");
    MouseOnto(name);
    EXPECT_EQ(hovered.Slot, 2);
    EXPECT_EQ(hovered.Name, "Star Quest");
    EXPECT_EQ(hovered.At, QPoint(312 + 70, 298 + 20)) << "the tasks area's corner and the name's";
    MouseAway();
    EXPECT_EQ(handed, std::vector<std::string>{"left"});

    EXPECT_TRUE(tiles.Shown());
    EXPECT_EQ(tiles.Place(), QRect(312, 298, 704, 162));
    tiles.Hide();
    EXPECT_FALSE(tiles.Shown());
    tiles.ShowOnTop();
    EXPECT_TRUE(Control("EZ_Main").isVisible());
}

// The panel hands the page the line of the product a player clicks, and
// hands back the product of the line the page chose.
TEST_F(PartsForThePages, ThePanelHandsLinesAndTheirProducts)
{
    std::vector<std::string> handed;
    TPopupMenu menu(&shell.Form(), "test_released_menu");
    lists.ConnectPanel(
        {.ProductsAsked = [&] { handed.push_back("products"); },
         .ReadyClicked = [&](int line) { handed.push_back("ready " + std::to_string(line)); },
         .ReleasedClicked = [&](int line) { handed.push_back("released " + std::to_string(line)); },
         .ReleasedOptionsClicked =
             [&](int line) { handed.push_back("options " + std::to_string(line)); }},
        menu);
    struct Case {
        const char* control;
        std::string handed;
    };
    const Case cases[] = {
        {"BMPButton51", "products"},   {"URLtransparantLabel55", "products"},
        {"Ready_lbl_1", "ready 0"},    {"dxContainer3", "released 0"},
        {"option_LBL_1", "options 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        handed.clear();
        ASSERT_TRUE(vxtest::Click(shell.Form(), c.control));
        EXPECT_EQ(handed, std::vector<std::string>{c.handed});
    }
    EXPECT_EQ(lists.ReleasedTiles[0].Tile->PopupMenu, &menu);

    // A press on the first ready label chose its line.
    EXPECT_EQ(lists.ChosenReady(), 1);
    lists.ChooseReady(-1);
    EXPECT_EQ(lists.ChosenReady(), 0);
    lists.ChooseReady(0);
    EXPECT_EQ(lists.ChosenReady(), 1);
    lists.ChooseReleased(-1);
    EXPECT_FALSE(lists.HasChosenReleased());
    EXPECT_EQ(lists.ChosenReleased(), 0);
    EXPECT_EQ(lists.ChosenReleasedLine(), "");
    lists.ChooseReleased(0);
    EXPECT_TRUE(lists.HasChosenReleased());
    EXPECT_EQ(lists.ChosenReleased(), 3);
    EXPECT_EQ(lists.ChosenReleasedLine(), lists.ListBox4->Items().Strings(0));
    EXPECT_NE(lists.ChosenReleasedLine().find("Zeta 64"), std::string::npos);
}

// The released tiles turn from the first page to the last, 0 to 100; only a
// page that turned redraws the desktop. A low-stock mark opens the
// warehouse.
TEST_F(PartsForThePages, ThePanelTurnsItsPagesAndOpensTheWarehouse)
{
    struct Case {
        int page;
        bool forward;
        int after;
    };
    for (const Case c : {Case{0, false, 0}, Case{0, true, 1}, Case{99, true, 100},
                         Case{100, true, 100}, Case{100, false, 99}}) {
        SCOPED_TRACE(std::to_string(c.page) + (c.forward ? " forward" : " back"));
        SetControlTag(*lists.Image37, c.page);
        shell.refreshes = 0;
        lists.TurnReleasedPage(c.forward);
        EXPECT_EQ(ControlTag(*lists.Image37), c.after);
        EXPECT_EQ(shell.refreshes, c.after == c.page ? 0 : 1);
    }
    lists.HighlightBackArrow(true);
    EXPECT_EQ(lists.Image37->width(), 14);
    lists.HighlightBackArrow(false);
    EXPECT_EQ(lists.Image37->width(), 12);

    lists.ReleasedTiles[0].LowStock->show();
    ASSERT_TRUE(vxtest::Click(shell.Form(), "Label13"));
    EXPECT_EQ(shell.opened, std::vector<TDesktopPage>{TDesktopPage::Warehouse});
}

} // namespace
