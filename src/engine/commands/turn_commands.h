#pragma once
// The weeks the player starts from the desktop's turn bar. Each trigger
// records the cash movement for the bar's three labels around the turn and
// counts down the engine-sale wait; the screens do the rest (the cover, the
// turn window, the pauses). The headless player starts its weeks here too.

struct TWorld;

enum class TTurnTrigger {
    NextWeek,    // "Next Week": one week
    FastForward, // "Fast forward": weeks until something stops it
    CatchUp,     // the new game's catch-up, one simulated week at a time
};

// "Fast forward" asks the turn driver to go on week after week; in catch-up
// mode it does not.
void StartFastForward(TWorld& world);

// Plays the trigger's turn: for Next Week the cash-flow rule first (the bar
// then shows the movement up to this turn) and the recruiter may propose
// anyone again; for the others the rule after the turn (with white gains in
// catch-up). Refused, changing nothing, while a turn runs; returns whether
// the turn was played.
bool PlayTurnFromTurnBar(TWorld& world, TTurnTrigger trigger);
