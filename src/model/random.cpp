#include "model/random.h"

#include <algorithm>
#include <chrono>

namespace {

// splitmix64: small, fast and good enough for a game; its whole state is
// one number, which makes seeding trivial.
uint64_t state = 0x9E3779B97F4A7C15ull;
bool fixedSeed = false;
uint64_t fixedSeedStream = 0;
std::function<int32_t(int32_t)> script;

uint64_t Next()
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

int32_t Random(int32_t n)
{
    if (n <= 0)
        return 0;
    if (script)
        return std::clamp(script(n), 0, n - 1);
    // The high 32 bits scaled to the range: no modulo bias worth speaking of.
    uint64_t high = Next() >> 32;
    return static_cast<int32_t>((high * static_cast<uint64_t>(n)) >> 32);
}

double RandomFloat()
{
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

void Randomize()
{
    if (fixedSeed) {
        // Each re-seed point gets the next seed of the fixed stream.
        fixedSeedStream = fixedSeedStream * 6364136223846793005ull + 1442695040888963407ull;
        state = fixedSeedStream;
        return;
    }
    state = static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void SetRandomSeed(uint64_t seed)
{
    fixedSeed = true;
    fixedSeedStream = seed;
    state = seed;
}

void ClearRandomSeed()
{
    fixedSeed = false;
}

void SetRandomScript(std::function<int32_t(int32_t)> newScript)
{
    script = std::move(newScript);
}
