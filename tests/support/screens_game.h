#pragma once
// A game on the real screens, offscreen, with the shipped data: every form
// made, the desktop and the start screen showing, and the start screen
// played as a player clicks it. The GameUi is the recording double in front
// of the program's own, so a test reads what the player was told and can
// answer a call itself.

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/game_sequence.h"
#include "app/program_world.h"
#include "app/qt_game_ui.h"
#include "controls/widgets/dx_container.h"
#include "desktop/form_main.h"
#include "engine/database/game_database.h"
#include "engine/new_game/new_game_sequence.h"
#include "management/form_secatary.h"
#include "model/file_helpers.h"
#include "model/random.h"
#include "model/rules/inbox.h"
#include "model/world.h"
#include "platform/services.h"
#include "platform/string_grid.h"
#include "screens/db_form.h"
#include "screens/form_player_bonus.h"
#include "screens/form_vx2_starter.h"
#include "support/recording_game_ui.h"
#include "support/screen_driver.h"
#include "test_support.h"

class ScreensGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!FileExists(AppDir() + "data.zip"))
            GTEST_SKIP() << "data.zip is not beside the test program";
        World().Reset();
        World().Random.SetSeed(7);
        World().Program.MusicOn = 0;
        World().Program.PlayTimeFolder = temp.path();
        CreateAllForms();
        // The build unpacks the archive beside it: a folder of the test's own.
        std::filesystem::copy_file(AppDir() + "data.zip", data.file("data.zip"));
        DBForm->ProgramDir = data.path();
        InstallRecording(&ui);
        Form_main->Show();
        Form_main->move(40, 30);
        Form_VX2Starter->Show();
        SetMessageBoxHook(
            [this](const std::string&, const std::string& title, const std::string& text) {
                boxes.push_back(title + ": " + text);
                return true;
            });
        settings.PlayerName = "Ada";
        settings.CompanyName = "Ada Soft";
        settings.CompanyValue = 2;
        settings.Location = 1;
    }
    void TearDown() override
    {
        SetInstantWaits(false);
        vxtest::ClearModalActions();
        SetMessageBoxHook(nullptr);
        InstallRecording(nullptr);
        DestroyAllForms();
        World().Random.ClearSeed();
        World().Reset();
        World().Program.PlayTimeFolder.clear();
    }

    // The turn window showed the set-up 48 pixels below the desktop's top,
    // centred across it, with its timer on, and the start screen was gone.
    // A new world asks for the player's skills: OK on the form as shown.
    static void AnswerSkillForm()
    {
        vxtest::WhenModal([](TForm& form) {
            ASSERT_EQ(&form, form_player_bonus);
            vxtest::Click(form, "BMPButton1");
        });
    }

    // A new game from the start screen with the skill form answered; no
    // answer is left waiting afterwards.
    bool StartGameIn(int32_t year, const std::string& player = "Ada",
                     const std::string& company = "Ada Soft")
    {
        AnswerSkillForm();
        const bool started = StartFromTheStartScreen(year, player, company);
        vxtest::ClearModalActions();
        return started;
    }

    // Plays the start screen as a player does: "Start", the names (in the
    // code page), the year label, the first location and "Start" on the
    // panel. The start screen keeps its names file in the program folder,
    // here a folder of the test's own holding the tips file the desktop
    // reads.
    bool StartFromTheStartScreen(int32_t year, const std::string& player = "Ada",
                                 const std::string& company = "Ada Soft")
    {
        const std::string programFolder = AppDir();
        std::filesystem::create_directories(appDir.file("gfx"));
        // A tips file of the test's own stays.
        if (!std::filesystem::exists(std::filesystem::symlink_status(appDir.file("gfx/dykt.his"))))
            std::filesystem::copy_file(programFolder + "gfx/dykt.his", appDir.file("gfx/dykt.his"));
        OverrideAppDir(appDir.path());
        Form_VX2Starter->OnStartNewGame = [this](const TNewGameSettings& chosen, bool tutor) {
            started = chosen;
            return StartNewGameOnScreens(chosen, tutor);
        };
        TForm& screen = *Form_VX2Starter;
        const char* yearLabel = year == 1980   ? "Label21"
                                : year == 1985 ? "Label22"
                                : year == 1990 ? "Label23"
                                               : "Label24";
        const bool played = vxtest::Click(screen, "BMPButton3") &&
                            (!askForTutor || vxtest::Check(screen, "DXchk_tutor", true)) &&
                            vxtest::Type(screen, "Edit2", player) &&
                            vxtest::Type(screen, "Edit1", company) &&
                            vxtest::Click(screen, yearLabel) &&
                            vxtest::Choose(screen, "ComboBox1", "US/Canada    20% (5%)") &&
                            vxtest::Click(screen, "BMPButton5");
        OverrideAppDir("");
        return played && !Form_VX2Starter->isVisible() &&
               !Form_VX2Starter->dxContainer4->isHidden() && TurnOffTheTutor();
    }

    // A first run starts the tutor, whose window stays on top in the middle
    // of the screen, over the windows the game opens there: the player turns
    // it off with its box, unless the test keeps it.
    bool TurnOffTheTutor()
    {
        if (keepTutor || !form_Secatary->isVisible())
            return true;
        return vxtest::Check(*form_Secatary, "dxCheckbox1", true) && !form_Secatary->isVisible();
    }

    // The same game with no screen: a new world from the settings the start
    // screen started the last game with and the same seed, with the given
    // player answering the turn and no screen observing it. The modal
    // actions left are dropped.
    bool StartHeadlessTwin(uint64_t seed, GameUi& player)
    {
        vxtest::ClearModalActions();
        World().Reset();
        World().Random.SetSeed(seed);
        World().Program.PlayTimeFolder = temp.path();
        InstallGameUi(&player);
        InstallTurnObserver(nullptr);
        InstallScreenHost(nullptr);
        TGameDataSource source(IncludeBackslash(data.path()));
        TGameSetupObserver silent;
        return StartNewGame(World(), started, source, silent);
    }

    // What the player was told so far: the notices as "caption: text", or
    // with the time they show, "caption: text (ms)"; the question boxes
    // (the message boxes are in `boxes`) as "header: body".
    std::vector<std::string> Notices() const { return ui.Said("ShowNotice", 2); }
    std::vector<std::string> TimedNotices() const
    {
        std::vector<std::string> notices;
        for (const RecordingGameUi::Call& call : ui.Calls())
            if (call.name == "ShowNotice")
                notices.push_back(call.Joined(2) + " (" + call.args[2] + ")");
        return notices;
    }
    std::vector<std::string> Boxes() const { return ui.Said("ShowBox", 2); }

    // Clicks a row of a grid (rows count the fixed ones) as a player does.
    static void ClickGridRow(TStringGrid& grid, int row)
    {
        const QModelIndex index = grid.model()->index(row - grid.FixedRows(), 0);
        grid.scrollTo(index);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    }

    // The four files of a saved game in the two folders of temp are the
    // same, byte for byte, and not empty.
    void ExpectSameSaves(const std::string& screensFolder, const std::string& headlessFolder)
    {
        for (const char* file :
             {"game.sav", "game.sav.tem", "game.sav.nfo", "game.sav_INbox.txt"}) {
            const std::string screens = FileBytes(temp.file(screensFolder) + "/" + file);
            EXPECT_FALSE(screens.empty()) << file;
            EXPECT_TRUE(screens == FileBytes(temp.file(headlessFolder) + "/" + file)) << file;
        }
    }
    static std::string FileBytes(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    vxtest::TempDir data;
    vxtest::TempDir temp;
    vxtest::TempDir appDir;
    TNewGameSettings settings;
    // What the start screen started the last game with.
    TNewGameSettings started;
    std::vector<std::string> boxes;
    // Whether a game started from the start screen keeps the tutor on.
    bool keepTutor = false;
    // The start screen's "Startup Tutor" is ticked, as a player asks for it.
    bool askForTutor = false;

private:
    QtGameUi screens_;

protected:
    // Installed while each test runs; calls nobody answers here go to the
    // real screens.
    RecordingGameUi ui{&screens_};
};
