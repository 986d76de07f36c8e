#pragma once
// The dx controls' own pseudo-random generator for the gradient dither.
// Painting draws from it and never from the game's generator, so how often
// a window repaints cannot change a game's random sequence.

#include <cstdint>

class TdxRandom {
public:
    explicit TdxRandom(uint32_t seed = 0x2545F491u) : state_(seed) {}
    // A number 0 .. n - 1; 0 when n <= 0 (and no draw is made then).
    int32_t Random(int32_t n);

private:
    uint32_t state_;
};
