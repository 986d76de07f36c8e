/*
 * Rolls for bugs, prices the repair and either takes the money or applies the penalty. A project
 * bug picks one of three TBugKind records, whose numbers drive both the price and the extra work;
 * a platform bug has to get through a chain of conditions and draws before PlatformBug asks the
 * player. AskToPay decides between the two outcomes, and since it declines during catch-up, the
 * penalties apply there without a dialog. The draws share one generator, so their order affects
 * every later roll.
 */
#include "engine/turn/bug_events.h"

#include <string>

#include "engine/turn/turn_helpers.h"
#include "model/game_ui.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/turn_observer.h"
#include "model/world.h"

namespace {

const std::string CrLf = "\r\n";

struct TBugKind {
    const char* header;
    const char* firstLine;
    const char* delay;
    int32_t randomCost;
    int32_t workFactor;
    int32_t extraProgramming; // percent of the remaining work added on "Cancel"
    int32_t extraDesign;
    int32_t extraGraphics;
};

const TBugKind MajorBug{"Bug!",
                        "A major code bug has been Discoverered in the project",
                        "This means that the game will stay in development longer then you "
                        "anticipated",
                        50000,
                        8,
                        20,
                        15,
                        5};
const TBugKind MinorBug{"BUG!",
                        "A minor code bug has been Discoverered in the project",
                        "This means that the game will stay in development a bit longer then you "
                        "anticipated",
                        25000,
                        3,
                        6,
                        3,
                        3};
const TBugKind NormalBug{"BUG!",
                         "A code bug has been Discoverered in the project",
                         "This means that the game will stay in development longer then you "
                         "anticipated",
                         30000,
                         5,
                         10,
                         7,
                         5};

// With a roll of 0 to 99, 0 to 9 is major (10 in 100), 10 to 70 minor (61 in 100) and 71 to 99
// normal (29 in 100).
const TBugKind& DrawBugKind(TRandom& random)
{
    const int32_t roll = random.Next(100);
    if (roll <= 9)
        return MajorBug;
    if (roll <= 70)
        return MinorBug;
    return NormalBug;
}

// The percentage is taken of the work still left and computed in 64 bits, so a large figure cannot
// overflow before the division. 250 with 20 percent becomes 300; 4 with 20 percent stays 4, as the
// fraction is dropped.
void AddPercent(int32_t& work, int32_t percent)
{
    Add32(work, int64_t{work} * percent / 100);
}

// The player's answer to a bug dialog; in catch-up mode nobody is asked and
// the repair is declined.
bool AskToPay(const TGameRun& run, const std::string& header, const std::string& text)
{
    if (run.CatchingUp())
        return false;
    return ShowBox(header, text, true, false);
}

void Repair(TWorld& world, int64_t cost)
{
    world.GameState.Cash -= cost;
    CurrentTurnObserver().FiguresChanged();
}

// The bias rounds up and keeps a region from dropping to 0. With 4 and 4 an image of 100 becomes
// 26, with 2 and 2 it becomes 51, and an image of 0 becomes 1 either way.
void DegradeImage(TGameState& state, int32_t bias, int32_t divisor)
{
    for (uint8_t& image : state.HardwareImage)
        image = static_cast<uint8_t>((image + bias) / divisor);
}

void PlatformBug(TWorld& world, TPlatform& platform, bool fatal)
{
    TGameState& state = world.GameState;
    const int64_t level = state.GameLevel;
    // Set before the player is asked, so paying and declining both give the platform 20 to 27
    // passes without a new bug.
    platform.BugCoolDown = static_cast<uint8_t>(20 + world.Random.Next(8));
    // At level 2 with 10000 units sold, a fatal bug costs (10000 + 30000) * 9 * 2 = 720000 and an
    // ordinary one (20000 / 2) * 9 * 2 = 180000.
    const int64_t cost = fatal ? (int64_t{platform.UnitsSold} + 30000) * 9 * level
                               : ((int64_t{platform.UnitsSold} + 10000) / 2) * 9 * level;
    const std::string name = platform.Name.Str();
    const std::string text = fatal
                                 ? "A fatal bug has been Discoverered on platform " + name + "." +
                                       CrLf + "You need to recall and fix all " +
                                       std::to_string(platform.UnitsSold) + " units" + CrLf
                                 : "An error has been Discoverered in your platform " + name + "." +
                                       CrLf + "You need to fix some of the sold units" + CrLf;
    const std::string question = text + "This operation will cost you " + std::to_string(cost) +
                                 CrLf +
                                 "If you do not fix the units your future sales might suffer." +
                                 CrLf + "Do you want to correct this problem ?" + CrLf;
    if (AskToPay(world.Run, "Platform Bug!", question)) {
        Repair(world, cost);
        return;
    }
    if (fatal) {
        platform.Appeal /= 3;
        platform.Popularity /= 3;
        DegradeImage(state, 4, 4);
    } else {
        platform.Appeal /= 2;
        DegradeImage(state, 2, 2);
    }
}

void CheckPlatformForBugs(TWorld& world, TPlatform& platform)
{
    if (platform.BugCoolDown > 0)
        --platform.BugCoolDown;
    if (platform.BugCoolDown != 0 || !platform.PlayerMade || platform.WeeksOnMarket > 52)
        return;
    const TGameState& state = world.GameState;
    int32_t testCentre = 100;
    // Without a test centre the value stays 100 and always passes the check below. Level 3 draws 0
    // to 69, so only 51 to 69 go on (19 in 70); level 5 draws at most 49 and lets no bug through.
    if (state.HwTestCenterLevel > 0)
        testCentre = world.Random.Next(100 - 10 * state.HwTestCenterLevel);
    if (testCentre <= 50)
        return;
    // Drawn before the tech level is tested, so a platform below tech level 800 still uses up a
    // draw; swapping the two would shift the random numbers that follow.
    const int32_t roll = 1 + world.Random.Next(100);
    if (platform.TechLevel / 100 <= 7)
        return;
    const int32_t level = state.GameLevel;
    // The ranges widen with the game level and do not overlap. At level 2 a roll of 90 to 99 is
    // fatal and 40 to 69 ordinary, while 70 to 89 and 100 bring no bug.
    if (roll >= 96 - 3 * level && roll <= 99)
        PlatformBug(world, platform, true);
    else if (roll >= 60 - 10 * level && roll <= 69)
        PlatformBug(world, platform, false);
}

} // namespace

void ProjectBugEvent(TWorld& world, int32_t slot)
{
    if (!TProjectTable::InRange(slot))
        return;
    TProject& project = world.Projects[slot];
    const TBugKind& kind = DrawBugKind(world.Random);
    // A major bug in a project with WorkNeeded 1000 costs 8 * 1000 plus a random 0 to 49999, so
    // small projects are priced mostly by the draw.
    const int64_t cost =
        world.Random.Next(kind.randomCost) + int64_t{kind.workFactor} * project.WorkNeeded;
    const std::string text =
        std::string(kind.firstLine) + project.Name.Str() + "." + CrLf + kind.delay +
        "You can hire external expert help to sort this out fast, it will "
        "cost you $" +
        std::to_string(cost) + CrLf + "Do you want to pay for the expert help ?" + CrLf +
        "Note: upgrade your test center to minimize the chance of hidden bugs";
    if (AskToPay(world.Run, kind.header, text)) {
        world.GameState.Cash -= cost;
        Add32(project.Cost, cost);
        return;
    }
    AddPercent(project.Game.WorkLeftProgramming, kind.extraProgramming);
    AddPercent(project.Game.WorkLeftDesign, kind.extraDesign);
    AddPercent(project.Game.WorkLeftGraphics, kind.extraGraphics);
}

// Platforms with 5000 units or fewer are passed over completely: their cool-down does not run and
// they use no random numbers.
void PlatformBugEvent(TWorld& world)
{
    for (TPlatform& platform : world.Platforms)
        if (platform.UnitsSold > 5000)
            CheckPlatformForBugs(world, platform);
}
