#include "engine/views/statistics_view.h"

#include <algorithm>
#include <cmath>

#include "model/text_helpers.h"
#include "model/world.h"

namespace {

struct TGraphKind {
    int kind;
    const char* heading;
    TYearFigures TGameState::*yearly;
    TWeekFigures TGameState::*weekly;
};

constexpr TGraphKind GraphKinds[] = {
    {1, "Company Construction and buildings cost", &TGameState::YearBuildingCost, nullptr},
    {2, "Company cash", &TGameState::YearCash, nullptr},
    {3, "Company development Costs", &TGameState::YearDevelopmentCost, nullptr},
    {4, "Number of employees hired", &TGameState::YearHired, nullptr},
    {5, "Loan Cost", &TGameState::YearLoanCost, nullptr},
    {6, "Company Income", &TGameState::YearIncome, nullptr},
    {7, "Publisher Income", &TGameState::YearPublisherIncome, nullptr},
    {8, "Publishing production Cost", &TGameState::YearPublishingCost, nullptr},
    {10, "Company cash", nullptr, &TGameState::WeekCash},
    {11, "Company Bankloan", nullptr, &TGameState::WeekLoan},
    {12, "Total Employee wages", nullptr, &TGameState::WeekWages},
    {13, "Cost of Free employee phone, Car and computers", nullptr, &TGameState::WeekPerks},
};

constexpr int TopListLength = 100;
constexpr int32_t AverageWeeksCap = 150;
// A game's UnitsSold holds its sales in whole dollars. The list shows them
// in units of 50 dollars, as the product pages count a game's units sold.
constexpr int64_t DollarsPerUnit = 50;

struct TTopEntry {
    int32_t year = 0; // 0: a place never filled
    int32_t row = 0;
    int64_t value = 0; // the figure shown
};

using TTopList = std::array<TTopEntry, TopListLength>;

// The figure the list keeps for an entry, in dollars: its sales, or in the
// best average its sales per week on the market counting at most 150 weeks.
int64_t ShownValue(const TGameEntry& entry, TTop100Mode mode)
{
    if (mode != TTop100Mode::BestAverage)
        return entry.UnitsSold;
    const int64_t weeks = std::clamp<int64_t>(entry.WeeksOnMarket, 0, AverageWeeksCap);
    return (int64_t{entry.UnitsSold} + 1) / (weeks + 1);
}

// The figure an entry is placed by. The best average places it by its
// sales per week over all its weeks on the market, though the list keeps
// and compares the capped figure it shows.
int64_t RankValue(const TGameEntry& entry, TTop100Mode mode)
{
    if (mode != TTop100Mode::BestAverage)
        return entry.UnitsSold;
    const int64_t weeks = std::max<int64_t>(entry.WeeksOnMarket, 0);
    return (int64_t{entry.UnitsSold} + 1) / (weeks + 1);
}

// Puts the candidate at the first place whose figure is below its rank,
// moving that place and the ones below it down; the last falls out. A
// candidate equal to a place goes below it, and one of rank 0 never enters.
void Insert(TTopList& list, const TTopEntry& candidate, int64_t rank)
{
    const auto at = std::find_if(list.begin(), list.end(),
                                 [rank](const TTopEntry& entry) { return entry.value < rank; });
    if (at == list.end())
        return;
    std::move_backward(at, list.end() - 1, list.end());
    *at = candidate;
}

std::string PlatformNameOrEmpty(const TWorld& world, int32_t platform)
{
    if (platform < 1 || platform > MaxPlatforms)
        return {};
    return world.Platforms[platform].Name.Str();
}

} // namespace

const std::array<const char*, 20> ReportCaptionLines = {
    "Total Income",
    "Income Publisher -",
    "",
    "Misc cost",
    "Running Buildings -",
    "Employee wages -",
    "Free phone, car etc. -",
    "Publisher Cost -",
    "--------------------------------------------",
    "",
    "",
    "Bank Loan cost",
    "-------------------------------------------",
    "Result Year",
    "=====================",
    "",
    "",
    "Start of year :",
    "",
    "Num of employees",
};

TCompanyGraphView CompanyGraph(const TWorld& world, int kind)
{
    TCompanyGraphView view;
    const TGameState& state = world.GameState;
    for (const TGraphKind& graph : GraphKinds) {
        if (graph.kind != kind)
            continue;
        view.lbl_graphheader = graph.heading;
        if (graph.yearly) {
            view.BottomAxis = "Year";
            // The line rises from a zero the year before the first year and
            // runs through every year, whatever year the game started in, so
            // a game shows the same graph before and after a load.
            view.Points.push_back({FirstStatYear - 1, 0});
            const int32_t last = std::min(world.Run.CurrentYear, LastStatYear);
            for (int32_t year = FirstStatYear; year <= last; ++year)
                view.Points.push_back({year, (state.*graph.yearly)[year]});
        } else {
            view.BottomAxis = "Week";
            for (int32_t week = 1; week <= 52 && week < world.Run.CurrentWeek; ++week)
                view.Points.push_back({week, (state.*graph.weekly)[week]});
        }
    }
    return view;
}

TAnnualReportView AnnualReport(const TWorld& world)
{
    TAnnualReportView view;
    const TGameState& state = world.GameState;
    for (int back = 0; back <= 2; ++back) {
        TReportColumn& column = view.Columns[static_cast<size_t>(2 - back)];
        const int32_t year = world.Run.CurrentYear - back;
        column.Year = std::to_string(year);
        if (year < FirstStatYear || year > LastStatYear) {
            column.NotAvailable = "Not available";
            continue;
        }
        const int64_t costs = int64_t{state.YearDevelopmentCost[year]} +
                              state.YearBuildingCost[year] + state.YearWages[year] +
                              state.YearPublishingCost[year] + state.YearPerks[year] +
                              state.YearLoanCost[year];
        column.Result = int64_t{state.YearIncome[year]} - costs;
        const bool loss = column.Result < 0;
        auto add = [&column](int64_t value, int breaks, bool minus) {
            column.Figures.push_back({std::to_string(value), breaks, minus});
        };
        add(state.YearIncome[year], 1, false);
        add(state.YearPublisherIncome[year], 2, false);
        add(state.YearDevelopmentCost[year], 1, true);
        add(state.YearBuildingCost[year], 1, true);
        add(state.YearWages[year], 1, true);
        add(state.YearPerks[year], 1, true);
        add(state.YearPublishingCost[year], 4, true);
        add(state.YearLoanCost[year], 2, true);
        add(column.Result, 4, loss);
        add(state.YearCash[year], 2, loss);
        add(state.YearHired[year], 2, loss);
    }
    return view;
}

int32_t Top100LastYear(const TWorld& world)
{
    return world.Run.CurrentWeek < 27 ? world.Run.CurrentYear - 1 : world.Run.CurrentYear;
}

int32_t ClampTop100Year(const TWorld& world, int32_t year)
{
    const int32_t last = std::clamp(Top100LastYear(world), FirstTop100Year, LastGameYear);
    return std::clamp(year, FirstTop100Year, last);
}

int32_t Top100YearFromValue(const TWorld& world, long double value)
{
    if (std::isnan(value))
        return ClampTop100Year(world, FirstTop100Year);
    const long double kept = std::clamp<long double>(std::round(value), FirstTop100Year, 9999);
    return ClampTop100Year(world, static_cast<int32_t>(kept));
}

TTop100View Top100List(const TWorld& world, TTop100Mode mode, int32_t year, int32_t platform)
{
    int32_t first = FirstTop100Year;
    int32_t last = std::min(world.Run.CurrentYear, LastGameYear);
    if (mode == TTop100Mode::Year)
        first = last = ClampTop100Year(world, year);
    TTopList list{};
    for (int32_t y = first; y <= last; ++y)
        for (int32_t row = 1; row <= GameRowsPerYear; ++row) {
            const TGameEntry& entry = world.Games[y][row];
            if (entry.Released == 0 ||
                (mode == TTop100Mode::Platform && entry.Platform != platform))
                continue;
            Insert(list, {y, row, ShownValue(entry, mode)}, RankValue(entry, mode));
        }
    TTop100View view;
    // The best-average list shows units a week (its sales a week in units),
    // the others units sold.
    view.Header = "Pos  " + FitToWidth("Game name", 20, ' ') + FitToWidth("Platform", 15, ' ') +
                  "Year  " + (mode == TTop100Mode::BestAverage ? "Units/week" : "Units sold");
    int n = 0;
    for (const TTopEntry& top : list) {
        if (top.year == 0)
            continue;
        const TGameEntry& entry = world.Games[top.year][top.row];
        TTop100Row shown;
        shown.Pos = FitToWidth(std::to_string(++n) + ".", 4, ' ');
        shown.Title = FitToWidth(entry.Title.View(), 20, ' ');
        shown.Platform = FitToWidth(PlatformNameOrEmpty(world, entry.Platform), 15, ' ');
        shown.Year = std::to_string(entry.ReleaseYear) + "  ";
        shown.Units = std::to_string(top.value / DollarsPerUnit) + "  ";
        shown.PlayerGame = entry.IsPlayerGame != 0;
        shown.Value = top.value;
        view.Rows.push_back(std::move(shown));
    }
    return view;
}

std::string Top100YearHeader(int32_t year)
{
    return "TOP 100 best selling games of " + std::to_string(year);
}

std::string Top100PlatformHeader(std::string_view platformName)
{
    return "TOP 100 best selling games on " + std::string(platformName);
}

std::vector<TKeyedItem> Top100PlatformItems(const TWorld& world)
{
    std::vector<TKeyedItem> items;
    const int64_t now = int64_t{world.Run.CurrentYear} * 52 + world.Run.CurrentWeek;
    for (int32_t slot = 1; slot <= MaxPlatforms; ++slot) {
        const TPlatform& platform = world.Platforms[slot];
        if (platform.Name.Empty() ||
            now < int64_t{platform.ReleaseYear} * 52 + platform.ReleaseWeek)
            continue;
        items.push_back({platform.Name.Str(), slot});
    }
    return items;
}
