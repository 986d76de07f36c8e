#include "model/game_database.h"

namespace {

// A grid the program extends: its header row and one empty last row.
StringTable GrowingGrid(int colCount)
{
    return StringTable(colCount, 2);
}

} // namespace

TGameDatabase::TGameDatabase()
    : List_games(9, 2), List_Company(GrowingGrid(5)), List_LTDs(GrowingGrid(3)),
      list_genre(GrowingGrid(5)), list_platforms(GrowingGrid(5)), List_platforms_release(5, 2),
      List_cpus(8, 2), list_people(6, 2)
{
}
