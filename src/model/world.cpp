#include "model/world.h"

#include <cstdlib>
#include <memory>
#include <new>

std::unique_ptr<TWorld> TWorld::Create()
{
    // Value-initialisation zeroes every byte of the tables, pads and reserved
    // bytes too, before the run values take their start values.
    return std::make_unique<TWorld>();
}

void TWorld::Reset()
{
    // The generator goes on drawing where it was (whoever starts the next
    // game seeds it); everything else is built anew in place, so the tables
    // are zeroed as by Create.
    TRandom random = std::move(Random);
    std::destroy_at(this);
    ::new (static_cast<void*>(this)) TWorld();
    Random = std::move(random);
}

TWorld& World()
{
    // Never freed: the tables live for the whole run, and rules may still
    // read them while other static objects are destroyed at exit. Made in
    // zeroed memory from the system: its pages are zero until first written,
    // so the value-initialisation's zeroing of 30 MB compiles away and the
    // program does not touch every page of tables no game has filled yet.
    static TWorld* const world = [] {
        void* memory = std::calloc(1, sizeof(TWorld));
        if (!memory)
            throw std::bad_alloc();
        return ::new (memory) TWorld();
    }();
    return *world;
}
