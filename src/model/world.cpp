#include "model/world.h"

#include <cstring>
#include <type_traits>

static_assert(std::is_trivially_copyable_v<TWorld>, "a world is copied and cleared as bytes");

std::unique_ptr<TWorld> TWorld::Create()
{
    // Value-initialisation zeroes every byte, pads and reserved bytes too.
    return std::make_unique<TWorld>();
}

void TWorld::Reset()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
}

TWorld& World()
{
    // Never freed: the tables live for the whole run, and rules may still
    // read them while other static objects are destroyed at exit.
    static TWorld* const world = TWorld::Create().release();
    return *world;
}

TChipTable& Chips = World().Chips;
TGameTable& Games = World().Games;
TReleaseCountTable& ReleaseCount = World().ReleaseCount;
TPlatformTable& Platforms = World().Platforms;
TEmployeeTable& Employees = World().Employees;
TDatabaseGamesTable& DatabaseGamesPerYear = World().DatabaseGamesPerYear;
TCompanyTable& Companies = World().Companies;
TGenreTable& Genres = World().Genres;
TBaseGenreTable& BaseGenres = World().BaseGenres;
TGameState& GameState = World().GameState;
TProjectTable& Projects = World().Projects;
