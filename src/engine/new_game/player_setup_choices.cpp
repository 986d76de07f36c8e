/*
 * Tests the age, skill and platform of a choice in turn and writes to the run only when all three
 * pass, so a refusal leaves the earlier values standing.
 */
#include "engine/new_game/player_setup_choices.h"

#include "engine/new_game/player_access.h"
#include "model/world.h"

namespace {

const char* const SkillCaption = "Player skill";

} // namespace

TCommandResult ChoosePlayerSkill(TWorld& world, const TPlayerSkillChoice& choice)
{
    if (choice.age < PlayerAgeLow || choice.age > PlayerAgeHigh)
        return TCommandResult::Refused(SkillCaption, "The player's age must be from 16 to 40");
    if (choice.specialSkill < 0 ||
        choice.specialSkill >= static_cast<int>(SpecialSkillNames.size()))
        return TCommandResult::Refused(SkillCaption, "Choose one of the special skills");
    // Zero means no platform and skips the lookup; for other numbers InRange comes first, so the
    // table is not indexed outside its bounds.
    const int32_t platform = choice.platform;
    if (platform != 0 &&
        (!world.Platforms.InRange(platform) || world.Platforms[platform].Name.Empty()))
        return TCommandResult::Refused(SkillCaption, "Choose a platform from the list");
    world.Run.PlayerStartAge = choice.age;
    world.Run.PlayerSpecialSkill = choice.specialSkill;
    world.Run.PlayerKnownPlatform = platform;
    return TCommandResult::Done();
}
