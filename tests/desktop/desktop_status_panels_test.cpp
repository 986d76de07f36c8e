// The desktop's company block, navigation and market displays on the real
// main window, offscreen: the hardware demand graph's pixels, the market
// share pie, the warning line's link, the tax link's question and payment,
// and the screens the links open.

#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <memory>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_long.h"
#include "controls/widgets/q_progress_bar.h"
#include "controls/widgets/sw_string_grid.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/form_main.h"
#include "desktop/pages/market_panel.h"
#include "desktop/pages/navigation_panel.h"
#include "desktop/pages/status_panel.h"
#include "desktop/pages/tv_widget.h"
#include "desktop/screen_opening.h"
#include "development/form_factory_assembly.h"
#include "engine/active_player/scripted_player.h"
#include "engine/views/desktop_status_view.h"
#include "imaging/widgets/texture_panel.h"
#include "management/form_bank.h"
#include "management/form_platforms.h"
#include "management/form_stock.h"
#include "model/world.h"
#include "platform/controls/list_box.h"
#include "platform/controls/pie_chart.h"
#include "support/form_controls.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

// Counts how often a window was shown and hidden.
class ShowCounter : public QObject {
public:
    // Both counts start at zero and rise by one per event, so a window that is shown, hidden and
    // shown again ends at shown 2, hidden 1.
    int shown = 0;
    int hidden = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        if (event->type() == QEvent::Hide)
            ++hidden;
        // Returning false passes the event on, so the watched window still shows and hides as
        // usual; true would swallow the event.
        return false;
    }
};

// Gives each test a freshly reset world, four forms the links can open, a scripted player to
// answer questions, and the main window on top of them. World() and the form pointers outlive a
// single test, so SetUp fills them and TearDown empties them again. A test changes the world,
// calls RefreshDesktop and reads the controls, or clicks a link by its control name.
class DesktopStatusPanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset has to come before the values below, which are the baseline the expected
        // captions are worked from.
        World().Reset();
        World().Run.CurrentYear = 1991;
        World().Run.CurrentWeek = 10;
        World().Program.EndYear = 2030;
        TGameState& state = World().GameState;
        state.GameLevel = 1;
        state.HqLevel = 1;
        state.WarehouseLevel = 1;
        state.Cash = 1234567;
        state.CompanyName = "Acme Soft";
        // The shares add up to 90, not 100, so a display that worked one out from the other would
        // show 70 or 40 and be noticed.
        state.ComputerShare = 60;
        state.ConsoleShare = 30;
        for (int32_t person = 1; person <= 3; ++person) {
            World().Employees[person].WorksForPlayer = 1;
            World().Employees[person].Age = 30;
        }
        // The scripted player is in place before a window exists, so what a click asks or
        // announces is recorded in its events.
        InstallGameUi(&ui);
        stock = std::make_unique<Tform_stock>(World());
        platforms = std::make_unique<TForm_platforms>(World());
        bank = std::make_unique<Tform_bank>(World());
        assembly = std::make_unique<TForm_factory_assembly>(World());
        // The unique_ptrs keep ownership and these pointers only lend the forms out. A link
        // therefore opens the very object the test holds, which is why a test can ask stock or
        // bank whether it is visible.
        form_stock = stock.get();
        Form_platforms = platforms.get();
        form_bank = bank.get();
        Form_factory_assembly = assembly.get();
        desktop = std::make_unique<TForm_main>(World());
        desktop->show();
    }
    void TearDown() override
    {
        vxtest::ClearModalActions();
        // The desktop goes first, while the forms, the ui and the world it was built on still
        // exist. The pointers are cleared next, because the forms are destroyed only with the
        // fixture, after this method returns, and a pointer left set would then dangle.
        desktop.reset();
        form_stock = nullptr;
        Form_platforms = nullptr;
        form_bank = nullptr;
        Form_factory_assembly = nullptr;
        // The ui is a member of the fixture and dies with it, so it must not stay installed.
        InstallGameUi(nullptr);
        World().Reset();
    }

    TStatusPanel& Status() { return *desktop->StatusPanel; }
    TMarketPanel& Market() { return *desktop->MarketPanel; }
    TNavigationPanel& Navigation() { return *desktop->NavigationPanel; }

    TScriptedPlayer ui;
    std::unique_ptr<Tform_stock> stock;
    std::unique_ptr<TForm_platforms> platforms;
    std::unique_ptr<Tform_bank> bank;
    std::unique_ptr<TForm_factory_assembly> assembly;
    std::unique_ptr<TForm_main> desktop;
};

TEST_F(DesktopStatusPanels, DemandGraphDrawsItsLinesAndBarsAtTheirPixels)
{
    // Index i is drawn at x = i + 4, and a value v runs from the zero line at y 45 to y = 45 - v /
    // 2. So 40 at index 103 gives x 107 and y 25, while -20 at index 20 gives y 55, beyond the
    // last row.
    IndexedArray<int32_t, 1, 104>& trend = World().GameState.ReplacementTrend;
    trend[1] = 90;   // reaches the top
    trend[10] = 20;  // x 14, up to y 35
    trend[20] = -20; // x 24, down past the bottom
    trend[103] = 40; // x 107, up to y 25
    trend[104] = 99; // x 108: not drawn
    desktop->RefreshDesktop();
    const QImage graph = Market().hw_sales_img->Picture();
    ASSERT_FALSE(graph.isNull());
    // pixel() returns the alpha in the top byte; masking it off lets the plain RGB constants below
    // be compared directly.
    const auto at = [&graph](int x, int y) { return graph.pixel(x, y) & 0xFFFFFF; };
    constexpr QRgb White = 0xFFFFFF, Red = 0xFF0000, Green = 0x008000, Blue = 0x0000FF;
    struct Sample {
        int x, y;
        QRgb colour;
    };
    // Where a bar ends, the samples sit one pixel either side: the bar at x 14 stops at y 35, so y
    // 36 is blue and y 34 white. The bar at x 24 hangs down, so y 47 is blue while y 44, just
    // above the zero line, is white.
    const Sample samples[] = {
        {30, 10, White}, {56, 0, Red},     {56, 30, Red},    {112, 20, Red},   {4, 10, Green},
        {1, 45, Blue},   {3, 45, Blue},    {2, 44, White},   {5, 44, Blue},    {5, 1, Blue},
        {14, 44, Blue},  {14, 36, Blue},   {14, 34, White},  {24, 47, Blue},   {24, 44, White},
        {107, 26, Blue}, {107, 24, White}, {108, 20, White}, {108, 44, White}, {50, 30, White},
    };
    for (const Sample& s : samples)
        EXPECT_EQ(at(s.x, s.y), s.colour) << s.x << "," << s.y;
    const std::vector<TQProgressBar*>& months = Market().MonthBars;
    // The size is asserted, not just expected, because the next lines index into the vector.
    ASSERT_EQ(months.size(), 12u);
    // The first bar takes the 90 of index 1 whole, not averaged with its neighbours. The second
    // stays at 0 although indexes 10 and 20 hold values.
    EXPECT_EQ(months[0]->position(), 90);
    EXPECT_EQ(months[1]->position(), 0);
}

TEST_F(DesktopStatusPanels, DemandGraphShowsTheNewWeeksBarsAfterEachRefresh)
{
    IndexedArray<int32_t, 1, 104>& trend = World().GameState.ReplacementTrend;
    // The picture is fetched anew on each call, so the answer is about the graph after the latest
    // refresh and not about a copy taken earlier.
    const auto blue = [this](int x, int y) {
        return (Market().hw_sales_img->Picture().pixel(x, y) & 0xFFFFFF) == 0x0000FF;
    };
    trend[10] = 20; // x 14, up to y 35
    desktop->RefreshDesktop();
    EXPECT_TRUE(blue(14, 36));
    EXPECT_FALSE(blue(14, 20));
    trend[10] = 60; // the next week: up to y 15
    desktop->RefreshDesktop();
    EXPECT_TRUE(blue(14, 16));
    EXPECT_FALSE(blue(14, 14));
    desktop->RefreshDesktop(); // the same figures keep the same graph
    EXPECT_TRUE(blue(14, 16));
    // Going back down checks that the longer bar is wiped: with 60 it ran up to y 15 and covered y
    // 20, which may no longer be blue now that the bar stops at y 35.
    trend[10] = 20; // and back
    desktop->RefreshDesktop();
    EXPECT_TRUE(blue(14, 36));
    EXPECT_FALSE(blue(14, 20));
    EXPECT_EQ(Market().MonthBars[0]->position(), 0);
}

TEST_F(DesktopStatusPanels, DesktopThemeIsLoadedOncePerPicture)
{
    vxtest::TempDir dir;
    const auto write = [](const std::string& file, Qt::GlobalColor colour) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(colour);
        return picture.save(QString::fromStdString(file), "JPG");
    };
    // JPEG shifts colours a little, so each channel may be off by up to 15. Image13 has to match
    // Image14 exactly, because both should show the same loaded picture.
    const auto shows = [this](int red, int green, int blue) {
        const QColor centre = desktop->Image14->Picture().pixelColor(32, 24);
        const QColor copy = desktop->Image13->Picture().pixelColor(32, 24);
        return std::abs(centre.red() - red) < 16 && std::abs(centre.green() - green) < 16 &&
               std::abs(centre.blue() - blue) < 16 && copy == centre;
    };
    const std::string first = dir.file("first.jpg"), second = dir.file("second.jpg");
    ASSERT_TRUE(write(first, Qt::red));
    ASSERT_TRUE(write(second, Qt::blue));
    ASSERT_TRUE(desktop->SetDesktopTheme(first));
    EXPECT_TRUE(shows(255, 0, 0));
    // The same picture again is not read again: a changed file goes unseen.
    ASSERT_TRUE(write(first, Qt::green));
    // Asking for the picture already in use still counts as success, though the file is now green
    // and the window stays red.
    EXPECT_TRUE(desktop->SetDesktopTheme(first));
    EXPECT_TRUE(shows(255, 0, 0));
    // Another picture is loaded, and the first is read afresh after it.
    EXPECT_TRUE(desktop->SetDesktopTheme(second));
    EXPECT_TRUE(shows(0, 0, 255));
    // Just the latest picture is remembered. Loading the second makes the first count as new, so
    // the green saved into its file finally appears.
    EXPECT_TRUE(desktop->SetDesktopTheme(first));
    EXPECT_TRUE(shows(0, 255, 0));
    // A missing picture changes nothing.
    EXPECT_FALSE(desktop->SetDesktopTheme(dir.file("missing.jpg")));
    EXPECT_TRUE(shows(0, 255, 0));
}

TEST_F(DesktopStatusPanels, PieShowsTheTwoSharesInTheirColours)
{
    desktop->RefreshDesktop();
    desktop->RefreshDesktop(); // a second refresh replaces the values
    const std::vector<TPieSlice>& slices = Market().Chart1->Slices();
    // Two slices after two refreshes; values added to the old ones would make four.
    ASSERT_EQ(slices.size(), 2u);
    EXPECT_EQ(slices[0].value, 60);
    EXPECT_EQ(slices[0].color, 0x00FFFFu);
    EXPECT_EQ(slices[1].value, 30);
    EXPECT_EQ(slices[1].color, 0x0000FFu);
    EXPECT_EQ(slices[0].label, "");
    EXPECT_EQ(Market().Chart1->palette().color(QPalette::Window), QColor(0x38, 0x38, 0x38));
    EXPECT_EQ(Market().QProgressBar1->position(), 60);
    EXPECT_EQ(Market().QProgressBar2->position(), 30);
}

TEST_F(DesktopStatusPanels, StatusBlockShowsWeekCompanyCashAndEndYear)
{
    desktop->RefreshDesktop();
    EXPECT_EQ(Status().Label47->Caption(), "Week 10, 1991");
    EXPECT_EQ(Status().Label48->Caption(), "Acme Soft");
    EXPECT_EQ(Status().Label49->Caption(), "$ 1,234,567");
    EXPECT_EQ(Status().Label49->palette().color(QPalette::WindowText), QColor(0, 0xFF, 0));
    // The years left are the end year less the current one: 2030 - 1991 = 39.
    EXPECT_EQ(desktop->Label300->Caption(), "Game ends in : 39 year(s)     End Year :2030");
    // -1 is the first amount below zero, so it pins the point where green turns to red. The minus
    // sign stands after the dollar sign.
    World().GameState.Cash = -1;
    desktop->RefreshDesktop();
    EXPECT_EQ(Status().Label49->Caption(), "$ -1");
    EXPECT_EQ(Status().Label49->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
}

// A turn asks for the desktop's figures several times while the
// between-turns cover hides them; they are drawn once, as it comes down.
TEST_F(DesktopStatusPanels, CoveredDesktopIsRefreshedWhenTheCoverComesDown)
{
    // With no cover up, the request is carried out at once.
    desktop->RefreshWhenSeen();
    EXPECT_EQ(Status().Label49->Caption(), "$ 1,234,567");
    desktop->ShowBetweenTurnsCover();
    World().GameState.Cash = 42;
    desktop->RefreshWhenSeen();
    World().GameState.Cash = 43;
    desktop->RefreshWhenSeen();
    EXPECT_EQ(Status().Label49->Caption(), "$ 1,234,567");
    // Hiding the cover carries out the waiting request with the world as it is at that moment,
    // hence 43 and not the 42 of the first request.
    desktop->Con_Between_turns->hide();
    EXPECT_EQ(Status().Label49->Caption(), "$ 43");
    World().GameState.Cash = 44;
    // The earlier hide used up the waiting request, so this round has nothing to carry out and 44
    // stays unseen.
    desktop->ShowBetweenTurnsCover();
    desktop->Con_Between_turns->hide();
    EXPECT_EQ(Status().Label49->Caption(), "$ 43") << "nothing was asked under the cover";
}

TEST_F(DesktopStatusPanels, TaxLinkAsksAndPaysOnlyWhenAnswered)
{
    desktop->RefreshDesktop();
    ASSERT_TRUE(vxtest::Click(*desktop, "url1"));
    EXPECT_EQ(ui.Count("ShowBox"), 0) << "nothing unpaid: no question";

    World().GameState.UnpaidTax = 2000000;
    World().GameState.Cash = 500000;
    desktop->RefreshDesktop();
    EXPECT_EQ(Status().url1->Caption(), "2000000");
    // Answers are taken in order: the click on url1 gets the refusal, and the later click on
    // Image36, which leads to the same payment, gets the consent.
    ui.QueueAnswers({false, true});
    ASSERT_TRUE(vxtest::Click(*desktop, "url1"));
    EXPECT_EQ(World().GameState.UnpaidTax, 2000000) << "declined";
    ASSERT_EQ(ui.Count("ShowBox"), 1);
    EXPECT_EQ(ui.Events().back().caption, "Pay unpaid taxes");
    EXPECT_EQ(ui.Events().back().text,
              "You have outstanding tax payments of $2000000. Do you want to pay now ?");

    ASSERT_TRUE(vxtest::Click(*desktop, "Image36"));
    EXPECT_EQ(World().GameState.UnpaidTax, 0);
    // Payment goes through even when the cash does not cover it: 500,000 - 2,000,000 = -1,500,000.
    // The same amount is booked as a cost under the current year, 1991.
    EXPECT_EQ(World().GameState.Cash, -1500000);
    EXPECT_EQ(World().GameState.YearDevelopmentCost[1991], 2000000);
    EXPECT_EQ(Status().Label49->Caption(), "$ -1,500,000") << "the desktop refreshed";
    EXPECT_EQ(Status().url1->Caption(), "0");
}

TEST_F(DesktopStatusPanels, StockExchangeIsClosedInWeeksOneAndFiftyTwo)
{
    for (const int32_t week : {1, 52}) {
        World().Run.CurrentWeek = week;
        ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel10"));
        EXPECT_FALSE(stock->isVisible()) << week;
    }
    ASSERT_EQ(ui.Count("ShowNotice"), 2);
    EXPECT_EQ(ui.Events().back().caption, "Stock market closed");
    EXPECT_EQ(ui.Events().back().text, "The stockmarket is closed in weeks 1 and 52");
    // Week 2 is the first week after the closed one. The notice count must stay at the two already
    // raised, one for each closed week.
    World().Run.CurrentWeek = 2;
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel10"));
    EXPECT_TRUE(stock->isVisible());
    EXPECT_EQ(ui.Count("ShowNotice"), 2);
}

TEST_F(DesktopStatusPanels, HardwareChartIsClosedAndOpenedAgain)
{
    ShowCounter counter;
    platforms->installEventFilter(&counter);
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel17"));
    EXPECT_EQ(counter.shown, 1);
    EXPECT_EQ(counter.hidden, 0);
    // The chart opened over the links: the player drags it aside.
    vxtest::MoveWindowClearOf(*platforms, *vxtest::FindControlOf(*desktop, "URLtransparantLabel1"));
    // This is another link to the same form, which is already open. It is hidden and shown again,
    // so each count rises by one and the window ends visible.
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel1"));
    EXPECT_EQ(counter.shown, 2);
    EXPECT_EQ(counter.hidden, 1);
    EXPECT_TRUE(platforms->isVisible());
    // The report is built: no stand-in notice, its grids filled at opening.
    EXPECT_TRUE(platforms->findChildren<QLabel*>("ScreenNotAvailable").isEmpty());
    EXPECT_EQ(platforms->PLatformsgrid->Cells(1, 0), "Week total");
    // The form belongs to the fixture and outlives the local counter, so the filter is taken off
    // while both exist.
    platforms->removeEventFilter(&counter);
}

TEST_F(DesktopStatusPanels, BuildingButtonsFollowTheBuildings)
{
    // The fixture sets a warehouse level but no factory or publisher building, so just BMPButton9
    // of these three is enabled at first.
    desktop->RefreshDesktop();
    EXPECT_FALSE(Navigation().BMPButton8->isEnabled());
    EXPECT_TRUE(Navigation().BMPButton9->isEnabled());
    EXPECT_FALSE(Navigation().BMPButton12->isEnabled());
    World().GameState.FactoryLevel = 1;
    World().GameState.PublisherBuilding = 1;
    desktop->RefreshDesktop();
    EXPECT_TRUE(Navigation().BMPButton8->isEnabled());
    EXPECT_TRUE(Navigation().BMPButton12->isEnabled());
    EXPECT_TRUE(Navigation().BMPButtonlong1->isEnabled());
    EXPECT_EQ(Navigation().LBL_storage->Caption(), "90000 of 90000");
}

// How many pixels of the button's face are of the colour, as its caption
// is drawn: black on a button that can be used, grey on one that cannot.
int PixelsOf(const TBMPButtonBase& button, QRgb colour)
{
    const QImage face = button.Picture();
    int count = 0;
    // Forcing the top byte to opaque makes the alpha of the face irrelevant. Only exact matches
    // count, so blended pixels at the edge of a letter are left out, and an empty face gives 0.
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            count += (face.pixel(x, y) | 0xFF000000) == colour ? 1 : 0;
    return count;
}

TEST_F(DesktopStatusPanels, ButtonsOfMissingBuildingsLookDisabled)
{
    // The buildings exist for one refresh before they go, so the buttons have to redraw a face
    // already drawn as usable, not merely start out grey.
    World().GameState.FactoryLevel = 1;
    World().GameState.PublisherBuilding = 1;
    desktop->RefreshDesktop();
    World().GameState.FactoryLevel = 0;
    World().GameState.PublisherBuilding = 0;
    desktop->RefreshDesktop();
    // The casts give the list one element type, since the buttons are not all of the same class.
    for (TBMPButtonBase* button : {static_cast<TBMPButtonBase*>(Navigation().BMPButton8),
                                   static_cast<TBMPButtonBase*>(Navigation().BMPButton12),
                                   static_cast<TBMPButtonBase*>(Navigation().BMPButtonlong1)}) {
        // The limits leave room for differences in how text is drawn: more than 20 grey pixels
        // show the caption is there, and fewer than 5 black ones that it is not drawn as usable.
        EXPECT_GT(PixelsOf(*button, 0xFF808080), 20) << button->objectName().toStdString();
        EXPECT_LT(PixelsOf(*button, 0xFF000000), 5) << button->objectName().toStdString();
    }
    EXPECT_GT(PixelsOf(*Navigation().BMPButton9, 0xFF000000), 20) << "Warehouse can be used";
}

TEST_F(DesktopStatusPanels, WarningLineLinksToWhereItCanBeDealtWith)
{
    // Two warnings are due at once, low cash and the shortage. The line has room for one, and the
    // shortage comes first.
    World().GameState.Cash = 1000;
    World().Run.PlatformStockShortage = 1;
    desktop->RefreshDesktop();
    TURLtransparantLabel& warning = *Market().URLtransparantLabel57;
    EXPECT_EQ(warning.Caption(), "You are not producing enough platform units at the moment");
    EXPECT_EQ(warning.toolTip().toStdString(), "Click here to go to production...");
    EXPECT_EQ(ControlTag(warning), wtProduction);
    EXPECT_EQ(World().Run.PlatformStockShortage, 0) << "shown once, then cleared";
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel57"));
    EXPECT_TRUE(assembly->isVisible());
    // The opened window may lie over the warning line, and the next click has to reach the line
    // itself.
    vxtest::MoveWindowClearOf(*assembly, warning);

    // The previous refresh cleared the shortage, so the low cash that was waiting behind it now
    // shows, and the link's tag changes with it.
    desktop->RefreshDesktop();
    EXPECT_EQ(warning.Caption(), "Warning: Cash is low. Contact your bank");
    EXPECT_EQ(ControlTag(warning), wtBank);
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel57"));
    EXPECT_TRUE(bank->isVisible());
    vxtest::MoveWindowClearOf(*bank, warning);

    // Enough cash removes the bank warning. What remains is an entry in the warehouse list while
    // the warehouse level is 0, which leads to the buildings page.
    World().GameState.Cash = 1000000;
    World().GameState.WarehouseLevel = 0;
    World().GameState.Warehouse[1] = {1, 1, 1000, 1, {}, 0, {}};
    desktop->RefreshDesktop();
    EXPECT_EQ(ControlTag(warning), wtBuildings);
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel57"));
    EXPECT_TRUE(desktop->big_panel->isVisible());
    EXPECT_TRUE(desktop->Panel_buildings->isVisible());

    // The level is still 0 here; emptying the entry alone ends the warning, so a missing warehouse
    // matters only while something is stored.
    World().GameState.Warehouse[1] = {};
    desktop->RefreshDesktop();
    EXPECT_EQ(warning.Caption(), "No warnings this week");
    EXPECT_FALSE(warning.isEnabled());
}

TEST_F(DesktopStatusPanels, RegionRowsAppearIn1990)
{
    // The two years lie either side of the change. The desktop is refreshed for each, so the rows
    // must appear on a window that has already drawn without them.
    for (const auto& [year, visible] : {std::pair{1989, false}, {1990, true}}) {
        World().Run.CurrentYear = year;
        desktop->RefreshDesktop();
        EXPECT_EQ(Market().Label150->isVisible(), visible) << year;
        EXPECT_EQ(Market().Image24->isVisible(), visible) << year;
    }
}

// Also writes the desktop's picture for a person to look at.
TEST_F(DesktopStatusPanels, TopGenresFillTheListAndTheDesktopRenders)
{
    // Popularity runs from 10 to 60 over six genres, one more than the list holds. Genre 1 with 10
    // drops out, and the list runs from Genre 2 to Genre 6.
    for (int32_t genre = 1; genre <= 6; ++genre) {
        World().Genres[genre].Name = std::string("Genre ") + std::to_string(genre);
        World().Genres[genre].Popularity = 10 * genre;
        World().Genres[genre].YearAvailable = 1980;
    }
    // The values stay between 40 and 84, so each bar rises above the zero line and ends inside the
    // graph: 84 reaches y 3.
    for (int32_t week = 1; week <= 104; ++week)
        World().GameState.ReplacementTrend[week] = 40 + (week * 7) % 45;
    World().GameState.UnpaidTax = 35000;
    World().GameState.FactoryLevel = 1;
    desktop->RefreshDesktop();
    TListBox& genres = *Market().ListBox5;
    ASSERT_EQ(genres.Items().Count(), 5);
    EXPECT_EQ(genres.Items().Strings(0), "Genre 2");
    EXPECT_EQ(genres.Items().Strings(4), "Genre 6");
    // Handing over a single name must replace the five shown, not add a sixth.
    Market().ShowTopGenres({"Only"});
    EXPECT_EQ(genres.Items().Count(), 1);
    desktop->RefreshDesktop();
    EXPECT_FALSE(vxtest::RenderToPng(*desktop, "Form_main_status_market").empty());
}

// The desktop hands each part its own part of one view; a part shows what it
// is handed, whatever the world says.
TEST_F(DesktopStatusPanels, EachPartShowsThePartOfTheViewItIsHanded)
{
    // The values differ from the fixture's world, such as Handed Soft against Acme Soft, so a part
    // that read the world itself would show the wrong text. Fields not set here keep their
    // defaults.
    TDesktopStatusView view;
    view.StatusPanel.Label300 = "Game ends in : 9 year(s)     End Year :2000";
    view.StatusPanel.Label47 = "Week 3, 1991";
    view.StatusPanel.Label48 = "Handed Soft";
    view.StatusPanel.Label49 = "$ -5";
    view.StatusPanel.Label49Colour = CashNegativeColour;
    view.Navigation.BMPButton8Enabled = true;
    view.Navigation.BMPButton12Enabled = true;
    view.Navigation.LBL_storage = "7 of 9";
    view.Market.ComputerShare = 71;
    view.Market.ConsoleShare = 22;
    view.Market.Qbar_MonthDemand = 64;
    view.Market.ListBox5 = {"Handed genre", "Second genre"};
    view.Market.URLtransparantLabel56 = "Handed news";

    Status().Refresh(view.StatusPanel);
    Navigation().Refresh(view.Navigation);
    Market().Refresh(view.Market);
    // The TV widget has no part of its own; it builds its lines from the same market part the
    // market panel gets.
    desktop->TvWidget->Refresh(view.Market);

    // Label300 sits on the desktop itself, yet its text travels in the status part, so refreshing
    // the status panel has to reach it.
    EXPECT_EQ(Caption(*desktop, "Label300"), view.StatusPanel.Label300);
    EXPECT_EQ(Status().Label47->Caption(), "Week 3, 1991");
    EXPECT_EQ(Status().Label48->Caption(), "Handed Soft");
    EXPECT_EQ(Status().Label49->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    EXPECT_TRUE(Navigation().BMPButton8->isEnabled());
    // This button must come out enabled although the test sets only the flags of BMPButton8 and
    // BMPButton12.
    EXPECT_TRUE(Navigation().BMPButtonlong1->isEnabled());
    EXPECT_FALSE(Navigation().BMPButton10->isEnabled());
    EXPECT_EQ(Navigation().LBL_storage->Caption(), "7 of 9");
    EXPECT_EQ(Market().QProgressBar1->position(), 71);
    EXPECT_EQ(Market().Qbar_MonthDemand->position(), 64);
    ASSERT_EQ(Market().ListBox5->Items().Count(), 2);
    EXPECT_EQ(Market().ListBox5->Items().Strings(0), "Handed genre");
    EXPECT_EQ(Caption(*desktop, "URLtransparantLabel56"), "Handed news");
    EXPECT_EQ(desktop->TvWidget->Label_tv_shares->Caption(), "Computers 71 %    Consoles 22 %");
    EXPECT_EQ(desktop->TvWidget->Label_tv_genre->Caption(), "Most popular genre : Handed genre");
}

} // namespace
