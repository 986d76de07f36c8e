#include "screens/form_load_game.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/saves/saved_game.h"
#include "model/scripted_game_ui.h"
#include "model/string_table.h"
#include "model/world.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

struct ShownBox {
    std::string title;
    std::string text;
};

class LoadGameDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMessageBoxHook(
            [this](const std::string&, const std::string& title, const std::string& text) {
                boxes.push_back({title, text});
                return true;
            });
        dialog = std::make_unique<TForm_load_game>();
        dialog->SaveFolder = dir.path();
        dialog->ChosenName = "left over";
    }
    void TearDown() override
    {
        dialog->Hide();
        SetMessageBoxHook(nullptr);
        World().Reset();
    }

    void SaveSample(const std::string& name, const std::string& company, int64_t cash, int year,
                    int week)
    {
        auto world = TWorld::Create();
        TGameState& state = world->GameState;
        state.GameLevel = 2;
        state.Location = 3;
        state.PlayerEmployeeId = 12;
        state.SavedYear = year;
        state.SavedWeek = static_cast<uint8_t>(week);
        state.Cash = cash;
        state.CompanyName.Assign(company);
        state.PlayerName.Assign("Ann Smith");
        StringTable inbox(4, 1);
        SaveGame(*world, inbox, dir.path(), name);
    }

    void ShowDialog()
    {
        dialog->Show();
        QApplication::processEvents();
    }

    vxtest::TempDir dir;
    std::unique_ptr<TForm_load_game> dialog;
    std::vector<ShownBox> boxes;
};

TEST_F(LoadGameDialogTest, ListsTwoSavesWithDatesAndPreviewsTheFirst)
{
    SaveSample("Apex 1994.sav", "Apex Interactive", 2'500'000, 1994, 12);
    SaveSample("Zenith 2003.sav", "Zenith Soft", -40'000, 2003, 51);
    ShowDialog();

    EXPECT_TRUE(dialog->ChosenName.empty());
    EXPECT_EQ(dialog->Entries(), (std::vector<std::string>{"Apex 1994.sav", "Zenith 2003.sav"}));
    EXPECT_TRUE(dialog->BMPButton7->isEnabled());
    EXPECT_FALSE(dialog->EZTexturePanel1->isHidden());
    EXPECT_EQ(dialog->Label1->Caption(), "Apex Interactive");
    EXPECT_EQ(dialog->Label2->Caption(), "Ann Smith");
    EXPECT_EQ(dialog->Label3->Caption(), "Money : $2,500,000");
    EXPECT_EQ(dialog->Label4->Caption(), "1994");
    EXPECT_EQ(dialog->Label5->Caption(), " - week 12");

    // The timer dates one entry per tick, top to bottom, then stops.
    EXPECT_TRUE(dialog->Timer1->Enabled());
    dialog->Timer1Timer();
    EXPECT_NE(dialog->Entries()[0].find("Apex 1994.sav > 20"), std::string::npos);
    EXPECT_EQ(dialog->Entries()[1], "Zenith 2003.sav");
    dialog->Timer1Timer();
    EXPECT_NE(dialog->Entries()[1].find("Zenith 2003.sav > 20"), std::string::npos);
    EXPECT_FALSE(dialog->Timer1->Enabled());

    dialog->Select(1);
    EXPECT_EQ(dialog->Label1->Caption(), "Zenith Soft");
    EXPECT_EQ(dialog->Label3->Caption(), "Money : -$40,000");
    const std::string png = vxtest::RenderToPng(*dialog, "form_load_game");
    EXPECT_TRUE(std::filesystem::file_size(png) > 1000);
}

TEST_F(LoadGameDialogTest, EmptyFolderGivesAnEmptyListAndNoLoadButton)
{
    ShowDialog();
    EXPECT_TRUE(dialog->Entries().empty());
    EXPECT_FALSE(dialog->BMPButton7->isEnabled());
    EXPECT_TRUE(dialog->EZTexturePanel1->isHidden());
    EXPECT_FALSE(dialog->Timer1->Enabled());
}

TEST_F(LoadGameDialogTest, EntryWithADateLoadsTheFileOfThatName)
{
    SaveSample("Apex 1994.sav", "Apex Interactive", 1, 1994, 12);
    ShowDialog();
    dialog->Timer1Timer();
    int chosen = 0;
    dialog->OnGameChosen = [&] { ++chosen; };
    ASSERT_TRUE(vxtest::Click(*dialog, "BMPButton7")); // "Load"
    EXPECT_EQ(dialog->ChosenName, "Apex 1994.sav");
    // The save as the checks read it, for the load to take.
    ASSERT_TRUE(dialog->ChosenSave.Record);
    EXPECT_EQ(dialog->ChosenSave.Record->GameState.CompanyName.Str(), "Apex Interactive");
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(LoadGameDialogTest, NamesHoldingTheDateSeparatorArePreviewedAndLoaded)
{
    // The list adds " > " and a date to each name; a name may hold ">" or
    // " > " itself.
    for (const char* name : {"A>B.sav", "Deal > Steal.sav", "Top >> 1999.sav"}) {
        SCOPED_TRACE(name);
        dialog->Hide();
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        SaveSample(name, "Apex Interactive", 1, 1994, 12);
        SaveSample("Other.sav", "Other Company", 1, 1995, 3);
        ShowDialog();
        ASSERT_TRUE(vxtest::Choose(*dialog, "ListBox1", "Other.sav"));
        ASSERT_TRUE(vxtest::Choose(*dialog, "ListBox1", name));
        EXPECT_FALSE(dialog->EZTexturePanel1->isHidden());
        EXPECT_EQ(dialog->Label1->Caption(), "Apex Interactive");
        dialog->Timer1Timer(); // the first entry now shows its date
        int chosen = 0;
        dialog->OnGameChosen = [&] { ++chosen; };
        ASSERT_TRUE(vxtest::Click(*dialog, "BMPButton7"));
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
        EXPECT_EQ(dialog->ChosenName, name);
        EXPECT_EQ(chosen, 1);
        boxes.clear();
    }
}

TEST_F(LoadGameDialogTest, RefusedFilesShowTheirMessageAndKeepTheDialogOpen)
{
    SaveSample("Changed.sav", "Apex", 1, 1994, 12);
    SaveSample("NoCheck.sav", "Apex", 1, 1994, 12);
    std::ofstream(dir.file("Changed.sav"), std::ios::binary | std::ios::app).put('x');
    std::filesystem::remove(dir.file("NoCheck.sav.tem"));
    vxtest::WriteTextFile(dir.file("NoPreview.sav"), "");
    ShowDialog();
    int chosen = 0;
    dialog->OnGameChosen = [&] { ++chosen; };

    ASSERT_TRUE(vxtest::Choose(*dialog, "ListBox1", "Changed.sav"));
    ASSERT_TRUE(vxtest::Click(*dialog, "BMPButton7"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Load Error");
    EXPECT_EQ(boxes[0].text, "Error. File is not valid. Dont change the files outside the game");

    ASSERT_TRUE(vxtest::DoubleClickItem(*dialog, "ListBox1", "NoCheck.sav"));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Error. File is not valid, mayby from an old build of the game");

    // No preview file: the panel stays hidden.
    ASSERT_TRUE(vxtest::Choose(*dialog, "ListBox1", "NoPreview.sav"));
    EXPECT_TRUE(dialog->EZTexturePanel1->isHidden());
    EXPECT_EQ(dialog->Label1->Caption(), "");

    EXPECT_TRUE(dialog->ChosenName.empty());
    EXPECT_FALSE(dialog->ChosenSave.Record);
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(dialog->isVisible());

    ASSERT_TRUE(vxtest::Click(*dialog, "BMPButton1")); // "Cancel"
    EXPECT_TRUE(dialog->ChosenName.empty());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(LoadGameDialogTest, LoadWithoutASelectionGivesANotice)
{
    SaveSample("Apex 1994.sav", "Apex", 1, 1994, 12);
    ShowDialog();
    ScriptedGameUi ui;
    InstallGameUi(&ui);
    dialog->ListBox1->setCurrentRow(-1); // as a Ctrl+click on the chosen row
    ASSERT_TRUE(vxtest::Click(*dialog, "BMPButton7"));
    InstallGameUi(nullptr);
    ASSERT_EQ(ui.Count("ShowNotice"), 1);
    EXPECT_EQ(ui.Events().back().caption, "No save game selected");
    EXPECT_EQ(ui.Events().back().text, "You have not selected a save game");
    EXPECT_TRUE(dialog->ChosenName.empty());
    EXPECT_TRUE(dialog->isVisible());
}

} // namespace
