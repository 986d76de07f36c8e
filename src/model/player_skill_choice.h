#pragma once
// The player's answer on the player skill form, shown while a world is set
// up: age, special skill (0 programming .. 4 leadership) and the chosen
// known platform (0 when no platform was listed). The defaults are OK on the
// untouched form, apart from the platform, which is then the first listed.

#include <cstdint>
#include <string>

struct TPlayerSkillChoice {
    int age = 20;
    int specialSkill = 4;
    int32_t platform = 0;
};

// A platform the player may already know: the name the list shows and the
// platform's index, which travels beside the name, never inside it.
struct TKnownPlatformEntry {
    std::string Name;
    int32_t Platform = 0;

    bool operator==(const TKnownPlatformEntry&) const = default;
};
