// The tools window's purchases and what its panels show: tool licence
// prices by the platform's age, the upgrade's booking and refusals, the
// known platforms, and copy protection.

#include "engine/commands/dev_tools_commands.h"

#include "command_fixture.h"
#include "engine/rules/dev_tools_rules.h"
#include "engine/views/dev_tools_view.h"

namespace {

// The clock every test runs at. Release years in the tables are written relative to it, so
// platform ages hold if it is moved.
constexpr int32_t Year = 1990;
constexpr int32_t Week = 20;

class DevToolsCommands : public CommandTest {
protected:
    void SetUp() override
    {
        // The base set-up must come first, as it creates the world whose clock is set next.
        CommandTest::SetUp();
        SetClock(Year, Week);
    }
    void TearDown() override
    {
        // Scripts set by a test may capture its locals by reference, and a failed assertion leaves
        // the test before it can drop them. Clearing here keeps such a script from outliving what
        // it refers to.
        world->Random.SetScript({});
        CommandTest::TearDown();
    }

    // A named platform released in the given year and week, tools at level 1
    // and never protected, as a new game leaves every platform.
    int32_t AddPlatform(int32_t index, const char* name, int32_t year, int32_t week = 1)
    {
        TPlatform& platform = world->Platforms[index];
        platform.Name = name;
        platform.ReleaseYear = year;
        platform.ReleaseWeek = static_cast<uint8_t>(week);
        TGameState& state = world->GameState;
        state.CodeToolLevel[index] = 1;
        state.GfxToolLevel[index] = 1;
        state.EditorToolLevel[index] = 1;
        // Level -1 with Cracked 0 means protection was never bought. A broken one is told apart by
        // Cracked being 1.
        state.AntiPiracy[index].Level = -1;
        state.AntiPiracy[index].Cracked = 0;
        return index;
    }

    // The tools panel's view with the platform chosen from its list.
    TToolsPanelView PanelFor(int32_t platform)
    {
        // Going through the list instead of calling the view directly also proves that the
        // platform is offered to the player. Key 0 is the "Choose Platform" entry and is skipped.
        // A platform that isn't listed fails the test and yields an empty view, so the caller goes
        // on to its own checks.
        for (const TKeyedItem& item : ToolsPlatformItems(*world))
            if (item.Key != 0 && item.Key == platform)
                return ToolsPanelView(*world, item.Key);
        ADD_FAILURE() << "platform " << platform << " is not listed";
        return {};
    }
};

TEST_F(DevToolsCommands, UpgradePaysThePriceByAgeAndBooksItAsDevelopmentCost)
{
    struct Case {
        const char* name;
        int32_t releaseYear;
        TDevTool tool;
        int32_t level;
        int32_t price;
    };
    // The price is level x tool rate x age factor, with rates of 400 for code, 500 for graphics
    // and 250 for the editor. The rows give a factor of 230 for this year or next, 180 at one and
    // two years, 150 at three and four, 110 at five, and 80 at seven and twenty. So new code tools
    // at level 1 cost 1 x 400 x 230 = 92000. The six-year row has level 0 and costs nothing, so it
    // doesn't pin a factor.
    const Case cases[] = {
        {"code, released this year", Year, TDevTool::Code, 1, 92000},
        {"graphics, released this year", Year, TDevTool::Gfx, 1, 115000},
        {"game editor, released this year", Year, TDevTool::Editor, 1, 57500},
        {"code, still to come next year", Year + 1, TDevTool::Code, 1, 92000},
        {"code, seven years on the market", Year - 7, TDevTool::Code, 1, 32000},
        {"graphics, seven years", Year - 7, TDevTool::Gfx, 1, 40000},
        {"game editor, twenty years", Year - 20, TDevTool::Editor, 1, 20000},
        {"code, one year, level 2", Year - 1, TDevTool::Code, 2, 2 * 400 * 180},
        {"graphics, two years, level 3 (last step)", Year - 2, TDevTool::Gfx, 3, 3 * 500 * 180},
        {"editor, three years", Year - 3, TDevTool::Editor, 2, 2 * 250 * 150},
        {"code, four years", Year - 4, TDevTool::Code, 1, 400 * 150},
        {"graphics, five years", Year - 5, TDevTool::Gfx, 1, 500 * 110},
        {"editor, six years, level 0", Year - 6, TDevTool::Editor, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row keeps levels and bookings from carrying over. The clock set by
        // the fixture goes with the old world, so it has to be set again.
        world = TWorld::Create();
        SetClock(Year, Week);
        const int32_t p = AddPlatform(7, "Zentra 64", c.releaseYear);
        // Written after AddPlatform, which puts all three tools at level 1. The check on the other
        // tools below relies on that 1.
        ToolLevel(world->GameState, c.tool, p) = static_cast<uint8_t>(c.level);
        world->GameState.Cash = 1000000;
        // Starting from 5 instead of 0 shows that the purchase adds to the year's figure and
        // doesn't overwrite it.
        world->GameState.YearDevelopmentCost[Year] = 5;
        // The price line shows exactly what the purchase charges.
        const TToolsPanelView panel = PanelFor(p);
        // The tool's enum value doubles as the index into the panel's lines, so the order of the
        // enum and of the panel must stay in step.
        EXPECT_EQ(panel.PriceLines[static_cast<size_t>(c.tool)],
                  "Upgrade Price :" + std::to_string(c.price) + "$");
        const TCommandResult result = UpgradeTool(*world, p, c.tool);
        ASSERT_TRUE(result.Ok) << result.Text;
        EXPECT_EQ(world->GameState.Cash, 1000000 - c.price);
        EXPECT_EQ(world->GameState.YearDevelopmentCost[Year], 5 + c.price);
        EXPECT_EQ(ToolLevel(world->GameState, c.tool, p), c.level + 1);
        // Only the tool bought moved.
        for (TDevTool other : {TDevTool::Code, TDevTool::Gfx, TDevTool::Editor}) {
            if (other != c.tool) {
                EXPECT_EQ(ToolLevel(world->GameState, other, p), 1);
            }
        }
    }
}

TEST_F(DevToolsCommands, UpgradeRefusalsChangeNothing)
{
    const int32_t p = AddPlatform(3, "Orbix", Year);
    // Code tools at level 1 for a platform released this year: 400 x 230.
    const int32_t price = 92000;
    struct Case {
        const char* name;
        int32_t platform;
        int32_t level;
        int64_t cash;
        const char* caption;
        const char* text;
    };
    // Each row breaks one condition and leaves the others met, so the caption shows which check
    // refused. The missing sum is price minus cash: 92000 - 91999 = 1 for the row a dollar short,
    // and 92000 + 8000 = 100000 for the one in debt.
    const Case cases[] = {
        {"no platform chosen", 0, 1, 1000000, "Choose a valid platform",
         "You need to choose a valid platform"},
        {"an index beyond the table", MaxPlatforms + 1, 1, 1000000, "Choose a valid platform",
         "You need to choose a valid platform"},
        {"already at the highest level", p, 4, 1000000, "No better product",
         "Theres no better product available."},
        {"a dollar short", p, 1, price - 1, "Not enough money",
         "You do not have enough money to buy this tool\r\nYou are missing :1"},
        {"in debt", p, 1, -8000, "Not enough money",
         "You do not have enough money to buy this tool\r\nYou are missing :100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->GameState.CodeToolLevel[p] = static_cast<uint8_t>(c.level);
        world->GameState.Cash = c.cash;
        // Taken after the row's own set-up and just before the call, so the comparison covers the
        // whole game state and sees only what the command did.
        const auto before = BytesOf(world->GameState);
        const TCommandResult result = UpgradeTool(*world, c.platform, TDevTool::Code);
        ExpectRefused(result, c.caption);
        EXPECT_EQ(result.Text, c.text);
        EXPECT_TRUE(BytesOf(world->GameState) == before);
    }
    // The exact price is enough.
    world->GameState.CodeToolLevel[p] = 1;
    world->GameState.Cash = price;
    EXPECT_TRUE(UpgradeTool(*world, p, TDevTool::Code).Ok);
    EXPECT_EQ(world->GameState.Cash, 0);
}

// Level 4 is the top. Buying from level 3 therefore has to close the graphics row while the other
// two tools, still at level 1, stay open.
TEST_F(DevToolsCommands, TheLastStepEmptiesThePriceLineAndDisablesTheButton)
{
    const int32_t p = AddPlatform(4, "Kestrel", Year - 10);
    world->GameState.Cash = 10000000;
    world->GameState.GfxToolLevel[p] = 3;
    TToolsPanelView panel = PanelFor(p);
    EXPECT_TRUE(panel.UpgradeEnabled[1]);
    EXPECT_EQ(panel.LevelLines[1], "(3) Professional License");
    ASSERT_TRUE(UpgradeTool(*world, p, TDevTool::Gfx).Ok);
    // The view is a copy made at the time of the call, so it must be built again to show the
    // purchase.
    panel = PanelFor(p);
    EXPECT_EQ(panel.LevelLines[1], "(4) Enterprise license");
    EXPECT_EQ(panel.PriceLines[1], "");
    EXPECT_FALSE(panel.UpgradeEnabled[1]);
    EXPECT_TRUE(panel.UpgradeEnabled[0]);
    EXPECT_TRUE(panel.UpgradeEnabled[2]);
    EXPECT_EQ(panel.ToolsPlatform, p);
    // "Choose Platform" shows nothing and allows nothing.
    // So does a key outside the platform table.
    for (int32_t key : {0, -1, MaxPlatforms + 1}) {
        SCOPED_TRACE(key);
        const TToolsPanelView none = ToolsPanelView(*world, key);
        // An unusable key comes back as platform 0, not as the key that was passed in.
        EXPECT_EQ(none.ToolsPlatform, 0);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(none.LevelLines[i], "");
            EXPECT_EQ(none.PriceLines[i], "");
            EXPECT_FALSE(none.UpgradeEnabled[i]);
        }
    }
}

TEST_F(DevToolsCommands, KnownPlatformsReachOneYearAhead)
{
    struct Case {
        const char* name;
        int32_t year;
        int32_t week;
        bool known;
    };
    // With the clock at week 20 of 1990, any week of 1990 or earlier is known, even week 52, which
    // is still to come. For 1991 the week counts: week 20 is exactly a year ahead and known, week
    // 21 is not.
    const Case cases[] = {
        {"years ago", Year - 5, 52, true},
        {"this year, last week", Year, 52, true},
        {"this year, first week", Year, 1, true},
        {"next year, this week", Year + 1, Week, true},
        {"next year, a week later", Year + 1, Week + 1, false},
        {"next year, first week", Year + 1, 1, true},
        {"two years ahead", Year + 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlatformKnown(world->Run, c.year, c.week), c.known);
    }
}

TEST_F(DevToolsCommands, PlatformListHoldsKnownNamedPlatformsKeyedByIndex)
{
    AddPlatform(2, "Alpha;12", Year - 3);                      // a name that holds ";"
    AddPlatform(5, "   ", Year - 3);                           // a blank name is no platform
    AddPlatform(9, "Beyond", Year + 1, Week + 1);              // not known yet
    AddPlatform(12, "Twenty-Five Characters Xy", Year + 1, 2); // the longest name
    // The list runs in index order after the "Choose Platform" entry. Keys are table indexes, not
    // list positions: platform 12 is third in the list yet keeps key 12, because the blank and the
    // unknown platform are left out.
    EXPECT_EQ(ToolsPlatformItems(*world),
              (std::vector<TKeyedItem>{
                  {"Choose Platform", 0}, {"Alpha;12", 2}, {"Twenty-Five Characters Xy", 12}}));

    // The grids list the same platforms with an empty row below.
    world->GameState.EditorToolLevel[2] = 3;
    const TToolLevelGrids grids = ToolLevelGridsView(*world);
    const auto& editor = grids.Rows[2];
    // Four rows: the header, the two listed platforms and the empty row at the end.
    ASSERT_EQ(editor.size(), 4u);
    EXPECT_EQ(editor[0][0], "Platform");
    EXPECT_EQ(editor[0][1], "Tool Level");
    EXPECT_EQ(editor[1][0], "Alpha;12");
    EXPECT_EQ(editor[1][1], "(3) Professional License");
    // Grid 0 is the code tools, whose level 1 comes from AddPlatform. Only the editor level was
    // raised, so the grids must not share levels.
    EXPECT_EQ(grids.Rows[0][1][1], "(1) Bundled Manufacture Tool");
    EXPECT_EQ(editor[3][0], "");
}

TEST_F(DevToolsCommands, ProtectionStatusBands)
{
    struct Case {
        int32_t strength;
        const char* starts;
    };
    // The rows sit on both sides of each limit: 1 to 20, 21 to 34, 35 to 60 and 61 to 100 have a
    // text each, and anything outside 1 to 100 has none.
    const Case cases[] = {
        {-1, ""},
        {0, ""},
        {1, "Roumors has it"},
        {20, "Roumors has it"},
        {21, "This platform piracy protection seems to work"},
        {34, "This platform piracy protection seems to work"},
        {35, "Your protection seems to work very well"},
        {60, "Your protection seems to work very well"},
        {61, "Your protection is working very well"},
        {100, "Your protection is working very well"},
        {101, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        const std::string text = AntiPiracyStatusText(c.strength);
        // Every string starts with the empty string, so a prefix check would pass for any text.
        // Rows that expect nothing need the exact comparison.
        if (std::string(c.starts).empty())
            EXPECT_EQ(text, "");
        else
            EXPECT_EQ(text.rfind(c.starts, 0), 0u) << text;
    }
}

TEST_F(DevToolsCommands, ProtectionPurchaseSetsStrengthAndIsNoDevelopmentCost)
{
    const int32_t p = AddPlatform(6, "Vireo", Year - 1);
    // Entry 0 is "Choose Platform", so the only platform added is entry 1.
    const int32_t item = ToolsPlatformItems(*world)[1].Key;
    ASSERT_EQ(item, p);
    TAntiPiracyPanelView panel = AntiPiracyPanelView(*world, item);
    EXPECT_EQ(panel.StatusLine, "You have no Anti-Piracy protection for this Platform yet");
    EXPECT_TRUE(panel.BuyEnabled);
    EXPECT_EQ(panel.Picture, TProtectionPicture::ThumbsDown);

    struct Case {
        const char* name;
        TProtection kind;
        int32_t draw; // every draw of the generator
        int32_t price;
        int32_t level;
        const char* band;
    };
    // A one-year-old platform has the factor 180. Standard draws its base price from 350 to 499
    // and its strength from 35 to 44, advanced from 550 to 799 and from 89 to 98. A scripted draw
    // of 1000 lies above these ranges and yields their top value, so the dearest standard
    // protection costs 499 x 180 = 89820.
    const Case cases[] = {
        {"standard, lowest draws", TProtection::Standard, 0, 350 * 180, 35,
         "Your protection seems to work very well"},
        {"standard, highest draws", TProtection::Standard, 1000, 499 * 180, 44,
         "Your protection seems to work very well"},
        {"advanced, lowest draws", TProtection::Advanced, 0, 550 * 180, 89,
         "Your protection is working very well"},
        {"advanced, highest draws", TProtection::Advanced, 1000, 799 * 180, 98,
         "Your protection is working very well"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->GameState.AntiPiracy[p] = {0, 1, {}}; // broken: a purchase is allowed
        world->GameState.Cash = 2000000;
        world->GameState.YearDevelopmentCost[Year] = 0;
        // Set before both calls, because the price and the strength each depend on a draw. The
        // script refers to the current row, so it must be replaced or cleared before that row goes
        // away.
        world->Random.SetScript([&](int32_t) { return c.draw; });
        // The price is drawn once and then handed to the purchase, so the sum charged is the one
        // that was quoted.
        const int32_t price = DrawProtectionPrice(*world, p, c.kind);
        EXPECT_EQ(price, c.price);
        ASSERT_TRUE(BuyProtection(*world, p, c.kind, price).Ok);
        EXPECT_EQ(world->GameState.Cash, 2000000 - c.price);
        // Unlike a tool upgrade, protection lowers the cash without being booked to the year.
        EXPECT_EQ(world->GameState.YearDevelopmentCost[Year], 0);
        EXPECT_EQ(world->GameState.AntiPiracy[p].Level, c.level);
        EXPECT_EQ(world->GameState.AntiPiracy[p].Cracked, 0);
        panel = AntiPiracyPanelView(*world, item);
        EXPECT_EQ(panel.StatusLine, "Piracy Protection is working and has not been broken yet");
        EXPECT_EQ(panel.StatusText.rfind(c.band, 0), 0u);
        EXPECT_FALSE(panel.BuyEnabled);
        EXPECT_EQ(panel.Picture, TProtectionPicture::ThumbsUp);
    }
    world->Random.SetScript({});

    // As the weekly sales wear it down the text passes through the lower
    // bands, and once broken a new one can be bought.
    world->GameState.AntiPiracy[p].Level = 30;
    // Strength 30 falls in the 21 to 34 band, and 12 below falls in the 1 to 20 band. No purchase
    // can start that low, as the weakest draw is 35.
    EXPECT_EQ(AntiPiracyPanelView(*world, item).StatusText, AntiPiracyStatusText(30));
    world->GameState.AntiPiracy[p].Level = 12;
    EXPECT_EQ(AntiPiracyPanelView(*world, item).StatusText.rfind("Roumors", 0), 0u);
    world->GameState.AntiPiracy[p] = {0, 1, {}};
    panel = AntiPiracyPanelView(*world, item);
    EXPECT_EQ(panel.StatusLine, "Protection has been broken");
    EXPECT_TRUE(panel.BuyEnabled);
    EXPECT_EQ(panel.Picture, TProtectionPicture::ThumbsDown);
}

TEST_F(DevToolsCommands, ProtectionRefusalsChangeNothing)
{
    const int32_t p = AddPlatform(8, "Quill", Year);
    struct Case {
        const char* name;
        int32_t platform;
        TAntiPiracy protection;
        int64_t cash;
        const char* caption;
    };
    // Strength 1 still blocks a purchase, since what counts is that the protection isn't broken.
    // The first row has an empty caption, so here the refusal shows only in Ok and in the
    // unchanged state.
    const Case cases[] = {
        {"no platform chosen", 0, {-1, 0, {}}, 1000000, ""},
        {"a working protection", p, {40, 0, {}}, 1000000, "Protection exists"},
        {"a worn but working protection", p, {1, 0, {}}, 1000000, "Protection exists"},
        {"a dollar short", p, {-1, 0, {}}, 100000 - 1, "Not enough money"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->GameState.AntiPiracy[p] = c.protection;
        world->GameState.Cash = c.cash;
        const auto before = BytesOf(world->GameState);
        // The price is passed in as a fixed 100000, so no draw is needed and 99999 in cash is
        // exactly one short.
        const TCommandResult result =
            BuyProtection(*world, c.platform, TProtection::Standard, 100000);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Caption, c.caption);
        EXPECT_TRUE(BytesOf(world->GameState) == before);
    }
    // No platform: the panel shows "NA" and leaves the buttons as they are.
    for (int32_t key : {0, -1, MaxPlatforms + 1}) {
        SCOPED_TRACE(key);
        const TAntiPiracyPanelView none = AntiPiracyPanelView(*world, key);
        EXPECT_EQ(none.StatusLine, "NA");
        EXPECT_EQ(none.StatusText, "NA");
        // With SetsButtons false the window is to keep its buttons, so BuyEnabled carries no
        // meaning here and isn't checked.
        EXPECT_FALSE(none.SetsButtons);
        EXPECT_EQ(none.Picture, TProtectionPicture::None);
    }
}

} // namespace
