#pragma once
// Rows the desktop's task and product tests put into the program's world:
// a task in a project slot and a product in the company's product list.

#include <cstdint>

#include "app/program_world.h"
#include "model/world.h"

namespace desktoptest {

// A task of this kind with work to do and no team yet.
inline TProject& Task(int slot, const char* name, uint8_t kind, uint8_t subKind)
{
    TProject& task = World().Projects[slot];
    task.Name = name;
    task.Kind = kind;
    task.SubKind = subKind;
    task.WorkNeeded = 2000;
    task.Team = -1;
    return task;
}

inline void Product(int slot, int32_t year, int32_t row, int32_t kind, bool released)
{
    TProductRef& product = World().GameState.Products[slot];
    product.Year = year;
    product.Game = row;
    product.Kind = kind;
    product.Released = released;
}

} // namespace desktoptest
