/*
 * Runs one week of platform sales. UpdatePlatformMarket first sets the week's hardware demand, the
 * scores and the ranks, because the sales read them. TPlatformMarket then takes the platforms in
 * order of number, turns score, appeal and popularity into one amount, adjusts it and splits it
 * over the regions. The player's platforms are afterwards cut to the warehouse stock, while the
 * others move their price by rank and cash. New platforms draw on the shared ReplacementDemand in
 * turn, so a lower number draws first.
 */
#include "engine/turn/platform_market.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/turn/platform_kind_lists.h"
#include "engine/turn/turn_helpers.h"
#include "model/code_sets.h"
#include "model/game_constants.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/rules/calendar_rules.h"
#include "model/rules/name_lookups.h"
#include "model/rules/news_rules.h"
#include "model/rules/platform_rules.h"
#include "model/rules/warehouse_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// RunPlatform applies this ceiling before it looks at the name or the market state, so it holds
// for every record.
constexpr int32_t PlatformPriceCeiling = 3000;
constexpr int32_t ReplacementDemandCap = 400000;
// The number of slots in the desktop's list; market ranks 1 to 5 fill them.
constexpr int32_t ListedPlatforms = 5;

bool IsOnMarketWithName(const TPlatform& platform)
{
    return platform.OnMarket != 0 && !TrimChar(platform.Name.View(), ' ').empty();
}

// A price cut for a maker whose cash rises past Cash during the week. It needs a price above
// PriceAbove and takes off Base plus a random part drawn from Spread.
struct TPriceCut {
    int32_t Cash;
    int32_t PriceAbove;
    int32_t Base;
    int32_t Spread;
};
// The rows are tested one after another against the current price. Cash going from 4000000 to
// 12000000 passes the first two rows, so both cuts can apply in one week.
constexpr std::array<TPriceCut, 7> CashPriceCuts = {{
    {5000000, 320, 20, 20},
    {10000000, 320, 50, 50},
    {20000000, 300, 50, 50},
    {30000000, 400, 100, 100},
    {40000000, 400, 150, 100},
    {50000000, 400, 150, 150},
    {100000000, 400, 150, 150},
}};

// Leaves Percent of the sales when the margin is above Margin while unit cost and tech level are
// both below their limits.
struct TCostCut {
    int32_t Margin;
    int32_t CostLimit;
    int32_t TechLimit;
    int32_t Percent;
};
// Matching rows multiply. A margin of 210 at cost 300 and tech level 500 meets all five, and 1000
// shrinks to 750, 562, 421, 210 and 105.
constexpr std::array<TCostCut, 5> MarginCuts = {{
    {200, 800, 1100, 75},
    {175, 700, 900, 75},
    {125, 600, 800, 75},
    {100, 500, 700, 50},
    {75, 400, 600, 50},
}};

// The regions that know a platform from home: their name lists.
struct TKnownLists {
    std::string consolesComputers;
    std::string handheldsConsoles;
    std::string handheldsComputers;
};

// The joined lists are built at the first call and kept. The space between them stops the last
// name of one list from running into the first of the next.
const TKnownLists& KnownLists()
{
    static const TKnownLists lists{
        std::string(turn::ConsolePlatformNames) + " " + std::string(turn::ComputerPlatformNames),
        std::string(turn::HandheldPlatformNames) + " " + std::string(turn::ConsolePlatformNames),
        std::string(turn::HandheldPlatformNames) + " " + std::string(turn::ComputerPlatformNames)};
    return lists;
}

// Whether a platform name is in each of the three home lists, in the order
// of TKnownLists; the searches are kept in the world for the name they were
// made for.
using TKnownIn = std::array<bool, 3>;
// These positions must match the order in which KnownIn fills its array.
constexpr size_t InConsolesComputers = 0;
constexpr size_t InHandheldsConsoles = 1;
constexpr size_t InHandheldsComputers = 2;

const TKnownIn& KnownIn(TWorld& world, int32_t platform, const std::string& name)
{
    return world.HomeLists.Get(platform, name, [](std::string_view known) {
        const TKnownLists& lists = KnownLists();
        return TKnownIn{turn::TextContains(lists.consolesComputers, known),
                        turn::TextContains(lists.handheldsConsoles, known),
                        turn::TextContains(lists.handheldsComputers, known)};
    });
}

// A yes raises the region's sales by half in SellInRegions. Each group of regions leaves out one
// list: regions 1 and 7 the handhelds, region 2 the computers, the others the consoles.
bool KnownInRegion(const TKnownIn& known, int32_t region)
{
    switch (region) {
    case 1:
    case 7:
        return known[InConsolesComputers];
    case 2:
        return known[InHandheldsConsoles];
    default:
        return known[InHandheldsComputers];
    }
}

// Any kind other than 0 and 1 takes the handheld share.
int32_t KindShare(const TGameState& state, const TPlatform& platform)
{
    switch (platform.Kind) {
    case 0:
        return state.ComputerShare;
    case 1:
        return state.ConsoleShare;
    default:
        return state.HandheldShare;
    }
}

// Despite the name it serves both directions: MovePrice subtracts the result for a cut and adds it
// for a raise.
int32_t RandomPriceCut(TRandom& random, int32_t base, int32_t spread)
{
    return base + random.Next(spread);
}

// The percentage of sales lost to rivals and to a high price, from 5 to 90, so higher is worse. A
// platform's value is its tech level minus its price, and only rivals still in production with a
// better value count.
int32_t CompetitivenessAmong(const TWorld& world, int32_t platform, int32_t region,
                             const std::vector<int32_t>& onMarket)
{
    if (!TPlatformTable::InRange(platform))
        return 5;
    const TPlatform& mine = world.Platforms[platform];
    const int64_t myValue = int64_t{mine.TechLevel} - mine.Price;
    int64_t f = 5;
    for (int32_t other : onMarket) {
        const TPlatform& rival = world.Platforms[other];
        if (other == platform || rival.Stopped != 0)
            continue;
        const int64_t theirs = int64_t{rival.TechLevel} - rival.Price;
        if (theirs <= myValue)
            continue;
        const int64_t d = theirs - myValue;
        f += 1;
        // The steps add up: a rival better by 350 costs 1 + 1 + 1 + 1 + 2 = 6 points, one better
        // by 450 costs 9.
        f += (d > 50) + (d > 100) + (d > 200) + 2 * (d > 300) + 3 * (d > 400);
    }
    using Regions = decltype(world.GameState.RegionMarket);
    // A region outside the table counts as demand 0 and so meets the strictest price limit, 500.
    // The weaker the demand, the lower the price that is still accepted: at demand 60 a price of
    // 750 adds (750 - 550) / 4 = 50. Above 74 the price adds nothing.
    const int32_t demand = Regions::InRange(region) ? world.GameState.RegionMarket[region] : 0;
    const int64_t price = mine.Price;
    if (demand >= 66 && demand <= 74 && price > 600)
        f += (price - 600) / 4;
    else if (demand >= 56 && demand <= 65 && price > 550)
        f += (price - 550) / 4;
    else if (demand <= 55 && price > 500)
        f += (price - 500) / 4;
    // The cap leaves a platform at least a tenth of its sales.
    return static_cast<int32_t>(std::min<int64_t>(f, 90));
}

// Holds the state of one week's pass. The list of platforms on the market is gathered once in the
// constructor, so an object must be made afresh for each week.
class TPlatformMarket {
public:
    explicit TPlatformMarket(TWorld& world) : world_(world), state_(world.GameState)
    {
        for (int32_t p = 1; p <= MaxPlatforms; ++p)
            if (IsOnMarketWithName(world.Platforms[p]))
                onMarket_.push_back(p);
    }

    void Run()
    {
        for (int32_t p = 1; p <= MaxPlatforms; ++p)
            RunPlatform(p);
    }

private:
    void RunPlatform(int32_t p)
    {
        TPlatform& platform = world_.Platforms[p];
        if (platform.Price > PlatformPriceCeiling)
            platform.Price = PlatformPriceCeiling;
        if (TrimChar(platform.Name.View(), ' ').empty())
            return;
        // A stopped platform has its weekly sales cleared so that old figures do not linger; one
        // that is neither on the market nor stopped keeps what it has.
        if (platform.OnMarket != 0 && platform.Stopped == 0)
            Sell(p, platform);
        else if (platform.Stopped != 0)
            std::fill(platform.WeekSales.begin(), platform.WeekSales.end(), 0);
        if (platform.OnMarket != 0)
            CountLowSales(platform);
    }

    // Carries one amount, v, through all steps: base value, launch bonus, rank penalty, demand,
    // and the price check for the player. Only SellInRegions turns it into units, and delivery or
    // the price move must follow because both use those results.
    void Sell(int32_t p, TPlatform& platform)
    {
        const bool playerMade = platform.PlayerMade != 0;
        int64_t v = 0;
        if (playerMade) {
            v = 1;
            GrowImageWithSales(platform);
        } else {
            // This may stop the platform. It still sells in the current week, but its price is
            // then left alone.
            CountLosses(platform);
        }
        // The amount is multiplied by the appeal, so 0 would wipe it out. CountLosses has already
        // seen the unraised value.
        if (platform.Appeal < 1)
            platform.Appeal = 1;
        // Score 20, popularity 40 and the year 1990 give 8000 + 2000 + 1500 = 11500; with appeal
        // 50 the next step makes that 115 * 50 = 5750.
        v += int64_t{platform.Score} * 400 + int64_t{platform.Popularity} * 50 +
             int64_t{world_.Run.CurrentYear - 1975} * 100;
        v = (v / 100) * platform.Appeal;
        // Must be read before SellInRegions books the week's profit, as MovePrice looks for cash
        // limits passed in between.
        const int32_t cashBefore = platform.MakerCash;
        v = Launch(platform, v);
        // From rank 4 down, each rank costs 300: at rank 4 an amount of 1500 falls to 300. At rank
        // 5 it would be 0, so a small amount of 100 less a random part takes its place.
        if (platform.ScoreRank > 3 && v > 1000) {
            v -= int64_t{platform.ScoreRank} * 300;
            if (v < 100)
                v = 100 - world_.Random.Next(40);
        }
        std::string name;
        PlatformNameOf(world_, p, name);
        v = AddDemand(platform, v);
        if (playerMade)
            v = PriceAgainstCost(platform, v);
        SellInRegions(p, platform, KnownIn(world_, p, name), v);
        if (playerMade)
            DeliverFromWarehouse(p, platform);
        else if (platform.Stopped == 0)
            MovePrice(platform, cashBefore);
    }

    void GrowImageWithSales(const TPlatform& platform)
    {
        const int32_t weeks = platform.WeeksOnMarket;
        // Leaves weeks 10, 20 and so on up to 200.
        if (weeks % 10 != 0 || weeks <= 8 || weeks >= 208)
            return;
        // The limits add up: 300000 units pass two of them, so each region gets two draws. The
        // bound of 255 keeps the byte from wrapping.
        for (int32_t threshold : {100000, 250000, 500000})
            if (platform.UnitsSold > threshold)
                for (uint8_t& image : state_.HardwareImage)
                    image = static_cast<uint8_t>(std::min(image + world_.Random.Next(2), 255));
    }

    // OnMarket stays set, so a stopped platform is still scored and ranked. The reason must bring
    // its own full stop.
    void StopPlatform(TPlatform& platform, const std::string& reason)
    {
        platform.Stopped = 1;
        AddWorldMilestone(world_, world_.Run.CurrentWeek,
                          "Production of " + TrimChar(platform.Name.View(), ' ') +
                              " was stopped due to " + reason);
    }

    void CountLosses(TPlatform& platform)
    {
        const std::string name = TrimChar(platform.Name.View(), ' ');
        // Very low cash counts as a loss whatever the appeal; low appeal counts whatever the cash,
        // which only decides the reason given. Nothing here resets the count, so bad weeks add up
        // even when good ones lie between. It stays at 255 rather than wrapping, so the tests for
        // exactly 5 and 10 cannot come true a second time that way.
        if ((platform.Appeal <= 5 && platform.MakerCash < 1700000) ||
            platform.MakerCash < -1000000) {
            platform.LossWeeks = static_cast<uint8_t>(std::min(platform.LossWeeks + 1, 255));
            if (platform.LossWeeks == 5 && platform.UnitsSold > 500000)
                AddNews(world_, nkFinancial, "Financial problems",
                        "Creators of " + name +
                            " is in deep financial troubles, although good sales.");
            if (platform.LossWeeks == 10)
                StopPlatform(platform, "financial troubles.");
        } else if (platform.Appeal <= 5) {
            platform.LossWeeks = static_cast<uint8_t>(std::min(platform.LossWeeks + 1, 255));
            if (platform.LossWeeks == 10)
                StopPlatform(platform, "declining sales.");
        }
    }

    // A new platform takes part of the buyers waiting for new hardware.
    int64_t Launch(const TPlatform& platform, int64_t v)
    {
        if (platform.WeeksOnMarket >= 8)
            return v;
        // Cheap newcomers gain more: a price of 600 adds 1400, while anything from 1800 up adds
        // 200.
        v += std::max(2000 - platform.Price, 200);
        if (state_.ReplacementDemand < 2) {
            state_.ReplacementDemand = 1;
        } else if (platform.MarketRank >= 1) {
            // An unranked platform takes no share of the waiting buyers.
            const int32_t taken = (state_.ReplacementDemand / (platform.MarketRank * 3)) * 2;
            // With 30000 waiting, market rank 1 takes 30000 / 3 * 2 = 20000 and leaves 10000 for
            // later platforms; rank 2 would take 10000.
            v += taken;
            state_.ReplacementDemand -= taken;
        }
        return v;
    }

    int64_t AddDemand(const TPlatform& platform, int64_t v)
    {
        if (v <= 0)
            return v;
        const int32_t demand = state_.HwDemand;
        // The tech level must beat 800 plus a random part, so platforms just above 800 get this
        // share only in some weeks.
        if (world_.Random.Next(75) + 800 < platform.TechLevel)
            v += demand / 5;
        // The 30 percent also covers the demand share just added, but not the two shares below.
        if (state_.Location > 1)
            v += v * 30 / 100;
        if (platform.WeeksOnMarket < 104 && platform.TechLevel > 950)
            v += demand / 5;
        if (platform.WeeksOnMarket < 208 && platform.ScoreRank < 4 && platform.TechLevel > 750)
            v += demand / 10;
        // A third of the amount, rounded down, plus 1, so a positive amount never drops to 0 here:
        // 1 stays 1 and 7500 becomes 2501.
        return (v + 3) / 3;
    }

    // The smallest amount that still sells is set apart from the divisor: with divisor 50 and
    // smallest 51, an amount of 50 gives 0, not 1.
    static int64_t DivideOrNothing(int64_t v, int64_t divisor, int64_t smallest)
    {
        return v < smallest ? 0 : v / divisor;
    }

    // The player's price against the unit cost: the dearer, the fewer sold.
    static int64_t PriceAgainstCost(const TPlatform& platform, int64_t v)
    {
        // The tests build on each other. A price above four times the cost meets all four, and
        // 100000 shrinks to 2000, 100, 20 and 10. The unit cost is the stored one;
        // DeliverFromWarehouse renews it later in the week.
        const int64_t price = platform.Price;
        const int64_t cost = platform.UnitCost;
        if (price > 4 * cost)
            v = DivideOrNothing(v, 50, 51);
        if (price > 3 * cost)
            v = DivideOrNothing(v, 20, 20);
        if (price > 2 * cost)
            v = DivideOrNothing(v, 5, 5);
        if (price > cost * 3 / 2)
            v = DivideOrNothing(v, 2, 3);
        for (const TCostCut& cut : MarginCuts)
            if (price - cost > cut.Margin && cost < cut.CostLimit &&
                platform.TechLevel < cut.TechLimit)
                v = v < 3 ? 0 : v * cut.Percent / 100;
        // Takes off a tenth of the margin as a percentage: a margin of 300 at cost 500 loses 30
        // percent. The lower bound of 0 matters for margins above 1000.
        if (v > 0 && price - cost > 100 && cost > 400)
            v = std::max<int64_t>(v - ((price - cost) / 10) * v / 100, 0);
        return v;
    }

    void SellInRegions(int32_t p, TPlatform& platform, const TKnownIn& known, int64_t v)
    {
        for (int32_t k = 1; k <= RegionCount; ++k) {
            // Regions from 8 up open in 1991; until then their figures are held at 0.
            if (k >= 8 && world_.Run.CurrentYear <= 1990) {
                platform.WeekSales[k] = 0;
                continue;
            }
            // The division comes first, so only full hundreds count: 250 becomes 300, and less
            // than 100 becomes 0.
            int64_t vk = KnownInRegion(known, k) ? (v / 100) * 150 : v;
            if (vk > 0) {
                // A market share of 30 for the platform's kind leaves 80 percent; only a share
                // above 50 raises the sales.
                vk = (KindShare(state_, platform) + 50) * vk / 100;
                const int64_t consumers =
                    turn::TableNumber(RegionConsumerShare[static_cast<size_t>(k)][1]);
                vk = k == 2 ? (consumers * vk + 15) / 100 : consumers * vk / 100;
            }
            if (vk > 10) {
                // Rivals with a lower number have already moved their price this week, and the
                // comparison sees the new one. A result of 15 or less costs nothing.
                const int32_t competition = Competitiveness(p, k);
                if (competition > 15)
                    vk -= vk * competition / 100;
            }
            // Again only full hundreds sell: 450 in a region with market 70 gives 4 * 70 = 280
            // units.
            const int32_t sold = Clamp32((vk / 100) * state_.RegionMarket[k]);
            platform.WeekSales[k] = sold;
            // Other makers book their margin at once, which is a loss when the price is below the
            // cost. The player's money waits for DeliverFromWarehouse.
            if (platform.PlayerMade == 0)
                Add32(platform.MakerCash,
                      int64_t{sold} * (int64_t{platform.Price} - platform.UnitCost));
            // For the player this counts the units wanted; DeliverFromWarehouse takes back those
            // it cannot supply.
            Add32(platform.UnitsSold, sold);
        }
    }

    // The player's platform sells what the warehouse holds. Units that could
    // not be delivered do not count as sold.
    void DeliverFromWarehouse(int32_t p, TPlatform& platform)
    {
        platform.UnitCost = PlatformUnitCost(world_, p);
        const int64_t margin = int64_t{platform.Price} - platform.UnitCost;
        for (int32_t k = 1; k <= RegionCount; ++k) {
            // Asked again for each region because the deliveries draw on the same stock, so lower
            // regions are served first. With 100 in stock and 60, 70 and 10 wanted, region 1 gets
            // 60, region 2 gets 40, and region 3 finds nothing and raises the shortage flag.
            const int32_t stock = WarehouseStock(world_, p, 0, ptPlatform);
            int32_t& sold = platform.WeekSales[k];
            const int32_t wanted = sold;
            if (stock < 1) {
                sold = 0;
                world_.Run.PlatformStockShortage = 1;
            } else if (stock < sold) {
                sold = stock;
            }
            if (sold < wanted)
                Add32(platform.UnitsSold, -(int64_t{wanted} - sold));
            if (sold <= 0)
                continue;
            const int64_t income = int64_t{sold} * platform.Price;
            state_.Cash += income;
            turn::AddToYear(state_.YearIncome, world_.Run.CurrentYear, income);
            // The tax is only noted as owed here; the full income has gone to cash. A margin of 1
            // or less owes none.
            if (margin > 1)
                Add32(state_.UnpaidTax, int64_t{state_.TaxPercent} * (sold * margin) / 100);
            Add32(platform.MakerCash, income);
            TakeFromWarehouse(world_, p, 0, ptPlatform, sold);
            Add32(platform.RegionUnitsSold[k], sold);
        }
    }

    void MovePrice(TPlatform& platform, int32_t cashBefore)
    {
        const int64_t margin = int64_t{platform.Price} - platform.UnitCost;
        const int32_t rank = platform.ScoreRank;
        const int32_t cash = platform.MakerCash;
        if (world_.Run.CurrentWeek % 10 == 0 && margin > 250)
            platform.Price -= RandomPriceCut(world_.Random, 20, 20);
        // The margin is worked out afresh since the cut above may have changed the price. The cuts
        // here add up: rank 4 with cash of 35000000 meets all three cash tests below.
        if (rank > 1 && int64_t{platform.Price} - platform.UnitCost > 100)
            platform.Price -= RandomPriceCut(world_.Random, 20, 20);
        if (rank > 3 && cash > 3000000)
            platform.Price -= RandomPriceCut(world_.Random, 20, 20);
        if (rank > 2 && cash > 10000000)
            platform.Price -= RandomPriceCut(world_.Random, 20, 20);
        if (rank > 1 && cash > 30000000)
            platform.Price -= RandomPriceCut(world_.Random, 20, 20);
        // A maker short of cash raises a low price instead, which can offset a cut made above.
        if (cash < 2000000 && platform.Price < 700)
            platform.Price += RandomPriceCut(world_.Random, 20, 20);
        // Compares cash before and after this week's sales, so a limit triggers in the week it is
        // passed and not while cash merely stays above it.
        for (const TPriceCut& cut : CashPriceCuts)
            if (cashBefore < cut.Cash && cash > cut.Cash && rank > 3 &&
                platform.Price > cut.PriceAbove)
                platform.Price -= RandomPriceCut(world_.Random, cut.Base, cut.Spread);
        if (platform.Price < 150)
            platform.Price = 150 - world_.Random.Next(25);
    }

    static void CountLowSales(TPlatform& platform)
    {
        // Regions 1 to 3 alone decide, and the sum is widened to 64 bits before adding.
        const int64_t mainRegions =
            int64_t{platform.WeekSales[1]} + platform.WeekSales[2] + platform.WeekSales[3];
        if (mainRegions > 10)
            return;
        platform.LowSalesWeeks = static_cast<uint8_t>(std::min(platform.LowSalesWeeks + 1, 255));
        if (platform.LowSalesWeeks <= 15)
            platform.LowSalesWeeks = 0;
    }

    // PlatformCompetitiveness over the platforms on the market, which no
    // step of the week takes off it (stops are seen as they happen).
    int32_t Competitiveness(int32_t p, int32_t region) const
    {
        return CompetitivenessAmong(world_, p, region, onMarket_);
    }

    // Both references point into the same world, which must outlive this object.
    TWorld& world_;
    TGameState& state_;
    std::vector<int32_t> onMarket_;
};

} // namespace

int32_t AverageHardwareImage(const TWorld& world)
{
    // The same opening of the later regions as in SellInRegions: up to 1990 only the first 7 count
    // in the average.
    const int32_t regions = world.Run.CurrentYear > 1990 ? RegionCount : 7;
    int32_t sum = 0;
    for (int32_t region = 1; region <= regions; ++region)
        sum += world.GameState.HardwareImage[region];
    return sum / regions;
}

void PlatformScore(TWorld& world)
{
    const int32_t image = AverageHardwareImage(world);
    for (TPlatform& platform : world.Platforms) {
        // Cleared first, so platforms off the market or without a name end with score 0.
        platform.Score = 0;
        if (!IsOnMarketWithName(platform))
            continue;
        // Tech level 600, appeal 50 and popularity 40 give 6000 + 5100 + 4100 = 15200; at a price
        // of 300 the score is 50. Tech levels below 450 all count as 50 points over 400.
        int64_t s = int64_t{std::max(platform.TechLevel - 400, 50)} * 30 +
                    (int64_t{platform.Appeal} + 1) * 100 + (int64_t{platform.Popularity} + 1) * 100;
        if (platform.PlayerMade != 0 && s > 8) {
            s -= 8;
            // The image scales the player's score: an average of 40 gives 44 / 4 = 11, which the
            // division by 10 turns into a factor of 1.1.
            s = ((image + 4) / 4) * s;
            s = s > 10 ? s / 10 : 1;
        }
        // A price of 0 would be a damaged record: it counts as 1.
        s /= std::max(platform.Price, 1);
        // The lower bound keeps each platform on the market apart from the 0 of the others.
        platform.Score = static_cast<int32_t>(std::clamp<int64_t>(s, 1, 200));
    }
}

// Sets ScoreRank from a worth made of score, units sold and games. MarketRank is only read here,
// to fill the desktop list.
void RankPlatforms(TWorld& world, bool)
{
    std::vector<int32_t> active;
    std::vector<int64_t> worth;
    for (int32_t p = 1; p <= MaxPlatforms; ++p) {
        const TPlatform& platform = world.Platforms[p];
        if (!IsOnMarketWithName(platform))
            continue;
        active.push_back(p);
        // Score 50 with 1000000 units sold and 30 games is worth 50 + 20 + 1 + 3 = 74.
        worth.push_back(int64_t{platform.Score} + platform.UnitsSold / 50000 + 1 +
                        platform.GameCount / 10);
    }
    std::array<int32_t, ListedPlatforms> listed{};
    for (size_t i = 0; i < active.size(); ++i) {
        int32_t rank = 1;
        // The rank is one more than the number of better platforms, and equal worth goes to the
        // lower number, so no two share a place: worths 74, 80 and 74 get ranks 2, 1 and 3.
        for (size_t j = 0; j < active.size(); ++j)
            if (worth[j] > worth[i] || (worth[j] == worth[i] && j < i))
                ++rank;
        TPlatform& platform = world.Platforms[active[i]];
        platform.ScoreRank = static_cast<uint8_t>(std::min(rank, 255));
        if (platform.MarketRank >= 1 && platform.MarketRank <= ListedPlatforms)
            listed[static_cast<size_t>(platform.MarketRank - 1)] = active[i];
    }
    // While catching up the desktop keeps its previous list. Slots without a platform hold 0.
    if (!world.Run.CatchingUp())
        world.Desktop.ListedPlatforms = listed;
}

int32_t PlatformCompetitiveness(const TWorld& world, int32_t platform, int32_t region)
{
    // Gathers its own list, so it can be called without a TPlatformMarket.
    std::vector<int32_t> onMarket;
    for (int32_t p = 1; p <= MaxPlatforms; ++p)
        if (IsOnMarketWithName(world.Platforms[p]))
            onMarket.push_back(p);
    return CompetitivenessAmong(world, platform, region, onMarket);
}

int32_t WeeklyHardwareDemand(const TWorld& world)
{
    using Base = decltype(world.GameState.WeeklyMarketBase);
    // Weeks before the table read its first entry and weeks after it the last, so the look back
    // below needs no check of its own.
    const auto at = [&](int64_t week) {
        return world.GameState.WeeklyMarketBase[std::clamp<int64_t>(week, Base::Low, Base::High)];
    };
    const int64_t week = WeeksSince1977(world.Run);
    // Adds the base of 156 weeks earlier, three years of 52 weeks, to that of the current week.
    return Clamp32(int64_t{at(week - 156)} + at(week));
}

void UpdatePlatformMarket(TWorld& world)
{
    TGameState& state = world.GameState;
    state.HwDemand = WeeklyHardwareDemand(world);
    PlatformScore(world);
    RankPlatformsByPower(world);
    RankPlatforms(world, true);
    // Must come before the run, where new platforms take their share of this demand.
    if (state.ReplacementDemand > ReplacementDemandCap)
        state.ReplacementDemand = ReplacementDemandCap;
    TPlatformMarket(world).Run();
    // Units sold are part of the worth, so the ranks are made again to include this week's sales.
    RankPlatforms(world, false);
}
