#pragma once
// The desktop's hidden task list, the lines the turn window copies while a
// week runs: one line "(time) name ;slot" per running task, and before it a
// second line for each task on the page showing in the software or hardware
// tiles.

#include <cstdint>
#include <string>
#include <vector>

struct TWorld;

// The groups of the desktop's task tiles. A task can be in the software or
// the hardware group and, by its subkind, in the construction group too.
bool IsSoftwareTask(uint8_t kind, uint8_t subKind);
bool IsHardwareTask(uint8_t kind, uint8_t subKind);
bool IsConstructionTask(uint8_t subKind);

// The pages (0 or 1) of the software and hardware tiles, ten tasks a page.
struct TTaskPages {
    int32_t software = 0;
    int32_t hardware = 0;
};

// The lines in slot order. A task on its group's showing page gets the
// tile's line "(" + weeks left + ") " + name + " ;" + slot first; every
// running task then gets "(" + remaining work + ") " + name + " ;" + slot.
std::vector<std::string> TaskListLines(const TWorld& world, TTaskPages pages);
