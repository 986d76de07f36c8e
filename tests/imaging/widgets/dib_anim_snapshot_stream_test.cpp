// An animated container's snapshots written with its form and read back into
// another instance of that form.
#include <gtest/gtest.h>

#include <memory>

#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_stream.h"
#include "imaging/widgets/dib_anim_container.h"
#include "imaging/widgets/dib_image_control.h"

namespace {

// The start screen: an image container holding a logo, with the two
// identical snapshots "start" and "2" of the container and the logo.
struct StartScreen {
    // Declared before the logo, whose initializer takes the container's address.
    TDIBImageAnimContainer container{nullptr, "StartScreen"};
    TDIBImage* logo = new TDIBImage(&container, "logo");

    StartScreen()
    {
        container.SetBounds(0, 0, 640, 480);
        logo->SetBounds(556, 20, 60, 30);
    }
    // Both snapshots are captured from the same unchanged state, so they differ only in their
    // display name. Each call adds two more, so a test calls it once per screen.
    void AddSnapShots()
    {
        for (const char* name : {"start", "2"}) {
            TDIBContainerSnapShot& s = container.SnapShots().Add();
            s.DisplayName = name;
            // The container is captured before the logo, which makes it entry 0 of Controls and
            // the logo entry 1. The tests index by this order.
            container.Animation().Capture(s, &container, {"Left", "Top", "Visible"});
            container.Animation().Capture(s, logo, {"Left", "Width", "Opacity", "Visible"});
        }
    }
    TDIBAnimTarget* Target(QWidget* w) { return container.Animation().TargetOf(w); }
};

// Writes all the screen's snapshots to a new stream and hands it back ready for reading.
TDIBMemoryStream Written(StartScreen& screen)
{
    TDIBMemoryStream stream;
    screen.container.Animation().WriteSnapShots(stream);
    // Writing leaves the position behind the last byte. Without the rewind a reader would find
    // nothing.
    stream.SetPosition(0);
    return stream;
}

TEST(DIBAnimSnapShotStream, StartScreenSnapShotsRoundTripIntoAnotherInstanceOfTheForm)
{
    StartScreen original;
    original.AddSnapShots();
    TDIBMemoryStream stream = Written(original);

    StartScreen copy;
    copy.container.Animation().ReadSnapShots(stream);
    TDIBContainerSnapShots& read = copy.container.SnapShots();
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.Items(0).DisplayName, "start");
    EXPECT_EQ(read.Items(1).DisplayName, "2");
    for (int i = 0; i < 2; ++i) {
        const TDIBContainerSnapShot& s = read.Items(i);
        ASSERT_EQ(s.Controls.size(), 2u);
        // The entries must point at the copy's own controls. A target of the original form here
        // would mean that the link had not been made anew by name.
        EXPECT_EQ(s.Controls[0]->Control, copy.Target(&copy.container));
        EXPECT_EQ(s.Controls[1]->Control, copy.Target(copy.logo));
        const TDIBSnapShotControl& logo = *s.Controls[1];
        ASSERT_EQ(logo.Properties.size(), 4u);
        // Property values are kept as text, so numbers and booleans alike are compared as strings.
        EXPECT_EQ(logo.FindProperty("Left")->Value, "556");
        EXPECT_EQ(logo.FindProperty("Width")->Value, "60");
        // Compared with the original's text instead of a literal, so the check does not depend on
        // the logo's initial opacity.
        EXPECT_EQ(
            logo.FindProperty("Opacity")->Value,
            original.container.SnapShots().Items(i).Controls[1]->FindProperty("Opacity")->Value);
        EXPECT_EQ(logo.FindProperty("Visible")->Value, "True");
    }
    // The read snapshots drive a transition of the new form's controls.
    copy.logo->SetBounds(0, 20, 60, 30);
    // With a duration of 0 one tick made by hand reaches the end, and no event loop is needed.
    // Left goes from 0 to the captured 556. Top was not captured for the logo and stays at 20.
    ASSERT_TRUE(copy.container.Animation().AnimateTo("2", 0));
    copy.container.Animation().Transition().AnimTick();
    EXPECT_EQ(copy.logo->pos(), QPoint(556, 20));
}

// The stream is cut at each length from 0 to one byte short of the whole, and each cut must throw.
// Reading is all or nothing: the snapshots the container already had stay in place after every
// failure.
TEST(DIBAnimSnapShotStream, ADamagedStreamChangesNothing)
{
    StartScreen screen;
    screen.AddSnapShots();
    std::vector<uint8_t> bytes = Written(screen).Bytes();
    // The address is kept so that a list replaced by equal copies would also be noticed, which a
    // comparison of counts alone would miss.
    TDIBContainerSnapShot* first = &screen.container.SnapShots().Items(0);
    for (size_t n = 0; n < bytes.size(); ++n) {
        TDIBMemoryStream cut(
            std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
        EXPECT_THROW(screen.container.Animation().ReadSnapShots(cut), EDIBControlError) << n;
    }
    ASSERT_EQ(screen.container.SnapShots().Count(), 2);
    EXPECT_EQ(&screen.container.SnapShots().Items(0), first);
    EXPECT_EQ(screen.container.SnapShots().Items(0).Controls.size(), 2u);
}

// Only the entry of the missing control is dropped. Both snapshots survive, each with the
// container as its one remaining control.
TEST(DIBAnimSnapShotStream, ControlsTheFormNoLongerHoldsAreDropped)
{
    StartScreen original;
    original.AddSnapShots();
    TDIBMemoryStream stream = Written(original);

    StartScreen copy;
    // Controls are found again by object name, so a rename is enough to make the logo unknown to
    // the reader.
    copy.logo->setObjectName("renamed");
    QWidget outside;
    outside.setObjectName("logo"); // same name, but not inside the container
    copy.container.Animation().ReadSnapShots(stream);
    ASSERT_EQ(copy.container.SnapShots().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(copy.container.SnapShots().Items(i).Controls.size(), 1u);
        EXPECT_EQ(copy.container.SnapShots().Items(i).Controls[0]->Control,
                  copy.Target(&copy.container));
    }
}

// Reading replaces the snapshots, among them the one the transition is heading for. The transition
// therefore has to stop and forget its target, and it reports its end once as it does so.
TEST(DIBAnimSnapShotStream, ReadingDuringATransitionStopsIt)
{
    StartScreen screen;
    screen.AddSnapShots();
    TDIBMemoryStream stream = Written(screen);
    int ends = 0;
    TDIBAnimTransition& transition = screen.container.Animation().Transition();
    transition.OnAnimEnd = [&] { ++ends; };
    // No events are processed between this start and the read, so the transition cannot have run
    // to its end by itself.
    ASSERT_TRUE(screen.container.Animation().AnimateTo("2", 1000, 10));
    screen.container.Animation().ReadSnapShots(stream);
    EXPECT_FALSE(transition.Running());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(transition.TargetSnapShot(), nullptr);
    transition.AnimTick(); // a stray tick touches nothing that was freed
    EXPECT_EQ(screen.container.SnapShots().Count(), 2);
}

// Both controls are called "logo" and a search by name finds the first, so a snapshot of the twin
// would come back attached to the wrong control. Writing throws instead, before the first byte
// reaches the stream.
TEST(DIBAnimSnapShotStream, AControlWhoseNameReadsBackAsAnotherIsRefused)
{
    StartScreen screen;
    auto* twin = new TDIBImage(&screen.container, "logo"); // found after the first logo
    TDIBContainerSnapShot& s = screen.container.SnapShots().Add();
    screen.container.Animation().Capture(s, twin, {"Left"});
    TDIBMemoryStream stream;
    EXPECT_THROW(screen.container.Animation().WriteSnapShots(stream), EDIBControlError);
    EXPECT_EQ(stream.Size(), 0u);
}

} // namespace
