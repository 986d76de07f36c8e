#pragma once
// A game's random generator. Every rule of a game draws from its world's
// generator, so a fixed seed gives the same world and the same game, and two
// games in one process draw from sequences of their own. Screens and
// controls never draw from it (they keep their own), so a game plays the
// same with and without a window.

#include <cstdint>
#include <functional>

class TRandom {
public:
    // A uniform integer 0 .. n - 1; 0 when n <= 0.
    int32_t Next(int32_t n);
    // A uniform number in [0, 1).
    double NextFloat();

    // Seeds the generator from the clock (the points where the rules
    // re-seed). While a fixed seed is set (tests, benchmarks, --seed), this
    // re-seeds from that seed's own sequence instead, so runs stay
    // repeatable.
    void Randomize();

    // Fixes the seed and makes Randomize repeatable.
    void SetSeed(uint64_t seed);
    // Back to seeding from the clock.
    void ClearSeed();

    // Tests can script the draws: while a script is installed, Next(n)
    // returns script(n) (clamped to 0 .. n - 1).
    void SetScript(std::function<int32_t(int32_t)> script);

private:
    uint64_t NextBits();

    // splitmix64: small, fast and good enough for a game; its whole state is
    // one number, which makes seeding trivial.
    uint64_t state_ = 0x9E3779B97F4A7C15ull;
    bool fixedSeed_ = false;
    uint64_t fixedSeedStream_ = 0;
    std::function<int32_t(int32_t)> script_;
};
