/*
 * Moves the world economy by one week. Dated world events and random regional walks change the
 * trend of each region, and on even weeks that trend pushes the region's demand up or down.
 * UpdateWorldMarket fixes the order: events, walks, drift, the desktop's copy of the demand, then
 * the platform market, so the drift works with trends already changed in the same week.
 * WorldEventYear links the events, since most of them are held back once one has marked the year,
 * and WorldEventScore limits the oil crises.
 */
#include "engine/turn/world_events.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/turn/market_globals.h"
#include "engine/turn/platform_market.h"
#include "engine/turn/turn_helpers.h"
#include "model/code_sets.h"
#include "model/game_constants.h"
#include "model/random.h"
#include "model/rules/news_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// Bounds of the even-week drift only. An event may halve demand below them, as 50 to 25, and the
// next drift brings it back to at least 31.
constexpr int32_t LowestDemand = 31;
constexpr int32_t HighestDemand = 100;

struct TEventNews {
    const char* Headline;
    const char* Text;
};

// The order is fixed: callers name an event by its position, counted from 1.
constexpr std::array<TEventNews, 10> EventNews = {{
    {"Software industry is booming",
     "The software industry is booming at the moment. A lot of new software companies is "
     "emerging.Experts says that the current boom is attracting a lot of investors and many of "
     "the new companies will be able to make a lot of money"},
    {"Software industry in trouble ?",
     "The software industry might be in for a serious ride as too many software companies is "
     "releasing under par games.\r\nAn unnamed experts opinion is that some or most of the games "
     "released at the moment is awful and unplayable. \"The games company is ripping of "
     "costumers with the same bad formula over and over again\""},
    {"Video games crash is official !!",
     "The video games is heading for a brutal crash. The reality of situation is that the sales "
     "of video games especially in US and Japan has halved in the last few weeks.\r\nExperts "
     "says that the situation is getting worse day by day at the moment."},
    {"World wide Video games crash!",
     "The video games brutal crash in US and Japan is spreading to the rest of the world. Sales "
     "of video games and consoles is nearly none existing in some regions of the world where it "
     "sold by like crazy just a year ago."},
    {"Another Video games crash on the way ?",
     "Are we in for another Crash like the brutal video games crash in 1983-1984. Signs in the "
     "video game market shows similar problems as those happening a year before the crash in "
     "1983.\r\nMost of the Videogames companies is fearing yet another blow to the market which "
     "could send a lot of companies into bankruptcy.\r\nSome of wealthy Video games companies is "
     "probably looking forward to this as they market share would rise if it happens"},
    {"Video games Sales down!",
     "After fearing a new video games crash like the one in 1983 it seems that the Game "
     "business learned form their mistakes in the early 80's.\r\nWhat seemed like the Video "
     "games industry was heading for a disaster now looks like a minor drop in future sales."},
    {"War ! Video games sales down!",
     "The war in Iraq has hit the Video game business and sales are down\r\nExperts says that "
     "the long term effect of the war can be disastrous for the Video games sales"},
    {"Video games sales in trouble!",
     "The recent events in the software and internet business has also hit the Video game "
     "business and sales are down\r\nExperts says that the long term effect of this could mean "
     "tons of companies going under."},
    {"Financial crisis hits Video games sales!",
     "The recent financial crisis is hitting Video games business like a steamtrain.\r\nExperts "
     "says that this might be the worst crisis the Video games business has been hit by in "
     "nearly 30 years."},
    {"Financial crisis hits sales!",
     "Sales in the video games industry has taken a dive by the recent financial "
     "crisis.\r\nExperts says that even though it will be a hard blow for a lot of the companies "
     "most will survive without a scratch."},
}};

void Announce(TGameRun& run, int32_t event)
{
    // Event 1 is entry 0. The number is not checked, so it must lie in 1..10.
    const TEventNews& news = EventNews[static_cast<size_t>(event - 1)];
    SetBreakingNews(run, news.Headline, news.Text);
}

// The once-a-year rule of the world events.
bool NoEventThisYear(const TGameState& state)
{
    // An event in 1983 sets the mark to 1983, and the test stays false until SavedYear is 1984.
    // The mark is written from CurrentYear, so the rule relies on both years agreeing.
    return state.SavedYear > state.WorldEventYear;
}

void HalveDemand(TGameState& state, int32_t firstRegion, int32_t lastRegion)
{
    // Both ends are included. Demand of 4 or less is left alone, and halves round down: 91 becomes
    // 45.
    for (int32_t region = firstRegion; region <= lastRegion; ++region)
        if (state.RegionMarket[region] > 4)
            state.RegionMarket[region] = static_cast<uint8_t>(state.RegionMarket[region] / 2);
}

void LowerStatesBy2(TGameState& state)
{
    // Trends of 3 or less are spared, so a lowered trend ends at 2 or more: 4 becomes 2, 3 stays
    // 3.
    for (uint8_t& trend : state.RegionTrend)
        if (trend > 3)
            trend = static_cast<uint8_t>(trend - 2);
}

void AddWorldEventPoints(TGameState& state, int32_t points)
{
    state.WorldEventScore = std::min(state.WorldEventScore + points, MaxWorldEventScore);
}

// Closes an event whose market changes are already made: adds its points, marks the year so that
// no other once-a-year event follows, and shows the news.
void EndEvent(TWorld& world, int32_t event, int32_t score)
{
    AddWorldEventPoints(world.GameState, score);
    world.GameState.WorldEventYear = world.Run.CurrentYear;
    Announce(world.Run, event);
}

void SlumpGenres(TWorld& world)
{
    for (int32_t genre = 1; genre <= 9; ++genre) {
        TGenre& record = world.Genres[genre];
        const bool action = UpperCaseText(TrimChar(record.Name.View(), ' ')) == "ACTION";
        // The action genre slumps every time and uses no random draw; another genre slumps only on
        // a draw of 8 or more.
        if (!action && world.Random.Next(10) <= 7)
            continue;
        record.Trend = record.Trend < 2 ? 0 : record.Trend / 2;
        // Popularity falls by 25 but ends no lower than 50: 90 becomes 65, 70 becomes 50.
        record.Popularity -= 25;
        if (record.Popularity < 50)
            record.Popularity = 50;
    }
}

void RecoverRegions(TRandom& random, TGameState& state, int32_t level)
{
    for (int32_t region = 1; region <= RegionCount; ++region) {
        const int32_t trend = state.RegionTrend[region];
        // The draw's bound grows with the level, so recovery is rarer at higher levels. Trends of
        // 8 or more gain nothing here.
        if (trend < 8 && random.Next(level + 10) <= 1)
            state.RegionTrend[region] = static_cast<uint8_t>(trend + 1);
    }
}

void EarlyEvents(TWorld& world)
{
    TGameState& state = world.GameState;
    const int32_t year = world.Run.CurrentYear;
    const int32_t week = world.Run.CurrentWeek;
    const int32_t level = state.GameLevel;
    if (year == 1980 && week == 2) {
        for (uint8_t& demand : state.RegionMarket)
            demand = 90;
        state.WorldEventYear = year;
        Announce(world.Run, 1);
    }
    // Only news and the year mark; demand and trends stay as they are. The draw comes last in the
    // condition, so other weeks use no random number for it.
    if (year == 1982 && week > 32 && NoEventThisYear(state) && world.Random.Next(10) < 2) {
        state.WorldEventYear = year;
        Announce(world.Run, 2);
    }
    // Needs a draw below 30 x level - 36: below 24 at level 2, below 54 at level 3, and out of
    // reach at level 1. It neither checks nor sets the year mark, so genres can slump more than
    // once in these five weeks.
    if (year > 1979 && year < world.Program.EndYear && week >= 1 && week <= 5 && year % 2 == 0 &&
        world.Random.Next(300) + 36 < 30 * level)
        SlumpGenres(world);
    // The bound shrinks from 43 in week 10 to 2 in week 51, so the crash grows likelier the longer
    // it holds off. Only regions 1 and 2 are hit.
    if (year == 1983 && week > 9 && NoEventThisYear(state) && world.Random.Next(53 - week) < 2) {
        HalveDemand(state, 1, 2);
        EndEvent(world, 3, 5);
    }
    // The level counts twice, shrinking the bound and raising the limit: level 1 needs a draw
    // below 1 out of 35, level 3 below 3 out of 15.
    if (year == 1984 && week > 16 && NoEventThisYear(state) &&
        world.Random.Next(45 - 10 * level) < level) {
        HalveDemand(state, 1, RegionCount);
        EndEvent(world, 4, 5);
    }
}

void LaterEvents(TWorld& world)
{
    TGameState& state = world.GameState;
    const int32_t year = world.Run.CurrentYear;
    const int32_t week = world.Run.CurrentWeek;
    const int32_t level = state.GameLevel;
    // Level 1 would need a draw below 0, so this event and the 1988 one start at level 2, where
    // the draw must be below 10.
    if (year == 1987 && week > 16 && NoEventThisYear(state) &&
        world.Random.Next(100) + 10 < 10 * level) {
        LowerStatesBy2(state);
        EndEvent(world, 5, 2);
    }
    if (year == 1988 && week > 5 && NoEventThisYear(state) &&
        world.Random.Next(100) + 10 < 10 * level) {
        LowerStatesBy2(state);
        EndEvent(world, 6, 2);
    }
    if (year == 1990 && week > 5 && NoEventThisYear(state) && world.Random.Next(100) < 10 * level) {
        // Every trend ends at 1 or more: 8 becomes 4, 5 becomes 1, and a trend of 0 is raised to
        // 1.
        for (uint8_t& trend : state.RegionTrend)
            trend = trend < 5 ? 1 : static_cast<uint8_t>(trend - 4);
        EndEvent(world, 7, 2);
    }
    if (year == 2000 && week > 5 && NoEventThisYear(state) && world.Random.Next(50) < 10 * level) {
        // Only trends above 4 fall, each to its own small random value; weaker regions are
        // untouched.
        for (uint8_t& trend : state.RegionTrend)
            if (trend > 4)
                trend = static_cast<uint8_t>(world.Random.Next(3));
        EndEvent(world, 8, 2);
    }
    if (year == 2009 && week > 5 && NoEventThisYear(state) && world.Random.Next(50) < 10 * level) {
        for (uint8_t& trend : state.RegionTrend)
            if (trend > 4)
                trend = 0;
        EndEvent(world, 9, 2);
    }
    // Recovery does not depend on the year mark, so it also runs in years that had an event.
    if (week % 2 == 0 && week > 26)
        RecoverRegions(world.Random, state, level);
    // Comes round in 1983, 1986, 1989 and so on, if nothing else has marked the year. Level 1
    // needs a draw below 2, level 3 below 32.
    if (year % 3 == 0 && year > 1982 && week > 35 && NoEventThisYear(state) &&
        world.Random.Next(100) + 13 < 15 * level) {
        for (uint8_t& trend : state.RegionTrend) {
            if (world.Random.Next(10) < 4 && trend > 3)
                trend = static_cast<uint8_t>(trend / 2);
            // One point for each trend, halved or not. The points are added here, so the year mark
            // and the news are set directly instead of through EndEvent.
            AddWorldEventPoints(state, 1);
        }
        state.WorldEventYear = year;
        Announce(world.Run, 10);
    }
}

void RegionalNews(TWorld& world, int32_t region, int32_t& previous)
{
    const int32_t state = world.GameState.RegionTrend[region];
    AddNews(world, nkFinancial, "Financial News :" + std::string(RegionShortNames[region]),
            TopStoryHeadline(world.Random, previous, state));
    // A second report in the same walk then compares with the state last reported, not with the
    // one at the start.
    previous = state;
}

void OilCrisis(TWorld& world)
{
    TGameState& state = world.GameState;
    // Trends of 2 or less all become 1, so a trend of 0 rises. The year is not marked, so the
    // score limit in WalkRegion is what ends repeated crises.
    for (uint8_t& trend : state.RegionTrend)
        trend = trend > 2 ? static_cast<uint8_t>(trend - 2) : 1;
    AddWorldEventPoints(state, 1);
    AddNews(world, nkFinancial, "Financial News World",
            "World economic markets very unstable, because of oil crisis");
}

// One region's walk: a possible oil crisis for the whole world, a possible decline, then a move
// down or up. The steps add up, so a region can lose trend in each of them.
void WalkRegion(TWorld& world, int32_t region)
{
    TGameState& state = world.GameState;
    const int32_t level = state.GameLevel;
    // Read before the oil crisis can change it, so the first news compares with the trend from
    // before the crisis.
    int32_t previous = state.RegionTrend[region];
    const int32_t oil = 1 + world.Random.Next(200);
    // Higher region numbers trigger it more easily: region 1 needs 199 or more, region 9 needs 191
    // or more.
    if (NoEventThisYear(state) && state.WorldEventScore < 10 * level && oil > 199 - region)
        OilCrisis(world);
    uint8_t& trend = state.RegionTrend[region];
    const int32_t decline = 1 + world.Random.Next(75);
    // Region 1 needs a draw above 63, region 9 above 55. A trend of 1 is not lowered here; only
    // the move below can take it to 0.
    if (decline > 64 - region && trend > 1) {
        --trend;
        if (trend == 0 || trend == 2)
            RegionalNews(world, region, previous);
    }
    const int32_t move = world.Random.Next(21);
    // A trend of 0 cannot fall, so it takes the upward branch even on a move of 17 or more.
    if (move >= 17 && trend > 0) {
        const int32_t before = trend;
        --trend;
        // A fall from 3 drops straight through 2 to 0.
        if (before > 2 && trend == 2)
            trend = 0;
        if (trend == 0 || trend == 2)
            RegionalNews(world, region, previous);
    } else if (trend < 10) {
        // Rises are rarer at higher levels: level 1 needs a draw of 4 or more, level 3 of 6 or
        // more.
        if (world.Random.Next(10) > level + 2) {
            const int32_t before = trend;
            ++trend;
            // The counterpart of the drop: a rise from 2 skips to 5, where demand no longer drifts
            // down.
            if (before < 3 && trend == 3)
                trend = 5;
            trend = std::min<uint8_t>(trend, 10);
        }
        if (trend == 5 || trend == 8 || trend == 10)
            RegionalNews(world, region, previous);
    }
}

} // namespace

void RunWorldEvents(TWorld& world)
{
    EarlyEvents(world);
    LaterEvents(world);
}

void WalkRegionalEconomies(TWorld& world)
{
    // An oil crisis in one region's walk lowers all trends, so regions later in the loop start
    // from the lowered values.
    for (int32_t region = 1; region <= RegionCount; ++region)
        if (world.Random.Next(20) == 1)
            WalkRegion(world, region);
}

void DriftRegionalDemand(TWorld& world)
{
    if (world.Run.CurrentWeek % 2 != 0)
        return;
    TGameState& state = world.GameState;
    for (int32_t region = 1; region <= RegionCount; ++region) {
        const int32_t trend = state.RegionTrend[region];
        int32_t demand = state.RegionMarket[region];
        // The steps add up: trend 10 can gain 1 + 1 + 3 = 5, trend 0 can lose 1 + 2 + 3 = 6, and
        // trend 5 stays put.
        if (trend > 4) {
            if (trend >= 6 && world.Random.Next(10) > 8)
                demand += 1;
            if (trend >= 8 && world.Random.Next(10) > 6)
                demand += 1;
            if (trend >= 10 && world.Random.Next(10) > 3)
                demand += 3;
        } else {
            if (world.Random.Next(10) > 8)
                demand -= 1;
            if (trend <= 2 && world.Random.Next(10) > 5)
                demand -= 2;
            if (trend == 0 && world.Random.Next(10) > 2)
                demand -= 3;
        }
        // Worked out as int32_t and clamped before narrowing, so a loss cannot wrap: 33 - 6 = 27
        // is stored as 31.
        state.RegionMarket[region] =
            static_cast<uint8_t>(std::clamp(demand, LowestDemand, HighestDemand));
    }
}

void RecordRegionalMarketStatus(TWorld& world)
{
    // The same even weeks as the drift, so the desktop gets the demand just changed.
    if (world.Run.CurrentWeek % 2 != 0)
        return;
    const bool eastOpen = world.Run.CurrentYear >= 1990;
    // Before 1990 regions 8 and up are skipped and their desktop entries keep their old values.
    // The desktop counts from 0, regions from 1.
    for (int32_t region = 1; region <= RegionCount; ++region)
        if (region < 8 || eastOpen)
            world.Desktop.RegionStatusDemand[static_cast<size_t>(region - 1)] =
                world.GameState.RegionMarket[region];
}

void UpdateWorldMarket(TWorld& world)
{
    RunWorldEvents(world);
    WalkRegionalEconomies(world);
    DriftRegionalDemand(world);
    // While catching up the desktop's figures are left alone, but the market itself still moves.
    if (!world.Run.CatchingUp())
        RecordRegionalMarketStatus(world);
    UpdatePlatformMarket(world);
}
