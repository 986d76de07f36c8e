#pragma once
// The desktop's running tasks: the tiles of the tasks area in three groups
// (software, hardware, construction), the page captions, and the hidden task
// list the turn window copies while a week runs.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules/keyed_item.h"
#include "engine/rules/running_tasks.h"

struct TWorld;

// One tile, a label triple: "_1" the time left, "_2" the task name, "_3" the
// "Options" link. All three carry the task's slot in their Tag; an empty
// tile has empty texts, Tag 0 and its link hidden.
struct TTaskTileView {
    std::string Time;
    std::string Name;
    int32_t Tag = 0;
    bool OptionsVisible = false;
};

struct TTaskTilesView {
    std::array<TTaskTileView, SoftwareTilesPerPage> Software; // Lbl_1_*, lbl_2_* .. lbl_10_*
    std::array<TTaskTileView, HardwareTilesPerPage> Hardware; // lbl_21_* .. lbl_210_*
    std::array<TTaskTileView, ConstructionTilesPerPage> Construction; // lbl_31_* .. lbl_35_*
    // The hidden task list, in slot order, each line keyed by the task's
    // slot. A task on the showing page of the software or hardware tiles
    // first gets that tile's line "(" + weeks left + ") " + name ("(On hold)"
    // while its team has nobody, as on the tile); every running task then
    // gets "(" + remaining work + ") " + name.
    std::vector<TKeyedItem> ListBox1;
    // "Page " + page + 1 of the software, hardware and construction tiles.
    std::string Label16;
    std::string Label18;
    std::string Label118;
};

TTaskTilesView TaskTilesView(const TWorld& world, TTaskPages pages);
