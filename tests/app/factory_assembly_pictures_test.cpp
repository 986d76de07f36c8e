// The pictures of the assembly lines screen in a seeded 1985 game on the
// real screens, offscreen: opened from the desktop's "Hardware" menu, the
// header and every busy line play their ten-frame animation as time passes,
// idle and stopped lines stand still, and closing stops the header. Without
// readable picture files the animators stay blank and the game goes on.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <filesystem>

#include "app/program_world.h"
#include "development/form_factory_assembly.h"
#include "kxcontrols/widgets/kx_gif_animator.h"
#include "model/code_sets.h"
#include "model/rules/warehouse_rules.h"
#include "platform/controls/popup_menu.h"
#include "support/screens_game.h"

namespace {

class AssemblyPicturesGame : public ScreensGame {
protected:
    void SetUp() override
    {
        ScreensGame::SetUp();
        if (IsSkipped())
            return;
        AnswerSkillForm();
        ASSERT_TRUE(StartFromTheStartScreen(1985));
        vxtest::ClearModalActions();
        for (int32_t index = 1; index <= MaxPlatforms && platform == 0; ++index)
            if (!World().Platforms[index].Name.Str().empty())
                platform = index;
        ASSERT_NE(platform, 0);
        ASSERT_NE(AddProductionEntryKeep(World(), 0, platform, 0, ptPlatform, 1), 0);
        // The largest factory shows all nine lines; two of them are busy.
        World().GameState.FactoryLevel = 3;
        World().GameState.FactoryLineLevel = 1;
        for (int line : BusyLines)
            World().GameState.AssemblyLines[line].Platform = platform;
        RefreshDesktop();
    }
    void TearDown() override
    {
        SetPopupMenuHook(nullptr);
        ScreensGame::TearDown();
    }

    // The desktop's "Hardware" menu, "Production lines", as a player picks it.
    static TForm_factory_assembly& OpenFromTheHardwareMenu()
    {
        SetPopupMenuHook([](QMenu& shown) {
            for (QAction* action : shown.actions())
                if (action->text() == "Production lines")
                    action->trigger();
        });
        EXPECT_TRUE(vxtest::Click(*Form_main, "BMPButton8"));
        SetPopupMenuHook(nullptr);
        return *Form_factory_assembly;
    }
    // Runs the program's events until every animator has left the frame it
    // showed at the start; false when one is still on it after the time.
    static bool EachMovesOn(const std::vector<TKxGIFAnimator*>& animators)
    {
        std::vector<int> started;
        for (TKxGIFAnimator* animator : animators)
            started.push_back(animator->FrameIndex());
        return vxtest::ProcessEventsUntil([&] {
            for (size_t i = 0; i < animators.size(); ++i)
                if (animators[i]->FrameIndex() == started[i])
                    return false;
            return true;
        });
    }

    static constexpr int BusyLines[] = {1, 4};
    int32_t platform = 0;
};

TEST_F(AssemblyPicturesGame, BusyLinesAndTheHeaderPlayTheirPicturesIdleOnesStandStill)
{
    TForm_factory_assembly& form = OpenFromTheHardwareMenu();
    ASSERT_TRUE(form.isVisible());
    TKxGIFAnimator& header = *form.KxGIFAnimator1;

    // Every animator holds its picture, at the picture's size.
    struct Picture {
        TKxGIFAnimator* animator;
        int width, height;
    };
    std::vector<Picture> pictures{{&header, 100, 38}};
    for (TKxGIFAnimator* line : form.Giflines)
        pictures.push_back({line, 50, 19});
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(FromQt(picture.animator->objectName()));
        ASSERT_EQ(picture.animator->Image().Count(), 10);
        EXPECT_EQ(picture.animator->width(), picture.width);
        EXPECT_EQ(picture.animator->height(), picture.height);
        EXPECT_EQ(picture.animator->FrameDelay(), 80u);
        EXPECT_TRUE(picture.animator->isVisible());
    }

    // The header and the busy lines play; the idle lines do not.
    TKxGIFAnimator& busy = *form.Giflines[BusyLines[1] - 1];
    TKxGIFAnimator& idle = *form.Giflines[1];
    EXPECT_TRUE(header.Animate());
    EXPECT_TRUE(form.Giflines[0]->Animate());
    EXPECT_TRUE(busy.Animate());
    EXPECT_FALSE(idle.Animate());
    const QImage headerBefore = header.grab().toImage();
    const QImage busyBefore = busy.grab().toImage();
    vxtest::RenderToPng(form, "Form_factory_assembly_playing_1");
    ASSERT_TRUE(EachMovesOn({&header, form.Giflines[0], &busy}));
    EXPECT_EQ(idle.FrameIndex(), 0);
    vxtest::RenderToPng(form, "Form_factory_assembly_playing_2");
    // What the player sees changes with the frame.
    ASSERT_TRUE(vxtest::ProcessEventsUntil([&] {
        return header.grab().toImage() != headerBefore && busy.grab().toImage() != busyBefore;
    }));
    // The animation goes round: the header comes back to its first frame.
    ASSERT_TRUE(vxtest::ProcessEventsUntil([&] { return header.FrameIndex() == 0; }));
    ASSERT_TRUE(EachMovesOn({&header}));

    // "Start" on an idle line leaves it still; "Stop" on a busy one stops it.
    ASSERT_TRUE(vxtest::Click(form, "But_line2_start"));
    EXPECT_FALSE(idle.Animate());
    ASSERT_TRUE(vxtest::Click(form, "But_line4_stop"));
    EXPECT_FALSE(busy.Animate());
    const int stoppedAt = busy.FrameIndex();
    ASSERT_TRUE(EachMovesOn({&header, form.Giflines[0]}));
    EXPECT_EQ(busy.FrameIndex(), stoppedAt);
    EXPECT_EQ(idle.FrameIndex(), 0);

    // Closing stops the header and the first line.
    ASSERT_TRUE(vxtest::Click(form, "BMPButton2"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(header.Animate());
    EXPECT_FALSE(form.Giflines[0]->Animate());
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// The program folder of this game lacks the header's picture and holds a
// line picture that is no GIF: the forms are made from it.
class AssemblyWithoutPicturesGame : public AssemblyPicturesGame {
protected:
    void SetUp() override
    {
        const std::string shipped = AppDir();
        std::filesystem::create_directories(program.file("gfx"));
        for (const char* file : {"data.zip", "gfx/dykt.his"})
            std::filesystem::copy_file(shipped + file, program.file(file));
        vxtest::WriteTextFile(program.file("gfx/assembly_line.gif"), "GIF89a, but no picture");
        OverrideAppDir(program.path());
        AssemblyPicturesGame::SetUp();
        OverrideAppDir("");
    }
    void TearDown() override
    {
        OverrideAppDir("");
        AssemblyPicturesGame::TearDown();
    }
    vxtest::TempDir program;
};

TEST_F(AssemblyWithoutPicturesGame, AnimatorsStayBlankAndTheScreenWorks)
{
    TForm_factory_assembly& form = OpenFromTheHardwareMenu();
    ASSERT_TRUE(form.isVisible());
    std::vector<TKxGIFAnimator*> animators{form.KxGIFAnimator1};
    animators.insert(animators.end(), form.Giflines.begin(), form.Giflines.end());
    for (TKxGIFAnimator* animator : animators) {
        SCOPED_TRACE(FromQt(animator->objectName()));
        EXPECT_TRUE(animator->Image().Empty());
        EXPECT_EQ(animator->Image().Count(), 0);
    }
    // A blank line animator shows its strip, whatever time passes.
    EXPECT_TRUE(form.KxGIFAnimator1->Animate());
    EXPECT_TRUE(form.Giflines[0]->Animate());
    QTest::qWait(400);
    const QImage blank = form.Lines[0]->grab().toImage();
    const QRect spot = form.Giflines[0]->geometry();
    // The strip between the animator and the line's label.
    const QRgb strip = blank.pixel(spot.right() + 4, spot.center().y());
    for (int y = spot.top(); y <= spot.bottom(); ++y)
        for (int x = spot.left(); x <= spot.right(); ++x)
            ASSERT_EQ(blank.pixel(x, y), strip) << x << "," << y;
    vxtest::RenderToPng(form, "Form_factory_assembly_blank");

    // The lines still work: line 2 is stopped and the screen closes.
    ASSERT_TRUE(vxtest::Click(form, "But_line4_stop"));
    EXPECT_EQ(World().GameState.AssemblyLines[4].Platform, 0);
    ASSERT_TRUE(vxtest::Click(form, "BMPButton2"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

} // namespace
