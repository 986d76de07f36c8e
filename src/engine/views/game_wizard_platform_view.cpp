/*
 * Prepares the platform grid and the details panel of the wizard as plain text. WizardPlatformRows
 * filters the platforms and WizardPlatformDetails describes the one named in the wizard state.
 * Both word knowledge through KnowledgeText and VectorText, so the grid and the panel agree on a
 * platform's levels.
 */
#include "engine/views/game_wizard_platform_view.h"

#include "engine/rules/game_wizard_tables.h"
#include "engine/rules/wizard_platforms.h"
#include "model/game_wizard_state.h"
#include "model/rules/scales.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// The scale starts at 50, so a knowledge of 80 is worded as level 30.
std::string KnowledgeText(int32_t knowledge)
{
    std::string text;
    TechLevelText(knowledge - 50, text);
    return text;
}

std::string VectorText(const TPlatform& platform, int32_t knowledge)
{
    // Decided by the release year alone: a platform of 1979 shows the fixed text however high its
    // knowledge is, and one of 1980 shows its level.
    return platform.ReleaseYear < 1980 ? "Not availble" : KnowledgeText(knowledge);
}

} // namespace

std::vector<TWizardPlatformRow> WizardPlatformRows(const TWorld& world, int32_t filter)
{
    // The filter becomes an earliest release year, and a platform released in that very year still
    // passes.
    const int32_t firstYear = WizardFilterYear(filter, world.Run.CurrentYear);
    std::vector<TWizardPlatformRow> rows;
    for (int32_t number = 1; number <= MaxPlatforms; ++number) {
        const TPlatform& platform = world.Platforms[number];
        if (!WizardPlatformVisible(world, number) || platform.ReleaseYear < firstYear)
            continue;
        // Knowledge and Platforms share the same index, which also goes into the row as its
        // number.
        const TPlatformKnowledge& known = world.GameState.Knowledge[number];
        rows.push_back({platform.Name.Str(), KnowledgeText(known.TextMode),
                        KnowledgeText(known.Pixel2D), VectorText(platform, known.Vector3D),
                        std::to_string(platform.UnitsSold), number});
    }
    return rows;
}

TWizardPlatformDetails WizardPlatformDetails(const TWorld& world, const TGameWizardState& state)
{
    TWizardPlatformDetails details;
    const int32_t number = state.DetailsPlatform;
    // A number outside the table returns the defaults: panel hidden, choosing disabled and tag 0.
    if (!world.Platforms.InRange(number))
        return details;
    const TPlatform& platform = world.Platforms[number];
    const TPlatformKnowledge& known = world.GameState.Knowledge[number];
    details.Visible = true;
    details.PlatformName = platform.Name.Str();
    details.ReleaseYear = std::to_string(platform.ReleaseYear);
    details.Sold = std::to_string(platform.UnitsSold);
    details.TextLevel = KnowledgeText(known.TextMode);
    details.PixelLevel = KnowledgeText(known.Pixel2D);
    details.VectorLevel = VectorText(platform, known.Vector3D);
    details.StillInUse = std::to_string(platform.StillInUse) + "%";
    details.Piracy = std::to_string(platform.Piracy) + "%";
    // These two figures come from the wizard state, not from the platform record, so they must be
    // set for this platform before the panel is built.
    details.CpuFlops = std::to_string(state.ShownCpuFlops);
    details.GpuFlops = std::to_string(state.ShownGpuFlops);
    details.ChooseEnabled = true;
    // The tag carries the platform number, so the choose button refers to the same platform as the
    // panel.
    details.ChooseTag = number;
    return details;
}
