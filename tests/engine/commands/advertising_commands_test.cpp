// Advertising: the price of a platform campaign by medium, regions, game
// level and year, and its booking into the platform; the pre-release
// campaigns of a platform design, their prices, weeks, funds check and
// states. Every refusal is shown to change nothing.

#include "engine/commands/advertising_commands.h"

#include <gtest/gtest.h>

#include "command_fixture.h"
#include "engine/views/advertising_view.h"
#include "model/code_sets.h"
#include "model/world.h"

namespace {

// Checks two kinds of campaign through their price functions and booking commands. For a platform
// on the market, ticked regions become a base amount in AdRegionBase, which PlatformCampaignPrice
// combines with medium, game level and year; booking writes to the platform record and the
// company's cash. A pre-release campaign is priced by medium and area alone, and its weeks are
// kept per medium in the project record. Media count from 0 in the first kind and from 1 in the
// second. The refusal tests run SetUp again for each case and compare the records' bytes before
// and after the command.
constexpr int32_t Orion = 6;
constexpr int32_t Design = 4;
constexpr int32_t Posters = 0;
constexpr int32_t MovieTheatre = 5;
constexpr int32_t TV = 6;

// Regions are numbered from 1 and the ticks are indexed from 0, so Regions({3, 6, 9}) sets entries
// 2, 5 and 8. An empty list leaves all of them unticked; a number outside the array must not be
// passed.
TAdRegionTicks Regions(std::initializer_list<int> regions)
{
    TAdRegionTicks ticks{};
    for (int r : regions)
        ticks[r - 1] = true;
    return ticks;
}

// The first seven regions are offered in every year tested here; 8 and 9 join them from 1990.
const TAdRegionTicks FirstSeven = Regions({1, 2, 3, 4, 5, 6, 7});
const TAdRegionTicks AllNine = Regions({1, 2, 3, 4, 5, 6, 7, 8, 9});

// The two rows for TV everywhere differ only in the year: thirty years raise the price by
// 4,410,000, from 20,506,500 to 24,916,500.
TEST(PlatformCampaignPrice, FollowsMediumRegionsGameLevelAndYear)
{
    struct Case {
        const char* name;
        int32_t year;
        int32_t gameLevel;
        int32_t medium;
        TAdRegionTicks ticks;
        int32_t price;
    };
    const Case cases[] = {
        {"posters over seven regions in 1985", 1985, 1, Posters, FirstSeven, 736000},
        {"TV everywhere in 2000 at level 3", 2000, 3, TV, AllNine, 20506500},
        {"TV everywhere in 2030 at level 3", 2030, 3, TV, AllNine, 24916500},
        {"movie theatres over USA and Asia in 1990", 1990, 1, MovieTheatre, Regions({1, 2}),
         2052000},
        // Boxes 8 and 9 are hidden before 1990: ticked from a later game,
        // they are not paid for.
        {"nine ticked in 1985 price as seven", 1985, 1, Posters, AllNine, 736000},
        {"Russia alone in 1989 is nothing", 1989, 1, Posters, Regions({9}), 0},
        {"Russia alone in 1990", 1990, 1, Posters, Regions({9}), 89500},
        {"no region", 2000, 3, TV, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The year is passed twice. AdRegionBase needs it to leave out regions 8 and 9 before
        // 1990, since the price function receives only the finished base and can no longer tell
        // which regions were ticked.
        EXPECT_EQ(
            PlatformCampaignPrice(c.medium, AdRegionBase(c.ticks, c.year), c.gameLevel, c.year),
            c.price);
    }
}

TEST(PlatformCampaignPrice, WeeksPerMedium)
{
    // Indexed by the medium from 0: posters run 4 weeks, movie theatres and TV 7.
    const int32_t weeks[PlatformAdMediumCount] = {4, 5, 5, 6, 6, 7, 7};
    for (int32_t medium = 0; medium < PlatformAdMediumCount; ++medium)
        EXPECT_EQ(PlatformCampaignWeeks(medium), weeks[medium]) << PlatformAdMediumNames[medium];
}

TEST(PlatformCampaignPrice, SelectAllOffersTheLateRegionsFrom1990)
{
    // 1989 and 1990 are the two sides of the boundary, so a limit moved by one year would fail
    // here.
    EXPECT_EQ(AllOfferedRegions(1989), FirstSeven);
    EXPECT_EQ(AllOfferedRegions(1990), AllNine);
}

class PlatformCampaign : public CommandTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to come first, because the lines after it adjust the world it
        // prepares.
        CommandTest::SetUp();
        // Year 1990 and game level 1 match rows of the price table above, so the amounts booked
        // below can be traced to it, such as 2,052,000 for movie theatres over regions 1 and 2.
        world->Run.CurrentYear = 1990;
        world->GameState.GameLevel = 1;
        world->GameState.Cash = 5000000;
        TPlatform& platform = world->Platforms[Orion];
        platform.Name = "Orion 64";
        platform.PlayerMade = 1;
        platform.OnMarket = 1;
    }
};

TEST_F(PlatformCampaign, StartWritesTheCampaignAndPaysForIt)
{
    // The cost is added to what the year already holds, so the earlier amount is kept and only the
    // difference is checked.
    const int32_t before = world->GameState.YearDevelopmentCost[1990];
    ASSERT_TRUE(BookPlatformCampaign(*world, Orion, 0, MovieTheatre, Regions({1, 2})).Ok);
    const TPlatform& platform = world->Platforms[Orion];
    EXPECT_EQ(platform.AdWeeksLeft, 7);
    // The platform stores the medium plus one: movie theatres, 5, become 6, and posters, 0, become
    // 1.
    EXPECT_EQ(platform.AdMedia, 6);
    // Regions 1 and 2 are bits 0 and 1, which makes 1 + 2 = 3.
    EXPECT_EQ(platform.AdReach, 3);
    EXPECT_EQ(world->GameState.Cash, 5000000 - 2052000);
    EXPECT_EQ(world->GameState.YearDevelopmentCost[1990], before + 2052000);
}

TEST_F(PlatformCampaign, TheRegionSetHasOneBitPerRegion)
{
    ASSERT_TRUE(BookPlatformCampaign(*world, Orion, 0, Posters, Regions({3, 6, 9})).Ok);
    // Region r is stored in bit r - 1, so 3, 6 and 9 set bits 2, 5 and 8: 4 + 32 + 256 = 292.
    EXPECT_EQ(world->Platforms[Orion].AdReach, 0b100100100);
    EXPECT_EQ(world->Platforms[Orion].AdMedia, 1);
    EXPECT_EQ(world->Platforms[Orion].AdWeeksLeft, 4);
}

TEST_F(PlatformCampaign, RegionsNotYetOfferedAreNotBooked)
{
    world->Run.CurrentYear = 1985;
    ASSERT_TRUE(BookPlatformCampaign(*world, Orion, 0, Posters, AllNine).Ok);
    // Nine regions were ticked, but only bits 0 to 6 are stored. The cash falls by the price of
    // seven, so reach and price leave out the same two regions.
    EXPECT_EQ(world->Platforms[Orion].AdReach, 0x7F);
    EXPECT_EQ(world->GameState.Cash, 5000000 - 736000);
}

TEST_F(PlatformCampaign, IsBookedEvenWhenTheCashGoesBelowZero)
{
    world->GameState.Cash = 1000;
    ASSERT_TRUE(BookPlatformCampaign(*world, Orion, 0, Posters, FirstSeven).Ok);
    // Seven regions of posters cost 765,500 in 1990, against 736,000 in 1985. The booking has no
    // funds check, and the cash ends at -764,500.
    EXPECT_EQ(world->GameState.Cash, 1000 - 765500);
}

TEST_F(PlatformCampaign, RefusalsChangeNothing)
{
    struct Case {
        const char* name;
        std::function<void(TWorld&)> arrange;
        int32_t platform;
        // Row 0 is what the successful bookings pass. Row 12 stands for a game and is refused with
        // neither caption nor text.
        int32_t row;
        int32_t medium;
        TAdRegionTicks ticks;
        const char* caption;
        // Only a part of the message is searched for. An empty string is found in any text, so
        // those cases check the caption alone.
        const char* textPart;
    };
    const Case cases[] = {
        {"a game", [](TWorld&) {}, Orion, 12, Posters, FirstSeven, "", ""},
        {"a campaign still running", [](TWorld& w) { w.Platforms[Orion].AdWeeksLeft = 3; }, Orion,
         0, Posters, FirstSeven, "Advertising campaign", "Check back in 3 weeks"},
        {"no region", [](TWorld&) {}, Orion, 0, Posters, {}, "Advertising campaign", "region"},
        {"a rival's platform", [](TWorld& w) { w.Platforms[Orion].PlayerMade = 0; }, Orion, 0,
         Posters, FirstSeven, "Advertising campaign", "own platforms"},
        {"an empty platform record", [](TWorld& w) { w.Platforms[Orion].Name = ""; }, Orion, 0,
         Posters, FirstSeven, "Advertising campaign", ""},
        {"no platform", [](TWorld&) {}, 0, 0, Posters, FirstSeven, "No product", ""},
        {"a medium past the list", [](TWorld&) {}, Orion, 0, 7, FirstSeven, "Advertising campaign",
         "medium"},
        {"a medium before the list", [](TWorld&) {}, Orion, 0, -1, FirstSeven,
         "Advertising campaign", "medium"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case's changes. Without it the 3 weeks left by the running campaign
        // would stay and refuse the later cases for the wrong reason.
        SetUp();
        c.arrange(*world);
        // Taken after arrange, so the case's own changes belong to the starting state. These are
        // the two records a successful booking writes to.
        const auto platform = BytesOf(world->Platforms[Orion]);
        const auto state = BytesOf(world->GameState);
        const TCommandResult result =
            BookPlatformCampaign(*world, c.platform, c.row, c.medium, c.ticks);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Caption, c.caption);
        EXPECT_NE(result.Text.find(c.textPart), std::string::npos) << result.Text;
        EXPECT_EQ(BytesOf(world->Platforms[Orion]), platform);
        EXPECT_EQ(BytesOf(world->GameState), state);
    }
}

class PreReleaseCampaign : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        world->Run.CurrentYear = 1992;
        world->GameState.Cash = 1000000;
        TProject& task = world->Projects[Design];
        // The name matters: a slot with an empty name counts as free and cannot be advertised.
        task.Name = "Nova Project";
        task.Kind = pkPlatform;
        task.SubKind = psNew;
        // A cost other than zero shows that a campaign's price is added to the project's cost and
        // does not replace it.
        task.Cost = 500;
    }
    // Looks the record up on each call, so it still refers to the current world after a test has
    // run SetUp again.
    TProject& Task() { return world->Projects[Design]; }
};

TEST(PreReleaseCampaignPrice, GrowsWithMediumAndArea)
{
    struct Case {
        int32_t medium;
        int32_t area;
        int32_t price;
        int32_t weeks;
    };
    // The rows follow 10,000 times the medium times the area plus one: medium 3 over area 1 gives
    // 3 x 10,000 x 2 = 60,000. The weeks depend on the area alone, 20 for each step, so area 2
    // runs 60.
    const Case cases[] = {
        {1, 0, 10000, 20},
        {3, 1, 60000, 40},
        {7, 2, 210000, 60},
        {2, 1, 40000, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.medium) + " " + std::string(PreReleaseAreaNames[c.area]));
        EXPECT_EQ(PreReleaseCampaignPrice(c.medium, c.area), c.price);
        EXPECT_EQ(PreReleaseCampaignWeeks(c.area), c.weeks);
    }
}

TEST(CampaignStateText, ReadyRunningAndNegative)
{
    std::string text = "x";
    CampaignStateText(5, text);
    EXPECT_EQ(text, "(In progress)");
    CampaignStateText(0, text);
    EXPECT_EQ(text, "(Ready)");
    // A negative count writes nothing, so whatever the caller had in the string stays.
    text = "kept";
    CampaignStateText(-1, text);
    EXPECT_EQ(text, "kept");
}

TEST_F(PreReleaseCampaign, TVWorldWideRunsSixtyWeeksAndIsPaidFor)
{
    const int32_t before = world->GameState.YearDevelopmentCost[1992];
    ASSERT_TRUE(BookPreReleaseCampaign(*world, Design, ptPlatform, 7, 2).Ok);
    // CampaignWeeks is indexed by the medium's own number, from 1, with no shift.
    EXPECT_EQ(Task().CampaignWeeks[7], 60);
    EXPECT_EQ(world->GameState.Cash, 1000000 - 210000);
    EXPECT_EQ(world->GameState.YearDevelopmentCost[1992], before + 210000);
    // The price is booked in three places: out of the cash, into the year's development cost and
    // into the project's own cost.
    EXPECT_EQ(Task().Cost, 500 + 210000);
}

// The cash was checked when the price was shown; "Start" books that price
// as it is, even when the cash has fallen since and goes below zero.
TEST_F(PreReleaseCampaign, StartBooksTheShownPriceWithoutCheckingTheCashAgain)
{
    world->GameState.Cash = 50000;
    ASSERT_TRUE(BookPreReleaseCampaign(*world, Design, ptPlatform, 7, 0).Ok);
    EXPECT_EQ(Task().CampaignWeeks[7], 20);
    // Medium 7 over area 0 costs 70,000, so the cash ends at -20,000.
    EXPECT_EQ(world->GameState.Cash, 50000 - 70000);
    EXPECT_EQ(Task().Cost, 500 + 70000);
}

TEST_F(PreReleaseCampaign, ARunningMediumIsInProgressAndTwoMediaRunAtOnce)
{
    ASSERT_TRUE(BookPreReleaseCampaign(*world, Design, ptPlatform, 1, 0).Ok);
    ASSERT_TRUE(BookPreReleaseCampaign(*world, Design, ptPlatform, 3, 1).Ok);
    EXPECT_EQ(Task().CampaignWeeks[1], 20);
    EXPECT_EQ(Task().CampaignWeeks[3], 40);
    const TPreReleaseAdvertisingView view = PreReleaseAdvertisingView(*world, Design);
    EXPECT_EQ(view.Label8, "Nova Project");
    for (int32_t medium = 1; medium <= PlatformAdMediumCount; ++medium) {
        SCOPED_TRACE(medium);
        const bool running = medium == 1 || medium == 3;
        // The view's list starts at 0 while media start at 1, hence the minus one; Media[6] below
        // is medium 7, TV.
        EXPECT_EQ(view.Media[medium - 1].Enabled, !running);
        EXPECT_EQ(view.Media[medium - 1].State, running ? "(In progress)" : "(Ready)");
    }
    EXPECT_EQ(view.Media[6].Caption, "Advertise on TV");
}

TEST_F(PreReleaseCampaign, ASlotWithoutAPlatformDesignOffersNothing)
{
    // The slot keeps its name, so the empty label shows that the kind of task decides whether the
    // view offers anything.
    Task().Kind = pkGame;
    const TPreReleaseAdvertisingView view = PreReleaseAdvertisingView(*world, Design);
    EXPECT_EQ(view.Label8, "");
    for (const TPreReleaseMedium& medium : view.Media)
        EXPECT_FALSE(medium.Enabled);
    // Slot 0 stands for no project, and the view answers it with disabled buttons.
    EXPECT_FALSE(PreReleaseAdvertisingView(*world, 0).Media[0].Enabled);
}

TEST_F(PreReleaseCampaign, TheFundsCheckOfASelection)
{
    struct Case {
        int64_t cash;
        int32_t medium;
        int32_t area;
        bool affordable;
    };
    // The check passes when the cash is at least the price. Medium 2 over area 0 costs 20,000, so
    // 20,000 is enough and 19,999 is not.
    const Case cases[] = {
        {25000, 3, 0, false}, // 30,000
        {25000, 2, 0, true},  // 20,000
        {25000, 2, 1, false}, // 40,000
        {20000, 2, 0, true},  // exactly covered
        {19999, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cash) + " " + std::to_string(c.medium) + "/" +
                     std::to_string(c.area));
        world->GameState.Cash = c.cash;
        const TCommandResult result = PreReleaseCampaignAffordable(*world, c.medium, c.area);
        EXPECT_EQ(result.Ok, c.affordable);
        if (!c.affordable) {
            EXPECT_EQ(result.Caption, "Not enough Cash");
            EXPECT_EQ(result.Text, "You do not have enough cash for this selection");
        }
    }
}

TEST_F(PreReleaseCampaign, RefusalsChangeNothing)
{
    struct Case {
        const char* name;
        std::function<void(TWorld&)> arrange;
        int32_t project;
        int32_t kind;
        int32_t medium;
        int32_t area;
        const char* caption;
    };
    // The cases mark out the valid ranges: media 1 to 7 and areas 0 to 2. A product of another
    // kind is the one refusal with an empty caption.
    const Case cases[] = {
        {"not a platform", [](TWorld&) {}, Design, ptGame, 1, 0, ""},
        {"a game task", [](TWorld& w) { w.Projects[Design].Kind = pkGame; }, Design, ptPlatform, 1,
         0, "Advertising"},
        {"a finished design's freed slot", [](TWorld& w) { w.Projects[Design].Name = ""; }, Design,
         ptPlatform, 1, 0, "Advertising"},
        {"no slot", [](TWorld&) {}, 0, ptPlatform, 1, 0, "Advertising"},
        {"medium 0", [](TWorld&) {}, Design, ptPlatform, 0, 0, "Advertising"},
        {"medium 8", [](TWorld&) {}, Design, ptPlatform, 8, 0, "Advertising"},
        {"area 3", [](TWorld&) {}, Design, ptPlatform, 1, 3, "Advertising"},
        {"area -1", [](TWorld&) {}, Design, ptPlatform, 1, -1, "Advertising"},
        {"the medium still runs", [](TWorld& w) { w.Projects[Design].CampaignWeeks[4] = 2; },
         Design, ptPlatform, 4, 0, "Advertising"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.arrange(*world);
        // The design's record is compared even when the case names slot 0, so a refused command
        // must not fall back to it.
        const auto task = BytesOf(Task());
        const auto state = BytesOf(world->GameState);
        const TCommandResult result =
            BookPreReleaseCampaign(*world, c.project, c.kind, c.medium, c.area);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Caption, c.caption);
        EXPECT_EQ(BytesOf(Task()), task);
        EXPECT_EQ(BytesOf(world->GameState), state);
    }
}

} // namespace
