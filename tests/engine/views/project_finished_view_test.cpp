// The product development status screen's view of a task: the leader's
// status sentence and the choices it allows at each stage of development,
// the names and figures shown, and a game task's platforms.

#include "engine/views/project_finished_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform_design_world.h"
#include "model/rules/project_rules.h"
#include "model/world.h"

namespace {


// Each test starts from a world with one finished platform design in a known slot, changes fields
// of that task in place and builds the view again from the slot number. The view reads the task's
// kind to choose between platform and game details, and its work, improvement flag and team to
// choose the status sentence and the two buttons. Texts are compared whole, line breaks included,
// where the test sets all they depend on; elsewhere only a part is checked.
class ProjectFinishedViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        platformdesign::MakePlatformDesign(*world);
    }

    // Returns the task in the world itself, so a change shows in the next view built but not in
    // one built before. Valid only after SetUp has created the world.
    TProject& Task() { return world->Projects[platformdesign::Slot]; }

    std::unique_ptr<TWorld> world;
};

// The state of the task comes first, then the expected sentence and whether the improve and finish
// buttons are offered.
struct StageCase {
    const char* what;
    uint8_t subKind;
    int32_t workDone;
    int32_t workNeeded;
    uint8_t improving;
    bool withTeam;
    const char* text;
    bool improve;
    bool finish;
};

TEST_F(ProjectFinishedViewTest, TheStatusSentenceAndChoicesFollowTheStage)
{
    // Work counts as finished once nothing is left to do, including 0 of 0, and both buttons are
    // then offered. From 700 of 1000 on the product can be finished early but not improved; at 699
    // neither is possible. A lower-cost task gets no sentence and no buttons, even when complete.
    const StageCase cases[] = {
        {"a design whose work came down to 0", psNew, 0, 0, 0, true,
         "Ada Kerr : \r\n\r\nNova Project has been finished.\r\nWhat would you like to do ?", true,
         true},
        {"more work done than needed", psNew, 1200, 1000, 0, true,
         "Ada Kerr : \r\n\r\nNova Project has been finished.\r\nWhat would you like to do ?", true,
         true},
        {"complete after an improvement", psNew, 0, 0, 1, true,
         "Ada Kerr : \r\n\r\nNova Project has been finished.\r\nRequested improvement of the "
         "product is done.\r\nWhat would you like to do ?",
         true, true},
        {"700 of 1000: 10 x 100 reaches the need", psNew, 700, 1000, 0, true,
         "Ada Kerr : \r\n\r\nNova Project is not 100% finished but can be released as is.\r\nIf "
         "you release the product now the product quality will suffer.",
         false, true},
        {"699 of 1000: 9 x 100 falls short", psNew, 699, 1000, 0, true,
         "Ada Kerr : \r\n\r\nNova Project is still in development.\r\nEverything is going "
         "according to our plan",
         false, false},
        {"still designing", psNew, 0, 500, 0, true,
         "Ada Kerr : \r\n\r\nNova Project is still in development.\r\nEverything is going "
         "according to our plan",
         false, false},
        {"a lower-cost task, complete", psLowerCost, 0, 0, 0, true, "", false, false},
        {"a lower-cost task while improving", psLowerCost, 0, 0, 1, true, "", false, false},
        {"no team", psNew, 0, 0, 0, false,
         "Your team : \r\n\r\nNova Project has been finished.\r\nWhat would you like to do ?", true,
         true},
    };
    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets all five fields, since the loop keeps using one task and an old value
        // would carry over.
        Task().SubKind = c.subKind;
        Task().WorkDone = c.workDone;
        Task().WorkNeeded = c.workNeeded;
        Task().Improving = c.improving;
        // A team of -1 means none; the sentence then opens with "Your team" in place of the
        // leader's name.
        Task().Team = c.withTeam ? platformdesign::Team : -1;
        const TProjectFinishedView view = ProjectFinishedView(*world, platformdesign::Slot);
        EXPECT_EQ(view.LBL_status, c.text);
        EXPECT_EQ(view.BMPButtonbig1, c.improve);
        EXPECT_EQ(view.BMPButtonbig2, c.finish);
    }
}

// The Improving flag alone brings up the line; the 5 weeks left do not hold it back.
TEST_F(ProjectFinishedViewTest, TheImprovementLineShowsWhileTheWeeksStillRun)
{
    Task().Improving = 1;
    Task().ImproveWeeksLeft = 5;
    EXPECT_NE(ProjectFinishedView(*world, platformdesign::Slot).LBL_status.find(
                  "Requested improvement of the product is done.\r\n"),
              std::string::npos);
}

TEST_F(ProjectFinishedViewTest, APlatformDesignShowsItsPlatformAndScore)
{
    // The stock shown comes from the platform record inside the task, so nothing has to be put
    // into the warehouse.
    Task().Platform.UnitsInStock = 37;
    const TProjectFinishedView view = ProjectFinishedView(*world, platformdesign::Slot);
    ASSERT_TRUE(view.Exists);
    EXPECT_TRUE(view.Platform);
    EXPECT_EQ(view.LBL_Name, "Nova 64");
    EXPECT_EQ(view.LBL_proj_name, "Nova Project");
    EXPECT_EQ(view.LBL_Type, "Hardware");
    // Only checked for presence, because the score follows from the design that the setup made.
    EXPECT_FALSE(view.lbl_quality.empty());
    EXPECT_EQ(view.LBL_stock, "37");
    EXPECT_EQ(view.Label8, "");
    EXPECT_NE(view.LBL_storage.find('/'), std::string::npos);
}

TEST_F(ProjectFinishedViewTest, AGameTaskListsItsFreelancersAndPlatformsUpToTheFirstEmptyField)
{
    TProject& task = Task();
    // Turns the prepared design into a game task. The platform data stays in the task, but the
    // view now takes its name from Game.
    task.Kind = pkGame;
    task.Game.Title = "Star Raid";
    task.FreelancersProgramming = 2;
    task.FreelancersDesign = 3;
    task.FreelancersGraphics = 4;
    // The names follow the order of this list, 2 before 1. The field holding just a space ends it,
    // so platform 3 is not named.
    task.PlatformList = "2;1; ;3";
    const TProjectFinishedView view = ProjectFinishedView(*world, platformdesign::Slot);
    EXPECT_FALSE(view.Platform);
    EXPECT_EQ(view.LBL_Name, "Star Raid");
    // The number is the sum of the three groups, 2 + 3 + 4 = 9. Each platform name is followed by
    // " . ", the last one too.
    EXPECT_EQ(view.Label8, "Number of Freelancers on project : 9\r\n"
                           "Will be developed for the following platforms :\r\n"
                           "Rival 2 . Rival 1 . ");
    EXPECT_EQ(view.lbl_quality, "") << "a game task has no design score";
}

TEST_F(ProjectFinishedViewTest, APlatformListFieldThatIsNoPlatformIndexIsSkipped)
{
    TProject& task = Task();
    task.Kind = pkGame;
    // Unlike a blank field, "x" and 999 do not end the list: they are passed over and platform 1
    // after them is still named.
    task.PlatformList = "3;x;999;1";
    EXPECT_EQ(ProjectFinishedView(*world, platformdesign::Slot).Label8,
              "Number of Freelancers on project : 0\r\n"
              "Will be developed for the following platforms :\r\n"
              "Rival 3 . Rival 1 . ");
}

TEST_F(ProjectFinishedViewTest, NoTaskGivesAnEmptyView)
{
    // Covers slot 0, the unused slot after the design, one past the last task and a negative
    // number. A caller can pass any of them and gets a view with Exists false.
    for (const int32_t slot : {0, platformdesign::Slot + 1, MaxProjects + 1, -3}) {
        SCOPED_TRACE(slot);
        const TProjectFinishedView view = ProjectFinishedView(*world, slot);
        EXPECT_FALSE(view.Exists);
        EXPECT_FALSE(view.BMPButtonbig1);
        EXPECT_FALSE(view.BMPButtonbig2);
    }
}

} // namespace
