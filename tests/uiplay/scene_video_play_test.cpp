// A game played on the screens shows the program's scene video in the
// desktop's corner, as the program does: the play runs in a program folder
// of its own, which must carry the video as it carries the tips.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <string>

#include "model/file_helpers.h"
#include "platform/media/avi_reader.h"
#include "support/scene_frames.h"
#include "test_support.h"
#include "ui_play/ui_play.h"

namespace {

TEST(UiPlayScene, TheDesktopShowsTheSceneVideoFromTheStart)
{
    if (!FileExists(AppDir() + "data.zip"))
        GTEST_SKIP() << "data.zip is not beside the test program";
    TAviVideo video;
    std::string error;
    ASSERT_TRUE(LoadAviFile(AppDir() + "gfx/vx3.avi", video, error)) << error;
    vxtest::TempDir shots;
    TUiPlayOptions options;
    options.Seed = 1;
    options.StartYear = 1980;
    options.UntilYear = 1981;
    options.ShotsDir = shots.path();
    TDesktopSteps passive;
    const TUiPlayResult result = PlayOnScreens(options, passive);
    ASSERT_TRUE(result.Error.empty()) << result.Error;

    // The first year's shot is taken as the game starts, while the game's
    // first section (frames 0 to 20) plays.
    const QImage desktop(QString::fromStdString(shots.file("desktop_1980.png")));
    const QRect panel = vxtest::SceneVideoBounds();
    ASSERT_TRUE(desktop.rect().contains(panel)) << "the desktop is drawn whole";
    const vxtest::TNearestSceneFrame nearest =
        vxtest::NearestSceneFrame(desktop.copy(panel), video, 0, 20);
    EXPECT_LT(nearest.difference, 2.0)
        << "the corner shows no frame of the video (nearest: frame " << nearest.frame << ")";
}

} // namespace
