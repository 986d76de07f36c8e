#pragma once
// What a step of the weekly turn may ask of the turn that runs it: end the
// game, or stop fast forward after this week. The turn driver defines them;
// a step includes this, never the whole driver.

struct TGameRun;

// The game ends: the end screen, then the program ends when the turn
// returns. Shown once, however many steps find the game over.
void EndGameWithEndScreen(TGameRun& run);

// A ticked stop event ends fast forward after the current week.
void RaiseStopEvent(TGameRun& run, bool ticked);
