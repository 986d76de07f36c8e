#include "screens/form_load_game.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/active_player/scripted_player.h"
#include "engine/saves/saved_game.h"
#include "model/string_table.h"
#include "model/text_helpers.h"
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
    std::unique_ptr<TWorld> ownedWorld_ = TWorld::Create();
    TWorld& world = *ownedWorld_;

    void SetUp() override
    {
        SetMessageBoxHook(
            [this](const std::string&, const std::string& title, const std::string& text) {
                boxes.push_back({title, text});
                return true;
            });
        dialog = std::make_unique<TForm_load_game>(world);
        dialog->SaveFolder = dir.path();
        dialog->ChosenName = "left over";
    }
    void TearDown() override
    {
        dialog->Hide();
        SetMessageBoxHook(nullptr);
    }

    void SaveSample(const std::string& name, const std::string& company, int64_t cash, int year,
                    int week)
    {
        auto sample = TWorld::Create();
        TGameState& state = sample->GameState;
        state.GameLevel = 2;
        state.Location = 3;
        state.PlayerEmployeeId = 12;
        sample->Employees[12].Name.Assign("*you* (Ann Smith)");
        sample->Employees[12].WorksForPlayer = 1;
        state.SavedYear = year;
        state.SavedWeek = static_cast<uint8_t>(week);
        state.Cash = cash;
        state.CompanyName.Assign(company);
        state.PlayerName.Assign("Ann Smith");
        StringTable inbox(4, 1);
        SaveGame(*sample, inbox, dir.path(), name);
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

// The listing clears what a save left on its way and nothing else: a
// stranger's file whose name ends as a staged file's or a journal's does
// stays byte for byte.
TEST_F(LoadGameDialogTest, ListingClearsWhatASaveLeftAndKeepsStrangersFiles)
{
    SaveSample("Apex 1994.sav", "Apex Interactive", 2'500'000, 1994, 12);
    const struct {
        std::string file;
        bool kept;
    } files[] = {
        {"diary.txt~new", true}, {"Letter to bank.doc~new", true}, {"minutes.txt~commit", true},
        {"lost.sav~new", false}, {"lost.sav.nfo~new", false},      {"torn.sav~commit", false},
    };
    for (const auto& f : files)
        vxtest::WriteTextFile(dir.file(f.file), "mine: " + f.file);
    ShowDialog();
    EXPECT_EQ(dialog->Entries(), std::vector<std::string>{"Apex 1994.sav"});
    for (const auto& f : files) {
        EXPECT_EQ(std::filesystem::exists(dir.file(f.file)), f.kept) << f.file;
        if (f.kept) {
            EXPECT_EQ(vxtest::ReadTextFile(dir.file(f.file)), "mine: " + f.file);
        }
    }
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

// A save written now goes to disk under its UTF-8 name, one written before
// under the code page's bytes: the list shows the letters of both, dates
// and previews each, and loads each.
TEST_F(LoadGameDialogTest, SavesOfUtf8AndOfOneByteNamesShowTheirLettersAndLoad)
{
    const struct {
        const char* what;
        std::string name;   // in the game's code page
        std::string onDisk; // the record's name on disk
        QString shown;
        std::string company;
    } cases[] = {
        {"written now", "Krak\xF3w 1994.sav", "Krak\xC3\xB3w 1994.sav",
         QString::fromUtf8("Krak\xC3\xB3w 1994.sav"), "Krak\xF3w Spiele"},
        {"written with a one-byte name", "Z\xFCrich 1990.sav", "Z\xFCrich 1990.sav",
         QString::fromUtf8("Z\xC3\xBCrich 1990.sav"), "Z\xFCrich Games"},
    };
    for (const auto& c : cases) {
        SaveSample(c.name, c.company, 1, 1994, 12);
        if (c.onDisk == c.name) // as an older build wrote it
            for (const std::string suffix : {"", ".tem", ".nfo", "_INbox.txt"})
                std::filesystem::rename(dir.file(CodePageToUtf8(c.name) + suffix),
                                        dir.file(c.onDisk + suffix));
        ASSERT_TRUE(std::filesystem::exists(dir.file(c.onDisk))) << c.what;
    }
    ShowDialog();
    EXPECT_EQ(dialog->Entries(), (std::vector<std::string>{cases[0].name, cases[1].name}));
    auto* list = dialog->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    dialog->Timer1Timer();
    dialog->Timer1Timer();
    for (int entry = 0; entry < 2; ++entry)
        EXPECT_TRUE(list->item(entry)->text().startsWith(cases[entry].shown + " > 20"))
            << list->item(entry)->text().toStdString();
    for (int entry = 0; entry < 2; ++entry) {
        const auto& c = cases[entry];
        SCOPED_TRACE(c.what);
        ShowDialog();
        dialog->Select(entry);
        EXPECT_EQ(dialog->Label1->Caption(), c.company);
        ASSERT_TRUE(vxtest::Click(*dialog, "BMPButton7")); // "Load"
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
        EXPECT_EQ(dialog->ChosenName, c.name);
        ASSERT_TRUE(dialog->ChosenSave.Record);
        EXPECT_EQ(dialog->ChosenSave.Record->GameState.CompanyName.Str(), c.company);
        boxes.clear();
    }
}

// An old save with a one-byte name and a new one of the same letters with
// its UTF-8 name are two saves: the list shows both, the old one marked, and
// each entry previews and loads its own save.
TEST_F(LoadGameDialogTest, BothSpellingsOfOneNameAreListedAndEachLoadsItsOwnSave)
{
    const std::string name = "Krak\xF3w 1994.sav";
    SaveSample(name, "Krak\xF3w Old", 111, 1993, 5);
    for (const std::string suffix : {"", ".tem", ".nfo", "_INbox.txt"}) // as an older build
        std::filesystem::rename(dir.file(CodePageToUtf8(name) + suffix), dir.file(name + suffix));
    SaveSample(name, "Krak\xF3w New", 222, 1994, 12);
    const struct {
        std::string entry;
        std::string company;
        int64_t cash;
    } cases[] = {
        {name, "Krak\xF3w New", 222},
        {name + " (old file name)", "Krak\xF3w Old", 111},
    };
    ShowDialog();
    EXPECT_EQ(dialog->Entries(), (std::vector<std::string>{cases[0].entry, cases[1].entry}));
    for (int entry = 0; entry < 2; ++entry) {
        const auto& c = cases[entry];
        SCOPED_TRACE(c.entry);
        ShowDialog();
        dialog->Select(entry);
        EXPECT_EQ(dialog->Label1->Caption(), c.company);
        ASSERT_TRUE(vxtest::Click(*dialog, "BMPButton7")); // "Load"
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
        EXPECT_EQ(dialog->ChosenName, c.entry);
        ASSERT_TRUE(dialog->ChosenSave.Record);
        EXPECT_EQ(dialog->ChosenSave.Record->GameState.Cash, c.cash);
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
    EXPECT_EQ(boxes[0].text,
              "Error. File is not valid. Dont change the files outside the game\r\n\"" +
                  dir.file("Changed.sav") +
                  "\" holds 35755449 bytes; a saved game holds 35755448 bytes");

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

// A file of the given size that takes no room on the disk.
void SparseFile(const std::string& path, off_t size)
{
    std::filesystem::remove(path);
    vxtest::WriteTextFile(path, "");
    std::filesystem::resize_file(path, static_cast<uintmax_t>(size));
}

// A check file is three short lines: a folder in its place is named as
// such, and one far larger than any the game writes is not read.
TEST_F(LoadGameDialogTest, CheckFilesThatAreNoFileOrTooLargeAreRefusedWithTheReason)
{
    const std::string changed = "Error. File is not valid. Dont change the files outside the game";
    const std::string tooLarge = "Error. File is not a valid vx2 savegame, error:27\r\n\"" +
                                 dir.file("Game.sav.tem") +
                                 "\" could not be read: is larger than 4096 bytes";
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        std::string message;
    } cases[] = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         changed + "\r\n\"" + dir.file("Game.sav.tem") + "\" is not a regular file"},
        {"200 MB", [](const std::string& path) { SparseFile(path, off_t{200} << 20); }, tooLarge},
        {"one byte above the limit", [](const std::string& path) { SparseFile(path, 4097); },
         tooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->Hide();
        boxes.clear();
        SaveSample("Game.sav", "Apex", 1, 1994, 12);
        std::filesystem::remove(dir.file("Game.sav.tem"));
        c.make(dir.file("Game.sav.tem"));
        ShowDialog();
        ASSERT_TRUE(vxtest::Choose(*dialog, "ListBox1", "Game.sav"));
        ASSERT_TRUE(vxtest::Click(*dialog, "BMPButton7")); // "Load "
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Load Error");
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_TRUE(dialog->ChosenName.empty());
        EXPECT_TRUE(dialog->isVisible());
        std::filesystem::remove_all(dir.file("Game.sav.tem"));
    }
}

// A click in the list reads the entry's preview: one far larger than the
// few lines the game writes, or no file at all, is not read, and the panel
// says why. The save itself still loads.
TEST_F(LoadGameDialogTest, ClickingAnEntryWhosePreviewIsNoFileOrTooLargeSaysWhy)
{
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        std::string reason;
    } cases[] = {
        {"250 MB", [](const std::string& path) { SparseFile(path, off_t{250} << 20); },
         "the file is larger than 4096 bytes"},
        {"one byte above the limit", [](const std::string& path) { SparseFile(path, 4097); },
         "the file is larger than 4096 bytes"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         "the file is not a regular file"},
    };
    SaveSample("Apex.sav", "Apex Interactive", 1, 1994, 12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->Hide();
        SaveSample("Game.sav", "Zenith Soft", 1, 1994, 12);
        std::filesystem::remove(dir.file("Game.sav.nfo"));
        c.make(dir.file("Game.sav.nfo"));
        ShowDialog();
        dialog->Timer1->SetEnabled(false); // the entries keep their plain names
        ASSERT_TRUE(vxtest::Choose(*dialog, "ListBox1", "Game.sav"));
        EXPECT_FALSE(dialog->EZTexturePanel1->isHidden());
        // (Cut, so that a preview read whole does not fill the test's report.)
        EXPECT_EQ(dialog->Label1->Caption().substr(0, 40), "No preview:");
        EXPECT_EQ(dialog->Label2->Caption().substr(0, 40), c.reason);
        EXPECT_EQ(dialog->Label3->Caption().substr(0, 40), "");
        // Another entry previews as before.
        ASSERT_TRUE(vxtest::Choose(*dialog, "ListBox1", "Apex.sav"));
        EXPECT_EQ(dialog->Label1->Caption(), "Apex Interactive");
        ASSERT_TRUE(vxtest::Choose(*dialog, "ListBox1", "Game.sav"));
        ASSERT_TRUE(vxtest::Click(*dialog, "BMPButton7"));
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
        EXPECT_EQ(dialog->ChosenName, "Game.sav");
        std::filesystem::remove_all(dir.file("Game.sav.nfo"));
    }
    // A preview of the size the game writes, and one at the limit, show.
    const std::string lines = "Big Name Co\r\nAnn Smith\r\n$1\r\n1994\r\n12\r\n";
    vxtest::WriteTextFile(dir.file("Game.sav.nfo"), lines + std::string(4096 - lines.size(), ' '));
    ShowDialog();
    dialog->Timer1->SetEnabled(false);
    ASSERT_TRUE(vxtest::Choose(*dialog, "ListBox1", "Apex.sav"));
    ASSERT_TRUE(vxtest::Choose(*dialog, "ListBox1", "Game.sav"));
    EXPECT_EQ(dialog->Label1->Caption(), "Big Name Co");
    EXPECT_EQ(dialog->Label4->Caption(), "1994");
}

// The "Load Error" box belongs to the dialog: it opens centred over it and
// stays above it, wherever the dialog stands on the screen.
TEST_F(LoadGameDialogTest, TheLoadErrorBoxOpensCentredOverTheDialog)
{
    SaveSample("NoCheck.sav", "Apex", 1, 1994, 12);
    std::filesystem::remove(dir.file("NoCheck.sav.tem"));
    SetMessageBoxHook(nullptr); // the real box
    // Off the screen's centre (above it), with room around it for the box.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    dialog->move(room.center().x() - dialog->frameGeometry().width() / 2, room.top() + 40);
    ShowDialog();
    ASSERT_TRUE(vxtest::Choose(*dialog, "ListBox1", "NoCheck.sav"));
    QRect boxGeometry;
    QWidget* boxParent = nullptr;
    QString boxTitle;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        boxGeometry = box->frameGeometry();
        boxParent = box->parentWidget();
        boxTitle = box->windowTitle();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    answer.start(10);
    ASSERT_TRUE(vxtest::Click(*dialog, "BMPButton7")); // "Load "
    ASSERT_FALSE(answer.isActive()) << "no box opened";
    EXPECT_EQ(boxTitle, "Load Error");
    EXPECT_EQ(boxParent, dialog.get());
    const QPoint offset = boxGeometry.center() - dialog->frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(LoadGameDialogTest, LoadWithoutASelectionGivesANotice)
{
    SaveSample("Apex 1994.sav", "Apex", 1, 1994, 12);
    ShowDialog();
    TScriptedPlayer ui;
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
