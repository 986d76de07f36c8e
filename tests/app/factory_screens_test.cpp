// The assembly lines, warehouse and release calendar screens on the real
// screens, offscreen, in a seeded 1985 game: a line set up for one of the
// player's platforms from the desktop's factory menu, the line level bought,
// a week of production stored and then discarded from the warehouse, and
// the calendar opened from the desktop and switched to the next year.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/sw_string_grid.h"
#include "controls/widgets/url_label.h"
#include "development/form_calendar.h"
#include "development/form_factory_assembly.h"
#include "development/form_product_status.h"
#include "development/form_storage.h"
#include "dialogs/question_dialog.h"
#include "engine/turn/production_step.h"
#include "engine/views/factory_assembly_view.h"
#include "model/code_sets.h"
#include "model/rules/warehouse_rules.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/rich_edit.h"
#include "support/screens_game.h"

namespace {

// Drives the factory, warehouse and calendar forms by clicking named controls, then compares what
// the forms show with the game state in World(). The fixture starts a fresh 1985 game and writes a
// known factory and one production entry straight into that state, so the expected numbers are
// fixed. Where a form or question opens modally, the test registers its action with WhenModal
// before the click or call that opens it, because that call returns only once the window has
// closed; the action must therefore close the window itself. A closing check that no modal action
// is pending shows that the registered windows really came up. Line numbers in the game state
// count from 1, while the form's line arrays count from 0.
class FactoryScreensGame : public ScreensGame {
protected:
    // The refused upgrade is checked later through Notices(). The constructor runs before SetUp,
    // so this setting is in place before the game starts.
    FactoryScreensGame() { ui.Keep({"ShowNotice"}); }

    // Starts the game first and changes World() afterwards, since the platform search and the
    // factory levels need a game in place. An assertion that fails here ends SetUp, and the test
    // body is not run.
    void SetUp() override
    {
        ScreensGame::SetUp();
        // A skip in the base SetUp returns only from that method, so without this check the steps
        // below would run without a game.
        if (IsSkipped())
            return;
        // Comes before the start, so that the answer is ready when the skill form appears.
        AnswerSkillForm();
        ASSERT_TRUE(StartFromTheStartScreen(1985));
        // Drops actions left over from the start, which could otherwise answer a window of the
        // test itself or spoil its pending count.
        vxtest::ClearModalActions();
        ui.Forget();
        // The player has made one platform and owns a factory of one size
        // step (three lines, 10,000 space units).
        for (int32_t index = 1; index <= MaxPlatforms && platform == 0; ++index)
            if (!World().Platforms[index].Name.Str().empty())
                platform = index;
        // Platform numbers begin at 1, so 0 still means that the search found no named platform.
        ASSERT_NE(platform, 0);
        platformName = World().Platforms[platform].Name.Str();
        // Without a production entry the platform would not be offered in the assembly screen's
        // list. The entry starts with no stock, which the list shows as "(Stock : 0)".
        ASSERT_NE(AddProductionEntryKeep(World(), 0, platform, 0, ptPlatform, 1), 0);
        World().GameState.FactoryLevel = 1;
        World().GameState.FactoryLineLevel = 1;
        // The levels were written directly into the game state, so the desktop has to be brought
        // up to date by hand.
        RefreshDesktop();
    }
    void TearDown() override
    {
        // The hook outlives a test body: the first test sets it and leaves it set, also when an
        // assertion ends that test early. Clearing it here keeps it away from the next test's
        // menus.
        SetPopupMenuHook(nullptr);
        ScreensGame::TearDown();
    }
    // Reads a label by its control name. The name has to belong to a TLabel, because the result of
    // the cast is used without a check.
    static std::string Caption(TForm& form, const char* name)
    {
        return FromQt(qobject_cast<TLabel*>(vxtest::FindControlOf(form, name))->text());
    }
    // Registers the answer to the next question box and returns at once, so it must be called
    // before the click that raises the question. The answer runs later, which is why yes is
    // captured by value.
    static void AnswerQuestion(bool yes)
    {
        vxtest::WhenModal([yes](TForm& form) {
            EXPECT_EQ(&form, ZEZ2UvurizInstance);
            vxtest::Click(form, yes ? "BMPButton1" : "BMPButton2");
        });
    }

    // Stays 0 until SetUp finds the first named platform; the search loop uses that 0 as its
    // condition to go on.
    int32_t platform = 0;
    std::string platformName;
};

// Follows one line through its whole course: assigned, upgraded, run for a week, stopped, and its
// units discarded. Later figures rest on earlier steps; the 1800 units in the warehouse, for
// example, come from the upgrade to level 2.
TEST_F(FactoryScreensGame, LineSetUpFromTheFactoryMenuUpgradedAndItsUnitsDiscarded)
{
    TForm_factory_assembly& lines = *Form_factory_assembly;
    // The desktop opens the lines beside it, not modally.
    const auto setUpLine = [&](TForm& form) {
        // A failed ASSERT inside a lambda leaves only the lambda; the test body goes on after the
        // call.
        ASSERT_EQ(&form, &lines);
        // The array counts from 0, so index 2 is the third line, the last one this factory shows,
        // and index 3 is the fourth.
        EXPECT_TRUE(lines.Lines[2]->isVisible());
        EXPECT_FALSE(lines.Lines[3]->isVisible());
        // The two figures agree with three lines: 3 x 1300 = 3900. No line is assigned yet, so the
        // worker count below is 0.
        EXPECT_EQ(Caption(form, "LBL_info1"), "3900");
        EXPECT_EQ(Caption(form, "LBL_info3"), "1300");
        EXPECT_EQ(Caption(form, "LBL_info2"), "0");
        // The warehouse is still empty, so both halves of the storage label are the full capacity.
        const std::string capacity = std::to_string(WarehouseCapacity(World()));
        EXPECT_EQ(Caption(form, "LBL_storage"), capacity + "/" + capacity);

        // Line 2 gets the platform from the list, which shows its stock.
        ASSERT_TRUE(vxtest::Click(form, "lbl_line2"));
        ASSERT_TRUE(lines.dxContainer3->isVisible());
        EXPECT_FALSE(vxtest::RenderToPng(form, "Form_factory_assembly_choose").empty());
        ASSERT_EQ(lines.ListBox1->Items().Count(), 1);
        const std::string item = lines.ListBox1->Items().Strings(0);
        // rfind with position 0 matches only at the start of the text, so this is a prefix test;
        // whatever follows the stock is left open.
        EXPECT_EQ(item.rfind(platformName + "   (Stock : 0)", 0), 0u) << item;
        ASSERT_TRUE(vxtest::Choose(form, "ListBox1", item));
        EXPECT_FALSE(lines.dxContainer3->isVisible());
        EXPECT_EQ(World().GameState.AssemblyLines[2].Platform, platform);
        EXPECT_EQ(World().GameState.AssemblyLines[2].Kind, ptPlatform);
        EXPECT_EQ(FromQt(lines.LineLabels[1]->text()), platformName);
        EXPECT_EQ(FromQt(lines.LineLabels[0]->text()), "Assign Product");
        // The line's workers are counted at once.
        EXPECT_EQ(Caption(form, "LBL_info2"), "100");
        EXPECT_EQ(World().GameState.AssemblyValue, 100);

        // Short of money the upgrade is refused; then it is bought.
        World().GameState.Cash = 1500000;
        // Agreeing to the purchase is not enough: the price is 2,000,000, so with 1,500,000 in
        // cash the notice names 500,000 as missing and the level stays 1.
        AnswerQuestion(true);
        ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
        ASSERT_FALSE(Notices().empty());
        EXPECT_EQ(Notices().back(),
                  "Not enough money: You do not have enough money. You are missing 500000");
        EXPECT_EQ(World().GameState.FactoryLineLevel, 1);
        World().GameState.Cash = 10000000;
        // With money enough, a "No" must still leave the level alone. The "Yes" that follows
        // raises it to 2 and takes the price once, leaving 8,000,000.
        AnswerQuestion(false);
        ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
        EXPECT_EQ(World().GameState.FactoryLineLevel, 1);
        AnswerQuestion(true);
        ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
        EXPECT_EQ(World().GameState.FactoryLineLevel, 2);
        EXPECT_EQ(World().GameState.Cash, 10000000 - 2000000);
        EXPECT_EQ(lines.BMPButton3->Caption(), "Upgrade(2)");
        // The upgrade lifts the figure from 1300 to 1800, while the workers stay at 100 because
        // still only one line is assigned.
        EXPECT_EQ(Caption(form, "LBL_info3"), "1800");
        EXPECT_EQ(Caption(form, "LBL_info2"), "100");
        EXPECT_FALSE(vxtest::RenderToPng(form, "Form_factory_assembly").empty());
        ASSERT_TRUE(vxtest::Click(form, "BMPButton2"));
    };
    // The desktop's "Hardware" menu, "Production lines".
    SetPopupMenuHook([](QMenu& shown) {
        // Stands in for the player's pick: the entry is found by its exact text, so a renamed menu
        // entry leaves the screen closed and the visibility check below fails.
        for (QAction* action : shown.actions())
            if (action->text() == "Production lines")
                action->trigger();
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton8"));
    ASSERT_TRUE(lines.isVisible());
    // Called directly rather than through WhenModal, since the click has already returned with the
    // screen open.
    setUpLine(lines);
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
    EXPECT_FALSE(lines.isVisible());

    // A week's production on the line goes to the warehouse.
    CheckProductionLines(World());
    // One assigned line at level 2 yields 1800 units in the week, the figure the screen showed
    // after the upgrade.
    ASSERT_EQ(WarehouseStock(World(), platform, 0, ptPlatform), 1800);

    // Stop on line 2 idles it; " View storage" opens the warehouse, whose
    // row is discarded for one dollar a unit.
    const int64_t cash = World().GameState.Cash;
    // This is the total capacity, not the space left, so the checks below subtract the stored
    // units themselves.
    const int32_t capacity = WarehouseCapacity(World());
    // This time the screen is opened by ShowAssemblyLines, which runs it modally, so its steps are
    // registered ahead of that call.
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, &lines);
        EXPECT_EQ(FromQt(lines.LineLabels[1]->text()), platformName);
        ASSERT_TRUE(vxtest::Click(form, "But_line2_stop"));
        EXPECT_EQ(World().GameState.AssemblyLines[2].Platform, 0);
        EXPECT_EQ(FromQt(lines.LineLabels[1]->text()), "Assign Product");
        EXPECT_EQ(Caption(form, "LBL_info2"), "0");
        // Nested, because the warehouse opens on top of the lines screen: its action is registered
        // while the outer one runs, just before the click on " View storage".
        vxtest::WhenModal([&](TForm& storage) {
            ASSERT_EQ(&storage, Form_storage);
            TswStringGrid& grid = *Form_storage->StorageGrid1;
            // The three rows are the heading, the one stored item and an empty row at the end;
            // after the discard only the heading and the empty row remain.
            ASSERT_EQ(grid.RowCount(), 3);
            EXPECT_EQ(grid.Cells(0, 0), "Item");
            EXPECT_EQ(grid.Cells(0, 1), platformName);
            EXPECT_EQ(grid.Cells(1, 1), "1800");
            EXPECT_EQ(grid.Cells(2, 1), "1");
            // A hardware unit takes four units of space, so 1800 of them use 7200. With a capacity
            // of 10,000 that leaves 2800 software units, or 2800 / 4 = 700 hardware units.
            EXPECT_EQ(Caption(storage, "Label3"),
                      "Software units: " + std::to_string(capacity - 4 * 1800));
            EXPECT_EQ(Caption(storage, "Label2"),
                      "Hardware units: " + std::to_string((capacity - 4 * 1800) / 4));
            EXPECT_FALSE(Form_storage->BMPButton1->isVisible());
            // The empty row leaves "Discard" hidden; the stored one shows it.
            ASSERT_TRUE(vxtest::ClickCell(storage, "StorageGrid1", 0, 2));
            EXPECT_FALSE(Form_storage->BMPButton1->isVisible());
            ASSERT_TRUE(vxtest::ClickCell(storage, "StorageGrid1", 0, 1));
            ASSERT_TRUE(Form_storage->BMPButton1->isVisible());
            EXPECT_FALSE(vxtest::RenderToPng(storage, "Form_storage").empty());
            // A row whose record changed since the grid was filled is
            // refreshed, not discarded.
            TStockItem& record = World().GameState.Warehouse[1];
            const TStockItem stored = record;
            // Picks a value that is sure to differ from the platform's number: 2 when that number
            // is 1, otherwise 1.
            record.Year = platform == 1 ? 2 : 1;
            // No answer is registered for this click, as the changed record is expected to stop
            // the discard before anything is sold or removed.
            ASSERT_TRUE(vxtest::Click(storage, "BMPButton1"));
            EXPECT_EQ(World().GameState.Cash, cash);
            EXPECT_EQ(record.Units, 1800);
            EXPECT_FALSE(Form_storage->BMPButton1->isVisible());
            // Puts the record back and fills the grid from it again. The row must then be selected
            // anew, since the refused discard hid the button.
            record = stored;
            Form_storage->RefreshStorageGrid();
            ASSERT_TRUE(vxtest::ClickCell(storage, "StorageGrid1", 0, 1));
            AnswerQuestion(true);
            ASSERT_TRUE(vxtest::Click(storage, "BMPButton1"));
            // The 1800 units change cash by 1800, measured from the value noted before the screen
            // opened.
            EXPECT_EQ(World().GameState.Cash, cash + 1800);
            EXPECT_EQ(WarehouseStock(World(), platform, 0, ptPlatform), 0);
            EXPECT_EQ(grid.RowCount(), 2);
            EXPECT_EQ(grid.Cells(2, 1), "");
            EXPECT_EQ(Caption(storage, "Label3"), "Software units: " + std::to_string(capacity));
            EXPECT_FALSE(Form_storage->BMPButton1->isVisible());
            ASSERT_TRUE(vxtest::Click(storage, "BMPButton2"));
        });
        ASSERT_TRUE(vxtest::Click(form, "BMPButton1")); // " View storage"
        EXPECT_EQ(Caption(form, "LBL_info2"), "0");     // the stopped line needs nobody
        ASSERT_TRUE(vxtest::Click(form, "BMPButton2"));
    });
    lines.ShowAssemblyLines(0, 0, 0);
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

// Guards the link between a list row and its production entry. The first name is built like a key:
// with entry 5 and platform 7 it reads "Zed;5;7", so code that took the key from the text would
// assign the second platform instead of the first.
TEST_F(FactoryScreensGame, ProductListAssignsTheEntryWhateverTheNameHolds)
{
    // A second platform of the player's, its name as long as a name gets;
    // the first one's name holds ";" and the second one's entry number.
    int32_t other = 0;
    // Skips the fixture's own platform, so the two list rows stand for different records.
    for (int32_t index = 1; index <= MaxPlatforms && other == 0; ++index)
        if (index != platform && !World().Platforms[index].Name.Str().empty())
            other = index;
    ASSERT_NE(other, 0);
    const int32_t otherEntry = AddProductionEntryKeep(World(), 0, other, 0, ptPlatform, 1);
    ASSERT_NE(otherEntry, 0);
    const std::string tricky = "Zed;" + std::to_string(otherEntry) + ";" + std::to_string(other);
    const std::string longName(25, 'W');
    World().Platforms[platform].Name = tricky;
    World().Platforms[other].Name = longName;

    struct Case {
        const char* strip;
        int32_t line;
        int32_t platform;
        std::string name;
    };
    const Case cases[] = {
        {"lbl_line1", 1, platform, tricky},
        {"lbl_line2", 2, other, longName},
    };
    TForm_factory_assembly& lines = *Form_factory_assembly;
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, &lines);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_TRUE(vxtest::Click(form, c.strip));
            ASSERT_TRUE(lines.dxContainer3->isVisible());
            TListBox& list = *lines.ListBox1;
            ASSERT_EQ(list.Items().Count(), 2);
            // The text is what the player reads: name and stock, no key.
            const std::string text = c.name + "   (Stock : 0)";
            // IndexOf compares the whole text here, so anything added after the stock, such as a
            // key, would fail the check.
            ASSERT_NE(list.Items().IndexOf(text), -1);
            if (c.line == 2) {
                EXPECT_FALSE(vxtest::RenderToPng(form, "Form_factory_assembly_keys").empty());
            }
            ASSERT_TRUE(vxtest::Choose(form, "ListBox1", text));
            EXPECT_FALSE(lines.dxContainer3->isVisible());
            EXPECT_EQ(World().GameState.AssemblyLines[c.line].Platform, c.platform);
            // The full name is expected on the label, so the 25 letters must come through uncut.
            EXPECT_EQ(FromQt(lines.LineLabels[c.line - 1]->text()), c.name);
        }
        ASSERT_TRUE(vxtest::Click(form, "BMPButton2"));
    });
    lines.ShowAssemblyLines(0, 0, 0);
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

// Checks that the product window hands its own product over to the lines screen, which keeps it in
// LastPlatform and LastProductType.
TEST_F(FactoryScreensGame, ProductWindowsProductionButtonOpensTheLines)
{
    // Written directly into the game state without counting workers; the 100 expected below
    // therefore has to come from opening the screen.
    World().GameState.AssemblyLines[1].Platform = platform;
    ShowProductStatus(platform, 0);
    ASSERT_TRUE(Form_product_status->isVisible());
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, Form_factory_assembly);
        EXPECT_EQ(FromQt(Form_factory_assembly->LineLabels[0]->text()), platformName);
        EXPECT_EQ(Form_factory_assembly->LastPlatform, platform);
        EXPECT_EQ(Form_factory_assembly->LastProductType, ptPlatform);
        EXPECT_EQ(World().GameState.AssemblyValue, 100);
        ASSERT_TRUE(vxtest::Click(form, "BMPButton2"));
    });
    ASSERT_TRUE(vxtest::Click(*Form_product_status, "BMPButton3"));
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
    // ShowProductStatus returned with its window open, so the window is still showing here and has
    // to be closed by the test.
    Form_product_status->Close();
}

TEST_F(FactoryScreensGame, CalendarOpensFromTheDesktopAndShowsTheChosenYear)
{
    vxtest::WhenModal([](TForm& form) {
        ASSERT_EQ(&form, form_Calendar);
        Tform_Calendar& calendar = *form_Calendar;
        EXPECT_EQ(calendar.dxContainer1->Caption(),
                  "Current date : Week " + std::to_string(World().Run.CurrentWeek) + ", 1985");
        ASSERT_EQ(calendar.ComboBox1->Items().Count(), 3);
        EXPECT_EQ(calendar.ComboBox3->Items().Strings(0), "All");
        const std::string first = FromQt(calendar.RichEdit1->toPlainText());
        const std::string last = FromQt(calendar.RichEdit4->toPlainText());
        // The four panes split the year into quarters of 13 weeks (52 / 4), so the first runs from
        // week 1 to 13 and must not hold week 14, which opens the second.
        EXPECT_EQ(first.rfind("[ Week 1, 1985 ]", 0), 0u) << first.substr(0, 40);
        EXPECT_NE(first.find("[ Week 13, 1985 ]"), std::string::npos);
        EXPECT_EQ(first.find("[ Week 14, 1985 ]"), std::string::npos);
        EXPECT_NE(last.find("[ Week 52, 1985 ]"), std::string::npos);
        EXPECT_FALSE(vxtest::RenderToPng(form, "form_Calendar").empty());

        ASSERT_TRUE(vxtest::Choose(form, "ComboBox1", "1986"));
        const std::string next = FromQt(calendar.RichEdit2->toPlainText());
        EXPECT_EQ(next.rfind("[ Week 14, 1986 ]", 0), 0u) << next.substr(0, 40);
        // Without game releases a week is its heading, platforms and a blank
        // line only.
        const std::string withGames = FromQt(calendar.RichEdit3->toPlainText());
        // The pane's text was copied beforehand, because unticking the box fills the same pane
        // again.
        ASSERT_TRUE(vxtest::Check(form, "dxCheckbox2", false));
        const std::string withoutGames = FromQt(calendar.RichEdit3->toPlainText());
        // Equal sizes are allowed, as the quarter may have no game releases to leave out.
        EXPECT_LE(withoutGames.size(), withGames.size());
        std::string title;
        // Weeks 27 to 39 are the third pane's quarter. The break leaves only the inner loop; the
        // weeks stop because title is no longer empty.
        for (int32_t week = 27; week <= 39 && title.empty(); ++week)
            for (const TCalendarRun& run : CalendarWeek(World(), 1986, week, TCalendarChoice{}))
                if (run.Font == TCalendarFont::Good || run.Font == TCalendarFont::Average) {
                    title = run.Text;
                    break;
                }
        // If the quarter has no title in either of these two fonts, there is nothing to look for
        // and the check is passed over.
        if (!title.empty()) {
            EXPECT_NE(withGames.find(title), std::string::npos) << title;
            EXPECT_EQ(withoutGames.find(title), std::string::npos) << title;
        }
        ASSERT_TRUE(vxtest::Click(form, "BMPButton1"));
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel40"));
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

// The platform and genre filters list names alone; a name that holds ";"
// and another record's number still filters by its own record.
TEST_F(FactoryScreensGame, CalendarFiltersPickTheirRecordWhateverTheNameHolds)
{
    int32_t row = 0;
    // Takes the first row that fits. Platform and genre must be above 0, because both are used
    // below as record numbers to rename and to filter by.
    for (int32_t r = 1; r <= GameRowsPerYear && row == 0; ++r) {
        const TGameEntry& game = World().Games[World().Run.CurrentYear][r];
        if (!game.Title.Str().empty() && game.ReviewScore >= 106 && game.Platform > 0 &&
            game.Genre > 0)
            row = r;
    }
    if (row == 0)
        GTEST_SKIP() << "no well reviewed game this year to filter for";
    const TGameEntry& game = World().Games[World().Run.CurrentYear][row];
    // The keys are copied before the renaming and serve as the expected results for both filters.
    const int32_t platformKey = game.Platform;
    const int32_t genreKey = game.Genre;
    // The number in the name is the neighbour's: for platform 4 it reads "Zed;5 Pocket", so a
    // filter that read its key from the text would pick 5. This local hides the fixture's member
    // of the same name.
    const std::string platformName = "Zed;" + std::to_string(platformKey + 1) + " Pocket";
    const std::string genreName = "Quest;" + std::to_string(genreKey + 1) + " and Puzzle 2";
    // Renamed before the calendar opens, so that its lists are filled with the new names.
    World().Platforms[platformKey].Name = platformName;
    World().Genres[genreKey].Name = genreName;
    // At most the first 20 characters are searched for; a shorter title is used whole.
    const std::string title = game.Title.Str().substr(0, 20);
    vxtest::WhenModal([&](TForm& form) {
        Tform_Calendar& calendar = *form_Calendar;
        struct Case {
            const char* box;
            TComboBox* combo;
            std::string name;
            int32_t key;
        };
        const Case cases[] = {{"ComboBox3", calendar.ComboBox3, platformName, platformKey},
                              {"ComboBox4", calendar.ComboBox4, genreName, genreKey}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.box);
            ASSERT_NE(c.combo->Items().IndexOf(c.name), -1) << "the name alone is listed";
            ASSERT_TRUE(vxtest::Choose(form, c.box, c.name));
            // The record number travels as the item's data, apart from the text the player reads.
            EXPECT_EQ(c.combo->ItemData(c.combo->ItemIndex()), c.key);
        }
        // Read after both picks, to show that the second filter did not undo the first.
        const TCalendarChoice choice = calendar.Choice();
        EXPECT_EQ(choice.Platform, platformKey);
        EXPECT_EQ(choice.Genre, genreKey);
        // The release may fall in any quarter, so the four panes are joined before the title is
        // looked for.
        std::string panes;
        for (TRichEdit* pane :
             {calendar.RichEdit1, calendar.RichEdit2, calendar.RichEdit3, calendar.RichEdit4})
            panes += FromQt(pane->toPlainText());
        EXPECT_NE(panes.find(title), std::string::npos) << title;
        EXPECT_FALSE(vxtest::RenderToPng(form, "form_Calendar_keyed").empty());
        ASSERT_TRUE(vxtest::Click(form, "BMPButton1"));
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel40"));
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

} // namespace
