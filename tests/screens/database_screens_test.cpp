// The database screen, the MOD chooser, the player skill form and the
// password dialog, driven headless and rendered to PNG files.

#include "engine/database_test_support.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <filesystem>
#include <fstream>
#include <memory>

#include "controls/widgets/extended_string_grid.h"
#include "engine/active_player/scripted_player.h"
#include "engine/database/game_database.h"
#include "engine/new_game/mod_files.h"
#include "engine/new_game/player_access.h"
#include "model/rules/name_lookups.h"
#include "model/world.h"
#include "platform/controls/file_dialog.h"
#include "platform/services.h"
#include "platform/text_codec.h"
#include "screens/db_form.h"
#include "screens/form_mod_load.h"
#include "screens/form_player_bonus.h"
#include "screens/password_dlg.h"
#include "support/screen_driver.h"

namespace {

// Counts the distinct colours of a rendered screen: a screen that shows
// rows of text has many, an empty one a handful.
int DistinctColours(const std::string& png)
{
    // A file that cannot be read gives a null image of size 0 x 0, hence no colours, and the
    // callers' lower limits fail.
    QImage image(QString::fromStdString(png));
    std::set<QRgb> colours;
    // Every second pixel in both directions is enough for a rough count and reads a quarter of the
    // picture.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// Gives each test its own world, a temporary program folder with the data archive in it, and a
// record of the message boxes. The forms work on that world and folder, so a test may change or
// delete what it finds there.
class DatabaseScreensTest : public ::testing::Test {
protected:
    std::unique_ptr<TWorld> ownedWorld_ = TWorld::Create();
    // Bound to the object above, so it has to be declared after ownedWorld_.
    TWorld& world = *ownedWorld_;

    void SetUp() override
    {
        // A fixed seed keeps whatever draws on the world's random numbers the same from run to
        // run.
        world.Random.SetSeed(99);
        // A copy, because one of the tests deletes the archive.
        std::filesystem::copy_file(dbtest::ShippedArchive(), program.file("data.zip"));
        // Message and input boxes end up here as "kind|title|text" and are answered with true, so
        // no modal box holds up the run.
        SetMessageBoxHook(
            [this](const std::string& kind, const std::string& title, const std::string& text) {
                messages.push_back(kind + "|" + title + "|" + text);
                return true;
            });
    }
    // The hook captured this fixture and must not outlive it.
    void TearDown() override { SetMessageBoxHook(nullptr); }

    vxtest::TempDir program;
    std::vector<std::string> messages;
};

TEST_F(DatabaseScreensTest, DatabaseScreenBuildsAndShowsTheGrids)
{
    TDBForm form(world);
    form.ProgramDir = program.path();
    // The handler takes the name of the pressed button and chooses its work by it; other tests
    // pass "But_Rebuild" or "DX_NEWMOD".
    ASSERT_TRUE(form.Button1Click("Button1")) << form.LastError;
    EXPECT_TRUE(form.LastError.empty());
    EXPECT_TRUE(messages.empty());
    const TGameDatabase& db = world.Database;
    // Row 0 of a table holds the column titles, which the grid shows as its header, so the model
    // has one row less.
    EXPECT_EQ(form.List_games->model()->rowCount(), db.List_games.RowCount() - 1);
    // Cells counts the header row like the table does, so row 1 is the first data row in both.
    EXPECT_EQ(form.List_games->Cells(0, 1), db.List_games.Cell(0, 1));
    EXPECT_EQ(form.List_Company->model()->rowCount(), db.List_Company.RowCount() - 1);
    EXPECT_EQ(FromQt(form.List_Company->model()->headerData(0, Qt::Horizontal).toString()),
              "company Name");
    // The model counts data rows only: its row 0 is row 1 of the table.
    EXPECT_EQ(
        FromQt(form.list_people->model()->data(form.list_people->model()->index(0, 0)).toString()),
        db.list_people.Cell(0, 1));
    EXPECT_TRUE(form.Button_test->isEnabled());
    EXPECT_EQ(form.StatusPanel1->Caption(), "Finished !");
    EXPECT_EQ(FromQt(form.Memo2->toPlainText()).substr(0, 7), "1977 : ");
    EXPECT_FALSE(form.dxContainer1->isVisible());
    // The shared name lookups read the same grids.
    std::string name;
    // A company's number is its row in the table, so number 1 is the first data row.
    CompanyName(world, 1, name);
    EXPECT_EQ(name, db.List_Company.Cell(0, 1));

    form.show();
    std::string png = vxtest::RenderToPng(form, "db_form");
    EXPECT_GT(DistinctColours(png), 20) << png;
}

// The eight database grids are file-backed grids with their files'
// separators: the games list a tab, the others ";". Each writes back what
// it shows.
TEST_F(DatabaseScreensTest, TheDatabaseGridsAreFileBackedWithTheirSeparators)
{
    TDBForm form(world);
    form.ProgramDir = program.path();
    ASSERT_TRUE(form.Button1Click("Button1")) << form.LastError;
    const TGameDatabase& db = world.Database;
    struct GridCase {
        const char* name;
        // A reference into the world's database, so the cases are set up after the build has
        // filled the tables.
        const StringTable& table;
        const char* separator;
    };
    for (const GridCase& c : {
             // "#9" is the grid's spelling of the tab, character code 9. It is turned into a real
             // tab further down, where the written file is read.
             GridCase{"List_games", db.List_games, "#9"},
             GridCase{"List_Company", db.List_Company, ";"},
             GridCase{"List_LTDs", db.List_LTDs, ";"},
             GridCase{"list_genre", db.list_genre, ";"},
             GridCase{"list_platforms", db.list_platforms, ";"},
             GridCase{"List_platforms_release", db.List_platforms_release, ";"},
             GridCase{"List_cpus", db.List_cpus, ";"},
             GridCase{"list_people", db.list_people, ";"},
         }) {
        SCOPED_TRACE(c.name);
        auto* grid = qobject_cast<TExtendedStringGrid*>(FindControl(form, c.name));
        // The cast gives null both for a missing control and for one of another class, so this
        // check covers the two.
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->Seperator, c.separator);
        const std::string file = program.file(std::string(c.name) + ".txt");
        grid->SaveToTextFile(file);
        // Binary mode shows the bytes as they were written, without any translation of line ends.
        std::ifstream written(file, std::ios::binary);
        std::string firstLine;
        std::getline(written, firstLine);
        const std::string separator = c.separator == std::string("#9") ? "\t" : c.separator;
        // The file starts with the first data row, not with the titles. Had the grid written
        // another separator, find would fail, substr would return the whole line, and the
        // comparison would not hold.
        EXPECT_EQ(firstLine.substr(0, firstLine.find(separator)), c.table.Cell(0, 1));
    }
}

TEST_F(DatabaseScreensTest, AFailedBuildKeepsTheDatabaseInUseAndSaysWhy)
{
    TDBForm form(world);
    form.ProgramDir = program.path();
    ASSERT_TRUE(form.Button1Click("Button1"));
    // A copy, not a reference, so that it still holds the old rows after the failed rebuild.
    StringTable games = world.Database.List_games;
    // The rebuild has to read the archive again, so removing it makes the second build fail after
    // a good first one.
    std::filesystem::remove(program.file("data.zip"));
    EXPECT_FALSE(form.Button1Click("But_Rebuild"));
    EXPECT_TRUE(world.Database.List_games == games);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("message|Game database|data.zip: the data archive is missing"),
              std::string::npos)
        << messages[0];
    EXPECT_EQ(form.LastError.substr(0, 9), "data.zip:");
    // The screen keeps its rows as well, not only the world's tables.
    EXPECT_EQ(form.List_games->model()->rowCount(), games.RowCount() - 1);
}

TEST_F(DatabaseScreensTest, ModEditorSavesAndLoadsTheUntickedItems)
{
    TDBForm form(world);
    form.ProgramDir = program.path();
    // This button builds the database as well as opening the MOD editor, so no separate build
    // comes first.
    ASSERT_TRUE(form.Button1Click("DX_NEWMOD"));
    form.show();
    EXPECT_TRUE(form.dxContainer1->isVisible());
    // List 0 holds the platforms and list 1 the genres; ModTicks and SetModTick use the same
    // numbers.
    auto platforms = form.ModItems(0);
    auto genres = form.ModItems(1);
    // Two rows of the table are not offered: the header and one more.
    ASSERT_EQ(static_cast<int>(platforms.size()), world.Database.list_platforms.RowCount() - 2);
    ASSERT_EQ(genres.size(), 9u);
    // A tick means that the item stays in the game, so a fresh editor excludes nothing.
    EXPECT_EQ(form.ModTicks(0), std::vector<bool>(platforms.size(), true));
    // The items carry a release count after the name. ModItemName is used below to get the bare
    // name that goes into the file.
    EXPECT_NE(platforms[0].find("(game releases:"), std::string::npos);

    form.SetModTick(0, 0, false);
    form.SetModTick(0, 2, false);
    form.SetModTick(1, 1, false);
    form.Memo4->setPlainText("Fewer machines\nand one genre less");
    std::string path = ModFolder(program.path()) + "fewer.vxm";
    ASSERT_TRUE(form.SaveModTo(path));
    TModFile saved = ReadModFile(path);
    // Each name stands between semicolons, including the first and the last: two unticked
    // platforms A and B give ";A;B;". A search for ";A;" thus cannot hit part of a longer name.
    EXPECT_EQ(saved.ExcludedPlatforms,
              ";" + ModItemName(platforms[0]) + ";" + ModItemName(platforms[2]) + ";");
    EXPECT_EQ(saved.ExcludedGenres, ";" + ModItemName(genres[1]) + ";");
    EXPECT_EQ(saved.Description,
              (std::vector<std::string>{"Fewer machines", "and one genre less"}));
    vxtest::RenderToPng(form, "db_form_mod_editor");

    // Ticks everything again, so the unticked items seen after loading can only come from the
    // file.
    form.PrepareModEditor();
    EXPECT_EQ(form.ModTicks(0), std::vector<bool>(platforms.size(), true));
    ASSERT_TRUE(form.LoadModFrom(path));
    auto ticks = form.ModTicks(0);
    EXPECT_FALSE(ticks[0]);
    EXPECT_TRUE(ticks[1]);
    EXPECT_FALSE(ticks[2]);
    EXPECT_FALSE(form.ModTicks(1)[1]);
    EXPECT_EQ(FromQt(form.Memo4->toPlainText()), "Fewer machines\nand one genre less");

    vxtest::WriteTextFile(path, "broken\r\n");
    EXPECT_FALSE(form.LoadModFrom(path));
    // The failed load left the ticks of the good one in place; a reset editor would show true
    // here.
    EXPECT_FALSE(form.ModTicks(0)[0]);
    ASSERT_FALSE(messages.empty());
    // The message tells the player which file and which line could not be read.
    EXPECT_NE(messages.back().find("fewer.vxm, line 1"), std::string::npos);
}

TEST_F(DatabaseScreensTest, ModChooserListsDescribesAndChooses)
{
    std::filesystem::create_directories(program.path() + "MODS");
    // The fields are the excluded platforms, the excluded genres and the description lines, in
    // that order.
    TModFile retro{
        ";Windows;PlayStation 2;", ";Sports;", {"Retro MOD", "Only the machines of the eighties"}};
    WriteModFile(program.path() + "MODS/retro.vxm", retro);
    // A lone ";" is a list without names: this MOD excludes no platforms.
    WriteModFile(program.path() + "MODS/arcade.vxm", TModFile{";", ";Strategy;", {"Arcade only"}});

    TForm_mod_load form(world);
    form.ProgramDir = program.path();
    std::string label;
    form.OnModLabel = [&](const std::string& text) { label = text; };
    form.show(); // lists the MODs
    // The built-in entry comes first and the files follow by name, although retro.vxm was written
    // before arcade.vxm.
    EXPECT_EQ(form.Entries(), (std::vector<std::string>{"Default VX2", "arcade.vxm", "retro.vxm"}));
    EXPECT_EQ(form.SelectedIndex(), 0);
    EXPECT_EQ(form.Description(), "Default FULL VX2 MOD\nPlatforms : All (61)\nGenres : All (37)");
    ASSERT_TRUE(vxtest::Choose(form, "ListBox1", "retro.vxm"));
    EXPECT_EQ(form.Description(), "Retro MOD\nOnly the machines of the eighties");
    std::string png = vxtest::RenderToPng(form, "form_mod_load");
    EXPECT_GT(DistinctColours(png), 10);

    ASSERT_TRUE(vxtest::Click(form, "dxButton1")); // "Choose"
    EXPECT_EQ(world.Program.ModExcludedPlatforms, ";Windows;PlayStation 2;");
    EXPECT_EQ(world.Program.ModExcludedGenres, ";Sports;");
    EXPECT_EQ(world.Program.ModChosen, 1);
    // Choosing also hands the description to the OnModLabel callback.
    EXPECT_EQ(label, "Retro MOD\nOnly the machines of the eighties");
    EXPECT_FALSE(form.isVisible());

    form.show();
    ASSERT_TRUE(vxtest::Choose(form, "ListBox1", "arcade.vxm"));
    ASSERT_TRUE(vxtest::Click(form, "dxButton2")); // "Cancel"
    // Cancel clears the chosen flag but leaves the exclusion lists of the last choice as they
    // were.
    EXPECT_EQ(world.Program.ModChosen, 0);
    EXPECT_EQ(world.Program.ModExcludedPlatforms, ";Windows;PlayStation 2;");

    form.show();
    // Showing the form again has moved the selection back to the default entry, so a plain
    // "Choose" empties both lists and counts as no MOD.
    ASSERT_TRUE(vxtest::Click(form, "dxButton1")); // the default entry
    EXPECT_EQ(world.Program.ModExcludedPlatforms, "");
    EXPECT_EQ(world.Program.ModChosen, 0);

    // Stands in for the game's user interface and records the calls, so the link opens no page. It
    // is a local object and is uninstalled right after the click.
    TScriptedPlayer ui;
    InstallGameUi(&ui);
    form.show();
    ASSERT_TRUE(vxtest::Click(form, "URLtransparantLabel6"));
    InstallGameUi(nullptr);
    ASSERT_EQ(ui.Count("OpenWebPage"), 1);
    // The address of the link is kept in the label's tooltip, and that text is what gets opened.
    EXPECT_EQ(ui.Events().back().text, FromQt(form.URLtransparantLabel6->toolTip()));
    EXPECT_FALSE(ui.Events().back().text.empty());
}

TEST_F(DatabaseScreensTest, ModEditorButtonsAskForTheFileThroughTheDialogs)
{
    TDBForm form(world);
    form.ProgramDir = program.path();
    ASSERT_TRUE(form.Button1Click("DX_NEWMOD"));
    form.show();
    form.Memo4->Lines().Assign({"Shortlist of machines"});
    form.SetModTick(0, 1, false);
    const std::string folder = ModFolder(program.path());
    std::vector<TFileDialogRequest> asked;
    // Without a value the hook answers like a cancelled dialog. The hook captures the variable by
    // reference, so each later assignment sets the answer to the next question.
    std::optional<std::string> answer;
    SetFileDialogHook([&](const TFileDialogRequest& request) {
        asked.push_back(request);
        return answer;
    });

    // Cancel writes nothing; a name without an extension gets ".VXM".
    ASSERT_TRUE(vxtest::Click(form, "dxButton1"));
    answer = folder + "short";
    ASSERT_TRUE(vxtest::Click(form, "dxButton1"));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].initialDir, folder);
    // The suggested name is the start of the description cut to eight characters: "Shortlist of
    // machines" gives "Shortlis".
    EXPECT_EQ(asked[0].fileName, "Shortlis");
    EXPECT_NE(asked[0].filter.find("*.VXM"), std::string::npos);
    // The case of the extension matters on file systems that tell "short.VXM" from "short.vxm".
    ASSERT_TRUE(std::filesystem::exists(folder + "short.VXM"));
    EXPECT_EQ(ReadModFile(folder + "short.VXM").Description,
              (std::vector<std::string>{"Shortlist of machines"}));

    // "Load Mod" reads the chosen file back into the editor.
    form.PrepareModEditor();
    // With the memo emptied and the ticks reset, what is found after loading must come from the
    // file.
    form.Memo4->Lines().Clear();
    answer = folder + "short.VXM";
    ASSERT_TRUE(vxtest::Click(form, "dxButton3"));
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_FALSE(asked[2].save);
    EXPECT_EQ(asked[2].initialDir, folder);
    // Item 1 was the one unticked before saving; item 0 shows that the others stay ticked.
    EXPECT_FALSE(form.ModTicks(0)[1]);
    EXPECT_TRUE(form.ModTicks(0)[0]);
    EXPECT_EQ(form.Memo4->Text(), "Shortlist of machines");
    // The hook refers to locals of this test, so it is removed before they go.
    SetFileDialogHook(nullptr);
}

TEST_F(DatabaseScreensTest, PlayerSkillFormGivesTheDefaultsOnPlainOk)
{
    auto& platforms = world.Platforms;
    // Keeps the table as it was before the edits; the last line of the test puts it back.
    auto saved = std::make_unique<TPlatformTable>(platforms);
    // The release years decide what each start year lists: 1980 finds platforms 2 (1977) and 7
    // (1979), and 1985 finds platform 4 (1983) as well.
    platforms[2].Name = "Arcade Home";
    platforms[2].ReleaseYear = 1977;
    // ";" and another listed platform's index in a name: still its own.
    platforms[4].Name = "Micro;7 64";
    platforms[4].ReleaseYear = 1983;
    platforms[7].Name = "Home Box";
    platforms[7].ReleaseYear = 1979;

    Tform_player_bonus form(world);
    form.Prepare(1980);
    form.show();
    EXPECT_EQ(form.ComboBox2->count(), 2);
    EXPECT_EQ(form.ComboBox1->currentText(), "Leadership");
    EXPECT_FALSE(form.UpDown1->isVisible());
    vxtest::RenderToPng(form, "form_player_bonus");
    ASSERT_TRUE(vxtest::Click(form, "BMPButton1")); // "OK"
    // A plain OK stores the preset choices: skill 4, shown as "Leadership", and the first listed
    // platform, index 2.
    EXPECT_EQ(world.Run.PlayerStartAge, 20);
    EXPECT_EQ(world.Run.PlayerSpecialSkill, 4);
    EXPECT_EQ(world.Run.PlayerKnownPlatform, 2);

    form.Prepare(1985);
    // Prepare itself sets the start age, before the form is shown or confirmed: 20 for the 1980
    // start, 30 for the 1985 one.
    EXPECT_EQ(world.Run.PlayerStartAge, 30);
    EXPECT_EQ(form.ComboBox2->count(), 3);
    form.show();
    ASSERT_TRUE(vxtest::Choose(form, "ComboBox1", FromQt(form.ComboBox1->itemText(1))));
    // The list follows the table's index, not the release year: 2, 4, 7. Entry 1 is therefore
    // platform 4, whereas an order by year would put platform 7 there.
    ASSERT_TRUE(vxtest::Choose(form, "ComboBox2", FromQt(form.ComboBox2->itemText(1))));
    EXPECT_EQ(form.ComboBox2->Text(), "Micro;7 64") << "the name alone is listed";
    ASSERT_TRUE(vxtest::Click(form, "BMPButton1")); // "OK"
    EXPECT_EQ(world.Run.PlayerSpecialSkill, 1);
    EXPECT_EQ(world.Run.PlayerKnownPlatform, 4);
    // Choice holds the same result as the world after OK.
    EXPECT_EQ(form.Choice.specialSkill, 1);
    EXPECT_EQ(form.Choice.platform, 4);

    // No platform listed: OK leaves no platform.
    form.Prepare(std::vector<TKnownPlatformEntry>{});
    form.show();
    ASSERT_TRUE(vxtest::Click(form, "BMPButton1")); // "OK"
    EXPECT_EQ(world.Run.PlayerKnownPlatform, 0);
    EXPECT_EQ(form.Choice.platform, 0);
    platforms = *saved;
}

TEST_F(DatabaseScreensTest, PasswordDialogGuardsRebuildAndNewMod)
{
    TDBForm db(world);
    db.ProgramDir = program.path();
    TPasswordDlg dialog;
    // The access functions work through these two global pointers. They are aimed at the test's
    // own forms and set back at the end, before those forms are destroyed.
    TDBForm* oldDb = DBForm;
    TPasswordDlg* oldDialog = PasswordDlg;
    DBForm = &db;
    PasswordDlg = &dialog;
    // Types the code into the password dialog and presses a button; when
    // the code opens the database screen, closes that the way it offers.
    // A database screen that opens unasked fails the test (no answer is
    // queued for it), one that stays shut leaves its answer queued.
    auto answer = [&](const std::string& code, const char* button, const char* closeDb) {
        // The action runs later, when a form opens modally, so the code and the button are
        // captured by value; the parameters are gone by then.
        vxtest::WhenModal([&, code, button](TForm& modal) {
            ASSERT_EQ(&modal, &dialog);
            vxtest::Type(dialog, "Password", code);
            vxtest::Click(dialog, button);
        });
        if (closeDb)
            vxtest::WhenModal([&, closeDb](TForm& modal) {
                ASSERT_EQ(&modal, &db);
                // An empty string asks for the close box, while nullptr above queues no answer at
                // all.
                if (*closeDb)
                    vxtest::Click(db, closeDb);
                else
                    db.close(); // the window's close box
            });
    };
    struct Case {
        const char* code;
        const char* button;
        bool newMod;         // NewModAccess, else RebuildDatabaseAccess
        const char* closeDb; // how the database screen is closed; nullptr: it stays shut
    };
    // The order matters: the last row is the only one that builds data, so the rebuild rows before
    // it still find an empty database.
    const Case cases[] = {
        {"TuwnB", "OKBtn", false, nullptr}, // the new-MOD code does not open a rebuild
        {"tuwnB", "OKBtn", false, ""},
        {"tuwnB", "CancelBtn", false, ""}, // Cancel passes the code too
        {"wrong", "OKBtn", false, nullptr},
        {"tuwnB", "OKBtn", true, nullptr}, // the rebuild code does not make a MOD
        {"TuwnB", "OKBtn", true, "dxButton2"},
    };
    for (const Case& c : cases) {
        answer(c.code, c.button, c.closeDb);
        // The call returns once the queued actions have closed the forms, so the checks below see
        // the final state.
        c.newMod ? NewModAccess() : RebuildDatabaseAccess();
        // Zero means that each form expected to open did so and took its answer.
        EXPECT_EQ(vxtest::PendingModalActions(), 0) << c.code << " " << c.button;
        EXPECT_FALSE(db.isVisible()) << c.code;
        EXPECT_FALSE(dialog.isVisible()) << c.code;
        EXPECT_EQ(dialog.PasswordText(), c.code);
        if (!c.newMod) {
            // Two rows is the size of a table that has not been filled. Getting access opens the
            // screen but starts no rebuild by itself.
            EXPECT_EQ(world.Database.List_games.RowCount(), 2) << "a rebuild access built data";
        }
    }
    // Access for a new MOD does build the database, since the editor needs platforms and genres to
    // list.
    EXPECT_GT(world.Database.List_games.RowCount(), 1000);
    EXPECT_FALSE(db.ModItems(0).empty());

    dialog.show();
    vxtest::RenderToPng(dialog, "password_dlg");
    // Enter in the edit is the default button's OK.
    dialog.SetModalResult(mrNone);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sent straight to the edit, so the test does not depend on which window has the focus.
    QCoreApplication::sendEvent(dialog.Password, &enter);
    EXPECT_EQ(dialog.ModalResult(), mrOk);
    EXPECT_FALSE(dialog.isVisible());
    // The text typed in the last case is still there, since showing the dialog again does not
    // clear it.
    EXPECT_EQ(dialog.PasswordText(), "TuwnB");
    DBForm = oldDb;
    PasswordDlg = oldDialog;
}

TEST_F(DatabaseScreensTest, LogoAsksForTheDatabaseCode)
{
    TDBForm db(world);
    TDBForm* oldDb = DBForm;
    DBForm = &db;
    // The hook accepts the input box without changing its text. That default is not the code, so
    // the database screen stays shut and the box is the only message recorded.
    DatabaseAccessFromLogo(); // the input box answers with its default "Password"
    EXPECT_FALSE(db.isVisible());
    EXPECT_EQ(messages, (std::vector<std::string>{"input|DB Password|Password"}));
    DBForm = oldDb;
}

} // namespace
