#pragma once
// A small world whose game saves into the saves folder of a program folder
// of its own: the fixture of the tests of "Save game" and the autosave.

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
        W().Run.GameName = "Acme 1980 week 01 game 0000002A"; // as founded
        W().Program.DesktopCheckBoxes.Chk_autosave = true;
        // A record that loads: the player's own person.
        S().PlayerEmployeeId = 1;
        Hire(1, "*you* (Max)", 1, 0);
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
            {"autosave",
             [](Saving& t) { NextWeek(t.W(), true); },
             {"Acme game 0000002A autosave.sav"}},
        };
    }
    // A game of the name in play with nothing saved or loaded yet.
    void NewSessionOf(const std::string& gameName)
    {
        W().Run = TGameRun{};
        W().Run.Phase = TGamePhase::Playing;
        W().Run.GameName = gameName;
    }
    // The same with an empty saves folder.
    void NewRunOf(const std::string& gameName)
    {
        std::filesystem::remove_all(SavedGamesFolder());
        NewSessionOf(gameName);
    }
    static std::vector<std::string> SavedFiles()
    {
        std::vector<std::string> names = ListFiles(SavedGamesFolder(), "*.sav");
        std::sort(names.begin(), names.end());
        return names;
    }
};
