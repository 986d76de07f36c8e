// The weekly turn's calls for a finished game reach the real screens: the
// publisher choice for the task's game, then its distribution, and what the
// player does there lands in the game's record.

#include <gtest/gtest.h>

#include "app/forms.h"
#include "app/program_world.h"
#include "app/qt_game_ui.h"
#include "engine/commands/publishing_commands.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/form.h"
#include "support/screen_driver.h"

namespace {

// Index into World().Projects, and the number both requests carry to tell the screens which task's
// game they handle.
constexpr int32_t Slot = 9;

class GameReleaseScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        World().Reset();
        CreateAllForms();
        InstallScreens(&ui);
        World().Run.CurrentYear = 1992;
        TGameState& state = World().GameState;
        state.GameLevel = 2;
        // Less than the 595,000 the distribution costs, so the test also covers a balance going
        // negative: 500,000 - 595,000 = -95,000.
        state.Cash = 500'000;
        state.PublisherBuilding = 1;
        state.OpenLines = 2;
        TProject& project = World().Projects[Slot];
        project.Name = "Moon Base";
        project.Game.Title = "Moon Base";
    }
    void TearDown() override
    {
        // Drops handlers a failed test left waiting, so they cannot answer a later test's dialog.
        // The screens are uninstalled while ui still exists, as members outlive TearDown.
        vxtest::ClearModalActions();
        InstallScreens(nullptr);
        DestroyAllForms();
        World().Reset();
    }
    QtGameUi ui;
};

TEST_F(GameReleaseScreensTest, PublisherThenDistributionOfTheTasksGame)
{
    // Registered before the request, because the handler has to act while the modal screen is open
    // inside OpenScreenFor.
    vxtest::WhenModal([](TForm& form) {
        ASSERT_EQ(form.objectName().toStdString(), "Form_GamePublisher");
        EXPECT_EQ(static_cast<TLabel*>(vxtest::FindControlOf(form, "Label6"))->Caption(),
                  "Moon Base");
        vxtest::Check(form, "CheckBox2", true);
        vxtest::Click(form, "BMPButton1");
    });
    CurrentGameUi().OpenScreenFor(TGamePublishersRequest{Slot});
    // A reference into the world's task table, so the checks after the second screen read its
    // results without fetching the game again.
    const TGameEntry& game = World().Projects[Slot].Game;
    EXPECT_EQ(game.Company, InHousePublisher);
    EXPECT_EQ(World().GameState.PublishingLines[2].Running, 1);

    vxtest::WhenModal([](TForm& form) {
        ASSERT_EQ(form.objectName().toStdString(), "form_releasegame");
        vxtest::Click(form, "URLtransparantLabel1"); // Select all
        // Nine regions at level 2, halved by the department: 1,190,000 / 2.
        EXPECT_EQ(static_cast<TLabel*>(vxtest::FindControlOf(form, "Label6"))->Caption(), "595000");
        vxtest::Click(form, "BMPButton1");
    });
    CurrentGameUi().OpenScreenFor(TDistributionRequest{Slot});
    // One bit for each of the nine regions: 1 + 2 + 4 + ... + 256 = 511.
    EXPECT_EQ(game.ReleaseRegions, 511);
    EXPECT_EQ(World().GameState.Cash, 500'000 - 595'000);
    // Booked under the CurrentYear set in SetUp.
    EXPECT_EQ(World().GameState.YearPublishingCost[1992], 595'000);
}

} // namespace
