// Snapshots of an animated container and the transition between them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "imaging/dib/dib_anim_transition.h"
#include "imaging/dib/dib_snapshot.h"
#include "imaging/dib/dib_template_property.h"
#include "imaging/dib/dib_timer.h"

namespace {

// A control with bounds, an alignment and a few published properties that
// counts how often each is set.
class FakeControl : public TDIBAnimTarget {
public:
    // Setters write the field and bump the shared sets counter, so a test can tell a skipped write
    // from one that stored the same value again. The lambdas capture this, so a copied control
    // would still read and write the original's fields.
    FakeControl()
    {
        props_.Add(OrdinalProperty(
            "Opacity", "Byte", [this] { return opacity; },
            [this](int64_t v) {
                opacity = static_cast<int>(v);
                ++sets;
            }));
        props_.Add(OrdinalProperty(
            "Angle", "TAngle", [this] { return angle; },
            [this](int64_t v) {
                angle = static_cast<int>(v);
                ++sets;
            }));
        props_.Add(BooleanProperty(
            "Visible", [this] { return visible; },
            [this](bool v) {
                visible = v;
                ++sets;
            }));
    }
    TDIBRect BoundsRect() const override { return bounds; }
    void SetBounds(int l, int t, int w, int h) override
    {
        // The rectangle stores edges while the arguments give a size: 10, 20, 100, 50 becomes 10,
        // 20, 110, 70.
        bounds = {l, t, l + w, t + h};
        ++boundsSets;
    }
    TDIBAlign Align() const override { return align; }
    TDIBPublishedProperties& PublishedProperties() override { return props_; }

    TDIBRect bounds{10, 20, 110, 70}; // 100 x 50
    TDIBAlign align = TDIBAlign::alNone;
    int opacity = 255, angle = 0, sets = 0, boundsSets = 0;
    bool visible = true;

private:
    TDIBPublishedProperties props_;
};

// Builds a snapshot entry by hand, without a container. The entry holds the control's address, so
// c must outlive it.
TDIBSnapShotControl Entry(FakeControl& c, std::vector<TDIBControlProperty> props)
{
    TDIBSnapShotControl e;
    e.Control = &c;
    e.Properties = std::move(props);
    return e;
}

// Neither entry has a Width, so the width comes from the control's current bounds: Left goes to
// 138 and Right follows to 238, still 100 apart.
TEST(SnapShotControl, LeftWithoutWidthMovesAndKeepsTheWidth)
{
    FakeControl c;
    auto start = Entry(c, {{"Left", "10"}});
    // Spelled in capitals while the start entry has Left, so the two pair up only if names are
    // compared without regard to case.
    auto target = Entry(c, {{"LEFT", "265"}});
    start.ApplyStep(target, 128); // 10 + 255 * 128 div 255
    EXPECT_EQ(c.bounds, (TDIBRect{138, 20, 238, 70}));
}

// Left and Top are in neither entry and stay at 10, 20. Right and Bottom follow from the new size:
// 10 + 200 = 210 and 20 + 150 = 170.
TEST(SnapShotControl, WidthAndHeightGrowFromTheLeftTopCorner)
{
    FakeControl c;
    auto start = Entry(c, {{"Width", "100"}, {"Height", "50"}});
    auto target = Entry(c, {{"Width", "200"}, {"Height", "150"}});
    start.ApplyStep(target, 255);
    EXPECT_EQ(c.bounds, (TDIBRect{10, 20, 210, 170}));
}

struct AlignCase {
    TDIBAlign align;
    TDIBRect expected;
};

class AlignTable : public testing::TestWithParam<AlignCase> {};

// Start 10,20 100x50; target 30,40 60x90 at the end of the transition.
TEST_P(AlignTable, AnAlignedSideStays)
{
    FakeControl c;
    c.align = GetParam().align;
    auto start = Entry(c, {{"Left", "10"}, {"Top", "20"}, {"Width", "100"}, {"Height", "50"}});
    auto target = Entry(c, {{"Left", "30"}, {"Top", "40"}, {"Width", "60"}, {"Height", "90"}});
    start.ApplyStep(target, 255);
    EXPECT_EQ(c.bounds, GetParam().expected);
}

// alTop keeps left, top and width and takes the new height, so the bottom is 20 + 90 = 110.
// alBottom takes top 40 and height 90. alLeft takes the width alone, 10 + 60 = 70, and alRight
// takes left 30 and width 60. alClient and alCustom leave the bounds untouched.
INSTANTIATE_TEST_SUITE_P(ByAlign, AlignTable,
                         testing::Values(AlignCase{TDIBAlign::alNone, {30, 40, 90, 130}},
                                         AlignCase{TDIBAlign::alTop, {10, 20, 110, 110}},
                                         AlignCase{TDIBAlign::alBottom, {10, 40, 110, 130}},
                                         AlignCase{TDIBAlign::alLeft, {10, 20, 70, 70}},
                                         AlignCase{TDIBAlign::alRight, {30, 20, 90, 70}},
                                         AlignCase{TDIBAlign::alClient, {10, 20, 110, 70}},
                                         AlignCase{TDIBAlign::alCustom, {10, 20, 110, 70}}));

// True and False cannot be interpolated, so the value switches in one go. Progress 128 still gives
// the start value; 129 is the first to give the target's.
TEST(SnapShotControl, NonNumericPropertyStepsAfterTheMidpoint)
{
    FakeControl c;
    auto start = Entry(c, {{"Visible", "True"}});
    auto target = Entry(c, {{"Visible", "False"}});
    start.ApplyStep(target, 128);
    EXPECT_TRUE(c.visible);
    start.ApplyStep(target, 129);
    EXPECT_FALSE(c.visible);
}

TEST(SnapShotControl, SetsOnlyChangedPublishedPropertiesAndSkipsTheRest)
{
    FakeControl c;
    // Opacity at progress 128 is 0 + 255 * 128 div 255 = 128, which the control already has, so
    // the first step has nothing to write.
    c.opacity = 128;
    auto start = Entry(c, {{"Opacity", "0"}, {"Color", "0"}, {"Angle", "10"}});
    auto target = Entry(c, {{"Opacity", "255"}, {"Color", "255"}});
    start.ApplyStep(target, 128); // Opacity 128 already; Color unpublished; Angle not in target
    EXPECT_EQ(c.sets, 0);
    EXPECT_EQ(c.boundsSets, 0);
    start.ApplyStep(target, 255);
    EXPECT_EQ(c.opacity, 255);
    // Still the initial 0 and not the start entry's 10: a property missing from the target is not
    // reset to its start value.
    EXPECT_EQ(c.angle, 0);
    EXPECT_EQ(c.sets, 1);
}

TEST(ContainerSnapShot, ExcludedControlsAreLeftAlone)
{
    FakeControl a, b;
    TDIBContainerSnapShots shots;
    // This reference is used after the second Add, so the list must not move its snapshots when it
    // grows.
    TDIBContainerSnapShot& start = shots.Add();
    TDIBContainerSnapShot& target = shots.Add();
    start.AddControl(&a).AddProperty("Opacity", "0");
    start.AddControl(&b).AddProperty("Opacity", "0");
    target.AddControl(&a).AddProperty("Opacity", "200");
    target.AddControl(&b).AddProperty("Opacity", "200");
    std::vector<TDIBAnimTarget*> excluded{&b};
    start.ApplyStep(target, 255, &excluded);
    EXPECT_EQ(a.opacity, 200);
    // 255 is the value b was built with, so the start entry's 0 was not applied to it either.
    EXPECT_EQ(b.opacity, 255);
    // A null list excludes nobody, so b now moves too.
    start.ApplyStep(target, 255, nullptr);
    EXPECT_EQ(b.opacity, 200);
}

TEST(ContainerSnapShots, DisplayNamesCountUpAndARemovedControlFreesEmptiedSnapshots)
{
    FakeControl a, b;
    TDIBContainerSnapShots shots;
    TDIBContainerSnapShot& first = shots.Add();
    TDIBContainerSnapShot& second = shots.Add();
    EXPECT_EQ(first.DisplayName, "Snapshot #0");
    EXPECT_EQ(second.DisplayName, "Snapshot #1");
    first.AddControl(&a);
    first.AddControl(&a); // a control may appear twice; both entries go
    second.AddControl(&a);
    second.AddControl(&b);
    // This empties first, which is then deleted, so that reference must not be used below. The
    // other snapshot survives because it still holds b, and it moves to index 0.
    shots.RemoveControl(&a);
    ASSERT_EQ(shots.Count(), 1);
    EXPECT_EQ(shots.Items(0).DisplayName, "Snapshot #1");
    EXPECT_EQ(shots.Items(0).FindControl(&a), nullptr);
    EXPECT_NE(shots.Items(0).FindControl(&b), nullptr);
    // One snapshot is left, so a name built from the count would repeat #1. The numbering carries
    // on instead.
    EXPECT_EQ(shots.Add().DisplayName, "Snapshot #2");
}

TEST(ContainerSnapShots, AssignCopiesNamesAndValues)
{
    FakeControl a;
    TDIBContainerSnapShots source, copy;
    TDIBContainerSnapShot& s = source.Add();
    s.DisplayName = "start";
    s.AddControl(&a).AddProperty("Left", "556");
    copy.Assign(source);
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.Items(0).DisplayName, "start");
    ASSERT_NE(copy.Items(0).FindControl(&a), nullptr);
    EXPECT_EQ(copy.Items(0).FindControl(&a)->FindProperty("left")->Value, "556");
    // The copy has an entry of its own, though both entries refer to the same control.
    EXPECT_NE(copy.Items(0).FindControl(&a), source.Items(0).FindControl(&a));
}

// A timer backend whose ticks the test gives by hand.
class ManualTimers : public TDIBTimerBackend {
public:
    // Registers itself as the global timer backend for as long as it lives, so it must be built
    // before a transition starts a timer.
    ManualTimers() { SetDIBTimerBackend(this); }
    ~ManualTimers() override { SetDIBTimerBackend(nullptr); }
    // Holds one callback at a time; a second start replaces the first. Counting before returning
    // makes the first handle 1, so a handle of 0 is not given out.
    uintptr_t StartTimer(uint32_t interval, std::function<void()> t) override
    {
        tick = std::move(t);
        lastInterval = interval;
        return ++started;
    }
    // The handle is ignored because one callback is kept. An empty tick then tells a test that the
    // timer has stopped.
    void StopTimer(uintptr_t) override { tick = nullptr; }
    std::function<void()> tick;
    uint32_t lastInterval = 0;
    uintptr_t started = 0;
};

// Members are built in declaration order and destroyed in reverse. So timers is the backend before
// anim exists and until after it is gone, and control outlives the snapshots that point at it.
class Transition : public testing::Test {
protected:
    Transition()
    {
        // The pointer is borrowed from anim's list and dangles once that snapshot is removed.
        target = &anim.SnapShots.Add();
        target->AddControl(&control).AddProperty("Opacity", "55");
        target->FindControl(&control)->AddProperty("Left", "265");
        anim.OnFrame = [this](uint8_t p) { events.push_back("frame " + std::to_string(p)); };
        anim.OnAnimEnd = [this] { events.push_back("end"); };
        anim.OnAnimStart = [this] { events.push_back("start"); };
    }
    ManualTimers timers;
    FakeControl control;
    TDIBAnimTransition anim;
    TDIBContainerSnapShot* target = nullptr;
    std::vector<std::string> events;
};

// Division truncates: 200 * 100 div 255 is 78, so Opacity is 255 - 78 = 177 after the first tick,
// and 200 * 200 div 255 is 156, giving 99 after the second.
TEST_F(Transition, StepOf100ReachesTheTargetOnTheThirdTick)
{
    ASSERT_TRUE(anim.AnimateTo(target, 1000, 20));
    EXPECT_EQ(timers.lastInterval, 20u);
    // Set after AnimateTo, so it applies to the transition already running. Progress goes 100,
    // 200, and then 300 is cut to 255.
    anim.SetAnimStep(100);
    std::vector<int> opacities, lefts;
    // Stopping the timer clears tick, which ends the loop. A transition that did not stop its
    // timer would hang the test here.
    while (timers.tick) {
        timers.tick();
        opacities.push_back(control.opacity);
        lefts.push_back(control.bounds.Left);
    }
    EXPECT_EQ(events,
              (std::vector<std::string>{"start", "frame 100", "frame 200", "frame 255", "end"}));
    // 255 + (55 - 255) * p div 255; 10 + 255 * p div 255.
    EXPECT_EQ(opacities, (std::vector<int>{177, 99, 55}));
    EXPECT_EQ(lefts, (std::vector<int>{110, 210, 265}));
    EXPECT_EQ(control.bounds.Right - control.bounds.Left, 100);
    EXPECT_FALSE(anim.Running());
}

TEST_F(Transition, RefusesATargetThatIsNotOneOfItsSnapshots)
{
    // Built on its own and not through anim.SnapShots.Add, so the list does not hold it. The
    // refusal has to come before OnAnimStart, or events would not be empty.
    TDIBContainerSnapShot foreign(9);
    EXPECT_FALSE(anim.AnimateTo(&foreign, 100));
    EXPECT_FALSE(anim.AnimateTo(nullptr, 100));
    EXPECT_FALSE(anim.Running());
    EXPECT_TRUE(events.empty());
}

TEST_F(Transition, ZeroDurationArrivesInOneTick)
{
    // With no time to divide into steps, the first tick must go straight to the target and finish.
    ASSERT_TRUE(anim.AnimateTo(target, 0));
    timers.tick();
    EXPECT_EQ(control.opacity, 55);
    EXPECT_EQ(events.back(), "end");
}

TEST_F(Transition, RemovingTheLastControlOfTheTargetStopsTheTransition)
{
    ASSERT_TRUE(anim.AnimateTo(target, 1000));
    timers.tick();
    // The target held this one control, so it is emptied and deleted while the transition is
    // heading for it. The transition has to drop its pointer and stop, and it still reports the
    // end.
    anim.RemoveControl(&control);
    EXPECT_EQ(anim.SnapShots.Count(), 0);
    EXPECT_EQ(anim.TargetSnapShot(), nullptr);
    EXPECT_FALSE(anim.Running());
    EXPECT_EQ(events.back(), "end");
    anim.AnimTick(); // a late tick touches nothing
}

} // namespace
