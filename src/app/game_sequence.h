#pragma once
// The new-game and load sequences as the player sees them: the database
// screen builds the game database, the turn window shows the world being
// generated and the years before the start year being caught up, and the
// desktop takes over with its tip box, music, end-year line and inbox. The
// rules of both sequences are the core's (engine/new_game_sequence.h); these
// functions add what the screens show around them. The start screen calls
// them from its "Start" and "Load" buttons.

#include "engine/new_game/new_game_sequence.h"

// Starts a new game with the start screen's choices; tutor shows the
// tutorial form once the desktop is up. False, with the start screen still
// open, when no location was chosen or the database could not be built.
bool StartNewGameOnScreens(const TNewGameSettings& settings, bool tutor);

// Asks for a saved game with the load dialog and loads it. False when none
// was chosen (the notice "No file selected") or the file was refused.
bool LoadGameOnScreens(bool tutor);
