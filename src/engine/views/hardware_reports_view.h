#pragma once
// The platform sales report and the chip price report without their
// windows: the rows of their grids in table order (the screens sort them),
// the pies and the weekly price lines.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TWorld;

using TReportRow = std::vector<std::string>;

// Headings of the platform report's grids: the market, the totals and
// costs, and the retired platforms (whose price column stays blank).
const TReportRow& PlatformMarketHeadings();
const TReportRow& PlatformTotalsHeadings();
const TReportRow& RetiredPlatformHeadings();

struct TPieSliceView {
    std::string Label;
    double Value = 0;
};

struct TPlatformReportView {
    std::vector<TReportRow> Market;  // PLatformsgrid
    std::vector<TReportRow> Totals;  // PLatformsGrid2
    std::vector<TReportRow> Retired; // platformsgrid3
    // Last week's world sales of the active platforms, regions 1..9.
    std::array<TPieSliceView, 9> WorldSales;
};
TPlatformReportView PlatformReportView(const TWorld& world);

// The top-five pie from the market grid's rows once sorted: the first five
// rows whose week total is not empty, names cut to 13 characters with "..".
std::vector<TPieSliceView> TopFiveSales(const std::vector<TReportRow>& sortedMarketRows);

// The chip grid's headings, and the column of the chip index.
const TReportRow& ChipHeadings();
inline constexpr int ChipIdColumn = 6;
inline constexpr int ChipPriceColumn = 2;
inline constexpr int ChipPriceLines = 7;

struct TChipKinds {
    bool Cpus = true;
    bool Gpus = true;
    bool Spus = true;
};
// The released chips of the ticked kinds (all-in-one chips always).
std::vector<TReportRow> ChipPriceRows(const TWorld& world, const TChipKinds& kinds);

struct TPricePoint {
    int32_t Week = 0;
    int32_t Price = 0;
};
struct TChipPriceLine {
    std::string Legend;
    std::vector<TPricePoint> Points;
};
// The price line of the chip whose index a sorted row's "ID" cell holds:
// this year's priced weeks before the current week. A cell without a chip
// index gives an empty line.
TChipPriceLine ChipPriceLine(const TWorld& world, const std::string& idCell);
