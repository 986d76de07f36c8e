// The focus pair, the preview and the task duration of the project screens,
// on a hand-made running game task.

#include "engine/commands/project_commands.h"

#include <limits>
#include <utility>

#include "command_fixture.h"
#include "engine/game_task_world.h"

namespace {

// The largest value a work-left field can hold, used to check that adding work stops there.
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

class ProjectCommands : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        gametask::MakeGameTask(*world);
    }
    // Returns a reference into the world, and Game() reaches inside the same task. Edits through
    // either are seen by the commands, and BytesOf(Task()) covers the game's fields as well.
    TProject& Task() { return world->Projects[gametask::Slot]; }
    TGameEntry& Game() { return Task().Game; }
};

// Both values stay within 2 to 98 and add up to 100. The moved slider is clamped first and the
// other is what remains: 1 becomes 2, so the other is 98, not 99.
TEST(BalanceFocusSliders, TheOtherTakesTheRestAndBothStayInRange)
{
    struct Case {
        int moved;
        int keptMoved;
        int other;
    };
    const Case cases[] = {
        {70, 70, 30},
        {50, 50, 50},
        {98, 98, 2},
        {2, 2, 98},
        {30, 30, 70},
        // A slider at 1 would need the other at 99, past its end.
        {1, 2, 98},
        {0, 2, 98},
        {-7, 2, 98},
        {99, 98, 2},
        {100, 98, 2},
        {255, 98, 2},
        {100000, 98, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        const TFocusPair pair = BalanceFocusSliders(c.moved);
        EXPECT_EQ(pair.Moved, c.keptMoved);
        EXPECT_EQ(pair.Other, c.other);
    }
}

// Whichever slider moved gets the clamped value and its partner the rest, so new features at 98
// leaves gameplay at 2.
TEST_F(ProjectCommands, MovingOneFocusSliderStoresTheBalancedPair)
{
    struct Case {
        const char* name;
        TFocusSlider moved;
        int value;
        uint8_t gameplay;
        uint8_t features;
    };
    const Case cases[] = {
        {"gameplay from 50 to 70", TFocusSlider::Gameplay, 70, 70, 30},
        {"gameplay to 98", TFocusSlider::Gameplay, 98, 98, 2},
        {"new features to 98", TFocusSlider::NewFeatures, 98, 2, 98},
        {"new features to 1", TFocusSlider::NewFeatures, 1, 98, 2},
        {"gameplay beyond the byte", TFocusSlider::Gameplay, 300, 98, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset both to 50 so that a case cannot pass on values stored by the one before it. The
        // 300 case checks that clamping happens before the value is narrowed to a byte, where 300
        // would wrap to 44.
        Game().GameplayFocus = Game().NewFeaturesFocus = 50;
        EXPECT_TRUE(SetDevelopmentFocus(*world, gametask::Slot, c.moved, c.value).Ok);
        EXPECT_EQ(Game().GameplayFocus, c.gameplay);
        EXPECT_EQ(Game().NewFeaturesFocus, c.features);
    }
}

TEST_F(ProjectCommands, TheFocusStaysOpenUntilFiveWeeksAreLeft)
{
    // Six weeks left is the last moment the focus can move; at five it is locked. Setting 60 here
    // also gives the other slider 40.
    gametask::LeaveWeeks(*world, 6);
    EXPECT_TRUE(SetDevelopmentFocus(*world, gametask::Slot, TFocusSlider::Gameplay, 60).Ok);
    EXPECT_EQ(Game().NewFeaturesFocus, 40);

    gametask::LeaveWeeks(*world, 5);
    const auto before = BytesOf(Task());
    ExpectRefused(SetDevelopmentFocus(*world, gametask::Slot, TFocusSlider::Gameplay, 80),
                  "Core locked");
    EXPECT_TRUE(BytesOf(Task()) == before);
}

TEST_F(ProjectCommands, FocusAndPreviewNeedAGameInDevelopment)
{
    // Slot 7 is a platform task and slot 8 a copy of the running game with another sub-kind, so
    // neither the kind nor the name alone is enough to pass. The copy must come before its SubKind
    // is changed, because assigning the task overwrites that field. The remaining slots are
    // outside the table or not set up by this test.
    world->Projects[7].Name = "Console";
    world->Projects[7].Kind = pkPlatform;
    world->Projects[8] = Task();
    world->Projects[8].SubKind = psLowerCost;
    for (const int32_t slot : {0, -1, 7, 8, 9, MaxProjects + 1}) {
        SCOPED_TRACE(slot);
        const auto before = BytesOf(world->Projects);
        ExpectRefused(SetDevelopmentFocus(*world, slot, TFocusSlider::Gameplay, 60), "No game");
        ExpectRefused(GamePreviewAllowed(*world, slot), "No game");
        ExpectRefused(PrepareGamePreview(*world, slot), "No game");
        EXPECT_TRUE(BytesOf(world->Projects) == before);
    }
}

// The comparison is strict. With 600 done and 200 left in three disciplines the whole is 1200, and
// exactly half is refused; 603 of 1203 passes. Negative amounts count as 0, so 10 done with -50
// left everywhere is 10 of 10. Once WorkNeeded is set, the amounts left no longer matter: 501 of
// 1000 passes despite 999 left in each discipline.
TEST_F(ProjectCommands, APreviewNeedsMoreThanHalfTheWorkDone)
{
    struct Case {
        const char* name;
        int32_t workNeeded;
        int32_t workDone;
        int32_t leftEach; // of each of the three disciplines
        bool allowed;
    };
    const Case cases[] = {
        // A game task counts its whole work as done plus left.
        {"nothing done yet", 0, 0, 400, false},
        {"exactly half", 0, 600, 200, false},
        {"just past half", 0, 603, 200, true},
        {"all done", 0, 900, 0, true},
        {"left amounts below zero count as none", 0, 10, -50, true},
        // A task that names its whole work is measured against it.
        {"half of the work needed", 1000, 500, 999, false},
        {"past half of the work needed", 1000, 501, 999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Task().WorkNeeded = c.workNeeded;
        Task().WorkDone = c.workDone;
        Game().WorkLeftProgramming = Game().WorkLeftDesign = Game().WorkLeftGraphics = c.leftEach;
        const TCommandResult result = GamePreviewAllowed(*world, gametask::Slot);
        EXPECT_EQ(result.Ok, c.allowed);
        if (!c.allowed) {
            ExpectRefused(result, "To early...");
            EXPECT_EQ(result.Text, "The game needs further development before a playable beta "
                                   "version is ready. Try again later");
        }
    }
}

TEST_F(ProjectCommands, PreparingAPreviewAddsThreePercentToEachWorkLeft)
{
    // With 901 left in total, 5000 done is well past half, so the preview is allowed and the test
    // can look at the added work.
    Task().WorkDone = 5000;
    Game().WorkLeftProgramming = 600;
    Game().WorkLeftDesign = 301;
    Game().WorkLeftGraphics = 0;
    ASSERT_TRUE(PrepareGamePreview(*world, gametask::Slot).Ok);
    // Three percent of 600 is 18. For 301 it is 9.03, and the fraction is dropped, giving 310. A
    // discipline with nothing left gains nothing.
    EXPECT_EQ(Game().WorkLeftProgramming, 618);
    EXPECT_EQ(Game().WorkLeftDesign, 310);
    EXPECT_EQ(Game().WorkLeftGraphics, 0);

    // Work already overdone stays as it is; a huge amount stops at the end
    // of the field instead of wrapping. (The task names its whole work, so
    // the huge amount does not hold the preview back.)
    Task().WorkNeeded = 1000;
    Game().WorkLeftProgramming = -40;
    // Three percent of this is about 64 million, far more than the 10 that still fit, so the sum
    // has to be limited before it goes back into the 32-bit field.
    Game().WorkLeftDesign = Int32Max - 10;
    ASSERT_TRUE(PrepareGamePreview(*world, gametask::Slot).Ok);
    EXPECT_EQ(Game().WorkLeftProgramming, -40);
    EXPECT_EQ(Game().WorkLeftDesign, Int32Max);
}

// Preparing applies the same more-than-half rule as GamePreviewAllowed, and does so before any
// amount is raised. A caller that skips the separate check still cannot add work too early.
TEST_F(ProjectCommands, ARefusedPreviewAddsNoWork)
{
    Task().WorkDone = 100;
    const auto before = BytesOf(Task());
    ExpectRefused(PrepareGamePreview(*world, gametask::Slot), "To early...");
    EXPECT_TRUE(BytesOf(Task()) == before);
}

TEST_F(ProjectCommands, PublishersAndAdvertisingAreForANewPlatformOnly)
{
    // One task is kept and just its SubKind is switched, which shows that the sub-kind decides.
    // The running game and slot 0 get the same refusal.
    TProject& platform = world->Projects[9];
    platform.Name = "Orion";
    platform.Kind = pkPlatform;
    platform.SubKind = psNew;
    EXPECT_TRUE(PlatformDesignTask(*world, 9).Ok);
    platform.SubKind = psLowerCost;
    ExpectRefused(PlatformDesignTask(*world, 9), "No platform");
    ExpectRefused(PlatformDesignTask(*world, gametask::Slot), "No platform");
    ExpectRefused(PlatformDesignTask(*world, 0), "No platform");
}

// The hardware menu's advertising finds the first platform being designed.
TEST_F(ProjectCommands, ThePlatformInDesignIsTheFirstNewPlatformTask)
{
    struct Case {
        uint8_t subKind9;
        uint8_t subKind12;
        int32_t slot; // 0: refused
    };
    // With two new designs the lower slot wins. A lower-cost task in slot 9 is passed over in
    // favour of 12, and when both are lower-cost nothing is found.
    const Case cases[] = {{psNew, psNew, 9}, {psLowerCost, psNew, 12}, {psLowerCost, psLowerCost, 0}};
    for (const Case& c : cases) {
        for (auto [slot, subKind] : {std::pair{9, c.subKind9}, std::pair{12, c.subKind12}}) {
            TProject& platform = world->Projects[slot];
            platform.Name = slot == 9 ? "Orion" : "Vega";
            platform.Kind = pkPlatform;
            platform.SubKind = subKind;
        }
        // Starts at -1, so the 0 expected after a refusal proves that the command wrote the result
        // itself.
        int32_t found = -1;
        const TCommandResult result = PlatformInDesign(*world, found);
        EXPECT_EQ(found, c.slot);
        if (c.slot == 0)
            ExpectRefused(result, "No platform");
        else
            EXPECT_TRUE(result.Ok) << c.slot;
    }
}

// Numbers are clamped to 4 to 250, and text that is not wholly a number gives 4: "12a" is not read
// as 12. Surrounding spaces are ignored. "1,000" is read as a thousand and clamped to 250, since
// stopping at the comma would give 1 and so 4. A number too long for any built-in integer type
// still ends at 250 instead of failing as unreadable.
TEST(TaskWeeksFromText, AWholeNumberOfWeeksFromFourTo250)
{
    struct Case {
        const char* text;
        int32_t weeks;
    };
    const Case cases[] = {
        {"4", 4},       {"12", 12},
        {"250", 250},   {"251", 250},
        {"3", 4},       {"0", 4},
        {"", 4},        {"   ", 4},
        {" 17 ", 17},   {"abc", 4},
        {"12a", 4},     {"-9", 4},
        {"1,000", 250}, {"99999999999999999999", 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TaskWeeksFromText(c.text), c.weeks);
    }
}

} // namespace
