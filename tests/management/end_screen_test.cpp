// The end screen driven as a player meets it: the score it shows, the high
// score it stores and that the start screen shows next, "Close" and the
// window's own close box both ending the program, the desktop quietened,
// and the final reports link.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/active_player/scripted_player.h"
#include "management/form_end_screen.h"
#include "model/file_helpers.h"
#include "model/world.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "screens/form_vx2_starter.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

class EndScreenTest : public ::testing::Test {
protected:
    std::unique_ptr<TWorld> ownedWorld_ = TWorld::Create();
    TWorld& world = *ownedWorld_;

    void SetUp() override
    {
        InstallGameUi(&ui);
        // Headquarters 2, warehouse 3, offices 1, 5,000,000 in 2000 and 4
        // start-up points: 6100, four times at level 2.
        TGameState& state = world.GameState;
        state.HqLevel = 2;
        state.WarehouseLevel = 3;
        state.OfficesLevel = 1;
        state.Cash = 5'000'000;
        state.StartupPoints = 4;
        state.GameLevel = 2;
        world.Run.CurrentYear = 2000;
        form_end_screen = new Tform_end_screen(world);
        form_end_screen->ProgramDir = dir.path();
    }
    void TearDown() override
    {
        vxtest::ClearModalActions();
        delete form_end_screen;
        form_end_screen = nullptr;
        InstallGameUi(nullptr);
        OverrideAppDir("");
    }

    std::string Stored() const
    {
        std::ifstream in(dir.file("hs.tmp"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    vxtest::TempDir dir;
    TScriptedPlayer ui;
};

TEST_F(EndScreenTest, ShowsTheScoreStoresTheHighScoreAndCloseEndsTheProgram)
{
    vxtest::WriteTextFile(dir.file("hs.tmp"), "\xF7\xF8\xF6\r\n"); // 120
    world.Run.FastForward = 1;
    world.Run.StopFastForward = 0;
    bool answered = false;
    vxtest::WhenModal([&](TForm& form) {
        EXPECT_EQ(form_end_screen->Label3->Caption(), "24400");
        EXPECT_EQ(world.Run.FastForward, 0);
        EXPECT_EQ(world.Run.StopFastForward, 1);
        // Nothing ends while the player still reads the score.
        EXPECT_EQ(world.Run.TerminateRequested, 0);
        vxtest::RenderToPng(form, "form_end_screen");
        answered = vxtest::Click(form, "BMPButton4");
    });
    form_end_screen->ShowModal();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(form_end_screen->isVisible());
    EXPECT_EQ(world.Run.TerminateRequested, 1);
    EXPECT_EQ(Stored(), "\xF8\xFA\xFA\xF6\xF6\r\n");
    EXPECT_TRUE(form_end_screen->Result.NewBest);
    EXPECT_EQ(form_end_screen->Result.BestBefore, 120);
}

TEST_F(EndScreenTest, TheWindowsCloseBoxAlsoEndsTheProgramAndAHigherScoreIsKept)
{
    const std::string higher = "\xF7\xF6\xF6\xF6\xF6\xF6\r\n"; // 100,000
    vxtest::WriteTextFile(dir.file("hs.tmp"), higher);
    vxtest::WhenModal([](TForm& form) { form.close(); });
    form_end_screen->ShowModal();
    EXPECT_FALSE(form_end_screen->isVisible());
    EXPECT_EQ(world.Run.TerminateRequested, 1);
    EXPECT_EQ(form_end_screen->Label3->Caption(), "24400");
    EXPECT_FALSE(form_end_screen->Result.NewBest);
    EXPECT_EQ(Stored(), higher);
}

TEST_F(EndScreenTest, ANewHighScoreIsWhatTheStartScreenShowsNext)
{
    // Both screens use the program folder, as in a real run.
    OverrideAppDir(dir.path());
    form_end_screen->ProgramDir.clear();
    {
        TForm_VX2Starter before(world);
        before.Show();
        EXPECT_EQ(before.Label12->Caption(), "0");
    }
    vxtest::WhenModal([](TForm& form) { vxtest::Click(form, "BMPButton4"); });
    form_end_screen->ShowModal();
    TForm_VX2Starter after(world);
    after.Show();
    EXPECT_EQ(after.Label12->Caption(), form_end_screen->Label3->Caption());
    EXPECT_EQ(after.Label12->Caption(), "24400");
}

// A new high score that cannot be stored is not lost without a word: the
// end screen says so and why; a stored one needs no such line.
TEST_F(EndScreenTest, ANewHighScoreThatCannotBeStoredIsToldToThePlayer)
{
    // A file where the program folder should be: "hs.tmp" cannot be written.
    vxtest::WriteTextFile(dir.file("program"), "");
    const struct {
        const char* what;
        std::string programDir;
        bool told;
    } cases[] = {
        {"a folder that takes the file", dir.path(), false},
        {"a folder that cannot", dir.file("program") + "/", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.file("hs.tmp"));
        form_end_screen->ProgramDir = c.programDir;
        bool shown = false;
        std::string line;
        vxtest::WhenModal([&](TForm& form) {
            QWidget* notice = vxtest::FindControlOf(form, "Label4");
            ASSERT_NE(notice, nullptr);
            shown = notice->isVisible();
            line = static_cast<TLabel*>(notice)->Caption();
            if (c.told)
                vxtest::RenderToPng(form, "form_end_screen_score_not_stored");
            vxtest::Click(form, "BMPButton4");
        });
        form_end_screen->ShowModal();
        EXPECT_EQ(form_end_screen->Label3->Caption(), "24400");
        EXPECT_EQ(shown, c.told);
        EXPECT_EQ(std::filesystem::exists(dir.file("hs.tmp")), !c.told);
        if (c.told) {
            EXPECT_NE(line.find("could not be saved"), std::string::npos) << line;
            EXPECT_NE(line.find(c.programDir + "hs.tmp"), std::string::npos) << line;
            EXPECT_NE(line.find("Not a directory"), std::string::npos) << line;
        }
    }
}

TEST_F(EndScreenTest, QuietsTheDesktopShowsItsPictureAndOpensTheReports)
{
    int quieted = 0;
    int reports = 0;
    QImage desktop(64, 48, QImage::Format_ARGB32);
    desktop.fill(QColor(200, 10, 10));
    form_end_screen->QuietDesktop = [&] {
        ++quieted;
        return desktop;
    };
    // A report at the top-left of the screen, where the box at the top of
    // the screen would cover it.
    const QRect report(0, 0, 300, 200);
    form_end_screen->ShowFinalReports = [&] {
        ++reports;
        return TReportOnScreen{report, QRect(0, 0, 300, 20), QRect(0, 20, 100, 180),
                               QRect(200, 0, 100, 200)};
    };
    vxtest::WhenModal([&](TForm& form) {
        EXPECT_EQ(quieted, 1);
        EXPECT_EQ(form_end_screen->Image1->Picture().pixelColor(10, 10), QColor(200, 10, 10));
        EXPECT_TRUE(vxtest::Click(form, "URLtransparantLabel1"));
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(form.frameGeometry().top(), 0) << "at the top of the screen";
        EXPECT_FALSE(form.frameGeometry().intersects(report)) << "beside the report";
        // The reports leave the end screen open over them.
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(world.Run.TerminateRequested, 0);
        vxtest::Click(form, "BMPButton4");
    });
    form_end_screen->ShowModal();
    EXPECT_EQ(quieted, 1);
}

} // namespace
