// Through the program's own forms and GameUi: the player skill form shows
// while a world is generated and its answer reaches the player's set-up,
// and the start screen's three ways into the database screen reach their
// dialogs on screen.

#include <gtest/gtest.h>

#include "app/forms.h"
#include "app/program_world.h"
#include "app/qt_game_ui.h"
#include "desktop/picture_container.h"
#include "engine/new_game/player_access.h"
#include "engine/world_test_support.h"
#include "platform/services.h"
#include "screens/db_form.h"
#include "screens/form_player_bonus.h"
#include "screens/password_dlg.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

// Runs the program's real forms through QtGameUi against the shared world and checks what reaches
// the screen and the player's set-up. The forms are created once for the whole suite, while the
// world is reset and the screens installed around each test, so whatever a test leaves on a form
// is still there for the next one. Each test queues its answers to modal forms first and then
// makes the call that opens them.
class ProgramForms : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CreateAllForms(); }
    static void TearDownTestSuite() { DestroyAllForms(); }
    void SetUp() override
    {
        World().Reset();
        InstallScreens(&ui);
    }
    void TearDown() override
    {
        // Drops answers a failed test never used, so they cannot be given to a form of the next
        // test.
        vxtest::ClearModalActions();
        SetInputBoxHook(nullptr);
        // The installed pointer refers to this fixture's own member, so it is withdrawn before the
        // fixture is destroyed.
        InstallScreens(nullptr);
        World().Reset();
    }
    QtGameUi ui;
};

TEST_F(ProgramForms, TheSkillFormIsAskedDuringWorldGenerationAndItsAnswerIsKept)
{
    std::string chosenEntry;
    int32_t chosenPlatform = 0;
    int listed = 0;
    // Runs inside InitGameData below, while the form is up. A failed ASSERT leaves only this
    // lambda, not the test, so the results go out through the captured locals and are checked
    // again afterwards.
    vxtest::WhenModal([&](TForm& modal) {
        ASSERT_EQ(&modal, form_player_bonus);
        EXPECT_TRUE(modal.isVisible());
        EXPECT_EQ(modal.Caption(), "Player skill");
        // The untouched form: leadership and the first platform.
        EXPECT_EQ(form_player_bonus->ComboBox1->Text(), "Leadership");
        EXPECT_EQ(form_player_bonus->ComboBox2->ItemIndex(), 0);
        listed = form_player_bonus->ComboBox2->count();
        ASSERT_GE(listed, 2);
        chosenEntry = form_player_bonus->ComboBox2->itemText(1).toStdString();
        // The item's data is the index into World().Platforms, which need not equal its position
        // in the list; the name comparison below confirms the pairing.
        chosenPlatform = static_cast<int32_t>(form_player_bonus->ComboBox2->ItemData(1));
        EXPECT_EQ(chosenEntry, World().Platforms[chosenPlatform].Name.Str());
        vxtest::Choose(modal, "ComboBox1", "Graphics");
        vxtest::Choose(modal, "ComboBox2", chosenEntry);
        vxtest::RenderToPng(modal, "form_player_bonus");
        vxtest::Click(modal, "BMPButton1");
    });
    TGameDatabase db = worldtest::ShippedDatabase();
    // A fixed seed makes the generated world the same on every run; it is cleared once generation
    // is over.
    World().Random.SetSeed(7);
    TGameSetupObserver setup;
    InitGameData(World(), db, 1985, setup);
    World().Random.ClearSeed();
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
    EXPECT_FALSE(form_player_bonus->isVisible());
    EXPECT_EQ(World().Run.PlayerSpecialSkill, 2);
    EXPECT_EQ(World().Run.PlayerStartAge, 20);
    // Still 0 if the handler stopped early, which would make the comparison below meaningless.
    ASSERT_GT(chosenPlatform, 0);
    EXPECT_EQ(World().Run.PlayerKnownPlatform, chosenPlatform);
    // Every platform released from 1961 to the start year, no other.
    EXPECT_EQ(static_cast<size_t>(listed), KnownPlatformEntries(World().Platforms, 1985).size());
    // A later start year must give a longer list, which shows that the year really limits the
    // entries.
    EXPECT_LT(static_cast<size_t>(listed), KnownPlatformEntries(World().Platforms, 1995).size());
}

TEST_F(ProgramForms, TheSkillFormShowsTheContainersPictureBehindItsControls)
{
    const QImage background = form_player_bonus->Image1->Picture();
    // Two null images compare equal, so the picture must be there before the comparison means
    // anything.
    ASSERT_FALSE(background.isNull());
    EXPECT_EQ(background, PictureContainer->Image1->Picture());
    EXPECT_EQ(form_player_bonus->Image1->geometry(), form_player_bonus->rect());
    EXPECT_TRUE(form_player_bonus->Image1->Stretch());
}

TEST_F(ProgramForms, TheLogoAsksForTheDatabaseCodeAndShowsTheDatabaseScreenModeless)
{
    // The last two answers differ only in the case of their first letter.
    for (const char* answer : {"Password", "qm#tRv8Lw", "Qm#tRv8Lw"}) {
        // Fresh for each answer, so equality with a single entry proves one prompt per call.
        std::vector<std::string> asked;
        SetInputBoxHook([&](const std::string& caption, const std::string& prompt,
                            const std::string& value) -> std::optional<std::string> {
            asked.push_back(caption + "|" + prompt + "|" + value);
            return answer;
        });
        DatabaseAccessFromLogo();
        EXPECT_EQ(asked, (std::vector<std::string>{"DB Password|Password|Password"}));
        EXPECT_EQ(DBForm->isVisible(), IsDatabaseCode(answer)) << answer;
        EXPECT_FALSE(DBForm->Modal());
        // The form is shared between rounds; left visible, it would spoil the check after a
        // refused answer.
        DBForm->Hide();
    }
}

TEST_F(ProgramForms, RebuildAndNewModReachThePasswordDialogThenTheDatabaseScreen)
{
    struct Case {
        bool newMod; // "New MOD", else "Rebuild Database"
        const char* code;
        const char* button;
        bool opensDatabase;
    };
    // The code that opens the database from Rebuild is refused when its first letter is a capital,
    // and also under New MOD.
    const Case cases[] = {
        {false, "tuwnB", "OKBtn", true},
        {false, "TuwnB", "OKBtn", false},
        {true, "tuwnB", "OKBtn", false},
        {true, "", "CancelBtn", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.newMod ? "New MOD " : "Rebuild ") + c.code);
        vxtest::WhenModal([&](TForm& modal) {
            ASSERT_EQ(&modal, PasswordDlg);
            EXPECT_TRUE(modal.isVisible());
            EXPECT_EQ(modal.Caption(), "Password Dialog");
            vxtest::Type(modal, "Password", c.code);
            vxtest::Click(modal, c.button);
        });
        // Queued second, since the database screen follows the password dialog; a refused case
        // must leave nothing pending. Here the screen is modal, unlike from the logo, so the
        // handler has to close it.
        if (c.opensDatabase)
            vxtest::WhenModal([&](TForm& modal) {
                ASSERT_EQ(&modal, DBForm);
                EXPECT_TRUE(modal.isVisible());
                vxtest::RenderToPng(modal, "db_form_from_rebuild");
                modal.Close(); // the window's close box
            });
        c.newMod ? NewModAccess() : RebuildDatabaseAccess();
        // Zero proves that each expected dialog really appeared.
        EXPECT_EQ(vxtest::PendingModalActions(), 0);
        EXPECT_FALSE(PasswordDlg->isVisible());
        EXPECT_FALSE(DBForm->isVisible());
    }
}

} // namespace
