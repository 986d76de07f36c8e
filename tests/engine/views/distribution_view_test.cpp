// The distribution screen's cost and share: regions by year, game level,
// an outside publisher against in-house publishing, and the desktop's
// market words it repeats.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/rules/distribution_costs.h"
#include "engine/views/desktop_view.h"
#include "engine/views/distribution_view.h"
#include "model/world.h"

namespace {

// The project slot named in SetUp and passed to each call that takes one.
constexpr int32_t Slot = 4;
// Region r is bit r - 1 of a region mask, so bit 2 is region 3 and costs 35,000 in the table of
// ReleaseCostPerRegion.
constexpr uint16_t Scandinavia = 1u << 2;
// Bits 0 to 6, regions 1 to 7. Regions 8 and 9 are left out, which lowers the full cost by 20,000
// + 35,000.
constexpr uint16_t SevenRegions = 0x7F;

class DistributionViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Projects[Slot].Name = "Space Game";
        world->Projects[Slot].Game.Title = "Space Game";
    }

    std::unique_ptr<TWorld> world;
};

TEST_F(DistributionViewTest, ReleaseCostPerRegion)
{
    // The index is the region number. Entries 0 and 10 lie just outside the nine regions and must
    // cost nothing. The nine add up to 595,000 and the first seven to 540,000, the totals the next
    // test builds on.
    const int32_t costs[] = {0,      200'000, 100'000, 35'000, 55'000, 55'000,
                             60'000, 35'000,  20'000,  35'000, 0};
    for (int32_t region = 0; region <= 10; ++region)
        EXPECT_EQ(RegionReleaseCost(region), costs[region]) << region;
}

TEST_F(DistributionViewTest, CostAndShare)
{
    // The inputs come first, up to ticked, followed by the results expected from both the rule and
    // the view.
    struct Case {
        const char* what;
        int32_t year;
        // The level multiplies the cost and is also the percentage each ticked region adds. Nine
        // regions at level 3 cost 3 x 595,000 = 1,785,000 and give 12 + 9 x 3 = 39 %.
        int32_t level;
        int32_t publisherShare;
        bool inHouse;
        // In-house publishing divides the cost by this level plus one, so level 1 halves 2 x
        // 35,000 to 35,000. The division is made once on the sum: 595,000 / 3 is 198,333, while
        // rounding region by region would lose four more and give 198,329.
        int32_t building;
        // The mask as requested. The next field is what remains after bits for regions not sold
        // that year, or beyond the ninth, are cleared.
        uint16_t ticked;
        uint16_t regions;
        int32_t cost;
        int32_t share;
        const char* note; // what the share is made of
    };
    const char* const inHouse = "You publish the game yourself: no share";
    const Case cases[] = {
        {"nine regions at level 1", 1995, 1, 12, false, 0, AllNineRegions, 511, 595'000, 21,
         "= 12 % agreed with the publisher + 1 % for each region ticked"},
        {"nine regions at level 3", 1995, 3, 12, false, 0, AllNineRegions, 511, 1'785'000, 39,
         "= 12 % agreed with the publisher + 3 % for each region ticked"},
        {"before 1990 only seven are sold", 1985, 1, 12, false, 0, AllNineRegions, SevenRegions,
         540'000, 19, "= 12 % agreed with the publisher + 1 % for each region ticked"},
        {"1989 is still before", 1989, 1, 0, false, 0, AllNineRegions, SevenRegions, 540'000, 7,
         "= 0 % agreed with the publisher + 1 % for each region ticked"},
        {"in-house with building level 2", 1995, 1, 12, true, 2, AllNineRegions, 511, 595'000 / 3,
         0, inHouse},
        {"in-house with one level pays half", 1995, 2, 0, true, 1, Scandinavia, Scandinavia, 35'000,
         0, inHouse},
        {"Scandinavia alone at level 2", 1995, 2, 12, false, 0, Scandinavia, Scandinavia, 70'000,
         14, "= 12 % agreed with the publisher + 2 % for each region ticked"},
        {"no region", 1995, 2, 12, false, 0, 0, 0, 0, 12,
         "= 12 % agreed with the publisher + 2 % for each region ticked"},
        {"bits beyond the nine regions are dropped", 1995, 1, 0, false, 0, 0xFE00, 0, 0, 0,
         "= 0 % agreed with the publisher + 1 % for each region ticked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One world serves all the cases, so each pass sets every field a case varies, or values
        // would carry over from the case before.
        world->Run.CurrentYear = c.year;
        world->GameState.GameLevel = static_cast<uint8_t>(c.level);
        world->GameState.PublisherBuilding = static_cast<uint8_t>(c.building);
        TGameEntry& game = world->Projects[Slot].Game;
        game.PublisherShare = static_cast<uint8_t>(c.publisherShare);
        game.PublishedByPlayer = c.inHouse;
        const TDistributionCost cost = DistributionCostOf(*world, Slot, c.ticked);
        EXPECT_EQ(cost.Regions, c.regions);
        EXPECT_EQ(cost.Cost, c.cost);
        EXPECT_EQ(cost.Share, c.share);
        // With no region left the cost is 0 and the release is not ready, even though the agreed
        // 12 % still shows as the share.
        EXPECT_EQ(cost.Ready, c.cost > 0);
        // The view receives the unfiltered mask as well, so it has to drop the unsold regions
        // itself or through the rule.
        const TDistributionView view = DistributionView(*world, Slot, c.ticked);
        EXPECT_EQ(view.Ticked, c.regions);
        EXPECT_EQ(view.Label6, std::to_string(c.cost));
        EXPECT_EQ(view.LBL_Procent, std::to_string(c.share));
        EXPECT_EQ(view.ShareNote, c.note);
        EXPECT_EQ(view.BMPButton1Enabled, c.cost > 0);
        // The boxes appear in 1990, the same year the mask grows from seven regions to nine.
        EXPECT_EQ(view.EasternBoxesVisible, c.year >= 1990);
    }
}

TEST_F(DistributionViewTest, SelectAllOffersTheRegionsOfTheYear)
{
    // 1989 and 1990 are the two sides of the change, so a comparison that is off by one year fails
    // here.
    EXPECT_EQ(SelectAllRegions(1985), SevenRegions);
    EXPECT_EQ(SelectAllRegions(1989), SevenRegions);
    EXPECT_EQ(SelectAllRegions(1990), AllNineRegions);
    EXPECT_EQ(AllNineRegions, 511);
}

TEST_F(DistributionViewTest, MarketWordsAreTheDesktops)
{
    world->Run.CurrentYear = 1992;
    // Markets, trends and demand differ between neighbouring regions, so that a label taken from
    // the wrong one can show up. The largest demand, 20 x 9 = 180, still fits the byte.
    for (int32_t region = 1; region <= 9; ++region) {
        world->GameState.RegionMarket[region] = static_cast<uint8_t>(10 * region);
        world->GameState.RegionTrend[region] = static_cast<uint8_t>(region % 3);
        // Demand is indexed from 0, while the market and trend tables use the region number
        // itself.
        world->Desktop.RegionStatusDemand[static_cast<size_t>(region - 1)] =
            static_cast<uint8_t>(20 * region);
    }
    const TDesktopView desktop = DesktopView(*world);
    const TDistributionView view = DistributionView(*world, Slot, AllNineRegions);
    EXPECT_EQ(view.Label2, "Space Game");
    // Comparing with the desktop's own labels instead of fixed words keeps the two screens in step
    // if the wording changes.
    EXPECT_EQ(view.StateLabels[0], desktop.LBL_world_state_USA);
    EXPECT_EQ(view.StateLabels[1], desktop.LBL_world_state_Jap);
    EXPECT_EQ(view.StateLabels[8], desktop.Label151.Caption);
    EXPECT_EQ(view.PrognosisLabels[0], desktop.Label269);
    EXPECT_EQ(view.PrognosisLabels[7], desktop.Label287.Caption);
    for (const std::string& word : view.StateLabels)
        EXPECT_FALSE(word.empty());
    for (const std::string& word : view.PrognosisLabels)
        EXPECT_FALSE(word.empty());
}

TEST_F(DistributionViewTest, ReleaseDetailsNotice)
{
    // Amounts appear as plain digits without separators, and the lines are parted by carriage
    // return and line feed.
    EXPECT_EQ(ReleaseDetailsText("Space Game", 595000, 21),
              "Game : Space Game\r\nYou paid the publisher : 595000\r\nThe publisher get 21% of "
              "sales");
}

} // namespace
