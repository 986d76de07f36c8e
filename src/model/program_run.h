#pragma once
// Fresh run values for the program's world (World() in world.h), for the
// drivers and the screens' fixtures that play in it.

#include "model/game_globals.h"
#include "model/game_run.h"

// A fresh TGameRun and TProgramRun; the tables are left alone. The program
// itself starts with these values.
void ResetProgramRun();
