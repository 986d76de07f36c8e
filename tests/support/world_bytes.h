#pragma once
// The world's tables as bytes, for tests that fill or compare them whole.
// The tables come first in TWorld; the run values after them hold strings
// and vectors and are never touched as bytes.

#include <cstddef>
#include <cstring>
#include <memory>

#include "model/world.h"

namespace vxtest {

inline size_t WorldTableBytes(const TWorld& world)
{
    return static_cast<size_t>(reinterpret_cast<const unsigned char*>(&world.Run) -
                               reinterpret_cast<const unsigned char*>(&world));
}

// A copy of the world whose tables are the same bytes, pads included (a
// member-wise copy leaves the pads of a patterned world behind).
inline std::unique_ptr<TWorld> ByteCopyOf(const TWorld& world)
{
    auto copy = TWorld::Create();
    std::memcpy(static_cast<void*>(copy.get()), &world, WorldTableBytes(world));
    copy->Run = world.Run;
    copy->Program = world.Program;
    return copy;
}

} // namespace vxtest
