/*
 * Compares given text with fixed codes and prepares the player skill form: the age and skill that
 * hold before an answer, and the platforms a player could already know.
 */
#include "engine/new_game/player_access.h"

namespace {

constexpr std::string_view DatabaseCode = "Qm#tRv8Lw";
constexpr std::string_view RebuildCode = "tuwnB";
constexpr std::string_view NewModCode = "TuwnB";

} // namespace

bool IsDatabaseCode(const std::string& text)
{
    return text == DatabaseCode;
}

bool IsRebuildCode(const std::string& text)
{
    return text == RebuildCode;
}

bool IsNewModCode(const std::string& text)
{
    return text == NewModCode;
}

void ResetPlayerBonus(TGameRun& run)
{
    run.PlayerStartAge = 30;
    run.PlayerSpecialSkill = 0;
}

std::vector<TKnownPlatformEntry> KnownPlatformEntries(const TPlatformTable& platforms,
                                                      int startYear)
{
    std::vector<TKnownPlatformEntry> entries;
    for (int i = 1; i <= MaxPlatforms; ++i) {
        const TPlatform& platform = platforms[i];
        // With a start year of 1983 a platform from 1983 is listed and one from 1984 is not; a
        // year of 1960 or less, such as zero, is left out.
        if (platform.ReleaseYear <= 1960 || platform.ReleaseYear > startYear)
            continue;
        entries.push_back({platform.Name.Str(), i});
    }
    return entries;
}
