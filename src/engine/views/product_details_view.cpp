/*
 * Turns one entry of the product table into the figures, texts and control switches of a details
 * view, and works out where such a view is placed. ReadyProductView and ReleasedProductView take
 * the same path: Entry checks the slot, then the entry is tried as a game, as a platform and last
 * as an engine, and the first match fills the view. An entry that matches none comes back without
 * figures or text. The text is a list of pieces with a font each, so the order of the appends is
 * the order of the text.
 */
#include "engine/views/product_details_view.h"

#include <algorithm>

#include "engine/turn/game_sales.h"
#include "model/code_sets.h"
#include "model/rules/name_lookups.h"
#include "model/rules/scales.h"
#include "model/rules/warehouse_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr int32_t ProductKindEngine = 2;
constexpr int32_t BudgetPriceAbove = 30;
constexpr int32_t BudgetAfterWeeks = 104;
constexpr int32_t FirstEasternYear = 1990;
constexpr int RegionColumn = 9;
const std::string CRLF = "\r\n";

// Looks up a product number; one outside the table, or an entry whose Year is not in 1..3000,
// gives null. The pointer refers into the world, which keeps ownership, so callers must test it
// and not store it.
const TProductRef* Entry(const TWorld& world, int32_t product)
{
    if (!decltype(TGameState::Products)::InRange(product))
        return nullptr;
    const TProductRef& entry = world.GameState.Products[product];
    if (entry.Year <= 0 || entry.Year > 3000)
        return nullptr;
    return &entry;
}

// Year and Game are the two indices of the Games table, so both are checked before the lookup.
// Null means another kind of product or a bad index.
const TGameEntry* GameOrNull(const TWorld& world, const TProductRef& entry)
{
    if (entry.Kind != ptGame || !TGameTable::InRange(entry.Year) ||
        !TGameYearRows::InRange(entry.Game))
        return nullptr;
    return &world.Games[entry.Year][entry.Game];
}

// For a platform entry the Year field holds the index in Platforms, not a calendar year.
const TPlatform* PlatformOrNull(const TWorld& world, const TProductRef& entry)
{
    if (entry.Kind != ptPlatform || !TPlatformTable::InRange(entry.Year))
        return nullptr;
    return &world.Platforms[entry.Year];
}

std::string Num(int64_t value)
{
    return std::to_string(value);
}

std::string GenreNameOrEmpty(const TWorld& world, int32_t genre)
{
    return genre >= 1 && genre <= MaxGenres ? world.Genres[genre].Name.Str() : std::string();
}

std::string ChipNameOrEmpty(const TWorld& world, int32_t chip)
{
    return chip >= 1 && chip <= MaxChips ? world.Chips[chip].Name.Str() : std::string();
}

void Text(TProductDetailsView& view, const std::string& text)
{
    view.RichEdit1.push_back({text, TTextFont::Text});
}

void GameFigures(const TGameEntry& game, TProductDetailsView& view)
{
    view.LBL_expence = Num(game.Expenses);
    view.LBL_sales = Num(game.UnitsSold);
    // The first operand is widened before the subtraction, so the difference is formed in 64 bits;
    // sales of 5000 and expenses of 8000 show as -3000.
    view.LBL_Earn = Num(int64_t{game.UnitsSold} - game.Expenses);
}

void PlatformFigures(const TPlatform& platform, TProductDetailsView& view)
{
    view.LBL_expence = Num(platform.ProductionSpending);
    view.LBL_sales = Num(platform.MakerCash);
    view.LBL_Earn = Num(int64_t{platform.MakerCash} - platform.ProductionSpending);
    view.lbl_hw_cost = Num(platform.UnitCost);
    view.LBL_price = Num(platform.Price);
    view.Edit1 = view.LBL_price;
    // The mean of popularity and appeal, cut at 100: 70 and 90 give 80, while 150 and 130 give 140
    // and so show as 100.
    view.QProgressBar2_hypemeter = static_cast<int32_t>(
        std::min<int64_t>(100, (int64_t{platform.Popularity} + platform.Appeal) / 2));
    view.HypeSet = true;
}

// The number of the platform's publisher deals and the games they still
// bring.
void Deals(const TPlatform& platform, int32_t& deals, int32_t& games)
{
    deals = 0;
    games = 0;
    // A slot counts as a deal when its company number is not 0, even if it has 0 games left.
    for (const TPublisherDeal& deal : platform.PublisherDeals)
        if (deal.Company != 0) {
            ++deals;
            games += deal.Games;
        }
}

void Engine(const TWorld& world, const TProductRef& entry, TProductDetailsView& view)
{
    using TEngineRow = IndexedArray<TEngine, 1, EngineGridSize>;
    // An engine gets no figures or text, only its identity, switches and name. It is marked as
    // existing before the grid is checked, so an engine outside the grid still counts but gets no
    // name.
    view.Exists = true;
    view.Kind = ProductKindEngine;
    view.Key = entry.Year;
    view.Row = entry.Game;
    view.dxContainer3 = true;
    view.dxButton2 = true;
    view.HypeVisible = false;
    if (TEngineGrid::InRange(entry.Year) && TEngineRow::InRange(entry.Game))
        view.Label_projectName = world.GameState.Engines[entry.Year][entry.Game].Name.Str();
}

} // namespace

std::vector<TTextPiece> PlatformConfiguration(const TWorld& world, const TPlatform& platform)
{
    // A caption and its value are separate pieces because they use different fonts; the line break
    // sits at the end of the value.
    std::vector<TTextPiece> pieces = {
        {"Configuration :" + CRLF, TTextFont::Text},
        {"Main CPU :", TTextFont::Text},
        {ChipNameOrEmpty(world, platform.MainCpu) + CRLF, TTextFont::Value}};
    const std::pair<const char*, int32_t> others[] = {{"Sec. CPU :", platform.SecondCpu},
                                                      {"Main GPU :", platform.Gpu},
                                                      {"Main SPU :", platform.Spu}};
    // The main CPU is listed even when its name is empty, these chips only when one is set. A
    // number above MaxChips still gives the caption, with an empty value.
    for (const auto& [caption, chip] : others)
        if (chip > 0) {
            pieces.push_back({caption, TTextFont::Text});
            pieces.push_back({ChipNameOrEmpty(world, chip) + CRLF, TTextFont::Value});
        }
    // The memory is listed for every platform, with a sound chip or without.
    std::string ram;
    RamSizeText(world.Run, world.Run.CurrentYear, platform.Ram, ram);
    pieces.push_back({"Ram      :", TTextFont::Text});
    pieces.push_back({ram + CRLF, TTextFont::Value});
    return pieces;
}

TProductDetailsView ReadyProductView(const TWorld& world, int32_t product)
{
    TProductDetailsView view;
    const TProductRef* entry = Entry(world, product);
    if (!entry)
        return view;
    if (const TGameEntry* game = GameOrNull(world, *entry)) {
        view.Exists = true;
        view.Kind = ptGame;
        view.Key = entry->Year;
        view.Row = entry->Game;
        GameFigures(*game, view);
        view.dxContainer4 = true;
        view.Label_projectName = game->Title.Str();
        view.lbl_hw_cost = "0";
        view.LBL_price = Num(game->Price);
        view.Edit1 = view.LBL_price;
        // Enabled above a price of 30 and also at 0: 31 and 0 enable it, 30 does not.
        view.BudgetEnabled = game->Price > BudgetPriceAbove || game->Price == 0;
        std::string company, score;
        CompanyName(world, game->Company, company);
        ReviewScoreText(game->Rating, true, score);
        Text(view, "Publisher     : " + company + CRLF);
        Text(view, "Platform      : " + PlatformNameOf(world, game->Platform) + CRLF);
        Text(view, "Genre         : " + GenreNameOrEmpty(world, game->Genre) + CRLF + CRLF);
        Text(view, "Rating : " + score + CRLF + CRLF);
        return view;
    }
    if (const TPlatform* platform = PlatformOrNull(world, *entry)) {
        view.Exists = true;
        view.Kind = ptPlatform;
        view.Key = entry->Year;
        PlatformFigures(*platform, view);
        view.Label_projectName = platform->Name.Str();
        view.BMPButton2 = true;
        int32_t deals = 0, games = 0;
        Deals(*platform, deals, games);
        view.RichEdit1.push_back({"Product Info" + CRLF, TTextFont::Header});
        view.RichEdit1.push_back({"Publisher Deals  " + CRLF, TTextFont::Bold});
        Text(view, "Number of deals      : " + Num(deals) + CRLF);
        Text(view, "Total game releases  : " + Num(games) + CRLF + CRLF);
        // The returned list is a temporary that lives until the loop ends and has no other user,
        // so its pieces can be moved out.
        for (TTextPiece& piece : PlatformConfiguration(world, *platform))
            view.RichEdit1.push_back(std::move(piece));
        return view;
    }
    if (entry->Kind == ProductKindEngine)
        Engine(world, *entry, view);
    return view;
}

TProductDetailsView ReleasedProductView(const TWorld& world, int32_t product)
{
    TProductDetailsView view;
    // Set before the entry is looked up, so even an unfilled view asks to be centred;
    // ReadyProductView leaves the flag alone.
    view.CentreOnDesktop = true;
    const TProductRef* entry = Entry(world, product);
    if (!entry)
        return view;
    if (const TGameEntry* game = GameOrNull(world, *entry)) {
        view.Exists = true;
        view.Kind = ptGame;
        view.Key = entry->Year;
        view.Row = entry->Game;
        GameFigures(*game, view);
        view.dxContainer5 = true;
        // A released game needs both a price above 30 and more than 104 weeks: week 104 is still
        // too early, week 105 is enough. A price of 0 does not qualify here, unlike in
        // ReadyProductView.
        view.BudgetEnabled =
            game->Price > BudgetPriceAbove && game->WeeksOnMarket > BudgetAfterWeeks;
        view.Label_projectName = game->Title.Str();
        int64_t week = 0;
        for (const int32_t sales : game->WeekSales)
            week += sales;
        auto region = [&](int r) { return Num(game->WeekSales[r]); };
        // Joins two regions in one line. The first number is fitted to RegionColumn characters so
        // that the second captions line up below each other.
        auto pair = [&](const char* first, int a, const char* second, int b) {
            return std::string(first) + FitToWidth(region(a), RegionColumn, ' ') + second +
                   region(b) + CRLF;
        };
        std::string publisher, platformName = PlatformNameOf(world, game->Platform), fans;
        // A signed publisher is kept by its company number, the row of the
        // company grid, as the ready game's text names it.
        if (game->PublishedByPlayer == 0)
            CompanyName(world, game->Company, publisher);
        else
            publisher = world.GameState.CompanyName.Str();
        FanBaseText(game->Fans, fans);
        Text(view, "Units on stock      : " +
                       Num(WarehouseStock(world, entry->Year, entry->Game, ptGame)) + CRLF);
        Text(view, "Current week sales  : " + Num(week) + CRLF);
        // A game that sells nothing says why, so an empty week is not a riddle.
        if (const std::string reason = NoSalesReason(world, *game); !reason.empty())
            Text(view, reason + CRLF);
        // The numbers are indices into WeekSales and have to match their captions. Region 4 stands
        // alone, and 8 and 9 are listed only from 1990 on, though the week total above sums the
        // whole array in any year.
        Text(view, pair("US          : ", 1, "France      : ", 5));
        Text(view, pair("Asia        : ", 2, "UK          : ", 6));
        Text(view, pair("Scandinavia : ", 3, "S. Europe   : ", 7));
        Text(view, "Germany     : " + region(4) + CRLF);
        if (world.Run.CurrentYear >= FirstEasternYear)
            Text(view, pair("E. Europa   : ", 8, "Russia      : ", 9));
        // Integer division drops the rest: a stored 1049 shows as 20.
        Text(view, CRLF + "Number of units sold : " + Num(game->UnitsSold / 50) + CRLF);
        Text(view, "Publisher  : " + publisher + CRLF);
        Text(view, "Platform   : " + platformName + " - " +
                       "Genre      : " + GenreNameOrEmpty(world, game->Genre) + CRLF + CRLF);
        Text(view, "Released for weeks : " + Num(game->WeeksOnMarket) + CRLF);
        Text(view, "Overall Best chart position : " + Num(game->BestChartPosition) + CRLF + CRLF);
        Text(view, "Game Fans : " + fans + CRLF + CRLF);
        return view;
    }
    if (const TPlatform* platform = PlatformOrNull(world, *entry)) {
        view.Exists = true;
        view.Kind = ptPlatform;
        view.Key = entry->Year;
        PlatformFigures(*platform, view);
        view.Label_projectName = platform->Name.Str();
        int32_t deals = 0, games = 0;
        Deals(*platform, deals, games);
        int64_t week = 0, others = 0;
        for (const int32_t sales : platform->WeekSales)
            week += sales;
        // Regions 3 and up go together as "EU + Others". The home region is listed once more by
        // itself, so the lines overlap: with home 4 its sales stand in both and the lines add up
        // to more than the regions' sum.
        for (int r = 3; r <= RegionCount; ++r)
            others += platform->RegionUnitsSold[r];
        // A location outside the regions shows 0 instead of reading past the array.
        const int home = world.GameState.Location;
        const int64_t homeSales =
            home >= 1 && home <= RegionCount ? platform->RegionUnitsSold[home] : 0;
        Text(view, "Current week sales         : " + Num(week) + CRLF);
        Text(view, "Total number of units sold : " + Num(platform->UnitsSold) + CRLF);
        Text(view, "In US                      : " + Num(platform->RegionUnitsSold[1]) + CRLF);
        Text(view, "In Asia                    : " + Num(platform->RegionUnitsSold[2]) + CRLF);
        Text(view, "In EU + Others             : " + Num(others) + CRLF);
        Text(view, "In Home region             : " + Num(homeSales) + CRLF);
        view.RichEdit1.push_back({"Publisher Deals  " + CRLF, TTextFont::Bold});
        Text(view, "Number of deals        : " + Num(deals) + CRLF);
        Text(view, "Game releases in deals : " + Num(games) + CRLF + CRLF);
        Text(view, "Games released for platform : " + Num(platform->GameCount) + CRLF + CRLF);
        for (TTextPiece& piece : PlatformConfiguration(world, *platform))
            view.RichEdit1.push_back(std::move(piece));
        return view;
    }
    if (entry->Kind == ProductKindEngine)
        Engine(world, *entry, view);
    return view;
}

TScreenPlace ProductViewPlace(bool centreOnDesktop, int cursorX, int cursorY, int viewWidth,
                              int viewHeight, int desktopTop, int desktopHeight)
{
    TScreenPlace place;
    // The view goes to the left of the cursor with a gap of 24: cursor 500 and width 400 give 76,
    // and cursor 300 gives 0 instead of -124.
    place.X = std::max(0, cursorX - (viewWidth + 24));
    // With a desktop top of 0, a height of 1000 and a view height of 400, centring gives 300. A
    // cursor at 950 gives 750, which is then held at 600. The top limit is applied last, so a view
    // taller than the desktop starts at the desktop's top.
    place.Y =
        centreOnDesktop ? desktopTop + (desktopHeight - viewHeight) / 2 : cursorY - viewHeight / 2;
    // Never above the desktop's top nor past its bottom, so nothing is cut.
    place.Y = std::max(desktopTop, std::min(place.Y, desktopTop + desktopHeight - viewHeight));
    return place;
}
