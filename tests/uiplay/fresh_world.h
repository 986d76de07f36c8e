#pragma once
// The world, the program's run and the inbox as a new program has them, for
// the twin tests that play the same game on the screens and headless.

#include "app/program_world.h"
#include "model/rules/inbox.h"
#include "model/world.h"

inline void FreshWorld()
{
    World().Reset();
}
