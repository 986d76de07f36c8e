#include "app/program_world.h"

#include <cstdlib>
#include <new>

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
