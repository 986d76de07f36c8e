// The windowless DIB control: where it may live, bounds and children,
// InvalidateTime, hover through a mouse capture, focus by click, keys it
// wants, its paint steps and the auto-repeat.
#include <gtest/gtest.h>

#include <QTest>

#include "dib_control_fixtures.h"
#include "imaging/dib/dib_timer.h"
#include "imaging/widgets/control_list.h"

using namespace dibtest;

namespace {

TEST(DIBControl, NeedsAnOwnerWithAContainer)
{
    // The exception is caught by hand because the message text is checked too; FAIL ends the test
    // if the constructor returns normally.
    try {
        TBlockDIBControl control(nullptr);
        FAIL() << "no error";
    } catch (const EDIBControlError& error) {
        EXPECT_STREQ(error.what(), "Owner cannot be nil");
    }
    QWidget plain;
    try {
        TBlockDIBControl control(&plain);
        FAIL() << "no error";
    } catch (const EDIBControlError& error) {
        EXPECT_STREQ(error.what(), "Parent must be a TDIBContainer");
    }
    EXPECT_TRUE(plain.children().isEmpty()) << "no control is left behind";
}

TEST(DIBControl, AFormOwningAContainerPutsTheControlIntoIt)
{
    QWidget form;
    auto* container = new TDIBContainer(&form);
    // The owner passed is the form, not the container; the control looks up the container among
    // what the form owns.
    auto* control = new TBlockDIBControl(&form);
    EXPECT_EQ(control->Container(), container);

    TDIBContainer other(nullptr);
    auto* moved = new TBlockDIBControl(&other);
    // SetParent resolves a form to its container in the same way as the constructor does.
    moved->SetParent(&form);
    EXPECT_EQ(moved->Container(), container);
    QWidget plain;
    // A refused parent must leave the control where it was, so the container is checked again
    // after the throw.
    EXPECT_THROW(moved->SetParent(&plain), EDIBControlError);
    EXPECT_EQ(moved->Container(), container);
    moved->SetParent(nullptr);
    EXPECT_EQ(moved->parentWidget(), nullptr);
    // With no parent left, Qt will not delete the control, so the test has to.
    delete moved;
}

TEST(DIBControl, DefaultsAfterCreation)
{
    // The container is declared first so that the control is destroyed before it and leaves its
    // child list. In the other order the container would delete a control that lives on the stack.
    TDIBContainer container(nullptr);
    TBlockDIBControl control(&container);
    EXPECT_EQ(control.geometry(), QRect(0, 0, 32, 32));
    EXPECT_EQ(control.Opacity(), 255);
    EXPECT_EQ(control.DIBTabOrder(), -1);
    EXPECT_EQ(control.RepeatInterval(), 250u);
    EXPECT_FALSE(control.AutoRepeat());
    EXPECT_EQ(control.TemplateProperties(), (std::vector<std::string>{"Width", "Height"}));
    EXPECT_THROW(control.Canvas(), std::logic_error) << "no canvas outside a paint";
}

TEST(DIBControl, PureMoveKeepsInvalidateTimeResizeAndChangesStampIt)
{
    TDIBContainer container(nullptr);
    TBlockDIBControl control(&container);
    control.SetBounds(10, 10, 20, 20);
    const uint32_t stamped = control.InvalidateTime();
    // Only the position changes, from (10, 10) to (15, 12); the size stays 20 by 20, so the stamp
    // must hold.
    control.SetBounds(15, 12, 20, 20);
    EXPECT_EQ(control.InvalidateTime(), stamped);
    // One more pixel of width is enough to count as a resize and to renew the stamp.
    control.SetBounds(15, 12, 21, 20);
    const uint32_t resized = control.InvalidateTime();
    EXPECT_GT(resized, stamped);
    control.SetOpacity(10);
    // The comparison is strict and the changes follow each other at once, so a stamp taken from a
    // coarse clock alone could repeat and fail here.
    EXPECT_GT(control.InvalidateTime(), resized) << "two changes never share a stamp";
    const uint32_t faded = control.InvalidateTime();
    control.SetOpacity(10);
    EXPECT_EQ(control.InvalidateTime(), faded) << "an unchanged opacity is no change";
}

TEST(DIBControl, ChildrenMoveAlongButNotOnResize)
{
    TDIBContainer container(nullptr);
    auto* parent = new TBlockDIBControl(&container);
    auto* dibChild = new TBlockDIBControl(&container);
    auto* windowed = new QWidget(&container);
    parent->SetBounds(10, 10, 20, 20);
    dibChild->SetBounds(40, 40, 5, 5);
    windowed->setGeometry(60, 5, 8, 8);
    // Children() is a list separate from Qt parentage: all three widgets are Qt children of the
    // container, and the list decides which ones move along.
    parent->Children().Add(dibChild);
    parent->Children().Add(windowed);
    // A cycle back to the parent must not recurse.
    dibChild->Children().Add(parent);

    // The parent moves by (3, -2), and each child by the same amount: (40, 40) becomes (43, 38)
    // and (60, 5) becomes (63, 3).
    parent->SetBounds(13, 8, 20, 20);
    EXPECT_EQ(dibChild->geometry(), QRect(43, 38, 5, 5));
    EXPECT_EQ(windowed->geometry(), QRect(63, 3, 8, 8));
    // The parent lands exactly where it was asked to, so the cycle did not shift it a second time.
    EXPECT_EQ(parent->geometry(), QRect(13, 8, 20, 20));
    // The position stays the same and only the size grows, so there is no offset to hand on.
    parent->SetBounds(13, 8, 30, 30);
    EXPECT_EQ(dibChild->geometry(), QRect(43, 38, 5, 5));

    // Deleting a listed widget must also drop it from the list, or the next move would touch a
    // dead pointer.
    delete windowed;
    EXPECT_EQ(parent->Children().Count(), 1);
    // This move is by (-13, -8), which takes the remaining child from (43, 38) to (30, 30).
    parent->SetBounds(0, 0, 30, 30);
    EXPECT_EQ(dibChild->pos(), QPoint(30, 30));
}

TEST(DIBControl, PaintStepsRunInOrderOnThePlatformCanvas)
{
    TDIBContainer container(nullptr);
    container.SetBounds(0, 0, 40, 40);
    auto* control = new TBlockDIBControl(&container);
    std::string steps;
    control->OnPaintStart = [&steps] { steps += "start,"; };
    control->OnPaint = [&steps, control] {
        steps += "paint,";
        EXPECT_NO_THROW(control->Canvas());
    };
    control->OnPaintEnd = [&steps] { steps += "end"; };
    // Grabbing renders the container and its children at once, so the paint steps run without a
    // shown window or an event loop.
    container.grab();
    // Comparing the whole string checks the order and also that each step ran just once.
    EXPECT_EQ(steps, "start,paint,end");
    EXPECT_EQ(control->PaintDIB(), nullptr) << "the scratch DIB is only lent";
}

TEST(DIBControl, HoverStaysThroughTheCaptureAndLeavesAtTheRelease)
{
    TShownContainer shown(200, 100);
    auto* control = new TBlockDIBControl(shown.container);
    control->SetBounds(10, 10, 30, 30);
    int enters = 0, leaves = 0;
    control->OnMouseEnter = [&enters] { ++enters; };
    control->OnMouseLeave = [&leaves] { ++leaves; };
    shown.Show();
    QTest::mouseMove(control, QPoint(5, 5));
    QTest::mousePress(control, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(control->Hovering());
    // The point is relative to the control, so it is (110, 60) in the container: still inside its
    // 200 by 100 area but well outside the 30 by 30 control.
    QTest::mouseMove(control, QPoint(100, 50)); // outside, button held
    EXPECT_TRUE(control->Hovering());
    // The two states part here: MouseInside follows the pointer, while Hovering lasts as long as
    // the button is held.
    EXPECT_FALSE(control->MouseInside());
    EXPECT_EQ(leaves, 0);
    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(100, 50));
    // Queued events get a chance to run before the hover state is checked after the release.
    shown.Settle();
    EXPECT_FALSE(control->Hovering());
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(leaves, 1);
}

TEST(DIBControl, ClickFocusesOnlyControlsInTheTabOrder)
{
    struct Case {
        int tabOrder;
        bool focused;
    };
    // Order -1 is outside the tab order and 0 is the first place in it; the click itself must
    // count in both cases.
    for (const Case& c : {Case{-1, false}, Case{0, true}}) {
        TShownContainer shown;
        auto* control = new TBlockDIBControl(shown.container);
        control->SetBounds(10, 10, 30, 30);
        control->SetDIBTabOrder(c.tabOrder);
        int clicks = 0;
        control->OnClick = [&clicks] { ++clicks; };
        shown.Show();
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(control->Focused(), c.focused) << "tab order " << c.tabOrder;
        // The container's active control has to agree with the control's own view of the focus.
        EXPECT_EQ(shown.container->ActiveDIBControl() == control, c.focused);
        control->setEnabled(false);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(clicks, 1) << "a disabled control is not clicked";
        EXPECT_FALSE(control->Focused()) << "disabling takes the focus away";
    }
}

TEST(DIBControl, DialogCodeOfTheWantedKeys)
{
    struct Case {
        TWantedKeys keys;
        int code;
    };
    TDIBContainer container(nullptr);
    TBlockDIBControl control(&container);
    // Arrows give 1 and Tab gives 2, and together they add up to 3. wkAll gives 4 and covers the
    // rest, so wkAll with wkTab stays at 4 instead of becoming 6.
    for (const Case& c : {Case{wkArrows, 1}, Case{0, 0}, Case{wkTab, 2}, Case{wkTab | wkArrows, 3},
                          Case{wkAll, 4}, Case{wkAll | wkTab, 4}}) {
        control.WantedKeys = c.keys;
        // The message goes straight to Perform, which writes the answer into Result, so neither a
        // window nor focus is needed.
        TDIBMessage message{TDIBMsg::WM_GETDLGCODE};
        control.Perform(message);
        EXPECT_EQ(message.Result, c.code) << int(c.keys);
    }
}

TEST(DIBControl, AutoRepeatResendsThePressUntilStopped)
{
    TDIBContainer container(nullptr);
    TBlockDIBControl control(&container);
    control.SetAutoRepeat(true);
    control.SetRepeatInterval(40);
    std::vector<QPoint> presses;
    control.OnMouseDown = [&presses](TMouseButton, TShiftState, int x, int y) {
        presses.emplace_back(x, y);
    };
    // The last two values are the mouse position, here (3, 4).
    TDIBMessage press{TDIBMsg::WM_LBUTTONDOWN, 0, 3, 4};
    control.Perform(press);
    EXPECT_TRUE(control.RepeatTimer().Enabled());
    EXPECT_EQ(control.RepeatTimer().Interval(), 40u);
    TDIBMessage move{TDIBMsg::WM_MOUSEMOVE, 0, 6, 7};
    control.Perform(move);
    // This drops the press already reported at (3, 4), so what is counted next comes from the
    // repeat alone.
    presses.clear();
    // The tick is called by hand, so the test does not have to wait out the 40 ms interval.
    control.RepeatTimer().Timer();
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0], QPoint(6, 7)) << "the repeat follows the mouse";
    control.StopAutoRepeat();
    // A tick that still arrives after the stop must not send another press, so the count stays at
    // 1.
    control.RepeatTimer().Timer();
    EXPECT_EQ(presses.size(), 1u);
    EXPECT_FALSE(control.RepeatTimer().Enabled());
    TDIBMessage release{TDIBMsg::WM_LBUTTONUP, 0, 3, 4};
    // Pressing again starts the repeat anew after the explicit stop, which gives the release
    // something to end.
    control.Perform(press);
    control.Perform(release);
    EXPECT_FALSE(control.RepeatTimer().Enabled()) << "the release ends the repeat";
}

} // namespace
