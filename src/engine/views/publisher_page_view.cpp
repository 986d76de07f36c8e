/*
 * Turns the state of the publishing department into ready texts and flags for its page and two
 * grids. PublisherPageView fills levels and prices, has LineView describe each of the four
 * production lines, and last replaces a price by a closing text where a limit is reached. The
 * staff and product grids are built separately, each with a header and an empty row ahead of the
 * data. A game is identified by its year and row in the games table.
 */
#include "engine/views/publisher_page_view.h"

#include "engine/rules/publishing_prices.h"
#include "model/code_sets.h"
#include "model/rules/calendar_rules.h"
#include "model/rules/name_lookups.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

namespace {

constexpr int32_t MaxLevel = 4;
// Unreleased games are read from this year's rows on their own; the yearly walk starts at
// FirstYear, so it doesn't list them twice.
constexpr int32_t UnreleasedYear = 1978;
constexpr int32_t FirstYear = 1980;
constexpr int32_t ShelfLifeWeeks = 260;

std::string PageNumberText(int64_t value)
{
    return std::to_string(value);
}

bool ValidGame(int32_t year, int32_t row)
{
    return TGameTable::InRange(year) && row >= 1 && row <= GameRowsPerYear;
}

TPublisherLineView LineView(const TWorld& world, int32_t line)
{
    const TGameState& state = world.GameState;
    TPublisherLineView view;
    view.Shown = line == 1 || state.OpenLines >= line;
    view.Filled = line == 1 ? state.PublisherBuilding >= 1 : state.OpenLines >= line;
    if (!view.Filled)
        return view;
    const TPublishingLine& l = state.PublishingLines[line];
    // The limit for the staff as it is now; the turn stores it when it runs
    // the lines, so looking at the page changes nothing.
    view.MaxOutput = PageNumberText(PublisherOutputLimit(world));
    view.Running = l.Running != 0;
    view.Status = view.Running ? "Running" : "Stopped";
    view.InhouseOnly = l.InhouseOnly != 0;
    view.Deal = l.WeeksLeft >= 1 ? PageNumberText(l.WeeksLeft) + " week(s) left" : "Own product";
    view.DealVisible = view.Running;
    // Without a usable game StartStopEnabled stays false, while the change button is on so that a
    // product can be chosen.
    if (l.Year == 0 || !ValidGame(l.Year, l.Game)) {
        view.Product = "Production line not Active";
        view.InStorage = "N/A";
        view.ChangeEnabled = true;
        return view;
    }
    view.Product = PublisherProductText(world, l.Year, l.Game);
    view.ProductEnabled = true;
    // With weeks left on a deal the stock reads "0"; the warehouse is asked only when none are
    // left.
    view.InStorage = l.WeeksLeft <= 0
                         ? PageNumberText(WarehouseStock(world, l.Year, l.Game, ptGame))
                         : std::string("0");
    // Both buttons hang on this flag: a line making a game that isn't the player's can be neither
    // stopped nor changed.
    const bool own = world.Games[l.Year][l.Game].IsPlayerGame == 1;
    view.StartStopEnabled = own;
    view.ChangeEnabled = own;
    return view;
}

} // namespace

std::string MediaCostText(int32_t pressLevel)
{
    switch (pressLevel) {
    case 1:
        return "$2";
    case 2:
        return "$1.5";
    case 3:
        return "$1";
    default:
        // Levels above 4 keep the last price; 0 and negative levels give an empty text.
        return pressLevel >= 4 ? "$0.5" : "";
    }
}

std::string PublisherProductText(const TWorld& world, int32_t year, int32_t row)
{
    if (!ValidGame(year, row))
        return "";
    const TGameEntry& game = world.Games[year][row];
    // The cut counts the slash too: a 30-character title keeps it, while a longer one fills all 31
    // places and loses it. At least 25 of the 56 places then remain for the platform's name.
    std::string text = (game.Title.Str() + "/").substr(0, 31);
    std::string platform;
    PlatformNameOf(world, game.Platform, platform);
    return (text + platform).substr(0, 56);
}

TPublisherPageView PublisherPageView(const TWorld& world)
{
    const TGameState& state = world.GameState;
    TPublisherPageView view;
    view.Label163 = PageNumberText(state.PublisherLevel);
    view.Label167 = PageNumberText(state.PublisherBuilding);
    view.Label172 = PageNumberText(state.PublisherBuilding + 1);
    view.Label175 = PageNumberText(CountPublishingStaff(world));
    view.Label219 = "$" + PageNumberText(PressUpgradePrice(state));
    // The label is filled here and edited in place below. The search goes on behind each kept
    // ampersand, so "&&&&" ends as "&&".
    CurrentMediaEra(world.Run, view.Label222);
    // The media names write an ampersand doubled, as a caption escapes it;
    // the label shows it once.
    for (size_t at = view.Label222.find("&&"); at != std::string::npos;
         at = view.Label222.find("&&", at + 1))
        view.Label222.erase(at, 1);
    view.Label225 = MediaCostText(state.PressLevel);
    view.Label180 = "$" + PageNumberText(OutputUpgradePrice(state));
    view.Label181 = "$" + PageNumberText(NewLinePrice(world.Run.CurrentYear));
    view.Label218 = PageNumberText(state.PressLevel);
    view.Label173 = PageNumberText(LinesStaffCanRun(PublishingTeamSkill(world)));
    for (int32_t line = 1; line <= 4; ++line)
        view.Lines[static_cast<size_t>(line - 1)] = LineView(world, line);
    // These limit checks must come after the price texts are set, because they overwrite them.
    if (state.OpenLines >= 4) {
        view.Label181 = "Maximum lines";
        view.BMPButton60Enabled = false;
    }
    if (state.PressLevel >= MaxLevel) {
        view.Label219 = "Highest level";
        view.BMPButton87Enabled = false;
    }
    if (state.PublisherLevel >= MaxLevel) {
        view.Label180 = "Highest level";
        view.BMPButton57Enabled = false;
    }
    return view;
}

TGridRows PublisherStaffRows(const TWorld& world)
{
    TGridRows rows = {{"Name", "Pubslisher", "Wage", "ID."}, {"", "", "", ""}};
    for (int32_t employee : world.GameState.PublisherStaff) {
        if (!TEmployeeTable::InRange(employee) || !world.Employees[employee].WorksForPlayer)
            continue;
        const TEmployee& p = world.Employees[employee];
        rows.push_back({p.Name.Str(), PageNumberText(p.Publishing), PageNumberText(p.Wage),
                        PageNumberText(employee)});
    }
    return rows;
}

TGridRows PublisherProductRows(const TWorld& world)
{
    TGridRows rows = {{"Product", "Released", "ID Year", "ID Num"}, {"", "", "", ""}};
    const auto own = [](const TGameEntry& game) {
        return game.IsPlayerGame && game.PublishedByPlayer;
    };
    // The second bound keeps a count above GameRowsPerYear from running past the table.
    for (int32_t row = 1; row <= world.ReleaseCount[UnreleasedYear] && row <= GameRowsPerYear;
         ++row) {
        const TGameEntry& game = world.Games[UnreleasedYear][row];
        if (own(game) && game.Released == 0)
            rows.push_back({PublisherProductText(world, UnreleasedYear, row), "Not released",
                            PageNumberText(UnreleasedYear), PageNumberText(row)});
    }
    for (int32_t year = FirstYear; year <= world.Run.CurrentYear && TGameTable::InRange(year);
         ++year)
        for (int32_t row = 1; row <= world.ReleaseCount[year] && row <= GameRowsPerYear; ++row) {
            const TGameEntry& game = world.Games[year][row];
            // A released game drops out at 260 weeks on the market; at 259 it is still listed.
            if (own(game) && game.WeeksOnMarket < ShelfLifeWeeks)
                rows.push_back({PublisherProductText(world, year, row), PageNumberText(year),
                                PageNumberText(year), PageNumberText(row)});
        }
    return rows;
}
