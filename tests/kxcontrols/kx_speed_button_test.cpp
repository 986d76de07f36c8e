// The speed button: faces in each state, clicks by mouse, groups, the
// repeat timer, the drop-down menu and hover events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QMenu>
#include <QTest>
#include <stdexcept>

#include "kx_test_support.h"
#include "kxcontrols/widgets/kx_speed_button.h"
#include "platform/layout.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

using kxtest::PixelAt;
using kxtest::Rendered;

// TColor holds blue in the high byte and red in the low one, so 0x0000FF is red and this face
// colour has red 0xD4, green 0xD0 and blue 0xC8.
constexpr TColor kFace = 0xC8D0D4;
constexpr TColor kHighlight = 0xFFFFFF;
constexpr TColor kShadow = 0x808080;
constexpr TColor kFrame = 0x000000;
constexpr TColor kButtonRed = 0x0000FF;

// A 60 x 40 button without caption holding the test glyph: the glyph sits
// centred at (22, 12) inside a raised face, at (23, 13) when pushed in.
struct ButtonFixture : ::testing::Test {
    // The form is the parent of the fixture's buttons and deletes them with itself, so the plain
    // pointers here and in derived fixtures need no delete.
    std::unique_ptr<TForm> form = kxtest::ShownForm();
    TKxSpeedButton* button = nullptr;
    int clicks = 0;

    void SetUp() override
    {
        button = MakeButton("KxButton", 10, 10);
        button->SetGlyph(*kxtest::TestGlyph());
    }

    // Every button made here counts into the same clicks, so in the group tests the number is a
    // total over all of them.
    TKxSpeedButton* MakeButton(const char* name, int left, int top)
    {
        auto* made = new TKxSpeedButton(form.get(), name);
        made->SetBounds(left, top, 60, 40);
        made->OnClick = [this] { ++clicks; };
        made->show();
        return made;
    }

    QImage Shown() { return Rendered(*button); }
};

// Sending the event directly makes hovering independent of where the real pointer is.
void Enter(QWidget& widget)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&widget, &enter);
}

void Leave(QWidget& widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

TEST_F(ButtonFixture, NewButtonHasThePartDefaults)
{
    // Built apart from the fixture, whose MakeButton would already have changed the size.
    TKxSpeedButton fresh(nullptr);
    EXPECT_EQ(fresh.width(), 25);
    EXPECT_EQ(fresh.height(), 25);
    EXPECT_TRUE(fresh.GrayedInactive());
    EXPECT_EQ(fresh.Spacing(), 1);
    EXPECT_EQ(fresh.Margin(), -1);
    EXPECT_EQ(fresh.InitPause, 500);
    EXPECT_EQ(fresh.RepeatInterval, 100);
    EXPECT_EQ(fresh.Layout(), blGlyphTop);
    EXPECT_EQ(fresh.Style(), bsAutoDetect);
    EXPECT_TRUE(fresh.MarkDropDown());
    EXPECT_EQ(fresh.NumGlyphs(), 1);
    EXPECT_EQ(fresh.Alignment(), taCenter);
    EXPECT_EQ(fresh.FaceState(), sbsUp);
}

TEST_F(ButtonFixture, UpFaceIsRaisedWithTheGlyphCentred)
{
    // Two rings form the frame: the outer one from highlight to black, the inner one from face to
    // shadow. Inside them the face is 54 x 34 at (3, 3), so the 16 x 16 glyph starts at 3 + 19 =
    // 22 and 3 + 9 = 12.
    const QImage face = Shown();
    EXPECT_EQ(PixelAt(face, 0, 0), kHighlight);
    EXPECT_EQ(PixelAt(face, 59, 39), kFrame);
    EXPECT_EQ(PixelAt(face, 1, 1), kFace);
    EXPECT_EQ(PixelAt(face, 58, 38), kShadow);
    // Glyph pixel (4, 4), since 26 - 22 and 16 - 12 are both 4. The later tests look for the same
    // pixel again.
    EXPECT_EQ(PixelAt(face, 26, 16), kFrame); // the glyph's black line
    EXPECT_EQ(PixelAt(face, 26, 17), kButtonRed);
    EXPECT_EQ(PixelAt(face, 22, 12), kFace); // its fuchsia ground is masked
}

TEST_F(ButtonFixture, HeldDownFaceIsSunkAndTheGlyphMoves)
{
    // The press is left open while the face is drawn, because the release raises the button again.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(button->FaceState(), sbsDown);
    const QImage face = Shown();
    EXPECT_EQ(PixelAt(face, 0, 0), kFrame);
    EXPECT_EQ(PixelAt(face, 59, 39), kHighlight);
    EXPECT_EQ(PixelAt(face, 1, 1), kShadow);
    EXPECT_EQ(PixelAt(face, 58, 38), kFace);
    // The black pixel has moved by one in both directions. Its old place now shows glyph pixel (3,
    // 3), which is masked ground.
    EXPECT_EQ(PixelAt(face, 27, 17), kFrame);
    EXPECT_EQ(PixelAt(face, 26, 16), kFace);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(button->FaceState(), sbsUp);
    EXPECT_EQ(PixelAt(Shown(), 0, 0), kHighlight);
}

TEST_F(ButtonFixture, DisabledFaceShowsTheEngravedOutlineOnly)
{
    button->setEnabled(false);
    const QImage face = Shown();
    EXPECT_EQ(button->FaceState(), sbsDisabled);
    EXPECT_EQ(PixelAt(face, 0, 0), kHighlight);   // the frame stays raised
    EXPECT_EQ(PixelAt(face, 26, 16), kShadow);    // the black line in shadow
    EXPECT_EQ(PixelAt(face, 27, 17), kHighlight); // its highlight below right
    EXPECT_EQ(PixelAt(face, 28, 19), kFace);      // the red square is gone
    button->setEnabled(true);
    EXPECT_EQ(PixelAt(Shown(), 26, 17), kButtonRed);
    EXPECT_EQ(button->FaceState(), sbsUp);
}

TEST_F(ButtonFixture, FlatButtonShowsNoFrameAndAGreyGlyphUntilHovered)
{
    button->SetFlat(true);
    QImage face = Shown();
    EXPECT_EQ(PixelAt(face, 0, 0), kFace);
    EXPECT_EQ(PixelAt(face, 59, 39), kFace);
    // Pure red weighs 0.299 in the usual grey formula: 0.299 * 255 is about 76, or 0x4C. Black
    // comes out as black, so only the red pixel tells the two pictures apart.
    EXPECT_EQ(PixelAt(face, 26, 17), 0x4C4C4C); // red in grey
    EXPECT_EQ(PixelAt(face, 26, 16), kFrame);   // black stays black

    Enter(*button);
    ASSERT_TRUE(button->Hovered());
    face = Shown();
    EXPECT_EQ(PixelAt(face, 0, 0), kHighlight); // one raised ring
    EXPECT_EQ(PixelAt(face, 59, 39), kShadow);
    EXPECT_EQ(PixelAt(face, 1, 1), kFace);
    EXPECT_EQ(PixelAt(face, 26, 17), kButtonRed);

    // The pointer has to be gone first, or the colours could come from hovering and not from the
    // option.
    Leave(*button);
    // Without GrayedInactive the flat button keeps its colours.
    button->SetGrayedInactive(false);
    face = Shown();
    EXPECT_EQ(PixelAt(face, 0, 0), kFace);
    EXPECT_EQ(PixelAt(face, 26, 17), kButtonRed);
}

TEST_F(ButtonFixture, TogglingFlatBlinksBetweenFrameAndNoFrame)
{
    // The second round starts from a button that has been flat before, so a picture kept from the
    // first round would show up as a wrong pixel.
    for (int blink = 0; blink < 2; ++blink) {
        button->SetFlat(true);
        EXPECT_EQ(PixelAt(Shown(), 0, 0), kFace) << blink;
        EXPECT_EQ(PixelAt(Shown(), 26, 17), 0x4C4C4C) << blink;
        button->SetFlat(false);
        EXPECT_EQ(PixelAt(Shown(), 0, 0), kHighlight) << blink;
        EXPECT_EQ(PixelAt(Shown(), 26, 17), kButtonRed) << blink;
    }
}

TEST_F(ButtonFixture, TransparentButtonShowsItsParentBehindTheFace)
{
    QPalette colors = form->palette();
    colors.setColor(QPalette::Window, ToQColor(0x336699));
    form->setPalette(colors);
    // Flat as well as transparent, because a raised frame would cover the corner pixel that is
    // sampled below.
    button->SetFlat(true);
    button->SetTransparent(true);
    const QImage face = Shown();
    EXPECT_EQ(PixelAt(face, 0, 0), 0x336699u);
    EXPECT_EQ(PixelAt(face, 22, 12), 0x336699u); // masked glyph ground too
    EXPECT_EQ(PixelAt(face, 26, 16), kFrame);
}

TEST_F(ButtonFixture, ClickFiresOnceAndSetsTheFormsModalResult)
{
    button->ModalResult = 6;
    ASSERT_TRUE(vxtest::Click(*form, "KxButton"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form->ModalResult(), 6);
    // A result of 0 is written to the form like any other: the second click replaces the 6 from
    // the first.
    button->ModalResult = 0;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(form->ModalResult(), 0);
}

TEST_F(ButtonFixture, DisabledButtonDoesNotClick)
{
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 0);
    // The press must leave no trace either, or the button could act on a release after it is
    // enabled again.
    EXPECT_FALSE(button->LeftPressed());
}

TEST_F(ButtonFixture, RightAndMiddleButtonsDoNotClick)
{
    QTest::mouseClick(button, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(button, Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonFixture, ReleaseOnTheBottomEdgeClicksOnTheRightEdgeNot)
{
    struct Case {
        QPoint release;
        int clicks;
    };
    const Case cases[] = {
        {QPoint(30, 40), 1}, // y = ClientHeight counts as inside
        {QPoint(60, 20), 0}, // x = ClientWidth does not
        {QPoint(59, 39), 1}, {QPoint(0, 0), 1},   {QPoint(30, 41), 0},
        {QPoint(-1, 20), 0}, {QPoint(30, -1), 0},
    };
    for (const Case& c : cases) {
        // All the cases share one button, so the count starts afresh for each.
        clicks = 0;
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(30, 20));
        // The release goes to the button even when the point is outside, as Qt does for the widget
        // that took the press. The button has to judge the position itself.
        QTest::mouseRelease(button, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(clicks, c.clicks) << c.release.x() << ", " << c.release.y();
        EXPECT_EQ(button->FaceState(), sbsUp);
    }
}

TEST_F(ButtonFixture, DraggingOutRaisesTheFaceAndBackInLowersIt)
{
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(30, 20));
    QTest::mouseMove(button, QPoint(80, 20));
    EXPECT_EQ(button->FaceState(), sbsUp);
    // y 40 is the bottom edge, which counts as inside here just as it does for a release.
    QTest::mouseMove(button, QPoint(30, 40));
    EXPECT_EQ(button->FaceState(), sbsDown);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(clicks, 1);
}

struct GroupFixture : ButtonFixture {
    TKxSpeedButton* second = nullptr;
    TKxSpeedButton* third = nullptr;
    TKxSpeedButton* other = nullptr; // another group

    void SetUp() override
    {
        // The base has to run first: it creates the button that joins the group below.
        ButtonFixture::SetUp();
        second = MakeButton("KxSecond", 80, 10);
        third = MakeButton("KxThird", 150, 10);
        other = MakeButton("KxOther", 220, 10);
        for (TKxSpeedButton* b : {button, second, third})
            b->SetGroupIndex(1);
        other->SetGroupIndex(2);
    }
};

TEST_F(GroupFixture, PressingAnotherButtonOfTheGroupRaisesTheFirst)
{
    // SetDown lowers a button without clicking it, which is why the count at the end is 2 and not
    // 3.
    other->SetDown(true);
    ASSERT_TRUE(vxtest::Click(*form, "KxButton"));
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(button->FaceState(), sbsExclusive);
    ASSERT_TRUE(vxtest::Click(*form, "KxSecond"));
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(button->FaceState(), sbsUp);
    EXPECT_TRUE(second->Down());
    EXPECT_FALSE(third->Down());
    EXPECT_TRUE(other->Down()); // another group is left alone
    EXPECT_EQ(clicks, 2);
}

TEST_F(GroupFixture, WithoutAllowAllUpTheDownButtonStaysDown)
{
    second->SetDown(true);
    // The group must keep one button down, so this write is ignored. Only another button of the
    // group could raise this one.
    second->SetDown(false);
    EXPECT_TRUE(second->Down());
    ASSERT_TRUE(vxtest::Click(*form, "KxSecond"));
    EXPECT_TRUE(second->Down());
    EXPECT_EQ(clicks, 1); // it still clicks
}

TEST_F(GroupFixture, AllowAllUpIsSharedAcrossTheGroupAndLetsTheButtonUp)
{
    second->SetDown(true);
    // Set on one button, the option reaches all three with group index 1. The click below then
    // raises the second, which was the only one down.
    button->SetAllowAllUp(true);
    EXPECT_TRUE(third->AllowAllUp());
    EXPECT_TRUE(second->AllowAllUp());
    EXPECT_FALSE(other->AllowAllUp());
    ASSERT_TRUE(vxtest::Click(*form, "KxSecond"));
    EXPECT_FALSE(second->Down());
    for (TKxSpeedButton* b : {button, second, third})
        EXPECT_FALSE(b->Down());
}

TEST_F(GroupFixture, DownButtonFaceIsSunkAndCheckered)
{
    button->SetDown(true);
    const QImage face = Shown();
    EXPECT_EQ(PixelAt(face, 0, 0), kFrame);
    EXPECT_EQ(PixelAt(face, 1, 1), kShadow);
    // The checkered ground alternates face and highlight pixels.
    const TColor a = PixelAt(face, 4, 4), b = PixelAt(face, 5, 4), c = PixelAt(face, 5, 5);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, c);
    EXPECT_TRUE((a == kFace && b == kHighlight) || (a == kHighlight && b == kFace));
    EXPECT_EQ(PixelAt(face, 27, 17), kFrame); // glyph pushed in by one
}

TEST(KxSpeedButtonDown, UngroupedButtonIsNeverDown)
{
    TKxSpeedButton button(nullptr);
    // Without a group index there is no group to be down in, so the write has no effect.
    button.SetDown(true);
    EXPECT_FALSE(button.Down());
}

// A double click as the window system delivers it: press, release, the
// second press as a double click, release.
void DoubleClick(QWidget& widget)
{
    const QPoint at(5, 5);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, widget.mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &second);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, at);
}

TEST_F(GroupFixture, DoubleClickReportsOnlyWhenDown)
{
    int doubles = 0;
    button->OnDblClick = [&] { ++doubles; };
    // The first click puts the grouped button down, so the second press finds it down and reports.
    // Without AllowAllUp the second release leaves it there.
    DoubleClick(*button);
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(doubles, 1);
    // Index 0 takes the button out of its group, so it cannot stay down and must not report.
    // Adding 100 would show at once which handler ran.
    other->SetGroupIndex(0);
    other->OnDblClick = [&] { doubles += 100; };
    DoubleClick(*other);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(clicks, 4); // each release clicks
}

TEST_F(ButtonFixture, PressAndClickClicksOnceAndComesBackUp)
{
    button->PressAndClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->FaceState(), sbsUp);
    button->setEnabled(false);
    // A disabled button ignores the call entirely, so the count stays at 1.
    button->PressAndClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(GroupFixture, PressAndClickTogglesAGroupedButtonAndClicksOnce)
{
    button->PressAndClick();
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(clicks, 1);
    // Pressing from code follows the group rules of a mouse click: the second goes down and raises
    // the first.
    second->PressAndClick();
    EXPECT_TRUE(second->Down());
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonFixture, HoldingWithAllowTimerRepeatsAfterTheFirstPause)
{
    button->SetAllowTimer(true);
    button->InitPause = 500;
    button->RepeatInterval = 100;
    QElapsedTimer held;
    // The clock starts before the press, so the measured time is never shorter than the real hold.
    // That keeps both limits below valid.
    held.start();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(30, 20));
    // Nothing before the first pause is over: a loaded machine can only
    // make the first tick later. (Timers may fire a little early.)
    ASSERT_TRUE(vxtest::ProcessEventsUntil([&] { return clicks >= 1; }));
    EXPECT_GE(held.elapsed(), 450);
    ASSERT_TRUE(vxtest::ProcessEventsUntil([&] { return clicks >= 3; }));
    // No events run between these two reads, so the time and the tick count belong together.
    const qint64 heldMs = held.elapsed();
    const int ticks = clicks;
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(30, 20));
    // The release's own click; the ticks no closer than the interval.
    EXPECT_EQ(clicks, ticks + 1);
    // The first tick is allowed from 450 ms and later ones every 90 ms, a tenth under the
    // settings. Held for 700 ms, that permits 1 + 250 / 90 = 3 ticks.
    EXPECT_LE(ticks, 1 + (heldMs - 450) / 90);
    const int afterRelease = clicks;
    // 250 ms would hold two more ticks at 100 ms, so an unchanged count shows that the release
    // stopped the timer.
    QTest::qWait(250);
    EXPECT_EQ(clicks, afterRelease);
    ASSERT_NE(button->AutoRepeatTimer(), nullptr);
    EXPECT_FALSE(button->AutoRepeatTimer()->Enabled());
    // The timer exists only while the option is on; switching it off removes the object, so a
    // pointer to it must not be kept.
    button->SetAllowTimer(false);
    EXPECT_EQ(button->AutoRepeatTimer(), nullptr);
}

TEST_F(ButtonFixture, RepeatClicksNothingWhileThePointerIsOutside)
{
    button->SetAllowTimer(true);
    button->InitPause = 50;
    button->RepeatInterval = 20;
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(30, 20));
    QTest::mouseMove(button, QPoint(90, 20));
    // With a first pause of 50 ms and 20 ms between ticks, this wait has room for about eleven
    // ticks. Each must find the pointer outside and skip its click, and the release outside adds
    // none.
    QTest::qWait(250);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(90, 20));
    EXPECT_EQ(clicks, 0);
}

// Exposes the repeat tick, so a test can make a click throw inside it.
class TickingButton : public TKxSpeedButton {
public:
    using TKxSpeedButton::RepeatTick;
    using TKxSpeedButton::TKxSpeedButton;
};

TEST(KxSpeedButtonRepeat, AThrowingClickStopsTheRepeatAndPassesOn)
{
    auto form = kxtest::ShownForm();
    auto* button = new TickingButton(form.get());
    button->SetBounds(0, 0, 40, 40);
    button->show();
    button->SetAllowTimer(true);
    button->InitPause = 10000; // no real tick during the test
    button->OnClick = [] { throw std::runtime_error("click failed"); };
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_NE(button->AutoRepeatTimer(), nullptr);
    EXPECT_TRUE(button->AutoRepeatTimer()->Enabled());
    // Called directly, the tick throws straight into the test. From a real timer the exception
    // would have to pass through Qt's event loop, which does not support that.
    EXPECT_THROW(button->RepeatTick(), std::runtime_error);
    EXPECT_FALSE(button->AutoRepeatTimer()->Enabled());
    // The release clicks once more, so the throwing handler has to be gone before it.
    button->OnClick = nullptr;
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST_F(ButtonFixture, HoverEventsFireOnceAndNotWhenDisabled)
{
    int entered = 0, left = 0;
    button->OnMouseEnter = [&] { ++entered; };
    button->OnMouseLeave = [&] { ++left; };
    Enter(*button);
    // A repeated enter without a leave between must not count again; the button remembers that it
    // is hovered. The same holds for the second leave below.
    Enter(*button);
    EXPECT_EQ(entered, 1);
    Leave(*button);
    Leave(*button);
    EXPECT_EQ(left, 1);
    button->setEnabled(false);
    Enter(*button);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(button->Hovered());
}

TEST_F(ButtonFixture, DropDownMenuOpensBelowInsteadOfClicking)
{
    TPopupMenu menu(form.get());
    int chosen = 0;
    menu.Add("First", [&] { ++chosen; });
    button->SetDropDownMenu(&menu);
    bool showingDuringMenu = false;
    // The hook gets the menu when it is due to open and picks the first entry, so the test does
    // not wait for a user.
    SetPopupMenuHook([&](QMenu& shown) {
        showingDuringMenu = button->MenuShowing();
        shown.actions().first()->trigger();
    });
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(30, 20));
    // The hook outlives this test unless it is cleared, and it refers to local variables here.
    SetPopupMenuHook(nullptr);
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(showingDuringMenu);
    EXPECT_FALSE(button->MenuShowing());
    // The press went to the menu, so OnClick stays silent, and afterwards the button is up and not
    // left pushed in.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(menu.PopupComponent(), button);
    EXPECT_EQ(button->FaceState(), sbsUp);
}

TEST_F(ButtonFixture, DropDownMarkIsDrawnRightOfTheGlyph)
{
    TPopupMenu menu(form.get());
    menu.Add("First");
    // Glyph above, no caption: the glyph makes room for the mark and the
    // mark's top row starts one pixel right of it, at half its height.
    button->SetDropDownMenu(&menu);
    QImage face = Shown();
    // Face 54 x 34 at (3, 3): the glyph with its 6-pixel room is 22 wide,
    // so it sits at x 3 + 27 - 11 = 19, y 3 + 9 = 12; the mark at (36, 20).
    EXPECT_EQ(PixelAt(face, 36, 19), kFrame);
    EXPECT_EQ(PixelAt(face, 42, 19), kFrame);
    // The top row has its ends at 36 and 42, and three rows lower only the tip at x 39 is left.
    // The face colour beside it at 38 confirms the narrowing.
    EXPECT_EQ(PixelAt(face, 39, 22), kFrame);
    EXPECT_EQ(PixelAt(face, 38, 22), kFace);
    button->SetMarkDropDown(false);
    face = Shown();
    // x 42 is the telling point: without the mark the 16-wide glyph sits at 22 and ends at 37, so
    // it cannot colour this pixel.
    EXPECT_EQ(PixelAt(face, 42, 19), kFace);
}

TEST(KxButtonFrame, FramesByStateFlatnessAndStyle)
{
    // A green that no frame colour uses, so a pixel still showing it was not painted.
    constexpr TColor kUntouched = 0x00FF00;
    struct Case {
        const char* what;
        bool down, flat;
        TButtonStyle style;
        // The samples are (0, 0), (19, 19), (1, 1) and (18, 18): both corners of the outer ring,
        // then both of the inner one.
        TColor topLeft, bottomRight, inner, innerBottomRight;
        // The rectangle that PaintButtonFrame leaves for the content. In a 20 x 20 surface, 3 to
        // 17 means three pixels lost on each side, 2 to 18 means two.
        TRect face;
    };
    const Case cases[] = {
        {"up new", false, false, bsNew, kHighlight, kFrame, kFace, kShadow, {3, 3, 17, 17}},
        {"up new flat",
         false,
         true,
         bsNew,
         kHighlight,
         kShadow,
         kUntouched,
         kUntouched,
         {2, 2, 18, 18}},
        {"up auto", false, false, bsAutoDetect, kHighlight, kFrame, kFace, kShadow, {3, 3, 17, 17}},
        {"up old", false, false, bsWin31, kFrame, kFrame, kHighlight, kShadow, {3, 3, 17, 17}},
        {"up old flat",
         false,
         true,
         bsWin31,
         kHighlight,
         kFrame,
         kUntouched,
         kUntouched,
         {2, 2, 18, 18}},
        {"down new", true, false, bsNew, kFrame, kHighlight, kShadow, kFace, {3, 3, 17, 17}},
        {"down new flat",
         true,
         true,
         bsNew,
         kFrame,
         kHighlight,
         kUntouched,
         kUntouched,
         {2, 2, 18, 18}},
        // The old pressed look: a shadow line on the left and top only.
        {"down old", true, false, bsWin31, kFrame, kFrame, kShadow, kUntouched, {2, 2, 18, 18}},
        {"down old flat",
         true,
         true,
         bsWin31,
         kFrame,
         kHighlight,
         kUntouched,
         kUntouched,
         {2, 2, 18, 18}},
    };
    for (const Case& c : cases) {
        QImage surface(20, 20, QImage::Format_ARGB32);
        // Refilled for each case, so nothing from the frame before can pass for this one.
        surface.fill(ToQColor(kUntouched));
        TCanvas canvas(surface);
        EXPECT_EQ(PaintButtonFrame(canvas, Rect(0, 0, 20, 20), c.down, c.flat, c.style), c.face)
            << c.what;
        EXPECT_EQ(PixelAt(surface, 0, 0), c.topLeft) << c.what;
        EXPECT_EQ(PixelAt(surface, 19, 19), c.bottomRight) << c.what;
        EXPECT_EQ(PixelAt(surface, 1, 1), c.inner) << c.what;
        EXPECT_EQ(PixelAt(surface, 18, 18), c.innerBottomRight) << c.what;
    }
}

TEST_F(ButtonFixture, AcceleratorClicksAnEnabledButtonOnly)
{
    button->SetCaption("&Go");
    // The key goes to the form, not to the button, so the form has to find the button by the
    // letter after the ampersand.
    QTest::keyClick(form.get(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
    button->setEnabled(false);
    QTest::keyClick(form.get(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
}

TEST(KxSpeedButtonLayout, KindBuildsAButtonFromATableRow)
{
    TForm form("Form_row", "Row");
    const TControlSpec rows[] = {
        {ckKxSpeedButton, "SpeedButton1", "", 40, 50, 113, 65, "Test Done, press here", {}},
    };
    BuildControls(form, rows);
    TKxSpeedButton* button = nullptr;
    // Bind looks the new button up by the name in the row and fills the pointer, which is null
    // until then. The form owns the button.
    Bind(button, form, "SpeedButton1");
    EXPECT_EQ(button->Caption(), "Test Done, press here");
    // The row's numbers are left, top, width and height, in the order QRect takes them.
    EXPECT_EQ(button->geometry(), QRect(40, 50, 113, 65));
}

} // namespace
