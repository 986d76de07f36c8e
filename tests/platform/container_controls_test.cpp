// Page control, scroll box and pop-up menus, also as layout rows.
#include <gtest/gtest.h>

#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include "platform/controls/button.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panel.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/scroll_box.h"

namespace {

// Builds a page control, a scroll box and a pop-up menu from rows of a table and checks the result
// through the controls' own accessors and simulated mouse clicks. A row names its parent by the
// name of another row, and in kPages each parent stands before its children. The PagesForm tests
// get a form built anew from kPages before each test and reach its controls with Bind. The
// MenuPick tests create their menus in code and install a hook that receives the QMenu of a pop-up
// and triggers an action in it, taking the place of a person choosing.
constexpr TControlSpec kPages[] = {
    {ckPageControl, "PageControl1", "", 0, 0, 300, 200, "", {}},
    {ckTabSheet, "TabSheet1", "PageControl1", 4, 24, 292, 172, "General", {}},
    {ckButton, "Button1", "TabSheet1", 10, 10, 75, 25, "On one", {}},
    {ckTabSheet, "TabSheet2", "PageControl1", 4, 24, 292, 172, "Sound", {}},
    {ckTabSheet, "TabSheet3", "PageControl1", 4, 24, 292, 172, "Video", {}},
    {ckScrollBox, "ScrollBox1", "", 310, 0, 100, 100, "", {}},
    {ckButton, "FarButton", "ScrollBox1", 10, 250, 75, 25, "Far", {}},
    {ckPopupMenu, "PopupMenu1", "", 0, 0, 0, 0, "", {}},
    {ckMenuItem, "Open1", "PopupMenu1", 0, 0, 0, 0, "&Open", {}},
    {ckMenuItem, "N1", "PopupMenu1", 0, 0, 0, 0, "-", {}},
    {ckMenuItem, "Sort1", "PopupMenu1", 0, 0, 0, 0, "Sort", {}},
    {ckMenuItem, "ByName1", "Sort1", 0, 0, 0, 0, "By name", {}},
};

class PagesForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.setObjectName("Form_pages");
        form.resize(420, 220);
        BuildControls(form, kPages);
        Bind(pages, form, "PageControl1");
        Bind(sheet1, form, "TabSheet1");
        Bind(sheet2, form, "TabSheet2");
        Bind(sheet3, form, "TabSheet3");
        // Attached only after BuildControls, so nothing that happens while the pages are being
        // added can count as a change.
        pages->OnChange = [this] { ++changes; };
        // Qt reports a child as visible only when its whole chain of parents is shown, so the
        // isVisible checks depend on this.
        form.show();
    }
    QWidget form;
    TPageControl* pages = nullptr;
    TTabSheet* sheet1 = nullptr;
    TTabSheet* sheet2 = nullptr;
    TTabSheet* sheet3 = nullptr;
    int changes = 0;
};

TEST_F(PagesForm, SheetsBecomePagesAndOnlyTheActiveOneShows)
{
    // Asserted rather than expected, since the lines below index into the pages. Indexes start at
    // 0, so Pages(1) is the second sheet.
    ASSERT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(pages->Pages(1), sheet2);
    EXPECT_EQ(pages->tabText(2), "Video");
    EXPECT_EQ(sheet3->PageIndex(), 2);
    EXPECT_EQ(pages->ActivePage(), sheet1);
    EXPECT_TRUE(sheet1->isVisible());
    EXPECT_FALSE(sheet2->isVisible());
    EXPECT_FALSE(sheet3->isVisible());
    EXPECT_EQ(changes, 0);
}

// The steps run in order on one form, each starting from the page the step before left active.
// Only the mouse click may raise the count.
TEST_F(PagesForm, CodeSwitchesSilentlyTheUserWithOnChange)
{
    struct Step {
        const char* what;
        std::function<void()> act;
        TTabSheet* active;
        // Running total since SetUp, not the changes of this step alone.
        int changesAfter;
    };
    TPageControl otherPages(nullptr);
    // Declared after otherPages and so destroyed first: it leaves its parent before the parent
    // would delete its children, which must not happen to an object on the stack.
    TTabSheet foreign(&otherPages);
    // With three pages the valid indexes are 0 to 2, so index 3 is refused and sheet2 stays
    // active. The foreign sheet is refused in the same way.
    const Step steps[] = {
        {"ActivePage", [&] { pages->SetActivePage(sheet3); }, sheet3, 0},
        {"ActivePageIndex", [&] { pages->SetActivePageIndex(1); }, sheet2, 0},
        {"index past the end", [&] { pages->SetActivePageIndex(3); }, sheet2, 0},
        {"sheet of another control", [&] { pages->SetActivePage(&foreign); }, sheet2, 0},
        {"user picks a tab",
         [&] {
             // Sheet2 is active at this point, so clicking the first tab is a real change and
             // takes the count from 0 to 1.
             QTabBar* tabs = pages->tabBar();
             QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
         },
         sheet1, 1},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(pages->ActivePage(), step.active) << step.what;
        EXPECT_TRUE(step.active->isVisible()) << step.what;
        EXPECT_EQ(changes, step.changesAfter) << step.what;
    }
}

TEST_F(PagesForm, ScrollBoxControlsScrollWhenTheyReachPastTheEdge)
{
    TScrollBox* box = nullptr;
    TButton* far = nullptr;
    Bind(box, form, "ScrollBox1");
    Bind(far, form, "FarButton");
    // Controls of a scroll box are children of its client area, not of the box itself.
    EXPECT_EQ(far->parentWidget(), &box->ClientArea());
    // FarButton's row has top 250 and height 25, so the area must reach down to at least 275
    // although the box is only 100 high.
    EXPECT_GE(box->ClientArea().height(), 275);
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0);
    // The button starts at 250, below the 100 visible pixels, so bringing it into view has to move
    // the position off 0.
    box->ScrollInView(*far);
    EXPECT_GT(box->VertPosition(), 0);
}

TEST_F(PagesForm, MenuRowsBuildTheMenuTree)
{
    TPopupMenu* menu = nullptr;
    TMenuItem* sort = nullptr;
    Bind(menu, form, "PopupMenu1");
    Bind(sort, form, "Sort1");
    // Open1, N1 and Sort1 make three: the row with caption "-" counts as an item, while ByName1
    // belongs to Sort1 and is not counted here.
    ASSERT_EQ(menu->Count(), 3);
    EXPECT_EQ(menu->Items(0)->Caption(), "&Open");
    EXPECT_EQ(menu->Items(2), sort);
    ASSERT_EQ(sort->Count(), 1);
    EXPECT_EQ(sort->Items(0)->objectName(), "ByName1");
}

TEST(LayoutComponents, AControlUnderAComponentIsRefused)
{
    const TControlSpec rows[] = {
        {ckPopupMenu, "PopupMenu1", "", 0, 0, 0, 0, "", {}},
        {ckButton, "Button1", "PopupMenu1", 0, 0, 75, 25, "", {}},
    };
    QWidget form;
    // The button's row names a menu as its parent, which cannot hold a control, so building stops
    // with an exception.
    EXPECT_THROW(BuildControls(form, rows), std::logic_error);
}

class MenuPick : public ::testing::Test {
protected:
    // The hook is set through a free function and captures the fixture, so it must be removed
    // before the fixture is destroyed.
    void TearDown() override { SetPopupMenuHook(nullptr); }
    // Answers the next pop-up by choosing the action of that text, if any.
    void Choose(const QString& text)
    {
        // Captures text by value because the hook runs later, when a menu pops up, after Choose
        // has returned. The shown menu goes in front of its submenus, so top-level actions are
        // visited first.
        SetPopupMenuHook([this, text](QMenu& shown) {
            QList<QMenu*> menus = shown.findChildren<QMenu*>();
            menus.prepend(&shown);
            for (QMenu* menu : menus)
                for (QAction* action : menu->actions()) {
                    // An action that only opens a submenu is neither recorded nor triggered; its
                    // items are reached through the submenu's own entry in the list.
                    if (action->menu())
                        continue;
                    // Records each action with its state, for example "Grid*" when checked and
                    // "Off(off)" when disabled.
                    seen << action->text() + (action->isChecked() ? "*" : "") +
                                (action->isEnabled() ? "" : "(off)");
                    // QAction::trigger does nothing on a disabled action, which is why choosing
                    // "Off" leaves the log empty.
                    if (action->text() == text)
                        action->trigger();
                }
        });
    }
    // Grows with every pop-up and is not cleared by Choose.
    QStringList seen;
};

TEST_F(MenuPick, ChoosingAnItemRunsItsOnClickAndCheckedDoesNot)
{
    TPopupMenu menu(nullptr);
    std::string log;
    TMenuItem* open = menu.Add("Open", [&] { log += "open "; });
    TMenuItem* grid = menu.Add("Grid", [&] { log += "grid "; });
    TMenuItem* hidden = menu.Add("Hidden", [&] { log += "hidden "; });
    TMenuItem* off = menu.Add("Off", [&] { log += "off "; });
    TMenuItem* sub = menu.Add("More");
    sub->Add("Deep", [&] { log += "deep "; });
    hidden->SetVisible(false);
    off->SetEnabled(false);
    grid->SetChecked(true);
    EXPECT_EQ(log, "") << "setting Checked never clicks";

    struct Case {
        const char* choose;
        const char* log;
    };
    const Case cases[] = {
        {"Open", "open "}, {"Grid", "grid "}, {"Off", ""}, {"Deep", "deep "}, {"Nothing", ""},
    };
    for (const Case& c : cases) {
        log.clear();
        // The hook must be in place before Popup opens the menu. The log is read as soon as Popup
        // returns, so the chosen handler must have run by then.
        Choose(c.choose);
        menu.Popup(10, 10);
        EXPECT_EQ(log, c.log) << c.choose;
    }
    // The first four entries come from the first pop-up. "Hidden" is missing because its item is
    // invisible, and "Deep" comes last because submenus follow the top level.
    EXPECT_EQ(seen.mid(0, 4), (QStringList{"Open", "Grid*", "Off(off)", "Deep"}));
    EXPECT_TRUE(open->Enabled());
}

TEST_F(MenuPick, RightClickPopsUpTheControlsMenu)
{
    QWidget form;
    form.resize(200, 100);
    auto* panel = new TPanel(&form);
    panel->setGeometry(10, 10, 100, 50);
    TPopupMenu menu(&form);
    int opened = 0;
    menu.Add("Open", [&] { ++opened; });
    panel->PopupMenu = &menu;
    form.show();
    Choose("Open");
    // No test code calls Popup here: the right click alone must open the menu assigned to the
    // panel, and the hook then picks "Open".
    QTest::mouseClick(panel, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(menu.PopupComponent(), panel);
}

} // namespace
