#pragma once
// What the stock exchange shows: the grid of the player's company and the
// listed companies, the share price graph of the selected one, the controls
// a selection enables, and the company info and portfolio panels.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/indexed_array.h"

struct TWorld;

// The Share ID of the player's own company; a listed company's is its index
// in Companies.
inline constexpr int32_t OwnCompanyShareId = 9999;

inline constexpr int StockGridColumns = 5;
inline constexpr std::array<int, StockGridColumns> StockGridWidths = {163, 100, 63, 73, 62};

struct TStockRow {
    int32_t ShareId = 0; // OwnCompanyShareId or a Companies index
    std::array<std::string, StockGridColumns> Cells;
};

// The grid's rows below its title row: the player's company first, then
// every named company founded before the current year.
std::vector<TStockRow> StockGridRows(const TWorld& world);

// One graph segment in the picture's pixels.
struct TGraphLine {
    int X1, Y1, X2, Y2;
};

inline constexpr int GraphWidth = 309;  // 103 segments of 3 pixels
inline constexpr int GraphHeight = 181; // values drawn from y = 180 upwards
inline constexpr int GraphYearLineX = 156;
inline constexpr std::array<int, 2> GraphGridLinesY = {60, 120};

struct TSharePriceGraph {
    int32_t Scale = 2;
    std::string Label3; // the value at the line y = 120
    std::string Label4; // the value at the line y = 60
    std::string Label5; // last year
    std::string Label6; // "Current week " and the year
    std::vector<TGraphLine> Lines;
};

// Dollars per pixel for a graph whose latest price is given.
int32_t SharePriceGraphScale(int32_t latestPrice);
// The graph of a price history (1..105, oldest first; 1..104 drawn).
TSharePriceGraph SharePriceGraph(const TWorld& world, const IndexedArray<int32_t, 1, 105>& history);
// The graph of the grid row with this Share ID (the player's history for
// OwnCompanyShareId).
TSharePriceGraph SharePriceGraphOf(const TWorld& world, int32_t shareId);

// What selecting a grid row shows and enables. A row whose Share ID is 0
// or out of the table selects nothing.
struct TStockSelection {
    bool Selected = false;
    std::string Label1;             // "Company : " and the name
    bool BMPButton1Enabled = false; // "Sell 5%"
    bool BMPButton3Enabled = false; // "Company info"
    bool BMPButton6Enabled = false; // "Portfolio"
};
TStockSelection StockSelection(const TWorld& world, int32_t shareId);

// The company info panel of a listed company: its hits since it was
// founded, and the titles of its hits from last year to two years ahead.
struct TCompanyInfoView {
    std::string Label8;
    std::string Label10;
};
TCompanyInfoView CompanyInfoView(const TWorld& world, int32_t company);

// The portfolio panel of the player's holding in a listed company.
struct TPortfolioView {
    std::string Label12; // shares owned, percent
    std::string Label15; // average price paid
    std::string Label17; // current share price
    std::string Label19; // Share ID
    std::string Label21; // latest share activity
};
TPortfolioView PortfolioView(const TWorld& world, int32_t company);
