/*
 * Checks how TMediaPlayer opens files, plays ranges and reports the end of a play through
 * OnNotify. The base fixture writes two small AVI files and installs a handler that appends the
 * notify value and the position to two lists; tests run the event loop with WaitUntil until those
 * lists have filled, then compare them whole. The derived fixture registers a recording backend
 * under an extension of its own, which makes the ranges handed to the backend and the moment of
 * its destruction visible. A file name takes effect through Open, so tests set the name first,
 * then open, then set a range and play.
 */
#include "platform/media/media_player.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <vector>

#include "model/session_log.h"
#include "platform/media/media_formats.h"
#include "test_support.h"
#include "video_fixture.h"

namespace {

using vxtest::WaitUntil;

// How many lines of the program's log mention the text.
int LogLinesMentioning(const std::string& text)
{
    const auto& lines = ProgramLog().Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

class MediaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        display.resize(64, 48);
        // Positions count from 0, so these 10 frames end at position 9 and the 3 frames of the
        // other file at position 2.
        vxtest::WriteTextFile(dir.file("scene.avi"), vxtest::MakeColourAvi(10));
        vxtest::WriteTextFile(dir.file("other.avi"), vxtest::MakeColourAvi(3));
        player.setObjectName("MediaPlayer_Test");
        player.SetDisplay(&display);
        // The position is read inside the handler, so the list shows where the player stood when
        // it reported, not where a later call moved it.
        player.OnNotify = [this] {
            notified.push_back(player.NotifyValue());
            positions.push_back(player.Position());
        };
    }

    // Members are destroyed in reverse order: the player goes before the display it was given and
    // before the directory that holds its file.
    vxtest::TempDir dir;
    QWidget display;
    TMediaPlayer player;
    std::vector<TMPNotifyValues> notified;
    std::vector<int> positions;
};

TEST_F(MediaPlayerTest, UnplayableFilesAreLoggedOnceAndLeaveThePlayerSilent)
{
    vxtest::WriteTextFile(dir.file("damaged.avi"), "RIFF....AVI broken");
    vxtest::WriteTextFile(dir.file("tune.unknownformat"), "whatever");
    // Three ways to fail: no file at all, a known extension over broken content, and an extension
    // that has no format.
    for (const char* name : {"missing.avi", "damaged.avi", "tune.unknownformat"}) {
        const std::string fileName = dir.file(name);
        // The log may already hold lines with this name, so the test compares against a count
        // taken before the attempt.
        const int linesBefore = LogLinesMentioning(fileName);
        player.SetFileName(fileName);
        EXPECT_NO_THROW(player.Open());
        EXPECT_EQ(LogLinesMentioning(fileName), linesBefore + 1) << name;
        EXPECT_FALSE(player.IsOpen()) << name;

        // With nothing open, each of these calls must do nothing: even SetPosition(4) leaves the
        // position at 0, and no further line is logged.
        player.SetStartPos(1);
        player.SetEndPos(3);
        EXPECT_NO_THROW(player.Play());
        EXPECT_NO_THROW(player.Seek(2));
        EXPECT_NO_THROW(player.Stop());
        player.SetPosition(4);
        EXPECT_EQ(player.Position(), 0) << name;
        EXPECT_EQ(player.Length(), 0) << name;
        // Gives a notify that was wrongly queued the time to arrive before the list is checked for
        // being empty.
        vxtest::ProcessEventsFor(40);
        EXPECT_TRUE(notified.empty()) << name;
        EXPECT_EQ(LogLinesMentioning(fileName), linesBefore + 1) << name << ": one line only";
    }
}

TEST_F(MediaPlayerTest, PlaysTheRangeAndNotifiesSuccess)
{
    player.SetFileName(dir.file("scene.avi"));
    player.Open();
    ASSERT_TRUE(player.IsOpen());
    EXPECT_EQ(player.Length(), 10);
    player.SetStartPos(2);
    player.SetEndPos(6);
    player.Play();
    // Checked before the event loop runs: Play itself moves the position to the start of the
    // range.
    EXPECT_EQ(player.Position(), 2);
    ASSERT_TRUE(WaitUntil([&] { return !notified.empty(); }));
    // WaitUntil returns at the first notify; the extra time lets a second one show up, and the
    // comparison with a one-element list would then fail.
    vxtest::ProcessEventsFor(40);
    EXPECT_EQ(notified, std::vector<TMPNotifyValues>{nvSuccessful});
    // The end of the range is inclusive: playing 2 to 6 stops on 6.
    EXPECT_EQ(positions, std::vector<int>{6});
}

TEST_F(MediaPlayerTest, WithoutARangeItPlaysFromThePositionToTheEnd)
{
    player.SetFileName(dir.file("scene.avi"));
    player.Open();
    // No range is set, so the play runs from 7 to the last frame, 9.
    player.Seek(7);
    player.Play();
    ASSERT_TRUE(WaitUntil([&] { return !notified.empty(); }));
    EXPECT_EQ(notified, std::vector<TMPNotifyValues>{nvSuccessful});
    EXPECT_EQ(positions, std::vector<int>{9});

    // A range applies to one play: the next one starts where this one ended.
    notified.clear();
    positions.clear();
    player.SetStartPos(1);
    player.SetEndPos(2);
    player.Play();
    ASSERT_TRUE(WaitUntil([&] { return !notified.empty(); }));
    // If the range 1 to 2 were still in force, this play would start at 1. It starts at 2 instead
    // and runs to 9, which gives the positions 2 and 9.
    player.Play();
    EXPECT_EQ(player.Position(), 2);
    ASSERT_TRUE(WaitUntil([&] { return notified.size() == 2; }));
    EXPECT_EQ(positions, (std::vector<int>{2, 9}));
}

TEST_F(MediaPlayerTest, CutShortPlaysSayWhy)
{
    player.SetFileName(dir.file("scene.avi"));
    player.Open();
    // Four plays, each ended differently. Stop ends the first with nvAborted; the third Play call
    // replaces the second play, which gives nvSuperseded; Seek(5) ends the third with nvAborted;
    // the last runs undisturbed from 5 to 9 and succeeds. The event loop does not run until all
    // four are started, so the first three cannot reach their ends by themselves.
    player.SetStartPos(0);
    player.SetEndPos(9);
    player.Play();
    player.Stop();
    player.SetStartPos(0);
    player.SetEndPos(9);
    player.Play();
    player.SetStartPos(8);
    player.SetEndPos(9);
    player.Play();
    player.Seek(5);
    player.Play();
    ASSERT_TRUE(WaitUntil([&] { return notified.size() == 4; }));
    vxtest::ProcessEventsFor(40);
    EXPECT_EQ(notified,
              (std::vector<TMPNotifyValues>{nvAborted, nvSuperseded, nvAborted, nvSuccessful}));
    EXPECT_EQ(positions.back(), 9);
}

TEST_F(MediaPlayerTest, NotifyOffKeepsTheValueButCallsNothing)
{
    player.SetFileName(dir.file("scene.avi"));
    player.Open();
    player.SetNotify(false);
    player.SetStartPos(3);
    player.SetEndPos(4);
    player.Play();
    // With notifying off the handler's list stays empty, so the wait has to watch the position
    // instead.
    ASSERT_TRUE(WaitUntil([&] { return player.Position() == 4; }));
    vxtest::ProcessEventsFor(60);
    EXPECT_TRUE(notified.empty());
    EXPECT_EQ(player.NotifyValue(), nvSuccessful);
    // The value changes from nvSuccessful to nvAborted, which shows that it is updated for each of
    // these plays although the handler is not called.
    player.Play();
    player.Stop();
    EXPECT_EQ(player.NotifyValue(), nvAborted);
}

// The desktop's scene: every section's end queues the next one from the
// notify handler, until the last.
TEST_F(MediaPlayerTest, TheNotifyHandlerCanPlayTheNextSection)
{
    player.SetFileName(dir.file("scene.avi"));
    player.Open();
    // Taken from the back, so 2 comes before 6. The sections are 0 to 1, 2 to 4 and 6 to 8, and
    // their ends are the expected positions 1, 4 and 8.
    std::vector<int> pending = {6, 2};
    player.OnNotify = [&] {
        notified.push_back(player.NotifyValue());
        positions.push_back(player.Position());
        if (pending.empty())
            return;
        // The entry is removed before Play, so the handler's next call already finds the shortened
        // list.
        const int next = pending.back();
        pending.pop_back();
        player.Seek(next);
        player.SetStartPos(next);
        player.SetEndPos(next + 2);
        player.Play();
    };
    player.SetStartPos(0);
    player.SetEndPos(1);
    player.Play();
    ASSERT_TRUE(WaitUntil([&] { return notified.size() == 3; }));
    vxtest::ProcessEventsFor(40);
    EXPECT_EQ(notified, (std::vector<TMPNotifyValues>{nvSuccessful, nvSuccessful, nvSuccessful}));
    EXPECT_EQ(positions, (std::vector<int>{1, 4, 8}));
}

// The music: a track's successful end opens and plays the next file from
// inside the handler, which closes the backend that is reporting.
TEST_F(MediaPlayerTest, TheNotifyHandlerCanOpenTheNextFile)
{
    const std::vector<std::string> tracks = {dir.file("other.avi"), dir.file("scene.avi")};
    size_t next = 0;
    // The counter goes up with each file opened: 0 picks other.avi, 1 scene.avi, and 2 wraps round
    // to other.avi. The handler stops at 3, so the ends are 2, 9 and 2.
    auto playNext = [&] {
        player.SetFileName(tracks[next % tracks.size()]);
        ++next;
        player.Open();
        player.Play();
    };
    // Without a display the player must still run through its files and report their ends.
    player.SetDisplay(nullptr);
    player.OnNotify = [&] {
        notified.push_back(player.NotifyValue());
        positions.push_back(player.Position());
        if (player.NotifyValue() == nvSuccessful && next < 3)
            playNext();
    };
    playNext();
    ASSERT_TRUE(WaitUntil([&] { return notified.size() == 3; }));
    EXPECT_EQ(notified, (std::vector<TMPNotifyValues>{nvSuccessful, nvSuccessful, nvSuccessful}));
    EXPECT_EQ(positions, (std::vector<int>{2, 9, 2}));
    EXPECT_EQ(player.FileName(), tracks[0]);
}

TEST_F(MediaPlayerTest, CloseEndsThePlayWithoutANotify)
{
    player.SetFileName(dir.file("scene.avi"));
    player.Open();
    player.Play();
    // Close comes while the play is running; unlike Stop, it leaves no nvAborted report behind.
    player.Close();
    EXPECT_FALSE(player.IsOpen());
    vxtest::ProcessEventsFor(60);
    EXPECT_TRUE(notified.empty());
    // Playing a closed player is allowed and has no effect.
    player.Play();
    EXPECT_EQ(player.Length(), 0);
}

// A stand-in backend that records what the player asks of it.
struct TRecordingBackend : TMediaBackend {
    ~TRecordingBackend() override { ++*destroyed; }
    // Reports the end of a play and, as a backend may, still updates itself
    // afterwards.
    void End(bool successful)
    {
        OnEnd(successful);
        // Writes to this object after the handler has returned, which is valid only if the player
        // has kept the backend alive through its own report.
        ++endsReported;
    }

    // Both pointers lead to the fixture's members, because the records must outlast the backend;
    // the opener sets them before the player gets the object.
    std::vector<std::pair<int, int>>* plays = nullptr;
    int* destroyed = nullptr;
    int endsReported = 0;
    int position = 0;
    int Length() const override { return 1000; }
    int Position() const override { return position; }
    void Seek(int to) override { position = to; }
    void Play(int from, int to) override
    {
        plays->emplace_back(from, to);
        // The position stays here until a Seek or another Play, so a play ends when the test calls
        // End, not with time.
        position = from;
    }
    void Stop() override {}
};

class MediaPlayerFormatTest : public MediaPlayerTest {
protected:
    void SetUp() override
    {
        MediaPlayerTest::SetUp();
        // Registered as .Rec, opened as .REC and removed as .rec: the three spellings must meet in
        // the same entry.
        RegisterMediaFormat(".Rec", [this](const std::string&, QWidget* shownIn, std::string&) {
            givenDisplay = shownIn;
            auto backend = std::make_unique<TRecordingBackend>();
            backend->plays = &plays;
            backend->destroyed = &destroyed;
            opened = backend.get();
            return std::unique_ptr<TMediaBackend>(std::move(backend));
        });
    }
    void TearDown() override
    {
        // The backend's destructor counts into a member of this class, and those members are
        // destroyed before the base class's player. Closing here lets the backend go while the
        // counter still exists. The opener captures this fixture too, so it must be removed before
        // the next test.
        player.Close();
        RegisterMediaFormat(".rec", nullptr);
    }

    std::vector<std::pair<int, int>> plays;
    // Starts as a non-null pointer, so finding nullptr later proves that the opener was called and
    // was passed no display.
    QWidget* givenDisplay = &display;
    // Not an owner: the player holds the backend, and this pointer dangles once it is destroyed.
    TRecordingBackend* opened = nullptr;
    int destroyed = 0;
};

TEST_F(MediaPlayerFormatTest, FormatsAreChosenByExtensionInAnyCase)
{
    player.SetDisplay(nullptr);
    player.SetFileName("C:\\music.dir\\TRACK.REC");
    player.Open();
    ASSERT_TRUE(player.IsOpen());
    EXPECT_EQ(givenDisplay, nullptr);
    // The backend reports a length of 1000, so a missing end becomes 999. The first play takes its
    // start from the position, 250; the second has only a start, 10; the third has only an end,
    // 20, and starts at 10, where the play before left the position.
    player.SetPosition(250);
    player.Play();
    player.SetStartPos(10);
    player.Play();
    player.SetEndPos(20);
    player.Play();
    EXPECT_EQ(plays, (std::vector<std::pair<int, int>>{{250, 999}, {10, 999}, {10, 20}}));

    player.SetFileName("C:\\music.rec\\track");
    player.Open();
    EXPECT_FALSE(player.IsOpen()) << "only the file name's own extension counts";

    RegisterMediaFormat(".rec", nullptr);
    player.SetFileName("again.rec");
    player.Open();
    EXPECT_FALSE(player.IsOpen()) << "an empty opener removes the format";
}

// Closing or reopening from the handler must not free the backend that is
// still reporting; it goes once the event loop runs again.
TEST_F(MediaPlayerFormatTest, ABackendClosedByTheHandlerOutlivesItsReport)
{
    player.SetFileName("first.rec");
    player.Open();
    TRecordingBackend* first = opened;
    player.OnNotify = [&] {
        notified.push_back(player.NotifyValue());
        player.SetFileName("second.rec");
        player.Open();
    };
    player.Play();
    // The handler opens second.rec inside this call. The first backend must survive until End has
    // returned, so the destroyed count is still 0 and its endsReported can be read.
    first->End(true);
    EXPECT_EQ(notified, std::vector<TMPNotifyValues>{nvSuccessful});
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(first->endsReported, 1);
    EXPECT_TRUE(WaitUntil([&] { return destroyed == 1; }));
    // Both backends existed at the same time, so their addresses must differ.
    EXPECT_NE(opened, first);
    EXPECT_TRUE(player.IsOpen());

    player.OnNotify = nullptr;
    player.Close();
    EXPECT_EQ(destroyed, 2) << "closed outside a report: freed at once";
}

constexpr TControlSpec kPlayerFormLayout[] = {
    {ckMediaPlayer, "MediaPlayer_Image", "", 0, 0, 0, 0, "", {}},
};

TEST(MediaPlayerLayoutTest, ALayoutRowMakesAPlayerComponent)
{
    QWidget form;
    form.setObjectName("Form_test");
    BuildControls(form, kPlayerFormLayout);
    TMediaPlayer* player = nullptr;
    Bind(player, form, "MediaPlayer_Image");
    // The form is the Qt parent and therefore deletes the player; the test must not.
    EXPECT_EQ(player->parent(), &form);
    EXPECT_FALSE(player->IsOpen());
    EXPECT_TRUE(player->Notify());
}

} // namespace
