/*
 * Fills the platform and chip tables of a new game from the database grids and adds a fixed set of
 * generated platforms. SetupPlatforms writes the grid's platforms first, each in the slot of its
 * row, because the generated ones go behind the last named slot. Both sorts pass through
 * FillPlatform, which derives prices, release, sales and score in one order and takes the game
 * count and units sold from its caller. The world's clock must be set beforehand: it decides which
 * platforms and chips are already out, how much has been sold and how far chip prices have
 * dropped.
 */
#include "engine/new_game/platform_setup.h"

#include <cmath>
#include <cstring>

#include "engine/database/database_cells.h"
#include "engine/database/game_database.h"
#include "engine/new_game/setup_observer.h"
#include "model/random.h"
#include "model/session_log.h"
#include "model/text_helpers.h"
#include "model/world.h"

// Searched as running text by ListHolds, so the names need only a space between them. The space at
// the end of each piece matters: without it the last name would run into the first of the next
// piece.
const std::string_view ConsolePlatformNames =
    "3DO Amiga CD32 Atari 2600 Atari 5200 Atari 7800 ColecoVision Dreamcast GameCube Genesis "
    "Intellivision JaguarNeo Geo Neo Geo CD NES Nintendo 64 PC-FX PlayStation PlayStation 2 "
    "Saturn Sega 32X Sega CD Sega Master System SNES TurboGrafx-16 TurboGrafx CD Vectrex "
    "V.Smile Xbox Google XGamer";
const std::string_view HandheldPlatformNames =
    "Game Boy Game Boy Advance Game Boy Color Game.Com Game Gear Gizmondo Lynx Neo Geo Pocket "
    "Neo Geo Pocket Color N-Gage Nintendo DS PSP Virtual Boy WonderSwan WonderSwan Color";
const std::string_view ComputerPlatformNames =
    "Amiga Amstrad CPC Apple II Atari ST Commodore 128 Commodore 64 DOS Linux MSX PC Booter "
    "TI-99/4A TRS-80 TRS-80 CoCo VIC-20 Windows Windows 3.x ZX Spectrum";

// Name, base year and kind. FillPlatform draws the release from the base year or the year before,
// so 2013 here means 2012 or 2013.
const std::array<TFantasyPlatform, FantasyPlatformCount> FantasyPlatformTable = {{
    {"Windows 8", 2013, 0},
    {"Windows 9", 2019, 0},
    {"Windows Ten", 2025, 0},
    {"Playstation 4", 2013, 2},
    {"Xbox 720", 2012, 2},
    {"Playstation Five", 2019, 2},
    {"Playstation Zero", 2025, 2},
    {"Xbox 5", 2025, 2},
    {"Xbox 4", 2019, 2},
    {"Nintendo Twii", 2012, 2},
    {"Google Xgamer", 2014, 2},
    {"Google Xgames 2", 2018, 2},
    {"Google Xgamer 3", 2022, 2},
    {"Google Xgamer 3", 2026, 2},
}};

namespace {

// Ignores case and accepts any part of the list, so a name that is only a piece of a listed one
// matches too. The empty name is ruled out first because a search for it succeeds in every text.
bool ListHolds(std::string_view list, const std::string& name)
{
    return !name.empty() && UpperCaseText(list).find(UpperCaseText(name)) != std::string::npos;
}

// Everything of a platform record that does not depend on where it came
// from, in the order the draws are made. The caller has set the name and
// kind; the game count and the units sold follow the caller's own rule.
template <typename DrawGameCount, typename DrawUnitsSold>
void FillPlatform(TWorld& world, TPlatform& platform, int32_t index, int32_t gamesGridRows,
                  int32_t baseYear, DrawGameCount drawGameCount, DrawUnitsSold drawUnitsSold)
{
    platform.SelfIndex = static_cast<uint8_t>(index & 0xFF);
    // Needs Kind from the caller: kind 0 costs 600 to 899, kind 1 300 to 599 and kind 2 200 to
    // 499.
    platform.Price = world.Random.Next(300) + 600 / (platform.Kind + 1);
    platform.Appeal = 40 + world.Random.Next(10);
    for (TPublisherDeal& deal : platform.PublisherDeals) {
        deal.Company = 0;
        deal.Games = 0;
    }
    // Gives 951 to 1200; kind 0 then gains 100 to 199.
    platform.TechLevel = 1200 - world.Random.Next(250);
    if (platform.Kind == 0)
        platform.TechLevel += 100 + world.Random.Next(100);
    platform.ReleaseWeek = static_cast<uint8_t>(1 + world.Random.Next(46));
    platform.GameCount = drawGameCount();
    platform.ReleaseYear = baseYear + world.Random.Next(2) - 1;
    // Must come before the market test below, since the far year is what keeps an excluded
    // platform off the market.
    if (ModExcludes(world.Program.ModExcludedPlatforms, platform.Name.Str()))
        platform.ReleaseYear = 2999;
    platform.Bits = 0;
    platform.OnMarket = 0;
    platform.WeeksOnMarket = 0;
    if (platform.ReleaseYear < world.Run.CurrentYear) {
        platform.OnMarket = 1;
        // Full years since the release year plus the rest of that year: released in week 10 of
        // 1977 with the clock at 1980, this is 2 * 52 + 42 = 146.
        platform.WeeksOnMarket =
            (world.Run.CurrentYear - 1 - platform.ReleaseYear) * 52 + (52 - platform.ReleaseWeek);
    }
    platform.PlayerMade = 0;
    // Passes the count stored above, so GameCount has to be set first.
    platform.UnitsSold = drawUnitsSold(platform.GameCount);
    platform.Stopped = 0;
    platform.LossWeeks = 0;
    platform.LowSalesWeeks = 0;
    platform.Popularity = 50;
    for (int region = 1; region <= 3; ++region)
        platform.WeekSales[region] = 0;
    platform.ShowInterest = 0;
    platform.AdWeeksLeft = 0;
    platform.StillInUse = 100;
    platform.Piracy = 0;
    // Computed before the halving below, so it uses the full popularity of 50. Tech level 1100 and
    // price 400 give 110 + 50 - 80 = 80.
    platform.Score = platform.TechLevel / 10 + platform.Popularity - platform.Price / 5;
    platform.ScoreRank = 255;
    platform.PrevMarketRank = 255;
    // About two fifths of the tech level: 1100 gives 550 - 110 = 440.
    platform.UnitCost = platform.TechLevel / 2 - platform.TechLevel / 10;
    platform.CostReduction = 0;
    // Platforms with few games in the database sell less and matter less.
    for (int divisor : {60, 180}) {
        // Both limits can apply. With 9000 grid rows they are 150 and 50: 100 games halve the
        // figures once, 40 games halve them twice and leave popularity at 12.
        if (gamesGridRows / divisor > platform.GameCount) {
            platform.UnitsSold /= 2;
            platform.Popularity /= 2;
            platform.Appeal /= 2;
        }
    }
    // Follows the halving, so the maker of a weak platform starts with less. 20000 units at 400
    // give 400 * 400 + 2500000 = 2660000.
    platform.MakerCash = (platform.UnitsSold / 50) * platform.Price + 2500000;
}

// The slot after the last platform of the database: the fantasy platforms
// must not overwrite a database platform that follows an unnamed row.
int32_t FirstFantasySlot(const TWorld& world)
{
    // Keeps the last named slot, not the first gap: with 1 to 3 and 5 named the result is 6. With
    // no named slot it is 1.
    int32_t last = 0;
    for (int32_t p = 1; p <= MaxPlatforms; ++p)
        if (!TrimChar(world.Platforms[p].Name.View(), ' ').empty())
            last = p;
    return last + 1;
}

} // namespace

uint8_t PlatformKindOf(const std::string& name)
{
    // A name found in none of the lists stays kind 0, like the computers.
    uint8_t kind = 0;
    if (ListHolds(HandheldPlatformNames, name))
        kind = 2;
    if (ListHolds(ComputerPlatformNames, name))
        kind = 0;
    // The last match wins, so the order of the tests counts. "Neo Geo" is also part of the
    // handheld "Neo Geo Pocket" and gets 2 at first; this test turns it into 1.
    if (ListHolds(ConsolePlatformNames, name))
        kind = 1;
    return kind;
}

void ClearEngines(TGameState& state)
{
    // Clears the raw bytes of the whole member. This works only while the engine records are plain
    // data held directly in TGameState; a string, vector or pointer there would need another way.
    std::memset(static_cast<void*>(&state.RivalEngines), 0, sizeof state.RivalEngines);
    std::memset(static_cast<void*>(&state.Engines), 0, sizeof state.Engines);
}

int32_t SetupPlatforms(TWorld& world, const TGameDatabase& db, TGameSetupObserver& observer)
{
    const StringTable& grid = db.list_platforms;
    const int32_t gamesRows = db.List_games.RowCount();
    observer.SetUpProgress(grid.RowCount(), 0);
    observer.SetUpStatus(" Populating Platforms Database.... ");
    LogWrite("Init Platforms database...");
    world.Random.Randomize();
    for (int32_t i = 1; i <= grid.RowCount() && i <= MaxPlatforms; ++i) {
        if (!CellFilled(grid, 0, i))
            continue;
        TPlatform& platform = world.Platforms[i];
        platform.Name = grid.Cell(0, i);
        platform.Kind = PlatformKindOf(platform.Name.Str());
        const int32_t listedGames = CellInt(grid, "list_platforms", 1, i);
        FillPlatform(
            world, platform, i, gamesRows, CellInt(grid, "list_platforms", 2, i),
            [&] { return listedGames; },
            [&](int32_t gameCount) {
                // Sales grow with the games listed and the years since 1977: 200 games in 1980
                // give 60000 plus up to 9999.
                return gameCount * 100 * (world.Run.CurrentYear - 1977) + world.Random.Next(10000);
            });
    }
    for (int32_t p = 1; p <= MaxPlatforms; ++p) {
        const TPlatform& platform = world.Platforms[p];
        if (!platform.Name.Empty())
            LogWrite(std::to_string(p) + " Platform : " + platform.Name.Str() + " --> " +
                     std::to_string(platform.ReleaseYear) + "/" +
                     std::to_string(platform.ReleaseWeek));
    }

    LogWrite("****************Adding fantasy platforms****************");
    // Has to wait until the grid's platforms are named, as it looks at the names in the world.
    const int32_t first = FirstFantasySlot(world);
    // Tests the last slot needed, before the first generated platform is written. The database's
    // platforms are already in the world when this throws.
    if (first + FantasyPlatformCount - 1 > EngineGridSize)
        throw WorldDataError("Game database: list_platforms leaves no room for the " +
                             std::to_string(FantasyPlatformCount) +
                             " generated platforms within the " + std::to_string(EngineGridSize) +
                             " platforms of the engine grids");
    for (int k = 0; k < FantasyPlatformCount; ++k) {
        const TFantasyPlatform& fantasy = FantasyPlatformTable[static_cast<size_t>(k)];
        TPlatform& platform = world.Platforms[first + k];
        platform.Name = fantasy.Name;
        platform.Kind = fantasy.Kind;
        FillPlatform(
            world, platform, first + k, gamesRows, fantasy.Year,
            [&world] { return 1000 + world.Random.Next(1000); },
            [&world](int32_t) {
                // Uses a draw of its own and ignores the game count passed in, so sales and games
                // of a generated platform are not tied together.
                const int32_t base = 500 + world.Random.Next(1000);
                return base * 100 * (world.Run.CurrentYear - 1977) + world.Random.Next(10000);
            });
    }
    return first;
}

void SetupChips(TWorld& world, const TGameDatabase& db, TGameSetupObserver& observer)
{
    const StringTable& grid = db.List_cpus;
    observer.SetUpProgress(grid.RowCount(), 0);
    observer.SetUpStatus(" Populating CPUs Database.... ");
    world.Random.Randomize();
    LogWrite("Init CPU database...");
    for (int32_t i = 2; i <= grid.RowCount() - 1 && i <= MaxChips; ++i) {
        if (!CellFilled(grid, 0, i))
            continue;
        TChip& chip = world.Chips[i];
        chip.Name = grid.Cell(0, i);
        chip.ChipType = static_cast<uint8_t>(CellInt(grid, "List_cpus", 6, i));
        chip.ReleaseYear = CellInt(grid, "List_cpus", 1, i);
        chip.ReleaseWeek = 1 + world.Random.Next(50);
        chip.ListValue = CellInt(grid, "List_cpus", 2, i);
        chip.Bits = grid.Cell(3, i);
        chip.SpeedIndex = CellInt(grid, "List_cpus", 4, i);
        // Halves round to even, as the game's arithmetic does everywhere.
        chip.LaunchPrice =
            static_cast<int32_t>(std::nearbyint(CellNumber(grid, "List_cpus", 5, i) * 1.5));
        // Moves the price by about 5 percent either way: 200 becomes 190 to 209. The speed below
        // varies in the same manner.
        chip.LaunchPrice += world.Random.Next(chip.LaunchPrice / 10) - chip.LaunchPrice / 20;
        chip.SpeedIndex += world.Random.Next(chip.SpeedIndex / 10) - chip.SpeedIndex / 20;
        // Compares in weeks. In week 1 of 1980 a chip from week 40 of 1979 gives 52 - 39 = 13 and
        // is out; one from week 10 of 1980 gives -9 and is not.
        if ((world.Run.CurrentYear - chip.ReleaseYear) * 52 +
                (world.Run.CurrentWeek - chip.ReleaseWeek) >=
            0) {
            chip.Released = 1;
            // Takes off 4 for each year, the release year included: a 1978 chip in 1980 loses 12.
            chip.LaunchPrice -= 4 * (world.Run.CurrentYear + 1 - chip.ReleaseYear);
        } else {
            chip.Released = 0;
        }
        // Comes after the reduction so that Price includes it. Chips of other types keep the Price
        // they had.
        if (chip.ChipType >= 1 && chip.ChipType <= 4)
            chip.Price = chip.LaunchPrice;
    }
}
