// Releasing the player's finished products and the released products' menu:
// a game moves from its parking row to a free row of next week's year with
// its product entry, warehouse record and publishing lines; a platform goes
// on the market with its popularity and appeal; refusals change nothing.

#include "engine/commands/product_commands.h"

#include "engine/commands/command_fixture.h"
#include "model/code_sets.h"
#include "model/rules/warehouse_rules.h"

namespace {

// Releases products that the helpers below prepare and follows what moves with them.
// ReleaseProduct reads the product entry, which points to a parked game row or a platform, and
// writes the release date, the notice and the new place of the game. Warehouse records and
// publishing lines find a game by its year and row, so they have to follow when the row changes.
// Games wait in the row of this year until then.
constexpr int32_t ParkYear = 1978;

// The date gives a plain release in week 21 of the same year; tests that need a year's end set the
// week themselves.
class ProductCommandsTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        world->Run.CurrentYear = 1990;
        world->Run.CurrentWeek = 20;
    }
    // Points a product entry at a parked game and returns the live row for further changes. The
    // entry is cleared first, which drops its released mark and lets a loop release the same
    // product again. The game row itself is not cleared and keeps what an earlier pass left.
    TGameEntry& ReadyGame(int32_t product, int32_t row, const char* title)
    {
        TGameEntry& game = world->Games[ParkYear][row];
        game.Title = title;
        game.Platform = 3;
        TProductRef& entry = world->GameState.Products[product];
        entry = {};
        entry.Year = ParkYear;
        entry.Game = row;
        entry.Kind = ptGame;
        return game;
    }
    // For a platform the entry's year field holds the platform's table index and the game field
    // stays empty. The warehouse calls below use the same key.
    TPlatform& ReadyPlatform(int32_t product, int32_t index, const char* name)
    {
        TPlatform& platform = world->Platforms[index];
        platform.Name = name;
        TProductRef& entry = world->GameState.Products[product];
        entry = {};
        entry.Year = index;
        entry.Kind = ptPlatform;
        return platform;
    }
};

TEST_F(ProductCommandsTest, ReleasedGameMovesToANewRowOfNextWeek)
{
    TGameEntry& parked = ReadyGame(4, 7, "Moon Race");
    // A price of 0 counts as not set: the released row gets 50, while the parked copy keeps its 0.
    parked.Price = 0;
    // An arbitrary mark that shows the remaining fields are copied to the new row.
    parked.Hype = 44;
    // The new game takes the row after the count, 121, and the count moves up to it.
    world->ReleaseCount[1990] = 120;
    const TReleaseOutcome outcome = ReleaseProduct(*world, 4);
    ASSERT_TRUE(outcome.Result.Ok);
    EXPECT_EQ(outcome.NoticeCaption, "Game Released");
    EXPECT_EQ(outcome.NoticeText, "You have released the game Moon Race");
    EXPECT_EQ(outcome.NoticeMs, 2000);

    EXPECT_EQ(world->ReleaseCount[1990], 121);
    const TGameEntry& row = world->Games[1990][121];
    EXPECT_EQ(row.Title.Str(), "Moon Race");
    EXPECT_EQ(row.ReleaseYear, 1990);
    EXPECT_EQ(row.ReleaseWeek, 21);
    EXPECT_EQ(row.Price, 50);
    EXPECT_EQ(row.ReleaseRegions, 15);
    EXPECT_EQ(row.Released, 1);
    EXPECT_EQ(row.IsPlayerGame, 1);
    EXPECT_EQ(row.Hype, 44);
    // The parking row keeps its copy, marked released and the player's.
    EXPECT_EQ(parked.Released, 1);
    EXPECT_EQ(parked.IsPlayerGame, 1);
    EXPECT_EQ(parked.Price, 0);
    // The product now leads to the released row, so later lookups no longer reach the parked copy.
    const TProductRef& entry = world->GameState.Products[4];
    EXPECT_EQ(entry.Released, 1);
    EXPECT_EQ(entry.Year, 1990);
    EXPECT_EQ(entry.Game, 121);
}

TEST_F(ProductCommandsTest, ReleaseDateAndPriceAndRegionsAtTheirEdges)
{
    struct Case {
        int32_t week;
        uint8_t price;
        int16_t regions;
        int32_t year;
        int32_t releaseWeek;
        uint8_t priceAfter;
        int16_t regionsAfter;
    };
    // Week 52 rolls over to week 1 of 1991, week 51 still stays in 1990. A region value above zero
    // is kept, as 511 is; 0 and -3 both become 15.
    const Case cases[] = {
        {52, 25, 511, 1991, 1, 25, 511},
        {51, 0, 0, 1990, 52, 50, 15},
        {1, 50, -3, 1990, 2, 50, 15},
    };
    for (const Case& c : cases) {
        world->Run.CurrentWeek = c.week;
        TGameEntry& parked = ReadyGame(1, 2, "Pixel Kart");
        parked.Price = c.price;
        parked.ReleaseRegions = c.regions;
        ASSERT_TRUE(ReleaseProduct(*world, 1).Result.Ok) << c.week;
        const TProductRef& entry = world->GameState.Products[1];
        // Stops the test on a wrong year, because the entry is used as the index of the games
        // table next.
        ASSERT_EQ(entry.Year, c.year);
        const TGameEntry& row = world->Games[entry.Year][entry.Game];
        EXPECT_EQ(row.ReleaseYear, c.year) << c.week;
        EXPECT_EQ(row.ReleaseWeek, c.releaseWeek) << c.week;
        EXPECT_EQ(row.Price, c.priceAfter) << c.week;
        EXPECT_EQ(row.ReleaseRegions, c.regionsAfter) << c.week;
    }
}

TEST_F(ProductCommandsTest, PublishedGameTakesItsStockAndLinesAlong)
{
    TGameEntry& parked = ReadyGame(2, 5, "Star Quest");
    parked.PublishedByPlayer = 1;
    ASSERT_TRUE(AddToWarehouse(*world, ParkYear, 5, ptGame, 3000));
    world->GameState.PublishingLines[2].Year = ParkYear;
    world->GameState.PublishingLines[2].Game = 5;
    world->GameState.PublishingLines[3].Year = ParkYear;
    world->GameState.PublishingLines[3].Game = 6; // another game
    // The count alone would lead to row 10, so the release must also look whether the row is free.
    world->ReleaseCount[1990] = 9;
    // Row 10 is taken by a rival's coming game: the release takes the next.
    world->Games[1990][10].Title = "Rival";
    ASSERT_TRUE(ReleaseProduct(*world, 2).Result.Ok);
    EXPECT_EQ(world->Games[1990][10].Title.Str(), "Rival");
    EXPECT_EQ(world->Games[1990][11].Title.Str(), "Star Quest");
    // The stock is booked under the new year and row and is gone from the old key; a record left
    // behind would belong to no released game.
    EXPECT_EQ(WarehouseStock(*world, 1990, 11, ptGame), 3000);
    EXPECT_EQ(WarehouseStock(*world, ParkYear, 5, ptGame), 0);
    EXPECT_EQ(world->GameState.PublishingLines[2].Year, 1990);
    EXPECT_EQ(world->GameState.PublishingLines[2].Game, 11);
    EXPECT_EQ(world->GameState.PublishingLines[3].Game, 6);
}

TEST_F(ProductCommandsTest, PublishedGameWithoutStockStillMovesItsLines)
{
    // No stock is added here: the lines have to follow even when there is no warehouse record to
    // move.
    TGameEntry& parked = ReadyGame(2, 5, "Star Quest");
    parked.PublishedByPlayer = 1;
    world->GameState.PublishingLines[1].Year = ParkYear;
    world->GameState.PublishingLines[1].Game = 5;
    ASSERT_TRUE(ReleaseProduct(*world, 2).Result.Ok);
    const TProductRef& entry = world->GameState.Products[2];
    EXPECT_EQ(world->GameState.PublishingLines[1].Year, entry.Year);
    EXPECT_EQ(world->GameState.PublishingLines[1].Game, entry.Game);
}

TEST_F(ProductCommandsTest, FullYearOrNoReadyProductIsRefusedUnchanged)
{
    ReadyGame(1, 2, "Pixel Kart");
    for (int32_t row = 1; row <= GameRowsPerYear; ++row)
        world->Games[1990][row].Title = "Taken";
    world->ReleaseCount[1990] = 40; // rows above the count are in use too
    TPlatform& platform = ReadyPlatform(3, 8, "Zeta");
    // A copy of a valid entry that differs in the released mark alone, so the mark must be what
    // refuses it.
    world->GameState.Products[5] = world->GameState.Products[1];
    world->GameState.Products[5].Released = 1;
    // Platforms are not in the byte copies below, so this value is the witness for them.
    platform.Popularity = 77;
    struct Case {
        int32_t product;
        int32_t week;
        const char* caption;
    };
    const Case cases[] = {
        {1, 20, "Release table full"}, {1, 52, "Release table full"}, // past the table's last year
        {5, 20, "No product"},                                        // already released
        {9, 20, "No product"},                                        // a free entry
        {0, 20, "No product"},         {3600, 20, "No product"},
    };
    for (const Case& c : cases) {
        // Week 52 of the last year would release into a year that the table does not have.
        world->Run.CurrentYear = c.week == 52 ? LastGameYear : 1990;
        world->Run.CurrentWeek = c.week;
        // A release writes to the games, the product entries and the counts. Copies of all three
        // show that a refusal comes before the first write.
        const auto games = BytesOf(world->Games);
        const auto state = BytesOf(world->GameState);
        const auto counts = BytesOf(world->ReleaseCount);
        const TReleaseOutcome outcome = ReleaseProduct(*world, c.product);
        ExpectRefused(outcome.Result, c.caption);
        EXPECT_EQ(BytesOf(world->Games), games) << c.product;
        EXPECT_EQ(BytesOf(world->GameState), state) << c.product;
        EXPECT_EQ(BytesOf(world->ReleaseCount), counts) << c.product;
    }
    EXPECT_EQ(platform.Popularity, 77);
}

TEST_F(ProductCommandsTest, PlatformReleaseSetsPopularityAppealAndDate)
{
    struct Case {
        int32_t adWeeks;
        int32_t week;
        int32_t popularityLow;
        int32_t popularityHigh;
        int32_t boosts;
        int32_t year;
        int32_t releaseWeek;
    };
    // The bands equal 10 plus half the ad weeks plus 1 to 3: 20 weeks give 21 to 23 and 46 weeks
    // give 34 to 36. Without advertising the popularity is exactly 10.
    const Case cases[] = {
        {0, 20, 10, 10, 0, 1990, 21},
        {20, 52, 21, 23, 2, 1991, 1}, // thresholds 7 and 15 passed, 20 not
        {46, 10, 34, 36, 7, 1990, 11},
    };
    for (const Case& c : cases) {
        world->Run.CurrentWeek = c.week;
        TPlatform& platform = ReadyPlatform(6, 12, "Zeta 64");
        platform.AdWeeksLeft = c.adWeeks;
        // Both starting values must be replaced and not added to. An appeal of 99 fits none of the
        // ranges below, whose highest value is 30 + 21 = 51.
        platform.Popularity = 3;
        platform.Appeal = 99;
        const TReleaseOutcome outcome = ReleaseProduct(*world, 6);
        ASSERT_TRUE(outcome.Result.Ok) << c.adWeeks;
        EXPECT_GE(platform.Popularity, c.popularityLow) << c.adWeeks;
        EXPECT_LE(platform.Popularity, c.popularityHigh) << c.adWeeks;
        // The power rating is 15 or 30; each boost adds 2 or 3.
        const int32_t boostsLow = 2 * c.boosts, boostsHigh = 3 * c.boosts;
        // The draws are not scripted here, so each rating has its own range. Two boosts allow 19
        // to 21 or 34 to 36, and a value between the two ranges is wrong.
        const bool appealFits =
            (platform.Appeal >= 15 + boostsLow && platform.Appeal <= 15 + boostsHigh) ||
            (platform.Appeal >= 30 + boostsLow && platform.Appeal <= 30 + boostsHigh);
        EXPECT_TRUE(appealFits) << c.adWeeks << ": " << platform.Appeal;
        EXPECT_GE(platform.BugCoolDown, 8);
        EXPECT_LE(platform.BugCoolDown, 15);
        EXPECT_EQ(platform.ReleasedByPlayer, 1);
        EXPECT_EQ(platform.ReleaseYear, c.year);
        EXPECT_EQ(platform.ReleaseWeek, c.releaseWeek);
        EXPECT_EQ(world->GameState.Products[6].Released, 1);
        EXPECT_EQ(outcome.NoticeCaption, "Release of platform");
        EXPECT_EQ(outcome.NoticeText,
                  "Release of platform Zeta 64\r\n Release : " + std::to_string(c.year) + " week " +
                      std::to_string(c.releaseWeek));
        EXPECT_EQ(outcome.NoticeMs, 5000);
    }
}

TEST_F(ProductCommandsTest, StockQuestionsBeforeARelease)
{
    TGameEntry& own = ReadyGame(1, 2, "Own");
    own.PublishedByPlayer = 1;
    ReadyGame(2, 3, "Published elsewhere");
    ReadyPlatform(3, 8, "Zeta");
    using K = TReleaseQuestion::TKind;
    EXPECT_EQ(ReleaseStockQuestion(*world, 1).Kind, K::NoGameUnits);
    EXPECT_EQ(ReleaseStockQuestion(*world, 1).Caption, "Warning, No units");
    // The player does not publish this game himself, so its missing stock raises no question.
    EXPECT_EQ(ReleaseStockQuestion(*world, 2).Kind, K::None);
    EXPECT_EQ(ReleaseStockQuestion(*world, 3).Kind, K::NoPlatformUnits);
    // The plain confirmation is worded for the platform; for the game it is empty.
    EXPECT_EQ(ReleaseConfirmation(*world, 3), "Release Product :\r\nZeta ?");
    EXPECT_EQ(ReleaseConfirmation(*world, 1), "");
    ASSERT_TRUE(AddToWarehouse(*world, ParkYear, 2, ptGame, 99));
    // 99 copies still count as no units. One more makes 100 and ends the question, whereas a
    // single unit is enough for a platform.
    EXPECT_EQ(ReleaseStockQuestion(*world, 1).Kind, K::NoGameUnits);
    ASSERT_TRUE(AddToWarehouse(*world, ParkYear, 2, ptGame, 1));
    EXPECT_EQ(ReleaseStockQuestion(*world, 1).Kind, K::None);
    ASSERT_TRUE(AddToWarehouse(*world, 8, 0, ptPlatform, 1));
    EXPECT_EQ(ReleaseStockQuestion(*world, 3).Kind, K::None);
}

TEST_F(ProductCommandsTest, ReleasedMenuOffersPlatformItemsForPlatformsOnly)
{
    ReadyGame(1, 2, "Game");
    ReadyPlatform(2, 8, "Zeta");
    const TReleasedPopupItems game = ReleasedPopupItems(*world, 1);
    const TReleasedPopupItems platform = ReleasedPopupItems(*world, 2);
    EXPECT_TRUE(game.ShowProduct1);
    // Joined by or, so one visible platform item is enough to fail.
    EXPECT_FALSE(game.Advertise3 || game.Lowerproductioncost1 || game.Production1);
    EXPECT_TRUE(platform.ShowProduct1 && platform.Advertise3 && platform.Lowerproductioncost1 &&
                platform.Production1);
    EXPECT_EQ(ProductPlatform(*world, 2), 8);
    // The game runs on platform 3, but the call names the platform that the product is, and a game
    // gives 0.
    EXPECT_EQ(ProductPlatform(*world, 1), 0);
}

TEST_F(ProductCommandsTest, AdvertisingRefusedWhileACampaignRuns)
{
    // The slot has no name or release date; the remaining weeks alone decide, and they also appear
    // in the text.
    world->Platforms[8].AdWeeksLeft = 6;
    const TCommandResult running = PlatformAdvertisingAllowed(*world, 8);
    ExpectRefused(running, "Advertising campaign");
    EXPECT_EQ(running.Text, "Advertising campaign for this product is already running. Check back "
                            "in 6 weeks if you which to run additional campaign for this product");
    world->Platforms[8].AdWeeksLeft = 0;
    EXPECT_TRUE(PlatformAdvertisingAllowed(*world, 8).Ok);
}

} // namespace
