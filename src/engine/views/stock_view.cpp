/*
 * Builds the stock exchange's grid, graph and panels as plain values from the world, which it only
 * reads. A Share ID ties them together: the grid writes it into each row, and the selection, graph
 * and panel functions take it to find the company again. Of a company's 105 stored prices the grid
 * and portfolio show slot 105, while the graph draws and scales by slots up to 104.
 */
#include "engine/views/stock_view.h"

#include "model/rules/finance_rules.h"
#include "model/rules/release_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr int GraphBaseY = 180;
constexpr int GraphStep = 3;
constexpr int32_t FirstActivityYear = 1980;

bool IsListedIndex(int32_t shareId)
{
    return TCompanyTable::InRange(shareId);
}

} // namespace

std::vector<TStockRow> StockGridRows(const TWorld& world)
{
    const TGameState& state = world.GameState;
    std::vector<TStockRow> rows;
    const std::string ownShares = std::to_string(state.SharesOwned);
    // The player's company has one share figure, which fills both share columns; the listed
    // companies below have a separate stake for each direction.
    rows.push_back({OwnCompanyShareId,
                    {state.CompanyName.Str(), std::to_string(PlayerSharePrice(world)), ownShares,
                     ownShares, std::to_string(OwnCompanyShareId)}});
    for (int32_t index = 1; index <= MaxCompanies; ++index) {
        const TCompany& company = world.Companies[index];
        // A name of blanks alone marks an unused slot. A company founded this year is left out
        // until next year. Such gaps make grid positions differ from table indexes, which is why
        // each row carries its own index.
        if (TrimChar(company.Name.View(), ' ').empty() ||
            company.FirstYear >= world.Run.CurrentYear)
            continue;
        rows.push_back({index,
                        {company.Name.Str(), std::to_string(company.SharePrice[105]),
                         std::to_string(company.StakeInPlayer), std::to_string(company.PlayerStake),
                         std::to_string(index)}});
    }
    return rows;
}

int32_t SharePriceGraphScale(int32_t latestPrice)
{
    struct Step {
        int32_t above;
        int32_t scale;
    };
    // Must stay in falling order, as the first limit exceeded wins. Limits are exclusive: 1001
    // gives 16, but exactly 1000 gives 8. The latest price then stands at most 125 pixels high for
    // prices up to 5000.
    constexpr Step steps[] = {{5000, 80}, {4000, 60}, {3000, 48}, {2000, 32},
                              {1000, 16}, {500, 8},   {300, 4},   {150, 3}};
    for (const Step& step : steps)
        if (latestPrice > step.above)
            return step.scale;
    return 2;
}

TSharePriceGraph SharePriceGraph(const TWorld& world, const IndexedArray<int32_t, 1, 105>& history)
{
    TSharePriceGraph graph;
    graph.Scale = SharePriceGraphScale(history[104]);
    graph.Label3 = std::to_string(graph.Scale * 60);
    graph.Label4 = std::to_string(graph.Scale * 120);
    graph.Label5 = std::to_string(world.Run.CurrentYear - 1);
    graph.Label6 = "Current week " + std::to_string(world.Run.CurrentYear);
    // Stops at 103 because each segment also reads the next price. Segment 1 runs from x 0 to 3
    // and the last from 306 to 309. At scale 16 a price of 1600 lies 100 pixels above the base, at
    // y = 80.
    for (int i = 1; i <= 103; ++i)
        graph.Lines.push_back({GraphStep * i - GraphStep, GraphBaseY - history[i] / graph.Scale,
                               GraphStep * i, GraphBaseY - history[i + 1] / graph.Scale});
    return graph;
}

TSharePriceGraph SharePriceGraphOf(const TWorld& world, int32_t shareId)
{
    if (IsListedIndex(shareId))
        return SharePriceGraph(world, world.Companies[shareId].SharePrice);
    // Any ID outside the company table ends here too, not just the player's own.
    return SharePriceGraph(world, world.GameState.SharePriceHistory);
}

TStockSelection StockSelection(const TWorld& world, int32_t shareId)
{
    TStockSelection selection;
    if (shareId == OwnCompanyShareId) {
        selection.Selected = true;
        selection.Label1 = "Company : " + world.GameState.CompanyName.Str();
        selection.BMPButton1Enabled = true;
        return selection;
    }
    if (!IsListedIndex(shareId))
        return selection;
    const TCompany& company = world.Companies[shareId];
    selection.Selected = true;
    selection.Label1 = "Company : " + company.Name.Str();
    // Selling needs a stake in the company, while the info and portfolio panels open for any
    // listed one.
    selection.BMPButton1Enabled = company.PlayerStake > 0;
    selection.BMPButton3Enabled = true;
    selection.BMPButton6Enabled = true;
    return selection;
}

TCompanyInfoView CompanyInfoView(const TWorld& world, int32_t company)
{
    TCompanyInfoView view;
    if (!IsListedIndex(company))
        return view;
    const TCompany& entry = world.Companies[company];
    std::string titles;
    int32_t hits = 0;
    ListCompanyHits(world, entry.FirstYear, world.Run.CurrentYear, entry.CompanyNum, titles, hits);
    // Taken before the second call, which is handed the same two variables for a different span of
    // years; the titles are read only after it.
    view.Label8 = std::to_string(hits);
    ListCompanyHits(world, world.Run.CurrentYear - 1, world.Run.CurrentYear + 2, entry.CompanyNum,
                    titles, hits);
    view.Label10 = titles;
    return view;
}

TPortfolioView PortfolioView(const TWorld& world, int32_t company)
{
    TPortfolioView view;
    if (!IsListedIndex(company))
        return view;
    const TShareHolding& holding = world.GameState.ShareHoldings[company];
    // A holding whose year lies before 1980, such as a zero one, counts as having no activity yet.
    view.Label21 = holding.Year < FirstActivityYear
                       ? "None"
                       : std::to_string(holding.Year) + " week " + std::to_string(holding.Week);
    view.Label12 = holding.Shares <= 0 ? "(none) 0" : std::to_string(holding.Shares);
    view.Label15 = holding.Price <= 0 ? "NA" : std::to_string(holding.Price);
    view.Label19 = std::to_string(company);
    view.Label17 = std::to_string(world.Companies[company].SharePrice[105]);
    return view;
}
