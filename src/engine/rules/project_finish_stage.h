#pragma once
// How far a task's development has come: what the status screen offers
// (improve, finish) and what the finishing commands allow.

#include <cstdint>

struct TProject;

enum class TFinishStage {
    NotNew,        // not a new product (e.g. a lower-cost task): no choice
    Complete,      // work done: improve or finish
    Releasable,    // roughly 70 % done: finish only
    InDevelopment, // no choice yet
};
TFinishStage ProjectFinishStage(const TProject& project);
