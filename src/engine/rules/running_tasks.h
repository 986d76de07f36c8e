#pragma once
// The running tasks in their three groups (software, hardware, construction)
// as the desktop pages them, and the task list that names them with the time
// or work they have left.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules/keyed_item.h"

struct TWorld;

// The groups of the running tasks. A task can be in the software or the
// hardware group and, by its subkind, in the construction group too.
bool IsSoftwareTask(uint8_t kind, uint8_t subKind);
bool IsHardwareTask(uint8_t kind, uint8_t subKind);
bool IsConstructionTask(uint8_t subKind);

inline constexpr int SoftwareTilesPerPage = 10;
inline constexpr int HardwareTilesPerPage = 10;
inline constexpr int ConstructionTilesPerPage = 5;

// The page each group shows, counted from 0.
struct TTaskPages {
    int32_t software = 0;
    int32_t hardware = 0;
    int32_t construction = 0;
};

// A running task and its tile on the showing page of each group, counted
// from 1; 0 where the task is not on that page or not in that group.
struct TRunningTask {
    int32_t Slot = 0;
    int32_t SoftwareTile = 0;
    int32_t HardwareTile = 0;
    int32_t ConstructionTile = 0;
};

// The running tasks (named and not finished), in slot order.
std::vector<TRunningTask> RunningTasks(const TWorld& world, TTaskPages pages);

// What the task list, the tiles and the project view show in place of the
// weeks left of a task on hold (TaskWaitsForMembers): nobody is in its team,
// so no estimate holds.
inline constexpr const char* OnHoldText = "On hold";
// "On hold: " + the team's name + " has nobody" (a team is named "Team 2"
// until the player renames it), the project view's caption of a held task.
std::string OnHoldCaption(const TWorld& world, int32_t team);

// The task list, each line keyed by the task's slot. A task with a software
// or hardware tile first gets that tile's line "(" + weeks left + ") " +
// name, "(On hold) " + name while the task is on hold; every task then gets
// "(" + remaining work + ") " + name.
std::vector<TKeyedItem> RunningTaskLines(const TWorld& world,
                                         const std::vector<TRunningTask>& tasks);
