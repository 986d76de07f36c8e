// The product development status screen on the real form, offscreen,
// driven as a player clicks it, on a world with a complete new platform
// design: finishing it (and declining to), improving it, and the choices a
// design still in development leaves.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <memory>

#include "controls/widgets/bmp_button_big.h"
#include "development/form_factory_assembly.h"
#include "development/form_project_finished.h"
#include "engine/active_player/scripted_player.h"
#include "engine/platform_design_world.h"
#include "model/code_sets.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/controls/button.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

using platformdesign::Slot;

// Each test runs on its own world holding one finished platform design in the project slot, with
// the two forms built on that world and stored in their program-wide pointers. A scripted player
// stands in for the game's own boxes: it answers questions from a queue and records notices, which
// the tests read back afterwards.
class ProjectFinishedScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scripted player goes in before anything else runs, so no question or notice can
        // reach a different user interface.
        InstallGameUi(&ui);
        platformdesign::MakePlatformDesign(*world);
        world->GameState.GameLevel = 2;
        Form_project_finished = new TForm_project_finished(*world);
        Form_factory_assembly = new TForm_factory_assembly(*world);
    }
    void TearDown() override
    {
        // Leftover modal actions hold references into the test that queued them, so they are
        // dropped before the forms go.
        vxtest::ClearModalActions();
        delete Form_project_finished;
        delete Form_factory_assembly;
        Form_project_finished = nullptr;
        Form_factory_assembly = nullptr;
        // The installed pointer refers to a member of this fixture, so it must be withdrawn before
        // the fixture is destroyed.
        InstallGameUi(nullptr);
    }

    TProject& Task() { return world->Projects[Slot]; }
    // Static and reached through the global pointer, which lets lambdas without a capture use the
    // screen.
    static TForm_project_finished& Screen() { return *Form_project_finished; }

    // Opens the screen for the task; the action runs once it shows.
    void Open(const std::function<void(TForm&)>& action)
    {
        // The action has to be queued first, because it must already be waiting when the modal
        // screen comes up. It is also what closes the screen. A pending count of 0 afterwards
        // proves that it ran.
        vxtest::WhenModal(action);
        ShowProjectFinished(Slot);
        EXPECT_EQ(vxtest::PendingModalActions(), 0);
    }

    // Looks through the whole record for an exact match of caption and text, so the order of
    // notices does not matter.
    bool Noticed(const std::string& caption, const std::string& text) const
    {
        for (const TScriptedPlayer::Event& event : ui.Events())
            if (event.kind == "ShowNotice" && event.caption == caption && event.text == text)
                return true;
        return false;
    }

    // The screens' own world, not the program's.
    std::unique_ptr<TWorld> world = TWorld::Create();
    TScriptedPlayer ui;
};

TEST_F(ProjectFinishedScreen, FinishingTheDesignPutsThePlatformOnTheMarket)
{
    // This is the yes to the question that the finish button asks.
    ui.QueueAnswers({true});
    bool assemblyLinesOpened = false;
    Open([&](TForm& form) {
        // A failed ASSERT here returns from the lambda, not from the test.
        ASSERT_EQ(&form, Form_project_finished);
        EXPECT_EQ(Screen().LBL_Name->Caption(), "Nova 64");
        EXPECT_EQ(Screen().LBL_proj_name->Caption(), "Nova Project");
        EXPECT_EQ(Screen().LBL_Type->Caption(), "Hardware");
        EXPECT_EQ(Screen().LBL_status->Caption(),
                  "Ada Kerr : \r\n\r\nNova Project has been finished.\r\nWhat would you like to "
                  "do ?");
        EXPECT_TRUE(Screen().BMPButtonbig1->isEnabled());
        EXPECT_TRUE(Screen().BMPButtonbig2->isEnabled());
        EXPECT_FALSE(Screen().but_improve_old->isVisible());
        EXPECT_FALSE(Screen().but_release_old->isVisible());

        const std::string dir = AppDir() + "screens";
        // Saving an image does not create missing directories, so the path is made first.
        QDir().mkpath(QString::fromStdString(dir));
        EXPECT_TRUE(
            form.grab().toImage().save(QString::fromStdString(dir + "/project_finished.png")));

        // The assembly lines open modally with the new platform to choose.
        vxtest::WhenModal([&](TForm& lines) {
            assemblyLinesOpened = &lines == Form_factory_assembly;
            EXPECT_EQ(Form_factory_assembly->ListBox1->Items().Count(), 1);
            lines.Close();
        });
        EXPECT_TRUE(vxtest::Click(form, "BMPButtonbig2"));
    });
    // The new platform takes the first entry after the named ones.
    const int32_t platform = platformdesign::NamedPlatforms + 1;
    EXPECT_FALSE(Screen().Visible());
    EXPECT_EQ(world->Platforms[platform].Name.Str(), "Nova 64");
    EXPECT_EQ(world->GameState.Knowledge[platform].TextMode, 100);
    EXPECT_EQ(world->GameState.Knowledge[platform].Pixel2D, 90);
    EXPECT_EQ(world->GameState.Knowledge[platform].Vector3D, 80);
    // For a product of kind ptPlatform, Year carries the platform's index, not a calendar year.
    EXPECT_EQ(world->GameState.Products[1].Year, platform);
    EXPECT_EQ(world->GameState.Products[1].Kind, ptPlatform);
    // An empty name shows that the finished task has given up its project slot.
    EXPECT_TRUE(Task().Name.Empty());
    EXPECT_TRUE(Noticed("Start production", "Set up assembly lines to produce units of product"));
    EXPECT_TRUE(assemblyLinesOpened) << "the assembly lines open";
}

TEST_F(ProjectFinishedScreen, DecliningTheFinishQuestionKeepsTheScreenAndTheTask)
{
    ui.QueueAnswers({false});
    Open([this](TForm& form) {
        EXPECT_TRUE(vxtest::Click(form, "BMPButtonbig2"));
        EXPECT_TRUE(Screen().Visible());
        EXPECT_EQ(Task().Name.Str(), "Nova Project");
        EXPECT_TRUE(world->Platforms[platformdesign::NamedPlatforms + 1].Name.Empty());
        // A declined finish leaves the screen up, so the action has to close it with this button.
        EXPECT_TRUE(vxtest::Click(form, "BMPButton1"));
    });
    EXPECT_FALSE(Screen().Visible());
    // Year would hold the platform's index had a product been entered; 0 shows that the list was
    // left alone.
    EXPECT_EQ(world->GameState.Products[1].Year, 0);
}

TEST_F(ProjectFinishedScreen, ImprovingStartsEightWeeksAndTheNextShowingSaysSo)
{
    ui.QueueAnswers({true});
    Open([](TForm& form) { EXPECT_TRUE(vxtest::Click(form, "BMPButtonbig1")); });
    EXPECT_FALSE(Screen().Visible());
    EXPECT_EQ(Task().Improving, 1);
    EXPECT_EQ(Task().ImproveWeeksLeft, 8);
    EXPECT_EQ(Task().ImproveAnswer, 1);
    EXPECT_TRUE(Noticed("Improvment choosen", "Improving Nova Project for 8 weeks"));

    // No game weeks are played between the two showings; the status text changes on the strength
    // of the improvement just chosen.
    Open([](TForm& form) {
        EXPECT_NE(
            Screen().LBL_status->Caption().find("Requested improvement of the product is done."),
            std::string::npos);
        EXPECT_TRUE(vxtest::Click(form, "BMPButton1"));
    });
}

TEST_F(ProjectFinishedScreen, ADesignInDevelopmentOffersNoChoice)
{
    // The fixture's design is complete, and changing the work it needs is enough to put it back in
    // development.
    Task().WorkNeeded = 400;
    Open([](TForm& form) {
        EXPECT_EQ(Screen().LBL_status->Caption(),
                  "Ada Kerr : \r\n\r\nNova Project is still in development.\r\nEverything is "
                  "going according to our plan");
        EXPECT_FALSE(Screen().BMPButtonbig1->isEnabled());
        EXPECT_FALSE(Screen().BMPButtonbig2->isEnabled());
        EXPECT_TRUE(vxtest::Click(form, "BMPButton1"));
    });
    EXPECT_EQ(Task().Improving, 0);
}

} // namespace
