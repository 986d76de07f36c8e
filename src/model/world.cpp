#include "model/world.h"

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
