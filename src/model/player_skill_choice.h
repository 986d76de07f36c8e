#pragma once
// The player's answer on the player skill form, shown while a world is set
// up: age, special skill (0 programming .. 4 leadership) and the chosen
// known-platform entry (empty when no platform was listed). The defaults are
// OK on the untouched form, apart from the entry, which is then the first.

#include <string>

struct TPlayerSkillChoice {
    int age = 20;
    int specialSkill = 4;
    std::string platformEntry;
};
