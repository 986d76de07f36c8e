/*
 * Turns the form's design into a running platform project. All refusals come before the project is
 * created, so a refused call leaves the world as it was. After that the platform record is filled
 * from the design and the cost estimate, its market start is adjusted for the size of the games
 * list and for bundled extras, and the result feeds the project's hype. The work estimate and the
 * extras draw from the world's random generator, so the order of these steps affects the numbers
 * that come out.
 */
#include "engine/commands/new_platform_commands.h"

#include "model/code_sets.h"
#include "model/random.h"
#include "model/rules/news_rules.h"
#include "model/rules/platform_rules.h"
#include "model/rules/project_rules.h"
#include "model/world.h"

namespace {

bool IsChipOfType(const TWorld& world, int32_t chip, uint8_t type)
{
    // The range test must come first because it guards the array index; it also turns away 0, the
    // value for no chip.
    return chip >= 1 && chip <= MaxChips && world.Chips[chip].ChipType == type &&
           world.Chips[chip].Released != 0;
}

int32_t WorkNeeded(TWorld& world, const TNewPlatformDesign& design)
{
    // In 1985 the base is 6000 + 2000 x 9 = 24,000. A main CPU alone adds 1,500 to 1,999 to that.
    int32_t work = 6000 + 2000 * (world.Run.CurrentYear - 1976);
    if (design.MainCpu != 0)
        work += 1500 + world.Random.Next(500);
    if (design.SecondCpu != 0)
        work += 1500 + world.Random.Next(500);
    if (design.Gpu != 0)
        work += 500 + world.Random.Next(250);
    if (design.Spu != 0)
        work += 500 + world.Random.Next(250);
    // Grade 0 is a real choice and adds 300; a negative grade means no RAM and adds nothing.
    if (design.RamGrade >= 0)
        work += (design.RamGrade + 1) * 300;
    return work;
}

} // namespace

TCommandResult StartNewPlatformProject(TWorld& world, const TNewPlatformDesign& design,
                                       const std::string& name, int32_t leader,
                                       int32_t gamesListRows, int32_t& slot)
{
    slot = 0;
    if (!IsChipOfType(world, design.MainCpu, 1))
        return TCommandResult::Refused(
            "Choose a CPU", "Please choose a Main CPU for the project\r\nChoose a CPU in the box "
                            "CPU in the upper right corner.");
    // Cut before the uniqueness check, so the name compared is the name stored.
    const std::string platformName = name.substr(0, 25);
    if (!IsPlatformNameFree(world, platformName))
        return TCommandResult::Refused(
            "Platform name", "Please choose another platform name\r\nYou can write a platform "
                             "name in the field located located in the top left");
    if (leader < 1 || leader > MaxEmployees || world.Employees[leader].Name.View().empty())
        return TCommandResult::Refused(
            "No Team Manager choosen",
            "Please Choose a team manager\r\nThe project cannot be started if no Team manager is "
            "chosen\r\nYou can choose a team manager by pressing the \"Find\" button located just "
            "below the Platform name");
    // Needs the leader check above, since the leader's index is used to read the hardware skill.
    // The estimate is kept and also supplies the platform's cost, price and tech level.
    const TPlatformCostAndScore estimate = PlatformCostAndScore(world, design);
    if (!LeaderFitsPlatform(estimate.Score, world.Employees[leader].Hardware))
        return TCommandResult::Refused(
            "Platform complexity",
            "The platform Complexity is to high for the current Team Leader.\r\nEither choose "
            "lower tech CPU/GPU/SPU or choose a Team leader with better Hardware Knowledge.\r\n"
            "You can choose an other team manager by pressing the \"Find\" button located just "
            "below the Platform name");
    if (!HasFreeProjectSlot(world))
        return TCommandResult::Refused(TaskTableFullCaption, TaskTableFullText);

    slot = CreateProject(world, "New platform", pkPlatform, 0, 0, 0, -1);
    TProject& project = world.Projects[slot];
    project.ImproveAnswer = 0;
    project.Improving = 0;
    project.Hype = 0;
    for (int32_t medium = 1; medium <= 5; ++medium)
        project.CampaignWeeks[medium] = 0;
    project.Finished = 0;
    project.WorkNeeded = WorkNeeded(world, design);

    TPlatform& platform = project.Platform;
    // Resets the whole record, so fields not set below start from their defaults and not from a
    // project that used the slot before.
    platform = TPlatform{};
    platform.Name = platformName;
    platform.MainCpu = design.MainCpu;
    platform.SecondCpu = design.SecondCpu;
    platform.Gpu = design.Gpu;
    platform.Spu = design.Spu;
    platform.Ram = design.RamGrade < 0 ? 0 : design.RamGrade;
    platform.Extra1 = design.BundleController ? 1 : 0;
    platform.Extra2 = design.BundleGame ? 1 : 0;
    platform.Kind = 1;
    platform.StillInUse = 100;
    platform.PlayerMade = 1;
    platform.UnitCost = estimate.UnitCost;
    // A unit cost of 100 gives a price of 400 and, further down, a score of 100 - 80 = 20. The
    // score has no lower limit: it is negative from a price of 505.
    platform.Price = estimate.UnitCost + 300;
    platform.TechLevel = estimate.Score;
    platform.ScoreRank = 255;
    platform.PrevMarketRank = 255;
    // The design itself sets its start: better technology draws interest, a
    // dearer machine scores lower.
    platform.Popularity = 10 + platform.TechLevel / 50;
    platform.Score = 100 - platform.Price / 5;

    // Whole-number division makes steps: with a GameCount of 0, 60 rows halve the values once and
    // 180 rows halve them twice, so a popularity of 12 becomes 6 and then 3.
    if (gamesListRows / 60 > platform.GameCount) {
        platform.UnitsSold /= 2;
        platform.Popularity /= 2;
        platform.Appeal /= 2;
        if (gamesListRows / 180 > platform.GameCount) {
            platform.UnitsSold /= 2;
            platform.Popularity /= 2;
            platform.Appeal /= 2;
        }
    }
    // Added after the halving, so a long games list does not shrink what the extras bring. The
    // controller draws before the game.
    for (bool bundled : {design.BundleController, design.BundleGame})
        if (bundled) {
            platform.Popularity += 2 + world.Random.Next(4);
            platform.Appeal += 4 + world.Random.Next(3);
        }
    // Popularity counts from 4 and appeal from 3. Popularity 12 with appeal 5 adds 4 + 2 = 6 hype.
    if (platform.Popularity > 3)
        project.Hype += platform.Popularity / 3;
    if (platform.Appeal > 2)
        project.Hype += platform.Appeal / 2;

    // The prefix has 13 characters and the name at most 25, so the limit of 38 fits the longest
    // name exactly.
    AddCompanyMilestone(world, world.Run.CurrentWeek,
                        ("New Platform " + platformName).substr(0, 38) + " development begun");
    return TCommandResult::Done();
}
