#pragma once
// A week started by one of the turn's triggers: the desktop's turn bar, or
// the new game's catch-up. Around the turn it records the cash movement for
// the bar's three labels and counts down the engine-sale wait.

struct TWorld;

enum class TTurnTrigger {
    NextWeek,    // "Next Week": one week
    FastForward, // "Fast forward": weeks until something stops it
    CatchUp,     // the new game's catch-up, one simulated week at a time
};

// Plays the trigger's turn: for Next Week the cash-flow rule first (the bar
// then shows the movement up to this turn) and the recruiter may propose
// anyone again; for the others the rule after the turn (with white gains in
// catch-up). Refused, changing nothing, while a turn runs; returns whether
// the turn was played.
bool PlayTurnFromTurnBar(TWorld& world, TTurnTrigger trigger);
