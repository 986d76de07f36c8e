// What every dx control shares: draw state from mouse and focus, repaint
// rules, modal results, style managers, layout kinds and the dither's own
// random sequence.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/program_world.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/dx_style_manager.h"
#include "controls/widgets/dx_tool_button.h"
#include "dx_test_support.h"
#include "model/random.h"
#include "model/world.h"
#include "platform/form.h"
#include "support/screen_driver.h"

namespace {

using Counted = dxtest::PaintCounter<TdxButton>;

// Two buttons on an active window whose focus starts on a line edit.
struct Shown {
    // Owns the three widgets below as its children and deletes them, so a test needs no cleanup of
    // its own.
    QWidget window;
    QLineEdit* edit;
    Counted* first;
    Counted* second;
    Shown()
    {
        window.resize(200, 80);
        edit = new QLineEdit(&window);
        edit->setGeometry(10, 50, 80, 20);
        first = new Counted(&window);
        first->SetBounds(10, 10, 73, 21);
        second = new Counted(&window);
        second->SetBounds(100, 10, 73, 21);
        EXPECT_TRUE(dxtest::ShowActive(window));
        // Focus starts away from both buttons, so a test can see a press take it. The pending
        // paints are then worked off to give the counters a steady start.
        edit->setFocus();
        dxtest::Settle();
    }
};

TEST(DxCustomControl, RedrawLockedSkipsEveryRepaintUntilUnlocked)
{
    Shown s;
    const int before = s.first->paints;
    // Hovering, the new caption and the disabling all happen under the lock. The three changes are
    // made up for by a single repaint after the unlock, not by one each.
    s.first->LockRedraw();
    dxtest::Hover(*s.first);
    s.first->SetCaption("Other");
    s.first->SetEnabled(false);
    dxtest::Settle();
    EXPECT_EQ(s.first->paints, before);
    EXPECT_TRUE(s.first->DrawState() & dsHot) << "the state still changes";
    s.first->UnlockRedraw();
    dxtest::Settle();
    EXPECT_EQ(s.first->paints, before + 1);
}

TEST(DxCustomControl, HoverRepaintsButMovingWithinDoesNot)
{
    Shown s;
    int enters = 0, leaves = 0;
    s.first->OnMouseEnter = [&] { ++enters; };
    s.first->OnMouseLeave = [&] { ++leaves; };
    // Parks the mouse outside both buttons, which lie in rows 10 to 30. The next move is then a
    // real entry, and the count is read only after this one has settled.
    QTest::mouseMove(&s.window, QPoint(5, 40));
    dxtest::Settle();
    int before = s.first->paints;
    QTest::mouseMove(s.first, QPoint(20, 10));
    dxtest::Settle();
    EXPECT_EQ(s.first->DrawState(), dsHot);
    EXPECT_EQ(s.first->paints, before + 1);
    before = s.first->paints;
    // Both points lie inside the button, so the draw state stays dsHot and there is nothing new to
    // paint.
    QTest::mouseMove(s.first, QPoint(30, 12));
    QTest::mouseMove(s.first, QPoint(40, 14));
    dxtest::Settle();
    EXPECT_EQ(s.first->paints, before);
    QTest::mouseMove(&s.window, QPoint(5, 40));
    dxtest::Settle();
    EXPECT_EQ(s.first->DrawState(), 0);
    EXPECT_EQ(s.first->paints, before + 1);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(leaves, 1);
}

TEST(DxCustomControl, RightButtonDoesNotPress)
{
    Shown s;
    QTest::mousePress(s.first, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(s.first->DrawState() & dsPressed);
    EXPECT_FALSE(s.first->Clicking());
    QTest::mousePress(s.first, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(s.first->Clicking());
    // Any button's release ends a pending left press.
    QTest::mouseRelease(s.first, Qt::RightButton, {}, QPoint(500, 500));
    EXPECT_FALSE(s.first->Clicking());
    EXPECT_FALSE(s.first->DrawState() & dsPressed);
}

TEST(DxCustomControl, DragEndingOnAnotherDxControlMakesItHot)
{
    Shown s;
    int entered = 0;
    s.second->OnMouseEnter = [&] { ++entered; };
    // The press and the release are both sent to the first button. The second gets no mouse event
    // of its own here, yet must end up hot and fire its enter event once.
    QTest::mousePress(s.first, Qt::LeftButton, {}, QPoint(5, 5));
    // (100 + 20, 10 + 5) in the window: inside the second button.
    QTest::mouseRelease(s.first, Qt::LeftButton, {}, QPoint(110, 5));
    EXPECT_FALSE(s.first->DrawState() & dsPressed);
    EXPECT_TRUE(s.second->DrawState() & dsHot);
    EXPECT_EQ(entered, 1);
}

TEST(DxCustomControl, FocusLossClearsPressedAndFocused)
{
    Shown s;
    QTest::mousePress(s.first, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(s.first->hasFocus()) << "a press takes the focus";
    // The mask leaves dsHot out, since this test makes no claim about hovering.
    EXPECT_EQ(s.first->DrawState() & (dsPressed | dsFocused), dsPressed | dsFocused);
    // Asked of the second button while the first has the focus: the answer depends on the focused
    // widget, not on the control that is asked.
    EXPECT_TRUE(s.second->ActiveIsDxControl());
    s.edit->setFocus();
    EXPECT_EQ(s.first->DrawState() & (dsPressed | dsFocused), 0);
    EXPECT_FALSE(s.second->ActiveIsDxControl());
    // Ends the press that the focus change cut short, so no held button carries over into a later
    // test.
    QTest::mouseRelease(s.first, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST(DxCustomControl, ClickHandsItsModalResultToTheForm)
{
    TForm form("ResultForm", "Result");
    form.resize(200, 100);
    auto* ok = new TdxButton(&form);
    ok->SetBounds(10, 10, 73, 21);
    ok->SetModalResult(mrOk);
    auto* box = new TdxCheckbox(&form);
    box->SetBounds(10, 40, 150, 17);
    form.show();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    // The check box was given no modal result, so its click leaves the form's result at mrNone.
    EXPECT_EQ(form.ModalResult(), mrNone);
    QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form.ModalResult(), mrOk);
    // Modal: a 0 result keeps the form open, mrOk closes it.
    form.hide();
    // The click above left mrOk in the form. Clearing it means that the result of ShowModal can
    // only come from the clicks made in the callback.
    form.SetModalResult(mrNone);
    int checks = 0;
    // Has to be registered beforehand, because ShowModal doesn't return until the form closes.
    vxtest::WhenModal([&](TForm&) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
        // Adds 1 only if the form is still open after the check box click. The later check for 1
        // also proves that the callback ran.
        checks += form.isVisible();
        QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(5, 5));
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(checks, 1);
    // A control without a form has nowhere to hand its result.
    TdxButton alone(nullptr);
    alone.SetModalResult(mrCancel);
    int clicks = 0;
    alone.OnClick = [&] { ++clicks; };
    alone.Click();
    EXPECT_EQ(clicks, 1);
}

TEST(DxCustomControl, VersionAndRedrawEvents)
{
    TdxButton button(nullptr);
    EXPECT_TRUE(button.Version().ends_with("2.0.1"));
    // Setting a version has no effect: the same ending is read back afterwards.
    button.SetVersion("9.9");
    EXPECT_TRUE(button.Version().ends_with("2.0.1"));
    EXPECT_EQ(button.RedrawEvents(), reTextChanged | reEnabledChanged | reFocusChanged |
                                         reMouseDown | reMouseEnter | reMouseLeave | reMouseUp |
                                         reParentColorChanged);
    TdxStyleManager manager(nullptr);
    EXPECT_EQ(manager.Version(), button.Version());
}

TEST(DxStyleManager, ThemeReachesRegisteredControls)
{
    TdxStyleManager manager(nullptr);
    TdxCheckbox box(nullptr);
    int changes = 0;
    manager.OnThemeChanged = [&] { ++changes; };
    box.SetStyleManager(&manager);
    manager.SetTheme(OfficeXP);
    // Setting the same theme again is no change, so the event count stays at 1.
    manager.SetTheme(OfficeXP);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.EffectiveTheme(), OfficeXP);
    // Once it opts out, the control falls back to its own theme, still WindowsXP. That one is then
    // set to OfficeXP, and the manager's later switch to WindowsXP doesn't reach it.
    box.Style().SetUseStyleManager(false);
    EXPECT_EQ(box.EffectiveTheme(), WindowsXP);
    box.Style().SetTheme(OfficeXP);
    manager.SetTheme(WindowsXP);
    EXPECT_EQ(box.EffectiveTheme(), OfficeXP);
}

TEST(DxStyleManager, ReplacingAndDestroyingLeaveNoEntries)
{
    TdxStyleManager first(nullptr), second(nullptr);
    auto box = std::make_unique<TdxCheckbox>(nullptr);
    TdxButton button(nullptr);
    box->SetStyleManager(&first);
    button.SetStyleManager(&first);
    // The box is already registered and is passed twice more, yet the list stays at two entries: a
    // control is entered once.
    first.AddControls({box.get(), box.get()});
    EXPECT_EQ(first.StyledControls().size(), 2u);
    // A control belongs to one manager at a time, so joining the second takes it off the first
    // one's list.
    box->SetStyleManager(&second);
    EXPECT_EQ(first.StyledControls(), std::vector<TdxCustomStyleControl*>{&button});
    EXPECT_EQ(second.StyledControls(), std::vector<TdxCustomStyleControl*>{box.get()});
    // A dying control takes itself off its manager's list, which would otherwise keep a dangling
    // pointer.
    box.reset();
    EXPECT_TRUE(second.StyledControls().empty());
    EXPECT_EQ(first.StyledControls().size(), 1u);
    first.RemoveControls({&button});
    EXPECT_TRUE(first.StyledControls().empty());
}

TEST(DxStyleManager, OnlyTheControlsOwnManagerGoingAwayClearsIt)
{
    TdxButton button(nullptr);
    auto own = std::make_unique<TdxStyleManager>(nullptr);
    auto other = std::make_unique<TdxStyleManager>(nullptr);
    button.SetStyleManager(own.get());
    other.reset();
    EXPECT_EQ(button.StyleManager(), own.get());
    // The manager clears the button's pointer as it goes, and the button then uses its own theme.
    own.reset();
    EXPECT_EQ(button.StyleManager(), nullptr);
    EXPECT_EQ(button.EffectiveTheme(), WindowsXP);
}

TEST(DxLayoutKinds, BuildFromALayoutTable)
{
    // The button, check box and tool button name Row as their parent, and their positions count
    // from its corner, not from the form's.
    static const TControlSpec layout[] = {
        {ckdxContainer, "Row", "", 0, 0, 200, 60, "Row caption", {}},
        {ckdxButton, "StartButton", "Row", 5, 5, 73, 21, "&Start", {}},
        {ckdxCheckbox, "WeekendBox", "Row", 5, 30, 120, 17, "Weekends", {}},
        {ckdxToolButton, "CloseButton", "Row", 180, 2, 40, 40, "", {}},
        {ckdxStyleManager, "Styles", "", 0, 0, 0, 0, "", {}},
    };
    TForm form("LayoutForm", "Layout");
    BuildControls(form, layout);
    TdxContainer* row;
    TdxButton* start;
    TdxCheckbox* box;
    TdxToolButton* close;
    Bind(row, form, "Row");
    Bind(start, form, "StartButton");
    Bind(box, form, "WeekendBox");
    Bind(close, form, "CloseButton");
    EXPECT_EQ(row->Caption(), "Row caption");
    EXPECT_EQ(start->Caption(), "&Start");
    EXPECT_EQ(start->parentWidget(), row);
    EXPECT_EQ(box->geometry(), QRect(5, 30, 120, 17));
    // The table asks for 40 by 40, but the tool button keeps to its size of 15 by 15.
    EXPECT_EQ(close->size(), QSize(15, 15));
    EXPECT_NE(FindControl(form, "Styles"), nullptr);
    // The name exists but belongs to a check box. Bind checks the class as well as the name and
    // throws instead of handing out a pointer of the wrong type.
    TdxButton* wrongClass = nullptr;
    EXPECT_THROW(Bind(wrongClass, form, "WeekendBox"), TMissingControl);

    // A player's clicks through the screen driver.
    int starts = 0;
    start->OnClick = [&] { ++starts; };
    form.show();
    EXPECT_TRUE(vxtest::Click(form, "StartButton"));
    EXPECT_TRUE(vxtest::Click(form, "WeekendBox"));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(box->Checked());
}

TEST(DxDither, PaintingLeavesTheGameSequenceAlone)
{
    // Notes the first number that follows this seed, then rewinds to the same start. If painting
    // drew even one number from the world's generator, the next one would differ. The range of 1
    // << 30 makes a chance match very unlikely.
    World().Random.SetSeed(99);
    World().Random.Randomize();
    const int expected = World().Random.Next(1 << 30);
    World().Random.SetSeed(99);
    World().Random.Randomize();
    {
        QWidget window;
        auto* button = new TdxButton(&window);
        button->SetBounds(0, 0, 120, 40);
        auto* box = new TdxCheckbox(&window);
        box->SetBounds(0, 50, 120, 17);
        dxtest::Grab(window);
        // A second grab at a new size covers repainting after a resize too, and the window is
        // destroyed before the number is compared.
        button->resize(150, 50);
        dxtest::Grab(window);
    }
    EXPECT_EQ(World().Random.Next(1 << 30), expected);
    // The world outlives this test, so the fixed seed must not stay behind for the next one.
    World().Random.ClearSeed();
}

} // namespace
