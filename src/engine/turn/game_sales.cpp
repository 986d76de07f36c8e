/*
 * Works out what each game of the current and the three previous years sells in a week, then books
 * the money and places the games in the chart. CalculateSales gathers the weekly lookups in a
 * TSalesContext, lets TChart copy last week's totals, and takes the rows in order through SellRow.
 * A player's game goes on through supply, income, chart and image; a rival's only asks for a
 * place, which PlaceRivals fills in after the last row. WeekSales and UnitsSold hold money here:
 * copies come from dividing by the price. Rows must be worked on in the order TChart recorded
 * them.
 */
#include "engine/turn/game_sales.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/turn/platform_kind_lists.h"
#include "engine/turn/turn_helpers.h"
#include "model/code_sets.h"
#include "model/game_constants.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/rules/calendar_rules.h"
#include "model/rules/inbox.h"
#include "model/rules/name_lookups.h"
#include "model/rules/news_rules.h"
#include "model/rules/scales.h"
#include "model/rules/warehouse_rules.h"
#include "model/session_log.h"
#include "model/text_helpers.h"
#include "model/turn_observer.h"
#include "model/world.h"

namespace {

constexpr int32_t ChartYears = 4;
// The highest value a byte holds, so a position can be cast to one without wrapping. It is also
// the worst position, which lets std::min replace it in BestChartPosition as soon as a game
// charts.
constexpr int32_t NotCharted = 255;
constexpr int32_t InstalledBaseReserve = 15000;
constexpr int32_t LowestRatingThatSells = 51;

// Summed in 64 bits, because the regions are each bounded to 32 bits but their sum is not.
int64_t WeekTotal(const TGameEntry& game)
{
    int64_t total = 0;
    for (int32_t sales : game.WeekSales)
        total += sales;
    return total;
}

// UnitsSold is the total since release, so a game that has sold before still counts here in a week
// without sales.
bool Charts(const TGameEntry& game)
{
    return game.Released != 0 && game.UnitsSold > 0;
}

// Only strictly larger totals are counted, so equal games share a place: 3 greater totals give
// position 4. From 254 on the result stays at 255, the same value as for a game that sold nothing.
int32_t PositionFromCount(int64_t total, int64_t greater)
{
    if (total <= 0)
        return NotCharted;
    return static_cast<int32_t>(std::min<int64_t>(1 + greater, NotCharted));
}

// The count is bounded to the rows the year can hold, so the loops over Games cannot run past its
// end.
int32_t RowsInUse(const TWorld& world, int32_t year)
{
    return std::clamp(world.ReleaseCount[year], 0, GameRowsPerYear);
}

// The chart of the week. A game is compared with the other rows as they
// stand when it is worked on: rows worked on before it with this week's
// figures, the rows after it still with last week's. The rivals' positions
// feed nothing else in the step, so they are worked out together at the end
// from both sets of figures; the player's games, whose position moves the
// software image, are placed at once.
class TChart {
public:
    // Has to run before the first SellRow, which clears WeekSales and with it last week's figures.
    // The rows are stored by year and then row, the same order as the loop in CalculateSales, so
    // that its running number k is also the index in rows_.
    explicit TChart(const TWorld& world, int32_t firstYear, int32_t lastYear)
    {
        size_t count = 0;
        for (int32_t year = firstYear; year <= lastYear; ++year)
            count += static_cast<size_t>(RowsInUse(world, year));
        rows_.reserve(count);
        newCharts_.reserve(count);
        newTotals_.reserve(count);
        for (int32_t year = firstYear; year <= lastYear; ++year)
            for (int32_t row = 1; row <= RowsInUse(world, year); ++row) {
                const TGameEntry& game = world.Games[year][row];
                rows_.push_back({year, row, Charts(game), WeekTotal(game)});
            }
    }

    // The next row has been worked on: its figures of this week.
    void Done(const TGameEntry& game)
    {
        // The place in these vectors is the row number, so this must be called once for every row,
        // including rows that sold nothing, and after SellRow has finished with it.
        newCharts_.push_back(Charts(game));
        newTotals_.push_back(WeekTotal(game));
    }

    // Row k is a rival's selling game with this week's total.
    void Ask(size_t k, int64_t total) { queries_.push_back({k, total}); }

    // The positions of the rivals' games asked for during the week.
    void PlaceRivals(TWorld& world) const
    {
        // The queries arrive with rising k, so each sweep adds a row at most once instead of
        // comparing every pair of games. With five rows and a query for row 2, the first sweep
        // adds rows 0 and 1 with new totals and the second rows 4 and 3 with old ones; row 2
        // itself is in neither.
        std::vector<int64_t> greater(queries_.size(), 0);
        // Rows worked on before each query, with this week's totals.
        TTopTotals before;
        size_t next = 0;
        for (size_t q = 0; q < queries_.size(); ++q) {
            for (; next < queries_[q].k; ++next)
                if (newCharts_[next])
                    before.Add(newTotals_[next]);
            greater[q] += before.CountAbove(queries_[q].total);
        }
        // Rows after each query, with last week's totals.
        TTopTotals after;
        size_t last = rows_.size();
        for (size_t q = queries_.size(); q-- > 0;) {
            // Stops one row after the queried one, which keeps a game from being compared with its
            // own total of last week.
            for (; last > queries_[q].k + 1; --last)
                if (rows_[last - 1].oldCharts)
                    after.Add(rows_[last - 1].oldTotal);
            greater[q] += after.CountAbove(queries_[q].total);
        }
        for (size_t q = 0; q < queries_.size(); ++q) {
            const TEntry& entry = rows_[queries_[q].k];
            TGameEntry& game = world.Games[entry.year][entry.row];
            game.ChartPosition =
                static_cast<uint8_t>(PositionFromCount(queries_[q].total, greater[q]));
            game.BestChartPosition = std::min(game.BestChartPosition, game.ChartPosition);
        }
    }

private:
    struct TEntry {
        int32_t year;
        int32_t row;
        bool oldCharts;
        int64_t oldTotal;
    };
    struct TQuery {
        size_t k;
        int64_t total;
    };

    // The largest totals added so far, as many as a chart position can
    // tell apart: how many of them exceed a total is exact up to that many,
    // and beyond it the position is the last one anyway.
    class TTopTotals {
    public:
        void Add(int64_t total)
        {
            // Only a game that sold something is placed, so a total of
            // nothing never stands above one.
            if (total <= 0)
                return;
            // When full, a total no larger than the smallest is dropped, and otherwise the
            // smallest makes room. The list never holds more than 255 totals, so an insert stays
            // cheap however many games there are.
            if (top_.size() == NotCharted) {
                if (total <= top_.front())
                    return;
                top_.erase(top_.begin());
            }
            top_.insert(std::upper_bound(top_.begin(), top_.end(), total), total);
        }
        int64_t CountAbove(int64_t total) const
        {
            // upper_bound skips equal totals: in 10, 20, 20, 30 only one stands above 20.
            return top_.end() - std::upper_bound(top_.begin(), top_.end(), total);
        }

    private:
        std::vector<int64_t> top_; // ascending
    };

    std::vector<TEntry> rows_;
    std::vector<bool> newCharts_;
    std::vector<int64_t> newTotals_;
    std::vector<TQuery> queries_;
};

// What the step looks up once per week instead of once per game.
struct TSalesContext {
    bool olympicPeriod = false;
    bool worldCupPeriod = false;
    int32_t gameLevel = 1;
    int32_t taxPercent = 0;
    // 60 is the neutral value, as RegionSales divides by 60; it stays in place when the period is
    // outside the season table.
    int32_t seasonFactor = 60;
    // Column of RegionDemandTable (2 computer, 3 console, 4 handheld) of each
    // platform's kind; 0 for a platform in none of the name lists.
    std::array<int32_t, MaxPlatforms + 1> kindColumn{};
    // The Companies record that each row of the company grid names (column
    // 4), or 0.
    std::vector<int32_t> companyOfGridRow;
    // Points at the local chart of CalculateSales and is not owned; it has to be set before the
    // first SellRow.
    TChart* chart = nullptr;
    size_t chartRow = 0; // the row being worked on, in the chart's order
};

// The first list that matches decides, so a name in both the computer and the console list counts
// as a computer.
int32_t KindColumnOfName(const std::string& name)
{
    if (turn::TextContains(turn::ComputerPlatformNames, name))
        return 2;
    if (turn::TextContains(turn::ConsolePlatformNames, name))
        return 3;
    if (turn::TextContains(turn::HandheldPlatformNames, name))
        return 4;
    return 0;
}

// The search of the lists is kept in the world from week to week for the
// name it was made for.
int32_t KindColumn(TWorld& world, int32_t platform)
{
    return world.SalesKindColumns.Get(platform, world.Platforms[platform].Name.View(),
                                      [&world, platform](std::string_view) {
                                          std::string trimmed;
                                          PlatformNameOf(world, platform, trimmed);
                                          return KindColumnOfName(trimmed);
                                      });
}

// Resolves the grid's text once a week, so a sale needs only an index. Empty cells and numbers
// outside the company table leave 0, which PayDeveloper takes as nobody to pay.
std::vector<int32_t> CompaniesOfGrid(const TWorld& world)
{
    const StringTable& grid = world.Database.List_Company;
    std::vector<int32_t> companies(static_cast<size_t>(std::max(grid.RowCount(), 0)), 0);
    for (int row = 0; row < grid.RowCount(); ++row) {
        const std::string cell = TrimChar(grid.Cell(4, row), ' ');
        if (cell.empty())
            continue;
        const int32_t company = turn::TableNumber(cell);
        if (TCompanyTable::InRange(company))
            companies[static_cast<size_t>(row)] = company;
    }
    return companies;
}

TSalesContext MakeContext(TWorld& world)
{
    TSalesContext context;
    const int32_t week = world.Run.CurrentWeek;
    // Both ends are excluded: the Olympic bonus runs in weeks 21 to 49 and the World Cup bonus in
    // weeks 11 to 49.
    context.olympicPeriod = IsOlympicYear(world.Run.CurrentYear) && week > 20 && week < 50;
    context.worldCupPeriod = IsWorldCupYear(world.Run.CurrentYear) && week > 10 && week < 50;
    context.gameLevel = world.GameState.GameLevel;
    context.taxPercent = turn::RegionTaxPercent(world.GameState.Location);
    const int32_t period = WeekPeriod(world.Run, week);
    if (period >= 1 && period <= 13)
        context.seasonFactor = SeasonFactor[period];
    for (int32_t platform = 1; platform <= MaxPlatforms; ++platform)
        context.kindColumn[static_cast<size_t>(platform)] = KindColumn(world, platform);
    context.companyOfGridRow = CompaniesOfGrid(world);
    return context;
}

const TPlatform* PlatformOfGame(const TWorld& world, const TGameEntry& game)
{
    return TPlatformTable::InRange(game.Platform) ? &world.Platforms[game.Platform] : nullptr;
}

// Buyers a game can still find: the platform's installed base less a
// reserve of owners who buy no games.
int64_t ReachableBuyers(const TPlatform* platform)
{
    // The result may be negative: 12000 units sold give -3000, so even a game that has sold
    // nothing is not below it and finds no buyers. INT64_MIN has the same effect for a missing
    // platform.
    return platform ? int64_t{platform->UnitsSold} - InstalledBaseReserve : INT64_MIN;
}

// Shops take no game rated 50 or less, shown as "Poor (1/10)".
bool RatedToSell(const TGameEntry& game)
{
    return game.Rating >= LowestRatingThatSells;
}

int32_t GenrePopularity(const TWorld& world, const TGameEntry& game)
{
    return TGenreTable::InRange(game.Genre) ? world.Genres[game.Genre].Popularity : 0;
}

bool NoAntiPiracy(const TWorld& world, const TGameEntry& game)
{
    return !TPlatformTable::InRange(game.Platform) ||
           world.GameState.AntiPiracy[game.Platform].Level <= 0;
}

void PayDeveloper(TWorld& world, const TSalesContext& context, const TGameEntry& game,
                  int64_t sales)
{
    // The game's Company is a row of the company grid, not an index into Companies, so it is
    // translated through companyOfGridRow first.
    if (game.Company < 0 || static_cast<size_t>(game.Company) >= context.companyOfGridRow.size())
        return;
    const int32_t company = context.companyOfGridRow[static_cast<size_t>(game.Company)];
    if (company > 0)
        Add32(world.Companies[company].Cash, sales);
}

// The sales value of one region, before the rivals' extra boost.
int64_t RegionSales(TWorld& world, const TSalesContext& context, TGameEntry& game,
                    const TPlatform& platform, int32_t region)
{
    const TGameState& state = world.GameState;
    const int32_t level = context.gameLevel;
    const bool playerGame = game.IsPlayerGame != 0;
    // Rating 80 with a draw of 5 gives 65 * 32 * 5 = 10400. Each point above 48 counts the same,
    // so the lowest rating that sells, 51, gets 3 parts where 80 gets 32.
    int64_t w = int64_t{60 + world.Random.Next(10)} * (game.Rating - 48) * 5;
    // A very widespread game loses a rating point in regions 3, 6 and 9, so up to three in a week.
    // The lower rating already counts in the rest of this calculation and in the regions after it.
    if (platform.UnitsSold > 400000 && game.UnitsSold / 50 > platform.UnitsSold / 2 &&
        game.Rating > 75 && region % 3 == 0)
        --game.Rating;
    // The bonus shrinks week by week: the Olympic licence gives 238 percent in week 21 and 182 in
    // week 49, the World Cup licence 171 percent in week 11 and 133 in week 49.
    if (context.olympicPeriod && game.OlympicsLicence)
        w = w * (280 - 2 * world.Run.CurrentWeek) / 100;
    if (context.worldCupPeriod && game.WorldCupLicence)
        w = w * (182 - world.Run.CurrentWeek) / 100;
    // The installed base adds a part that does not depend on a high rating: 1000000 units at level
    // 2 give 100000 / 7 = 14285. Below rating 65 only the rating's percentage of it counts, so 60
    // leaves 8571.
    int64_t base = int64_t{platform.UnitsSold} / 10 / (level + 5);
    if (game.Rating < 65)
        base = game.Rating * base / 100;
    // This is the sum of both parts rounded down to an even number: 10400 and 14285 give 24684.
    w = ((w + base) / 2) * 2;
    // Here and in the next steps the division comes first, so the part below 100 is lost each time
    // and a figure under 100 becomes 0. At level 2, 24684 becomes 246 * 80 = 19680. Multiplying
    // first would change the balance of the game.
    w = (w / 100) * (100 - 10 * level);
    // Piracy costs only the player's games, and only where the platform has no working protection:
    // a Piracy of 20 leaves 80 percent.
    if (playerGame && NoAntiPiracy(world, game))
        w = (w / 100) * (100 - platform.Piracy);
    w = (w / 100) * platform.StillInUse;
    if (playerGame && game.Price < 30)
        w /= 2;
    // Popularity 50 at level 2 leaves 50 + 30 - 20 = 60 percent. In the next line a RegionMarket
    // of 45 gives (45 - 20) * 2 = 50 percent, and one below 20 turns the figure negative, which is
    // why the demand bonus asks for w > 0.
    w = (w / 100) * (GenrePopularity(world, game) + 30 - 10 * level);
    w = (w / 100) * ((state.RegionMarket[region] - 10 * level) * 2);
    if (w > 0) {
        const int32_t column = context.kindColumn[game.Platform];
        // The table entry is a percentage added on top, so an entry of 20 for this region and kind
        // raises 5000 to 6000.
        if (column > 0)
            w += turn::TableNumber(
                     RegionDemandTable[static_cast<size_t>(region)][static_cast<size_t>(column)]) *
                 (w / 100);
    }
    if (game.Rating < 70)
        w = w * game.Rating / 100;
    w = w * context.seasonFactor / 60;
    // New games sell faster: week 1 multiplies by 10 / 5, week 4 by 10 / 8, and from week 5 on
    // nothing is added. The lower bound keeps the divisor at 1 or more, with -3 giving ten times
    // the sales.
    if (game.WeeksOnMarket < 5 && game.WeeksOnMarket > -4)
        w = w * 10 / (game.WeeksOnMarket + 4);
    // A region whose demand has fallen below the level's share (a crash
    // halves it until the next even week) sells nothing: a negative figure
    // would take money from the developer and the player.
    if (w <= 0)
        return 0;
    // Paid before the consumer share and the home bonuses are applied, so the developer's cash
    // follows a different figure from the one stored in WeekSales.
    PayDeveloper(world, context, game, w);
    w = w * turn::TableNumber(RegionConsumerShare[static_cast<size_t>(region)][1]) / 100;
    // The home bonuses build on each other: in region 3, 1000 first becomes 1150, and with a
    // software image of 40 then 1610. Region 2 gets only the 15 percent and region 1 neither.
    if (playerGame && state.Location == region) {
        if (state.Location > 1)
            w += w * 15 / 100;
        if (state.Location > 2)
            w += w * state.SoftwareImage[region] / 100;
    }
    return w;
}

// A rival's figures get a random boost and count towards its sales; this
// runs after every sold region, over all nine regions. A region that holds
// nothing yet gains nothing, so it is passed over without a draw.
void BoostRivalSales(TRandom& random, TGameEntry& game)
{
    for (int32_t region = 1; region <= RegionCount; ++region) {
        if (game.WeekSales[region] == 0)
            continue;
        // A draw of 50 lifts 1000 to 1250; 15 or less leaves the figure as it is. In both cases
        // the figure is added to UnitsSold on every call, so a region sold early in the week is
        // drawn and added again after each later one.
        const int32_t x = 1 + random.Next(99);
        int32_t& sales = game.WeekSales[region];
        if (x > 15)
            sales = Clamp32(sales + (int64_t{sales} * x / 100) / 2);
        Add32(game.UnitsSold, sales);
    }
}

void SellInRegions(TWorld& world, const TSalesContext& context, TGameEntry& game,
                   const TPlatform& platform)
{
    for (int32_t region = 1; region <= RegionCount; ++region) {
        if (!HasFlagBit(static_cast<uint16_t>(game.ReleaseRegions), region))
            continue;
        game.WeekSales[region] = Clamp32(RegionSales(world, context, game, platform, region));
        if (game.IsPlayerGame == 0)
            BoostRivalSales(world.Random, game);
    }
}

// Runs after the regions have been sold, so protection that breaks now affects piracy only in
// later sales. The level belongs to the platform, so several of the player's games on it wear it
// down together, each by 0 to 2 a week. A level of 1 with a draw of 2 is set back to 0 and marked
// cracked.
void WearProtection(TWorld& world, const TGameEntry& game)
{
    if (!TPlatformTable::InRange(game.Platform))
        return;
    TAntiPiracy& protection = world.GameState.AntiPiracy[game.Platform];
    if (protection.Level <= 0)
        return;
    protection.Level -= world.Random.Next(3);
    if (protection.Level <= 0) {
        protection.Cracked = 1;
        protection.Level = 0;
    }
}

// Caps the player's sales to the copies there are; returns the copies left.
int32_t LimitToSupply(TWorld& world, int32_t year, int32_t row, TGameEntry& game)
{
    // A price of 0 counts as 1, which keeps the divisions below valid.
    const int32_t price = std::max<int32_t>(game.Price, 1);
    if (game.PublishedByPlayer == 0) {
        // The publisher's output is a limit for the week and is not reduced in the game. Regions
        // are served in order: with price 40 and output 100, sales of 2400 use 60 copies, and the
        // next region's 2000 would need 50 but is cut to 40 * 40 = 1600. Sales below the price of
        // one copy are left alone and use no stock.
        int64_t stock = game.PublisherOutput;
        for (int32_t& sales : game.WeekSales) {
            if (sales < price)
                continue;
            const int64_t units = sales / price;
            if (stock < units)
                sales = Clamp32(int64_t{price} * std::max<int64_t>(stock, 0));
            stock = std::max<int64_t>(stock - units, 0);
        }
        return Clamp32(stock);
    }
    // Own copies are really taken out of the warehouse, region by region, while the local stock
    // follows along. A region that uses up the last copies has its sales rewritten as whole
    // copies; others keep the amount left over from the division.
    int64_t stock = std::max(WarehouseStock(world, year, row, ptGame), 0);
    for (int32_t& sales : game.WeekSales) {
        if (sales < price)
            continue;
        int64_t units = sales / price;
        if (stock <= units) {
            sales = Clamp32(int64_t{price} * stock);
            units = stock;
        }
        stock = std::max<int64_t>(stock - units, 0);
        TakeFromWarehouse(world, year, row, ptGame, static_cast<int32_t>(units));
    }
    // A result of 0 is what makes FinishPlayerGame send the mail, so it also goes out when the
    // demand used up the stock exactly.
    return Clamp32(stock);
}

void MailShortSupply(TGameRun& run, const TGameEntry& game)
{
    const std::string title = game.Title.Str();
    if (game.PublishedByPlayer == 0)
        AddInboxMail(run, "Insufficient copies",
                     "Your Publisher cannot produce enough copies for the demand of you game " +
                         title +
                         "\r\nFor your next game you should properly get a deal with a bigger "
                         "publisher");
    else
        AddInboxMail(run, "Insufficient copies",
                     "Your Publishing department did not produce enough "
                     "copies for the demand of you game " +
                         title +
                         "\r\nYour might have to up the production of the "
                         "game to keep up with the current demand");
}

void BookPlayerIncome(TWorld& world, const TSalesContext& context, TGameEntry& game)
{
    TGameState& state = world.GameState;
    int64_t sales = WeekTotal(game);
    Add32(game.UnitsSold, sales);
    // The publisher's cut comes off before cash, tax and income are booked, while UnitsSold has
    // already taken the full sales. Sales of 12345 with a share of 30 give 123 * 30 = 3690 to the
    // publisher and 8655 to the player.
    const int64_t publisherCut = (sales / 100) * game.PublisherShare;
    Add32(game.Expenses, publisherCut);
    sales -= publisherCut;
    state.Cash += sales;
    // The tax is only noted as owed here; the cash has received the whole amount.
    Add32(state.UnpaidTax, context.taxPercent * sales / 100);
    turn::AddToYear(state.YearIncome, world.Run.CurrentYear, sales);
}

void GainFans(TRandom& random, TGameEntry& game)
{
    if (game.Rating <= 59 || game.Fans >= 100)
        return;
    // The thresholds add up: above 3000000 all three draws are made, so a game can gain 0 to 3 in
    // a week, and above 500000 only 0 or 1.
    int32_t fans = game.Fans;
    if (game.UnitsSold > 500000)
        fans += random.Next(2);
    if (game.UnitsSold > 1500000)
        fans += random.Next(2);
    if (game.UnitsSold > 3000000)
        fans += random.Next(2);
    game.Fans = static_cast<int16_t>(std::min(fans, 100));
}

// Uses the chart position that RecordHitGame stored just before. The steps can add up: in week 1 a
// review score of 60 and position 160 cost the region two points. Losses stop at 10 and gains at
// 100, and a place above tenth adds a point every week, not only at release.
void MoveSoftwareImage(TWorld& world, const TGameEntry& game)
{
    for (int32_t region = 1; region <= RegionCount; ++region) {
        if (!HasFlagBit(static_cast<uint16_t>(game.ReleaseRegions), region))
            continue;
        uint8_t& image = world.GameState.SoftwareImage[region];
        if (game.ReviewScore < 68 && game.WeeksOnMarket == 1 && image > 10)
            --image;
        if (game.ChartPosition > 150 && game.WeeksOnMarket < 5 && image > 10)
            --image;
        if (game.ReviewScore > 98 && game.WeeksOnMarket == 1 && image < 100)
            image = static_cast<uint8_t>(std::min(image + 3, 100));
        if (game.ChartPosition < 10 && image < 100)
            ++image;
    }
}

void RecordHitGame(TWorld& world, int32_t year, int32_t row, int32_t position);

// The order matters: the image raises the demand before the supply limits it, the income is booked
// on what could be delivered, and the chart sees the same limited figures. Fans need the new
// UnitsSold, and the image the new position.
void FinishPlayerGame(TWorld& world, const TSalesContext& context, int32_t year, int32_t row)
{
    TGameEntry& game = world.Games[year][row];
    WearProtection(world, game);
    for (int32_t region = 1; region <= RegionCount; ++region) {
        int32_t& sales = game.WeekSales[region];
        const int32_t image = world.GameState.SoftwareImage[region];
        // Half the image counts as a percentage, so 1000 with image 40 becomes 1200; an image of
        // 15 or less adds nothing.
        if (image > 15)
            sales = Clamp32(sales + (int64_t{sales} * image / 100) / 2);
    }
    if (LimitToSupply(world, year, row, game) == 0)
        MailShortSupply(world.Run, game);
    BookPlayerIncome(world, context, game);
    RecordHitGame(world, year, row, ChartPosition(world, year, row));
    GainFans(world.Random, game);
    MoveSoftwareImage(world, game);
}

// The publishing share and the engine royalty are each taken from the full week total, so one game
// can pay both. Sales of 50000 with shares of 10 and 5 bring 5000 and 2500. For a rival this total
// already includes the random boosts.
void PayShares(TWorld& world, const TSalesContext& context, TGameEntry& game)
{
    TGameState& state = world.GameState;
    const int64_t sales = WeekTotal(game);
    if (game.IsPlayerGame == 0 && game.PublishedByPlayer && game.PlayerPublishingShare > 0 &&
        sales > 0) {
        const int64_t share = (sales / 100) * game.PlayerPublishingShare;
        state.Cash += share;
        Add32(state.UnpaidTax, context.taxPercent * share / 100);
        turn::AddToYear(state.YearIncome, world.Run.CurrentYear, share);
        turn::AddToYear(state.YearPublisherIncome, world.Run.CurrentYear, share);
    }
    if (game.UsesPlayerEngine && game.EngineRoyalty > 0) {
        const int64_t royalty = (sales / 100) * game.EngineRoyalty;
        Add32(state.UnpaidTax, context.taxPercent * royalty / 100);
        state.Cash += royalty;
        // Only the engine's own profit record needs a valid grid place; the royalty is booked as
        // cash and income without one.
        if (TEngineGrid::InRange(game.Platform) && game.Genre >= 1 && game.Genre <= EngineGridSize)
            Add32(state.Engines[game.Platform][game.Genre].DealProfit, royalty);
        turn::AddToYear(state.YearIncome, world.Run.CurrentYear, royalty);
    }
}

void AddSalesLine(const TWorld& world, const TGameEntry& game)
{
    std::string company;
    CompanyName(world, game.Company, company);
    std::string platform;
    PlatformNameOf(world, game.Platform, platform);
    CurrentTurnObserver().Line(
        TTurnLine::Sales,
        game.Title.Str() + " - " + std::to_string(game.UnitsSold) + " - " +
            std::to_string(game.WeekSales[1]) + " - " + std::to_string(game.WeekSales[2]) + " - " +
            std::to_string(game.WeekSales[3]) + " - " + std::to_string(game.Rating) + " - w:" +
            std::to_string(game.WeeksOnMarket) + " - " + company + " - " + platform + " - ");
}

void SellRow(TWorld& world, const TSalesContext& context, int32_t year, int32_t row)
{
    TGameEntry& game = world.Games[year][row];
    if (game.Released) {
        if (game.WeeksOnMarket < INT16_MAX)
            ++game.WeeksOnMarket;
    } else if (game.IsPlayerGame && game.Hype > 10) {
        --game.Hype;
    }
    // Cleared before any of the exits below, so a game that stops selling does not keep last
    // week's figures. TChart has already copied what it needs.
    for (int32_t& sales : game.WeekSales)
        sales = 0;
    const TPlatform* platform = PlatformOfGame(world, game);
    const int64_t reachable = ReachableBuyers(platform);
    // A game that has used up its buyers loses a point with a chance of 3 in 5 times 1 in 2, about
    // 30 percent. The rating is tested again right after, so a fall from 51 to 50 stops the sales
    // in the same week.
    if (RatedToSell(game) && game.UnitsSold / 50 > reachable && game.Released &&
        world.Random.Next(5) >= 2)
        game.Rating = static_cast<uint8_t>(game.Rating - world.Random.Next(2));
    // Leaving here also skips the chart, so the game keeps its stored position while its week
    // total is 0.
    if (!platform || !game.Released || !RatedToSell(game) || game.UnitsSold / 50 >= reachable)
        return;
    SellInRegions(world, context, game, *platform);
    if (game.IsPlayerGame == 0) {
        // Asked after the boosts of all regions, so the total matches the one Done records for
        // this row.
        context.chart->Ask(context.chartRow, WeekTotal(game));
    } else if (game.ReleaseYear > 1979) {
        FinishPlayerGame(world, context, year, row);
    }
    PayShares(world, context, game);
    // A game that sold ages too, again with a chance of about 30 percent for a point; this takes
    // effect from the next week on.
    if (world.Random.Next(5) >= 2)
        game.Rating = static_cast<uint8_t>(game.Rating - world.Random.Next(2));
    if (CurrentTurnObserver().WantsLines(TTurnLine::Sales))
        AddSalesLine(world, game);
}

struct TChartMilestone {
    int32_t Achievement;
    int32_t Below; // positions below this reach it
    bool WithNews;
    const char* MilestoneSuffix;
};
// Ordered from the best mark down, because only the first one newly reached is announced.
constexpr std::array<TChartMilestone, 4> ChartMarks = {{
    {4, 2, true, " reached top 1"},
    {3, 4, true, " reached top 3"},
    {2, 11, true, " reached top 10"},
    {1, 21, false, " reached top 20"},
}};

std::string HitNewsText(const TWorld& world, const TChartMilestone& mark, int32_t position)
{
    const std::string company = world.GameState.CompanyName.Str();
    if (mark.Achievement == 4)
        return company + " just had its first game that reached top 1";
    if (mark.Achievement == 3)
        return company + " just had its first game that reached top 3";
    return company + " just had its first game that reached top " + std::to_string(position);
}

void TestChartAchievements(TWorld& world, const TGameEntry& game, int32_t position)
{
    bool written = false;
    for (const TChartMilestone& mark : ChartMarks) {
        TAchievement& achievement = world.GameState.Achievements[mark.Achievement];
        if (position >= mark.Below || achievement.Reached)
            continue;
        // A first hit at position 3 sets the marks for top 3, top 10 and top 20, but only top 3
        // gets the news and the milestone. The lower marks are still set, so a later game cannot
        // announce them as a first.
        if (!written) {
            if (mark.WithNews)
                AddNews(world, nkSoftware, "Hit game", HitNewsText(world, mark, position));
            AddCompanyMilestone(world, world.Run.CurrentWeek,
                                game.Title.Str() + mark.MilestoneSuffix);
            written = true;
        }
        achievement.Reached = 1;
        achievement.Year = world.Run.CurrentYear;
        achievement.Week = static_cast<uint8_t>(world.Run.CurrentWeek);
    }
}

// Entries count from 1, which leaves 0 free to mean that the game is not among the player's
// products; RecordHitGame then changes nothing.
int32_t FindProductEntry(const TWorld& world, int32_t year, int32_t row)
{
    for (int32_t entry = 1; entry <= MaxProducts; ++entry) {
        const TProductRef& product = world.GameState.Products[entry];
        if (product.Year == year && product.Game == row)
            return entry;
    }
    return 0;
}

void RecordHitGame(TWorld& world, int32_t year, int32_t row, int32_t position)
{
    const int32_t entry = FindProductEntry(world, year, row);
    if (entry == 0)
        return;
    TGameEntry& game = world.Games[year][row];
    // The history keeps the first 600 products and their first 200 weeks;
    // later ones are charted without a history.
    if (entry <= MaxSalesHistory && game.WeeksOnMarket >= 1 && game.WeeksOnMarket <= 200) {
        TSalesHistory& history = world.GameState.SalesHistory[entry];
        history.ChartPos[game.WeeksOnMarket] = static_cast<uint8_t>(position);
        history.WeeklyIncome[game.WeeksOnMarket] = Clamp32(WeekTotal(game));
    }
    game.ChartPosition = static_cast<uint8_t>(position);
    // Achievements are tested only when the best position improves. Lower is better, so a game
    // staying at its best place does not run the test again.
    if (game.BestChartPosition > position) {
        game.BestChartPosition = static_cast<uint8_t>(position);
        TestChartAchievements(world, game, position);
    }
}

bool IsGameRow(int32_t year, int32_t row)
{
    return TGameTable::InRange(year) && TGameYearRows::InRange(row);
}

} // namespace

// Compares against the figures as they stand at the moment of the call, so during the sales step
// the result depends on which rows have been worked on. The game itself is left out and equal
// totals do not count. It reads every row of the four years, which is why the rivals go through
// TChart instead.
int32_t ChartPosition(const TWorld& world, int32_t year, int32_t row)
{
    const int64_t total = IsGameRow(year, row) ? WeekTotal(world.Games[year][row]) : 0;
    if (total <= 0)
        return NotCharted;
    int64_t greater = 0;
    const int32_t firstYear = std::max(world.Run.CurrentYear - (ChartYears - 1), FirstGameYear);
    const int32_t lastYear = std::min(world.Run.CurrentYear, LastGameYear);
    for (int32_t y = firstYear; y <= lastYear; ++y)
        for (int32_t r = 1; r <= RowsInUse(world, y); ++r) {
            const TGameEntry& other = world.Games[y][r];
            if ((y != year || r != row) && Charts(other) && WeekTotal(other) > total)
                ++greater;
        }
    return PositionFromCount(total, greater);
}

void CheckHitGames(TWorld& world, int32_t year, int32_t row)
{
    if (IsGameRow(year, row))
        RecordHitGame(world, year, row, ChartPosition(world, year, row));
}

// Changes only the two positions; unlike CheckHitGames it writes no sales history and tests no
// achievements.
void UpdateChartPosition(TWorld& world, int32_t year, int32_t row)
{
    if (!IsGameRow(year, row))
        return;
    TGameEntry& game = world.Games[year][row];
    game.ChartPosition = static_cast<uint8_t>(ChartPosition(world, year, row));
    game.BestChartPosition = std::min(game.BestChartPosition, game.ChartPosition);
}

void CalculateSales(TWorld& world)
{
    if (!world.Run.CatchingUp())
        CurrentTurnObserver().Line(TTurnLine::Status, " Calculating sales.... ");
    // The window is cut to the years the table covers: 1990 looks at 1987 to 1990, but never
    // before FirstGameYear. A current year beyond the table by more than three leaves nothing to
    // do.
    const int32_t firstYear = std::max(world.Run.CurrentYear - (ChartYears - 1), FirstGameYear);
    const int32_t lastYear = std::min(world.Run.CurrentYear, LastGameYear);
    if (firstYear > lastYear)
        return;
    TSalesContext context = MakeContext(world);
    TChart chart(world, firstYear, lastYear);
    context.chart = &chart;
    size_t k = 0;
    for (int32_t year = firstYear; year <= lastYear; ++year) {
        LogVerbose(world.Program, "Checking sales for Releases Y:" + std::to_string(year));
        LogVerbose(world.Program,
                   " Releases that year ::" + std::to_string(world.ReleaseCount[year]));
        // k goes on counting across the years, as TChart numbers its rows in one sequence;
        // starting again each year would give rivals the places of other games.
        for (int32_t row = 1; row <= RowsInUse(world, year); ++row, ++k) {
            context.chartRow = k;
            SellRow(world, context, year, row);
            chart.Done(world.Games[year][row]);
        }
    }
    // Must wait for the last row, because the sweeps need the new totals of all rows before each
    // query.
    chart.PlaceRivals(world);
}

// Repeats the tests of SellRow for a released game, rating first and then buyers, so a change to
// the conditions there has to be made here as well. An empty text means that neither reason
// applies.
std::string NoSalesReason(const TWorld& world, const TGameEntry& game)
{
    if (!game.Released)
        return "";
    if (!RatedToSell(game)) {
        std::string rating;
        ReviewScoreText(game.Rating, true, rating);
        return "No shop sells a game rated " + rating + ".";
    }
    const TPlatform* platform = PlatformOfGame(world, game);
    if (platform != nullptr && game.UnitsSold / 50 >= ReachableBuyers(platform))
        return "Every owner of the platform who buys games has it.";
    return "";
}
