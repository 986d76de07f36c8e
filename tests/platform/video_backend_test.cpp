/*
 * Plays a generated eight-frame video on a widget and checks which frame is current, which one is
 * visible and how the end of a play is reported. The fixture opens the video and records each
 * OnEnd call with its success flag and the position at that moment. Playing needs the Qt event
 * loop, so the tests start a section and then poll with WaitUntil, while the effects of Stop, Seek
 * and a second Play are checked at once. Frames are told apart by their fill colour.
 */
#include "platform/media/video_backend.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "test_support.h"
#include "video_fixture.h"

namespace {

using vxtest::ShowsFrame;
using vxtest::WaitUntil;

class VideoBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        display.resize(64, 48);
        display.show();
        vxtest::WriteTextFile(dir.file("colours.avi"), vxtest::MakeColourAvi(8));
        std::string error;
        backend = OpenVideoBackend(dir.file("colours.avi"), &display, error);
        ASSERT_NE(backend, nullptr) << error;
        // The position is read inside the handler, which shows that the backend has already
        // settled on the last frame when it reports.
        backend->OnEnd = [this](bool successful) {
            ends.push_back(successful);
            positionsAtEnd.push_back(backend->Position());
        };
    }

    // What the display widget shows, surface included.
    QImage Shown() { return display.grab().toImage(); }

    // Members are destroyed in reverse order: the backend goes before the display it draws on, and
    // the folder with the video goes last.
    vxtest::TempDir dir;
    QWidget display;
    std::unique_ptr<TMediaBackend> backend;
    std::vector<bool> ends;
    std::vector<int> positionsAtEnd;
};

TEST_F(VideoBackendTest, OpensOnTheFirstFrame)
{
    EXPECT_EQ(backend->Length(), 8);
    EXPECT_EQ(backend->Position(), 0);
    EXPECT_TRUE(ShowsFrame(Shown(), 0));
}

TEST_F(VideoBackendTest, PlaysASectionThroughAndReportsItsEndOnce)
{
    std::vector<int> seen;
    backend->Play(2, 5);
    EXPECT_EQ(backend->Position(), 2);
    EXPECT_TRUE(ShowsFrame(Shown(), 2));
    // Each poll notes a changed position. A slow machine may miss frames, so the checks below ask
    // for rising order and the right last frame, not for each of 2, 3, 4 and 5.
    ASSERT_TRUE(WaitUntil([&] {
        if (seen.empty() || seen.back() != backend->Position())
            seen.push_back(backend->Position());
        return !ends.empty();
    }));
    // At the fixture's 200 frames a second this is about twelve frame times, enough for a second
    // report to show up.
    vxtest::ProcessEventsFor(60);
    EXPECT_EQ(ends, std::vector<bool>{true});
    // The end of a section is inclusive: Play(2, 5) finishes on frame 5.
    EXPECT_EQ(positionsAtEnd, std::vector<int>{5});
    EXPECT_EQ(backend->Position(), 5);
    EXPECT_TRUE(ShowsFrame(Shown(), 5));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(seen.front(), 2);
    EXPECT_EQ(seen.back(), 5);
}

TEST_F(VideoBackendTest, StopCutsThePlayShortOnce)
{
    backend->Play(0, 7);
    // Waits until the play is really under way, so the stop cuts into a running section.
    ASSERT_TRUE(WaitUntil([&] { return backend->Position() >= 2; }));
    backend->Stop();
    const int stoppedAt = backend->Position();
    // No events were processed since Stop, so the report with false comes from within that call.
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_LT(stoppedAt, 7);
    vxtest::ProcessEventsFor(80);
    EXPECT_EQ(ends, std::vector<bool>{false}) << "nothing more after a stop";
    EXPECT_EQ(backend->Position(), stoppedAt);
    backend->Stop();
    EXPECT_EQ(ends.size(), 1u) << "stopping a stopped video reports nothing";
}

TEST_F(VideoBackendTest, ANewPlayEndsTheRunningOneFirst)
{
    backend->Play(0, 7);
    backend->Play(6, 7);
    // The first play's false arrives during the second Play call, before the new section can
    // report its own end.
    EXPECT_EQ(ends, std::vector<bool>{false});
    ASSERT_TRUE(WaitUntil([&] { return ends.size() == 2; }));
    EXPECT_EQ(ends, (std::vector<bool>{false, true}));
    EXPECT_EQ(backend->Position(), 7);
}

TEST_F(VideoBackendTest, SectionsOutsideTheFileAreClampedToIt)
{
    struct Case {
        int from, to, firstShown, last;
    };
    // With eight frames the last index is 7. Both ends are clamped, so 30..40 becomes 7..7, and an
    // end before the start, as in 4..1, plays the start frame alone. Each of these still counts as
    // a successful play.
    const Case cases[] = {
        {-5, 2, 0, 2}, {5, 40, 5, 7}, {30, 40, 7, 7}, {4, 1, 4, 4}, {3, 3, 3, 3},
    };
    for (const Case& c : cases) {
        ends.clear();
        positionsAtEnd.clear();
        backend->Play(c.from, c.to);
        EXPECT_EQ(backend->Position(), c.firstShown) << c.from << ".." << c.to;
        ASSERT_TRUE(WaitUntil([&] { return !ends.empty(); })) << c.from << ".." << c.to;
        EXPECT_EQ(ends, std::vector<bool>{true}) << c.from << ".." << c.to;
        EXPECT_EQ(positionsAtEnd, std::vector<int>{c.last}) << c.from << ".." << c.to;
    }
}

TEST_F(VideoBackendTest, SeekShowsTheFrameAndStopsAPlay)
{
    backend->Seek(6);
    EXPECT_EQ(backend->Position(), 6);
    EXPECT_TRUE(ShowsFrame(Shown(), 6));
    // A seek with nothing playing moves the position without reporting an end.
    EXPECT_TRUE(ends.empty());

    backend->Play(0, 7);
    backend->Seek(3);
    EXPECT_EQ(ends, std::vector<bool>{false});
    // Long enough for a play that was still running to leave frame 3.
    vxtest::ProcessEventsFor(60);
    EXPECT_EQ(backend->Position(), 3);
    EXPECT_TRUE(ShowsFrame(Shown(), 3));

    // A target past the end is clamped to the last frame, 7.
    backend->Seek(99);
    EXPECT_EQ(backend->Position(), 7);
}

TEST_F(VideoBackendTest, TheNextSectionCanStartFromTheEndHandler)
{
    int sections = 0;
    // Replaces the fixture's handler. Section 1..2 ends on frame 2, and the handler then starts
    // 3..4 from within the callback. Only the first end does so, which leaves two reports and
    // position 4.
    backend->OnEnd = [&](bool successful) {
        ends.push_back(successful);
        if (++sections == 1)
            backend->Play(backend->Position() + 1, backend->Position() + 2);
    };
    backend->Play(1, 2);
    ASSERT_TRUE(WaitUntil([&] { return ends.size() == 2; }));
    EXPECT_EQ(ends, (std::vector<bool>{true, true}));
    EXPECT_EQ(backend->Position(), 4);
}

TEST_F(VideoBackendTest, TheFrameFollowsTheDisplaysSize)
{
    backend->Seek(4);
    display.resize(120, 90);
    QImage shown = Shown();
    ASSERT_EQ(shown.size(), QSize(120, 90));
    EXPECT_TRUE(ShowsFrame(shown, 4));
    // ShowsFrame samples the centre, here point (110, 80) of the display. That lies outside the
    // original 64 x 48, so a surface that kept its old size would fail.
    EXPECT_TRUE(ShowsFrame(shown.copy(100, 70, 20, 20), 4)) << "the corner is covered too";
}

TEST_F(VideoBackendTest, ADisplayDestroyedFirstLeavesTheBackendWorking)
{
    auto* owned = new QWidget;
    std::string error;
    auto other = OpenVideoBackend(dir.file("colours.avi"), owned, error);
    ASSERT_NE(other, nullptr) << error;
    // The backend outlives its display here, so only the position can be checked after the seek.
    delete owned;
    other->Seek(3);
    EXPECT_EQ(other->Position(), 3);
}

TEST(VideoBackendOpenTest, UnplayableFilesGiveOneLineAndNoBackend)
{
    vxtest::TempDir dir;
    vxtest::WriteTextFile(dir.file("text.avi"), "plain text");
    std::string badFirst = vxtest::MakeColourAvi(2);
    // FF D8 opens a JPEG image, so the first match is the start of the first frame. Overwriting it
    // with two other bytes keeps the lengths and offsets of the container intact: the AVI still
    // parses, but its first frame does not decode.
    const size_t jpeg = badFirst.find("\xFF\xD8");
    ASSERT_NE(jpeg, std::string::npos);
    badFirst.replace(jpeg, 2, "xx");
    vxtest::WriteTextFile(dir.file("bad_first.avi"), badFirst);

    for (const char* name : {"missing.avi", "text.avi", "bad_first.avi"}) {
        std::string error;
        EXPECT_EQ(OpenVideoBackend(dir.file(name), nullptr, error), nullptr) << name;
        // The message has to name the file and stay on one line.
        EXPECT_NE(error.find(name), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

} // namespace
