/*
 * Supplies the numbers, lists and texts behind the engine and game development panels. For an
 * engine, the evolution memo is cut into three feature lists, ticks are set over them, and the
 * ticked items are turned into weeks and cost; lists and ticks must keep matching sizes, because
 * both are read by the same row. For a game, separate functions balance the time sliders, estimate
 * the work and list genres, platforms and sequels. The world is only read here; the sliders and
 * ticks handed in are what changes.
 */
#include "engine/rules/tool_panels_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/rules/dev_tools_rules.h"
#include "engine/rules/engine_level_names.h"
#include "model/rules/calendar_rules.h"
#include "model/rules/scales.h"
#include "model/rules/team_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

// An era is a line with a star, a number and its first year, then features as name and size, split
// by semicolons. FillEngineFunctionLists reads from the bottom, so the eras must stay in rising
// year order, and an empty line ends an era.
const char* const EngineEvolutionMemo = R"(*1;1977
Text mode;100
Animated Text;150
Controller: Keyboard;100
Save Game function;75

*2;1980
Block graphics;150
Joystick support;100
Beeper sound;80
High score table;60

*3;1982
Sprites;200
Scrolling screens;180
Sound effects;120
Level loader;100

*4;1984
Smooth scrolling;220
Multi-colour sprites;200
Music player;150
Disk loading;120

*5;1986
Parallax layers;250
Sampled sound;200
Mouse control;120
Password saves;80

*6;1988
Tile map editor;260
Digitised speech;220
Multi-voice music;180
Battery saves;100

*7;1990
Scaled sprites;300
Stereo sound;200
Cut scenes;220
Serial link play;180

*8;1992
Raycast 3D;400
CD audio;180
Full motion video;300
Modem play;220

*9;1994
Polygon 3D;500
Texture mapping;450
Analog controller;150
LAN play;250

*10;1996
Hardware 3D acceleration;550
Positional sound;250
Memory card saves;120
Internet play;300

*11;1998
Skeletal animation;500
Dynamic lighting;450
Force feedback;150
Scripting language;300

*12;2001
Programmable shaders;600
Physics simulation;500
Surround sound;250
Online lobbies;350

*13;2005
Normal mapping;550
High dynamic range;450
Streaming worlds;600
Online matchmaking;400

*14;2009
Multi-core rendering;650
Motion control;300
Deferred lighting;550
Cloud saves;250
)";

namespace {

// Code lines per size unit in the simple, standard and advanced list: a size of 200 becomes 1000,
// 1600 or 2200.
constexpr std::array<int32_t, 3> LinesPerSize = {5, 8, 11};

// The size in parentheses of an item: "Text mode (500 Codelines)" gives 500.
int32_t ItemLines(const std::string& item)
{
    // The last parenthesis is used, so a name may hold one of its own. The format must match what
    // FillEngineFunctionLists writes.
    const size_t open = item.rfind('(');
    if (open == std::string::npos)
        return 0;
    int64_t lines = 0;
    const std::string inside = GetField(item.substr(open + 1), 1, " ");
    return ParseWholeNumber(inside, lines) ? static_cast<int32_t>(lines) : 0;
}

bool RowTicked(const TEngineFunctionTicks& ticks, int row)
{
    for (const auto& list : ticks)
        if (row < static_cast<int>(list.size()) && list[static_cast<size_t>(row)])
            return true;
    return false;
}

const TEngine* PlayerEngine(const TWorld& world, int32_t platform, int32_t genre)
{
    if (platform < 1 || platform > EngineGridSize || genre < 1 || genre > EngineGridSize)
        return nullptr;
    return &world.GameState.Engines[platform][genre];
}

// Level 0 outside the platform table counts as no tool, since the estimates act only on levels
// above 1.
int32_t ToolLevelOf(const TWorld& world, TDevTool tool, int32_t platform)
{
    if (platform < 1 || platform > MaxPlatforms)
        return 0;
    return ToolLevel(world.GameState, tool, platform);
}

} // namespace

TEngineFunctionLists FillEngineFunctionLists(const std::string& memo, int32_t currentYear)
{
    TEngineFunctionLists lists;
    const std::vector<std::string> lines = SplitLines(memo);
    int filled = 0;
    // Goes upward from the last era and skips those still in the future. In 1985 the era of 1984
    // fills list 2, that of 1982 list 1 and that of 1980 list 0; in 1977 only list 2 is filled.
    for (int line = static_cast<int>(lines.size()) - 1; line >= 0 && filled < 3; --line) {
        const std::string& header = lines[static_cast<size_t>(line)];
        if (header.empty() || header[0] != '*')
            continue;
        int64_t year = 0;
        if (!ParseWholeNumber(TrimChar(GetField(header, 2, ";"), ' '), year) || year > currentYear)
            continue;
        // The latest era fills the advanced list, the one before the
        // standard list, the next the simple list.
        const size_t list = static_cast<size_t>(2 - filled);
        for (size_t feature = static_cast<size_t>(line) + 1;
             feature < lines.size() && lists[list].size() < 4; ++feature) {
            const std::string& text = lines[feature];
            if (text.empty() || text[0] == '*')
                break;
            int64_t size = 0;
            ParseWholeNumber(TrimChar(GetField(text, 2, ";"), ' '), size);
            lists[list].push_back(GetField(text, 1, ";") + " (" +
                                  std::to_string(size * LinesPerSize[list]) + " Codelines)");
        }
        ++filled;
    }
    return lists;
}

TEngineFunctionTicks CheckDefaultEngineFunctions(const TEngineFunctionLists& lists)
{
    TEngineFunctionTicks ticks;
    for (size_t list = 0; list < 3; ++list)
        ticks[list].assign(lists[list].size(), false);
    // The first two rows start in the simple list, the next two in the simplest list that has such
    // a row.
    for (size_t row : {0u, 1u})
        if (row < ticks[0].size())
            ticks[0][row] = true;
    for (size_t row : {2u, 3u})
        for (size_t list = 0; list < 3; ++list)
            if (lists[list].size() > row) {
                ticks[list][row] = true;
                break;
            }
    return ticks;
}

// Keeps at most one list ticked per row. Ticking clears the row in the other lists; unticking
// falls back to the simple list, then the standard one, so a row can end up without a tick only
// when neither holds it.
void TickEngineFunction(const TEngineFunctionLists& lists, TEngineFunctionTicks& ticks, int list,
                        int row, bool ticked)
{
    if (list < 0 || list > 2 || row < 0 || row >= static_cast<int>(ticks[list].size()))
        return;
    const size_t at = static_cast<size_t>(row);
    ticks[static_cast<size_t>(list)][at] = ticked;
    if (ticked) {
        for (size_t other = 0; other < 3; ++other)
            if (static_cast<int>(other) != list && at < ticks[other].size())
                ticks[other][at] = false;
        return;
    }
    if (RowTicked(ticks, row))
        return;
    if (at < lists[0].size())
        ticks[0][at] = true;
    else if (at < lists[1].size())
        ticks[1][at] = true;
}

// Adds up the ticked items, raises the sum by the extremes and divides it by the weekly output.
// Lines shows the size before the tool's saving, which shortens only the weeks and with them the
// cost.
TEngineWorkEstimate EstimateEngineWork(const TWorld& world, const TEngineFunctionLists& lists,
                                       const TEngineFunctionTicks& ticks,
                                       const TEngineExtremes& extremes, double freelancers,
                                       int32_t platform)
{
    TEngineWorkEstimate estimate;
    int64_t lines = 0;
    for (size_t list = 0; list < 3; ++list)
        for (size_t row = 0; row < lists[list].size() && row < ticks[list].size(); ++row)
            if (ticks[list][row])
                lines += ItemLines(lists[list][row]);
    // Percent on top: no extreme adds 1, all four add 25 + 35 + 15 + 25 = 100 and double the work.
    int64_t share = extremes.Optimizing ? 25 : 1;
    if (extremes.Programming)
        share += 35;
    if (extremes.ArtificialIntelligence)
        share += 15;
    if (extremes.Testing)
        share += 25;
    lines += (lines / 100) * share;
    estimate.Lines = static_cast<int32_t>(lines);
    estimate.LinesText = std::to_string(lines) + " Lines";
    // Lines per week: 2.5 freelancers give 45 + 25 = 70.
    const int64_t rate = 45 + std::llround(10 * freelancers);
    const int32_t tool = ToolLevelOf(world, TDevTool::Code, platform);
    // Each level takes 15 percent, so level 2 saves 30. From level 7 the saving exceeds the whole,
    // and the weeks below are held at 0.
    if (tool > 1)
        lines -= (lines / 100) * tool * 15;
    const int64_t weeks = std::max<int64_t>(lines / rate, 0);
    estimate.Weeks = static_cast<int32_t>(weeks);
    estimate.WeeksText = std::to_string(weeks) + " Week(s)";
    // A week costs 14000 in 1990, plus 500 per freelancer.
    estimate.Cost = weeks * (int64_t{world.Run.CurrentYear} * 1000 - 1976000) +
                    std::llround(500 * freelancers) * weeks;
    estimate.CostText = std::to_string(estimate.Cost) + " $";
    return estimate;
}

int32_t EngineScoreOf(const TWorld& world, int32_t platform, int32_t genre)
{
    const TEngine* engine = PlayerEngine(world, platform, genre);
    if (engine == nullptr)
        return 0;
    // Levels 3 and 2 give 40 + 28 + 21 = 89; two levels of 0 still give 54.
    return 40 + 7 * (engine->PlatformCodeLevel + 1) + 7 * (engine->GenreLevel + 1);
}

TEngineLevelTexts EngineLevelTexts(const TWorld& world, int32_t platform, int32_t genre)
{
    const TEngine* engine = PlayerEngine(world, platform, genre);
    if (engine == nullptr)
        return {"None", "None", "None"};
    // A level beyond the top of its scale reads as the top, as it counts in
    // the engine's value.
    const size_t genreLevel =
        std::min<size_t>(engine->GenreLevel, EngineGenreLevelNames.size() - 1);
    // The same index also picks the AI name, so EngineAiLevelNames must be at least as long as
    // EngineCodeLevelNames.
    const size_t codeLevel =
        std::min<size_t>(engine->PlatformCodeLevel, EngineCodeLevelNames.size() - 1);
    return {EngineGenreLevelNames[genreLevel], EngineCodeLevelNames[codeLevel],
            EngineAiLevelNames[codeLevel]};
}

std::string NetworkFeatureName(int32_t year)
{
    // Tested from the latest year down, so 1988 to 1995 is LAN, 1980 to 1987 is serial, and
    // earlier years have no network.
    if (year > 1995)
        return "WAN Network";
    if (year > 1987)
        return "LAN Network";
    if (year >= 1980)
        return "Serial Network";
    return {};
}

int32_t ExtrasWorkPercent(const TGameExtras& extras)
{
    return (extras.GameEditor ? 5 : 0) + (extras.ModEditor ? 5 : 0) + (extras.Multiplayer ? 8 : 0) +
           (extras.Network ? 10 : 0) + (extras.Mmo ? 15 : 0);
}

std::string MusicQualityText(int32_t level)
{
    static const std::array<const char*, 5> texts = {
        "Music Quality : NONE", "Music Quality : Low (They get 2%)",
        "Music Quality : Fair(They get 4%)", "Music Quality : High(They get 6%)",
        "Music Quality : Best(they get 8%)"};
    return level >= 0 && level <= 4 ? texts[static_cast<size_t>(level)] : std::string();
}

// Brings the sliders to a sum of 100 with each in 1..100, changing the two not moved in turn by 1.
// After a move to 60 with the others at 30, both drop to 20; after a move to 100 the others drop
// to 1 and the moved one comes back to 98.
void BalanceGamePanelSliders(std::array<int32_t, 3>& sliders, int moved)
{
    if (moved < 0 || moved > 2)
        return;
    for (int32_t& slider : sliders)
        slider = std::clamp(slider, 1, 100);
    auto sum = [&] { return sliders[0] + sliders[1] + sliders[2]; };
    while (sum() != 100) {
        const int step = sum() > 100 ? -1 : 1;
        bool movedAny = false;
        for (int other = 0; other < 3 && sum() != 100; ++other) {
            if (other == moved)
                continue;
            int32_t& slider = sliders[static_cast<size_t>(other)];
            if (slider + step >= 1 && slider + step <= 100) {
                slider += step;
                movedAny = true;
            }
        }
        // The other two are at their limit: the moved slider gives way
        // rather than the loop running for ever.
        if (!movedAny)
            sliders[static_cast<size_t>(moved)] += step;
    }
}

// Splits a game's work into programming, design and graphics. The work factor and shares are
// averaged over the base genres listed in the genre's name, then shaped by the sliders, tools,
// year, freelancers and platforms. A genre out of range, or one naming no base genre, gives the
// default estimate.
TGameWorkEstimate EstimateGameWork(const TWorld& world, int32_t genre, int32_t platform,
                                   int32_t tickedPlatforms,
                                   const std::array<int32_t, 3>& timeSliders, int32_t extrasPercent,
                                   double freelancers)
{
    TGameWorkEstimate estimate;
    if (genre < 1 || genre > MaxGenres)
        return estimate;
    int64_t factor = 0;
    std::array<int64_t, 3> shares{};
    int64_t count = 0;
    const std::string names = world.Genres[genre].Name.Str();
    for (int field = 1; field <= CountFields(names, ","); ++field) {
        const std::string name = GetField(names, field, ",");
        for (int32_t base = 1; base <= MaxBaseGenres; ++base) {
            const TBaseGenre& record = world.BaseGenres[base];
            // An empty field would otherwise match an unnamed base genre.
            if (record.Name.View() != name || name.empty())
                continue;
            factor += record.WorkFactor;
            for (size_t i = 0; i < 3; ++i)
                shares[i] += record.WorkShare[static_cast<int>(i) + 1];
            ++count;
            break;
        }
    }
    if (count == 0)
        return estimate;
    factor /= count;
    for (int64_t& share : shares)
        share /= count;
    // Work grows with the years after 1977: factor 3 in 1987 gives 3 * 10 * 100 = 3000.
    const int64_t scale = factor * (world.Run.CurrentYear - 1977) * 100;
    // A share of 40 with its slider at 50 grows to 60; a tool of level 2 then takes 30 percent off
    // and leaves 42.
    for (size_t i = 0; i < 3; ++i)
        shares[i] += shares[i] * timeSliders[i] / 100;
    const std::array<TDevTool, 3> tools = {TDevTool::Code, TDevTool::Editor, TDevTool::Gfx};
    for (size_t i = 0; i < 3; ++i) {
        const int32_t level = ToolLevelOf(world, tools[i], platform);
        if (level > 1)
            shares[i] -= (shares[i] * 15 * level) / 100;
    }
    // This is also the divisor below, so a sum of 0 has to leave here.
    const int64_t whole = shares[0] + shares[1] + shares[2];
    if (whole <= 0)
        return estimate;
    const int64_t work = scale * whole / 100;
    // Work per share point: with scale 3000 and a whole of 120, work is 3600 and the unit 30, so a
    // share of 42 becomes 1260.
    const int64_t unit = work / whole;
    for (int64_t& share : shares)
        share = unit * share;
    const int64_t extras = extrasPercent > 0 ? unit * extrasPercent : 0;
    const int64_t divisor = 30 + std::llround(10 * freelancers);
    const int64_t platforms = std::max(tickedPlatforms, 1);
    // Extras count as programming. With 3 freelancers the divisor is 60, so 1260 gives 21, or 42
    // for two platforms. Each figure is rounded down before the platforms multiply it, so the
    // total can exceed the sum of the parts.
    estimate.Total =
        static_cast<int32_t>((shares[0] + shares[1] + shares[2] + extras) / divisor * platforms);
    estimate.Programming = static_cast<int32_t>((shares[0] + extras) / divisor * platforms);
    estimate.Design = static_cast<int32_t>(shares[1] / divisor * platforms);
    estimate.Graphics = static_cast<int32_t>(shares[2] / divisor * platforms);
    return estimate;
}

std::string SequelTitle(const std::string& title, int32_t sequelNumber)
{
    std::string base = title;
    // A game numbered 2 carries its number in the title: "Foo 2" loses two characters and becomes
    // "Foo 3", while "Foo" with number 1 just gains " 2".
    if (sequelNumber >= 2 && base.size() >= 2)
        base.resize(base.size() - 2);
    return base + " " + std::to_string(sequelNumber + 1);
}

// Year and row are used unchecked and must name a real row. Any row with the same title and number
// that is marked counts, so a game held in several rows is continued as soon as one of them is.
bool SequelAlreadyStarted(const TWorld& world, int32_t year, int32_t row)
{
    const TGameEntry& game = world.Games[year][row];
    for (int32_t other = 1980; other <= std::min(world.Run.CurrentYear, LastGameYear); ++other)
        for (int32_t r = 1; r <= std::min(world.ReleaseCount[other], GameRowsPerYear); ++r) {
            const TGameEntry& entry = world.Games[other][r];
            if (entry.SequelMade != 0 && entry.SequelNumber == game.SequelNumber &&
                entry.Title.View() == game.Title.View())
                return true;
        }
    return false;
}

std::vector<TSequelCandidate> SequelCandidates(const TWorld& world)
{
    std::vector<TSequelCandidate> candidates;
    for (int32_t year = 1980; year <= std::min(world.Run.CurrentYear, LastGameYear); ++year)
        for (int32_t row = 1; row <= std::min(world.ReleaseCount[year], GameRowsPerYear); ++row) {
            const TGameEntry& game = world.Games[year][row];
            if (game.IsPlayerGame == 0 || game.Released == 0 || game.SequelMade != 0 ||
                SequelAlreadyStarted(world, year, row))
                continue;
            TSequelCandidate candidate;
            candidate.Title = game.Title.Str();
            FanBaseText(game.Fans, candidate.Fans);
            candidate.Earnings = std::to_string(game.UnitsSold);
            candidate.Year = year;
            candidate.Row = row;
            candidates.push_back(candidate);
        }
    return candidates;
}

namespace {

bool IsRelease(const TGameEntry& game, int32_t platform, int32_t genre)
{
    return !game.Title.View().empty() && game.Genre == genre && game.Platform == platform;
}

} // namespace

std::vector<TKeyedItem> PanelGenreItems(const TWorld& world)
{
    std::vector<TKeyedItem> items{{"None", 0}};
    for (int32_t index = 1; index <= MaxGenres; ++index) {
        const TGenre& genre = world.Genres[index];
        if (!genre.Name.View().empty() && genre.YearAvailable <= world.Run.CurrentYear)
            items.push_back({genre.Name.Str(), index});
    }
    return items;
}

// Offers the known platforms on which the player has an engine for the genre, that is a score
// above 0. Platforms past the engine grid are skipped before the grid is read.
std::vector<TKeyedItem> GamePlatformItems(const TWorld& world, int32_t genre)
{
    std::vector<TKeyedItem> items;
    if (genre < 1 || genre > EngineGridSize)
        return items;
    for (int32_t platform : KnownPlatforms(world)) {
        if (platform > EngineGridSize)
            continue;
        const int32_t score = world.GameState.Engines[platform][genre].Score;
        if (score > 0)
            items.push_back(
                {"(Engine:" + std::to_string(score) + ")" + world.Platforms[platform].Name.Str(),
                 platform});
    }
    return items;
}

int32_t TickedPlatformCount(const std::vector<bool>& ticks)
{
    return static_cast<int32_t>(std::count(ticks.begin(), ticks.end(), true));
}

// Returns whether the row is ticked afterwards, so false also follows an untick. A row already
// ticked passes the limit test, because it adds nothing to the count.
bool TickGamePlatform(std::vector<bool>& ticks, int row, bool ticked)
{
    if (row < 0 || row >= static_cast<int>(ticks.size()))
        return false;
    auto slot = ticks.begin() + row;
    if (ticked && !*slot && TickedPlatformCount(ticks) >= MaxGamePlatforms)
        return false;
    *slot = ticked;
    return ticked;
}

std::string FreelancerCostText(double freelancers)
{
    return "Cost " + std::to_string(std::llround(500 * freelancers)) + "$ weekly";
}

TPanelLeader FindPanelLeader(const TWorld& world, int32_t employee)
{
    TPanelLeader leader;
    if (employee < 1 || employee > MaxEmployees || world.Employees[employee].Name.View().empty())
        return leader;
    const TEmployee& record = world.Employees[employee];
    leader.Found = true;
    leader.Name = record.Name.Str();
    leader.Freelancers = MaxTeamSize(record.Leadership);
    leader.CostText = FreelancerCostText(leader.Freelancers);
    leader.ExtremesEnabled = {record.Programming > 5, record.Programming > 5,
                              record.Programming > 3, record.Programming > 3};
    return leader;
}

TEngineMarketBox EngineMarketBox(const TWorld& world, int32_t platform, int32_t genre)
{
    TEngineMarketBox box;
    if (platform < 1 || platform > EngineGridSize || genre < 1 || genre > EngineGridSize)
        return box;
    // Dates become plain week counts, so the window of 104 weeks can cross years; from mid-year it
    // reaches into the third year, and the loop runs that far.
    const int64_t now = int64_t{world.Run.CurrentYear} * 52 + world.Run.CurrentWeek;
    int32_t nextWeeks = -1;
    const TGameEntry* next = nullptr;
    for (int32_t year = world.Run.CurrentYear;
         year <= std::min(world.Run.CurrentYear + 2, LastGameYear); ++year) {
        if (year < FirstGameYear)
            continue;
        for (int32_t row = 1; row <= GameRowsPerYear; ++row) {
            const TGameEntry& game = world.Games[year][row];
            if (!IsRelease(game, platform, genre))
                continue;
            const int64_t when = int64_t{game.ReleaseYear} * 52 + game.ReleaseWeek;
            if (when < now || when > now + 2 * 52)
                continue;
            ++box.TwoYearCount;
            const int32_t weeks = WeeksUntil(world.Run, game.ReleaseYear, game.ReleaseWeek);
            if (weeks <= 52)
                ++box.OneYearCount;
            // The nearest of this year's and next year's; a later row wins
            // a tie.
            if (year <= world.Run.CurrentYear + 1 && weeks <= 209 &&
                (next == nullptr || weeks <= nextWeeks)) {
                next = &game;
                nextWeeks = weeks;
            }
        }
    }
    box.Planned = std::to_string(box.TwoYearCount);
    // Counts above 3 are shown at six tenths, rounded down: 5 reads as 3 and 4 as 2.
    box.OneYear =
        std::to_string(box.OneYearCount > 3 ? box.OneYearCount * 6 / 10 : box.OneYearCount);
    box.NextRelease = next == nullptr ? "NA"
                                      : "Week " + std::to_string(next->ReleaseWeek) + "/" +
                                            std::to_string(next->ReleaseYear);
    const TEngine& rival = world.GameState.RivalEngines[platform][genre];
    const std::string name = TrimChar(rival.Name.Str(), ' ');
    // The name and its suffix are cut to 32 characters together, so a long name loses the suffix
    // first.
    if (rival.Score < 1 || name.empty())
        box.Competitor = "None";
    else
        box.Competitor = (rival.Name.Str() + " - Rating : ").substr(0, 32) +
                         std::to_string(rival.Score) + "/150";
    return box;
}

// Projects the level of the cell's rival engine: weekly changes over three years are gathered
// first, then summed from the current week on.
std::array<int32_t, TechnologyWeeks> TechnologyProgress(const TWorld& world, int32_t platform,
                                                        int32_t genre)
{
    std::array<int32_t, TechnologyWeeks> values{};
    constexpr int SeriesWeeks = 156;
    std::array<int32_t, SeriesWeeks> series{};
    // Indexes 3, 7, 11 and so on lose 1; one release in such a week still nets 5 - 1 = 4.
    for (int week = 0; week < SeriesWeeks; ++week)
        if (week % 4 == 3)
            series[static_cast<size_t>(week)] = -1;
    const bool chosen =
        platform >= 1 && platform <= EngineGridSize && genre >= 1 && genre <= EngineGridSize;
    for (int32_t year = world.Run.CurrentYear; chosen && year <= world.Run.CurrentYear + 2;
         ++year) {
        if (year < FirstGameYear || year > LastGameYear)
            continue;
        for (int32_t row = 1; row <= GameRowsPerYear; ++row) {
            const TGameEntry& game = world.Games[year][row];
            // Relies on a year's rows being filled without gaps, as the first untitled one ends
            // the year.
            if (game.Title.View().empty())
                break;
            if (!IsRelease(game, platform, genre))
                continue;
            // Weeks count from 0 at week 1 of the current year, so week 1 of the next year is 52.
            const int64_t week =
                int64_t{game.ReleaseYear - world.Run.CurrentYear} * 52 + game.ReleaseWeek - 1;
            if (week >= 0 && week < SeriesWeeks)
                series[static_cast<size_t>(week)] += 5;
        }
    }
    int32_t value = chosen ? std::max(world.GameState.RivalEngines[platform][genre].Score, 50) : 50;
    for (int ahead = 0; ahead < TechnologyWeeks; ++ahead) {
        const int week = world.Run.CurrentWeek - 1 + ahead;
        // Past the end of the series the value stays flat.
        if (week >= 0 && week < SeriesWeeks)
            value += series[static_cast<size_t>(week)];
        values[static_cast<size_t>(ahead)] = value;
    }
    return values;
}
