#pragma once
// The one random generator of the game. Every rule draws from it, so a fixed
// seed gives the same world and the same game. Screens and controls never
// draw from it (they keep their own), so a game plays the same with and
// without a window.

#include <cstdint>
#include <functional>

// A uniform integer 0 .. n - 1; 0 when n <= 0.
int32_t Random(int32_t n);
// A uniform number in [0, 1).
double RandomFloat();

// Seeds the generator from the clock (the points where the rules re-seed).
// While a fixed seed is set (tests, benchmarks, --seed), this re-seeds from
// that seed's own sequence instead, so runs stay repeatable.
void Randomize();

// Fixes the seed and makes Randomize repeatable.
void SetRandomSeed(uint64_t seed);
// Back to seeding from the clock.
void ClearRandomSeed();

// Tests can script the draws: while a script is installed, Random(n) returns
// script(n) (clamped to 0 .. n - 1).
void SetRandomScript(std::function<int32_t(int32_t)> script);
