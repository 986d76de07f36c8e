/*
 * Builds the display text of the company knowledge page from the world state, which it only reads.
 * KnowledgeView makes the platform rows and the hardware research labels, and SoftwareKBView the
 * detail of one platform. Since unlisted platforms are left out, a row's position says nothing
 * about its platform; each row therefore carries its table slot, and PlatformOfCell turns such a
 * cell back into an index. FindThirdPartyGpu is separate and scans the chip table for graphics
 * chips.
 */
#include "engine/views/knowledge_view.h"

#include "engine/commands/research_commands.h"
#include "model/rules/calendar_rules.h"
#include "model/rules/scales.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr uint8_t GraphicsChip = 2;
// A platform is listed from a year before its release on.
constexpr int32_t ListedWeeksAhead = 52;

// Shifts the points down by 50 before the wording is chosen, so 50 points are worded as value 0.
std::string LevelWord(int32_t points)
{
    std::string text;
    TechLevelText(points - 50, text);
    return text;
}

TChipResearchView ChipResearch(const TGameRun& run, const THwResearch& chip)
{
    // A production year of 0 marks a chip that has not been made, so there is no age to work out.
    if (chip.YearMade == 0)
        return {"Not available", ""};
    std::string age;
    TechAgeText(run, chip.YearMade, chip.WeekMade, age);
    return {"Ready for use", "Made : " + std::to_string(chip.YearMade) + "(" + age + ")"};
}

// Puts a date on one running scale so that dates in different years compare directly: week 10 of
// 1985 becomes 1985 * 52 + 10 = 103230. The 64-bit parameters keep the product from overflowing
// for any 32-bit year.
int64_t WeekNumber(int64_t year, int64_t week)
{
    return year * 52 + week;
}

} // namespace

std::string QualityName(int32_t level)
{
    static constexpr const char* Names[] = {"Low Quality", "Medium Quality", "Good Quality",
                                            "High Quality", "Excellent Quality"};
    return level >= 0 && level <= 4 ? Names[level] : Names[0];
}

TKnowledgeView KnowledgeView(const TWorld& world)
{
    TKnowledgeView view;
    const int64_t now = WeekNumber(world.Run.CurrentYear, world.Run.CurrentWeek);
    for (int32_t slot = 1; slot <= MaxPlatforms; ++slot) {
        const TPlatform& platform = world.Platforms[slot];
        const std::string name = TrimChar(platform.Name.Str(), ' ');
        // The name is trimmed first, so a slot holding only spaces counts as unused. With the
        // 52-week lead, a platform due in week 10 of 1986 (103282) is listed from week 10 of 1985
        // (103230).
        if (name.empty() ||
            now < WeekNumber(platform.ReleaseYear, platform.ReleaseWeek) - ListedWeeksAhead)
            continue;
        const TPlatformKnowledge& knowledge = world.GameState.Knowledge[slot];
        view.Rows.push_back({name, LevelWord(knowledge.TextMode), LevelWord(knowledge.Pixel2D),
                             HasVectorMode(world, slot) ? LevelWord(knowledge.Vector3D)
                                                        : "Not availble",
                             std::to_string(platform.UnitsSold), slot});
    }
    const TGameState& state = world.GameState;
    view.ResearchCenter = state.ResearchLevel != 0;
    view.CoProcessor = ChipResearch(world.Run, state.CoProcessor);
    view.VectorChip = ChipResearch(world.Run, state.VectorChip);
    view.BlitterChip = ChipResearch(world.Run, state.BlitterChip);
    // Each research button stays enabled only below its top level: 4 for the motherboard, 10 for
    // miniaturization and 3 for the chip speed tweak.
    view.BMPButton38Enabled = state.MotherboardQuality.Level < 4;
    view.Label94 = QualityName(state.MotherboardQuality.Level);
    view.BMPButton42Enabled = state.Miniaturization.Level < 10;
    view.Label96 = "Level " + std::to_string(state.Miniaturization.Level);
    view.BMPButton43Enabled = state.ChipSpeedTweak.Level < 3;
    // Each level adds 25 percent, so level 2 reads "-+50 %".
    view.Label99 = state.ChipSpeedTweak.Level == 0
                       ? "0 %"
                       : "-+" + std::to_string(state.ChipSpeedTweak.Level * 25) + " %";
    return view;
}

// The index goes straight into both tables, so it must be a valid slot, such as PlatformOfCell
// returns.
TSoftwareKBView SoftwareKBView(const TWorld& world, int32_t platform)
{
    TSoftwareKBView view;
    const TPlatform& entry = world.Platforms[platform];
    const TPlatformKnowledge& knowledge = world.GameState.Knowledge[platform];
    view.Label119 = TrimChar(entry.Name.Str(), ' ');
    view.Label127 = std::to_string(entry.ReleaseYear);
    view.Label129 = std::to_string(entry.UnitsSold);
    view.Label131 = LevelWord(knowledge.TextMode);
    view.Label134 = LevelWord(knowledge.Pixel2D);
    const bool vector = HasVectorMode(world, platform);
    view.Label135 = vector ? LevelWord(knowledge.Vector3D) : "Not available";
    view.Label137 = std::to_string(entry.StillInUse) + "%";
    view.Label139 = std::to_string(entry.Piracy) + "%";
    // The limit is inclusive: knowledge exactly at MaxUpgradableKnowledge can still be upgraded.
    view.UpgradeTextEnabled = knowledge.TextMode <= MaxUpgradableKnowledge;
    view.Upgrade2DEnabled = knowledge.Pixel2D <= MaxUpgradableKnowledge;
    view.Upgrade3DEnabled = vector && knowledge.Vector3D <= MaxUpgradableKnowledge;
    return view;
}

std::optional<int32_t> PlatformOfCell(std::string_view cell)
{
    const std::string trimmed = TrimChar(cell, ' ');
    int64_t value = 0;
    // The range is tested on the 64-bit value, before the cast, so a large number cannot wrap into
    // a valid index.
    if (!IsIntegerText(trimmed) || !ParseWholeNumber(trimmed, value) || value < 1 ||
        value > MaxPlatforms)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

bool FindThirdPartyGpu(const TWorld& world, int32_t& week)
{
    week = 51;
    bool released = false;
    const int64_t now = WeekNumber(world.Run.CurrentYear, world.Run.CurrentWeek);
    for (int32_t slot = 1; slot <= MaxChips; ++slot) {
        const TChip& chip = world.Chips[slot];
        if (chip.ChipType != GraphicsChip)
            continue;
        // The comparison is strict, so a chip released in the current week is not yet counted as
        // released but competes for the week instead. With the current week at 10 and chips due in
        // weeks 30 and 20 of this year, week goes from 51 to 30 to 20.
        if (WeekNumber(chip.ReleaseYear, chip.ReleaseWeek) < now)
            released = true;
        else if (chip.ReleaseYear == world.Run.CurrentYear && chip.ReleaseWeek < week)
            week = chip.ReleaseWeek;
    }
    return released;
}
