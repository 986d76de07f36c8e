/*
 * Checks that PlayNextMusic goes through five files in a fixed order and then starts again. The
 * position lives in the global MusicTrack, and the files are read back from the PlayMusic events
 * that the scripted UI records. Because these values are global, the fixture resets them before
 * and after each test.
 */
#include "model/rules/music_rotation.h"

#include <gtest/gtest.h>

#include "model/file_helpers.h"
#include "model/program_run.h"
#include "model/scripted_game_ui.h"

namespace {

class MusicRotation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramRun();
        MusicTrack = 0;
        InstallGameUi(&ui);
    }
    void TearDown() override
    {
        // The UI is a member of the fixture, so its pointer is taken out before the fixture is
        // destroyed.
        InstallGameUi(nullptr);
        ResetProgramRun();
        MusicTrack = 0;
    }
    std::vector<std::string> Played() const
    {
        std::vector<std::string> files;
        for (const auto& event : ui.Events())
            if (event.kind == "PlayMusic")
                files.push_back(event.text);
        return files;
    }
    ScriptedGameUi ui;
};

TEST_F(MusicRotation, SixTracksPlayInTurnAndStartAgain)
{
    MusicOn = 1;
    for (int i = 0; i < 6; ++i)
        PlayNextMusic();
    const std::string dir = AppDir();
    EXPECT_EQ(Played(),
              (std::vector<std::string>{dir + "snd/vexmora.mid", dir + "snd/slippin.mid",
                                        dir + "snd/atmsphre.mid", dir + "snd/central6.mid",
                                        dir + "snd/7thst.mid", dir + "snd/vexmora.mid"}));
    // The sixth call plays the first file again and leaves the same position as the first call
    // did.
    EXPECT_EQ(MusicTrack, 1);
}

TEST_F(MusicRotation, MusicOffPlaysNothing)
{
    MusicOn = 0;
    // The position must survive while music is off.
    MusicTrack = 3;
    PlayNextMusic();
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(MusicTrack, 3);
}

TEST_F(MusicRotation, DamagedTrackNumberStartsFromTheFirstTrack)
{
    MusicOn = 1;
    // Five files have indexes 0 to 4, so 9 names none of them and the rotation restarts.
    MusicTrack = 9;
    PlayNextMusic();
    EXPECT_EQ(Played(), (std::vector<std::string>{AppDir() + "snd/vexmora.mid"}));
    EXPECT_EQ(MusicTrack, 1);
    EXPECT_EQ(MusicTrackFile(5), "");
    EXPECT_EQ(MusicTrackFile(-1), "");
}

} // namespace
