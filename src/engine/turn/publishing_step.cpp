/*
 * Turns the publishing department's week into cash, stock and records. Deals and in-house products
 * share the same line records, told apart by the weeks left: a positive count is a rival's game
 * under contract, zero on a running line is the player's own product. Offers are made for games
 * about to be released, and an accepted one books the line first and then the money by the kind of
 * deal chosen. Achievements are read from the finished figures, so they belong after the week's
 * sales and costs.
 */
#include "engine/turn/publishing_step.h"

#include <array>
#include <string>

#include "engine/turn/market_globals.h"
#include "engine/turn/turn_helpers.h"
#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/rules/inbox.h"
#include "model/rules/release_rules.h"
#include "model/rules/team_rules.h"
#include "model/rules/warehouse_rules.h"
#include "model/session_log.h"
#include "model/world.h"

namespace {

constexpr int32_t PlatformUnitsAchievement = 10;
constexpr int32_t YearProfitAchievement = 11;
constexpr int32_t WeekCashAchievement = 12;

struct TSalesMark {
    int32_t Achievement;
    int64_t Units;
};
constexpr std::array<TSalesMark, 5> PlatformSalesMarks = {{
    {5, 1000000},
    {6, 2000000},
    {7, 5000000},
    {8, 10000000},
    {9, 20000000},
}};

// Idle teams can lose one point and busy teams gain up to two; a team of one or none keeps its
// spirit. The gain needs two draws above the present value, so it slows as spirit rises: with
// Next(100) giving 0 to 99, a spirit of 50 passes both draws about 24 times in 100, and one of 99
// cannot pass.
void DriftSpirit(TWorld& world, int32_t team)
{
    TTeam& record = world.GameState.Teams[team];
    const int32_t size = TeamSize(world, team);
    if (size > 1 && record.Task == 0 && record.Spirit > 10 && world.Random.Next(10) < 3)
        --record.Spirit;
    if (record.Spirit < 100 && record.Task != 0 && size > 1 &&
        world.Random.Next(100) > record.Spirit && world.Random.Next(100) > record.Spirit)
        record.Spirit = std::min(record.Spirit + world.Random.Next(3), 100);
}

// The copies a deal must be able to make each week for a game of this score.
int32_t UnitsNeeded(int32_t score)
{
    // The steps add up rather than replace each other. A score of 90 needs 9000 + 1000 + 1000 +
    // 2000 = 13000 copies, a score of 96 needs 9600 + 8000 = 17600.
    int32_t units = score * 100;
    if (score > 80)
        units += 1000;
    if (score > 85)
        units += 1000;
    if (score > 90)
        units += 2000;
    if (score > 95)
        units += 2000;
    if (score > 10)
        units += 2000;
    return units;
}

// The weeks must be above zero: RunPublishingLines reads a running line with no weeks left as an
// in-house product and would not free it.
void BookDeal(TWorld& world, int32_t line, int32_t row, int32_t weeks)
{
    TPublishingLine& publishing = world.GameState.PublishingLines[line];
    world.Games[world.Run.CurrentYear][row].PublishedByPlayer = 1;
    publishing.Running = 1;
    publishing.WeeksLeft = weeks;
    publishing.Year = world.Run.CurrentYear;
    publishing.Game = row;
}

// The whole sum is paid at the start, so the share of later sales is set to zero. The tax is not
// taken from cash here but added to the unpaid tax, which the turn collects in week 52.
void TakeFixedSumDeal(TWorld& world, int32_t line, TGameEntry& game, int32_t weeks, int32_t worth)
{
    TGameState& state = world.GameState;
    game.PlayerPublishingShare = 0;
    state.Cash += worth;
    Add32(state.UnpaidTax, int64_t{turn::RegionTaxPercent(state.Location)} * worth / 100);
    turn::AddToYear(state.YearIncome, world.Run.CurrentYear, worth);
    turn::AddToYear(state.YearPublisherIncome, world.Run.CurrentYear, worth);
    if (world.Program.DesktopCheckBoxes.chk_box_publisher_deals)
        AddInboxMail(world.Run, "Publishing deal",
                     "Publishing on production line " + std::to_string(line) +
                         " has started\r\nThe deal is worth : $" + std::to_string(worth) +
                         "\r\nLength : " + std::to_string(weeks) +
                         " weeks\r\nProduct : " + game.Title.Str());
}

void TakeShareDeal(TWorld& world, int32_t line, TGameEntry& game, int32_t weeks, int32_t worth,
                   int32_t share)
{
    TGameState& state = world.GameState;
    // A share deal pays a third of the fixed sum at once, so a worth of 240000 gives 80000 now,
    // and tax is added for that part alone.
    const int32_t payment = worth / 3;
    game.PlayerPublishingShare = static_cast<uint8_t>(share);
    state.Cash += payment;
    Add32(state.UnpaidTax, int64_t{turn::RegionTaxPercent(state.Location)} * payment / 100);
    AddInboxMail(world.Run, "Publishing deal",
                 "Publishing on production line " + std::to_string(line) +
                     " has started\r\nThe deal is : $" + std::to_string(payment) + " + " +
                     std::to_string(share) + "% of sales\r\nLength : " + std::to_string(weeks) +
                     " weeks\r\nProduct : " + game.Title.Str());
}

// Overwrites whatever the record held. The callers decide whether that is right: marks reached
// once are tested for Reached first, best-ever figures against the stored value.
void Reach(TAchievement& achievement, int32_t year, int32_t week, int64_t value,
           const std::string& product)
{
    achievement.Reached = 1;
    achievement.Year = year;
    achievement.Week = static_cast<uint8_t>(week);
    achievement.Value = Clamp32(value);
    achievement.Product = product;
}

int64_t YearProfit(TGameState& state, int32_t year)
{
    if (!TYearFigures::InRange(year))
        return 0;
    // The first cost is widened to 64 bits so that the whole sum is added in 64 bits and large
    // years do not overflow.
    return int64_t{state.YearIncome[year]} -
           (int64_t{state.YearDevelopmentCost[year]} + state.YearBuildingCost[year] +
            state.YearWages[year] + state.YearPublishingCost[year] + state.YearPerks[year] +
            state.YearLoanCost[year]);
}

} // namespace

void DriftTeamSpirit(TWorld& world)
{
    if (world.Run.CurrentWeek % 5 != 0)
        return;
    for (int32_t team = 1; team <= TeamCount; ++team)
        DriftSpirit(world, team);
}

void RunPublishingLines(TWorld& world)
{
    TGameState& state = world.GameState;
    for (int32_t line = 1; line <= PublishingLineCount; ++line) {
        TPublishingLine& publishing = state.PublishingLines[line];
        if (publishing.Running == 0)
            continue;
        // Weeks left means an outside deal. Its last week, from 1 to 0, clears the line and skips
        // the stock step below, because the rival's game is not made into the player's warehouse.
        if (publishing.WeeksLeft > 0) {
            if (--publishing.WeeksLeft > 0)
                continue;
            publishing.Running = 0;
            publishing.WeeksLeft = 0;
            publishing.Year = 0;
            publishing.Game = 0;
            if (world.Program.DesktopCheckBoxes.chk_box_publisher_deals)
                AddInboxMail(world.Run, "Publishing finished",
                             "Publishing on production line " + std::to_string(line) +
                                 " finished and the line is available");
            continue;
        }
        // A running line without a product has nothing to make.
        if (publishing.Year != 0 && WarehouseFreeSpace(world) >= 0)
            AddToWarehouse(world, publishing.Year, publishing.Game, ptGame,
                           state.PublisherMaxOutput);
    }
}

void OfferPublishingDeals(TWorld& world)
{
    TGameState& state = world.GameState;
    int32_t line = 0;
    // Week 50 is the last for offers because the release week is looked up two weeks ahead in the
    // same year's table, and 50 + 2 is its last week.
    if (world.Run.CurrentWeek < 1 || world.Run.CurrentWeek > 50 || state.PublisherBuilding == 0 ||
        state.OpenLines == 0 || !TGameTable::InRange(world.Run.CurrentYear) ||
        !FindFreePublishingLine(world, line))
        return;
    // Larger output shortens a deal: 20000 copies a week give a divisor of 10, so a score of 85
    // runs 8 weeks. Output below 2000 would give zero, and the return prevents a division by it.
    const int32_t weeksDivisor = state.PublisherMaxOutput / 2000;
    if (weeksDivisor <= 0)
        return;
    for (int32_t row = 1; row <= GameRowsPerYear; ++row) {
        TGameEntry& game = world.Games[world.Run.CurrentYear][row];
        if (game.ReleaseWeek != world.Run.CurrentWeek + 2)
            continue;
        // Output is tested first, so a game the lines cannot supply uses up no random number.
        // After that the team's skill acts as a percentage chance of getting the offer.
        if (state.PublisherMaxOutput <= UnitsNeeded(game.ReviewScore) ||
            world.Random.Next(100) >= PublishingTeamSkill(world))
            continue;
        const int32_t weeks = game.ReviewScore / weeksDivisor;
        // With 8 weeks and a draw of 5000 the worth is 35000 * 8 = 280000. The product is formed
        // in 64 bits before it is clamped.
        const int32_t worth = Clamp32(int64_t{30000 + world.Random.Next(10000)} * weeks);
        const int32_t share = 20 + world.Random.Next(20);
        // A deal of no weeks would hold the line for good as if it were an
        // in-house product: such a game is not offered.
        if (weeks <= 0)
            continue;
        // The choice stays 0, a refusal, while the game is catching up, as nobody is there to
        // answer. A refused game leaves the line free, and the loop goes on to the next one.
        int choice = 0;
        if (!world.Run.CatchingUp())
            choice =
                AskScreen(TPublishingOfferRequest{world.Run.CurrentYear, row, weeks, worth, share});
        if (choice != 1 && choice != 2)
            continue;
        BookDeal(world, line, row, weeks);
        if (choice == 1)
            TakeFixedSumDeal(world, line, game, weeks, worth);
        else
            TakeShareDeal(world, line, game, weeks, worth, share);
        // The search found a single free line, and it is now taken, so a second deal in this call
        // would overwrite the first.
        return;
    }
}

void PayPublisherBuilding(TWorld& world)
{
    TGameState& state = world.GameState;
    if (state.PublisherBuilding == 0)
        return;
    const int32_t upkeep = 2500 + state.PublisherBuilding;
    state.Cash -= upkeep;
    turn::AddToYear(state.YearBuildingCost, world.Run.CurrentYear, upkeep);
}

void ReleasePlayerPlatformPorts(TWorld& world)
{
    LogVerbose(world.Program, "Checking player games releases deals(publisher)");
    // For a product of the platform kind, Year holds the platform's row in the platform table, not
    // a calendar year.
    for (const TProductRef& product : world.GameState.Products) {
        if (product.Year <= 0 || product.Kind != ptPlatform ||
            !TPlatformTable::InRange(product.Year))
            continue;
        if (world.Platforms[product.Year].OnMarket != 0)
            ReleasePublisherPorts(world, product.Year);
    }
}

void RecordCompanyAchievements(TWorld& world)
{
    RecordCompanyAchievements(world, world.Run.CurrentYear, world.Run.CurrentWeek);
}

// After a fast-forward run the turn calls this once per week, latest date first, with the figures
// as they stand at the end of the run. A one-time mark is therefore dated with the latest week,
// and the later calls find it already reached.
void RecordCompanyAchievements(TWorld& world, int32_t year, int32_t week)
{
    TGameState& state = world.GameState;
    auto& achievements = state.Achievements;
    if (!achievements[PlatformUnitsAchievement].Reached) {
        int64_t units = 0;
        for (const TPlatform& platform : world.Platforms)
            if (platform.PlayerMade != 0)
                units += platform.UnitsSold;
        if (units >= 100000000)
            Reach(achievements[PlatformUnitsAchievement], year, week, units, std::to_string(units));
    }
    for (const TPlatform& platform : world.Platforms) {
        if (platform.PlayerMade == 0)
            continue;
        // One call can reach several marks: a platform with 6 million units passes those of 1, 2
        // and 5 million together. Sales must exceed a mark, so exactly 1000000 units do not count.
        for (const TSalesMark& mark : PlatformSalesMarks) {
            TAchievement& achievement = achievements[mark.Achievement];
            if (!achievement.Reached && platform.UnitsSold > mark.Units)
                Reach(achievement, year, week, platform.UnitsSold, platform.Name.Str());
        }
    }
    TAchievement& cash = achievements[WeekCashAchievement];
    if (world.Program.CashChange > cash.Value)
        Reach(cash, year, week, world.Program.CashChange, std::to_string(world.Program.CashChange));
    // In week 1 the clock has just entered the new year, so the year before is complete and its
    // profit can be compared with the best so far.
    if (week == 1 && year > 1980) {
        const int64_t profit = YearProfit(state, year - 1);
        TAchievement& best = achievements[YearProfitAchievement];
        if (profit > best.Value)
            Reach(best, year, week, profit, std::to_string(Clamp32(profit)));
    }
}
