// DIB features: the registry by class name, the items and their dispatch,
// moving by mouse and arrow keys, the hover highlight and shaped hit tests.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdint>
#include <numeric>
#include <vector>

#include "dib_control_fixtures.h"
#include "imaging/widgets/control_list.h"
#include "imaging/widgets/dib_feature.h"
#include "imaging/widgets/dib_feature_highlight.h"
#include "imaging/widgets/dib_feature_moveable.h"
#include "imaging/widgets/dib_feature_shapeable.h"
#include "test_support.h"

using namespace dibtest;

namespace {

// Counts the messages it sees and stops those it is told to.
class TCountingFeature : public TDIBFeature {
public:
    explicit TCountingFeature(std::string name = "TCountingFeature") : name_(std::move(name)) {}
    std::string ClassName() const override { return name_; }
    void ControlMessage(TDIBMessage& message, bool& handled) override
    {
        ++Seen;
        // Assigned both ways, so a message other than Stop is passed on even if handled came in
        // true.
        handled = message.Msg == Stop;
    }
    int Seen = 0;
    // No test here sends CM_DIALOGCHAR, so with this default the counter lets the messages
    // through.
    TDIBMsg Stop = TDIBMsg::CM_DIALOGCHAR;

private:
    std::string name_;
};

struct FeatureFixture : ::testing::Test {
    TDIBContainer container{nullptr};
    TBlockDIBControl* control = nullptr;

    void SetUp() override
    {
        container.SetBounds(0, 0, 200, 200);
        control = new TBlockDIBControl(&container);
        control->SetBounds(50, 50, 40, 30);
    }
    // The registry outlives a single test; without the reset a class registered in one test would
    // still be found by the next.
    void TearDown() override { ResetDIBFeatureRegistry(); }

    // Hands the message straight to Perform, with no window or event loop involved. x and y count
    // from the control's own corner.
    void Send(TDIBMsg msg, int x = 0, int y = 0, int key = 0)
    {
        TDIBMessage message{msg, key, x, y};
        control->Perform(message);
    }
};

// --- registry and items

TEST_F(FeatureFixture, BuiltInFeaturesAreFoundByNameInAnyCase)
{
    for (const char* name : {"TMoveableDIB", "tmoveabledib", "THIGHLIGHTDIB", "TShapeableDIB"}) {
        const TDIBFeatureClass* found = FindDIBFeature(name);
        ASSERT_NE(found, nullptr) << name;
        // The requests differ from the class's own spelling in case, so the lengths are compared
        // and not the text. The created object is a temporary that lives to the end of the
        // statement.
        EXPECT_EQ(found->Create()->ClassName().size(), std::string(name).size());
    }
    EXPECT_EQ(FindDIBFeature("TNoSuchDIB"), nullptr);
    EXPECT_EQ(FindDIBFeature(""), nullptr);
}

TEST_F(FeatureFixture, TheLatestRegistrationOfANameWins)
{
    // Registered in capitals and asked for in mixed case: the new entry must shadow the built-in
    // one in spite of the spelling.
    RegisterDIBFeature({"TMOVEABLEDIB", [] { return std::make_unique<TCountingFeature>(); }});
    TDIBFeature& feature = control->DIBFeatures().Add("TMoveableDIB");
    EXPECT_NE(dynamic_cast<TCountingFeature*>(&feature), nullptr);
    // The reset brings the built-in class back for later lookups. The counting feature made above
    // stays in its item.
    ResetDIBFeatureRegistry();
    EXPECT_NE(dynamic_cast<TMoveableDIB*>(&control->DIBFeatures().Add("TMoveableDIB")), nullptr);
}

TEST_F(FeatureFixture, UnknownClassNameRaisesAndKeepsTheFeature)
{
    TDIBFeatureItem& item = control->DIBFeatures().Add();
    item.SetFeatureClassName("THighlightDIB");
    TDIBFeature* before = item.Feature();
    try {
        item.SetFeatureClassName("TNoSuchDIB");
        FAIL() << "no error";
    } catch (const EFeatureError& error) {
        EXPECT_STREQ(error.what(), "TNoSuchDIB has not been registered");
    }
    EXPECT_EQ(item.Feature(), before);
    EXPECT_EQ(item.FeatureClassName(), "THighlightDIB");
    item.SetFeatureClassName("");
    EXPECT_EQ(item.Feature(), nullptr);
}

TEST_F(FeatureFixture, DisplayNamesAndFeatureControl)
{
    struct Case {
        const char* className;
        const char* display;
    };
    // The first case names no class, so its item has a display name but no feature, and the guard
    // below skips the control check for it. "Highlight dib" ends in small letters, unlike the
    // other two, and the comparison is exact.
    for (const Case& c :
         {Case{"", "DIB feature"}, Case{"TMoveableDIB", "Moveable DIB"},
          Case{"THighlightDIB", "Highlight dib"}, Case{"TShapeableDIB", "Shapeable DIB"}}) {
        TDIBFeatureItem& item = control->DIBFeatures().Add();
        item.SetFeatureClassName(c.className);
        EXPECT_EQ(item.GetDisplayName(), c.display);
        if (item.Feature() != nullptr) {
            EXPECT_EQ(item.Feature()->FeatureControl(), control);
        }
    }
}

TEST_F(FeatureFixture, DisabledItemKeepsItsFeatureButSeesNothing)
{
    RegisterDIBFeature({"TCountingFeature", [] { return std::make_unique<TCountingFeature>(); }});
    TDIBFeatureItem& item = control->DIBFeatures().Add();
    item.SetFeatureClassName("TCountingFeature");
    auto* feature = static_cast<TCountingFeature*>(item.Feature());
    Send(TDIBMsg::WM_MOUSEMOVE);
    EXPECT_EQ(feature->Seen, 1);
    item.Enabled = false;
    Send(TDIBMsg::WM_MOUSEMOVE);
    EXPECT_EQ(item.Feature(), feature);
    EXPECT_EQ(feature->Seen, 1);
}

TEST_F(FeatureFixture, DispatchStopsAtTheFeatureThatHandled)
{
    RegisterDIBFeature({"TCountingFeature", [] { return std::make_unique<TCountingFeature>(); }});
    auto& first = static_cast<TCountingFeature&>(control->DIBFeatures().Add("TCountingFeature"));
    auto& second = static_cast<TCountingFeature&>(control->DIBFeatures().Add("TCountingFeature"));
    // The first feature swallows key-down messages, so neither the second one nor OnKeyDown gets
    // the press. The key-up is not its Stop message and travels on to the second.
    first.Stop = TDIBMsg::WM_KEYDOWN;
    int keys = 0;
    control->OnKeyDown = [&keys](int&, TShiftState) { ++keys; };
    Send(TDIBMsg::WM_KEYDOWN, 0, 0, 'A');
    EXPECT_EQ(first.Seen, 1);
    EXPECT_EQ(second.Seen, 0);
    EXPECT_EQ(keys, 0) << "a handled message does not reach the control";
    Send(TDIBMsg::WM_KEYUP, 0, 0, 'A');
    EXPECT_EQ(second.Seen, 1);
}

TEST_F(FeatureFixture, AssignCopiesEnabledClassAndProperties)
{
    TDIBFeatureItem& source = control->DIBFeatures().Add();
    source.SetFeatureClassName("TMoveableDIB");
    source.Enabled = false;
    auto* moveable = static_cast<TMoveableDIB*>(source.Feature());
    moveable->SnapSize = 7;
    moveable->AllowVertical = false;
    TDIBFeatureItem& dest = control->DIBFeatures().Add();
    source.AssignTo(dest);
    EXPECT_FALSE(dest.Enabled);
    auto* copy = dynamic_cast<TMoveableDIB*>(dest.Feature());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, moveable);
    EXPECT_EQ(copy->SnapSize, 7);
    EXPECT_FALSE(copy->AllowVertical);
    // Properties are copied between features of one class; a highlight as the target of a moveable
    // feature is refused with an exception.
    THighlightDIB highlight;
    EXPECT_THROW(moveable->AssignTo(highlight), std::runtime_error);
}

// --- moving

struct DragCase {
    uint8_t snap;
    int dx, dy;
    bool allowHorizontal, allowVertical;
    int movedX, movedY;
};

class MoveableDragTest : public FeatureFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(MoveableDragTest, ControlFollowsTheMouseInSnapSteps)
{
    const DragCase& c = GetParam();
    auto& feature = static_cast<TMoveableDIB&>(control->DIBFeatures().Add("TMoveableDIB"));
    feature.SnapSize = c.snap;
    feature.AllowHorizontal = c.allowHorizontal;
    feature.AllowVertical = c.allowVertical;
    Send(TDIBMsg::WM_LBUTTONDOWN, 5, 5);
    EXPECT_TRUE(feature.Moving());
    Send(TDIBMsg::WM_MOUSEMOVE, 5 + c.dx, 5 + c.dy);
    EXPECT_EQ(control->Left(), 50 + c.movedX);
    EXPECT_EQ(control->Top(), 50 + c.movedY);
    EXPECT_EQ(control->Width(), 40);
    Send(TDIBMsg::WM_LBUTTONUP, 5, 5);
    EXPECT_FALSE(feature.Moving());
    Send(TDIBMsg::WM_MOUSEMOVE, 30, 30);
    EXPECT_EQ(control->Left(), 50 + c.movedX) << "no move after the release";
}

// The shift is cut down to whole snap steps toward zero: with step 10, 17 gives 10, -17 gives -10
// and 9 gives 0. Step 0 acts like step 1, so 17 gives 17. An axis that is not allowed stays put
// while the other still snaps, 12 to 10 with step 5.
INSTANTIATE_TEST_SUITE_P(Drags, MoveableDragTest,
                         ::testing::Values(DragCase{10, 17, 0, true, true, 10, 0},
                                           DragCase{10, -17, 0, true, true, -10, 0},
                                           DragCase{10, 9, -9, true, true, 0, 0},
                                           DragCase{1, 17, -3, true, true, 17, -3},
                                           DragCase{0, 17, 4, true, true, 17, 4},
                                           DragCase{5, 12, 12, false, true, 0, 10},
                                           DragCase{1, 12, 12, true, false, 12, 0}));

struct KeyCase {
    // 37 to 40 are the Windows virtual key codes for left, up, right and down; 'A' stands for a
    // key that moves nothing.
    int key;
    uint8_t snap;
    bool allowHorizontal, allowVertical;
    int movedX, movedY;
};

class MoveableKeyTest : public FeatureFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MoveableKeyTest, ArrowKeysMoveBySnapSize)
{
    const KeyCase& c = GetParam();
    auto& feature = static_cast<TMoveableDIB&>(control->DIBFeatures().Add("TMoveableDIB"));
    feature.SnapSize = c.snap;
    feature.AllowHorizontal = c.allowHorizontal;
    feature.AllowVertical = c.allowVertical;
    Send(TDIBMsg::WM_KEYDOWN, 0, 0, c.key);
    EXPECT_EQ(control->Left(), 50 + c.movedX);
    EXPECT_EQ(control->Top(), 50 + c.movedY);
}

// One press moves one snap step: 39 with step 4 gives 4 to the right. Step 0 gives no movement
// here, although a drag with step 0 follows the mouse pixel by pixel.
INSTANTIATE_TEST_SUITE_P(
    Keys, MoveableKeyTest,
    ::testing::Values(KeyCase{37, 1, true, true, -1, 0}, KeyCase{38, 1, true, true, 0, -1},
                      KeyCase{39, 4, true, true, 4, 0}, KeyCase{40, 4, true, true, 0, 4},
                      KeyCase{37, 0, true, true, 0, 0}, KeyCase{40, 0, true, true, 0, 0},
                      KeyCase{39, 4, false, true, 0, 0}, KeyCase{38, 4, true, false, 0, 0},
                      KeyCase{'A', 4, true, true, 0, 0}));

TEST_F(FeatureFixture, MoveBegunWithTheRightButtonIgnoresLeftReleases)
{
    auto& feature = static_cast<TMoveableDIB&>(control->DIBFeatures().Add("TMoveableDIB"));
    feature.MouseButtons = MouseButtonBit(mbRight);
    Send(TDIBMsg::WM_LBUTTONDOWN, 5, 5);
    EXPECT_FALSE(feature.Moving()) << "left is not a move button";
    Send(TDIBMsg::WM_RBUTTONDOWN, 5, 5);
    EXPECT_TRUE(feature.Moving());
    // A move ends with the release of the button that began it; ending at the left release would
    // cut this drag short before the move below.
    Send(TDIBMsg::WM_LBUTTONUP, 5, 5);
    EXPECT_TRUE(feature.Moving());
    Send(TDIBMsg::WM_MOUSEMOVE, 8, 5);
    EXPECT_EQ(control->Left(), 53);
    Send(TDIBMsg::WM_RBUTTONUP, 5, 5);
    EXPECT_FALSE(feature.Moving());
}

TEST_F(FeatureFixture, BorderBandsOfANarrowControlStartNoMove)
{
    auto& feature = static_cast<TMoveableDIB&>(control->DIBFeatures().Add("TMoveableDIB"));
    control->SetBounds(50, 50, 10, 30); // narrower than twice the border
    // With y = 15 in a height of 30 both presses keep clear of the top and bottom bands, so x
    // decides. At x = 4 the point is in the left band, 0 to 7, and no move starts. At x = 9 it is
    // past that band, and a move starts although the right edge is 1 pixel away.
    feature.BorderSize = 8;
    Send(TDIBMsg::WM_LBUTTONDOWN, 4, 15); // within 8 of both side edges
    EXPECT_FALSE(feature.Moving());
    Send(TDIBMsg::WM_LBUTTONDOWN, 9, 15); // beyond the left band
    EXPECT_TRUE(feature.Moving());
}

TEST_F(FeatureFixture, DraggingWithTheMouseCarriesTheChildrenAlong)
{
    QWidget window;
    window.resize(200, 200);
    // The window now counts the container as its child and would delete it, though it is a fixture
    // member. That is why the test takes the parent away again before the window goes out of
    // scope.
    container.setParent(&window);
    container.show();
    // Its widget parent is the container, just like control's, so Qt itself would leave it behind.
    // The entry in Children is what makes it follow.
    auto* child = new TBlockDIBControl(&container);
    child->SetBounds(100, 100, 10, 10);
    control->Children().Add(child);
    control->DIBFeatures().Add("TMoveableDIB");
    window.show();
    (void)QTest::qWaitForWindowExposed(&window, vxtest::GenerousWaitMs);
    QTest::mousePress(control, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(control, QPoint(12, 9));
    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(12, 9));
    // The grip at 5, 5 goes to 12, 9: 7 right and 4 down, added to 50, 50 here and to the child's
    // 100, 100 below.
    EXPECT_EQ(control->pos(), QPoint(57, 54));
    EXPECT_EQ(child->pos(), QPoint(107, 104));
    container.setParent(nullptr);
}

// --- highlight

struct HighlightCase {
    // Becomes the suffix of the test name, which GoogleTest limits to letters, digits and
    // underscores.
    const char* name;
    bool focused, hovering;
    TDIBMsg msg;
    int expectedOpacity;
};

class HighlightTest : public FeatureFixture, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(HighlightTest, OpacityFollowsHoverAndFocus)
{
    const HighlightCase& c = GetParam();
    control->SetOpacity(100);
    if (c.focused)
        control->TakeFocus();
    if (c.hovering)
        Send(TDIBMsg::CM_MOUSEENTER);
    ASSERT_EQ(control->Focused(), c.focused);
    ASSERT_EQ(control->Hovering(), c.hovering);
    // The feature comes now, so what happened above was not highlighted.
    auto& feature = static_cast<THighlightDIB&>(control->DIBFeatures().Add("THighlightDIB"));
    feature.HighlightOpacity = 230;
    Send(c.msg);
    EXPECT_EQ(control->Opacity(), c.expectedOpacity);
}

// Mouse or focus arriving alone lifts 100 to 230. If the control is already focused or hovered,
// the other one changes nothing, and a leave without an earlier highlight keeps 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, HighlightTest,
    ::testing::Values(HighlightCase{"enter", false, false, TDIBMsg::CM_MOUSEENTER, 230},
                      HighlightCase{"focus", false, false, TDIBMsg::WM_SETFOCUS, 230},
                      HighlightCase{"enter_focused", true, false, TDIBMsg::CM_MOUSEENTER, 100},
                      HighlightCase{"focus_hovering", false, true, TDIBMsg::WM_SETFOCUS, 100},
                      HighlightCase{"leave_unhighlighted", false, true, TDIBMsg::CM_MOUSELEAVE,
                                    100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeatureFixture, HighlightComesAndGoesWithTheMouse)
{
    // 100 is the value to come back to. If the second enter below stored the opacity again, it
    // would save 255 and the leave would stay there.
    control->SetOpacity(100);
    static_cast<THighlightDIB&>(control->DIBFeatures().Add("THighlightDIB")).HighlightOpacity = 255;
    Send(TDIBMsg::CM_MOUSEENTER);
    EXPECT_EQ(control->Opacity(), 255);
    Send(TDIBMsg::CM_MOUSEENTER); // a second enter keeps what to come back to
    Send(TDIBMsg::CM_MOUSELEAVE);
    EXPECT_EQ(control->Opacity(), 100);
    Send(TDIBMsg::WM_SETFOCUS);
    EXPECT_EQ(control->Opacity(), 255);
    // Focus already holds the highlight, so this enter and leave must not end it; the loss of
    // focus then brings back 100.
    Send(TDIBMsg::CM_MOUSEENTER);
    Send(TDIBMsg::CM_MOUSELEAVE);
    EXPECT_EQ(control->Opacity(), 255) << "hover changes nothing while focused";
    Send(TDIBMsg::WM_KILLFOCUS);
    EXPECT_EQ(control->Opacity(), 100);
}

// --- shape

struct ShapeFixture : FeatureFixture {
    TShapeableDIB* shape = nullptr;
    void SetUp() override
    {
        FeatureFixture::SetUp();
        // White all round a red square at 10..29 x 10..19.
        control->Blocks = {{Rect(0, 0, 40, 30), clWhite}, {Rect(10, 10, 30, 20), clRed}};
        shape = static_cast<TShapeableDIB*>(&control->DIBFeatures().Add("TShapeableDIB"));
    }
};

TEST_F(ShapeFixture, AutoModeTreatsTheBottomLeftColourAsTransparent)
{
    struct Point {
        int x, y;
        bool hit;
    };
    // The pixel at 0, 29 is white, so white is cut out. The points test both sides of the red
    // edges: 10, 10 and 29, 19 are its first and last pixels, x = 9 and x = 30 lie one column
    // outside.
    for (const Point& p : {Point{0, 0, false}, Point{9, 15, false}, Point{10, 10, true},
                           Point{29, 19, true}, Point{30, 19, false}, Point{39, 29, false}})
        EXPECT_EQ(control->HitTest(p.x, p.y), p.hit) << p.x << "," << p.y;
}

TEST_F(ShapeFixture, FixedModeUsesTheGivenColour)
{
    // Set before the first hit test, which builds the shape, so the shape is made with these
    // values. With red cut out the answers are the reverse of automatic mode.
    shape->TransparentMode = TTransparentMode::tmFixed;
    shape->TransparentColor = clRed;
    EXPECT_TRUE(control->HitTest(0, 0));
    EXPECT_FALSE(control->HitTest(15, 15));
}

TEST_F(ShapeFixture, ShapeIsRebuiltAfterAChangeButNotAfterAMove)
{
    // This first hit test builds the shape by painting the control, so the count taken next
    // already includes that paint.
    EXPECT_TRUE(control->HitTest(15, 15));
    const int paints = control->Paints;
    control->SetBounds(60, 60, 40, 30);
    EXPECT_TRUE(control->HitTest(15, 15));
    EXPECT_EQ(control->Paints, paints) << "a pure move keeps the shape";
    // Assigning Blocks is a plain change of data; Invalidate is what marks the picture as changed.
    // The bottom left stays white, so just the red 0..4 x 0..4 is solid afterwards.
    control->Blocks = {{Rect(0, 0, 40, 30), clWhite}, {Rect(0, 0, 5, 5), clRed}};
    control->Invalidate();
    EXPECT_FALSE(control->HitTest(15, 15));
    EXPECT_TRUE(control->HitTest(2, 2));
    EXPECT_EQ(control->PaintDIB(), nullptr) << "the shape's DIB is not left behind";
}

// A control whose invalidate clock reads what the test sets, so each change
// stamps a known number.
class TSetClockControl : public TBlockDIBControl {
public:
    using TBlockDIBControl::TBlockDIBControl;
    // Invalidate stamps the control with this value, which InvalidateTime then returns.
    uint32_t Clock = 0;

protected:
    uint32_t InvalidateClock() const override { return Clock; }
};

TEST_F(ShapeFixture, ANewShapeIsBuiltWhateverStampTheControlCarries)
{
    // A player's control may carry any stamp when its shape feature comes:
    // 0 before its first change, every millisecond of a run's first seconds,
    // or one of a long run. None may pass for a shape already built.
    std::vector<uint32_t> stamps(3001);
    std::iota(stamps.begin(), stamps.end(), 0u);
    stamps.insert(stamps.end(), {65535u, 65536u, UINT32_MAX});
    auto* timed = new TSetClockControl(&container);
    timed->Blocks = {{Rect(0, 0, 32, 32), clWhite}, {Rect(10, 10, 20, 20), clRed}};
    for (uint32_t stamp : stamps) {
        // Stamp 0 is tested on a control not yet invalidated, so it has to come first: from 1 on
        // the old stamp is overwritten.
        if (stamp > 0) {
            timed->Clock = stamp;
            timed->Invalidate();
        }
        ASSERT_EQ(timed->InvalidateTime(), stamp);
        timed->DIBFeatures().Add("TShapeableDIB");
        const bool cornerHit = timed->HitTest(0, 0);
        const QRegion mask = timed->mask();
        // Leaves the list empty, so the next round starts with a new feature, again at index 0.
        // The hit result and the mask are read before the feature goes.
        timed->DIBFeatures().Delete(0);
        ASSERT_FALSE(cornerHit) << "stamp " << stamp;
        ASSERT_TRUE(mask.contains(QPoint(15, 15)) && !mask.contains(QPoint(0, 0)))
            << "stamp " << stamp;
    }
}

TEST_F(ShapeFixture, ClicksOnTheTransparentPartReachTheControlBeneath)
{
    QWidget window;
    window.resize(200, 200);
    container.setParent(&window);
    container.show();
    auto* beneath = new TBlockDIBControl(&container);
    beneath->SetBounds(50, 50, 40, 30);
    // Siblings created later lie on top, so this one has to be put under control for the mask to
    // matter.
    beneath->stackUnder(control);
    int aboveClicks = 0, beneathClicks = 0;
    control->OnClick = [&aboveClicks] { ++aboveClicks; };
    beneath->OnClick = [&beneathClicks] { ++beneathClicks; };
    window.show();
    (void)QTest::qWaitForWindowExposed(&window, vxtest::GenerousWaitMs);
    container.grab(); // a paint builds the shape and the widget's mask
    // The mouse goes to the widget under it, which the mask decides.
    for (QPoint at : {QPoint(52, 52), QPoint(65, 65)}) { // white corner, red square
        // The container sits at 0, 0 of the window, so the points hold in both. Less control's 50,
        // 50 they are 2, 2 on white and 15, 15 on red.
        QWidget* target = window.childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, at));
    }
    EXPECT_EQ(beneathClicks, 1);
    EXPECT_EQ(aboveClicks, 1);
    container.setParent(nullptr);
}

} // namespace
