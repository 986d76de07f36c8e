/*
 * Renders the company's state as text for the overview page and its three tables.
 * CompanyOverviewView fills the fixed labels and the regional images. CompanyTableView sets three
 * headings and passes its row list to the Add function for the chosen table, which appends rows of
 * three cells. Regions, game rows and platforms are numbered from 1 in the world, so the loops
 * start there.
 */
#include "engine/views/company_overview_view.h"

#include <algorithm>

#include "model/game_constants.h"
#include "model/rules/finance_rules.h"
#include "model/rules/scales.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

namespace {

// E. Europe and Russia enter the game in this year.
constexpr int32_t EasternRegionsYear = 1990;
// Regions from this number upwards are hidden until EasternRegionsYear.
constexpr int32_t FirstEasternRegion = 8;

std::string RegionName(int32_t region)
{
    // A number outside 1..RegionCount gives an empty name, so a headquarters location of 0 leaves
    // its label ending after "based in ".
    if (region < 1 || region > RegionCount)
        return {};
    return std::string(RegionNames[static_cast<size_t>(region)]);
}

// Builds one milestone row. The date is written as year / week, for example "1987 / 12". A
// top-game entry answers YES or NO in the last cell, while a platform entry names the product, or
// "N/A" until it is reached.
std::vector<std::string> AchievementRow(const TWorld& world, const char* name, int32_t entry,
                                        bool topGame)
{
    const TAchievement& achievement = world.GameState.Achievements[entry];
    if (!achievement.Reached)
        return {name, "N/A", topGame ? "NO" : "N/A"};
    return {name, std::to_string(achievement.Year) + " / " + std::to_string(achievement.Week),
            topGame ? std::string("YES") : achievement.Product.Str()};
}

void AddMilestones(const TWorld& world, std::vector<std::vector<std::string>>& rows)
{
    struct TMilestone {
        const char* Name;
        int32_t Entry;
        bool TopGame;
    };
    // The order here is the order of the rows on screen. Entry is the index into Achievements, so
    // rows can be moved freely as long as each keeps its number.
    constexpr TMilestone milestones[] = {
        {"Top 1 game", 4, true},
        {"Top 3 game", 3, true},
        {"Top 10 game", 2, true},
        {"Top 20 game", 1, true},
        {"1m platform sold", 5, false},
        {"2m platform sold", 6, false},
        {"5m platform sold", 7, false},
        {"10m platform sold", 8, false},
        {"20m platform sold", 9, false},
        {"100m total platforms sold", 10, false},
    };
    for (const TMilestone& milestone : milestones)
        rows.push_back(AchievementRow(world, milestone.Name, milestone.Entry, milestone.TopGame));
    // The best year is stored at every year's end, so it is read unflagged.
    const TAchievement& best = world.GameState.Achievements[11];
    // During 1980 no year has ended yet, so there is no best year to read; from 1981 on the stored
    // one is shown.
    if (world.Run.CurrentYear > 1980)
        rows.push_back({"Best Year", std::to_string(best.Year), std::to_string(best.Value)});
    else
        rows.push_back({"Best Year", "N/A", "N/A"});
}

void AddGames(const TWorld& world, std::vector<std::vector<std::string>>& rows)
{
    // The second bound keeps the index into ReleaseCount and Games in range if the current year
    // passes LastGameYear.
    for (int32_t year = 1980; year <= world.Run.CurrentYear && year <= LastGameYear; ++year) {
        // The count is capped at the table's row limit, so a larger release count cannot push row
        // past the year's last entry.
        const int32_t count = std::min<int32_t>(world.ReleaseCount[year], GameRowsPerYear);
        for (int32_t row = 1; row <= count; ++row) {
            const TGameEntry& game = world.Games[year][row];
            // The year's table also holds games that are not the player's or not yet released, and
            // these get no row.
            if (!game.IsPlayerGame || !game.Released)
                continue;
            std::string fans;
            FanBaseText(game.Fans, fans);
            rows.push_back({game.Title.Str(), std::to_string(game.UnitsSold), fans});
        }
    }
}

void AddPlatforms(const TWorld& world, std::vector<std::vector<std::string>>& rows)
{
    for (int32_t index = 1; index <= MaxPlatforms; ++index) {
        const TPlatform& platform = world.Platforms[index];
        // Both flags are needed: a platform of the player's own drops out of the table when it is
        // not on the market.
        if (platform.PlayerMade && platform.OnMarket)
            rows.push_back({platform.Name.Str(), std::to_string(platform.MakerCash),
                            std::to_string(platform.ProductionSpending)});
    }
}

} // namespace

std::string BuildingSizeText(int32_t size)
{
    switch (size) {
    case 0:
        return "None";
    case 1:
        return "Small";
    case 2:
        return "Medium";
    case 3:
        return "Large";
    default:
        return {};
    }
}

TCompanyOverviewView CompanyOverviewView(const TWorld& world)
{
    const TGameState& state = world.GameState;
    TCompanyOverviewView view;
    view.CompanyName = state.CompanyName.Str();
    view.PlayerName = state.PlayerName.Str();
    view.Headquarters = "Company headquarter based in " + RegionName(state.Location);
    view.Cash = std::to_string(state.Cash) + "$";
    view.Loan = std::to_string(state.Loan) + "$";
    view.UnpaidTax = std::to_string(state.UnpaidTax) + "$";
    view.SharesOwned = std::to_string(state.SharesOwned) + "%";
    // Regions holds nine entries, so RegionCount must not exceed nine. The view counts from 0,
    // which puts region 8 in Regions[7].
    for (int32_t region = 1; region <= RegionCount; ++region) {
        TRegionImageView& line = view.Regions[static_cast<size_t>(region - 1)];
        line.Name = RegionName(region);
        line.Software = std::to_string(state.SoftwareImage[region]) + "%";
        line.Hardware = std::to_string(state.HardwareImage[region]) + "%";
        // The eastern regions get their texts in every year and are merely flagged: in 1989 region
        // 8 has its percentages but Visible is false, and in 1990 it turns true.
        line.Visible = region < FirstEasternRegion || world.Run.CurrentYear >= EasternRegionsYear;
    }
    view.OfficeSpace = std::to_string(OfficeCapacity(world));
    view.WarehouseSpace = std::to_string(WarehouseCapacity(world));
    view.Headquarter = BuildingSizeText(state.HqLevel);
    view.ExtraOffices = std::to_string(state.OfficesLevel);
    view.Factory = BuildingSizeText(state.FactoryLevel);
    view.Warehouse = BuildingSizeText(state.WarehouseLevel);
    view.CompanyGoal = state.CompanyGoal.Str();
    view.WorldCupLicence = state.HasWorldCupLicence ? "Yes" : "No";
    view.OlympicsLicence = state.HasOlympicsLicence ? "Yes" : "No";
    view.BoardOpinion = state.BoardOpinion;
    return view;
}

TCompanyTableView CompanyTableView(const TWorld& world, int32_t table)
{
    TCompanyTableView view;
    switch (table) {
    case otMilestones:
        view.Headings = {"Milestone", "Date", "Product/value"};
        AddMilestones(world, view.Rows);
        break;
    case otPlatforms:
        view.Headings = {"", "Income", "Expenses"};
        AddPlatforms(world, view.Rows);
        break;
    // Tags other than milestones and platforms end up here with the games headings, but rows are
    // added for otGames alone, so an unknown tag gives an empty table.
    default:
        view.Headings = {"", "Income", "Public image"};
        if (table == otGames)
            AddGames(world, view.Rows);
        break;
    }
    return view;
}
