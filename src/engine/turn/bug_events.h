#pragma once
// Random bugs in the player's products: a bug found in a game in
// development (pay experts, or accept more remaining work) and a bug found
// in one of the player's platforms in its first year on the market (pay for
// the repair, or lose appeal, popularity and hardware image). Better test
// centres make both rarer.

#include <cstdint>

struct TWorld;

// A bug in the game project of the task slot; the player is asked whether
// to pay for expert help.
void ProjectBugEvent(TWorld& world, int32_t slot);

// One pass over all platforms: cool-down of past bugs and the chance of a
// new one on the player's young platforms.
void PlatformBugEvent(TWorld& world);
