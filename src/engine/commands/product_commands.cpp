/*
 * Puts the player's finished products on the market and answers the questions around a release. A
 * product index first goes through ProductEntry, and ReadyGame and ReadyPlatform then decide which
 * path applies. ReleaseProduct repeats those tests itself, so the stock question and the
 * confirmation change nothing in the world and are not needed for its result. A game moves to a
 * row of its release year, with its stock and publishing lines re-keyed to follow it, while a
 * platform stays in its table slot and gets its starting market figures.
 */
#include "engine/commands/product_commands.h"

#include <algorithm>

#include "model/code_sets.h"
#include "model/random.h"
#include "model/rules/platform_rules.h"
#include "model/rules/release_rules.h"
#include "model/rules/team_rules.h"
#include "model/rules/warehouse_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr int32_t WeeksPerYear = 52;
constexpr int16_t FirstFourRegions = 15;
constexpr uint8_t DefaultGamePrice = 50;
constexpr int32_t ReleasePopularity = 10;
// A platform gains appeal once for each threshold its remaining advertising weeks exceed; a count
// equal to a threshold does not pass it.
constexpr int32_t AdThresholds[] = {7, 15, 20, 25, 30, 40, 45};

const TProductRef* ProductEntry(const TWorld& world, int32_t product)
{
    if (!decltype(TGameState::Products)::InRange(product))
        return nullptr;
    const TProductRef& entry = world.GameState.Products[product];
    // Year holds a calendar year for a game but the Platforms index for a platform, so this bound
    // covers both kinds. An entry with Year 0 counts as no product.
    if (entry.Year <= 0 || entry.Year > 3000)
        return nullptr;
    return &entry;
}

bool GameKeys(int32_t year, int32_t row)
{
    return TGameTable::InRange(year) && TGameYearRows::InRange(row);
}

// A ready game: an unreleased game entry whose parking row holds a game.
bool ReadyGame(const TWorld& world, const TProductRef* entry)
{
    // The order matters: the kind and both keys are checked before Games is indexed with them.
    return entry && !entry->Released && entry->Kind == ptGame &&
           GameKeys(entry->Year, entry->Game) &&
           !world.Games[entry->Year][entry->Game].Title.Empty();
}

bool ReadyPlatform(const TWorld& world, const TProductRef* entry)
{
    return entry && !entry->Released && entry->Kind == ptPlatform &&
           TPlatformTable::InRange(entry->Year) && !world.Platforms[entry->Year].Name.Empty();
}

// The week after this one, as year and week.
void AdvanceOneWeek(const TWorld& world, int32_t& year, int32_t& week)
{
    year = world.Run.CurrentYear;
    // The year rolls over after week 52: a release made in week 52 is dated week 1 of the next
    // year.
    week = world.Run.CurrentWeek + 1;
    if (week > WeeksPerYear) {
        year += 1;
        week = 1;
    }
}

// The first row of the year above the rows in use whose title is empty; 0
// when the year is full.
int32_t FreeReleaseRow(const TWorld& world, int32_t year)
{
    // The search starts just above ReleaseCount, at row 1 or later, and steps over rows that
    // already hold a title. A title of spaces counts as empty. The caller must have checked that
    // the year is in range.
    for (int32_t row = std::max(world.ReleaseCount[year] + 1, 1); row <= GameRowsPerYear; ++row)
        if (TrimChar(world.Games[year][row].Title.View(), ' ').empty())
            return row;
    return 0;
}

void MovePublishingLines(TWorld& world, int32_t fromYear, int32_t fromRow, int32_t toYear,
                         int32_t toRow)
{
    for (TPublishingLine& line : world.GameState.PublishingLines)
        if (line.Year == fromYear && line.Game == fromRow) {
            line.Year = toYear;
            line.Game = toRow;
        }
}

// Expects a product that passed ReadyGame. The target row is found before the first write, so a
// refusal leaves the world as it was.
TReleaseOutcome ReleaseGame(TWorld& world, int32_t product)
{
    TProductRef& entry = world.GameState.Products[product];
    int32_t year = entry.Year;
    int32_t row = entry.Game;
    int32_t releaseYear = 0, releaseWeek = 0;
    AdvanceOneWeek(world, releaseYear, releaseWeek);
    const int32_t newRow =
        TGameTable::InRange(releaseYear) ? FreeReleaseRow(world, releaseYear) : 0;
    if (newRow == 0)
        return {TCommandResult::Refused("Release table full",
                                        "No more games can be released in " +
                                            std::to_string(releaseYear) +
                                            ". The game stays ready for release."),
                {},
                {},
                0};

    TGameEntry& parked = world.Games[year][row];
    // A game parked without release regions gets the default set, before the copy below carries it
    // over.
    if (parked.ReleaseRegions <= 0)
        parked.ReleaseRegions = FirstFourRegions;
    // The flags are set on the parked entry first so that the copy in the release row has them
    // too.
    entry.Released = 1;
    parked.Released = 1;
    parked.IsPlayerGame = 1;
    const std::string title = parked.Title.Str();
    // The stock record is looked up under the old key, which is still the valid one here; 0 means
    // no record or a game the player does not publish.
    int32_t record = parked.PublishedByPlayer ? FindWarehouseRecord(world, year, row, ptGame) : 0;

    // The count becomes the row just taken, so the next search in this year starts above it,
    // including past occupied rows that were skipped.
    world.ReleaseCount[releaseYear] = newRow;
    TGameEntry& released = world.Games[releaseYear][newRow];
    released = parked;
    // With no record under the old key, the lines move first and the lookup is repeated under the
    // new key. Year and row then name the new place, so the second move below changes nothing.
    if (released.PublishedByPlayer && record == 0) {
        MovePublishingLines(world, year, row, releaseYear, newRow);
        record = FindWarehouseRecord(world, releaseYear, newRow, ptGame);
        year = releaseYear;
        row = newRow;
    }
    // Stock record and publishing lines must change key together, or production would no longer
    // match the game it belongs to.
    if (record > 0) {
        TStockItem& stock = world.GameState.Warehouse[record];
        stock.Year = releaseYear;
        stock.Game = newRow;
        MovePublishingLines(world, year, row, releaseYear, newRow);
    }
    entry.Year = releaseYear;
    entry.Game = newRow;
    released.ReleaseYear = static_cast<int16_t>(releaseYear);
    released.ReleaseWeek = static_cast<uint8_t>(releaseWeek);
    if (released.Price == 0)
        released.Price = DefaultGamePrice;
    return {TCommandResult::Done(), "Game Released", "You have released the game " + title, 2000};
}

TReleaseOutcome ReleasePlatform(TWorld& world, int32_t product)
{
    TProductRef& entry = world.GameState.Products[product];
    const int32_t index = entry.Year;
    TPlatform& platform = world.Platforms[index];
    platform.Popularity = ReleasePopularity;
    entry.Released = 1;
    // A running campaign lifts the starting popularity: with 9 weeks left and a draw of 2 it
    // becomes 10 + 1 + 2 + 4 = 17.
    if (platform.AdWeeksLeft > 0)
        platform.Popularity += 1 + world.Random.Next(3) + platform.AdWeeksLeft / 2;
    platform.BugCoolDown = static_cast<uint8_t>(8 + world.Random.Next(8));
    // The power rating overwrites Appeal, so it has to come before the advertising bonus that is
    // added to it.
    platform.Appeal = PlatformPowerRating(world, index);
    platform.ReleasedByPlayer = 1;
    // With 22 weeks left the thresholds 7, 15 and 20 are exceeded, giving three separate additions
    // of at least 2.
    if (platform.AdWeeksLeft > 0)
        for (const int32_t threshold : AdThresholds)
            if (platform.AdWeeksLeft > threshold)
                platform.Appeal += 2 + world.Random.Next(2);
    int32_t year = 0, week = 0;
    AdvanceOneWeek(world, year, week);
    platform.ReleaseWeek = static_cast<uint8_t>(week);
    platform.ReleaseYear = year;
    // Runs after the platform has its release date and its ReleasedByPlayer mark.
    ReleasePublisherPorts(world, index);
    const std::string name = platform.Name.Str();
    return {TCommandResult::Done(), "Release of platform",
            "Release of platform " + name +
                "\r\n Release : " + std::to_string(platform.ReleaseYear) + " week " +
                std::to_string(platform.ReleaseWeek),
            5000};
}

} // namespace

TReleaseQuestion ReleaseStockQuestion(const TWorld& world, int32_t product)
{
    const TProductRef* entry = ProductEntry(world, product);
    if (ReadyGame(world, entry)) {
        const TGameEntry& game = world.Games[entry->Year][entry->Game];
        // 99 units still raise the question, 100 do not; a game the player does not publish gets
        // none.
        if (game.PublishedByPlayer != 0 &&
            WarehouseStock(world, entry->Year, entry->Game, ptGame) < ReleaseStockWarningBelow)
            return {TReleaseQuestion::TKind::NoGameUnits, "Warning, No units",
                    "You do not have any units of this game in your storage ready to sell, are you "
                    "sure you will release "};
    } else if (ReadyPlatform(world, entry)) {
        // Platform stock is keyed with game row 0 and the platform index in the year's place.
        if (WarehouseStock(world, entry->Year, 0, ptPlatform) <= 0)
            return {TReleaseQuestion::TKind::NoPlatformUnits, "No units in storage",
                    "You have no units of this product in your storage.\r\nBefore releasing a "
                    "product it is always a good idea to have some units in the storage\r\nSetup "
                    "production of product ?"};
    }
    // An entry that is not ready also ends here without a question; ReleaseProduct is what refuses
    // it.
    return {};
}

std::string ReleaseConfirmation(const TWorld& world, int32_t product)
{
    const TProductRef* entry = ProductEntry(world, product);
    if (!ReadyPlatform(world, entry))
        return {};
    return "Release Product :\r\n" + world.Platforms[entry->Year].Name.Str() + " ?";
}

TReleaseOutcome ReleaseProduct(TWorld& world, int32_t product)
{
    const TProductRef* entry = ProductEntry(world, product);
    // The two tests exclude each other by Kind, so their order does not matter.
    if (ReadyGame(world, entry))
        return ReleaseGame(world, product);
    if (ReadyPlatform(world, entry))
        return ReleasePlatform(world, product);
    return {TCommandResult::Refused("No product", "Choose a product that is ready for release."),
            {},
            {},
            0};
}

TReleasedPopupItems ReleasedPopupItems(const TWorld& world, int32_t product)
{
    TReleasedPopupItems items;
    const bool platform = ProductPlatform(world, product) > 0;
    items.Advertise3 = platform;
    items.Lowerproductioncost1 = platform;
    items.Production1 = platform;
    return items;
}

// Unlike ReadyPlatform this accepts released platforms too, as the pop-up menu needs. 0 can stand
// for "none" because ProductEntry rejects a Year of 0 or less.
int32_t ProductPlatform(const TWorld& world, int32_t product)
{
    const TProductRef* entry = ProductEntry(world, product);
    if (!entry || entry->Kind != ptPlatform || !TPlatformTable::InRange(entry->Year))
        return 0;
    return entry->Year;
}

TCommandResult PlatformAdvertisingAllowed(const TWorld& world, int32_t platform)
{
    if (!TPlatformTable::InRange(platform))
        return TCommandResult::Refused("No product", "Choose a platform to advertise.");
    const int32_t weeks = world.Platforms[platform].AdWeeksLeft;
    if (weeks > 0)
        return TCommandResult::Refused(
            "Advertising campaign",
            "Advertising campaign for this product is already running. Check back in " +
                std::to_string(weeks) +
                " weeks if you which to run additional campaign for this "
                "product");
    return TCommandResult::Done();
}
