/*
 * Turns the platform and chip tables into rows of text for the report grids, and into numbers for
 * the pies and price lines. PlatformReportView walks the platforms once and puts those on the
 * market into either the active grids or the retired one. The rows also carry data back:
 * TopFiveSales reads the week total from a market row and ChipPriceLine the table index from a
 * chip row, so moving those columns or changing how their cells are written breaks the reader.
 */
#include "engine/views/hardware_reports_view.h"

#include "model/game_constants.h"
#include "model/rules/scales.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

std::string TrailingDollarText(int64_t value)
{
    return std::to_string(value) + "$";
}

std::string Percent(int64_t value)
{
    return std::to_string(value) + "%";
}

std::string AgeText(const TGameRun& run, int32_t year, int32_t week)
{
    std::string text;
    TimeSinceText(run, year, week, text);
    return text;
}

// Fills the seven columns of both the totals and the retired headings. Without a price the cell is
// left blank, not dropped, so the columns after it stay under their headings.
TReportRow TotalsRow(const TGameRun& run, const TPlatform& platform, bool withPrice)
{
    return {platform.Name.Str(),
            std::to_string(platform.UnitsSold),
            TrailingDollarText(platform.UnitCost),
            withPrice ? TrailingDollarText(platform.Price) : std::string(),
            Percent(platform.StillInUse),
            Percent(platform.Piracy),
            AgeText(run, platform.ReleaseYear, platform.ReleaseWeek)};
}

const char* ChipKindText(uint8_t kind)
{
    switch (kind) {
    case 1:
        return "CPU";
    case 2:
        return "GPU";
    case 3:
        return "All";
    case 4:
        return "SPU";
    default:
        return "";
    }
}

bool Listed(const TChip& chip, const TChipKinds& kinds)
{
    switch (chip.ChipType) {
    case 1:
        return kinds.Cpus;
    case 2:
        return kinds.Gpus;
    // This kind is listed whatever the ticks say; a type outside 1 to 4 is not listed at all.
    case 3:
        return true;
    case 4:
        return kinds.Spus;
    default:
        return false;
    }
}

} // namespace

const TReportRow& PlatformMarketHeadings()
{
    // Built on the first call and shared by later ones. The order must match the nine cells
    // PlatformReportView puts in a Market row.
    static const TReportRow headings = {"Platform",      "Week total", "Week US",
                                        "Week Asia",     "Week Other", "Public opinion",
                                        "Overall Index", "CPU Spec",   "Price"};
    return headings;
}

const TReportRow& PlatformTotalsHeadings()
{
    static const TReportRow headings = {"Platform", "Sold number",     "Production Cost",
                                        "Price",    "% Still in use ", "% Piracy",
                                        "Age"};
    return headings;
}

const TReportRow& RetiredPlatformHeadings()
{
    static const TReportRow headings = {
        "Platform", "Sold number", "Production Cost", "", "% Still in use ", "% Piracy", "Age"};
    return headings;
}

TPlatformReportView PlatformReportView(const TWorld& world)
{
    TPlatformReportView view;
    // Regions count from 1, the array from 0. Labels are set before any platform is read, so a
    // region without sales keeps its name with a value of 0.
    for (int32_t region = 1; region <= RegionCount; ++region)
        view.WorldSales[static_cast<size_t>(region - 1)].Label = RegionNames[region];
    for (int32_t index = 1; index <= MaxPlatforms; ++index) {
        const TPlatform& platform = world.Platforms[index];
        if (platform.OnMarket == 0)
            continue;
        // Leaving the loop body here keeps a stopped platform's week sales out of the market rows
        // and the world pie.
        if (platform.Stopped != 0) {
            view.Retired.push_back(TotalsRow(world.Run, platform, false));
            continue;
        }
        int64_t total = 0;
        int64_t other = 0;
        for (int32_t region = 1; region <= RegionCount; ++region) {
            const int32_t units = platform.WeekSales[region];
            total += units;
            // Regions 1 and 2 have columns of their own and the rest share one: 100, 50 and seven
            // regions of 10 give 70 for other and 220 in total.
            if (region >= 3)
                other += units;
            view.WorldSales[static_cast<size_t>(region - 1)].Value += units;
        }
        std::string opinion;
        PopularityText(platform.Appeal, opinion);
        view.Market.push_back(
            {platform.Name.Str(), std::to_string(total), std::to_string(platform.WeekSales[1]),
             std::to_string(platform.WeekSales[2]), std::to_string(other), opinion,
             std::to_string(platform.Score), std::to_string(platform.TechLevel),
             TrailingDollarText(platform.Price)});
        view.Totals.push_back(TotalsRow(world.Run, platform, true));
    }
    return view;
}

std::vector<TPieSliceView> TopFiveSales(const std::vector<TReportRow>& sortedMarketRows)
{
    std::vector<TPieSliceView> slices;
    for (size_t row = 0; row < sortedMarketRows.size() && row < 5; ++row) {
        const TReportRow& cells = sortedMarketRows[row];
        if (cells.size() < 2 || cells[1].empty())
            continue;
        int64_t total = 0;
        ParseWholeNumber(cells[1], total);
        slices.push_back({TruncateWithSuffix(cells[0], 13, ".."), static_cast<double>(total)});
    }
    return slices;
}

const TReportRow& ChipHeadings()
{
    static const TReportRow headings = {"CPU name", "Speed Index", "Price", "Age",
                                        "Bits",     "Type",        "ID"};
    return headings;
}

std::vector<TReportRow> ChipPriceRows(const TWorld& world, const TChipKinds& kinds)
{
    std::vector<TReportRow> rows;
    for (int32_t index = 1; index <= MaxChips; ++index) {
        const TChip& chip = world.Chips[index];
        if (chip.Released == 0 || !Listed(chip, kinds))
            continue;
        // The index goes last, at ChipIdColumn, so a row still leads to its chip after sorting.
        rows.push_back({chip.Name.Str(), std::to_string(chip.SpeedIndex),
                        std::to_string(chip.Price),
                        AgeText(world.Run, chip.ReleaseYear, chip.ReleaseWeek), chip.Bits.Str(),
                        ChipKindText(chip.ChipType), std::to_string(index)});
    }
    return rows;
}

TChipPriceLine ChipPriceLine(const TWorld& world, const std::string& idCell)
{
    TChipPriceLine line;
    int64_t index = 0;
    if (!ParseWholeNumber(TrimChar(idCell, ' '), index) || !TChipTable::InRange(index))
        return line;
    const TChip& chip = world.Chips[static_cast<int32_t>(index)];
    line.Legend = chip.Name.Str();
    // The current week is left out, and a week priced 0 gives no point: in week 4, prices of 100,
    // 0 and 90 give points for weeks 1 and 3. In week 1 the line has a legend but no points.
    for (int32_t week = 1; week <= 52 && week < world.Run.CurrentWeek; ++week)
        if (chip.PriceHistory[week] != 0)
            line.Points.push_back({week, chip.PriceHistory[week]});
    return line;
}
