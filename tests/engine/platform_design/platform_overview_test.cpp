// The overview step's rules: entering it, the bundle lists and codes, the
// bundles' prices and scores, the unit price and bits, the design work, the
// platform score and the games offered for bundling.

#include "engine/platform_design/platform_overview.h"

#include "design_fixture.h"
#include "engine/platform_design/chip_choice.h"
#include "model/rules/scales.h"

using namespace designtest;

namespace {

// One row of the price and score table. A list of 0 or more puts code into that one bundle list;
// with -1 the design keeps its value-initialised bundles and code goes unused. The expected values
// cover the whole design, so the casing's price and score are part of the hardware figures unless
// the row replaces the casing.
struct BundleCase {
    const char* name;
    uint8_t type;
    int32_t year;
    int list; // -1: the default overview
    uint8_t code;
    int32_t hwPrice, hwScore, swPrice, swScore;
};

// Scores are quality x weight x 10. The low casing weighs 2 on a computer in 1990, giving 20, and
// 3 on a console or on a computer from 1995, giving 30. An in-house controller of level 2 weighs 4
// on a console, so 30 + 2 x 4 x 10 = 110, but 2 on a computer, so 20 + 2 x 2 x 10 = 60.
TEST_F(DesignTest, BundlesAddTheirPricesAndWeightedScores)
{
    TGameState& state = world->GameState;
    // In-house parts score by these company levels, bought-in parts by 1, 2 or 3 for their quality
    // code. Paint at level 2 scores 2 x 4 x 10 = 80, the same as average bought-in paint, but
    // costs $3 instead of $10.
    state.ControllerLevel = 2;
    state.CasingLevel = 2;
    state.AppLevel[1] = 1; // spreadsheet
    state.AppLevel[3] = 2; // paint
    state.AppLevel[5] = 3; // e-mail
    const BundleCase cases[] = {
        // The low-quality casing alone: $10 and Wk x 10.
        {"default computer", 1, 1990, -1, 0, 10, 20, 0, 0},
        {"default console", 2, 1990, -1, 0, 10, 30, 0, 0},
        {"default computer from 1995", 1, 1995, -1, 0, 10, 30, 0, 0},
        {"console, in-house controller level 2", 2, 1990, blController, bcInhouse, 15, 110, 0, 0},
        {"computer, in-house controller level 2", 1, 1990, blController, bcInhouse, 15, 60, 0, 0},
        {"computer, low controller", 1, 1990, blController, bcLowQuality, 15, 40, 0, 0},
        {"computer, average controller", 1, 1990, blController, bcAverageQuality, 25, 60, 0, 0},
        {"computer, high controller", 1, 1990, blController, bcHighQuality, 40, 80, 0, 0},
        {"in-house casing level 2", 1, 1990, blCasing, bcInhouse, 5, 40, 0, 0},
        {"average casing", 1, 1990, blCasing, bcAverageQuality, 20, 40, 0, 0},
        {"high casing", 2, 1990, blCasing, bcHighQuality, 30, 90, 0, 0},
        {"computer, average spreadsheet", 1, 1990, blSpreadsheet, bcAverageQuality, 10, 20, 15, 80},
        {"console, average spreadsheet", 2, 1990, blSpreadsheet, bcAverageQuality, 10, 30, 15, 20},
        {"in-house spreadsheet level 1", 1, 1990, blSpreadsheet, bcInhouse, 10, 20, 3, 40},
        {"high word processing", 1, 1990, blWordProcessing, bcHighQuality, 10, 20, 30, 120},
        {"low database", 1, 1990, blDatabase, bcLowQuality, 10, 20, 5, 40},
        {"average paint", 1, 1990, blPaint, bcAverageQuality, 10, 20, 10, 80},
        {"high paint", 1, 1990, blPaint, bcHighQuality, 10, 20, 20, 120},
        {"in-house paint level 2", 1, 1990, blPaint, bcInhouse, 10, 20, 3, 80},
        {"in-house e-mail level 3", 1, 1997, blEmail, bcInhouse, 10, 30, 3, 120},
        {"high browser", 1, 1997, blBrowser, bcHighQuality, 10, 30, 30, 120},
    };
    for (const BundleCase& c : cases) {
        // Without this reset the bundle set by one row would still count in the sums of the next.
        design = {};
        design.DesignPlatformType = c.type;
        if (c.list >= 0)
            SetBundleCode(design, c.list, c.code);
        ComputeBundles(*world, design, c.year);
        EXPECT_EQ(design.HardwareBundlePrice, c.hwPrice) << c.name;
        EXPECT_EQ(design.HardwareBundleScore, c.hwScore) << c.name;
        EXPECT_EQ(design.SoftwareBundlePrice, c.swPrice) << c.name;
        EXPECT_EQ(design.SoftwareBundleScore, c.swScore) << c.name;
    }
}

// Research stops at level 4; a higher level (an edited save) scores as
// level 4 instead of overflowing the product and the sums.
TEST_F(DesignTest, InhouseLevelsBeyondTheTopScoreAsTheTop)
{
    TGameState& state = world->GameState;
    // The design below is a console, so the controller weighs 4 and the casing 3. Level 4 gives
    // 160 + 120 = 280, and the higher levels must give the same 280. A negative level counts as 0
    // instead of lowering the score.
    const struct {
        const char* name;
        int32_t level;
        int32_t hwScore;
    } cases[] = {
        {"level 4", 4, 4 * 4 * 10 + 3 * 4 * 10},
        {"level 5", 5, 4 * 4 * 10 + 3 * 4 * 10},
        {"level 0x7FFFFFFF", INT32_MAX, 4 * 4 * 10 + 3 * 4 * 10},
        {"negative level", -7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.ControllerLevel = c.level;
        state.CasingLevel = c.level;
        design = {};
        design.DesignPlatformType = 2;
        SetBundleCode(design, blController, bcInhouse);
        SetBundleCode(design, blCasing, bcInhouse);
        ComputeBundles(*world, design, 1990);
        EXPECT_EQ(design.HardwareBundleScore, c.hwScore);
    }
}

// The fee goes into the software price unchanged and the score is divided by 4, so a game scored
// 100 adds $10 and 25. No software list is set, so both figures come from the game alone.
TEST_F(DesignTest, ABundledGameAddsItsFeeAndAQuarterOfItsScore)
{
    design.DesignPlatformType = 1;
    design.BundleGameYear = 1989;
    design.BundleGameScore = 100;
    design.BundleGameFee = (100 - 80) / 2;
    ComputeBundles(*world, design, 1990);
    EXPECT_EQ(design.SoftwareBundlePrice, 10);
    EXPECT_EQ(design.SoftwareBundleScore, 25);
    // Year 0 is no game, whatever the other values say.
    design.BundleGameYear = 0;
    // Computing again on the same design also shows that the sums start from zero: the $10 and 25
    // of the first call must not remain.
    ComputeBundles(*world, design, 1990);
    EXPECT_EQ(design.SoftwareBundlePrice, 0);
    EXPECT_EQ(design.SoftwareBundleScore, 0);
}

// BundleCodeOfItem turns a row number of a list into the stored code. Row 0 means "none" in the
// controller and paint lists. The casing list has no such row, so its row 0 is already low quality
// and its in-house row is 3 instead of 4.
TEST_F(DesignTest, ListItemsMapToBundleCodes)
{
    const int controller[] = {bcNone, bcLowQuality, bcAverageQuality, bcHighQuality, bcInhouse};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(BundleCodeOfItem(blController, i), controller[i]) << i;
        EXPECT_EQ(BundleCodeOfItem(blPaint, i), controller[i]) << i;
    }
    const int casing[] = {bcLowQuality, bcAverageQuality, bcHighQuality, bcInhouse};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(BundleCodeOfItem(blCasing, i), casing[i]) << i;
    // The casing list offers no way to choose nothing, hence its empty notice.
    EXPECT_TRUE(NoBundleNotice(blCasing).Header.empty());
    EXPECT_EQ(NoBundleNotice(blController).Header, "No controller selected");
    EXPECT_EQ(NoBundleNotice(blBrowser).Text,
              "This Application type not be bundled with the platform");
}

// The row counts tell whether a list ends with an in-house row: 5 or 4 for controller and
// software, 4 or 3 for the casing. PeripheralsBuilding decides it for controller and casing. Word
// processing at level 0 keeps 4 rows even with the building present.
TEST_F(DesignTest, InhouseItemsFollowTheCompanysLevelsAndVanishWithoutThem)
{
    TGameState& state = world->GameState;
    state.ControllerLevel = 2;
    state.CasingLevel = 3;
    state.AppLevel[1] = 3; // spreadsheet
    state.AppLevel[4] = 1; // database
    state.AppLevel[2] = 0; // word processing

    // The levels 2 and 3 are already reached here, yet without the building the in-house rows stay
    // out.
    state.PeripheralsBuilding = 0;
    EXPECT_EQ(BundleListItems(*world, blController).size(), 4u);
    EXPECT_EQ(BundleListItems(*world, blCasing).size(), 3u);

    state.PeripheralsBuilding = 1;
    std::vector<std::string> items = BundleListItems(*world, blController);
    ASSERT_EQ(items.size(), 5u);
    // The quality word follows the level: 1 low, 2 average, 3 high. As the in-house row comes
    // last, the bought-in rows keep the numbers that BundleCodeOfItem expects, whether or not it
    // is listed.
    EXPECT_EQ(items[4], "Inhouse Average quality($5)");
    items = BundleListItems(*world, blCasing);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[3], "Inhouse High quality($5)");
    EXPECT_EQ(BundleListItems(*world, blSpreadsheet).at(4), "Inhouse High quality($3)");
    EXPECT_EQ(BundleListItems(*world, blDatabase).at(4), "Inhouse low quality($5)");
    EXPECT_EQ(BundleListItems(*world, blWordProcessing).size(), 4u);
    // A level outside 1..3 keeps the stored text.
    state.ControllerLevel = 0;
    // With the building present the controller's in-house row stays even at level 0, unlike the
    // word processing row above.
    EXPECT_EQ(BundleListItems(*world, blController).at(4), "Inhouse Controller ($5)");
}

// Entering the step turns the board choices into the design's stored values. The indexes count
// from 0 and the stored values from 1, so memory index 2 becomes 3 and board quality index 1
// becomes 2.
TEST_F(DesignTest, EnteringTheOverviewResetsTheBundlesAndDropsChipsTheBoardLeftOut)
{
    design.ControllerBundle = bcHighQuality;
    design.CasingBundle = bcInhouse;
    design.PaintBundle = bcLowQuality;
    design.EmailBundle = bcInhouse;
    design.BundleGameYear = 1989;
    design.BundleGameFee = 7;
    design.DesignCpu1 = Cpu32;
    design.DesignCpu2 = Cpu32b;
    design.DesignSpu = Spu;
    // These two switches decide what happens to chips chosen earlier: when off, the second CPU and
    // the sound chip are set to 0, while the primary CPU stays.
    design.SecondCpuInstalled = 0;
    design.SoundChip = false;
    design.MemoryIndex = 2;
    design.BoardQualityIndex = 1;
    EnterPlatformOverview(design);
    // Running over BundleListCount also covers lists not set above. The casing falls back to low
    // quality because it has no "none" choice.
    for (int list = 0; list < BundleListCount; ++list)
        EXPECT_EQ(BundleCode(design, list), list == blCasing ? bcLowQuality : bcNone) << list;
    EXPECT_EQ(design.BundleGameYear, 0);
    EXPECT_EQ(design.BundleGameFee, 0);
    EXPECT_EQ(design.DesignCpu1, Cpu32);
    EXPECT_EQ(design.DesignCpu2, 0);
    EXPECT_EQ(design.DesignSpu, 0);
    EXPECT_EQ(design.DesignMemory, 3);
    EXPECT_EQ(design.DesignBoardQuality, 2);

    // The first call cleared both chips, so they are chosen again before entering with the
    // switches on.
    design.DesignCpu2 = Cpu32b;
    design.DesignSpu = Spu;
    design.SecondCpuInstalled = 1;
    design.SoundChip = true;
    EnterPlatformOverview(design);
    EXPECT_EQ(design.DesignCpu2, Cpu32b);
    EXPECT_EQ(design.DesignSpu, Spu);
}

// The board price is (memory + quality + 2) x 5 plus the extra chips and the connections: 45 + 30
// + 7 = 82 here.
TEST_F(DesignTest, BoardPriceCountsMemoryQualityExtrasAndConnections)
{
    design.DesignCpu1 = Cpu32;
    design.DesignGpu = Gpu16;
    design.DesignMemory = 3;
    design.DesignBoardQuality = 4;
    design.CoProcessor = true;
    design.VectorChip = true;
    design.BltChip = true;
    design.ConnectionCost = 7;
    // One call yields two sums: the chips' price goes into ChipsPrice as 91, and the release
    // figure is returned as 37. It also stores the board price and the platform's bits.
    const int32_t release = ComputeChipPricesAndBits(*world, design);
    EXPECT_EQ(design.ChipsPrice, 91);
    EXPECT_EQ(release, 21 + 16);
    EXPECT_EQ(design.BoardAndExtrasPrice, (3 + 4 + 2) * 5 + 30 + 7);
    EXPECT_EQ(design.PlatformBits, 16);

    // With the blitter chip alone left, (1 + 1 + 2) x 5 = 20 plus 10 for that chip makes 30.
    design.CoProcessor = false;
    design.VectorChip = false;
    design.ConnectionCost = 0;
    design.DesignMemory = 1;
    design.DesignBoardQuality = 1;
    ComputeChipPricesAndBits(*world, design);
    EXPECT_EQ(design.BoardAndExtrasPrice, 30);
}

// The change member is a plain function pointer, so the lambdas in the table must not capture
// anything. The added value is the difference from the base estimate, not the total.
struct WorkCase {
    const char* name;
    void (*change)(TPlatformDesign&);
    int32_t added;
};

// The estimate is 3000, plus 2000 for each year after 1976, plus 300 x (memory + 1) and 300 x
// (board quality + 1). Memory 3 with board 4 gives 1200 + 1500 instead of 600 + 600, so 1500 more.
// A board price of $30 adds 100 per dollar, and a negative one counts as 0.
TEST_F(DesignTest, DesignWorkGrowsWithTheYearChipsBoardAndInhouseSoftware)
{
    // 1995, memory "1" and the cheapest board, no chips, no board price:
    // 3000 + 2000 x 19 + 2 x 300 + 2 x 300.
    constexpr int32_t base = 42200;
    const WorkCase cases[] = {
        {"nothing", [](TPlatformDesign&) {}, 0},
        {"in-house e-mail", [](TPlatformDesign& d) { d.EmailBundle = bcInhouse; }, 3675},
        {"in-house browser", [](TPlatformDesign& d) { d.BrowserBundle = bcInhouse; }, 2100},
        {"bought-in browser", [](TPlatformDesign& d) { d.BrowserBundle = bcHighQuality; }, 0},
        {"in-house paint", [](TPlatformDesign& d) { d.PaintBundle = bcInhouse; }, 2100},
        {"in-house controller", [](TPlatformDesign& d) { d.ControllerBundle = bcInhouse; }, 0},
        {"a game", [](TPlatformDesign& d) { d.BundleGameYear = 1994; }, 2100},
        {"primary CPU", [](TPlatformDesign& d) { d.DesignCpu1 = Cpu32; }, 2000},
        {"second CPU", [](TPlatformDesign& d) { d.DesignCpu2 = Cpu32b; }, 1500},
        {"graphics and sound", [](TPlatformDesign& d) { d.DesignGpu = Gpu16, d.DesignSpu = Spu; },
         1300},
        {"memory 3, luxury board",
         [](TPlatformDesign& d) { d.DesignMemory = 3, d.DesignBoardQuality = 4; }, 1500},
        {"board price $30", [](TPlatformDesign& d) { d.BoardAndExtrasPrice = 30; }, 3000},
        {"board price below 0", [](TPlatformDesign& d) { d.BoardAndExtrasPrice = -5; }, 0},
    };
    for (const WorkCase& c : cases) {
        design = {};
        design.DesignMemory = 1;
        design.DesignBoardQuality = 1;
        design.BoardAndExtrasPrice = 0;
        c.change(design);
        EXPECT_EQ(EstimatePlatformWork(design, 1995), base + c.added) << c.name;
    }
    // A cleared design has memory and board quality 0, which still cost 300 each; 1980 is four
    // years after 1976, hence 8000.
    design = {};
    EXPECT_EQ(EstimatePlatformWork(design, 1980), 3000 + 8000 + 300 + 300);
}

// EnterPlatformOverview has to run first, because it stores the memory and board values that
// UpdatePlatformOverview prices. The update then both writes its results into the design and
// returns the label texts, so the test reads from both.
TEST_F(DesignTest, OverviewShowsPricesWorkWeeksAndTheFullScore)
{
    TGameState& state = world->GameState;
    state.Teams[3].Name = "Red";
    design.DesignTeam = 3;
    design.DesignTeamHardware = 100;
    design.DesignPlatformType = 2;
    design.DesignCpu1 = Cpu32;
    design.DesignGpu = Gpu16;
    design.DesignSpu = Spu;
    design.SoundChip = true;
    design.MemoryIndex = 0;
    design.BoardQualityIndex = 0;
    design.AverageTiming = 0;
    EnterPlatformOverview(design);
    TPlatformOverviewView view = UpdatePlatformOverview(*world, design, 1990);
    EXPECT_EQ(view.Label62, "Concole");
    EXPECT_EQ(view.Label49, "Alpha 32 <100>  (32bit)");
    EXPECT_EQ(view.Label52, "None Installed");
    EXPECT_EQ(view.Label50, "Tone <100>");
    // chips 96, board (1 + 1 + 2) x 5 = 20, casing $10
    EXPECT_EQ(view.Label98, "$20");
    EXPECT_EQ(view.Label60, "$10");
    EXPECT_EQ(view.Label87, "$0");
    EXPECT_EQ(view.Label56, "$126");
    EXPECT_EQ(view.Label57, "$" + std::to_string(39 + 30));
    EXPECT_EQ(view.Label58, "16");
    // 3000 + 28000 + 2000 + 650 + 650 + 600 + 600 + 2000
    EXPECT_EQ(design.DesignWork, 37500);
    // The weeks are the work divided by the team's hardware skill: 37500 / 100 = 375.
    EXPECT_EQ(view.Label68, "375");
    EXPECT_EQ(view.Label91, "Red");
    // Full score: raw 350; B 15 (timing), P 5 (memory) + 5 (no blitter after
    // 1987): +5 % -> 367 -> 1223.3; plus the casing's 30, less 250.
    EXPECT_EQ(design.ChipDesignScore, 1223);
    // The expected text is built with DesignScoreText, so this test fixes the number and not the
    // wording. The raw 350 plus 5 % is 367.5, cut to 367 before it is scaled to 1223; 1223 + 30 -
    // 250 = 1003.
    std::string score;
    DesignScoreText(1223 + 30 - 250, score);
    EXPECT_EQ(view.Label85, score);
    EXPECT_EQ(ComputePlatformScore(*world, design, 1990), 1003);
    EXPECT_FALSE(view.ShowInternetLists);
    EXPECT_EQ(view.Label94, "2d chip : Not developed");

    // A team with hardware skill 0 has no finite number of weeks, so the label reads "NA" instead
    // of a quotient. The internet lists, hidden in 1990, show in 1996.
    design.DesignTeamHardware = 0;
    EXPECT_EQ(UpdatePlatformOverview(*world, design, 1996).Label68, "NA");
    EXPECT_TRUE(UpdatePlatformOverview(*world, design, 1996).ShowInternetLists);

    // Without chips both totals read "NA", even though the casing is still chosen.
    design.DesignCpu1 = design.DesignGpu = design.DesignSpu = 0;
    view = UpdatePlatformOverview(*world, design, 1990);
    EXPECT_EQ(view.Label56, "NA");
    EXPECT_EQ(view.Label57, "NA");
}

// The count is raised before use, so rows start at 1 and ReleaseCount names the last row in use.
void AddGame(TWorld& world, int32_t year, const char* title, int score, bool player)
{
    const int32_t row = ++world.ReleaseCount[year];
    TGameEntry& game = world.Games[year][row];
    game.Title = title;
    game.ReviewScore = static_cast<uint8_t>(score);
    game.IsPlayerGame = player ? 1 : 0;
    game.Platform = 1;
}

// For 1990 the window is 1987 to 1989, so 1986 and the current year are out. Top games need a
// score above 90 and the player's own games one above 50: 90 and 50 fail, 95 and 51 pass. "Mine
// good" therefore stands in both lists.
TEST_F(DesignTest, OfferedGamesComeFromTheLastThreeYears)
{
    world->Platforms[1].Name = "Box";
    AddGame(*world, 1986, "Too old", 99, true);
    AddGame(*world, 1987, "Top rival", 100, false);
    AddGame(*world, 1988, "Just 90", 90, false);
    AddGame(*world, 1989, "Mine good", 95, true);
    AddGame(*world, 1989, "Mine fair", 51, true);
    AddGame(*world, 1989, "Mine weak", 50, true);
    AddGame(*world, 1990, "This year", 99, true);
    FillBundleGameLists(*world, design, 1990);

    const auto& top = design.TopBundleGames;
    EXPECT_EQ(top[0].Title, "Top rival");
    EXPECT_EQ(top[0].Year, 1987);
    EXPECT_EQ(top[0].Row, 1);
    EXPECT_EQ(top[0].Fee, 10);
    EXPECT_EQ(top[1].Title, "Mine good");
    // (95 - 80) / 2 is 7.5, cut to 7. The same game costs nothing in the in-house list.
    EXPECT_EQ(top[1].Fee, 7);
    // Year 0 marks an unused entry, which BundleGameRows leaves out: two games give two rows.
    EXPECT_EQ(top[2].Year, 0);

    const auto& mine = design.InhouseBundleGames;
    EXPECT_EQ(mine[0].Title, "Mine good");
    EXPECT_EQ(mine[0].Fee, 0);
    EXPECT_EQ(mine[1].Title, "Mine fair");
    EXPECT_EQ(mine[2].Year, 0);

    const std::vector<TBundleGameRow> rows = BundleGameRows(*world, top);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Game, "Top rival(Box)");
    EXPECT_EQ(rows[0].Fee, "10");
    std::string stars;
    // The rating is drawn from half the review score, so 100 shows the stars of 50.
    StarsText(50, stars);
    EXPECT_EQ(rows[0].Rating, stars);

    // A second opening with nothing qualifying leaves nothing of the first.
    FillBundleGameLists(*world, design, 1980);
    EXPECT_EQ(design.TopBundleGames[0].Year, 0);
    EXPECT_EQ(design.InhouseBundleGames[0].Year, 0);
}

// Of 150 qualifying games the first 99 are kept. Index 98 holds row 99, and index 99 keeps year 0
// as the end of the list.
TEST_F(DesignTest, EachOfferedListStopsAt99Games)
{
    for (int i = 0; i < 150; ++i)
        AddGame(*world, 1989, "Hit", 95, true);
    FillBundleGameLists(*world, design, 1990);
    EXPECT_EQ(design.TopBundleGames[98].Row, 99);
    EXPECT_EQ(design.TopBundleGames[99].Year, 0);
    EXPECT_EQ(design.InhouseBundleGames[98].Row, 99);
    EXPECT_EQ(design.InhouseBundleGames[99].Year, 0);
    EXPECT_EQ(BundleGameRows(*world, design.TopBundleGames).size(), 99u);
}

} // namespace
