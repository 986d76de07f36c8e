/*
 * Builds the texts of a publisher deal screen from the world without changing it.
 * PlatformPublisherRows counts the planned and released games of the companies and keeps them as
 * numbers, which PublisherGridCells then turns into text in the column order of
 * PublisherGridHeadings. SignedPublishersView works apart from these and lists the deals stored in
 * one project slot's platform.
 */
#include "engine/views/platform_publisher_view.h"

#include "model/rules/release_rules.h"
#include "model/world.h"

namespace {

// The first year whose releases count as a publisher's earlier games.
constexpr int32_t FirstCompanyHitsYear = 1978;
// How far ahead a publisher's planned games are counted.
constexpr int32_t PlannedYearsAhead = 3;
constexpr int32_t MaxDealSlots = 10;

} // namespace

const std::vector<std::string>& PublisherGridHeadings()
{
    static const std::vector<std::string> headings = {"Publisher", "Planned Games", "Released",
                                                      "Id", "HG"};
    return headings;
}

std::vector<TPublisherRow> PlatformPublisherRows(const TWorld& world)
{
    std::vector<TPublisherRow> rows;
    for (int32_t index = 1; index <= MaxCompanies; ++index) {
        const TCompany& company = world.Companies[index];
        if (company.FirstYear > world.Run.CurrentYear || company.Name.View().empty())
            continue;
        std::string hits;
        int32_t plannedHits = 0;
        int32_t releasedHits = 0;
        // The current year belongs to the planned span and the released span ends a year earlier,
        // so no year counts twice: in 1990 they are 1990 to 1993 and 1978 to 1989.
        const int32_t planned =
            ListCompanyHits(world, world.Run.CurrentYear, world.Run.CurrentYear + PlannedYearsAhead,
                            company.CompanyNum, hits, plannedHits);
        const int32_t released =
            ListCompanyHits(world, FirstCompanyHitsYear, world.Run.CurrentYear - 1,
                            company.CompanyNum, hits, releasedHits);
        // The row keeps the table index, not CompanyNum, and adds up the hits of both spans.
        if (planned > 0 || released > 0)
            rows.push_back(
                {company.Name.Str(), planned, released, index, plannedHits + releasedHits});
    }
    return rows;
}

std::vector<std::vector<std::string>> PublisherGridCells(const std::vector<TPublisherRow>& rows)
{
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows.size());
    for (const TPublisherRow& row : rows)
        cells.push_back({row.Name, std::to_string(row.Planned), std::to_string(row.Released),
                         std::to_string(row.Company), std::to_string(row.Hits)});
    return cells;
}

TSignedPublishersView SignedPublishersView(const TWorld& world, int32_t slot)
{
    TSignedPublishersView view;
    if (slot >= 1 && slot <= MaxProjects) {
        const TPlatform& platform = world.Projects[slot].Platform;
        for (int32_t deal = 1; deal <= MaxDealSlots; ++deal) {
            const TPublisherDeal& signed_ = platform.PublisherDeals[deal];
            // A slot without a valid company is skipped, not taken as the end, so later deals
            // still show; the check also keeps the Companies index in range.
            if (signed_.Company < 1 || signed_.Company > MaxCompanies)
                continue;
            view.ListBox1.push_back(world.Companies[signed_.Company].Name.Str() + "(" +
                                    std::to_string(signed_.Games) + ")");
        }
        view.LBL_info1 = std::to_string(CountPlatformDeals(world, slot)) + "/3";
    } else {
        view.LBL_info1 = "0/3";
    }
    return view;
}
