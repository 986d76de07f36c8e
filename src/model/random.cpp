/*
 * Draws numbers by stepping one 64-bit state and mixing it, so integer and float draws advance the
 * same sequence. Adding or reordering a draw therefore changes the later ones under a fixed seed.
 * A script replaces only the integer draws.
 */
#include "model/random.h"

#include <algorithm>
#include <chrono>

uint64_t TRandom::NextBits()
{
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int32_t TRandom::Next(int32_t n)
{
    if (n <= 0)
        return 0;
    // A scripted draw leaves state_ where it was.
    if (script_)
        return std::clamp(script_(n), 0, n - 1);
    // The high 32 bits scaled to the range: no modulo bias worth speaking of.
    uint64_t high = NextBits() >> 32;
    // For n = 6, a high half of 0x80000000 gives 3; the result stays below n because high is below
    // 2^32.
    return static_cast<int32_t>((high * static_cast<uint64_t>(n)) >> 32);
}

double TRandom::NextFloat()
{
    // The top 53 bits fill a double's precision exactly; the largest result is 1 - 2^-53, so 1.0
    // cannot occur.
    return static_cast<double>(NextBits() >> 11) * (1.0 / 9007199254740992.0);
}

void TRandom::Randomize()
{
    if (fixedSeed_) {
        // Each re-seed point gets the next seed of the fixed stream.
        fixedSeedStream_ = fixedSeedStream_ * 6364136223846793005ull + 1442695040888963407ull;
        state_ = fixedSeedStream_;
        return;
    }
    state_ =
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void TRandom::SetSeed(uint64_t seed)
{
    fixedSeed_ = true;
    fixedSeedStream_ = seed;
    state_ = seed;
}

void TRandom::ClearSeed()
{
    // state_ is kept, so draws continue the old sequence until the next Randomize.
    fixedSeed_ = false;
}

void TRandom::SetScript(std::function<int32_t(int32_t)> script)
{
    script_ = std::move(script);
}
