// The option boxes' panels on the desktop: which panel a link opens, that
// the boxes and the run's DesktopCheckBoxes agree, and the options panel's
// file writing, saving and ending the game.

#include "desktop/pages/options_panels.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/tr_check_box.h"
#include "desktop_panels_fixture.h"
#include "engine/saves/check_box_config.h"
#include "engine/saves/saved_game.h"
#include "imaging/widgets/texture_panel.h"
#include "platform/controls/label.h"
#include "uidriver/screen_driver.h"

namespace {

// Drives the option panels by clicks and reads the results from the controls, the world's
// DesktopCheckBoxes, the files under appDir and the events that the scripted player records. A
// box's state lives in three places, the control, the world's flag and a line of the config file,
// and the tests change one and check another. Opening the options panel already writes the config
// file, so a test about a later write removes the file first. Answers to question boxes must be
// queued before the click that asks.
class OptionsPanels : public DesktopPanels {
protected:
    TOptionsPanels& options() { return *desktop->OptionsPanels; }
    std::string ConfigFile() const { return appDir.file(CheckBoxConfigFileName); }
    // Finds the box by its control name and expects it to be a TTrCheckBox; a control of another
    // type can't be read this way.
    bool Ticked(const char* box)
    {
        return qobject_cast<TTrCheckBox*>(vxtest::FindControlOf(*desktop, box))->Checked();
    }
};

TEST_F(OptionsPanels, TheStopOptionsAndTheInboxSettingsHideEachOther)
{
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel21"));
    EXPECT_TRUE(options().con_events->isVisible());
    EXPECT_EQ(options().con_events->pos(), QPoint(136, 504));
    EXPECT_EQ(ControlTag(*options().con_events), 2);

    // The panel opens over the option links: the player drags it aside.
    ASSERT_TRUE(uidriver::DragTo(*desktop, "con_events", QPoint(320, 380)));
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel4"));
    EXPECT_TRUE(options().EZinboxsetup->isVisible());
    // The same fixed place as con_events, wherever that was dragged, so each panel has to hide the
    // other when it opens.
    EXPECT_EQ(options().EZinboxsetup->pos(), QPoint(136, 504));
    EXPECT_FALSE(options().con_events->isVisible());

    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel21"));
    EXPECT_TRUE(options().con_events->isVisible());
    EXPECT_FALSE(options().EZinboxsetup->isVisible());

    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton17"));
    EXPECT_FALSE(options().con_events->isVisible());
    EXPECT_EQ(ControlTag(*options().con_events), 0);
}

TEST_F(OptionsPanels, TickingABoxReachesTheTurnAndTheBoxesShowWhatTheTurnReads)
{
    ASSERT_TRUE(vxtest::Click(*desktop, "URLtransparantLabel21"));
    // The flag has to start unset, or finding it set after the click would prove nothing.
    ASSERT_FALSE(world.Program.DesktopCheckBoxes.chkEvent_warehouse);
    ASSERT_TRUE(vxtest::Check(*desktop, "chkEvent_warehouse", true));
    EXPECT_TRUE(world.Program.DesktopCheckBoxes.chkEvent_warehouse);

    // Now the other direction: the flags are changed behind the boxes, and the refresh has to
    // carry them into the controls.
    world.Program.DesktopCheckBoxes.ChkEvent_Employee = true;
    world.Program.DesktopCheckBoxes.chk_refresh = false;
    desktop->RefreshDesktop();
    options().Refresh(world);
    EXPECT_TRUE(Ticked("ChkEvent_Employee"));
    EXPECT_FALSE(Ticked("chk_refresh"));
}

TEST_F(OptionsPanels, OpeningTheOptionsWritesTheFileAndShowsTheLevel)
{
    world.GameState.GameLevel = 3;
    ASSERT_FALSE(std::filesystem::exists(ConfigFile()));
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton1"));
    EXPECT_TRUE(options().EZTexturePanel1->isVisible());
    EXPECT_EQ(options().EZTexturePanel1->pos(), QPoint(480, 236));
    EXPECT_EQ(options().Label301->Caption(), "GameLevel : 3");
    std::string contents;
    ASSERT_TRUE(ReadWholeFile(ConfigFile(), contents));
    // One line for each box, -1 for ticked and 0 for not, each ended by CR LF. The lines carry no
    // names, so a box is known only by its position, and a changed order would give its tick to
    // another box.
    EXPECT_EQ(contents, "0\r\n-1\r\n-1\r\n-1\r\n-1\r\n0\r\n-1\r\n-1\r\n"
                        "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    // The closing CR LF does not add a fifteenth line.
    EXPECT_EQ(options().Memo_save_chkbox->Lines().Count(), 14);

    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton5"));
    EXPECT_FALSE(options().EZTexturePanel1->isVisible());
}

TEST_F(OptionsPanels, LoadingTheFileTicksTheBoxesAndTheTurnSeesThem)
{
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before it is loaded. Binary mode keeps each CR LF as written.
    std::ofstream(ConfigFile(), std::ios::binary)
        << "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n0\r\ntrue\r\n";
    options().LoadCheckboxConfig();
    // Of the fourteen lines only the 8th, -1, and the 14th, true, stand for a tick, so both
    // spellings have to be understood.
    EXPECT_FALSE(Ticked("Chk_autosave"));
    EXPECT_TRUE(Ticked("chk_refresh"));
    EXPECT_FALSE(Ticked("Chk_inbox_SW"));
    EXPECT_TRUE(Ticked("ChkEvent_Employee"));
    // Loading has to set the world's flags along with the controls, since the turn reads the
    // flags.
    EXPECT_TRUE(world.Program.DesktopCheckBoxes.ChkEvent_Employee);
    EXPECT_FALSE(world.Program.DesktopCheckBoxes.Chk_inbox_SW);
}

TEST_F(OptionsPanels, CancellingEndGameKeepsTheGameButTheFileIsWritten)
{
    ui.QueueAnswers({false});
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton1"));
    std::filesystem::remove(ConfigFile());
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton3"));
    EXPECT_TRUE(std::filesystem::exists(ConfigFile()));
    // Exactly one box must have been shown before the last event is read as that box; being last
    // also means that nothing followed the refusal.
    ASSERT_EQ(ui.Count("ShowBox"), 1);
    EXPECT_EQ(ui.Events().back().caption, "Quit Current Game");
    EXPECT_EQ(ui.Events().back().text, "Are you sure you will quit current game ?");
    EXPECT_EQ(ui.Count("EndScreen"), 0);
    EXPECT_EQ(ui.Count("Quit"), 0);
    EXPECT_EQ(world.Run.TerminateRequested, 0);
}

TEST_F(OptionsPanels, ConfirmingEndGameShowsTheEndScreenThenEndsTheProgram)
{
    ui.QueueAnswers({true});
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton1"));
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton3"));
    std::vector<std::string> kinds;
    for (const auto& event : ui.Events())
        kinds.push_back(event.kind);
    const auto endScreen = std::find(kinds.begin(), kinds.end(), "EndScreen");
    ASSERT_NE(endScreen, kinds.end());
    // The search starts at the end screen, not at the first event, so a Quit that came before it
    // would not count.
    EXPECT_NE(std::find(endScreen, kinds.end(), "Quit"), kinds.end());
    EXPECT_EQ(world.Run.TerminateRequested, 1);
}

TEST_F(OptionsPanels, SaveGameWritesTheGameAndTheFileAndClosesThePanel)
{
    world.GameState.CompanyName = "Ada Soft";
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton1"));
    std::filesystem::remove(ConfigFile());
    ASSERT_TRUE(vxtest::Click(*desktop, "BMP_SAVEgame"));
    EXPECT_TRUE(std::filesystem::exists(ConfigFile()));
    // With an empty name the path below would be the folder itself, and the check could pass
    // without a saved file.
    ASSERT_FALSE(world.Program.SaveGameName.empty());
    EXPECT_TRUE(std::filesystem::exists(SavedGamesFolder() + world.Program.SaveGameName));
    std::vector<std::string> notices;
    for (const auto& event : ui.Events())
        if (event.kind == "ShowNotice")
            notices.push_back(event.caption);
    EXPECT_EQ(notices, (std::vector<std::string>{"Saving game", "Game saved"}));
    EXPECT_FALSE(desktop->Con_Between_turns->isVisible());
    EXPECT_FALSE(options().EZTexturePanel1->isVisible());
}

// A save that goes under a name of its own, because another game's save
// holds the company's and the date's name, tells the player that name; the
// other game's save is kept.
TEST_F(OptionsPanels, ASaveUnderANameOfItsOwnSaysWhichName)
{
    world.GameState.CompanyName = "Ada Soft";
    // The name a save gets by default, worked out beforehand so that the second case can occupy
    // it.
    const std::string dated = DefaultSaveGameName(world.GameState);
    const struct {
        const char* what;
        bool anotherGamesSave;
    } cases[] = {{"the name is free", false}, {"another game's save has the name", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases run in one test, so the files of the first must not take the name in the
        // second.
        std::filesystem::remove_all(SavedGamesFolder());
        // Also drops the world's record of its own save, so the second round doesn't start with
        // the first round's save known as its own.
        world.Run.OwnSave = {};
        auto other = TWorld::Create();
        other->GameState.CompanyName = "Ada Soft";
        // Marks the other game's save: the preview at the end must still read $777, which shows
        // that the file was not overwritten.
        other->GameState.Cash = 777;
        if (c.anotherGamesSave)
            SaveGame(*other, other->Run.Inbox, SavedGamesFolder(), dated);
        // The recorded events pile up over both rounds, so only those from this index on belong to
        // the current one.
        const size_t eventsBefore = ui.Events().size();
        ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton1"));
        ASSERT_TRUE(vxtest::Click(*desktop, "BMP_SAVEgame"));
        std::vector<std::string> saidSaved;
        for (size_t i = eventsBefore; i < ui.Events().size(); ++i)
            if (ui.Events()[i].caption == "Game saved")
                saidSaved.push_back(ui.Events()[i].text);
        if (!c.anotherGamesSave) {
            EXPECT_EQ(world.Program.SaveGameName, dated);
            EXPECT_EQ(saidSaved, std::vector<std::string>{"Game has been saved"});
            continue;
        }
        // The new name is not fixed here, only that it differs from the dated one and is the very
        // name quoted to the player.
        EXPECT_NE(world.Program.SaveGameName, dated);
        EXPECT_EQ(saidSaved, std::vector<std::string>{"Game has been saved as \"" +
                                                      world.Program.SaveGameName + "\""});
        const auto kept = ReadSavePreview(SavedGamesFolder() + dated);
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(kept->money, "$777");
    }
}

// A save that fails is not passed off as saved: the player is told why in a
// box that stays until closed, and the panel closes as after a save.
TEST_F(OptionsPanels, AFailedSaveSaysSoAndWhy)
{
    world.GameState.CompanyName = "Ada Soft";
    // A file where the saved-games folder should be: nothing can be saved.
    vxtest::WriteTextFile(appDir.file("savegame"), "not a folder");
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton1"));
    ASSERT_TRUE(vxtest::Click(*desktop, "BMP_SAVEgame"));
    // A failed save must leave no name behind, as if a file of that name existed.
    EXPECT_TRUE(world.Program.SaveGameName.empty());
    std::vector<std::string> notices;
    std::vector<TScriptedPlayer::Event> boxes;
    for (const auto& event : ui.Events()) {
        if (event.kind == "ShowNotice")
            notices.push_back(event.caption);
        if (event.kind == "ShowBox")
            boxes.push_back(event);
    }
    // The notice that saving has begun comes before the attempt, so it appears here too; only
    // "Game saved" must be missing.
    EXPECT_EQ(notices, (std::vector<std::string>{"Saving game"}));
    // Stops the test unless there is exactly one box, as the lines below read boxes[0].
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Save failed");
    EXPECT_NE(boxes[0].text.find(appDir.path() + "savegame"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("cannot be created"), std::string::npos) << boxes[0].text;
    EXPECT_FALSE(desktop->Con_Between_turns->isVisible());
    EXPECT_FALSE(options().EZTexturePanel1->isVisible());
}

TEST_F(OptionsPanels, TheBackgroundBoxTellsTheProgramItsState)
{
    std::vector<bool> changes;
    // Set before the panel opens, so a report made by merely opening it would show up as an extra
    // entry.
    options().OnBackgroundModeChanged = [&](bool without) { changes.push_back(without); };
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton1"));
    ASSERT_TRUE(vxtest::Click(*desktop, "DXchk_background"));
    ASSERT_TRUE(vxtest::Click(*desktop, "DXchk_background"));
    // Two clicks give two reports, first true and then false: each carries the state after its
    // click.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

} // namespace
