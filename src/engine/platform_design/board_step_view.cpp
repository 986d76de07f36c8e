/*
 * Turns the design's chip numbers and the company's research levels into the texts and lists of
 * the board step. BoardStepView only reads the world and the design, and gathers everything into
 * one returned value. Research levels decide which extra chips are enabled and how long the
 * quality and speed lists grow.
 */
#include "engine/platform_design/board_step_view.h"

#include <algorithm>

#include "model/platform_design.h"
#include "model/rules/calendar_rules.h"
#include "model/rules/scales.h"
#include "model/world.h"

namespace {

std::string ChipName(const TWorld& world, int32_t chip)
{
    // A number outside the chip table gives an empty name instead of reading past the table.
    return TChipTable::InRange(chip) ? world.Chips[chip].Name.Str() : std::string();
}

TExtraChipView ExtraChip(const TGameRun& run, const THwResearch& research)
{
    TExtraChipView view;
    view.Enabled = research.Level > 0;
    if (view.Enabled) {
        std::string age;
        TechAgeText(run, research.YearMade, research.WeekMade, age);
        view.Line = "Age: " + age;
    } else {
        view.Line = "Not developed";
    }
    return view;
}

} // namespace

std::string MiniatureLevelText(int level)
{
    std::string text;
    ComplexityText(level + 1, text);
    return text;
}

TBoardStepView BoardStepView(const TWorld& world, const TPlatformDesign& design)
{
    const TGameState& state = world.GameState;
    TBoardStepView view;
    view.Label40 = ChipName(world, design.DesignCpu1);
    view.HasSecondCpu = design.DesignCpu2 > 0;
    view.Label41 = view.HasSecondCpu ? ChipName(world, design.DesignCpu2) : "None choosen";
    view.BltChip = ExtraChip(world.Run, state.BlitterChip);
    view.VectorChip = ExtraChip(world.Run, state.VectorChip);
    view.CoProcessor = ExtraChip(world.Run, state.CoProcessor);
    view.Label42 = ChipName(world, design.DesignGpu);
    view.Label37 = ChipName(world, design.DesignSpu);
    // Capped so that a level of 12, say, selects index 10.
    view.MiniatureIndex = std::min<int>(state.Miniaturization.Level, 10);
    view.Label43 = MiniatureLevelText(view.MiniatureIndex);

    const int quality = state.MotherboardQuality.Level;
    // Entries are only appended as the level rises, so a given quality keeps its position in the
    // list. Level 2 offers the first three.
    view.BoardQualities = {"1 - Cheap"};
    if (quality >= 1)
        view.BoardQualities.emplace_back("2 - Standard");
    if (quality >= 2)
        view.BoardQualities.emplace_back("3 - Above standard");
    if (quality >= 3)
        view.BoardQualities.emplace_back("4 - Luxary");

    const int tweak = state.ChipSpeedTweak.Level;
    // The first two speeds need no research; a tweak level of 2 makes the list four long.
    view.Speeds = {"Decrease speed by 25%", "Default Manufactor Speed"};
    if (tweak >= 1)
        view.Speeds.emplace_back("Increase speed by 25%");
    if (tweak >= 2)
        view.Speeds.emplace_back("Increase speed by 50%");
    if (tweak >= 3)
        view.Speeds.emplace_back("Increase speed by 75%");
    return view;
}
