#include "controls/dx_random.h"

int32_t TdxRandom::Random(int32_t n)
{
    if (n <= 0)
        return 0;
    // A 32-bit linear congruential step scaled to the range by its high
    // bits, as the run-time library's generator does.
    state_ = state_ * 134775813u + 1u;
    return static_cast<int32_t>((static_cast<uint64_t>(state_) * static_cast<uint32_t>(n)) >> 32);
}
