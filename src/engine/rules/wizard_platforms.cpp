/*
 * Decides which platforms the wizard shows and which can join the main one as extra ports, each
 * paired with its port chance.
 */
#include "engine/rules/wizard_platforms.h"

#include "engine/rules/game_settings_rules.h"
#include "model/game_wizard_state.h"
#include "model/text_helpers.h"
#include "model/world.h"

bool WizardPlatformVisible(const TWorld& world, int32_t platform)
{
    const TPlatform& record = world.Platforms[platform];
    // A name that is empty or only blanks hides the record, whatever its release date.
    if (TrimChar(record.Name.View(), ' ').empty())
        return false;
    const int64_t now = int64_t{world.Run.CurrentYear} * 52 + world.Run.CurrentWeek;
    // Visible from twelve weeks before release: year 1985 week 5 shows from 1984 week 45.
    return now >= int64_t{record.ReleaseYear} * 52 + record.ReleaseWeek - 12;
}

std::vector<TExtraPlatformChoice> ExtraPlatformChoices(const TWorld& world,
                                                       const TGameWizardState& state)
{
    const int32_t main = state.WizardSelectedPlatform;
    std::vector<TExtraPlatformChoice> choices;
    if (!world.Platforms.InRange(main))
        return choices;
    const int32_t mainYear = world.Platforms[main].ReleaseYear;
    for (int32_t number = 1; number <= MaxPlatforms; ++number) {
        // For a 1990 main platform, one from 1985 stays and one from 1984 drops out; newer ones
        // pass.
        if (number == main || !WizardPlatformVisible(world, number) ||
            int64_t{world.Platforms[number].ReleaseYear} + 5 < mainYear)
            continue;
        choices.push_back({number, PortChance(world, number, main, state.CoreMode)});
    }
    return choices;
}
