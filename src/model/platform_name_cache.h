#pragma once
// Facts a rule derives from a platform's name, kept per platform for the
// name they were made for: platform names change rarely, and the searches
// behind the facts cost more than comparing the name.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/world_tables.h"

template <typename Facts> class TPlatformNameCache {
public:
    // The facts of the platform's name, made by make(name) when the name is
    // not the one they were last made for.
    template <typename Make> const Facts& Get(int32_t platform, std::string_view name, Make&& make)
    {
        TEntry& entry = entries_[static_cast<size_t>(platform)];
        if (!entry.made || entry.name != name) {
            entry.facts = make(name);
            entry.name = std::string(name);
            entry.made = true;
        }
        return entry.facts;
    }

private:
    struct TEntry {
        std::string name;
        Facts facts{};
        bool made = false;
    };
    std::array<TEntry, MaxPlatforms + 1> entries_;
};
