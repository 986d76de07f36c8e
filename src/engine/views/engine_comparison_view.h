#pragma once
// The engine comparison without its window: the platforms offered, and for
// one platform per available genre the best rival engine, the player's
// engine and the games planned for the next two years.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules/keyed_item.h"

struct TWorld;

// A platform is offered when its release lies at most one year ahead.
bool PlatformOfferedForEngines(const TWorld& world, int32_t year, int32_t week);

// "Choose Platform" (key 0), then each offered platform's name keyed by its
// index.
std::vector<TKeyedItem> EnginePlatformItems(const TWorld& world);

const std::vector<std::string>& EngineGridHeadings();

// "No engine" when the rival's engine scores below 1 or has no name, else
// "score/150 - name" with the name cut to 15 characters.
std::string BestRivalEngineText(const TWorld& world, int32_t platform, int32_t genre);

// Games of the platform and genre in the years this one to the year after
// next, from this week on and up to this week two years on.
std::string CountUpcomingGenreReleases(const TWorld& world, int32_t platform, int32_t genre);

// One row per genre available by now with a name; none for a platform of 0
// or less.
std::vector<std::vector<std::string>> EngineGridRows(const TWorld& world, int32_t platform);
