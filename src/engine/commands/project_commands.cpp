/*
 * Checks and applies the player's changes to a running task, and reads the text of the duration
 * box. Slots pass through TaskAt, which bounds the number and treats an empty name as a free slot,
 * so the commands can index Projects directly once their check has passed. The focus and preview
 * commands need a new game, the platform checks a new platform design.
 */
#include "engine/commands/project_commands.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "model/code_sets.h"
#include "model/rules/project_rules.h"
#include "model/world.h"

namespace {

constexpr int PreviewExtraPercent = 3;

const TProject* TaskAt(const TWorld& world, int32_t slot)
{
    if (slot < 1 || slot > MaxProjects || world.Projects[slot].Name.Length == 0)
        return nullptr;
    return &world.Projects[slot];
}

bool IsGameInDevelopment(const TWorld& world, int32_t slot)
{
    const TProject* task = TaskAt(world, slot);
    return task && task->Kind == pkGame && task->SubKind == psNew;
}

TCommandResult NotAGame()
{
    return TCommandResult::Refused("No game", "This task is not a game in development.");
}

// A game task records its work as done so far plus the three amounts still
// left; a task that names its whole work keeps it in WorkNeeded.
int64_t WholeWork(const TProject& task)
{
    // Without WorkNeeded, 500 done and 200, 150 and 100 left make 950. Negative amounts count as
    // 0, and the sum is 64-bit so that it cannot overflow.
    if (task.WorkNeeded > 0)
        return task.WorkNeeded;
    const TGameEntry& game = task.Game;
    return int64_t{std::max(task.WorkDone, 0)} + std::max(game.WorkLeftProgramming, 0) +
           std::max(game.WorkLeftDesign, 0) + std::max(game.WorkLeftGraphics, 0);
}

void GrowByPercent(int32_t& amount, int percent)
{
    if (amount <= 0)
        return;
    // The division drops the fraction: 1000 becomes 1030, 34 becomes 35 and 33 stays 33. The
    // 64-bit product is capped before it goes back into 32 bits.
    const int64_t grown = amount + int64_t{amount} * percent / 100;
    amount = static_cast<int32_t>(std::min<int64_t>(grown, std::numeric_limits<int32_t>::max()));
}

} // namespace

TFocusPair BalanceFocusSliders(int moved)
{
    // The limits work out as 2 and 98, so 1 gives the pair 2 and 98, and 99 gives 98 and 2.
    const int kept = std::clamp(moved, FocusTotal - FocusMax, FocusMax);
    return {kept, FocusTotal - kept};
}

TCommandResult SetDevelopmentFocus(TWorld& world, int32_t slot, TFocusSlider moved, int value)
{
    if (!IsGameInDevelopment(world, slot))
        return NotAGame();
    // Exactly 5 weeks left is already locked, 6 is still open.
    if (ProjectWeeksLeft(world, slot) <= CoreLockWeeks)
        return TCommandResult::Refused("Core locked", "Core locked. No more adjustments");
    TGameEntry& game = world.Projects[slot].Game;
    const bool gameplay = moved == TFocusSlider::Gameplay;
    const TFocusPair pair = BalanceFocusSliders(value);
    // The pair is ordered by which slider moved, so it has to be mapped back to the two fields.
    // Values of 2..98 fit the 8 bits.
    game.GameplayFocus = static_cast<uint8_t>(gameplay ? pair.Moved : pair.Other);
    game.NewFeaturesFocus = static_cast<uint8_t>(gameplay ? pair.Other : pair.Moved);
    return TCommandResult::Done();
}

TCommandResult GamePreviewAllowed(const TWorld& world, int32_t slot)
{
    if (!IsGameInDevelopment(world, slot))
        return NotAGame();
    const TProject& task = world.Projects[slot];
    // Exactly half is not enough: 500 of 1000 is refused, 501 passes. A task with no work done is
    // refused as well.
    if (WholeWork(task) >= 2 * int64_t{task.WorkDone})
        return TCommandResult::Refused("To early...",
                                       "The game needs further development before a playable "
                                       "beta version is ready. Try again later");
    return TCommandResult::Done();
}

TCommandResult PrepareGamePreview(TWorld& world, int32_t slot)
{
    TCommandResult allowed = GamePreviewAllowed(world, slot);
    if (!allowed.Ok)
        return allowed;
    TGameEntry& game = world.Projects[slot].Game;
    GrowByPercent(game.WorkLeftProgramming, PreviewExtraPercent);
    GrowByPercent(game.WorkLeftDesign, PreviewExtraPercent);
    GrowByPercent(game.WorkLeftGraphics, PreviewExtraPercent);
    return TCommandResult::Done();
}

TCommandResult PlatformDesignTask(const TWorld& world, int32_t slot)
{
    const TProject* task = TaskAt(world, slot);
    if (!task || task->Kind != pkPlatform || task->SubKind != psNew)
        return TCommandResult::Refused("No platform",
                                       "This task is not a new platform in development.");
    return TCommandResult::Done();
}

TCommandResult PlatformInDesign(const TWorld& world, int32_t& slot)
{
    // The caller's slot is the loop counter, so a hit leaves it at the matching task. After a
    // failed search it would stand at MaxProjects + 1, hence the reset to 0.
    for (slot = 1; slot <= MaxProjects; ++slot)
        if (PlatformDesignTask(world, slot).Ok)
            return TCommandResult::Done();
    slot = 0;
    return TCommandResult::Refused("No platform", "You have no new platform in development.");
}

int32_t TaskWeeksFromText(const std::string& text)
{
    int64_t weeks = 0;
    bool anyDigit = false;
    for (const char c : text) {
        // Skipped anywhere in the text, so "1,2" reads as 12; a sign, point or letter gives the
        // minimum at once.
        if (c == ' ' || c == ',')
            continue;
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return MinTaskWeeks;
        anyDigit = true;
        // Held at 251 after each digit, so a long entry cannot overflow but still counts as too
        // high: "300" runs 3, 30, 251 and ends as 250.
        weeks = std::min<int64_t>(weeks * 10 + (c - '0'), MaxTaskWeeks + 1);
    }
    if (!anyDigit)
        return MinTaskWeeks;
    return static_cast<int32_t>(std::clamp<int64_t>(weeks, MinTaskWeeks, MaxTaskWeeks));
}
