/*
 * Holds the rules for development tools and copy protection per platform. ToolAgeFactor turns a
 * platform's age into a percentage that raises or lowers prices: ToolUpgradePrice takes such a
 * factor as an argument, while DrawProtectionPrice works it out itself. KnownPlatforms decides
 * which platforms ToolsPlatformItems offers for choice.
 */
#include "engine/rules/dev_tools_rules.h"

#include "model/random.h"
#include "model/text_helpers.h"
#include "model/world.h"

const std::array<const char*, 5> ToolLevelNames = {
    "(0) No Software", "(1) Bundled Manufacture Tool", "(2) Single user License",
    "(3) Professional License", "(4) Enterprise license"};

std::string ToolLevelName(int32_t level)
{
    // Guards the index into the names, so MaxToolLevel must not go beyond the last of the five.
    if (level < 0 || level > MaxToolLevel)
        return {};
    return ToolLevelNames[static_cast<size_t>(level)];
}

int32_t ToolAgeFactor(int32_t currentYear, int32_t releaseYear)
{
    // Newer platforms cost more. A platform from 1987 seen in 1990 is 3 years old and gives 150;
    // one released this year or later gives 230.
    const int32_t years = currentYear - releaseYear;
    if (years <= 0)
        return 230;
    if (years <= 2)
        return 180;
    if (years <= 4)
        return 150;
    if (years <= 6)
        return 110;
    return 80;
}

int32_t ToolUpgradePrice(TDevTool tool, int32_t level, int32_t factor)
{
    int32_t basePerLevel = 0;
    switch (tool) {
    case TDevTool::Code:
        basePerLevel = 40000;
        break;
    case TDevTool::Gfx:
        basePerLevel = 50000;
        break;
    case TDevTool::Editor:
        basePerLevel = 25000;
        break;
    }
    // The factor is a percentage. Level 2 of Gfx at 150 costs 100000 / 100 * 150 = 150000.
    // Dividing first loses nothing while the base prices are multiples of 100.
    return level * basePerLevel / 100 * factor;
}

// Returns a reference into the state, so assigning to the result changes the stored level. Code
// leaves the switch and is served by the last line, which also gives every path a return value.
uint8_t& ToolLevel(TGameState& state, TDevTool tool, int32_t platform)
{
    switch (tool) {
    case TDevTool::Gfx:
        return state.GfxToolLevel[platform];
    case TDevTool::Editor:
        return state.EditorToolLevel[platform];
    case TDevTool::Code:
        break;
    }
    return state.CodeToolLevel[platform];
}

uint8_t ToolLevel(const TGameState& state, TDevTool tool, int32_t platform)
{
    // The cast only picks the overload above to reuse its switch; the level is returned by value,
    // so the state is not changed.
    return ToolLevel(const_cast<TGameState&>(state), tool, platform);
}

bool PlatformKnown(const TGameRun& run, int32_t year, int32_t week)
{
    // Platforms are known up to a year ahead, to the week. In week 20 of 1985 a release in week 20
    // of 1986 is known and one in week 21 is not; for the current year the week does not matter.
    return year <= run.CurrentYear || (year == run.CurrentYear + 1 && week <= run.CurrentWeek);
}

std::vector<int32_t> KnownPlatforms(const TWorld& world)
{
    std::vector<int32_t> known;
    for (int32_t platform = 1; platform <= MaxPlatforms; ++platform) {
        const TPlatform& record = world.Platforms[platform];
        // A blank record is skipped, and the search goes on to those after it.
        if (TrimChar(record.Name.View(), ' ').empty())
            continue;
        if (PlatformKnown(world.Run, record.ReleaseYear, record.ReleaseWeek))
            known.push_back(platform);
    }
    return known;
}

std::vector<TKeyedItem> ToolsPlatformItems(const TWorld& world)
{
    // Key 0 cannot clash with a platform, as their numbers start at 1.
    std::vector<TKeyedItem> items{{ChoosePlatformItem, 0}};
    for (int32_t platform : KnownPlatforms(world))
        items.push_back({world.Platforms[platform].Name.Str(), platform});
    return items;
}

std::string AntiPiracyStatusText(int32_t strength)
{
    if (strength >= 1 && strength <= 20)
        return "Roumors has it, that a cracker group has cracked your protection and is about to "
               "release it";
    if (strength >= 21 && strength <= 34)
        return "This platform piracy protection seems to work, no cracking group have cracked it "
               "yet, thought romuor has it that they are very close to crack it.";
    if (strength >= 35 && strength <= 60)
        return "Your protection seems to work very well, nobody have cracked it yet";
    if (strength >= 61 && strength <= 100)
        return "Your protection is working very well and is seen as one of the hardest to crack "
               "by different cracking groups world wide";
    // Strengths outside 1 to 100, 0 included, have no text.
    return {};
}

int32_t DrawProtectionPrice(TWorld& world, int32_t platform, TProtection kind)
{
    const int32_t factor =
        ToolAgeFactor(world.Run.CurrentYear, world.Platforms[platform].ReleaseYear);
    // Each call draws a new price, so a caller that shows one and charges it later must keep the
    // figure. At factor 180 the advanced kind costs 99000 to 143820, the other 63000 to 89820.
    if (kind == TProtection::Advanced)
        return (550 + world.Random.Next(250)) * factor;
    return (350 + world.Random.Next(150)) * factor;
}

bool ProtectionWorking(const TWorld& world, int32_t platform)
{
    const TAntiPiracy& protection = world.GameState.AntiPiracy[platform];
    // Only a Cracked value of exactly 1 counts as cracked.
    return protection.Level >= 1 && protection.Cracked != 1;
}
