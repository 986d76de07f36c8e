// The player's actions on the desktop's tasks area and products panel,
// driven through the screen driver on a small world: a task's name opens its
// project view beside it, "Options" cancels a task, the page arrows stop at
// their last pages, the quality panel follows a game's quality, the products
// tab swaps the panels, a product opens the product screen and a release
// uses the product the screen shows even after a refresh; the task and
// hardware menus open a platform design's publisher deals and advertising
// and a released platform's lower-cost task, and "End game" the end screen.

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/tr_check_box.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/pages/product_lists.h"
#include "desktop/pages/products_page.h"
#include "desktop/pages/task_list_page.h"
#include "desktop/pages/task_tiles.h"
#include "desktop_panels_fixture.h"
#include "desktop_world_rows.h"
#include "development/form_product_status.h"
#include "development/form_project_progress.h"
#include "imaging/widgets/texture_panel.h"
#include "management/form_advertising.h"
#include "model/code_sets.h"
#include "model/project_screens_state.h"
#include "model/rules/warehouse_rules.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/rich_edit.h"
#include "platform/services.h"

namespace {

using desktoptest::Product;
using desktoptest::Task;

class TaskListAndProducts : public DesktopPanels {
protected:
    // Over the program's world: the other screens the test opens read it.
    TaskListAndProducts() : DesktopPanels(World()) {}

    void SetUp() override
    {
        DesktopPanels::SetUp();
        progress = std::make_unique<TForm_Project_progress>(World());
        Form_Project_progress = progress.get();
        advertising = std::make_unique<Tform_advertising>(World());
        form_advertising = advertising.get();
        TWorld& world = World();
        world.Platforms[3].Name = "Vexbox";
        world.Genres[2].Name = "Racing";
        TProject& game = Task(2, "Star Quest", pkGame, psNew);
        game.Game.Title = "Star Quest";
        game.Game.StandardQuality = 50;
        game.Game.GameplayQuality = 58;
        game.Game.NewFeaturesProgress = 7;
        game.Game.Hype = 33;
        Task(4, "Writer Pro", pkApplication, psWordProcessor);
        Task(6, "Zeta 128", pkPlatform, psNew);
        TProject& office = Task(9, "Main office", pkOffice, psConstruction);
        office.Cost = 25000;
        for (int slot = 20; slot < 31; ++slot)
            Task(slot, ("Tool " + std::to_string(slot)).c_str(), pkApplication, psPaint);
        // Ready: a game parked under 1978; released: a platform.
        TGameEntry& ready = world.Games[1978][4];
        ready.Title = "Moon Race";
        ready.Platform = 3;
        ready.Genre = 2;
        ready.Price = 50;
        Product(1, 1978, 4, ptGame, false);
        world.Platforms[9].Name = "Zeta 64";
        world.Platforms[9].Price = 199;
        Product(3, 9, 0, ptPlatform, true);
        world.ReleaseCount[1985] = 30;
        world.GameState.Cash = 100000;
        desktop->RefreshDesktop();
    }
    void TearDown() override
    {
        SetPopupMenuHook(nullptr);
        SetMessageBoxHook(nullptr);
        Form_Project_progress = nullptr;
        progress.reset();
        Form_product_status = nullptr;
        productScreen.reset();
        form_advertising = nullptr;
        advertising.reset();
        DesktopPanels::TearDown();
    }
    // Chooses the menu item with this caption when the next menu pops up.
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
    std::string LastNotice() const
    {
        std::string last;
        for (const TScriptedPlayer::Event& event : ui.Events())
            if (event.kind == "ShowNotice")
                last = event.caption + ": " + event.text;
        return last;
    }
    TTaskListPage& Tasks() { return *desktop->TaskListPage; }
    // The mouse comes to rest on the control, as a player's does.
    void RestMouseOn(const QWidget& control)
    {
        const QPoint centre = control.mapTo(desktop.get(), control.rect().center());
        QTest::mouseMove(desktop->windowHandle(), centre);
        QTest::mouseMove(desktop->windowHandle(), centre + QPoint(1, 0));
    }
    TProductsPage& Products() { return *desktop->ProductsPage; }
    // The product screen a ready product's label opens; without it the
    // label only shows the product on the desktop.
    TForm_product_status& MakeProductScreen()
    {
        productScreen = std::make_unique<TForm_product_status>(World());
        Form_product_status = productScreen.get();
        return *productScreen;
    }
    // Opens the first ready product on the product screen and presses its
    // release button: a game's "Release game", a platform's "Release".
    void ReleaseFirstReadyProduct(const char* releaseButton)
    {
        ASSERT_TRUE(vxtest::Click(*desktop, "Ready_lbl_1"));
        ASSERT_TRUE(vxtest::Click(*productScreen, releaseButton));
    }

    std::unique_ptr<TForm_Project_progress> progress;
    std::unique_ptr<Tform_advertising> advertising;
    std::unique_ptr<TForm_product_status> productScreen;
    std::vector<std::string> shownItems;
};

TEST_F(TaskListAndProducts, TaskNameOpensItsProjectView)
{
    ASSERT_TRUE(vxtest::Click(*desktop, "Lbl_1_2"));
    EXPECT_EQ(Tasks().CurrentTask(), 2);
    EXPECT_EQ(World().Run.ProjectScreens.ViewedProject, 2);
    EXPECT_TRUE(Form_Project_progress->isVisible());
    EXPECT_EQ(World().Projects[2].Hype, 33); // a new game's task takes its game's hype
    const QRect shown = Form_Project_progress->geometry();
    const QPoint desktopTop = desktop->mapToGlobal(QPoint(0, 0));
    EXPECT_LE(shown.bottom() - desktopTop.y(), desktop->height() - 40);
    EXPECT_GE(shown.left(), 0);

    // The player drags the view aside to reach the next task.
    vxtest::MoveWindowClearOf(*Form_Project_progress, *vxtest::FindControlOf(*desktop, "lbl_31_2"));
    ASSERT_TRUE(vxtest::Click(*desktop, "lbl_31_2"));
    EXPECT_EQ(World().Run.ProjectScreens.ViewedProject, 9);
    vxtest::RenderToPng(*Form_Project_progress, "task_project_view");
}

TEST_F(TaskListAndProducts, EmptyTileDoesNothing)
{
    SetControlTag(*Tasks().Task_popup, 6);
    ASSERT_TRUE(vxtest::Click(*desktop, "lbl_22_2"));
    EXPECT_EQ(Tasks().CurrentTask(), 6);
    EXPECT_FALSE(Form_Project_progress->isVisible());
}

TEST_F(TaskListAndProducts, OptionsCancelsATaskAfterTheQuestion)
{
    std::vector<std::string> asked;
    bool answer = false;
    SetMessageBoxHook([&](const std::string&, const std::string& title, const std::string& text) {
        asked.push_back(title + "|" + text);
        return answer;
    });
    PickMenuItem("Cancel project");
    ASSERT_TRUE(vxtest::Click(*desktop, "lbl_31_3"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Cancel project ?|Do you which to cancel the building project Main "
                        "officeIt will cost you 2500$ for the work already done by the "
                        "construction company");
    EXPECT_EQ(World().Projects[9].Name.Str(), "Main office"); // "No"
    EXPECT_EQ(Tasks().CurrentTask(), 0);
    EXPECT_EQ(shownItems, (std::vector<std::string>{"Cancel project", "Show/Edit Project",
                                                    "Speed up the building process"}));
    answer = true;
    ASSERT_TRUE(vxtest::Click(*desktop, "lbl_31_3"));
    EXPECT_TRUE(World().Projects[9].Name.Empty());
    EXPECT_EQ(World().GameState.Cash, 97500);
    EXPECT_EQ(vxtest::FindControlOf(*desktop, "lbl_31_2")->property("Tag").toInt(), 0);

    // A building far along can no longer be cancelled.
    Task(9, "Main office", pkOffice, psConstruction).WorkDone = 1001;
    desktop->RefreshDesktop();
    PickMenuItem("none");
    ASSERT_TRUE(vxtest::Click(*desktop, "lbl_31_3"));
    EXPECT_EQ(shownItems,
              (std::vector<std::string>{"Show/Edit Project", "Speed up the building process"}));
}

TEST_F(TaskListAndProducts, PageArrowsStopAtTheirLastPages)
{
    auto caption = [&](const char* name) {
        return qobject_cast<TLabel*>(vxtest::FindControlOf(*desktop, name))->Caption();
    };
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel32")); // back on page 1
    EXPECT_EQ(caption("Label16"), "Page 1");
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel33"));
    EXPECT_EQ(caption("Label16"), "Page 2");
    EXPECT_EQ(caption("Lbl_1_2"), "Tool 28"); // the eleventh software task
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel33"));
    EXPECT_EQ(caption("Label16"), "Page 2");
    EXPECT_EQ(caption("Label18"), "Page 1");
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel35"));
    EXPECT_EQ(caption("Label18"), "Page 2");
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel32"));
    EXPECT_EQ(caption("Label16"), "Page 1");
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel31"));
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel31"));
    EXPECT_EQ(caption("Label118"), "Page 2");
}

TEST_F(TaskListAndProducts, QualityPanelShowsTheGameBesideItsName)
{
    TURLtransparantLabel& name = *desktop->TaskTiles->SoftwareTiles[0].Name;
    RestMouseOn(name);
    ASSERT_TRUE(Tasks().EZT_gameinfo->isVisible());
    EXPECT_EQ(Tasks().Label268->Caption(), "Star Quest");
    EXPECT_EQ(Tasks().Label286->Caption(), "Above standard");
    EXPECT_EQ(Tasks().Label285->Caption(), "Not reached (46%)");
    EXPECT_EQ(Tasks().EZT_gameinfo->x(), 760);
    EXPECT_EQ(Tasks().EZT_gameinfo->y(), name.mapTo(desktop.get(), QPoint(0, 0)).y() + 4);
    EXPECT_LE(Tasks().EZT_gameinfo->geometry().right(), desktop->width());
    vxtest::RenderToPng(*desktop, "desktop_tasks_quality_panel");
    // A click on the name hides it again and opens the project view.
    ASSERT_TRUE(vxtest::Click(*desktop, "Lbl_1_2"));
    EXPECT_FALSE(Tasks().EZT_gameinfo->isVisible());

    // Not for another kind of task, nor with "Hide Status box" ticked.
    RestMouseOn(*desktop->TaskTiles->SoftwareTiles[1].Name);
    EXPECT_FALSE(Tasks().EZT_gameinfo->isVisible());
    ASSERT_TRUE(vxtest::Check(*desktop, "TrCheckBox1", true));
    RestMouseOn(name);
    EXPECT_FALSE(Tasks().EZT_gameinfo->isVisible());
}

TEST_F(TaskListAndProducts, ProductsTabTakesTheTasksPlaceAndGivesItBack)
{
    TEZTexturePanel* tasks = desktop->TaskTiles->EZ_Main;
    TEZTexturePanel* products = desktop->ProductLists->EZ_Main_products;
    const QRect home = products->geometry();
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton51"));
    EXPECT_TRUE(tasks->isHidden());
    EXPECT_EQ(products->pos(), tasks->pos());
    EXPECT_EQ(products->geometry().bottom(), home.bottom());
    EXPECT_TRUE(products->isVisible());
    // A second click keeps it where it is.
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton51"));
    EXPECT_EQ(products->pos(), tasks->pos());
    vxtest::RenderToPng(*desktop, "desktop_products_tab");
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton50"));
    EXPECT_TRUE(tasks->isVisible());
    EXPECT_EQ(products->geometry(), home);
}

// The ready list shows the names as they read; a name holding ";" and
// another product's slot, or one at the table's full length, still opens its
// own product.
TEST_F(TaskListAndProducts, ReadyProductsOpenTheirOwnProductWhateverTheNameHolds)
{
    World().Games[1978][4].Title = "Moon;5 Race";
    World().Platforms[11].Name = "Orion;1";
    Product(5, 11, 0, ptPlatform, false);
    World().Platforms[12].Name = std::string(25, 'L');
    Product(7, 12, 0, ptPlatform, false);
    desktop->RefreshDesktop();
    struct Case {
        const char* label;
        int32_t slot;
        std::string text;
    };
    const Case cases[] = {
        {"Ready_lbl_1", 1, "Moon;5 Race (Vexbox)"},
        {"Ready_LBL_2", 5, "Orion;1"},
        {"Ready_LBL_3", 7, std::string(25, 'L')},
    };
    const TListBox& list = *desktop->ProductLists->ListBox2;
    ASSERT_EQ(list.Items().Count(), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int line = static_cast<int>(&c - cases);
        EXPECT_EQ(list.Items().Strings(line), c.text);
        EXPECT_EQ(list.ItemData(line), c.slot);
        ASSERT_TRUE(vxtest::Click(*desktop, c.label));
        EXPECT_EQ(Products().ShownProduct(), c.slot);
        EXPECT_TRUE(Products().ShownReady());
    }
}

TEST_F(TaskListAndProducts, ReleaseUsesTheProductTheScreenShows)
{
    TForm_product_status& screen = MakeProductScreen();
    ASSERT_TRUE(vxtest::Click(*desktop, "Ready_lbl_1"));
    EXPECT_EQ(Products().ShownProduct(), 1);
    EXPECT_TRUE(Products().ShownReady());
    // A refresh rebuilds the ready list and clears its selection.
    desktop->RefreshDesktop();
    EXPECT_EQ(desktop->ProductLists->ListBox2->ItemIndex(), -1);
    ASSERT_TRUE(vxtest::Click(screen, "BMPButtonbig2")); // "Release game"
    const TProductRef& product = World().GameState.Products[1];
    EXPECT_EQ(product.Released, 1);
    EXPECT_EQ(product.Year, 1985);
    EXPECT_EQ(product.Game, 31);
    EXPECT_EQ(World().Games[1985][31].Title.Str(), "Moon Race");
    EXPECT_EQ(LastNotice(), "Game Released: You have released the game Moon Race");
    // The released game left the ready list and the screen closed: nothing
    // is left to release again.
    EXPECT_EQ(desktop->ProductLists->ListBox2->Items().Count(), 0);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(vxtest::FindControlOf(*desktop, "Ready_lbl_1")->isVisible());
    EXPECT_EQ(World().ReleaseCount[1985], 31);
}

TEST_F(TaskListAndProducts, TheProductWindowsReleaseButtonReleasesTheShownProduct)
{
    TForm_product_status screen{World()};
    Form_product_status = &screen;
    ASSERT_TRUE(vxtest::Click(*desktop, "Ready_lbl_1"));
    ASSERT_TRUE(screen.isVisible());
    ASSERT_TRUE(vxtest::Click(screen, "BMPButtonbig2")); // "Release game"
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(World().GameState.Products[1].Released, 1);
    EXPECT_EQ(World().Games[1985][31].Title.Str(), "Moon Race");
    Form_product_status = nullptr;
}

TEST_F(TaskListAndProducts, ReleaseAsksAboutStockFirst)
{
    // An own game with no units: "No" on the warning keeps it ready.
    World().Games[1978][4].PublishedByPlayer = 1;
    MakeProductScreen();
    ui.QueueAnswers({false});
    ReleaseFirstReadyProduct("BMPButtonbig2");
    EXPECT_EQ(ui.Count("ShowBox"), 1);
    EXPECT_EQ(World().GameState.Products[1].Released, 0);
    ui.QueueAnswers({true});
    ReleaseFirstReadyProduct("BMPButtonbig2");
    EXPECT_EQ(World().GameState.Products[1].Released, 1);

    // A platform with no units: the offer of production lines comes first,
    // the release goes on after it, and "No" to the release stops it.
    World().Platforms[11].Name = "Orion";
    Product(5, 11, 0, ptPlatform, false);
    desktop->RefreshDesktop();
    std::vector<std::string> asked;
    std::vector<bool> answers = {false, false, false, true};
    SetMessageBoxHook([&](const std::string&, const std::string& title, const std::string&) {
        asked.push_back(title);
        const bool answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });
    ASSERT_TRUE(vxtest::Click(*desktop, "Ready_lbl_1"));
    ASSERT_EQ(Products().ShownProduct(), 5);
    ASSERT_TRUE(vxtest::Click(*productScreen, "BMPButton2"));
    EXPECT_EQ(World().GameState.Products[5].Released, 0);
    ReleaseFirstReadyProduct("BMPButton2");
    EXPECT_EQ(asked, (std::vector<std::string>{"No units in storage", "Release Product",
                                               "No units in storage", "Release Product"}));
    EXPECT_EQ(World().GameState.Products[5].Released, 1);
    EXPECT_EQ(World().Platforms[11].ReleaseWeek, 21);
    EXPECT_EQ(LastNotice(),
              "Release of platform: Release of platform Orion\r\n Release : 1985 week 21");
}

TEST_F(TaskListAndProducts, ProductScreenGetsTheProductsFigures)
{
    TForm_product_status screen{World()};
    Form_product_status = &screen;
    auto text = [&](const char* name) {
        QObject* control = FindControl(screen, name);
        if (auto* label = qobject_cast<TLabel*>(control))
            return label->Caption();
        if (auto* edit = qobject_cast<TEdit*>(control))
            return edit->Text();
        return qobject_cast<TRichEdit*>(control)->Text();
    };
    auto hidden = [&](const char* name) {
        return qobject_cast<QWidget*>(FindControl(screen, name))->isHidden();
    };
    ASSERT_TRUE(vxtest::Click(*desktop, "Ready_lbl_1"));
    EXPECT_EQ(text("Label_projectName"), "Moon Race");
    EXPECT_EQ(text("LBL_price"), "50");
    EXPECT_EQ(text("Edit1"), "50");
    EXPECT_EQ(text("lbl_hw_cost"), "0");
    EXPECT_EQ(text("RichEdit1").rfind("Publisher     : ", 0), 0u) << text("RichEdit1");
    EXPECT_FALSE(hidden("dxContainer4"));
    EXPECT_TRUE(hidden("dxContainer5"));
    EXPECT_TRUE(hidden("BMPButton2"));
    EXPECT_TRUE(qobject_cast<QWidget*>(FindControl(screen, "BMPButtonbig1"))->isEnabled());

    World().Platforms[9].UnitCost = 120;
    vxtest::MoveWindowClearOf(screen, *vxtest::FindControlOf(*desktop, "dxContainer3"));
    ASSERT_TRUE(vxtest::Click(*desktop, "dxContainer3"));
    EXPECT_EQ(text("Label_projectName"), "Zeta 64");
    EXPECT_EQ(text("LBL_price"), "199");
    EXPECT_EQ(text("lbl_hw_cost"), "120");
    EXPECT_EQ(text("RichEdit1").rfind("Current week sales", 0), 0u) << text("RichEdit1");
    EXPECT_TRUE(hidden("dxContainer4"));
    EXPECT_TRUE(hidden("dxContainer5"));
    Form_product_status = nullptr;
}

TEST_F(TaskListAndProducts, ReleasedTilesOpenTheProductAndPageToOneHundred)
{
    ASSERT_TRUE(vxtest::Click(*desktop, "dxContainer3"));
    EXPECT_EQ(Products().ShownProduct(), 3);
    EXPECT_FALSE(Products().ShownReady());
    // An empty tile does nothing.
    desktop->ProductLists->ReleasedTiles[1].Tile->show();
    ASSERT_TRUE(vxtest::Click(*desktop, "dxContainer4"));
    EXPECT_EQ(Products().ShownProduct(), 3);

    TImage& page = *desktop->ProductLists->Image37;
    SetControlTag(page, 99);
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel52"));
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel52"));
    EXPECT_EQ(ControlTag(page), 100);
    EXPECT_EQ(desktop->ProductLists->Label199->Caption(), "Page 101");
    EXPECT_TRUE(desktop->ProductLists->ReleasedTiles[0].Tile->isHidden());
    SetControlTag(page, 1);
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel51"));
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel51"));
    EXPECT_EQ(ControlTag(page), 0);
}

TEST_F(TaskListAndProducts, ReleasedMenuOffersThePlatformItems)
{
    PickMenuItem("Advertise");
    World().Platforms[9].AdWeeksLeft = 4;
    ASSERT_TRUE(vxtest::Click(*desktop, "option_LBL_1"));
    EXPECT_EQ(shownItems, (std::vector<std::string>{"Show Product", "Advertise",
                                                    "Lower production cost", "Production"}));
    EXPECT_EQ(LastNotice().rfind("Advertising campaign: ", 0), 0u) << LastNotice();
    PickMenuItem("Lower production cost");
    ASSERT_TRUE(vxtest::Click(*desktop, "option_LBL_1"));
    EXPECT_EQ(LastNotice(), "No Teams avaialble: There is not teams available for this task");
}

// The desktop's handlers for a new platform's publisher deals and
// advertising, its lower-cost task and the end of the game, each reached
// from its menu item or button: the task menu of the platform design (slot
// 6), the "Hardware" menu, and "End game" of the navigation.
TEST_F(TaskListAndProducts, PlatformMenusAndEndGameReachTheirScreens)
{
    World().GameState.FactoryLevel = 1; // the "Hardware" button
    desktop->RefreshDesktop();
    const auto advertisesTheDesign = [this] {
        EXPECT_TRUE(advertising->isVisible());
        EXPECT_EQ(advertising->AdvertisingProject, 6);
        EXPECT_EQ(advertising->Label8->Caption(), "Zeta 128");
    };
    struct Case {
        const char* what;
        const char* opener;
        const char* item; // none: the opener is a button
        std::function<void()> before;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"publisher deals from the task menu",
         "lbl_21_3",
         "Hype product: publisher deals",
         {},
         [this] {
             ASSERT_EQ(ui.Count("PlatformPublishers"), 1);
             for (const TScriptedPlayer::Event& event : ui.Events()) {
                 if (event.kind == "PlatformPublishers") {
                     EXPECT_EQ(event.text, "6") << "the platform design's task";
                 }
             }
         }},
        {"advertising from the task menu",
         "lbl_21_3",
         "Advertise/hype product",
         {},
         advertisesTheDesign},
        {"advertising from the hardware menu", "BMPButton8", "Advertise", {}, advertisesTheDesign},
        {"the hardware menu's advertising without a design", "BMPButton8", "Advertise",
         [] { World().Projects[6].Name = ""; },
         [this] {
             EXPECT_FALSE(advertising->isVisible());
             EXPECT_EQ(LastNotice(), "No platform: You have no new platform in development.");
         }},
        {"lower cost of the platform chosen on the panel", "BMPButton8", "Lower cost platform",
         [this] { desktop->ProductLists->ListBox4->SetItemIndex(0); },
         [this] {
             EXPECT_EQ(LastNotice(),
                       "No Teams avaialble: There is not teams available for this task");
         }},
        {"lower cost with no platform chosen",
         "BMPButton8",
         "Lower cost platform",
         {},
         [this] {
             EXPECT_EQ(LastNotice(), "Lower cost platform: Choose one of your released "
                                     "platforms on the products panel first.");
         }},
        {"end game at once",
         "Close_Desktop",
         nullptr,
         {},
         [this] {
             EXPECT_EQ(ui.Count("EndScreen"), 1);
             EXPECT_EQ(ui.Count("ShowBox"), 0) << "no question first";
             EXPECT_EQ(ui.Count("Quit"), 1) << "the program ends after the end screen";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui = TScriptedPlayer{}; // this case's events only
        advertising->hide();
        desktop->ProductLists->ListBox4->SetItemIndex(-1);
        Task(6, "Zeta 128", pkPlatform, psNew);
        if (c.before)
            c.before();
        if (c.item)
            PickMenuItem(c.item);
        ASSERT_TRUE(vxtest::Click(*desktop, c.opener));
        c.check();
    }
}

// The publisher and advertising items show only for a new platform design.
TEST_F(TaskListAndProducts, TaskMenuOffersPlatformItemsOnlyForAPlatformDesign)
{
    const std::string publishers = "Hype product: publisher deals";
    const std::string advertise = "Advertise/hype product";
    struct Case {
        const char* options; // the task's "Options" link
        bool platformItems;
    };
    for (const Case c : {Case{"lbl_21_3", true}, Case{"Lbl_1_3", false}, Case{"lbl_31_3", false}}) {
        SCOPED_TRACE(c.options);
        PickMenuItem("none");
        ASSERT_TRUE(vxtest::Click(*desktop, c.options));
        const bool publishersShown =
            std::find(shownItems.begin(), shownItems.end(), publishers) != shownItems.end();
        const bool advertiseShown =
            std::find(shownItems.begin(), shownItems.end(), advertise) != shownItems.end();
        EXPECT_EQ(publishersShown, c.platformItems);
        EXPECT_EQ(advertiseShown, c.platformItems);
    }
}

} // namespace
