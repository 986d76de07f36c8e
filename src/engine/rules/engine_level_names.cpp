/*
 * Holds constant display texts that are indexed directly by level, with entry 0 standing for no
 * level at all. Position is the only link between a level and its text, so inserting or reordering
 * entries changes what existing levels show.
 */
#include "engine/rules/engine_level_names.h"

const std::array<const char*, 11> EngineCodeLevelNames = {
    "None",
    "(1) Very Simple",
    "(2) Simple ",
    "(3) Simple ",
    "(4) Standard LOW-resolution",
    "(5) Standard HIGH-esolution",
    "(6) Advanced",
    "(7) Advanced",
    "(8) Advanced hi-res",
    "(9) Complex  Low-res",
    "(10)Complex hi-Res",
};

// Neighbouring levels share a text here: 1 and 2 read the same, as do 9 and 10.
const std::array<const char*, 11> EngineAiLevelNames = {
    "None",
    "Very simple AI. Very Simple functionality",
    "Very simple AI. Very Simple functionality",
    "Simple AI. Multiple functionality, TurnBased",
    "Simple AI. Multiple functionality, TurnBased",
    "Advanced AI. Multiple functionality, Realtime",
    "Advanced AI. Multiple functionality, Realtime",
    "Advanced AI. Real-Time Multi func/threaded",
    "Advanced AI. Real-Time Multi func/threaded",
    "Extreme AI. Multiple Adv. functionality, Realtime",
    "Extreme AI. Multiple Adv. functionality, Realtime",
};

const std::array<const char*, 6> EngineGenreLevelNames = {
    "None",
    "Very simple. Outdated ideas",
    "Simple. Outdated ideas",
    "Standard. Up-to-date ideas",
    "Advanced. state-of-the-art ideas",
    "Extremely advanced. visionary ideas",
};
