// Saving the running game, from the options panel's "Save game" and by the
// autosave of week 52: the name a save gets, and what the player is told
// when it fails.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/saves/save_commands.h"
#include "engine/saves/saved_game.h"
#include "model/file_helpers.h"
#include "model/world.h"
#include "turn_world_fixture.h"

namespace {

namespace fs = std::filesystem;

class Saving : public TurnWorld {
protected:
    void SetUp() override
    {
        TurnWorld::SetUp();
        OverrideAppDir(temp.path());
        S().CompanyName = "Acme";
        S().PlayerName = "Max";
        S().Cash = 1000000;
        S().Location = 1;
        W().Run.Phase = TGamePhase::Playing;
        W().Program.DesktopCheckBoxes.Chk_autosave = true;
    }
    void TearDown() override
    {
        OverrideAppDir("");
        TurnWorld::TearDown();
    }

    // The game's date, as the last turn left it in the clock and the record.
    void SetDate(int32_t year, int32_t week)
    {
        SetClock(year, week);
        S().SavedYear = year;
        S().SavedWeek = static_cast<uint8_t>(week);
    }

    // "Save game" names its file by the date the game holds; the autosave
    // of a year end writes the game's one autosave file.
    struct Saver {
        const char* what;
        std::function<void(Saving&)> save;
        std::vector<std::string> filesOfTwoYearEnds;
    };
    static std::vector<Saver> Savers()
    {
        return {
            {"Save game",
             [](Saving& t) { EXPECT_TRUE(SaveGameNow(t.W(), t.W().Run.Inbox).Ok); },
             {"Acme 1982 week 52.sav", "Acme 1983 week 52.sav"}},
            {"autosave", [](Saving& t) { NextWeek(t.W(), true); }, {"Acme autosave.sav"}},
        };
    }
    static std::vector<std::string> SavedFiles()
    {
        std::vector<std::string> names = ListFiles(SavedGamesFolder(), "*.sav");
        std::sort(names.begin(), names.end());
        return names;
    }
};

// After a load the current save is the loaded file; a later save must not
// go under that file's name, which names another date.
TEST_F(Saving, ASaveKeepsTheLoadedFile)
{
    for (const Saver& saver : Savers()) {
        SCOPED_TRACE(saver.what);
        fs::remove_all(SavedGamesFolder());
        SetDate(1980, 11);
        SaveGame(W(), W().Run.Inbox, SavedGamesFolder(), "Acme 1980 week 11.sav");
        W().Program.SaveGameName = "Acme 1980 week 11.sav"; // as a load leaves it

        SetDate(1982, 52);
        saver.save(*this);
        const std::string name = saver.filesOfTwoYearEnds.front();
        EXPECT_EQ(W().Program.SaveGameName, name);
        const auto saved = ReadSavePreview(SavedGamesFolder() + name);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->year, "1982");
        EXPECT_EQ(saved->week, "52");
        const auto loaded = ReadSavePreview(SavedGamesFolder() + "Acme 1980 week 11.sav");
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->year, "1980");
        EXPECT_EQ(loaded->week, "11");
    }
}

// A game saved at two year ends: "Save game" keeps a file of each date,
// the autosave writes over the game's one file, which holds the later year.
TEST_F(Saving, TheAutosaveKeepsOneFileAGameAndSaveGameOneADate)
{
    for (const Saver& saver : Savers()) {
        SCOPED_TRACE(saver.what);
        fs::remove_all(SavedGamesFolder());
        SetDate(1982, 52);
        saver.save(*this);
        SetDate(1983, 52);
        saver.save(*this);
        EXPECT_EQ(SavedFiles(), saver.filesOfTwoYearEnds);
        const auto last = ReadSavePreview(SavedGamesFolder() + saver.filesOfTwoYearEnds.back());
        ASSERT_TRUE(last.has_value());
        EXPECT_EQ(last->year, "1983");
    }
}

// A failed autosave stays on screen until the player has read why; the
// notice of a saved game is not shown.
TEST_F(Saving, AFailedAutosaveSaysSoAndWhyUntilThePlayerClosesIt)
{
    // A file where the saved-games folder should be: nothing can be saved.
    vxtest::WriteTextFile(temp.file("savegame"), "not a folder");
    SetDate(1982, 52);
    NextWeek(W(), true);
    EXPECT_EQ(W().Program.SaveGameName, "");
    std::vector<TScriptedPlayer::Event> boxes;
    for (const auto& event : player.Events()) {
        EXPECT_NE(event.caption, "Game saved");
        if (event.kind == "ShowBox")
            boxes.push_back(event);
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Save failed");
    EXPECT_NE(boxes[0].text.find(temp.path() + "savegame"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("cannot be created"), std::string::npos) << boxes[0].text;
}

} // namespace
