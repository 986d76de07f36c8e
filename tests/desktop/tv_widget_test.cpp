// The desktop's TV, advisor, play-time clock, music switch and scene video,
// offscreen: the TV's automatic cycle and its selectors, the graphs it
// fills, the retro TV's pictures and the tips, and a picture of the desktop
// with them drawn into build/test/bin/screens/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "controls/widgets/sp_xy_line.h"
#include "desktop/form_main.h"
#include "desktop/pages/market_panel.h"
#include "desktop/pages/scene_panel.h"
#include "desktop/pages/tv_widget.h"
#include "desktop_panels_fixture.h"
#include "engine/rules/music_rotation.h"
#include "imaging/gif/gif_test_bytes.h"
#include "imaging/widgets/texture_panel.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "model/random.h"
#include "model/session_log.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"
#include "platform/media/media_player.h"
#include "platform/timer.h"

namespace {

namespace fs = std::filesystem;

class TvWidgetTest : public DesktopPanels {
protected:
    void SetUp() override
    {
        // The shipped pictures and video lie beside the test program.
        binDir = AppDir();
        DesktopPanels::SetUp();
        // Every draw from the game's generator is counted: the desktop's
        // decoration must never make one.
        world.Random.SetScript([this](int32_t) {
            ++gameDraws;
            return 0;
        });
    }
    void TearDown() override
    {
        world.Random.SetScript(nullptr);
        world.Program.TurnInProgress = 0;
        DesktopPanels::TearDown();
    }

    TTvWidget& Tv() { return *desktop->TvWidget; }
    TScenePanel& Scene() { return *desktop->ScenePanel; }

    // The page in front of the TV's other pages.
    TEZTexturePanel* FrontPage()
    {
        TEZTexturePanel* front = nullptr;
        for (QObject* child : Tv().EZTexturePanel3->children())
            for (TEZTexturePanel* page : {Tv().EZTexturePanel4, Tv().EZTexturePanel5,
                                          Tv().EZTexturePanel6, Tv().EZTexturePanel16})
                if (child == page && page->isVisible())
                    front = page;
        return front;
    }

    // Asks for the retro TV's next picture and waits until it is decoded
    // and shown (or refused).
    void NextPicture()
    {
        Tv().Timer1_newTimer();
        vxtest::ProcessEventsUntil([this] { return !Tv().DecodingPicture(); });
        ASSERT_FALSE(Tv().DecodingPicture()) << "the picture never arrived";
    }

    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
            Tv().Timer_IconsTimer();
    }

    void CopyShipped(const std::string& relative)
    {
        const fs::path from = binDir + relative;
        if (!fs::exists(from))
            GTEST_SKIP() << relative << " is not beside the test program";
        const fs::path to = appDir.file(relative);
        fs::create_directories(to.parent_path());
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    void SavePicture(const QImage& picture, const std::string& name)
    {
        QDir().mkpath(QString::fromStdString(binDir + "screens"));
        EXPECT_TRUE(picture.save(QString::fromStdString(binDir + "screens/" + name))) << name;
    }

    std::string binDir;
    int gameDraws = 0;
};

TEST_F(TvWidgetTest, CycleShowsThePagesInTurnUntilASelectorIsClicked)
{
    TTvWidget& tv = Tv();
    ASSERT_EQ(ControlTag(*tv.Shape1), 1) << "the cycle runs from the start";
    const struct {
        int ticks;
        TEZTexturePanel* page;
        int markerTop;
        bool pictureTimer;
    } steps[] = {
        {1, tv.EZTexturePanel4, tv.Image72->y() - 3, false},
        {18, tv.EZTexturePanel5, tv.Image73->y() - 3, false},
        {20, tv.EZTexturePanel6, tv.Image74->y() - 3, true},
        {42, tv.EZTexturePanel4, tv.Image72->y() - 3, false}, // the next cycle
    };
    for (const auto& step : steps) {
        Tick(step.ticks);
        EXPECT_EQ(FrontPage(), step.page) << "after " << step.ticks;
        EXPECT_EQ(tv.Shape1->y(), step.markerTop);
        EXPECT_EQ(step.page->pos(), QPoint(28, 2));
        EXPECT_EQ(desktop->Timer1_new->Enabled(), step.pictureTimer);
    }
    EXPECT_EQ(ControlTag(*tv.Shape1), 2);

    // A click chooses the page and stops the cycle until a turn restarts it.
    ASSERT_TRUE(vxtest::Click(*desktop, "Image76"));
    EXPECT_EQ(ControlTag(*tv.Shape1), 0);
    EXPECT_EQ(FrontPage(), tv.EZTexturePanel16);
    EXPECT_EQ(tv.Shape1->y(), tv.Image76->y() - 3);
    EXPECT_TRUE(desktop->Timer1_new->Enabled());
    EXPECT_EQ(desktop->Timer1_new->Interval(), 500);
    Tick(200);
    EXPECT_EQ(FrontPage(), tv.EZTexturePanel16);

    ASSERT_TRUE(vxtest::Click(*desktop, "Image72"));
    EXPECT_EQ(FrontPage(), tv.EZTexturePanel4);
    EXPECT_FALSE(desktop->Timer1_new->Enabled()) << "area sales stops the retro TV";
    SetControlTag(*tv.Shape1, 1); // a turn starts the cycle again
    Tick(19);
    EXPECT_EQ(FrontPage(), tv.EZTexturePanel5);
    EXPECT_EQ(gameDraws, 0);
}

TEST_F(TvWidgetTest, AreaSalesSummaryShowsTheMarketPanelsRegions)
{
    const struct {
        int year;
        bool regions;
    } cases[] = {{1985, false}, {1992, true}, {1989, false}};
    for (const auto& c : cases) {
        world.Run.CurrentYear = c.year;
        desktop->RefreshDesktop();
        const std::string regions = Tv().Label_tv_regions->Caption();
        EXPECT_EQ(Tv().Label_tv_regions->isVisibleTo(Tv().EZTexturePanel4), c.regions) << c.year;
        EXPECT_NE(regions.find(desktop->MarketPanel->Label150->Caption()), std::string::npos)
            << regions;
        EXPECT_NE(regions.find(desktop->MarketPanel->Label151->Caption()), std::string::npos)
            << regions;
        EXPECT_EQ(Tv().Label_tv_demand->Caption().rfind("Software demand : ", 0), 0u);
    }
}

TEST_F(TvWidgetTest, GraphsPageFillsTheFourSeriesAfresh)
{
    TGameState& state = world.GameState;
    for (int week = 1; week <= 52; ++week) {
        state.WeekCash[week] = 1000 * week;
        state.WeekWages[week] = -10 * week;
    }
    state.YearIncome[1983] = 777;
    state.YearDevelopmentCost[1985] = 55;
    world.Run.CurrentYear = 1985;
    world.Run.CurrentWeek = 20;
    ASSERT_TRUE(vxtest::Click(*desktop, "Image73"));
    TTvWidget& tv = Tv();
    EXPECT_EQ(FrontPage(), tv.EZTexturePanel5);
    ASSERT_EQ(tv.sp_XYLine2->Count(), 19);
    EXPECT_EQ(tv.sp_XYLine2->XValue(18), 19);
    EXPECT_EQ(tv.sp_XYLine2->YValue(18), 19000);
    EXPECT_EQ(tv.sp_XYLine3->YValue(0), -10);
    ASSERT_EQ(tv.sp_XYLine4->Count(), 7);
    EXPECT_EQ(tv.sp_XYLine4->XValue(0), 1979);
    EXPECT_EQ(tv.sp_XYLine4->YValue(0), 0);
    EXPECT_EQ(tv.sp_XYLine4->YValue(4), 777);
    EXPECT_EQ(tv.sp_XYLine5->YValue(6), 55);
    for (Tsp_XYLine* line : {tv.sp_XYLine2, tv.sp_XYLine3, tv.sp_XYLine4, tv.sp_XYLine5})
        EXPECT_TRUE(line->Active());

    // A new year's first week: no week has passed, the old points are gone.
    world.Run.CurrentYear = 1986;
    world.Run.CurrentWeek = 1;
    ASSERT_TRUE(vxtest::Click(*desktop, "Image73"));
    EXPECT_EQ(tv.sp_XYLine2->Count(), 0);
    EXPECT_EQ(tv.sp_XYLine3->Count(), 0);
    EXPECT_EQ(tv.sp_XYLine4->Count(), 8);
}

TEST_F(TvWidgetTest, RetroTvShowsARandomPictureAndSurvivesMissingOnes)
{
    TTvWidget& tv = Tv();
    // Without the pictures the screen stays empty and nothing stops.
    ASSERT_TRUE(vxtest::Click(*desktop, "Image74"));
    NextPicture();
    EXPECT_EQ(tv.Image75->GIF(), nullptr);
    EXPECT_EQ(desktop->Timer1_new->Interval(), 20000) << "the next try comes after 20 s";

    CopyShipped("gfx/gifgaf");
    std::set<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        NextPicture();
        ASSERT_NE(tv.Image75->GIF(), nullptr) << tv.PictureFile();
        const std::string name = fs::path(tv.PictureFile()).filename().string();
        const int number = std::stoi(name);
        EXPECT_GE(number, 1);
        EXPECT_LE(number, 40);
        EXPECT_EQ(name, std::to_string(number) + ".gif");
        seen.insert(name);
    }
    EXPECT_GT(seen.size(), 1u) << "the pictures change";
    EXPECT_EQ(tv.Image75->GIF()->AnimationRate(), 80);
    EXPECT_TRUE(tv.Image75->Stretch());
    EXPECT_EQ(gameDraws, 0);

    // Another page stops the picture's animation.
    vxtest::ProcessEventsUntil([&] { return tv.Image75->GIF()->PainterCount() > 0; });
    ASSERT_GT(tv.Image75->GIF()->PainterCount(), 0) << "the picture animates";
    ASSERT_TRUE(vxtest::Click(*desktop, "Image73"));
    EXPECT_EQ(tv.Image75->GIF()->PainterCount(), 0);
    EXPECT_FALSE(desktop->Timer1_new->Enabled());
}

// The picture is decoded on a worker thread: the tick returns at once and
// the window keeps handling its events; the picture takes the screen when
// it is ready. A tick meanwhile asks for no second picture, and a desktop
// that goes while a picture is decoded waits for it and drops it.
TEST_F(TvWidgetTest, RetroTvPicturesAreDecodedOffTheWindowThread)
{
    CopyShipped("gfx/gifgaf");
    TTvWidget& tv = Tv();
    ASSERT_TRUE(vxtest::Click(*desktop, "Image74"));
    tv.Timer1_newTimer();
    EXPECT_TRUE(tv.DecodingPicture());
    EXPECT_EQ(tv.Image75->GIF(), nullptr) << "decoded in the tick itself";
    EXPECT_EQ(tv.PictureFile(), "");
    tv.Timer1_newTimer(); // while the first is decoded
    vxtest::ProcessEventsUntil([&] { return !tv.DecodingPicture(); });
    ASSERT_FALSE(tv.DecodingPicture());
    ASSERT_NE(tv.Image75->GIF(), nullptr);
    const std::string first = tv.PictureFile();
    EXPECT_NE(first, "");
    // Nothing more arrives from the second tick.
    vxtest::ProcessEventsUntil([] { return false; }, 200);
    EXPECT_EQ(tv.PictureFile(), first);

    // Leaving the retro TV before the picture is ready: it never shows.
    tv.Timer1_newTimer();
    ASSERT_TRUE(vxtest::Click(*desktop, "Image73"));
    vxtest::ProcessEventsUntil([&] { return !tv.DecodingPicture(); });
    EXPECT_EQ(tv.PictureFile(), first);
    EXPECT_EQ(tv.Image75->GIF()->PainterCount(), 0);

    ASSERT_TRUE(vxtest::Click(*desktop, "Image74"));
    tv.Timer1_newTimer();
    Form_main = nullptr;
    desktop.reset();
}

// A damaged picture is shown as far as it could be read, and the damage
// is written to the session log naming the file.
TEST_F(TvWidgetTest, RetroTvLogsTheDamageOfAPictureItShows)
{
    // At every number the TV may draw.
    const std::vector<uint8_t> cut = giftest::GifCutInsideItsData();
    fs::create_directories(appDir.file("gfx/gifgaf"));
    for (int number = 1; number <= 40; ++number)
        vxtest::WriteTextFile(appDir.file("gfx/gifgaf/" + std::to_string(number) + ".gif"),
                              std::string(cut.begin(), cut.end()));
    TTvWidget& tv = Tv();
    ASSERT_TRUE(vxtest::Click(*desktop, "Image74"));
    NextPicture();
    ASSERT_NE(tv.Image75->GIF(), nullptr) << "the readable part is shown";
    // The picture's file lies in this test's own folder: no other line
    // names it.
    const std::string prefix = "Warning: picture " + tv.PictureFile() + " is damaged: ";
    std::vector<std::string> logged;
    for (const std::string& line : ProgramLog().Lines())
        if (const size_t at = line.find(prefix); at != std::string::npos)
            logged.push_back(line.substr(at + prefix.size()));
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "Premature end of data", "Too few pixels in the image data: 1 of 4",
                          "Premature end of data: the file ends without a trailer"}));
}

TEST_F(TvWidgetTest, TipsPageStartsWithAParagraph)
{
    TKxRichEdit& tips = *desktop->KxRichEdit1;
    const struct {
        const char* name;
        int paragraphs;
        int linesEach;
    } texts[] = {{"long", 12, 3}, {"short", 2, 2}};
    for (const auto& text : texts) {
        std::string contents;
        for (int p = 0; p < text.paragraphs; ++p) {
            for (int l = 0; l < text.linesEach; ++l)
                contents += "Tip " + std::to_string(p) + "\r\n";
            contents += "\r\n";
        }
        vxtest::WriteTextFile(appDir.file("tips.txt"), contents);
        tips.Lines().LoadFromFile(appDir.file("tips.txt"));
        ASSERT_TRUE(vxtest::Click(*desktop, "Image76"));
        for (int press = 0; press < 6; ++press) {
            const int top = tips.FirstVisibleLine();
            const auto lineText = [&](int line) {
                const int start = tips.LineIndex(line);
                return tips.TextOfRange(start, start + tips.LineLength(line));
            };
            if (std::string(text.name) == "short") {
                EXPECT_EQ(top, 0) << "a short text shows its top";
            } else {
                ASSERT_GT(top, 0) << text.name;
                EXPECT_TRUE(lineText(top).starts_with("Tip ")) << top;
                EXPECT_FALSE(lineText(top - 1).starts_with("Tip ")) << top;
            }
            ASSERT_TRUE(vxtest::Click(*desktop, "dxButton5"));
        }
    }
    EXPECT_EQ(gameDraws, 0);
}

// The tips pane shows the tip the page scrolled to and nothing more: a web
// address in a tip is plain text, there are no scroll bars, and the
// player's clicks and wheel turns neither select nor scroll, so the tip
// stays at the top until "Next >>".
TEST_F(TvWidgetTest, TipsPaneOnlyShowsTheTip)
{
    TKxRichEdit& tips = *desktop->KxRichEdit1;
    std::string contents;
    for (int p = 0; p < 12; ++p)
        contents += "Tip " + std::to_string(p) + " on www.example.com\r\nmore of it\r\n\r\n";
    vxtest::WriteTextFile(appDir.file("tips.txt"), contents);
    tips.Lines().LoadFromFile(appDir.file("tips.txt"));
    ASSERT_TRUE(vxtest::Click(*desktop, "Image76"));
    ASSERT_TRUE(tips.isVisible());

    EXPECT_TRUE(tips.LinkRanges().empty());
    EXPECT_FALSE(tips.verticalScrollBar()->isVisible());
    EXPECT_FALSE(tips.horizontalScrollBar()->isVisible());

    const int top = tips.FirstVisibleLine();
    QWidget& text = *tips.viewport();
    QTest::mouseDClick(&text, Qt::LeftButton, {}, QPoint(12, 6));
    EXPECT_EQ(tips.SelLength(), 0) << "a double click selected a word";
    QWheelEvent down(QPointF(20, 20), text.mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -240),
                     Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&text, &down);
    EXPECT_EQ(tips.FirstVisibleLine(), top) << "the wheel scrolled the tips";
    EXPECT_FALSE(tips.hasFocus());
}

TEST_F(TvWidgetTest, AdvisorTalksOnlyBetweenTurns)
{
    TScenePanel& scene = Scene();
    world.Program.TurnInProgress = 1;
    for (int i = 0; i < 100; ++i)
        scene.Timer2Timer();
    EXPECT_TRUE(scene.Image_talk1->isVisible());
    EXPECT_FALSE(scene.Image_talk2->isVisible());

    world.Program.TurnInProgress = 0;
    int open = 0;
    for (int i = 0; i < 200; ++i) {
        scene.Timer2Timer();
        ASSERT_NE(scene.Image_talk1->isVisible(), scene.Image_talk2->isVisible());
        open += scene.Image_talk2->isVisible();
    }
    // Four chances in ten.
    EXPECT_GT(open, 40);
    EXPECT_LT(open, 130);
    EXPECT_EQ(gameDraws, 0);
}

TEST_F(TvWidgetTest, PlayTimeClockCountsTenSecondsATick)
{
    world.Program.SessionPlayTime = 115;
    world.Program.StoredPlayTime = 3600;
    Scene().Timer2_oldTimer();
    EXPECT_EQ(world.Program.SessionPlayTime, 125);
    EXPECT_EQ(Scene().Lokal_game_time->Caption(), "2m05s");
    EXPECT_EQ(Scene().total_game_time->Caption(), "1H02m05s") << "this run and the ones before";
}

TEST_F(TvWidgetTest, MusicSwitchRestartsWithTheNextTrack)
{
    world.Program.MusicOn = 1;
    world.Program.MusicTrack = 2; // track 1 is playing
    ASSERT_TRUE(vxtest::Click(*desktop, "DIBImage22"));
    EXPECT_EQ(world.Program.MusicOn, 0);
    EXPECT_EQ(ui.Count("PlayMusic"), 0);
    ASSERT_TRUE(vxtest::Click(*desktop, "Image70"));
    EXPECT_EQ(world.Program.MusicOn, 1);
    ASSERT_EQ(ui.Count("PlayMusic"), 1);
    EXPECT_EQ(ui.Events().back().text, AppDir() + std::string(MusicTrackFile(2)));
    EXPECT_EQ(world.Program.MusicTrack, 3);
    std::vector<std::string> notices;
    for (const auto& event : ui.Events())
        if (event.kind == "ShowNotice")
            notices.push_back(event.caption);
    EXPECT_EQ(notices, (std::vector<std::string>{"Music turned off", "Music turned on"}));
}

TEST_F(TvWidgetTest, SceneVideoPlaysSectionsWithinTheVideo)
{
    TScenePanel& scene = Scene();
    TMediaPlayer& player = *scene.MediaPlayer_Image;
    // Without the video nothing plays and nothing fails.
    scene.OpenSceneVideo();
    EXPECT_FALSE(player.IsOpen());
    // A navigation button ("Application") plays the office section.
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton13"));
    scene.ShowFirstSceneFrame();

    CopyShipped("gfx/vx3.avi");
    scene.OpenSceneVideo();
    ASSERT_TRUE(player.IsOpen());
    const int last = player.Length() - 1;
    ASSERT_GT(last, 45);
    int ends = 0;
    const auto notify = player.OnNotify;
    player.OnNotify = [&] {
        ++ends;
        notify();
    };
    const auto playEnded = [&](int count) {
        return vxtest::ProcessEventsUntil([&] { return ends >= count; });
    };

    // Near the end a section stops at the last frame, then the queued
    // section from frame 1 follows.
    player.Seek(last - 3);
    ends = 0;
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton13"));
    EXPECT_EQ(player.EndPos(), last);
    EXPECT_EQ(scene.ScenePendingFrame, 1);
    ASSERT_TRUE(playEnded(1));
    EXPECT_EQ(player.StartPos(), 1) << "the queued section";
    EXPECT_EQ(player.EndPos(), 21);
    EXPECT_EQ(scene.ScenePendingFrame, 0);
    ASSERT_TRUE(playEnded(2));
    EXPECT_LE(player.Position(), 21);

    // The warehouse's section queues frame 40.
    ends = 0;
    scene.PlayWarehouseSection();
    EXPECT_EQ(scene.ScenePendingFrame, 40);
    ASSERT_TRUE(playEnded(1));
    EXPECT_EQ(player.StartPos(), 40);
    EXPECT_EQ(player.EndPos(), std::min(60, last));
    ASSERT_TRUE(playEnded(2));
}

TEST_F(TvWidgetTest, DesktopWithTheTvLooksRight)
{
    CopyShipped("gfx/gifgaf");
    CopyShipped("gfx/vx3.avi");
    Scene().OpenSceneVideo();
    Scene().ShowFirstSceneFrame();
    TGameState& state = world.GameState;
    state.CompanyName = "Ada Soft";
    for (int week = 1; week <= 52; ++week) {
        state.WeekCash[week] = 20000 + 900 * week - (week % 5) * 3000;
        state.WeekWages[week] = 3000 + 40 * week;
    }
    for (int year = 1980; year <= 1985; ++year) {
        state.YearIncome[year] = 10000 * (year - 1978) * (year - 1978);
        state.YearDevelopmentCost[year] = 30000 * (year - 1979);
    }
    world.Run.CurrentYear = 1992;
    desktop->RefreshDesktop();
    world.Program.SessionPlayTime = 3715;
    Scene().Timer2_oldTimer();
    const struct {
        const char* selector;
        const char* file;
    } pages[] = {{"Image72", "desktop_tv_area_sales.png"},
                 {"Image73", "desktop_tv_graphs.png"},
                 {"Image74", "desktop_tv_retro.png"},
                 {"Image76", "desktop_tv_tips.png"}};
    vxtest::WriteTextFile(appDir.file("tips.txt"),
                          "Did you know that a game sells better in its genre's best season?\r\n"
                          "\r\n"
                          "Staff with high skills make better games, but cost more.\r\n");
    desktop->KxRichEdit1->Lines().LoadFromFile(appDir.file("tips.txt"));
    for (const auto& page : pages) {
        ASSERT_TRUE(vxtest::Click(*desktop, page.selector));
        if (std::string(page.selector) == "Image74")
            NextPicture();
        vxtest::ProcessEventsUntil([] { return false; }, 200);
        SavePicture(desktop->grab().toImage(), page.file);
        // The TV and the scene corner three times as large, to be read.
        const QImage corner = desktop->grab(QRect(0, 430, 312, 338)).toImage();
        SavePicture(corner.scaled(corner.size() * 3), std::string("zoom_") + page.file);
    }
    Tv().HaltPainters();
}

} // namespace
