#include "model/world.h"

#include <memory>

std::unique_ptr<TWorld> TWorld::Create()
{
    // Value-initialisation zeroes every byte of the tables, pads and reserved
    // bytes too, before the run values take their start values.
    return std::make_unique<TWorld>();
}

void TWorld::Reset()
{
    // Built anew in place, so the tables are zeroed as by Create.
    std::destroy_at(this);
    ::new (static_cast<void*>(this)) TWorld();
}

TWorld& World()
{
    // Never freed: the tables live for the whole run, and rules may still
    // read them while other static objects are destroyed at exit.
    static TWorld* const world = TWorld::Create().release();
    return *world;
}
