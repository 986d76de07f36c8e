/*
 * Builds the status window's contents for one product, found by its key pair. ProductStatusView
 * looks for the product's slot, decides whether the pair means an engine, a platform or a game,
 * checks that the entry exists, and hands over to the view function of that kind. Those functions
 * rely on this: they index the tables without checks of their own and read the Released and Slot
 * fields set beforehand. Text is collected through a small writer that appends styled pieces to
 * the view, and a released game also gets two graphs from the sales history of its slot.
 */
#include "engine/views/product_status_view.h"

#include <algorithm>

#include "engine/turn/game_sales.h"
#include "model/code_sets.h"
#include "model/rules/name_lookups.h"
#include "model/rules/scales.h"
#include "model/rules/warehouse_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr int32_t StatusEngineKind = 2;
// Serves twice: as the mark of an uncharted week and as the value positions are subtracted from
// when the chart line is drawn.
constexpr int32_t OffChartPosition = 255;
constexpr int32_t GraphWeeks = 100;
constexpr int32_t IncomePerPixel = 4000;
constexpr int32_t IncomeZeroLine = 50;
constexpr int32_t MaxMeter = 100;
// The budget buttons: a game not yet released while its price is above
// 30 (or not set); a released one after two years on the market.
constexpr int32_t BudgetAbovePrice = 30;
constexpr int32_t StatusBudgetAfterWeeks = 104;
constexpr int32_t EastEuropeFromYear = 1990;

using TStyle = TProductTextStyle;

// Appends styled pieces to a list owned by the caller. It keeps a reference, so the view's
// RichEdit1 must outlive it. Pair leaves its caption piece open, so the value lands on the same
// line in its own style.
class TTextBlock {
public:
    explicit TTextBlock(std::vector<TProductTextPiece>& pieces) : pieces_(pieces) {}
    void Line(const std::string& text, TStyle style = TStyle::Text)
    {
        pieces_.push_back({text, style, true});
    }
    void Pair(const std::string& caption, const std::string& value)
    {
        pieces_.push_back({caption, TStyle::Text, false});
        pieces_.push_back({value, TStyle::Value, true});
    }
    void Blank() { pieces_.push_back({"", TStyle::Text, true}); }

private:
    std::vector<TProductTextPiece>& pieces_;
};

// Slot 0, meaning the product has no entry, also gives null, so callers must test the result or
// make sure they never read through it.
const TSalesHistory* HistoryOf(const TWorld& world, int32_t slot)
{
    // One history record per product entry; later entries have none.
    if (slot < 1 || slot > MaxSalesHistory)
        return nullptr;
    return &world.GameState.SalesHistory[slot];
}

// Takes 64 bits so that the weekly totals and the earnings differences arrive without narrowing.
std::string Number(int64_t value)
{
    return std::to_string(value);
}

std::string PlatformText(const TWorld& world, int32_t platform)
{
    std::string name;
    PlatformNameOf(world, platform, name);
    return name;
}

// A genre outside the table gives an empty name, so the caption still appears with nothing after
// it.
std::string GenreText(const TWorld& world, int32_t genre)
{
    return TGenreTable::InRange(genre) ? world.Genres[genre].Name.Str() : std::string();
}

std::string ChipText(const TWorld& world, int32_t chip)
{
    return TChipTable::InRange(chip) ? world.Chips[chip].Name.Str() : std::string();
}

void PublisherDeals(const TPlatform& platform, int32_t& deals, int32_t& games)
{
    deals = 0;
    games = 0;
    for (int i = 1; i <= 10; ++i) {
        // Company 0 marks an unused deal row. The rows may have gaps, so the loop goes on to the
        // tenth instead of stopping here.
        if (platform.PublisherDeals[i].Company == 0)
            continue;
        ++deals;
        games += platform.PublisherDeals[i].Games;
    }
}

void Configuration(const TWorld& world, const TPlatform& platform, TTextBlock& text)
{
    text.Line("Configuration :");
    text.Pair("Main CPU :", ChipText(world, platform.MainCpu));
    // The main CPU and the memory get a line in any case; these three chips are listed if their
    // number is above 0.
    if (platform.SecondCpu > 0)
        text.Pair("Sec. CPU :", ChipText(world, platform.SecondCpu));
    if (platform.Gpu > 0)
        text.Pair("Main GPU :", ChipText(world, platform.Gpu));
    if (platform.Spu > 0)
        text.Pair("Main SPU :", ChipText(world, platform.Spu));
    std::string ram;
    RamSizeText(world.Run, world.Run.CurrentYear, platform.Ram, ram);
    text.Pair("Ram      :", ram);
}

void GameView(const TWorld& world, int32_t year, int32_t row, TProductStatusView& view)
{
    const TGameEntry& game = world.Games[year][row];
    view.Label_projectName = game.Title.Str();
    view.LBL_expence = Number(game.Expenses);
    view.LBL_sales = Number(game.UnitsSold);
    // Widened before the subtraction, since a large negative result could overflow 32 bits.
    view.LBL_Earn = Number(int64_t{game.UnitsSold} - game.Expenses);
    view.LBL_price = Number(game.Price);
    view.Edit1 = view.LBL_price;
    view.lbl_hw_cost = "0";
    view.QProgressBar2_hypemeter = std::clamp(game.Hype, 0, MaxMeter);
    view.LBL_stock = Number(WarehouseStock(world, year, row, ptGame));
    TTextBlock text(view.RichEdit1);
    if (!view.Released) {
        view.dxContainer4 = true;
        // A price of 31 enables the buttons and 30 does not; 0 counts as not set and enables them
        // too.
        view.BudgetEnabled = game.Price > BudgetAbovePrice || game.Price == 0;
        std::string company;
        CompanyName(world, game.Company, company);
        text.Line("Publisher     : " + company);
        text.Line("Platform      : " + PlatformText(world, game.Platform));
        text.Line("Genre         : " + GenreText(world, game.Genre));
        text.Blank();
        std::string rating;
        ReviewScoreText(game.Rating, true, rating);
        text.Line("Rating : " + rating);
        // An unreleased game ends here, so its graphs stay empty and the graph panel stays hidden.
        return;
    }
    view.dxContainer5 = true;
    // Both conditions must hold, and both limits are exclusive: a price of 31 after 105 weeks
    // qualifies, but not after 104. Unlike before release, a price of 0 does not.
    view.BudgetEnabled =
        game.Price > BudgetAbovePrice && game.WeeksOnMarket > StatusBudgetAfterWeeks;
    int64_t week = 0;
    for (int r = 1; r <= RegionCount; ++r)
        week += game.WeekSales[r];
    // Used for the left column, where a fixed width of 9 keeps the right column's captions in
    // line.
    const auto region = [&](int r) { return FitToWidth(Number(game.WeekSales[r]), 9, ' '); };
    text.Line("Units on stock      : " + view.LBL_stock);
    text.Line("Current week sales  : " + Number(week));
    // A game that sells nothing says why, so an empty week is not a riddle.
    if (const std::string reason = NoSalesReason(world, game); !reason.empty())
        text.Line(reason);
    text.Line("US          : " + region(1) + "France      : " + Number(game.WeekSales[5]));
    text.Line("Asia        : " + region(2) + "UK          : " + Number(game.WeekSales[6]));
    text.Line("Scandinavia : " + region(3) + "S. Europe   : " + Number(game.WeekSales[7]));
    text.Line("Germany     : " + Number(game.WeekSales[4]));
    // Before 1990 these two regions have no line, but the week total above includes their sales
    // all the same.
    if (world.Run.CurrentYear >= EastEuropeFromYear)
        text.Line("E. Europa   : " + region(8) + "Russia      : " + Number(game.WeekSales[9]));
    text.Blank();
    // The units line divides the field by 50, while LBL_sales and LBL_Earn use it undivided: a
    // value of 1000 reads as 20 units here and as 1000 there.
    text.Line("Number of units sold : " + Number(game.UnitsSold / 50));
    // A signed publisher is kept by its company number, the row of the
    // company grid (the key the release table names companies by).
    std::string publisher = world.GameState.CompanyName.Str();
    // The player's own company name is the default; it is cleared first so that it cannot remain
    // if the lookup writes nothing.
    if (game.PublishedByPlayer == 0) {
        publisher.clear();
        CompanyName(world, game.Company, publisher);
    }
    text.Line("Publisher  : " + publisher);
    text.Line("Platform   : " + PlatformText(world, game.Platform) + " - " +
              "Genre      : " + GenreText(world, game.Genre));
    text.Blank();
    text.Line("Released for weeks : " + Number(game.WeeksOnMarket));
    text.Line("Overall Best chart position : " + Number(game.BestChartPosition));
    text.Blank();
    std::string fans;
    FanBaseText(game.Fans, fans);
    text.Line("Game Fans : " + fans);
    // Both graphs are looked up by slot, so a game without a Products entry gets two empty lines.
    view.SW_sales_img = ChartLine(world, view.Slot);
    view.SW_income_img = IncomeLine(world, view.Slot);
}

void PlatformView(const TWorld& world, int32_t index, TProductStatusView& view)
{
    const TPlatform& platform = world.Platforms[index];
    view.Label_projectName = platform.Name.Str();
    view.LBL_expence = Number(platform.ProductionSpending);
    view.LBL_sales = Number(platform.MakerCash);
    view.LBL_Earn = Number(int64_t{platform.MakerCash} - platform.ProductionSpending);
    view.lbl_hw_cost = Number(platform.UnitCost);
    view.LBL_price = Number(platform.Price);
    view.Edit1 = view.LBL_price;
    // The meter is the average of the two values, rounded by integer division: 80 and 55 give 67.
    // The clamp keeps it within 0..100.
    view.QProgressBar2_hypemeter =
        std::clamp((platform.Popularity + platform.Appeal) / 2, 0, MaxMeter);
    view.LBL_stock = Number(WarehouseStock(world, index, 0, ptPlatform));
    view.BMPButton2 = !view.Released;
    view.BMPButton3 = true;
    view.BMPButton4 = true;
    // Follows the platform's own OnMarket flag, not the Released state that decides the "Release"
    // button.
    view.BMPButton5 = platform.OnMarket != 0;
    int32_t deals = 0;
    int32_t games = 0;
    PublisherDeals(platform, deals, games);
    TTextBlock text(view.RichEdit1);
    if (!view.Released) {
        text.Line("Product Info", TStyle::Header);
        text.Line("Publisher Deals  ", TStyle::Bold);
        text.Line("Number of deals      : " + Number(deals));
        text.Line("Total game releases  : " + Number(games));
        text.Blank();
        Configuration(world, platform, text);
        return;
    }
    int64_t week = 0;
    int64_t elsewhere = 0;
    for (int r = 1; r <= RegionCount; ++r) {
        week += platform.WeekSales[r];
        // Regions 1 and 2 have their own lines below, so the rest are summed from 3 on.
        if (r >= 3)
            elsewhere += platform.RegionUnitsSold[r];
    }
    const int32_t home = world.GameState.Location;
    text.Line("Current week sales         : " + Number(week));
    text.Line("Total number of units sold : " + Number(platform.UnitsSold));
    text.Line("In US                      : " + Number(platform.RegionUnitsSold[1]));
    text.Line("In Asia                    : " + Number(platform.RegionUnitsSold[2]));
    text.Line("In EU + Others             : " + Number(elsewhere));
    // This repeats a figure and adds nothing to the total: with home region 4, its units are also
    // part of "In EU + Others". A location outside the regions shows 0.
    text.Line("In Home region             : " +
              Number(home >= 1 && home <= RegionCount ? platform.RegionUnitsSold[home] : 0));
    text.Line("Publisher Deals  ", TStyle::Bold);
    text.Line("Number of deals        : " + Number(deals));
    text.Line("Game releases in deals : " + Number(games));
    text.Blank();
    text.Line("Games released for platform : " + Number(platform.GameCount));
    text.Blank();
    Configuration(world, platform, text);
}

// The key pair is read as platform and genre here. Money, price and stock labels are left empty,
// as an engine sets none of them.
void EngineView(const TWorld& world, int32_t platform, int32_t genre, TProductStatusView& view)
{
    const TEngine& engine = world.GameState.Engines[platform][genre];
    view.Label_projectName = "Engine : " + engine.Name.Str();
    view.dxContainer3 = true;
    view.dxButton2 = true;
    TTextBlock text(view.RichEdit1);
    text.Pair("Platform      : ", PlatformText(world, platform));
    text.Pair("Genre         : ", GenreText(world, genre));
    text.Pair("Core level    : ", Number(engine.PlatformCodeLevel));
    text.Pair("Genre level   : ", Number(engine.GenreLevel));
    text.Pair("Updated       : ", Number(engine.UpdateLevel));
    text.Pair("Engine score  : ", Number(engine.Score));
}

} // namespace

int32_t ProductSlotOf(const TWorld& world, int32_t key, int32_t row)
{
    for (int32_t slot = 1; slot <= MaxProducts; ++slot) {
        const TProductRef& product = world.GameState.Products[slot];
        // The first matching slot wins. The kind is not compared, so the caller has to look at it
        // afterwards.
        if (product.Year == key && product.Game == row)
            return slot;
    }
    return 0;
}

int32_t ChartedWeeks(const TWorld& world, int32_t slot)
{
    const TSalesHistory* history = HistoryOf(world, slot);
    if (!history)
        return 0;
    // Searching back from week 100 finds the last charted week, and uncharted weeks before it
    // still count: positions 10, 255, 20 followed by zeros give 3.
    int32_t week = GraphWeeks;
    while (week > 0 &&
           (history->ChartPos[week] == OffChartPosition || history->ChartPos[week] == 0))
        --week;
    return week;
}

std::vector<TGraphSegment> ChartLine(const TWorld& world, int32_t slot)
{
    std::vector<TGraphSegment> line;
    const TSalesHistory* history = HistoryOf(world, slot);
    const int32_t weeks = ChartedWeeks(world, slot);
    // Position 50 gives 205 / 5 - 2 = 39 and position 100 gives 155 / 5 - 2 = 29. Without a
    // history ChartedWeeks returns 0, so the loop does not run and the null pointer is never read.
    const auto y = [&](int32_t week) {
        return (OffChartPosition - history->ChartPos[week]) / 5 - 2;
    };
    for (int32_t week = 1; week <= weeks; ++week) {
        // Each segment needs the following week as its end point. Positions 50, 100, 0 give one
        // segment, from (2, 39) to (4, 29), and week 2 then stops at the 0.
        if (history->ChartPos[week + 1] == 0)
            break;
        line.push_back({2 * week, y(week), 2 * (week + 1), y(week + 1)});
    }
    return line;
}

std::vector<TGraphSegment> IncomeLine(const TWorld& world, int32_t slot)
{
    std::vector<TGraphSegment> line;
    const TSalesHistory* history = HistoryOf(world, slot);
    if (!history)
        return line;
    const auto y = [&](int32_t week) {
        // An income of 20000 gives y = 45, above the zero line, and a loss of 8000 gives 52, below
        // it. Amounts under 4000 either way stay on the line at 50.
        return IncomeZeroLine - history->WeeklyIncome[week] / IncomePerPixel;
    };
    // Ends at week 99, because each step also reads the week after it. Income that comes after a
    // zero week is not drawn.
    for (int32_t week = 1; week < GraphWeeks; ++week) {
        if (history->WeeklyIncome[week + 1] == 0)
            break;
        line.push_back({week, y(week), week + 1, y(week + 1)});
    }
    return line;
}

TProductStatusView ProductStatusView(const TWorld& world, int32_t key, int32_t row)
{
    TProductStatusView view;
    // Set before any return, so a view with Exists false can still carry a slot.
    view.Slot = ProductSlotOf(world, key, row);
    const TProductRef* product = view.Slot > 0 ? &world.GameState.Products[view.Slot] : nullptr;
    // Engines must be told apart first: their row is a genre above 0, which the code further down
    // would take for a game's row. Without a Products entry a pair is never treated as an engine.
    if (product && product->Kind == StatusEngineKind) {
        using TEngineRow = IndexedArray<TEngine, 1, EngineGridSize>;
        if (!TEngineGrid::InRange(key) || !TEngineRow::InRange(row))
            return view;
        view.Exists = view.Engine = view.Released = true;
        EngineView(world, key, row, view);
        return view;
    }
    if (row <= 0) {
        // An empty name counts as no such platform, so an unused table row gives a view with
        // Exists false.
        if (!TPlatformTable::InRange(key) || world.Platforms[key].Name.Str().empty())
            return view;
        view.Exists = view.Platform = true;
        // The slot's flag takes precedence, so a platform whose release is under way still shows
        // as unreleased. The platform's own flag decides when there is no slot.
        view.Released =
            product ? product->Released != 0 : world.Platforms[key].ReleasedByPlayer != 0;
        PlatformView(world, key, view);
        return view;
    }
    if (!TGameTable::InRange(key) || !TGameYearRows::InRange(row) ||
        world.Games[key][row].Title.Str().empty())
        return view;
    view.Exists = true;
    // Must be set before GameView runs, which picks the release panel or the graph panel by it.
    view.Released = product ? product->Released != 0 : world.Games[key][row].Released != 0;
    GameView(world, key, row, view);
    return view;
}
