#pragma once
// A headless game made once per test program: the first test that asks for a
// seed and its years plays it with RunHeadlessGame, and every later one that
// asks for the same game (the same options and the same kind of player) gets
// a copy of that world. Starting a game (the database,
// the world, the years caught up) costs seconds under the sanitizers, and
// several tests of a program start the same game to look at it.

#include "engine/active_player/headless_game.h"

struct TWorld;

namespace vxtest {

// Leaves `world` as RunHeadlessGame(world, options, ui) leaves it and `ui`
// installed, with options.PlayTimeFolder as the world's play-time folder.
// The game is played only the first time; `ui` sees its weeks then only, so
// a test that reads what its player was asked plays the game itself. The
// options may have no per-week or per-year callbacks (they are not replayed).
THeadlessResult PlayOnce(TWorld& world, const THeadlessOptions& options, GameUi& ui);

} // namespace vxtest
