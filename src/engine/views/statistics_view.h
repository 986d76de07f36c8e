#pragma once
// What the statistics pages show: the company graphs of yearly and weekly
// money series, the annual report of this year and the two before, and the
// top-100 lists of the world's best-selling games.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules/keyed_item.h"

struct TWorld;

struct TGraphPoint {
    int32_t X;
    int32_t Y;
};

struct TCompanyGraphView {
    std::string lbl_graphheader;
    std::string BottomAxis; // "Year" or "Week"
    std::vector<TGraphPoint> Points;
};

// Kinds 1..8 are yearly series: a zero in 1979, then every year from 1980
// to this one. Kinds 10..13 are weekly ones (the weeks before this one).
// Another kind is empty.
TCompanyGraphView CompanyGraph(const TWorld& world, int kind);

struct TReportFigure {
    std::string Text;
    int LineBreaks = 1;
    bool Minus = false; // the red font, else the green
};

struct TReportColumn {
    std::string Year;
    // "Not available" for a year before 1980, else empty and the figures.
    std::string NotAvailable;
    std::vector<TReportFigure> Figures;
    // The year's result: its income less its costs, summed in 64 bits.
    int64_t Result = 0;
};

struct TAnnualReportView {
    // Left to right: two years ago, last year, this year.
    std::array<TReportColumn, 3> Columns;
};

// The stored lines of RichReport_text, beside which the figures stand.
extern const std::array<const char*, 20> ReportCaptionLines;

TAnnualReportView AnnualReport(const TWorld& world);

enum class TTop100Mode { AllTime = 0, BestAverage = 1, Year = 2, Platform = 3 };

struct TTop100Row {
    std::string Pos;      // FitToWidth(n + ".", 4)
    std::string Title;    // FitToWidth(title, 20)
    std::string Platform; // FitToWidth(platform name, 15)
    std::string Year;     // release year + "  "
    std::string Units;    // Value in units of 50 dollars, as units sold or units a week
    bool PlayerGame = false;
    int64_t Value = 0; // the figure the list keeps and compares, in dollars
};

struct TTop100View {
    std::string Header; // the header line's columns, joined
    std::vector<TTop100Row> Rows;
};

// The highest year the year list may show: last year until week 27, then
// this year. The lowest is FirstTop100Year.
constexpr int32_t FirstTop100Year = 1978;
int32_t Top100LastYear(const TWorld& world);
// A typed year kept within FirstTop100Year..Top100LastYear(world).
int32_t ClampTop100Year(const TWorld& world, int32_t year);
// The year the spin edit holds, rounded and then kept within the list's years.
int32_t Top100YearFromValue(const TWorld& world, long double value);

// The list of a mode. The year is used by the year mode (clamped), the
// platform by the platform mode. The highest come first; equal values keep
// the earlier year and row ahead. The best average shows sales per week on
// the market counting at most 150 weeks, but places a game by its sales per
// week over all its weeks.
TTop100View Top100List(const TWorld& world, TTop100Mode mode, int32_t year, int32_t platform);

// The headers of the top-100 lists.
std::string Top100YearHeader(int32_t year);
std::string Top100PlatformHeader(std::string_view platformName);

// The platforms already on the market, as ComboBox6 items: each name keyed
// by its slot.
std::vector<TKeyedItem> Top100PlatformItems(const TWorld& world);
