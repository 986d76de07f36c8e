#pragma once
// The program's one world. Only the program (app/), its drivers and the
// tests' fixtures reach it by name; the screens, the turn, the commands and
// the rules work on the world they are handed.

#include "model/world.h"

// Created zero on first use and alive to the end of the run.
TWorld& World();
