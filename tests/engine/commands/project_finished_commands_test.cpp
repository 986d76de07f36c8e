// Improving and finishing a task from the product development status
// screen: a finished platform design becomes a platform record, a product
// and the company's knowledge; each refusal changes nothing.

#include "engine/commands/project_finished_commands.h"

#include <gtest/gtest.h>

#include "command_fixture.h"
#include "engine/platform_design_world.h"
#include "model/code_sets.h"
#include "model/rules/project_rules.h"

namespace {


// The world holds one platform design ready to finish, and tests spoil or adjust single fields of
// it. Cases that loop call SetUp again to get a fresh world, because the framework runs it once
// per test and not once per case.
class ProjectFinishedCommandsTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        platformdesign::MakePlatformDesign(*world);
    }

    TProject& Task() { return world->Projects[platformdesign::Slot]; }

    // Everything a finish or an improvement may touch.
    struct Snapshot {
        std::vector<unsigned char> task, platforms, state;
        // Compares the three byte copies member by member. The vectors own their data, so a
        // snapshot stays as it was while the world changes.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const
    {
        return {BytesOf(world->Projects[platformdesign::Slot]), BytesOf(world->Platforms),
                BytesOf(world->GameState)};
    }

    // A record counts as free while its name is empty, so naming them all leaves no room for a
    // design.
    void NameAllPlatforms()
    {
        for (int32_t p = 1; p <= MaxPlatforms; ++p)
            world->Platforms[p].Name = "P" + std::to_string(p);
    }
    // A product entry counts as taken once its Year is set; the other fields need no values to
    // make the list full.
    void FillProductList()
    {
        for (int32_t entry = 1; entry <= MaxProducts; ++entry)
            world->GameState.Products[entry].Year = 1990;
    }
};

TEST_F(ProjectFinishedCommandsTest, ThePlatformGoesToTheFirstFreeRecordEvenWithLaterOnesFree)
{
    world->Platforms[2].Name = "";  // record 1 named, 2 free, 3 named, 4.. free
    // A copy, not a reference, so that the comparison below can notice a write to the neighbouring
    // record.
    const TPlatform before3 = world->Platforms[3];
    EXPECT_EQ(AddPlatformFromProject(*world, platformdesign::Slot), 2);
    // The index is written to the task's own design as well as to the record, which is why the two
    // can match byte for byte.
    EXPECT_EQ(Task().Platform.SelfIndex, 2);
    EXPECT_EQ(BytesOf(world->Platforms[2]), BytesOf(Task().Platform))
        << "the whole design is copied";
    EXPECT_EQ(BytesOf(world->Platforms[3]), BytesOf(before3));
    EXPECT_TRUE(world->Platforms[4].Name.Empty());
}

// SelfIndex cannot hold numbers above 255. With 299 records named the design goes to 300, and the
// field keeps 300 - 256 = 44. Use the returned number to find the record, not SelfIndex.
TEST_F(ProjectFinishedCommandsTest, TheSelfIndexKeepsTheLowByte)
{
    for (int32_t p = 1; p <= 299; ++p)
        world->Platforms[p].Name = "P" + std::to_string(p);
    EXPECT_EQ(AddPlatformFromProject(*world, platformdesign::Slot), 300);
    EXPECT_EQ(world->Platforms[300].SelfIndex, 300 & 0xFF);
}

// A return of 0 means that no record was free. The snapshot includes the task, so its SelfIndex
// must not have been touched either.
TEST_F(ProjectFinishedCommandsTest, AFullPlatformTableTakesNoDesign)
{
    NameAllPlatforms();
    const Snapshot before = Take();
    EXPECT_EQ(AddPlatformFromProject(*world, platformdesign::Slot), 0);
    EXPECT_TRUE(Take() == before);
}

TEST_F(ProjectFinishedCommandsTest, FinishingADesignMakesItAPlatformProductWithStartingKnowledge)
{
    struct LevelCase {
        uint8_t level;
        int32_t text, pixel, vector;
    };
    // Starting knowledge drops by 10 for each higher game level, and within a level pixel is 10
    // and vector 20 below text: level 2 gives 100, 90 and 80.
    for (const LevelCase& c : {LevelCase{1, 110, 100, 90}, LevelCase{2, 100, 90, 80},
                               LevelCase{3, 90, 80, 70}}) {
        SCOPED_TRACE(int{c.level});
        // Must come before the level and product are set. The previous case has freed the task
        // slot and added a platform, so without a fresh world this one would have nothing to
        // finish.
        SetUp();
        world->GameState.GameLevel = c.level;
        world->GameState.Products[1].Year = 1984; // the first entry is taken
        int32_t platform = -1;
        const TCommandResult result = FinishProject(*world, platformdesign::Slot, platform);
        ASSERT_TRUE(result.Ok) << result.Text;
        ASSERT_EQ(platform, platformdesign::NamedPlatforms + 1);
        EXPECT_EQ(world->Platforms[platform].Name.Str(), "Nova 64");
        EXPECT_EQ(world->Platforms[platform].Price, 250);
        EXPECT_EQ(world->Platforms[platform].PlayerMade, 1);
        const TPlatformKnowledge& knowledge = world->GameState.Knowledge[platform];
        EXPECT_EQ(knowledge.TextMode, c.text);
        EXPECT_EQ(knowledge.Pixel2D, c.pixel);
        EXPECT_EQ(knowledge.Vector3D, c.vector);
        // Entry 1 is taken, so the product lands in entry 2. Its Year holds the new platform's
        // number, the same use of the field as in other platform entries.
        const TProductRef& product = world->GameState.Products[2];
        EXPECT_EQ(product.Year, platform);
        EXPECT_EQ(product.Game, 0);
        EXPECT_EQ(product.Kind, ptPlatform);
        EXPECT_TRUE(Task().Name.Empty()) << "the task slot is freed";
        EXPECT_EQ(world->GameState.Teams[platformdesign::Team].Task, 0) << "the team is idle";
    }
}

// Success does not mean that a platform was made. For a game task the command returns Ok with
// platform 0 and leaves the task in place, so a caller has to look at the number before using it.
TEST_F(ProjectFinishedCommandsTest, FinishingAnythingButANewPlatformDesignChangesNothing)
{
    Task().Kind = pkGame;
    Task().WorkDone = 700;
    Task().WorkNeeded = 1000;
    const Snapshot before = Take();
    int32_t platform = -1;
    EXPECT_TRUE(FinishProject(*world, platformdesign::Slot, platform).Ok);
    EXPECT_EQ(platform, 0);
    EXPECT_TRUE(Take() == before);
}

TEST_F(ProjectFinishedCommandsTest, FinishRefusalsChangeNothing)
{
    struct RefusalCase {
        const char* what;
        // Runs after SetUp inside the loop. The lambdas capture the fixture and not a task, so
        // they act on the rebuilt world.
        std::function<void()> arrange;
        const char* caption;
    };
    const RefusalCase cases[] = {
        {"still in development (699 of 1000)",
         [&] {
             Task().WorkDone = 699;
             Task().WorkNeeded = 1000;
         },
         "Not finished"},
        {"a lower-cost task", [&] { Task().SubKind = psLowerCost; }, "Not finished"},
        {"a free slot", [&] { Task().Name = ""; }, "No task"},
        {"all 500 platform records named", [&] { NameAllPlatforms(); }, "Platform list full"},
        {"the product list is full", [&] { FillProductList(); }, "Product list full"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.arrange();
        // Taken after the arrangement and compared after both calls, so it covers the check as
        // well as the command. FinishProjectAllowed must refuse the same cases as FinishProject
        // without changing anything.
        const Snapshot before = Take();
        EXPECT_FALSE(FinishProjectAllowed(*world, platformdesign::Slot).Ok);
        // A refusal has to overwrite this with 0, so a caller never keeps a stale platform number.
        int32_t platform = -1;
        ExpectRefused(FinishProject(*world, platformdesign::Slot, platform), c.caption);
        EXPECT_EQ(platform, 0);
        EXPECT_TRUE(Take() == before);
    }
}

TEST_F(ProjectFinishedCommandsTest, ImprovingStartsEightWeeksWithTheAnsweredFocus)
{
    for (const bool lowerCost : {true, false}) {
        SCOPED_TRACE(lowerCost);
        SetUp();
        // Improving moves these 15 points into TechLevel, which ends at 315, and clears
        // CostReduction. The design score text must read the same before and after, so the move
        // may not change the rating the player sees.
        Task().CostReduction = 15;
        std::string scoreBefore;
        ProjectDesignScoreText(*world, platformdesign::Slot, scoreBefore);
        ASSERT_TRUE(ImproveProject(*world, platformdesign::Slot, lowerCost).Ok);
        EXPECT_EQ(Task().Improving, 1);
        EXPECT_EQ(Task().ImproveWeeksLeft, ImproveWeeks);
        EXPECT_EQ(Task().ImproveAnswer, lowerCost ? 1 : 0);
        EXPECT_EQ(Task().Platform.TechLevel, 315);
        EXPECT_EQ(Task().CostReduction, 0);
        std::string scoreAfter;
        ProjectDesignScoreText(*world, platformdesign::Slot, scoreAfter);
        EXPECT_EQ(scoreAfter, scoreBefore);
        // The text uses the task's name, "Nova Project", and not the platform's own name, "Nova
        // 64".
        EXPECT_EQ(ImproveStartedText(*world, platformdesign::Slot), "Improving Nova Project for 8 weeks");
    }
}

// Improving asks for more than finishing does: at 700 of 1000 a task may be released but not yet
// improved.
TEST_F(ProjectFinishedCommandsTest, ImproveRefusalsChangeNothing)
{
    struct RefusalCase {
        const char* what;
        std::function<void()> arrange;
        const char* caption;
    };
    const RefusalCase cases[] = {
        {"only releasable (700 of 1000)",
         [&] {
             Task().WorkDone = 700;
             Task().WorkNeeded = 1000;
         },
         "Not finished"},
        {"a lower-cost task", [&] { Task().SubKind = psLowerCost; }, "Not finished"},
        {"a free slot", [&] { Task().Name = ""; }, "No task"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.arrange();
        // Set after the arrangement, so that a refusal which had already moved the points into
        // TechLevel would show in the snapshot.
        Task().CostReduction = 15;
        const Snapshot before = Take();
        ExpectRefused(ImproveProject(*world, platformdesign::Slot, true), c.caption);
        EXPECT_TRUE(Take() == before);
    }
}

} // namespace
