/*
 * Turns the player's bundle choices and the chosen chips into the prices, bits, work and score of
 * a platform design, and into the texts that show them. Entering the step resets the bundles and
 * copies the board's options into the design; list choices are then stored as bundle codes.
 * UpdatePlatformOverview recomputes the derived figures from those codes, with bundles and prices
 * first because work and score read their results from the design. Separately, games from the
 * three preceding years are collected into two lists and formatted as grid rows.
 */
#include "engine/platform_design/platform_overview.h"

#include <algorithm>

#include "engine/platform_design/chip_choice.h"
#include "model/rules/calendar_rules.h"
#include "model/rules/name_lookups.h"
#include "model/rules/scales.h"
#include "model/world.h"

namespace {

constexpr int InternetListsFirstYear = 1996;
// Position of the in-house item. The casing list has no "None" in front, so its in-house item sits
// one place earlier.
constexpr int InhouseItem = 4;
constexpr int CasingInhouseItem = 3;

// The lists' items as the form stores them.
const std::vector<std::string>& StoredItems(int list)
{
    // The lists are built once and returned by reference; BundleListItems edits a copy, so these
    // texts stay as stored.
    static const std::vector<std::string> controller = {
        "None", "Low Quality 3rd party ($5)", "Avarage Quality 3rd party ($15)",
        "High Quality 3rd party ($30)", "Inhouse Controller ($5)"};
    static const std::vector<std::string> casing = {
        "Low Quality 3rd party ($10)", "Avarage Quality 3rd party ($20)",
        "High Quality 3rd party ($30)", "Inhouse Casing ($5)"};
    static const std::vector<std::string> office = {
        "None", "Low Quality 3rd party ($5)", "Avarage Quality 3rd party ($15)",
        "High Quality 3rd party ($30)", "Inhouse Controller ($3)"};
    static const std::vector<std::string> paint = {
        "None", "Low Quality 3rd party ($5)", "Avarage Quality 3rd party ($10)",
        "High Quality 3rd party ($20)", "Inhouse Controller ($5)"};
    static const std::vector<std::string> internet = {
        "None", "Low Quality 3rd party ($5)", "Avarage Quality 3rd party ($15)",
        "High Quality 3rd party ($30)", "Inhouse Controller ($5)"};
    switch (list) {
    case blController:
        return controller;
    case blCasing:
        return casing;
    case blPaint:
        return paint;
    case blEmail:
    case blBrowser:
        return internet;
    // Spreadsheet, word processing and database share the office list.
    default:
        return office;
    }
}

// The company's application level entry for a list (1 spreadsheet, 2 word
// processing, 3 paint, 4 database, 5 e-mail/news reader, 6 browser).
int AppLevelEntry(int list)
{
    switch (list) {
    case blSpreadsheet:
        return 1;
    case blWordProcessing:
        return 2;
    case blPaint:
        return 3;
    case blDatabase:
        return 4;
    case blEmail:
        return 5;
    case blBrowser:
        return 6;
    default:
        return 0;
    }
}

// The single mapping from list to design field, used for both reading and writing; a new list
// needs a case here. An unknown list gives nullptr, which callers must test.
uint8_t* CodeField(TPlatformDesign& design, int list)
{
    switch (list) {
    case blController:
        return &design.ControllerBundle;
    case blCasing:
        return &design.CasingBundle;
    case blSpreadsheet:
        return &design.SpreadsheetBundle;
    case blWordProcessing:
        return &design.WordProcessingBundle;
    case blDatabase:
        return &design.DatabaseBundle;
    case blPaint:
        return &design.PaintBundle;
    case blEmail:
        return &design.EmailBundle;
    case blBrowser:
        return &design.BrowserBundle;
    default:
        return nullptr;
    }
}

// The bundle's score for a code: in-house parts score by the company's
// level, bought-in ones by their quality. Research stops at the top level;
// a level beyond it (only an edited save could hold one) counts as the top,
// which also keeps the product and the sums of scores within 32 bits.
int32_t BundleScore(uint8_t code, int32_t weight, int32_t level)
{
    // A counted in-house level of 2 scores like average quality: with weight 4 both give 80.
    switch (code) {
    case bcInhouse:
        return weight * std::clamp(level, 0, MaxDevelopmentLevel) * 10;
    case bcLowQuality:
        return weight * 10;
    case bcAverageQuality:
        return weight * 20;
    case bcHighQuality:
        return weight * 30;
    // No bundle and unknown codes add no score.
    default:
        return 0;
    }
}

std::string PlainDollars(int32_t value)
{
    return "$" + std::to_string(value);
}

bool IsInhouse(uint8_t code)
{
    return code == bcInhouse;
}

} // namespace

// Overwrites the bundle choices each time it is called, so anything chosen before is lost. It also
// sets DesignMemory and DesignBoardQuality, which the price and work figures read.
void EnterPlatformOverview(TPlatformDesign& design)
{
    design.ControllerBundle = bcNone;
    design.SpreadsheetBundle = bcNone;
    design.WordProcessingBundle = bcNone;
    design.DatabaseBundle = bcNone;
    design.PaintBundle = bcNone;
    design.EmailBundle = bcNone;
    design.BrowserBundle = bcNone;
    // The casing list has no "None", so its default is the cheapest bought-in part.
    design.CasingBundle = bcLowQuality;
    design.BundleGameYear = 0;
    design.BundleGameRow = 0;
    design.BundleGameScore = 0;
    design.BundleGameFee = 0;
    // Chip index 0 stands for no chip, so the price and work figures then leave it out.
    if (!design.SecondCpuInstalled)
        design.DesignCpu2 = 0;
    if (!design.SoundChip)
        design.DesignSpu = 0;
    // The board's indexes count from 0 and the design's values from 1: memory index 0 becomes 1.
    design.DesignMemory = design.MemoryIndex + 1;
    design.DesignBoardQuality = design.BoardQualityIndex + 1;
}

std::vector<std::string> BundleListItems(const TWorld& world, int list)
{
    std::vector<std::string> items = StoredItems(list);
    const TGameState& state = world.GameState;
    const int inhouseIndex = list == blCasing ? CasingInhouseItem : InhouseItem;
    int32_t level = 0;
    bool available = false;
    std::string price = "($5)";
    if (list == blController || list == blCasing) {
        // Controller and casing depend on the peripherals building, not on their level;
        // applications need a level other than 0.
        available = state.PeripheralsBuilding != 0;
        level = list == blController ? state.ControllerLevel : state.CasingLevel;
    } else {
        level = state.AppLevel[AppLevelEntry(list)];
        available = level != 0;
        if (list == blSpreadsheet)
            price = "($3)";
    }
    if (!available) {
        // The in-house item is the last one, so cutting the list at its index removes it: three
        // items remain for the casing and four for the other lists.
        items.resize(inhouseIndex);
        return items;
    }
    static const char* const qualities[] = {"Inhouse low quality", "Inhouse Average quality",
                                            "Inhouse High quality"};
    // Only levels 1 to 3 have a quality text; at other levels the stored in-house text stays.
    if (level >= 1 && level <= 3)
        items[inhouseIndex] = std::string(qualities[level - 1]) + price;
    return items;
}

// In-house maps to 1 and the bought-in qualities to 2, 3 and 4 in both kinds of list. Average
// quality is item 1 for the casing and item 2 elsewhere, and both give 3. An index outside the
// list falls back to low quality for the casing and to none for the others.
uint8_t BundleCodeOfItem(int list, int itemIndex)
{
    if (list == blCasing) {
        if (itemIndex == CasingInhouseItem)
            return bcInhouse;
        if (itemIndex >= 0 && itemIndex <= 2)
            return static_cast<uint8_t>(itemIndex + 2);
        return bcLowQuality;
    }
    if (itemIndex == InhouseItem)
        return bcInhouse;
    if (itemIndex >= 1 && itemIndex <= 3)
        return static_cast<uint8_t>(itemIndex + 1);
    return bcNone;
}

void SetBundleCode(TPlatformDesign& design, int list, uint8_t code)
{
    // An unknown list leaves the design unchanged.
    if (uint8_t* field = CodeField(design, list))
        *field = code;
}

uint8_t BundleCode(const TPlatformDesign& design, int list)
{
    // The cast lets the getter share CodeField with the setter; the field is only read through it.
    const uint8_t* field = CodeField(const_cast<TPlatformDesign&>(design), list);
    return field ? *field : uint8_t{bcNone};
}

TBundleNotice NoBundleNotice(int list)
{
    if (list == blController)
        return {"No controller selected", "No controller will be bundled with the system"};
    if (list == blCasing)
        return {};
    return {"No Application selected", "This Application type not be bundled with the platform"};
}

// A controller counts twice as much on a console as on a computer.
int32_t ControllerWeight(uint8_t platformType)
{
    return platformType == 2 ? 4 : 2;
}

int32_t CasingWeight(uint8_t platformType, int32_t year)
{
    // From 1995 on the platform type no longer matters for the casing.
    if (year >= 1995)
        return 3;
    return platformType == 2 ? 3 : 2;
}

// Applications count four times as much on a computer: six high-quality ones add 6 * 4 * 30 = 720
// there and 180 on a console.
int32_t ApplicationWeight(uint8_t platformType)
{
    return platformType == 2 ? 1 : 4;
}

void ComputeBundles(const TWorld& world, TPlatformDesign& design, int32_t year)
{
    const TGameState& state = world.GameState;
    // The totals are built up by addition below, so they must start from zero for repeated calls
    // to give the same result.
    design.SoftwareBundlePrice = 0;
    design.SoftwareBundleScore = 0;
    design.HardwareBundlePrice = 0;
    design.HardwareBundleScore = 0;

    const uint8_t controller = design.ControllerBundle;
    if (controller == bcInhouse || controller == bcLowQuality)
        design.HardwareBundlePrice += 5;
    else if (controller == bcAverageQuality)
        design.HardwareBundlePrice += 15;
    else if (controller == bcHighQuality)
        design.HardwareBundlePrice += 30;
    design.HardwareBundleScore +=
        BundleScore(controller, ControllerWeight(design.DesignPlatformType), state.ControllerLevel);

    const uint8_t casing = design.CasingBundle;
    // Indexed by bundle code, so the order must follow the codes: none, in-house, low, average,
    // high. The test below keeps a larger code from reading past the end.
    static constexpr int32_t casingPrices[] = {5, 5, 10, 20, 30};
    if (casing <= bcHighQuality)
        design.HardwareBundlePrice += casingPrices[casing];
    design.HardwareBundleScore +=
        BundleScore(casing, CasingWeight(design.DesignPlatformType, year), state.CasingLevel);

    const int32_t appWeight = ApplicationWeight(design.DesignPlatformType);
    for (const int list :
         {blSpreadsheet, blWordProcessing, blDatabase, blPaint, blBrowser, blEmail}) {
        const uint8_t code = BundleCode(design, list);
        // Bought-in paint programs of average and high quality cost less than other applications,
        // 10 and 20 instead of 15 and 30.
        const bool paint = list == blPaint;
        if (code == bcInhouse)
            design.SoftwareBundlePrice += 3;
        else if (code == bcLowQuality)
            design.SoftwareBundlePrice += 5;
        else if (code == bcAverageQuality)
            design.SoftwareBundlePrice += paint ? 10 : 15;
        else if (code == bcHighQuality)
            design.SoftwareBundlePrice += paint ? 20 : 30;
        design.SoftwareBundleScore +=
            BundleScore(code, appWeight, state.AppLevel[AppLevelEntry(list)]);
    }

    // A year of 0 means no game is bundled. The game's score counts a quarter, rounded down: 95
    // adds 23.
    if (design.BundleGameYear > 0) {
        design.SoftwareBundlePrice += design.BundleGameFee;
        design.SoftwareBundleScore += design.BundleGameScore / 4;
    }
}

// Reads DesignMemory and DesignBoardQuality, so EnterPlatformOverview has to have set them.
// ChipsPrice holds today's prices, while the release total is only returned and not stored.
int32_t ComputeChipPricesAndBits(const TWorld& world, TPlatformDesign& design)
{
    int32_t release = 0;
    design.ChipsPrice = 0;
    for (const int32_t chip :
         {design.DesignCpu1, design.DesignCpu2, design.DesignGpu, design.DesignSpu}) {
        // Skips empty slots, whose index is 0, and indexes beyond the chip table.
        if (chip < 1 || chip > MaxChips)
            continue;
        design.ChipsPrice += world.Chips[chip].Price;
        // The discount is rounded per chip, not on the sum: two chips at 51 give 21 + 21 = 42,
        // while 102 taken at once would give 41.
        release += ReleasePrice(world.Chips[chip].Price);
    }
    // The smallest memory and lowest board quality are both 1 here, giving (1 + 1 + 2) * 5 = 20;
    // each step up in either adds 5.
    design.BoardAndExtrasPrice = (design.DesignMemory + design.DesignBoardQuality + 2) * 5;
    for (const bool extra : {design.CoProcessor, design.VectorChip, design.BltChip})
        design.BoardAndExtrasPrice += extra ? 10 : 0;
    design.BoardAndExtrasPrice += design.ConnectionCost;
    design.PlatformBits = DesignPlatformBits(world, design);
    return release;
}

// Needs BoardAndExtrasPrice, so ComputeChipPricesAndBits must run first. For 1990, a primary CPU,
// a graphics chip, memory 1, board quality 1 and a board price of 20 give 31000 + 2000 + 650 + 600
// + 600 + 2000 = 36850.
int32_t EstimatePlatformWork(const TPlatformDesign& design, int32_t year)
{
    int32_t work = 3000 + 2000 * (year - 1976);
    work += design.DesignCpu1 > 0 ? 2000 : 0;
    work += design.DesignCpu2 > 0 ? 1500 : 0;
    work += design.DesignGpu > 0 ? 650 : 0;
    work += design.DesignSpu > 0 ? 650 : 0;
    work += (design.DesignMemory + 1) * 300 + (design.DesignBoardQuality + 1) * 300;
    if (design.BoardAndExtrasPrice > 0)
        work += 100 * design.BoardAndExtrasPrice;
    // In-house applications cost more work each year: in 1990 one adds 100 * 16 = 1600, and the
    // e-mail reader 175 * 16 = 2800. Bought-in applications, the controller and the casing add
    // none.
    const int32_t perYear = year - 1974;
    for (const uint8_t code : {design.SpreadsheetBundle, design.WordProcessingBundle,
                               design.DatabaseBundle, design.PaintBundle, design.BrowserBundle})
        work += IsInhouse(code) ? 100 * perYear : 0;
    work += IsInhouse(design.EmailBundle) ? 175 * perYear : 0;
    work += design.BundleGameYear > 0 ? 100 * perYear : 0;
    return work;
}

int32_t ComputePlatformScore(const TWorld& world, TPlatformDesign& design, int32_t year)
{
    // Called for the score it stores in the design; the returned text is not used. The bundle
    // scores must already be up to date from ComputeBundles.
    ComputeChipDesignScore(world, design, TChipScoreMode::Full, year);
    return design.ChipDesignScore + design.SoftwareBundleScore + design.HardwareBundleScore - 250;
}

std::string ExtraChipResearchLine(const TGameRun& run, const THwResearch& research)
{
    // Level 0 marks a chip not yet researched, so its year and week are not read.
    if (research.Level == 0)
        return "Not developed";
    std::string age;
    TechAgeText(run, research.YearMade, research.WeekMade, age);
    return "Age: " + age;
}

TPlatformOverviewView UpdatePlatformOverview(const TWorld& world, TPlatformDesign& design,
                                             int32_t year)
{
    TPlatformOverviewView view;
    view.Label62 = design.DesignPlatformType == 2 ? "Concole" : "Computer";
    view.Label48 = DesignChipLine(world, design.DesignGpu, true);
    view.Label49 = DesignChipLine(world, design.DesignCpu1, true);
    view.Label52 =
        design.DesignCpu2 > 0 ? DesignChipLine(world, design.DesignCpu2, true) : "None Installed";
    view.Label50 =
        design.DesignSpu > 0 ? DesignChipLine(world, design.DesignSpu, false) : "None Installed";

    // This call and the next fill the design fields that the extras, the work estimate and the
    // score below read, so both must stay ahead of them.
    ComputeBundles(world, design, year);
    const int32_t release = ComputeChipPricesAndBits(world, design);
    const int32_t extras =
        design.SoftwareBundlePrice + design.HardwareBundlePrice + design.BoardAndExtrasPrice;
    // Without a chip price both totals show "NA" instead of the extras alone. Only the chips get
    // cheaper by release; bundles and board count in full in both figures.
    view.Label56 = design.ChipsPrice != 0 ? PlainDollars(design.ChipsPrice + extras) : "NA";
    view.Label57 = design.ChipsPrice != 0 ? PlainDollars(release + extras) : "NA";
    view.Label58 = std::to_string(design.PlatformBits);
    view.Label98 = PlainDollars(design.BoardAndExtrasPrice);
    view.Label60 = PlainDollars(design.HardwareBundlePrice);
    view.Label87 = PlainDollars(design.SoftwareBundlePrice);

    // Stored in the design as well as used for the weeks below, which are rounded down: work of
    // 36850 at a hardware skill of 100 shows 368.
    design.DesignWork = EstimatePlatformWork(design, year);
    const int32_t team = design.DesignTeam;
    // A team number outside 1..TeamCount leaves the label empty.
    if (team >= 1 && team <= TeamCount)
        view.Label91 = world.GameState.Teams[team].Name.Str();
    // A team without hardware skill would never finish: no weeks to show.
    view.Label68 = design.DesignTeamHardware > 0
                       ? std::to_string(design.DesignWork / design.DesignTeamHardware)
                       : "NA";
    DesignScoreText(ComputePlatformScore(world, design, year), view.Label85);

    const TGameState& state = world.GameState;
    view.Label94 = "2d chip : " + ExtraChipResearchLine(world.Run, state.BlitterChip);
    view.Label95 = "3d Vector chip : " + ExtraChipResearchLine(world.Run, state.VectorChip);
    view.Label93 = "Co-processor : " + ExtraChipResearchLine(world.Run, state.CoProcessor);
    view.ShowInternetLists = year >= InternetListsFirstYear;
    return view;
}

void FillBundleGameLists(const TWorld& world, TPlatformDesign& design, int32_t year)
{
    // Clears both lists first, since a shorter new list would otherwise keep old entries behind
    // its end.
    design.InhouseBundleGames.fill({});
    design.TopBundleGames.fill({});
    const auto walk = [&](std::array<TBundleGameEntry, BundleGameListSize>& list, bool top) {
        size_t n = 0; // entries are numbered from 1 in the grid; list[0] is entry 1
        // Covers the three years before the given one, oldest first: 1990 looks at 1987 to 1989.
        // When a list fills up, the later games are the ones left out.
        for (int32_t y = year - 3; y <= year - 1; ++y) {
            // Keeps the year within the game table's range before it is used as an index.
            if (y < FirstGameYear || y > LastGameYear)
                continue;
            const int32_t rows = std::min<int32_t>(world.ReleaseCount[y], GameRowsPerYear);
            // Rows count from 1. The test on n keeps the last entry empty, so a full list still
            // ends with a year of 0, the mark BundleGameRows stops at.
            for (int32_t row = 1; row <= rows && n + 1 < BundleGameListSize; ++row) {
                const TGameEntry& game = world.Games[y][row];
                // The top list doesn't look at who made the game, so a player's game scoring above
                // 90 appears in both lists, with a fee only in the top one.
                const bool taken =
                    top ? game.ReviewScore > 90 : game.IsPlayerGame && game.ReviewScore > 50;
                if (!taken)
                    continue;
                // The fee is half the score above 80, rounded down: 91 gives 5 and 95 gives 7.
                list[n] = {game.Title.Str(), y, row, game.ReviewScore,
                           top ? (game.ReviewScore - 80) / 2 : 0};
                ++n;
            }
        }
    };
    walk(design.TopBundleGames, true);
    walk(design.InhouseBundleGames, false);
}

std::vector<TBundleGameRow>
BundleGameRows(const TWorld& world, const std::array<TBundleGameEntry, BundleGameListSize>& list)
{
    std::vector<TBundleGameRow> rows;
    for (const TBundleGameEntry& entry : list) {
        // Entries are filled without gaps, so the first one without a year ends the list.
        if (entry.Year == 0)
            break;
        // An entry holds no platform, so the game is looked up again by year and row; the world
        // must still be the one the list was filled from.
        const TGameEntry& game = world.Games[entry.Year][entry.Row];
        TBundleGameRow row;
        row.Game = entry.Title + "(" + PlatformNameOf(world, game.Platform) + ")";
        // Stars are given for the points above 50, the score the player's games must exceed to be
        // listed.
        StarsText(entry.Score - 50, row.Rating);
        row.Fee = std::to_string(entry.Fee);
        rows.push_back(row);
    }
    return rows;
}
