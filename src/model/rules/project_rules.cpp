/*
 * Hands out slots of the task table and derives week, cost and text estimates from them. A slot is
 * free when its name is empty or its task is finished, so a finished task keeps its data until
 * CreateProject takes the slot, empties it through ClearProjectSlot and writes the new task. The
 * estimates only read the world: they pair remaining work with team and freelancer capacity and
 * pass both to WeeksFor, where a capacity of 0 becomes UnknownWeeks. Functions that take a slot
 * number check its range first and fall back to a neutral result or leave the output as it was.
 */
#include "model/rules/project_rules.h"

#include <algorithm>
#include <array>

#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/money_format.h"
#include "model/rules/finance_rules.h"
#include "model/rules/scales.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

bool ValidSlot(int32_t slot)
{
    return TProjectTable::InRange(slot);
}

// The task's team, or nullptr when it has none (study tasks keep a person's
// number there, which is not a team either way when above 20).
const TTeam* TeamOf(const TWorld& world, const TProject& project)
{
    if (project.Team < 1 || project.Team > TeamCount)
        return nullptr;
    return &world.GameState.Teams[project.Team];
}

// work / capacity, or UnknownWeeks when there is no capacity to divide by.
int32_t WeeksFor(int64_t work, int64_t capacity)
{
    // A task without a team reaches this with capacity 0, so the test also prevents a division by
    // zero.
    if (capacity <= 0)
        return UnknownWeeks;
    // The division drops the remainder: 950 work at 100 a week gives 9, and 40 at 100 gives 0, so
    // 0 means less than one full week and not that nothing is left.
    return Clamp32(work / capacity);
}

// Resets the fields one by one instead of assigning a fresh TGameEntry, so a field that is not
// listed here keeps its value when the slot is cleared.
void ClearGameCopy(TGameEntry& game)
{
    game.Title.Assign("");
    game.Genre = 0;
    game.Platform = 0;
    game.Company = 0;
    game.PublisherShare = 0;
    game.PublisherOutput = 0;
    game.PublisherAdvertising = 0;
    game.ReleaseYear = 0;
    game.ReleaseWeek = 0;
    game.IsPlayerGame = 0;
    game.WorldCupLicence = 0;
    game.OlympicsLicence = 0;
    game.Fans = 0;
    game.UsesPlayerEngine = 0;
    game.EngineRoyalty = 0;
    game.Reserved58 = 0;
    game.UnitsSold = 0;
    game.ReleaseRegions = 0;
    game.Hype = 0;
    game.SequelNumber = 0;
    game.Reserved116 = 0;
    game.Rating = 0;
    game.ReviewScore = 0;
    game.GameplayFocus = 0;
    game.NewFeaturesFocus = 0;
    game.StandardQuality = 0;
    game.NewFeaturesProgress = 0;
    game.Reserved149 = 0;
    game.Reserved150 = 0;
    game.Reserved151 = 0;
    game.PlayerPublishingShare = 0;
}

void ClearPlatformCopy(TPlatform& platform)
{
    platform.Name.Assign("");
    platform.Kind = 0;
    platform.SelfIndex = 0;
    platform.Piracy = 0;
    platform.StillInUse = 0;
    platform.LowSalesWeeks = 0;
    platform.LossWeeks = 0;
    platform.Stopped = 0;
    platform.GameCount = 0;
    platform.Popularity = 0;
    platform.TechLevel = 0;
    platform.Price = 0;
    platform.Score = 0;
    platform.Appeal = 0;
    platform.ReleaseWeek = 0;
    platform.ReleaseYear = 0;
    platform.PlayerMade = 0;
    platform.UnitsSold = 0;
    platform.MakerCash = 0;
    platform.ProductionSpending = 0;
    platform.UnitsInStock = 0;
    platform.Extra1 = 0;
    platform.Extra2 = 0;
    platform.MainCpu = 0;
    platform.SecondCpu = 0;
    platform.Gpu = 0;
    platform.Spu = 0;
    platform.Ram = 0;
    platform.CostReduction = 0;
    platform.ShowInterest = 0;
    platform.AdWeeksLeft = 0;
    platform.ReleasedByPlayer = 0;
    platform.OnMarket = 0;
    platform.WeeksOnMarket = 0;
    platform.UnitCost = 0;
    platform.Reserved236 = 0;
    // These two ranks are reset to 255 while the other numbers go to 0, so filling the record with
    // zeros would not give the same result.
    platform.ScoreRank = 255;
    platform.PrevMarketRank = 255;
}

void ClearEngineCopy(TEngine& engine)
{
    engine.Name.Assign("");
    engine.Genre = 0;
    engine.GenreLevel = 0;
    engine.Platform = 0;
    engine.PlatformCodeLevel = 0;
    engine.Score = 0;
}

// Sums the three bytes that `part` picks from every base genre the genre's
// name lists, divided by the number of names listed.
template <typename Part>
void AverageOverBaseGenres(const TWorld& world, int32_t genre, int32_t& first, int32_t& second,
                           int32_t& third, Part part)
{
    // The results are zeroed before the checks, so an unknown genre or an empty name list leaves
    // the caller with three zeros.
    first = second = third = 0;
    if (!TGenreTable::InRange(genre))
        return;
    const std::string names = world.Genres[genre].Name.Str();
    const int32_t count = CountFields(names, ",");
    if (count <= 0)
        return;
    int32_t sums[3] = {};
    // Fields are numbered from 1, hence the loop bounds. A listed name that matches no base genre
    // adds nothing but still counts in the divisor: with two names, values of 40 and 60 average to
    // 50, while 40 and an unmatched name give 20.
    for (int32_t n = 1; n <= count; ++n) {
        const std::string name = GetField(names, n, ",");
        for (const TBaseGenre& base : world.BaseGenres) {
            if (base.Name == name) {
                const auto& values = part(base);
                // The byte table is indexed from 1, so k + 1 picks its entries 1 to 3.
                for (int k = 0; k < 3; ++k)
                    sums[k] += values[k + 1];
                // The first match ends the search, so a listed name adds at most one base genre to
                // the sums.
                break;
            }
        }
    }
    first = sums[0] / count;
    second = sums[1] / count;
    third = sums[2] / count;
}

} // namespace

std::string WeeksCountText(int32_t weeks)
{
    return weeks == UnknownWeeks ? "unknown" : std::to_string(weeks);
}

std::string WeeksText(int32_t weeks)
{
    // The + binds tighter than the conditional, so the unit is added to the number only and never
    // to "unknown".
    return weeks == UnknownWeeks ? "unknown" : std::to_string(weeks) + " Weeks";
}

namespace {

// Searches from the lowest number up. Slots start at 1, which leaves 0 free to mean that the table
// is full.
int32_t FirstFreeProjectSlot(const TWorld& world)
{
    for (int32_t i = 1; i <= MaxProjects; ++i)
        if (world.Projects[i].Name.Empty() || world.Projects[i].Finished)
            return i;
    return 0;
}

} // namespace

bool HasFreeProjectSlot(const TWorld& world)
{
    return FirstFreeProjectSlot(world) > 0;
}

// Only the task side of the link is written here: Team is stored in the slot, but the team's own
// Task field is left to the caller.
int32_t CreateProject(TWorld& world, const std::string& name, uint8_t kind, uint8_t subKind,
                      int32_t workNeeded, int32_t target, int32_t team)
{
    const int32_t slot = FirstFreeProjectSlot(world);
    if (slot == 0)
        return 0;
    // The slot may still hold a finished task. Clearing has to come before the fields are filled,
    // because it resets Team, Kind and the work amounts, and it also idles a team that still
    // points at the old task.
    ClearProjectSlot(world, slot);
    TProject& project = world.Projects[slot];
    project.Name.Assign(name);
    project.Index = slot;
    project.Team = team;
    project.Kind = kind;
    project.SubKind = subKind;
    project.WorkDone = 0;
    project.CostReduction = 0;
    project.Reserved944 = 0;
    project.Platform.UnitsInStock = 0;
    // The target's meaning depends on the kind: a platform number for platform and research tasks,
    // a game for game tasks. For other kinds it is dropped and both target fields stay 0.
    if (kind == pkPlatform || kind == pkResearch)
        project.TargetPlatform = target;
    else if (kind == pkGame)
        project.TargetGame = target;
    project.WorkNeeded = workNeeded;
    return slot;
}

void ShowTaskTableFullNotice(const TGameRun& run)
{
    ShowNotice(run, TaskTableFullCaption, TaskTableFullText, 2000);
}

void ClearProjectSlot(TWorld& world, int32_t slot)
{
    if (!ValidSlot(slot))
        return;
    TProject& project = world.Projects[slot];
    // Only the team working on this slot is set idle: a study task keeps a
    // person's number in Team, which must not idle an unrelated team.
    if (project.Team >= 1 && project.Team <= TeamCount &&
        world.GameState.Teams[project.Team].Task == slot)
        world.GameState.Teams[project.Team].Task = 0;
    project.Name.Assign("");
    project.Index = 0;
    // Team numbers start at 1, so -1 makes TeamOf return nullptr. This must come after the block
    // above, which still needs the old number to find the team.
    project.Team = -1;
    project.Kind = 0;
    project.SubKind = 0;
    project.WorkDone = 0;
    project.WorkNeeded = 0;
    project.ImproveAnswer = 0;
    project.Improving = 0;
    project.TargetPlatform = 0;
    project.TargetGame = 0;
    project.Finished = 0;
    project.FreelancersProgramming = 0;
    project.FreelancersDesign = 0;
    project.FreelancersGraphics = 0;
    project.CostReduction = 0;
    project.Reserved944 = 0;
    project.Reserved952 = 0;
    project.Hype = 0;
    project.CampaignWeeks = {};
    project.ExtraPlatforms = {};
    project.ExtraPlatformWork = {};
    ClearGameCopy(project.Game);
    ClearPlatformCopy(project.Platform);
    ClearEngineCopy(project.Engine);
}

// Goes through the whole table instead of stopping at the first hit, since nothing here limits a
// person to one study. The Kind test is essential: in other tasks Team holds a team number, which
// may equal the employee's number.
void EndStudiesOf(TWorld& world, int32_t employee)
{
    for (int32_t slot = 1; slot <= MaxProjects; ++slot) {
        const TProject& project = world.Projects[slot];
        if (!project.Name.Empty() && project.Kind == pkStudy && project.Team == employee)
            ClearProjectSlot(world, slot);
    }
}

// The minimum of 1 means a finished discipline still reports 1 unit. Against a capacity of 1 that
// is one week, against 20 it rounds down to 0.
int32_t ProjectWorkAmounts(const TWorld& world, int32_t slot, int32_t& coding, int32_t& design,
                           int32_t& graphics)
{
    coding = design = graphics = 1;
    if (!ValidSlot(slot))
        return 1;
    const TGameEntry& game = world.Projects[slot].Game;
    coding = std::max(game.WorkLeftProgramming, 1);
    design = std::max(game.WorkLeftDesign, 1);
    graphics = std::max(game.WorkLeftGraphics, 1);
    return std::max({coding, design, graphics});
}

void ProjectTeamCapacity(const TWorld& world, int32_t slot, int32_t& coding, int32_t& design,
                         int32_t& graphics)
{
    coding = design = graphics = 1;
    if (!ValidSlot(slot))
        return;
    const TProject& project = world.Projects[slot];
    const TTeam* team = TeamOf(world, project);
    const int64_t teamCoding = team ? team->Coding : 0;
    const int64_t teamDesign = team ? team->Design : 0;
    const int64_t teamGraphics = team ? team->Graphics : 0;
    // The minimum of 1 applies to the team before the freelancers are added, so a task with no
    // team and 5 freelancers has capacity 6. The sum is made in 64 bits and narrowed afterwards.
    coding = Clamp32(std::max<int64_t>(teamCoding, 1) + project.FreelancersProgramming);
    design = Clamp32(std::max<int64_t>(teamDesign, 1) + project.FreelancersDesign);
    graphics = Clamp32(std::max<int64_t>(teamGraphics, 1) + project.FreelancersGraphics);
}

// The weeks go out through the references while the return value is an amount of work, so the two
// must not be mixed up. An invalid slot yields 1 unit over capacity 1, hence one week for each
// discipline.
int32_t ProjectAreaWeeks(const TWorld& world, int32_t slot, int32_t& codingWeeks,
                         int32_t& designWeeks, int32_t& graphicsWeeks)
{
    int32_t workCoding = 0, workDesign = 0, workGraphics = 0;
    const int32_t largest = ProjectWorkAmounts(world, slot, workCoding, workDesign, workGraphics);
    int32_t capCoding = 0, capDesign = 0, capGraphics = 0;
    ProjectTeamCapacity(world, slot, capCoding, capDesign, capGraphics);
    codingWeeks = WeeksFor(workCoding, capCoding);
    designWeeks = WeeksFor(workDesign, capDesign);
    graphicsWeeks = WeeksFor(workGraphics, capGraphics);
    return largest;
}

int32_t ProjectWeeksLeft(const TWorld& world, int32_t slot)
{
    if (!ValidSlot(slot))
        return 0;
    const TProject& project = world.Projects[slot];
    // These two kinds track one total in WorkNeeded and WorkDone, while the rest are estimated
    // from the three game disciplines below.
    if (project.Kind == pkResearch || project.Kind == pkApplication) {
        const int64_t left = int64_t{project.WorkNeeded} - project.WorkDone;
        if (left < 1)
            return 0;
        const TTeam* team = TeamOf(world, project);
        // The team's coding sum counts tenfold: 5000 needed, 2000 done and Coding 30 give 3000 /
        // 300 = 10 weeks. Freelancers are not counted, and without a team the capacity of 0 gives
        // UnknownWeeks.
        return WeeksFor(left, team ? int64_t{team->Coding} * 10 : 0);
    }
    int32_t coding = 0, design = 0, graphics = 0;
    ProjectAreaWeeks(world, slot, coding, design, graphics);
    // The estimate treats the disciplines as running side by side, so the slowest one decides: 30,
    // 5 and 10 weeks give 30, not 45.
    return std::max({coding, design, graphics});
}

// Works from WorkNeeded as stored and does not subtract WorkDone, unlike ProjectWeeksLeft, so the
// two can differ for the same research task. With work to do but no team, the hardware or research
// sum is 0 and the divisions give UnknownWeeks.
int32_t ProjectWeeksByKind(const TWorld& world, int32_t slot)
{
    if (!ValidSlot(slot))
        return 0;
    const TProject& project = world.Projects[slot];
    const TTeam* team = TeamOf(world, project);
    const int64_t hardware = team ? team->Hardware : 0;
    switch (project.Kind) {
    case pkResearch: {
        if (project.WorkNeeded <= 0)
            return 0;
        const int64_t research = team ? team->Research : 0;
        // The added 1 keeps research moving at level 0. With a team sum of 20 at level 2 the
        // capacity is 60, so 600 work takes 10 weeks.
        return WeeksFor(project.WorkNeeded,
                        research * (int64_t{world.GameState.ResearchLevel} + 1));
    }
    case pkPlatform:
        // A cost reduction is counted in weeks and not in work, so nothing is divided by the
        // team's hardware sum. A running countdown wins, and otherwise WorkNeeded itself is taken
        // as the number of weeks.
        if (project.SubKind == psLowerCost) {
            if (project.ImproveWeeksLeft > 0)
                return project.ImproveWeeksLeft;
            return std::max(project.WorkNeeded, 0);
        }
        return project.WorkNeeded > 0 ? WeeksFor(project.WorkNeeded, hardware) : 0;
    case pkPeripherals:
        if (project.SubKind == psConstruction || project.WorkNeeded <= 0)
            return 0;
        return WeeksFor(project.WorkNeeded, hardware);
    default:
        return 0;
    }
}

int32_t FreelancerWeeklyCost(const TWorld& world, int32_t slot)
{
    if (!ValidSlot(slot))
        return 0;
    const TProject& project = world.Projects[slot];
    const int64_t count = int64_t{project.FreelancersProgramming} + project.FreelancersDesign +
                          project.FreelancersGraphics;
    if (count <= 0)
        return 0;
    // Each freelancer costs 750 plus 250 per game level: 3 of them at level 2 cost 3 * 1250 =
    // 3750. The widening to 64 bits comes before the products, so they cannot overflow.
    return Clamp32(count * (int64_t{world.GameState.GameLevel} * 250 + 750));
}

void RemainingWorkText(const TWorld& world, int32_t slot, int32_t, int32_t, std::string& text)
{
    int64_t hundreds = 0;
    if (ValidSlot(slot)) {
        const TProject& project = world.Projects[slot];
        hundreds = (int64_t{project.WorkNeeded} - project.WorkDone) / 101;
    }
    // More work done than needed makes the difference negative, which is shown as 0, as is an
    // invalid slot.
    text = std::to_string(std::max<int64_t>(hundreds, 0));
}

void HardwareWeeksLeftText(const TWorld& world, int32_t slot, uint8_t kind, uint8_t,
                           std::string& text)
{
    if (!ValidSlot(slot))
        return;
    const TProject& project = world.Projects[slot];
    // The kind passed in only selects the engine branch, while ProjectWeeksByKind reads the kind
    // stored in the task.
    if (kind == pkEngine) {
        const int64_t left = std::max<int64_t>(int64_t{project.WorkNeeded} - project.WorkDone, 0);
        int32_t coding = 0, design = 0, graphics = 0;
        // This capacity includes freelancers and a minimum of 1 for the team, so an engine task
        // without a team still gets a number.
        ProjectTeamCapacity(world, slot, coding, design, graphics);
        text = std::to_string(WeeksFor(left, coding));
        return;
    }
    text = std::to_string(ProjectWeeksByKind(world, slot));
}

void ProjectDesignScoreText(const TWorld& world, int32_t slot, std::string& text)
{
    if (!ValidSlot(slot))
        return;
    const TProject& project = world.Projects[slot];
    if (project.Kind != pkPlatform)
        return;
    DesignScoreText(Clamp32(int64_t{project.CostReduction} + project.Platform.TechLevel), text);
}

void ProjectTypeText(uint8_t kind, std::string& text)
{
    // The text is picked by position, so changing the order of the names changes what existing
    // kind codes display.
    static const std::array<const char*, 5> names = {"Software", "Hardware", "Engine", "WareHouse",
                                                     "Publisher"};
    text = kind < names.size() ? names[kind] : "Unknown Type";
}

void ProjectSubtypeText(uint8_t subKind, std::string& text)
{
    static const std::array<const char*, 4> names = {"New product", "Study", "Produce Copys",
                                                     "Improve & Optimize"};
    text = subKind < names.size() ? names[subKind] : "Unknown SubType";
}

void GenreBaseWeights(const TWorld& world, int32_t genre, int32_t& coding, int32_t& design,
                      int32_t& graphics)
{
    // The lambda's explicit reference return type hands over the record's own table instead of a
    // copy. GenreBaseLevels differs only in the table it picks.
    AverageOverBaseGenres(
        world, genre, coding, design, graphics,
        [](const TBaseGenre& base) -> const auto& { return base.WorkShare; });
}

void GenreBaseLevels(const TWorld& world, int32_t genre, int32_t& a, int32_t& b, int32_t& c)
{
    AverageOverBaseGenres(
        world, genre, a, b, c,
        [](const TBaseGenre& base) -> const auto& { return base.ExpectedLevel; });
}

void AssignChosenStaff(int32_t, int32_t) {}
