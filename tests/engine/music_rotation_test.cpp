/*
 * Checks which file PlayNextMusic asks for and where it leaves MusicTrack. A scripted player
 * stands in as the game's interface and records the requests, so no sound is needed.
 */
#include "engine/rules/music_rotation.h"

#include <gtest/gtest.h>

#include "engine/active_player/scripted_player.h"
#include "model/file_helpers.h"
#include "model/game_run.h"

namespace {

class MusicRotation : public ::testing::Test {
protected:
    void SetUp() override { InstallGameUi(&ui); }
    // The player is a member of the fixture, so the installed pointer must be cleared before it is
    // destroyed.
    void TearDown() override { InstallGameUi(nullptr); }
    std::vector<std::string> Played() const
    {
        std::vector<std::string> files;
        for (const auto& event : ui.Events())
            if (event.kind == "PlayMusic")
                files.push_back(event.text);
        return files;
    }
    TScriptedPlayer ui;
    TProgramRun program;
};

TEST_F(MusicRotation, SixTracksPlayInTurnAndStartAgain)
{
    program.MusicOn = 1;
    // There are five tracks: the sixth call plays the first again and leaves 1 as the next index.
    for (int i = 0; i < 6; ++i)
        PlayNextMusic(program);
    const std::string dir = AppDir();
    EXPECT_EQ(Played(),
              (std::vector<std::string>{dir + "snd/vexmora.mid", dir + "snd/slippin.mid",
                                        dir + "snd/atmsphre.mid", dir + "snd/central6.mid",
                                        dir + "snd/7thst.mid", dir + "snd/vexmora.mid"}));
    EXPECT_EQ(program.MusicTrack, 1);
}

TEST_F(MusicRotation, MusicOffPlaysNothing)
{
    program.MusicOn = 0;
    // A track other than 0 shows that the position is kept, not reset.
    program.MusicTrack = 3;
    PlayNextMusic(program);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(program.MusicTrack, 3);
}

TEST_F(MusicRotation, DamagedTrackNumberStartsFromTheFirstTrack)
{
    program.MusicOn = 1;
    // Valid indexes run from 0 to 4, so 9 falls back to track 0 and moves on to 1.
    program.MusicTrack = 9;
    PlayNextMusic(program);
    EXPECT_EQ(Played(), (std::vector<std::string>{AppDir() + "snd/vexmora.mid"}));
    EXPECT_EQ(program.MusicTrack, 1);
    // One past either end gives an empty name.
    EXPECT_EQ(MusicTrackFile(5), "");
    EXPECT_EQ(MusicTrackFile(-1), "");
}

} // namespace
