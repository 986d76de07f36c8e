// The desktop's scene video on the real screens, offscreen: a game started
// from the start screen opens the shipped video and plays its first
// section; every desktop link, page and turn that plays a section asks the
// media layer for the section of its own; a missing, damaged or unplayable
// video leaves the panel's still picture showing and the game playing.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/program_world.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/pages/market_panel.h"
#include "desktop/pages/scene_panel.h"
#include "development/form_storage.h"
#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "engine/views/desktop_status_view.h"
#include "imaging/widgets/texture_panel.h"
#include "model/week_count.h"
#include "platform/controls/image.h"
#include "platform/controls/panel.h"
#include "platform/controls/popup_menu.h"
#include "platform/layout.h"
#include "platform/media/avi_reader.h"
#include "platform/media/media_formats.h"
#include "platform/media/media_player.h"
#include "platform/media/video_backend.h"
#include "support/modal_answers.h"
#include "support/scene_frames.h"
#include "support/screens_game.h"

namespace {

namespace fs = std::filesystem;

constexpr int SceneRecorderFrames = 241;

// A stand-in for the video player that records every section it is asked
// to play and ends a play only when the test says so, as the last frame
// would.
struct TSceneRecorder : TMediaBackend {
    std::vector<std::pair<int, int>>* plays = nullptr;
    int position = 0;
    int end = 0;
    bool playing = false;

    int Length() const override { return SceneRecorderFrames; }
    int Position() const override { return position; }
    void Seek(int to) override
    {
        Stop();
        position = to;
    }
    void Play(int from, int to) override
    {
        Stop();
        plays->emplace_back(from, to);
        position = from;
        end = to;
        playing = true;
    }
    void Stop() override
    {
        if (!playing)
            return;
        playing = false;
        if (OnEnd)
            OnEnd(false);
    }
    // The play reaches its last frame.
    void Finish()
    {
        ASSERT_TRUE(playing);
        playing = false;
        position = end;
        OnEnd(true);
    }
};

// The share of pixels that are not (nearly) black.
double LitShare(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    int lit = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            lit += qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 60;
        }
    return double(lit) / (rgb.width() * rgb.height());
}

QImage ScenePanelShot()
{
    return Form_main->ScenePanel->Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage SceneStillShot()
{
    return Form_main->ScenePanel->Image8->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class SceneVideoScreens : public ScreensGame {
protected:
    void TearDown() override
    {
        SetPopupMenuHook(nullptr);
        RegisterMediaFormat(".avi", &OpenVideoBackend);
        ScreensGame::TearDown();
    }

    // The program folder the game starts from, with its scene video as the
    // test lays it: `lay` gets the path of gfx/vx3.avi there and the one
    // the build shipped.
    void LayVideo(const std::function<void(const fs::path& laid, const fs::path& shipped)>& lay)
    {
        const fs::path shipped = AppDir() + "gfx/vx3.avi";
        ASSERT_TRUE(fs::exists(shipped)) << "the program's data has no gfx/vx3.avi";
        fs::create_directories(appDir.file("gfx"));
        lay(appDir.file("gfx/vx3.avi"), shipped);
    }

    // A 1980 game from the start screen; afterwards every question a turn
    // asks gets its first answer and every other screen is closed.
    void StartGame()
    {
        AnswerSkillForm();
        ASSERT_TRUE(StartFromTheStartScreen(1980));
        vxtest::AnswerEveryModal(vxtest::AnswerYes);
    }

    // The games started afterwards open a stand-in video player that
    // records what it is asked to play.
    void RecordScenePlays()
    {
        RegisterMediaFormat(".avi", [this](const std::string&, QWidget*, std::string&) {
            auto backend = std::make_unique<TSceneRecorder>();
            backend->plays = &recordedPlays;
            sceneRecorder = backend.get();
            return std::unique_ptr<TMediaBackend>(std::move(backend));
        });
    }

    TScenePanel& Scene() { return *Form_main->ScenePanel; }
    TMediaPlayer& Player() { return *Form_main->ScenePanel->MediaPlayer_Image; }

    // What a stand-in video player was asked to play.
    std::vector<std::pair<int, int>> recordedPlays;
    TSceneRecorder* sceneRecorder = nullptr;
};

TEST_F(SceneVideoScreens, AGameStartedOnTheScreensPlaysTheShippedSceneVideo)
{
    ASSERT_NO_FATAL_FAILURE(LayVideo(
        [](const fs::path& laid, const fs::path& shipped) { fs::copy_file(shipped, laid); }));
    ASSERT_NO_FATAL_FAILURE(StartGame());

    ASSERT_TRUE(Player().IsOpen());
    EXPECT_EQ(Player().FileName(), appDir.file("gfx/vx3.avi"));
    EXPECT_GT(Player().Length(), 180) << "the publisher's section runs to frame 180";
    // The game's first section, frames 0 to 20, runs to its end; a section
    // that started at frame 0 leaves nothing queued.
    EXPECT_EQ(Player().StartPos(), 0);
    EXPECT_EQ(Player().EndPos(), 20);
    const QImage first = ScenePanelShot();
    EXPECT_TRUE(vxtest::ProcessEventsUntil(
        [&] { return Player().Position() == 20 && Player().NotifyValue() == nvSuccessful; }));
    vxtest::ProcessEventsUntil([] { return false; }, 200);
    EXPECT_EQ(Player().Position(), 20) << "nothing played after it";
    EXPECT_EQ(Scene().ScenePendingFrame, 0);

    const QImage shown = ScenePanelShot();
    EXPECT_GT(LitShare(shown), 0.9) << "the scene panel is black";
    EXPECT_NE(shown, SceneStillShot()) << "the video, not the still, is in front";
    EXPECT_NE(shown, first) << "the panel shows the frames as they play";
    EXPECT_FALSE(vxtest::RenderToPng(*Form_main, "Form_main_scene_video").empty());
}

// Once a Next Week turn is over the scene goes back to its first frames;
// fast forward leaves it where it was, however many weeks it plays.
struct TSceneTurn {
    const char* link;
    int weeks; // the weeks the click plays
    std::vector<std::pair<int, int>> sections;
    int positionAfter;
};

TEST_F(SceneVideoScreens, OnlyNextWeekRewindsTheSceneAfterItsTurn)
{
    RecordScenePlays();
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_NE(sceneRecorder, nullptr) << "the game opened no scene video";
    constexpr int SceneFrameBefore = 7;
    // Fast forward is asked to stop in its second week, so it plays two.
    int weeksDated = 0;
    size_t playsDuringTurn = 0;
    ui.After("Date", [&](const RecordingGameUi::Call&) {
        playsDuringTurn += recordedPlays.size();
        if (++weeksDated == 2)
            World().Run.StopFastForward = 1;
    });
    const TSceneTurn turns[] = {
        {"URLtransparantLabel19", 1, {{0, 1}}, 0},
        {"URLtransparantLabel20", 2, {}, SceneFrameBefore},
    };
    for (const TSceneTurn& turn : turns) {
        SCOPED_TRACE(turn.link);
        Player().Seek(SceneFrameBefore);
        recordedPlays.clear();
        weeksDated = 0;
        playsDuringTurn = 0;
        const int32_t week = WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek);
        ASSERT_TRUE(vxtest::Click(*Form_main, turn.link));
        EXPECT_EQ(WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek), week + turn.weeks);
        EXPECT_EQ(weeksDated, turn.weeks);
        EXPECT_EQ(playsDuringTurn, 0u) << "the scene moved before the turn was over";
        EXPECT_EQ(recordedPlays, turn.sections);
        EXPECT_EQ(Player().Position(), turn.positionAfter);
    }
    ui.After("Date", nullptr);
}

// With the shipped video the panel ends a Next Week turn on the video's
// second frame, the end of the rewound section, and nothing plays after it.
TEST_F(SceneVideoScreens, NextWeekLeavesTheShippedSceneOnItsFirstFrames)
{
    ASSERT_NO_FATAL_FAILURE(LayVideo(
        [](const fs::path& laid, const fs::path& shipped) { fs::copy_file(shipped, laid); }));
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_TRUE(Player().IsOpen());
    const auto sectionEndsAt = [this](int frame) {
        return vxtest::ProcessEventsUntil(
            [&] { return Player().Position() == frame && Player().NotifyValue() == nvSuccessful; });
    };
    ASSERT_TRUE(sectionEndsAt(20)) << "the game's first section";
    const QImage beforeTurn = ScenePanelShot();

    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel19"));
    EXPECT_EQ(Player().StartPos(), 0);
    EXPECT_EQ(Player().EndPos(), 1);
    ASSERT_TRUE(sectionEndsAt(1));
    vxtest::ProcessEventsUntil([] { return false; }, 200);
    EXPECT_EQ(Player().Position(), 1) << "nothing played after it";
    EXPECT_EQ(Scene().ScenePendingFrame, 0);
    const QImage afterTurn = ScenePanelShot();
    EXPECT_NE(afterTurn, beforeTurn);
    TAviVideo video;
    std::string error;
    ASSERT_TRUE(LoadAviFile(appDir.file("gfx/vx3.avi"), video, error)) << error;
    const vxtest::TNearestSceneFrame nearest = vxtest::NearestSceneFrame(afterTurn, video, 0, 40);
    EXPECT_EQ(nearest.frame, 1);
    EXPECT_LT(nearest.difference, 2.0) << "the panel shows no frame of the video";
}

// Each opener, clicked as a player does, with the video at a known frame
// (or still playing the section before, -1), asks for its section; when
// that section ends, the queued one follows, or none.
struct TSceneOpener {
    const char* name;
    std::function<void()> prepare;
    std::function<bool()> click;
    int seekTo;
    std::pair<int, int> section;
    // Queued once the click has played: usually the frame the section
    // after it starts from.
    int pending;
    int queued;
};

TEST_F(SceneVideoScreens, EveryOpenerPlaysItsOwnSection)
{
    std::vector<std::pair<int, int>>& plays = recordedPlays;
    TSceneRecorder*& recorder = sceneRecorder;
    RecordScenePlays();
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_NE(recorder, nullptr) << "the game opened no scene video";
    EXPECT_EQ(Player().FileName(), appDir.file("gfx/vx3.avi"));
    EXPECT_EQ(plays, (std::vector<std::pair<int, int>>{{0, 20}})) << "the game's first section";
    EXPECT_EQ(Scene().ScenePendingFrame, 1);

    TGameState& state = World().GameState;
    state.Cash = 5'000'000;
    state.FactoryLevel = 1;
    state.PublisherBuilding = 1;
    state.ResearchLevel = 1;
    state.PeripheralsBuilding = 1;
    RefreshDesktop();
    TForm& desktop = *Form_main;
    const auto click = [&desktop](const char* control) {
        return [&desktop, control] { return vxtest::Click(desktop, control); };
    };
    const auto chooseFromMenu = [](const char* item) {
        SetPopupMenuHook([item](QMenu& menu) {
            for (QAction* action : menu.actions())
                if (action->text().remove('&') == item)
                    action->trigger();
        });
    };
    // The warning line with the link the world gives it.
    const auto warningLine = [](int tag, std::function<void(TGameState&)> setUp) {
        return [tag, setUp] {
            // The page area lies over the warning line: closed first.
            if (Form_main->big_panel->isVisible()) {
                ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton23"));
            }
            setUp(World().GameState);
            RefreshDesktop();
            ASSERT_EQ(ControlTag(*Form_main->MarketPanel->URLtransparantLabel57), tag);
        };
    };
    // Someone of the staff, the founder, retires next year.
    const auto hireMore = [](TGameState& company) {
        World().Employees[company.PlayerEmployeeId].Age = 69;
    };
    // No office space at all, and nobody retiring.
    const auto buildMore = [](TGameState& company) {
        World().Employees[company.PlayerEmployeeId].Age = 30;
        company.HqLevel = company.OfficesLevel = company.PublisherBuilding = 0;
        company.FactoryLevel = 0;
    };
    const auto none = [] {};
    const TSceneOpener openers[] = {
        // The turn cuts the game's first section short and rewinds; frame 1
        // stays queued until the rewound section, which started at frame 0,
        // ends and drops it.
        {"Next Week", none, click("URLtransparantLabel19"), -1, {0, 1}, 1, 0},
        // After a turn the scene is at frame 1: the next section is shorter
        // and queues nothing.
        {"Company Overview", none, click("URLtransparantLabel9"), -1, {1, 19}, 0, 0},
        {"External companies", none, click("URLtransparantLabel15"), 7, {7, 27}, 1, 1},
        {"Warehouse", none, click("BMPButton9"), 7, {7, 27}, 40, 40},
        {"the storage picture", none, click("Image42"), 7, {7, 27}, 40, 40},
        {"Storage available", none, click("Label152"), 7, {7, 27}, 40, 40},
        // The queued section from frame 40 still plays: the publisher's
        // section cuts it short and that cut play queues nothing.
        {"Publisher", none, click("BMPButton12"), -1, {40, 60}, 160, 160},
        {"Publisher Team", none, click("BMPButtonlong1"), 30, {30, 50}, 160, 160},
        {"Games", [&] { chooseFromMenu("no such item"); }, click("BMPButton7"), 7, {7, 27}, 1, 1},
        {"Make Platform",
         [&] { chooseFromMenu("Make Platform"); },
         click("BMPButton8"),
         7,
         {7, 27},
         80,
         80},
        {"Peripherals", none, click("BMPButton11"), 7, {7, 27}, 1, 1},
        {"Application", none, click("BMPButton13"), 7, {7, 27}, 1, 1},
        {"warning to hire",
         warningLine(wtStaff, hireMore),
         click("URLtransparantLabel57"),
         7,
         {7, 27},
         1,
         1},
        {"warning to build",
         warningLine(wtBuildings, buildMore),
         click("URLtransparantLabel57"),
         7,
         {7, 27},
         1,
         1},
    };
    for (const TSceneOpener& opener : openers) {
        SCOPED_TRACE(opener.name);
        opener.prepare();
        if (opener.seekTo >= 0)
            Player().Seek(opener.seekTo);
        plays.clear();
        ASSERT_TRUE(opener.click());
        ASSERT_EQ(plays, (std::vector<std::pair<int, int>>{opener.section}));
        EXPECT_EQ(Player().StartPos(), opener.section.first);
        EXPECT_EQ(Player().EndPos(), opener.section.second);
        EXPECT_EQ(Scene().ScenePendingFrame, opener.pending);
        // The section ends; the queued one follows.
        plays.clear();
        recorder->Finish();
        if (opener.queued > 0) {
            EXPECT_EQ(plays,
                      (std::vector<std::pair<int, int>>{{opener.queued, opener.queued + 20}}));
        } else {
            EXPECT_TRUE(plays.empty());
        }
        EXPECT_EQ(Scene().ScenePendingFrame, 0);
        if (Form_storage)
            Form_storage->Close();
    }
}

// How the scene video is broken for a game.
struct TSceneFault {
    const char* name;
    std::function<void(const fs::path& laid, const fs::path& shipped)> lay;
    bool noPlayer;
};

void PrintTo(const TSceneFault& fault, std::ostream* out)
{
    *out << fault.name;
}

class SceneVideoFaults : public SceneVideoScreens,
                         public ::testing::WithParamInterface<TSceneFault> {};

TEST_P(SceneVideoFaults, LeaveTheStillPictureAndTheGameGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(LayVideo(GetParam().lay));
    if (GetParam().noPlayer)
        RegisterMediaFormat(".avi", nullptr);
    ASSERT_NO_FATAL_FAILURE(StartGame());
    EXPECT_FALSE(Player().IsOpen());

    const auto expectStill = [] {
        const QImage shown = ScenePanelShot();
        EXPECT_GT(LitShare(shown), 0.9) << "the scene panel is black";
        EXPECT_EQ(shown, SceneStillShot());
    };
    expectStill();
    EXPECT_FALSE(
        vxtest::RenderToPng(*Form_main, std::string("Form_main_scene_") + GetParam().name).empty());

    const int32_t week = WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek);
    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel19"));
    EXPECT_EQ(WeekCount(World().Run.CurrentYear, World().Run.CurrentWeek), week + 1);
    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel9"));
    ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton9"));
    expectStill();
}

const TSceneFault kSceneFaults[] = {
    {"missing", [](const fs::path&, const fs::path&) {}, false},
    {"damaged",
     [](const fs::path& laid, const fs::path&) {
         std::ofstream(laid, std::ios::binary) << "RIFF0000AVI junk that is no video";
     },
     false},
    {"cut_short",
     [](const fs::path& laid, const fs::path& shipped) {
         std::string bytes(4096, '\0');
         std::ifstream(shipped, std::ios::binary).read(bytes.data(), bytes.size());
         std::ofstream(laid, std::ios::binary) << bytes;
     },
     false},
    {"a_folder", [](const fs::path& laid, const fs::path&) { fs::create_directories(laid); },
     false},
    {"no_player",
     [](const fs::path& laid, const fs::path& shipped) { fs::copy_file(shipped, laid); }, true},
};

INSTANTIATE_TEST_SUITE_P(Scene, SceneVideoFaults, ::testing::ValuesIn(kSceneFaults),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
