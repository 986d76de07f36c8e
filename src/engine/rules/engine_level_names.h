#pragma once
// The texts of an engine's levels, as the task details and the tool panels
// name them.

#include <array>

// The texts of an engine's platform code level (0..10), of its AI at that
// level and of its genre level (0..5).
extern const std::array<const char*, 11> EngineCodeLevelNames;
extern const std::array<const char*, 11> EngineAiLevelNames;
extern const std::array<const char*, 6> EngineGenreLevelNames;
