/*
 * Carries out the decisions made about products already in hand: platform and budget prices, the
 * release analysis, the start of an advertising campaign, and the team tasks that lower a
 * platform's cost or improve an engine. Checks and questions come as separate functions that leave
 * the world unchanged, and the functions that act test their own conditions again before writing.
 * Both task starters follow one path: refuse, create a project, then store its slot in the team's
 * Task, which marks the team busy. An engine task raises the levels in the project's copy of the
 * engine and leaves the entry in GameState.Engines untouched.
 */
#include "engine/commands/product_status_commands.h"

#include <algorithm>
#include <cstdint>

#include "model/code_sets.h"
#include "model/project_screens_state.h"
#include "model/random.h"
#include "model/rules/platform_rules.h"
#include "model/rules/project_rules.h"
#include "model/rules/team_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// Tested before a cut, not after it, so popularity can still end below it: 11 less 30 percent
// gives 8.
constexpr int32_t PopularityFloor = 10;
constexpr int32_t UpdateWorkPerLevel = 150;
// Lower bound for an update's work: one missing level would cost 150 and is raised to 300.
constexpr int32_t MinUpdateWork = 300;
constexpr int32_t UpgradeWorkPerLevel = 1000;
// The three lengths cut the whole text, fixed words included. Each leaves 25 characters for the
// platform's name, for example 80 less the 55 of the question's opening words.
constexpr size_t QuestionLength = 80;
constexpr size_t DurationHeaderNameLength = 45;
constexpr size_t CostTaskNameLength = 30;

bool ValidPlatform(const TWorld& world, int32_t platform)
{
    // The range test must come first, since the name is read through the index.
    return TPlatformTable::InRange(platform) && !world.Platforms[platform].Name.Str().empty();
}

// The grid has two dimensions with separate bounds; both must hold before Engines is indexed.
bool ValidEngineKeys(int32_t platform, int32_t genre)
{
    using TEngineRow = IndexedArray<TEngine, 1, EngineGridSize>;
    return TEngineGrid::InRange(platform) && TEngineRow::InRange(genre);
}

std::string PlatformName(const TWorld& world, int32_t platform)
{
    // An index outside the table gives an empty name, so the texts built from it simply end after
    // their fixed words.
    return TPlatformTable::InRange(platform) ? world.Platforms[platform].Name.Str() : std::string();
}

// One popularity step: the share is taken while popularity is above 10.
void LosePopularity(int32_t& popularity, int32_t percent)
{
    // Whole-number division rounds the loss down: 7 percent of 14 is 0 and of 15 is 1, so small
    // values can come through a step unchanged. The floor is tested by the caller.
    popularity -= popularity * percent / 100;
}

// Also used for a team that is invalid or has no members, not just for a busy one.
TCommandResult TeamBusyRefusal()
{
    return TCommandResult::Refused("No Teams selected", "Task was cancelled");
}

TCommandResult TaskTableFull()
{
    return TCommandResult::Refused(TaskTableFullCaption, TaskTableFullText);
}

} // namespace

// Turns typed text into a price within the platform limits. Text that is no whole number leaves
// Valid unset and comes back as typed; a number outside the limits stays valid, is clamped and has
// its text rewritten to match.
TPriceEntry PriceFromText(std::string_view text)
{
    TPriceEntry entry;
    const std::string trimmed = TrimChars(text, " \t");
    entry.Text = std::string(text);
    // This must stay ahead of the parsing: the overflow case below reads the first character and
    // relies on there being one.
    if (!IsIntegerText(trimmed))
        return entry;
    int64_t number = 0;
    // A number too long for 64 bits is replaced by the extreme of its sign, so the clamp still
    // lands on the right limit.
    if (!ParseWholeNumber(trimmed, number))
        number = trimmed.front() == '-' ? INT64_MIN : INT64_MAX; // beyond 64 bits
    entry.Valid = true;
    // Clamping happens in 64 bits before the narrowing, so a huge number cannot wrap round into
    // the permitted range.
    entry.Price =
        static_cast<int32_t>(std::clamp<int64_t>(number, MinPlatformPrice, MaxPlatformPrice));
    entry.Limited = entry.Price != number;
    if (entry.Limited)
        entry.Text = std::to_string(entry.Price);
    return entry;
}

TCommandResult PriceEntryNotice(const TPriceEntry& entry)
{
    const std::string range =
        std::to_string(MinPlatformPrice) + " and " + std::to_string(MaxPlatformPrice);
    if (!entry.Valid)
        return TCommandResult::Refused("Set price",
                                       "Type the price as a whole number between " + range + ".");
    // A limited entry is reported through a refusal although its Price is usable. A caller that
    // must tell the two cases apart has to look at Valid.
    if (entry.Limited)
        return TCommandResult::Refused("Set price", "Prices run between " + range +
                                                        ": the price is set to " + entry.Text +
                                                        ".");
    return TCommandResult::Done();
}

TCommandResult CheckPriceSetting(int32_t row)
{
    if (IsPlatformProduct(row))
        return TCommandResult::Done();
    return TCommandResult::Refused("Set price", "Only a platform's price is set here: a game "
                                                "keeps its price until budget pricing lowers it.");
}

// False for an equal or lower price and for an invalid platform, matching the condition under
// which SetPlatformPrice costs popularity.
bool IsPriceRaise(const TWorld& world, int32_t platform, int32_t price)
{
    return ValidPlatform(world, platform) && price > world.Platforms[platform].Price;
}

TCommandResult SetPlatformPrice(TWorld& world, int32_t platform, int32_t price)
{
    if (!ValidPlatform(world, platform))
        return TCommandResult::Refused("Set price", "There is no such platform.");
    // A price outside the limits is refused here, not clamped as in PriceFromText.
    if (price < MinPlatformPrice || price > MaxPlatformPrice)
        return TCommandResult::Refused("Set price", "The price must be between " +
                                                        std::to_string(MinPlatformPrice) + " and " +
                                                        std::to_string(MaxPlatformPrice) + ".");
    TPlatform& record = world.Platforms[platform];
    // The raise must be taken before the new price is stored.
    const int32_t raise = price - record.Price;
    // Up to five cuts follow one another, each working on what the last one left; a lower or equal
    // price skips them. If all five strike at popularity 100, it goes 93, 87, 74, 63, 45.
    if (raise > 0) {
        int32_t& popularity = record.Popularity;
        if (popularity > PopularityFloor)
            LosePopularity(popularity, 7);
        // The limit is drawn afresh: a draw of 2 makes it 7, so a raise of 8 costs popularity and
        // a raise of 7 does not. No draw is made once popularity is at the floor, which affects
        // the later sequence of random numbers.
        if (popularity > PopularityFloor && 5 + world.Random.Next(5) < raise)
            LosePopularity(popularity, 7);
        if (popularity > PopularityFloor && 5 + world.Random.Next(15) < raise)
            LosePopularity(popularity, 15);
        if (popularity > PopularityFloor && 10 + world.Random.Next(25) < raise)
            LosePopularity(popularity, 15);
        // The last cut involves no chance: a raise of 51 or more brings it if popularity is still
        // above the floor.
        if (popularity > PopularityFloor && raise > 50)
            LosePopularity(popularity, 30);
    }
    record.Price = price;
    return TCommandResult::Done();
}

TCommandResult SwitchToBudgetPricing(TWorld& world, int32_t year, int32_t row)
{
    if (!TGameTable::InRange(year) || !TGameYearRows::InRange(row))
        return TCommandResult::Refused("", "");
    TGameEntry& game = world.Games[year][row];
    // A game already at or below the budget price is refused, so repeating the switch cannot add
    // the rating bonus again.
    if (game.Title.Str().empty() || game.Price <= BudgetGamePrice)
        return TCommandResult::Refused("", "");
    game.Price = BudgetGamePrice;
    // A sixth of the review score is added, rounded down, and the sum is capped to fit the byte: a
    // rating of 250 with a score of 80 would reach 263 and becomes 255.
    game.Rating = static_cast<uint8_t>(std::min(255, game.Rating + game.ReviewScore / 6));
    return TCommandResult::Done();
}

TCommandResult BuyReleaseAnalysis(TWorld& world)
{
    // The cost is taken without looking at the balance, so cash may go below zero.
    world.GameState.Cash -= ReleaseAnalysisCost;
    return TCommandResult::Done();
}

TCommandResult BeginPlatformAdvertising(TWorld& world, int32_t platform, int32_t row)
{
    if (!ValidPlatform(world, platform))
        return TCommandResult::Refused("Advertising campaign", "There is no such platform.");
    const int32_t weeks = world.Platforms[platform].AdWeeksLeft;
    if (weeks > 0)
        return TCommandResult::Refused(
            "Advertising campaign",
            "Advertising campaign for this product is already running. Check back in " +
                std::to_string(weeks) +
                " weeks if you which to run additional campaign for this product");
    // Only the selection is stored for the advertising screen; AdWeeksLeft is unchanged, so no
    // campaign runs yet.
    world.Run.ProjectScreens.AdPlatform = platform;
    world.Run.ProjectScreens.AdProductRow = row;
    return TCommandResult::Done();
}

// Looks at teams alone. Whether the platform qualifies and the project table has room is tested in
// StartLowerCostTask.
TCommandResult LowerCostAllowed(const TWorld& world)
{
    if (!HasIdleTeam(world))
        return TCommandResult::Refused("No Teams avaialble",
                                       "There is not teams available for this task");
    return TCommandResult::Done();
}

std::string LowerCostQuestion(const TWorld& world, int32_t platform)
{
    return ("Would you like to try and lower the production cost of " +
            PlatformName(world, platform))
        .substr(0, QuestionLength);
}

std::string LowerCostDurationHeader(const TWorld& world, int32_t platform)
{
    return ("Cost reduction of : " + PlatformName(world, platform))
        .substr(0, DurationHeaderNameLength);
}

TCommandResult StartLowerCostTask(TWorld& world, int32_t platform, int32_t weeks, int32_t team,
                                  int32_t& slot)
{
    // Cleared first so that a refusal leaves the caller with slot 0.
    slot = 0;
    // ValidTeam guards the two reads after it. A Task other than 0 is the slot of the project the
    // team is working on.
    if (!ValidTeam(team) || TeamSize(world, team) == 0 || world.GameState.Teams[team].Task != 0)
        return TeamBusyRefusal();
    if (!ValidPlatform(world, platform) || world.Platforms[platform].OnMarket == 0)
        return TCommandResult::Refused("Task : Lower production cost",
                                       "Only a platform on the market can be made cheaper.");
    // Must precede CreateProject, whose result is stored in the team without a further test.
    if (!HasFreeProjectSlot(world))
        return TaskTableFull();
    const std::string name =
        ("Cost " + PlatformName(world, platform)).substr(0, CostTaskNameLength);
    // The chosen number of weeks goes in where an engine task passes its computed work.
    slot = CreateProject(world, name, pkPlatform, psLowerCost, weeks, platform, team);
    world.GameState.Teams[team].Task = slot;
    return TCommandResult::Done();
}

// Upgrades cost 1000 per level already reached, so going from level 4 to 5 takes 4000. An update
// costs 150 per missing level, so three missing levels take 450. Invalid keys give 0.
int32_t EngineTaskWork(const TWorld& world, int32_t platform, int32_t genre, TEngineTask task)
{
    if (!ValidEngineKeys(platform, genre))
        return 0;
    const TEngine& engine = world.GameState.Engines[platform][genre];
    switch (task) {
    case TEngineTask::Upgrade:
        return engine.PlatformCodeLevel * UpgradeWorkPerLevel;
    case TEngineTask::GenreUpgrade:
        return engine.GenreLevel * UpgradeWorkPerLevel;
    case TEngineTask::Update:
        break;
    }
    return std::max((MaxEngineUpdateLevel - engine.UpdateLevel) * UpdateWorkPerLevel,
                    MinUpdateWork);
}

// Tests only the level that the task would raise. Equality is refused, so a single step cannot
// pass the maximum.
TCommandResult EngineTaskAllowed(const TWorld& world, int32_t platform, int32_t genre,
                                 TEngineTask task)
{
    if (!ValidEngineKeys(platform, genre))
        return TCommandResult::Refused("Engine", "There is no such engine.");
    const TEngine& engine = world.GameState.Engines[platform][genre];
    switch (task) {
    case TEngineTask::Upgrade:
        if (engine.PlatformCodeLevel >= MaxEngineCodeLevel)
            return TCommandResult::Refused("Upgrade no possible",
                                           "You cannot upgrade the core engine as it already at "
                                           "the highest level possible");
        break;
    case TEngineTask::GenreUpgrade:
        if (engine.GenreLevel >= MaxEngineGenreLevel)
            return TCommandResult::Refused(
                "Upgrade no possible",
                "You cannot upgrade the genre integration for this engine as it already at the "
                "highest integration level possible");
        break;
    case TEngineTask::Update:
        if (engine.UpdateLevel >= MaxEngineUpdateLevel)
            return TCommandResult::Refused(
                "Update not nesssary",
                "The engine is already updated to the maximum at its current level");
        break;
    }
    return TCommandResult::Done();
}

namespace {

// The leader's skill for the task, one more for his favourite platform or
// genre; the update asks for none.
TCommandResult LeaderRequirement(const TWorld& world, const TEngine& engine, int32_t platform,
                                 int32_t genre, TEngineTask task, int32_t leader)
{
    // The caller must have checked the leader's index. To raise level 4 the leader needs 5 in the
    // matching skill, or 4 when the platform or genre is his favourite.
    const TEmployee& person = world.Employees[leader];
    const std::string advice =
        "\r\nHave the leader study or find an other team leader to leader this task";
    if (task == TEngineTask::Upgrade) {
        const int32_t skill = person.Programming + (person.FavouritePlatform == platform ? 1 : 0);
        if (skill < engine.PlatformCodeLevel + 1)
            return TCommandResult::Refused("Team leader problem",
                                           "The team leader you choose does not have high enough "
                                           "programming abilities to upgrade the engine." +
                                               advice);
    }
    if (task == TEngineTask::GenreUpgrade) {
        const int32_t skill = person.Design + (person.FavouriteGenre == genre ? 1 : 0);
        if (skill < engine.GenreLevel + 1)
            return TCommandResult::Refused("Team leader problem",
                                           "The team leader you choose does not have high enough "
                                           "design abilities to upgrade the engine." +
                                               advice);
    }
    return TCommandResult::Done();
}

const char* EngineTaskName(TEngineTask task)
{
    switch (task) {
    case TEngineTask::Upgrade:
        return "Engine Upgrade";
    case TEngineTask::GenreUpgrade:
        return "Engine Genre Upgrade";
    case TEngineTask::Update:
        break;
    }
    return "Engine Update";
}

} // namespace

// Refusals are tested in a fixed order: engine, leader, leader's skill, busy team, full table. The
// first that applies is the one the player sees, and nothing but slot has been written by then.
TCommandResult StartEngineTask(TWorld& world, int32_t platform, int32_t genre, TEngineTask task,
                               int32_t team, int32_t dealYear, int32_t dealRow, int32_t& slot)
{
    slot = 0;
    if (TCommandResult allowed = EngineTaskAllowed(world, platform, genre, task); !allowed.Ok)
        return allowed;
    // The leader is member 1 of the team. An invalid team gives 0 and is therefore reported as a
    // missing leader.
    const int32_t leader = ValidTeam(team) ? world.GameState.Teams[team].Members[1] : 0;
    if (leader <= 0 || !TEmployeeTable::InRange(leader))
        return TCommandResult::Refused(
            "No team leader assigned",
            "You did not assign a team leader. Thereby the task cannot be started");
    const TEngine& engine = world.GameState.Engines[platform][genre];
    if (TCommandResult able = LeaderRequirement(world, engine, platform, genre, task, leader);
        !able.Ok)
        return able;
    if (world.GameState.Teams[team].Task != 0)
        return TeamBusyRefusal();
    if (!HasFreeProjectSlot(world))
        return TaskTableFull();

    // Work is based on the engine's present levels, before the project's copy is raised.
    const int32_t work = EngineTaskWork(world, platform, genre, task);
    slot = CreateProject(world, EngineTaskName(task), pkEngine, psEngineUpgrade, work, 0, team);
    TProject& project = world.Projects[slot];
    // A copy: the changes below describe the engine as it will be, while the one in GameState
    // keeps its present levels.
    project.Engine = engine;
    switch (task) {
    case TEngineTask::Upgrade:
        ++project.Engine.PlatformCodeLevel;
        break;
    case TEngineTask::GenreUpgrade:
        ++project.Engine.GenreLevel;
        break;
    case TEngineTask::Update:
        // One update closes the whole gap to the maximum, which is why its work grows with the
        // number of missing levels.
        project.Engine.UpdateLevel = MaxEngineUpdateLevel;
        break;
    }
    // Replaces the score that came along with the copy.
    project.Engine.Score = EngineUpgradeValue(world, platform, genre);
    // For the two upgrades the project's release date fields carry the deal's year and row instead
    // of a date. The row is stored in a byte, so it has to stay within 0..255.
    if (task != TEngineTask::Update) {
        project.Game.ReleaseYear = static_cast<int16_t>(dealYear);
        project.Game.ReleaseWeek = static_cast<uint8_t>(dealRow);
    }
    // Links the team to its project; until Task is 0 again both task starters turn this team away.
    world.GameState.Teams[team].Task = slot;
    return TCommandResult::Done();
}

TNoticeText EngineTaskStartedNotice(TEngineTask task)
{
    switch (task) {
    case TEngineTask::Upgrade:
        return {"Engine Upgrade ", "Engine Upgrade task started"};
    case TEngineTask::GenreUpgrade:
        return {"Genre Upgrade ", "Engine Genre Upgrade task started"};
    case TEngineTask::Update:
        break;
    }
    return {"Engine Update ", "Engine Update task started"};
}
