// Animated containers: snapshots of their controls and a transition.
#include <gtest/gtest.h>

#include "imaging/widgets/dib_anim_container.h"
#include "imaging/widgets/dib_image_control.h"
#include "test_support.h"

namespace {

// The end state is taken from the logo itself: it is moved there, captured, then put back, so the
// transition has a distance to cover in each numeric property.
TEST(DIBAnimContainer, TransitionMovesControlsToASnapshotAndEnds)
{
    TDIBImageAnimContainer container(nullptr, "start");
    container.SetBounds(0, 0, 300, 200);
    auto* logo = new TDIBImage(&container, "logo");
    logo->SetBounds(10, 10, 40, 20);
    TDIBContainerAnimation& anim = container.Animation();
    TDIBContainerSnapShot& target = container.SnapShots().Add();
    target.DisplayName = "2";
    logo->SetBounds(200, 100, 40, 20);
    logo->SetOpacity(55);
    logo->SetAngle(350);
    anim.Capture(target, logo, {"Left", "Top", "Opacity", "Angle", "Visible"});
    logo->SetBounds(10, 10, 40, 20);
    logo->SetOpacity(255);
    logo->SetAngle(10);
    int ends = 0;
    std::vector<int> angles;
    anim.Transition().OnAnimEnd = [&] { ++ends; };
    anim.Transition().OnFrame = [&](uint8_t) { angles.push_back(logo->Angle()); };
    // An unknown name is refused with false. The count of exactly one end further down shows that
    // the refusal raised no end event.
    EXPECT_FALSE(anim.AnimateTo("no such snapshot", 100));
    ASSERT_TRUE(anim.AnimateTo("2", 100, 10));
    // The frames come from the event loop, so it has to run until the end event arrives.
    ASSERT_TRUE(vxtest::ProcessEventsUntil([&] { return ends > 0; }));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(logo->pos(), QPoint(200, 100));
    EXPECT_EQ(logo->Opacity(), 55);
    EXPECT_EQ(logo->Angle(), 350);
    // From 10 to 350 the short way is 20 degrees down. Going up instead would show angles between
    // 11 and 349.
    for (int a : angles) // across 0 the short way, never through 0
        EXPECT_TRUE((a >= 1 && a <= 10) || a >= 350) << a;
}

// Deleting a empties onlyA, which is then removed from the list, while both keeps its entry for b.
// The reference onlyA must not be used after the delete.
TEST(DIBAnimContainer, ADestroyedControlLeavesTheSnapshotsAndFreesEmptiedOnes)
{
    TDIBAnimContainer container(nullptr, "desk");
    auto* a = new TDIBImage(&container, "a");
    auto* b = new TDIBImage(&container, "b");
    TDIBContainerSnapShot& onlyA = container.SnapShots().Add();
    container.Animation().Capture(onlyA, a, {"Left"});
    TDIBContainerSnapShot& both = container.SnapShots().Add();
    container.Animation().Capture(both, a, {"Left"});
    container.Animation().Capture(both, b, {"Left"});
    delete a;
    ASSERT_EQ(container.SnapShots().Count(), 1);
    EXPECT_EQ(container.SnapShots().Items(0).Controls.size(), 1u);
    EXPECT_EQ(container.Animation().TargetOf(nullptr), nullptr);
}

} // namespace
