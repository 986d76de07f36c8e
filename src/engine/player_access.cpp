/*
 * Checks text against three fixed codes, sets two player start values, and lists platforms as
 * lines that end in their table index. KnownPlatformEntries writes that index after a semicolon
 * and PlatformOfEntry reads it back, so the two must agree on the format.
 */
#include "engine/player_access.h"

#include <charconv>

namespace {

constexpr std::string_view DatabaseCode = "Qm#tRv8Lw";
// This code and the next differ only in the case of the first letter, so the comparisons must stay
// case-sensitive.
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

void ResetPlayerBonus()
{
    PlayerStartAge = 30;
    PlayerSpecialSkill = 0;
}

std::vector<std::string> KnownPlatformEntries(const TPlatformTable& platforms, int startYear)
{
    std::vector<std::string> entries;
    for (int i = 1; i <= MaxPlatforms; ++i) {
        const TPlatform& platform = platforms[i];
        if (platform.ReleaseYear <= 1960 || platform.ReleaseYear > startYear)
            continue;
        std::string entry = (platform.Name.Str() + std::string(52, ' ') + ";").substr(0, 78);
        entries.push_back(entry + std::to_string(i));
    }
    return entries;
}

int32_t PlatformOfEntry(const std::string& entry)
{
    size_t separator = entry.find(';');
    if (separator == std::string::npos)
        return 0;
    int32_t index = 0;
    const char* first = entry.data() + separator + 1;
    const char* last = entry.data() + entry.size();
    auto [end, error] = std::from_chars(first, last, index);
    // The number must fill the rest of the entry: "7" gives platform 7, while "7x" or nothing
    // after the semicolon gives 0.
    if (error != std::errc() || end != last || index < 1 || index > MaxPlatforms)
        return 0;
    return index;
}
