// The DIB controls' shared pop-up menu, menu short cuts ahead of the
// active control's keys, and the form's key preview.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "dib_control_fixtures.h"
#include "platform/controls/popup_menu.h"
#include "platform/form.h"
#include "test_support.h"

using namespace dibtest;

namespace {

// Adds its own items to the shared menu when it has any.
class TMenuDIBControl : public TBlockDIBControl {
public:
    using TBlockDIBControl::TBlockDIBControl;
    // While this is empty, AddPopupItems adds nothing, and GetPopupMenu then answers nullptr for
    // the control.
    std::vector<std::string> Items;
    int Chosen = 0;
    void AddPopupItems(TPopupMenu& menu) override
    {
        // Each callback captures this control, so whichever item is triggered raises the same
        // Chosen.
        for (const std::string& item : Items)
            menu.Add(item, [this] { ++Chosen; });
    }
};

// A shown form holding a container with one active DIB control.
struct TFormWithControl {
    // Members are initialised in declaration order, so form must stay ahead of container and
    // container ahead of control, as each is passed to the next constructor.
    TForm form{"Form_test", "Test"};
    TDIBContainer* container = new TDIBContainer(&form, "Container");
    TMenuDIBControl* control = new TMenuDIBControl(container, "Chip");
    std::vector<int> keysDown;
    std::string typed;

    TFormWithControl()
    {
        form.resize(120, 80);
        container->SetBounds(0, 0, 120, 80);
        // The control ends at x 50, which leaves room in the 120 wide form for a second control at
        // x 60.
        control->SetBounds(10, 10, 40, 30);
        // A control starts with order -1, outside the tab order, where a click does not focus it;
        // 0 puts it in.
        control->SetDIBTabOrder(0);
        control->WantedKeys = wkAll;
        // The modifier keys QTest presses first are left out.
        control->OnKeyDown = [this](int& key, TShiftState) {
            // Codes 16 to 18 are the virtual keys for Shift, Control and Alt, so a Ctrl+S that
            // reaches the control records just 'S'.
            if (key < 16 || key > 18)
                keysDown.push_back(key);
        };
        control->OnKeyPress = [this](char& key) { typed += key; };
        form.show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        (void)QTest::qWaitForWindowExposed(&form, vxtest::GenerousWaitMs);
        TShownContainer::Settle();
        // The focus is taken last, once the window is active and its queued events have run,
        // because the key tests send keys to the container and expect this control to get them.
        control->TakeFocus();
    }
};

class SharedPopupMenu : public ::testing::Test {
protected:
    // The hook set by Record captures this fixture, so it must be cleared before the fixture goes;
    // a later pop-up would otherwise call into a destroyed object.
    void TearDown() override { SetPopupMenuHook(nullptr); }
    // Records what each pop-up shows and chooses the first item.
    void Record()
    {
        // The hook stands in for the user: it picks an item at once, so a test can check the
        // outcome directly after the click.
        SetPopupMenuHook([this](QMenu& shown) {
            QStringList texts;
            for (QAction* action : shown.actions())
                texts << action->text();
            // The texts are copied out, so the record stays valid when the menu is refilled for
            // the next pop-up. An empty menu would still be recorded, with nothing triggered.
            menus.push_back(texts);
            if (!shown.actions().isEmpty())
                shown.actions().first()->trigger();
        });
    }
    std::vector<QStringList> menus;
};

TEST_F(SharedPopupMenu, RightClickShowsTheItemsTheControlAdds)
{
    Record();
    TFormWithControl shown;
    shown.control->Items = {"Rotate", "Flip"};
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(shown.control, Qt::RightButton, {}, QPoint(5, 5));
    // Refilled for each pop-up, never piling up the items of the last one.
    ASSERT_EQ(menus.size(), 2u);
    for (const QStringList& menu : menus)
        EXPECT_EQ(menu, (QStringList{"Rotate", "Flip"}));
    // Each of the two clicks triggers the first item, "Rotate", which makes 2; "Flip" is never
    // chosen.
    EXPECT_EQ(shown.control->Chosen, 2);
    EXPECT_EQ(TCustomDIBControl::SharedPopupMenu().PopupComponent(), shown.control);
}

TEST_F(SharedPopupMenu, WhichMenuAControlGets)
{
    Record();
    TFormWithControl shown;
    TMenuDIBControl* quiet = new TMenuDIBControl(shown.container, "Quiet");
    quiet->SetBounds(60, 10, 40, 30);
    TPopupMenu own(nullptr);
    int ownChosen = 0;
    own.Add("Own", [&ownChosen] { ++ownChosen; });

    // A control that adds nothing has no menu, even after another filled it.
    shown.control->Items = {"Rotate"};
    EXPECT_EQ(shown.control->GetPopupMenu(), &TCustomDIBControl::SharedPopupMenu());
    // The order of these two checks matters: the shared menu has just been asked for on behalf of
    // a control with an item, so leftovers would show up here.
    EXPECT_EQ(quiet->GetPopupMenu(), nullptr);
    QTest::mouseClick(quiet, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(menus.empty());

    // Its own menu wins over the shared one.
    shown.control->PopupMenu = &own;
    EXPECT_EQ(shown.control->GetPopupMenu(), &own);
    QTest::mouseClick(shown.control, Qt::RightButton, {}, QPoint(5, 5));
    // The click on the quiet control recorded nothing, so the one entry is from the control's own
    // menu.
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], QStringList{"Own"});
    EXPECT_EQ(ownChosen, 1);
    // Items still holds "Rotate", so a zero here shows that the shared menu was not used.
    EXPECT_EQ(shown.control->Chosen, 0);
}

TEST(DIBShortCuts, MenuShortCutsGoAheadOfTheActiveControl)
{
    struct Case {
        const char* what;
        Qt::KeyboardModifiers modifiers;
        bool itemEnabled;
        bool onControlsMenu; // else on the container's menu
        // Expected clicks for a whole key click, press and release together.
        int clicks;
        std::vector<int> keysDown;
    };
    const Case cases[] = {
        {"container's short cut", Qt::ControlModifier, true, false, 1, {}},
        {"control's short cut", Qt::ControlModifier, true, true, 1, {}},
        {"plain key is the control's", Qt::NoModifier, true, false, 0, {'S'}},
        {"disabled item is no short cut", Qt::ControlModifier, false, false, 0, {'S'}},
    };
    for (const Case& c : cases) {
        // Every row gets a new form, so recorded keys and menu assignments cannot carry over to
        // the next one.
        TFormWithControl shown;
        TPopupMenu menu(nullptr);
        int clicks = 0;
        TMenuItem* save = menu.Add("Save", [&clicks] { ++clicks; });
        save->ShortCut = MenuShortCutOf('S', ssCtrl);
        save->SetEnabled(c.itemEnabled);
        (c.onControlsMenu ? static_cast<TControlEvents*>(shown.control)
                          : static_cast<TControlEvents*>(shown.container))
            ->PopupMenu = &menu;
        // The key goes to the container, which passes it on to its active control unless a short
        // cut takes it. With Ctrl+S and an enabled item, clicks becomes 1 and keysDown stays
        // empty; with the item disabled, clicks stays 0 and the control records 'S'.
        QTest::keyClick(shown.container, Qt::Key_S, c.modifiers);
        EXPECT_EQ(clicks, c.clicks) << c.what << ": one click per press, none on release";
        EXPECT_EQ(shown.keysDown, c.keysDown) << c.what;
    }
}

TEST(DIBShortCuts, TheWindowsShortcutsRunBeforeTheControlSeesTheKey)
{
    TFormWithControl shown;
    int triggered = 0;
    auto* quit = new QAction(&shown.form);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QObject::connect(quit, &QAction::triggered, [&triggered] { ++triggered; });
    // Being a child of the form is not enough: Qt matches a shortcut only for an action that has
    // been added to a widget.
    shown.form.addAction(quit);
    QTest::keyClick(shown.container, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(triggered, 1);
    EXPECT_TRUE(shown.keysDown.empty());
    // Without Ctrl the same key matches no shortcut, which shows that the empty list above was due
    // to the shortcut and not to lost focus.
    QTest::keyClick(shown.container, Qt::Key_Q);
    EXPECT_EQ(shown.keysDown, std::vector<int>{'Q'});
}

TEST(DIBKeyPreview, TheFormSeesTheControlsKeysFirst)
{
    struct Case {
        bool preview;
        Qt::Key key;
        std::vector<int> controlSees;
        std::string typed;
    };
    // The form swallows the key A (its character comes on, previewed on
    // its own), turns B into C and swallows the character d.
    const Case cases[] = {
        {true, Qt::Key_A, {}, "a"},     {true, Qt::Key_B, {'C'}, "b"},
        {true, Qt::Key_D, {'D'}, ""},   {false, Qt::Key_A, {'A'}, "a"},
        {false, Qt::Key_D, {'D'}, "d"},
    };
    for (const Case& c : cases) {
        TFormWithControl shown;
        std::vector<int> formSaw;
        shown.form.KeyPreview = c.preview;
        // The key comes by reference, so what the form leaves in it is what the control gets: 0
        // stops it, and 'B' changed to 'C' arrives as 'C'.
        shown.form.OnKeyDown = [&formSaw](int& key, TShiftState) {
            formSaw.push_back(key);
            if (key == 'A')
                key = 0;
            else if (key == 'B')
                key = 'C';
        };
        // Characters are previewed apart from key codes. For Key_B the control therefore sees 'C'
        // go down yet types "b", and for Key_D it sees 'D' but types nothing.
        shown.form.OnKeyPress = [](char& key) {
            if (key == 'd')
                key = '\0';
        };
        QTest::keyClick(shown.container, c.key);
        EXPECT_EQ(shown.keysDown, c.controlSees) << c.preview << " " << c.key;
        EXPECT_EQ(shown.typed, c.typed) << c.preview << " " << c.key;
        // The form's handler is set in every row, so it must stay silent exactly when KeyPreview
        // is off.
        EXPECT_EQ(formSaw.empty(), !c.preview);
    }
}

} // namespace
