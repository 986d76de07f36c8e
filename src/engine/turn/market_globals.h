#pragma once
// The breaking news that the weekly market steps leave for the end of the
// turn, kept in the game's run state (game_run.h) beside the other values the
// steps share with the turn driver and the screens.

#include <string>

#include "model/game_run.h"

// Stores the headline and text in the run and sets its BreakingNewsPending.
void SetBreakingNews(TGameRun& run, const std::string& headline, const std::string& text);
