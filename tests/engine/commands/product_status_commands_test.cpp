// The product status window's commands on hand-made worlds: the price box,
// a platform's price with the popularity a raise costs, budget pricing, the
// release analysis, the advertising booking, the lower-cost task and the
// three engine tasks with their refusals.

#include "engine/commands/product_status_commands.h"

#include "command_fixture.h"
#include "model/code_sets.h"
#include "model/project_screens_state.h"
#include "model/rules/platform_rules.h"
#include "model/rules/project_rules.h"

namespace {

// Runs the commands of the status window against one platform, one staffed team and one engine,
// which the fixture prepares so that the actions start out allowed. Each test then changes the
// condition it is about. Tasks are started in a project slot and tied to the team in both
// directions, so a refusal has to leave both sides empty. Engine tasks work on a copy, and the
// engine in the grid stays as it is.
constexpr int32_t ProductStatusOrion = 12;
constexpr int32_t ProductStatusGenre = 3;
constexpr int32_t Team = 4;
constexpr int32_t Leader = 31;

// The leader is the team's first member. His programming of 5 and design of 3 just suffice for the
// next levels of the engine, code level 5 and genre level 3.
class ProductStatusCommands : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        TPlatform& platform = Platform();
        platform.Name = "Orion 64";
        platform.Price = 300;
        platform.Popularity = 50;
        platform.OnMarket = 1;
        TTeam& team = world->GameState.Teams[Team];
        team.Name = "Core";
        team.Members[1] = Leader;
        team.Members[2] = Leader + 1;
        world->Employees[Leader].Name = "Ida Renn";
        world->Employees[Leader].Programming = 5;
        world->Employees[Leader].Design = 3;
        world->Employees[Leader + 1].Name = "Tom Lind";
        // One level below the next step in each field: the upgrade leads to code level 5, the
        // genre upgrade to genre level 3, and the update from 30 to 40.
        TEngine& engine = Engine();
        engine.Name = "Orion RPG";
        engine.PlatformCodeLevel = 4;
        engine.GenreLevel = 2;
        engine.UpdateLevel = 30;
        engine.Score = 60;
    }
    // Returns the live table entry, so a test that writes through it changes the world the
    // commands see.
    TPlatform& Platform() { return world->Platforms[ProductStatusOrion]; }
    TEngine& Engine() { return world->GameState.Engines[ProductStatusOrion][ProductStatusGenre]; }
    // Looks at both sides of a start: a project slot counts as used once it has a name, and the
    // team must hold no task number. A test that marks the team busy itself has to set it idle
    // before asking.
    bool NoTaskStarted() const
    {
        for (int slot = 1; slot <= MaxProjects; ++slot)
            if (!world->Projects[slot].Name.Str().empty())
                return false;
        return world->GameState.Teams[Team].Task == 0;
    }
};

// Needs no world, because the text is turned into a price before any platform is involved.
TEST(PriceFromText, WholeNumbersAreKeptWithinThePriceRange)
{
    struct Case {
        const char* text;
        bool valid;
        int32_t price;
        const char* shown;
        const char* notice; // "" when the number is taken as typed
    };
    const char* const limited50 = "Prices run between 50 and 3000: the price is set to 50.";
    const char* const limited3000 = "Prices run between 50 and 3000: the price is set to 3000.";
    const char* const notANumber = "Type the price as a whole number between 50 and 3000.";
    // The shown text changes only when the number is limited. A number in range keeps the typed
    // spaces and plus sign, and unusable text stays as typed so that the player can correct it.
    const Case cases[] = {
        {"40", true, 50, "50", limited50},
        {"3500", true, 3000, "3000", limited3000},
        {"50", true, 50, "50", ""},
        {"3000", true, 3000, "3000", ""},
        {"1200", true, 1200, "1200", ""},
        {" 700 ", true, 700, " 700 ", ""},
        {"+700", true, 700, "+700", ""},
        {"-5", true, 50, "50", limited50},
        // Beyond 32 bits: read whole, then limited (a 32-bit read would wrap
        // 4294967346 to 50 and 4294967295 to -1).
        {"4294967346", true, 3000, "3000", limited3000},
        {"99999999999", true, 3000, "3000", limited3000},
        {"-99999999999", true, 50, "50", limited50},
        {"123456789012345678901234567890", true, 3000, "3000", limited3000},
        {"-123456789012345678901234567890", true, 50, "50", limited50},
        {"", false, 0, "", notANumber},
        {"   ", false, 0, "   ", notANumber},
        {"12a", false, 0, "12a", notANumber},
        {"1,000", false, 0, "1,000", notANumber},
        {"abc", false, 0, "abc", notANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        const TPriceEntry entry = PriceFromText(c.text);
        EXPECT_EQ(entry.Valid, c.valid);
        // The price has no meaning for text that is no number, so it is compared for valid entries
        // alone.
        if (c.valid) {
            EXPECT_EQ(entry.Price, c.price);
        }
        EXPECT_EQ(entry.Text, c.shown);
        const TCommandResult notice = PriceEntryNotice(entry);
        // Tests the first character: an empty expected notice means the result must be Ok.
        EXPECT_EQ(notice.Ok, *c.notice == 0);
        EXPECT_EQ(notice.Text, c.notice);
        if (!notice.Ok) {
            EXPECT_EQ(notice.Caption, "Set price");
        }
    }
}

TEST_F(ProductStatusCommands, LoweringOrKeepingThePriceCostsNoPopularity)
{
    // The prices run on from each other: 300 is kept, then lowered to 120 and to 50. That is why
    // 51 counts as a raise afterwards.
    for (int32_t price : {300, 120, 50}) {
        SCOPED_TRACE(price);
        EXPECT_FALSE(IsPriceRaise(*world, ProductStatusOrion, price));
        ASSERT_TRUE(SetPlatformPrice(*world, ProductStatusOrion, price).Ok);
        EXPECT_EQ(Platform().Price, price);
        EXPECT_EQ(Platform().Popularity, 50);
    }
    EXPECT_TRUE(IsPriceRaise(*world, ProductStatusOrion, 51));
}

TEST_F(ProductStatusCommands, ARaiseCostsPopularityStepByStep)
{
    // The draws are scripted: "high" answers n - 1, "low" answers 0.
    struct Case {
        const char* name;
        int32_t popularity;
        int32_t raise;
        bool highDraws;
        int32_t left;
    };
    // A step takes a share of the popularity left at that moment, with the fraction dropped: the
    // first step costs 7 from 100, 3 from 50 and nothing from 12. The first step comes with any
    // raise, the later ones depend on its size, and all but the last of those also on a draw.
    const Case cases[] = {
        // Every step: 50 -> 47 -> 44 -> 38 -> 33 -> 24.
        {"raise 60, every step", 50, 60, true, 24},
        {"raise 60 with low draws", 50, 60, false, 24},
        // 5 + 4 < 10 only: 50 -> 47 -> 44.
        {"raise 10, high draws", 50, 10, true, 44},
        // 5 < 10, 5 < 10, 10 < 10 fails: 50 -> 47 -> 44 -> 38.
        {"raise 10, low draws", 50, 10, false, 38},
        // 5 < 6 and 5 < 6: 100 -> 93 -> 87 -> 74.
        {"raise 6, low draws", 100, 6, false, 74},
        // Only the first step at a raise of 1.
        {"raise 1", 100, 1, false, 93},
        // A step needs its draw strictly below the raise: 5 < 5 fails.
        {"raise 5, low draws", 100, 5, false, 93},
        // The last step needs a raise above 50: 50 -> 47 -> 44 -> 38 -> 33.
        {"raise 50, high draws", 50, 50, true, 33},
        // Steps stop once popularity is 10 or less: 12 -> 12 -> 12 -> 11 -> 10.
        {"down to the floor", 12, 60, true, 10},
        {"at the floor", 10, 60, true, 10},
        {"below the floor", 4, 60, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is copied into the script, so the script does not depend on the loop variable.
        world->Random.SetScript([high = c.highDraws](int32_t n) { return high ? n - 1 : 0; });
        // The price must go back to 300 each time, or the next row would measure its raise from
        // the price set before.
        Platform().Price = 300;
        Platform().Popularity = c.popularity;
        ASSERT_TRUE(SetPlatformPrice(*world, ProductStatusOrion, 300 + c.raise).Ok);
        EXPECT_EQ(Platform().Popularity, c.left);
        EXPECT_EQ(Platform().Price, 300 + c.raise);
    }
    world->Random.SetScript(nullptr);
}

TEST_F(ProductStatusCommands, APriceOutsideTheRangeOrForNoPlatformIsRefused)
{
    // Unlike the text box, this command does not move a price to the limit: 49 and 3001 are
    // refused. Platform 13 is free, and 0 and MaxPlatforms + 1 are outside the table.
    const auto before = BytesOf(Platform());
    ExpectRefused(SetPlatformPrice(*world, ProductStatusOrion, 49), "Set price");
    ExpectRefused(SetPlatformPrice(*world, ProductStatusOrion, 3001), "Set price");
    ExpectRefused(SetPlatformPrice(*world, 13, 400), "Set price");
    ExpectRefused(SetPlatformPrice(*world, 0, 400), "Set price");
    ExpectRefused(SetPlatformPrice(*world, MaxPlatforms + 1, 400), "Set price");
    EXPECT_EQ(BytesOf(Platform()), before);
}

TEST_F(ProductStatusCommands, BudgetPricingHalvesThePriceAndRaisesTheRating)
{
    struct Case {
        uint8_t price;
        uint8_t rating;
        uint8_t review;
        bool done;
        uint8_t newPrice;
        uint8_t newRating;
    };
    // The accepted rows end at 25, even 26, whose half would be 13; a price of 25 or less is
    // refused. The rating gains the review score divided by 6: 70 + 60 / 6 = 80. With 250 + 25 =
    // 275 it stops at 255, where a wrap would leave 19.
    const Case cases[] = {
        {50, 70, 60, true, 25, 80},
        {50, 70, 65, true, 25, 80},  // 65 div 6 = 10
        {26, 100, 5, true, 25, 100}, // 5 div 6 = 0
        {25, 70, 60, false, 25, 70},
        {10, 70, 60, false, 10, 70},
        // The rating field holds up to 255; it does not wrap to a low rating.
        {50, 250, 150, true, 25, 255},
    };
    TGameEntry& game = world->Games[1990][7];
    game.Title = "Star Miner";
    for (const Case& c : cases) {
        // An 8-bit value would be printed as a character, so both are widened first.
        SCOPED_TRACE(testing::Message() << int(c.price) << " " << int(c.rating));
        game.Price = c.price;
        game.Rating = c.rating;
        game.ReviewScore = c.review;
        EXPECT_EQ(SwitchToBudgetPricing(*world, 1990, 7).Ok, c.done);
        EXPECT_EQ(game.Price, c.newPrice);
        EXPECT_EQ(game.Rating, c.newRating);
    }
    // A free row or a key outside the table changes nothing.
    EXPECT_FALSE(SwitchToBudgetPricing(*world, 1990, 8).Ok);
    EXPECT_FALSE(SwitchToBudgetPricing(*world, 1900, 7).Ok);
    EXPECT_FALSE(SwitchToBudgetPricing(*world, 1990, 0).Ok);
}

TEST_F(ProductStatusCommands, TheAnalysisIsPaidEvenWithoutTheCash)
{
    // The analysis costs 5000. With 3000 in hand the cash ends at -2000, so there is no test for
    // enough money.
    world->GameState.Cash = 3000;
    EXPECT_TRUE(BuyReleaseAnalysis(*world).Ok);
    EXPECT_EQ(world->GameState.Cash, -2000);
}

TEST_F(ProductStatusCommands, OneAdvertisingCampaignAtATime)
{
    Platform().AdWeeksLeft = 4;
    const TCommandResult running = BeginPlatformAdvertising(*world, ProductStatusOrion, 0);
    ExpectRefused(running, "Advertising campaign");
    EXPECT_EQ(running.Text, "Advertising campaign for this product is already running. Check back "
                            "in 4 weeks if you which to run additional campaign for this product");
    // The refused booking must not leave a platform behind for the advertising screen.
    EXPECT_EQ(world->Run.ProjectScreens.AdPlatform, 0);

    // No weeks left means that the campaign is over. The booking then records the platform and the
    // product row passed in, here 0.
    Platform().AdWeeksLeft = 0;
    EXPECT_TRUE(BeginPlatformAdvertising(*world, ProductStatusOrion, 0).Ok);
    EXPECT_EQ(world->Run.ProjectScreens.AdPlatform, ProductStatusOrion);
    EXPECT_EQ(world->Run.ProjectScreens.AdProductRow, 0);
}

TEST_F(ProductStatusCommands, ALowerCostTaskNeedsAnIdleTeam)
{
    EXPECT_TRUE(LowerCostAllowed(*world).Ok);
    // The fixture staffs one team, so giving it a task leaves nobody free.
    world->GameState.Teams[Team].Task = 9;
    ExpectRefused(LowerCostAllowed(*world), "No Teams avaialble");
}

TEST_F(ProductStatusCommands, ALowerCostTaskStartsForThePlatformWithTheTeam)
{
    EXPECT_EQ(LowerCostQuestion(*world, ProductStatusOrion),
              "Would you like to try and lower the production cost of Orion 64");
    EXPECT_EQ(LowerCostDurationHeader(*world, ProductStatusOrion), "Cost reduction of : Orion 64");
    // The heading in front of the name has 20 characters, so a name of 25 must give 45 if nothing
    // is cut off.
    Platform().Name = std::string(25, 'X');
    EXPECT_EQ(LowerCostDurationHeader(*world, ProductStatusOrion).size(), 45u);
    Platform().Name = "Orion 64";

    // Starts at a value the command does not return, which shows that it writes the slot in every
    // case.
    int32_t slot = -1;
    ASSERT_TRUE(StartLowerCostTask(*world, ProductStatusOrion, 12, Team, slot).Ok);
    // Stops before the slot is used as an index below.
    ASSERT_GE(slot, 1);
    const TProject& task = world->Projects[slot];
    EXPECT_EQ(task.Name.Str(), "Cost Orion 64");
    EXPECT_EQ(task.Kind, pkPlatform);
    EXPECT_EQ(task.SubKind, psLowerCost);
    EXPECT_EQ(task.WorkNeeded, 12);
    EXPECT_EQ(task.TargetPlatform, ProductStatusOrion);
    EXPECT_EQ(task.Team, Team);
    // Team and project point at each other; with one side missing, the team would look idle or the
    // task would have no workers.
    EXPECT_EQ(world->GameState.Teams[Team].Task, slot);
}

TEST_F(ProductStatusCommands, ALowerCostTaskIsRefusedWithoutAnAbleTeamOrPlatform)
{
    struct Case {
        const char* name;
        int32_t team;
        int32_t busyTask;
        uint8_t onMarket;
        const char* caption;
    };
    // Each row breaks one condition and leaves the others valid. Team 7 has no members, and
    // TeamCount + 1 is past the table.
    const Case cases[] = {
        {"no team chosen", 0, 0, 1, "No Teams selected"},
        {"team without people", 7, 0, 1, "No Teams selected"},
        {"team already working", Team, 9, 1, "No Teams selected"},
        {"team outside the table", TeamCount + 1, 0, 1, "No Teams selected"},
        {"platform off the market", Team, 0, 0, "Task : Lower production cost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->GameState.Teams[Team].Task = c.busyTask;
        Platform().OnMarket = c.onMarket;
        int32_t slot = -1;
        ExpectRefused(StartLowerCostTask(*world, ProductStatusOrion, 12, c.team, slot), c.caption);
        // A refusal sets the slot to 0, so a caller cannot mistake an old number for the started
        // task.
        EXPECT_EQ(slot, 0);
        // The row about the busy team set this itself; it has to be idle again before the check
        // below.
        world->GameState.Teams[Team].Task = 0;
        EXPECT_TRUE(NoTaskStarted());
    }
}

TEST_F(ProductStatusCommands, AFullTaskTableRefusesTheTask)
{
    // A name marks a slot as used, so naming each one fills the table.
    for (int slot = 1; slot <= MaxProjects; ++slot)
        world->Projects[slot].Name = "Busy";
    int32_t slot = -1;
    ExpectRefused(StartLowerCostTask(*world, ProductStatusOrion, 12, Team, slot),
                  TaskTableFullCaption);
    ExpectRefused(StartEngineTask(*world, ProductStatusOrion, ProductStatusGenre,
                                  TEngineTask::Update, Team, 0, 0, slot),
                  TaskTableFullCaption);
    // Neither of the two refused starts may leave the team tied to a slot it did not get.
    EXPECT_EQ(world->GameState.Teams[Team].Task, 0);
}

TEST_F(ProductStatusCommands, EngineTaskWork)
{
    struct Case {
        TEngineTask task;
        uint8_t codeLevel;
        uint8_t genreLevel;
        int32_t updateLevel;
        int32_t work;
    };
    // An update costs 150 for each level missing up to 40, but at least 300: level 37 gives 3 x
    // 150 = 450. The upgrades cost 1000 for each level already reached, so code level 9 gives 9000
    // and genre level 4 gives 4000.
    const Case cases[] = {
        {TEngineTask::Update, 4, 2, 39, 300}, // (40 - 39) x 150 is below the least work
        {TEngineTask::Update, 4, 2, 38, 300},        {TEngineTask::Update, 4, 2, 37, 450},
        {TEngineTask::Update, 4, 2, 30, 1500},       {TEngineTask::Update, 4, 2, 0, 6000},
        {TEngineTask::Upgrade, 4, 2, 30, 4000},      {TEngineTask::Upgrade, 9, 2, 30, 9000},
        {TEngineTask::GenreUpgrade, 4, 2, 30, 2000}, {TEngineTask::GenreUpgrade, 4, 4, 30, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.task) << " " << int(c.codeLevel) << " "
                                        << int(c.genreLevel) << " " << c.updateLevel);
        Engine().PlatformCodeLevel = c.codeLevel;
        Engine().GenreLevel = c.genreLevel;
        Engine().UpdateLevel = c.updateLevel;
        EXPECT_EQ(EngineTaskWork(*world, ProductStatusOrion, ProductStatusGenre, c.task), c.work);
    }
}

TEST_F(ProductStatusCommands, AnEngineAtItsHighestLevelIsRefused)
{
    struct Case {
        TEngineTask task;
        uint8_t codeLevel;
        uint8_t genreLevel;
        int32_t updateLevel;
        const char* caption; // nullptr: allowed
    };
    // The highest levels are 10 for code, 5 for genre and 40 for updates. Rows that are allowed
    // set the other two levels to their limits, so that a check of the wrong field would refuse
    // them.
    const Case cases[] = {
        {TEngineTask::Upgrade, 10, 0, 0, "Upgrade no possible"},
        {TEngineTask::Upgrade, 9, 5, 40, nullptr},
        {TEngineTask::GenreUpgrade, 0, 5, 0, "Upgrade no possible"},
        {TEngineTask::GenreUpgrade, 10, 4, 40, nullptr},
        {TEngineTask::Update, 0, 0, 40, "Update not nesssary"},
        {TEngineTask::Update, 10, 5, 39, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.task) << " " << int(c.codeLevel) << " "
                                        << int(c.genreLevel) << " " << c.updateLevel);
        Engine().PlatformCodeLevel = c.codeLevel;
        Engine().GenreLevel = c.genreLevel;
        Engine().UpdateLevel = c.updateLevel;
        // High enough for any upgrade, so that the leader cannot be the reason for a refusal here.
        world->Employees[Leader].Programming = 10;
        world->Employees[Leader].Design = 10;
        const TCommandResult allowed =
            EngineTaskAllowed(*world, ProductStatusOrion, ProductStatusGenre, c.task);
        int32_t slot = -1;
        // The start repeats the level check. It must give the same answer as the question asked
        // before it, even if a caller skips that question.
        const TCommandResult started = StartEngineTask(
            *world, ProductStatusOrion, ProductStatusGenre, c.task, Team, 0, 0, slot);
        if (c.caption) {
            ExpectRefused(allowed, c.caption);
            ExpectRefused(started, c.caption);
            EXPECT_TRUE(NoTaskStarted());
        } else {
            EXPECT_TRUE(allowed.Ok);
            EXPECT_TRUE(started.Ok);
            // The next row needs a free slot and an idle team again.
            ClearProjectSlot(*world, slot);
        }
    }
    // Platform 0 and a genre past the grid have no engine to work on, so they are refused before
    // any level is read.
    ExpectRefused(EngineTaskAllowed(*world, 0, ProductStatusGenre, TEngineTask::Update), "Engine");
    ExpectRefused(
        EngineTaskAllowed(*world, ProductStatusOrion, EngineGridSize + 1, TEngineTask::Update),
        "Engine");
}

TEST_F(ProductStatusCommands, TheLeaderMustBeAbleToLeadTheUpgrade)
{
    struct Case {
        const char* name;
        TEngineTask task;
        uint8_t programming;
        uint8_t design;
        uint8_t favouritePlatform;
        uint8_t favouriteGenre;
        bool started;
    };
    // The engine is at code level 4 and genre level 2.
    const Case cases[] = {
        {"programming 5 for level 5", TEngineTask::Upgrade, 5, 1, 0, 0, true},
        {"programming 4 for level 5", TEngineTask::Upgrade, 4, 10, 0, 0, false},
        {"programming 4 on his favourite platform", TEngineTask::Upgrade, 4, 1, ProductStatusOrion,
         0, true},
        {"programming 3 on his favourite platform", TEngineTask::Upgrade, 3, 1, ProductStatusOrion,
         0, false},
        {"design 3 for genre level 3", TEngineTask::GenreUpgrade, 1, 3, 0, 0, true},
        {"design 2 for genre level 3", TEngineTask::GenreUpgrade, 10, 2, 0, 0, false},
        {"design 2 in his favourite genre", TEngineTask::GenreUpgrade, 1, 2, 0, ProductStatusGenre,
         true},
        {"favourite platform does not help design", TEngineTask::GenreUpgrade, 1, 2,
         ProductStatusOrion, 0, false},
        {"the update asks no skill", TEngineTask::Update, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEmployee& leader = world->Employees[Leader];
        leader.Programming = c.programming;
        leader.Design = c.design;
        leader.FavouritePlatform = c.favouritePlatform;
        leader.FavouriteGenre = c.favouriteGenre;
        int32_t slot = -1;
        const TCommandResult result = StartEngineTask(*world, ProductStatusOrion,
                                                      ProductStatusGenre, c.task, Team, 0, 0, slot);
        if (c.started) {
            EXPECT_TRUE(result.Ok);
            ClearProjectSlot(*world, slot);
        } else {
            ExpectRefused(result, "Team leader problem");
            // Compares the closing advice alone, since the part before it differs with the kind of
            // task.
            EXPECT_NE(result.Text.find("\r\nHave the leader study or find an other team leader "
                                       "to leader this task"),
                      std::string::npos);
            EXPECT_TRUE(NoTaskStarted());
        }
    }
}

TEST_F(ProductStatusCommands, AnEngineTaskWithoutALeaderIsRefused)
{
    int32_t slot = -1;
    ExpectRefused(StartEngineTask(*world, ProductStatusOrion, ProductStatusGenre,
                                  TEngineTask::Update, 0, 0, 0, slot),
                  "No team leader assigned");
    // Team 9 has no members and is treated like no team at all, because there is nobody to lead.
    ExpectRefused(StartEngineTask(*world, ProductStatusOrion, ProductStatusGenre,
                                  TEngineTask::Update, 9, 0, 0, slot),
                  "No team leader assigned");
    // This team has a leader, so being busy gives a refusal of its own, with another caption.
    world->GameState.Teams[Team].Task = 5;
    ExpectRefused(StartEngineTask(*world, ProductStatusOrion, ProductStatusGenre,
                                  TEngineTask::Update, Team, 0, 0, slot),
                  "No Teams selected");
    world->GameState.Teams[Team].Task = 0;
    EXPECT_TRUE(NoTaskStarted());
}

TEST_F(ProductStatusCommands, AnEngineTaskCarriesTheChangedEngine)
{
    struct Case {
        TEngineTask task;
        const char* name;
        int32_t work;
        uint8_t codeLevel;
        uint8_t genreLevel;
        int32_t updateLevel;
        int16_t dealYear;
        uint8_t dealRow;
    };
    // The engine: code level 4, genre level 2, updated to 30.
    const Case cases[] = {
        {TEngineTask::Upgrade, "Engine Upgrade", 4000, 5, 2, 30, 1991, 17},
        {TEngineTask::GenreUpgrade, "Engine Genre Upgrade", 2000, 4, 3, 30, 1991, 17},
        {TEngineTask::Update, "Engine Update", 1500, 4, 2, 40, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t slot = -1;
        ASSERT_TRUE(StartEngineTask(*world, ProductStatusOrion, ProductStatusGenre, c.task, Team,
                                    1991, 17, slot)
                        .Ok);
        const TProject& task = world->Projects[slot];
        EXPECT_EQ(task.Name.Str(), c.name);
        EXPECT_EQ(task.Kind, pkEngine);
        EXPECT_EQ(task.SubKind, psEngineUpgrade);
        EXPECT_EQ(task.WorkNeeded, c.work);
        EXPECT_EQ(task.Team, Team);
        EXPECT_EQ(world->GameState.Teams[Team].Task, slot);
        // The task holds a full copy of the engine under its own name, while the project's name
        // tells the kind of work.
        EXPECT_EQ(task.Engine.Name.Str(), "Orion RPG");
        EXPECT_EQ(task.Engine.PlatformCodeLevel, c.codeLevel);
        EXPECT_EQ(task.Engine.GenreLevel, c.genreLevel);
        EXPECT_EQ(task.Engine.UpdateLevel, c.updateLevel);
        // The score in the copy is worked out for the upgrade and is not simply the engine's
        // present 60.
        EXPECT_EQ(task.Engine.Score,
                  EngineUpgradeValue(*world, ProductStatusOrion, ProductStatusGenre));
        // The project has no fields of its own for the deal here: its year and row travel in the
        // release year and week of the task's game.
        EXPECT_EQ(task.Game.ReleaseYear, c.dealYear);
        EXPECT_EQ(task.Game.ReleaseWeek, c.dealRow);
        // The engine itself is unchanged until the task is done.
        EXPECT_EQ(Engine().PlatformCodeLevel, 4);
        EXPECT_EQ(Engine().GenreLevel, 2);
        EXPECT_EQ(Engine().UpdateLevel, 30);
        // Frees the team for the next kind of task, which would be refused while this one runs.
        ClearProjectSlot(*world, slot);
    }
    // The notice begins with the same words that name the project of this kind.
    EXPECT_EQ(EngineTaskStartedNotice(TEngineTask::GenreUpgrade).Text,
              "Engine Genre Upgrade task started");
}

} // namespace
