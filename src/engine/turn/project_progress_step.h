#pragma once
// The weekly progress of the player's tasks: game development with its
// quality rolls, bug events and completion into release rows; application
// cores; core-library upgrades; buildings; hardware research; peripherals;
// platform designs and platform cost reduction. Completed tasks are cleared
// at once, so their notices and mails come once.

#include <cstdint>

struct TWorld;

// Advances every task slot 1..500 by one week; a task whose team has
// nobody left waits as it is.
void CheckTasks(TWorld& world);

// The weekly quality rolls of a game task.
void RollProjectQuality(TWorld& world, int32_t slot);

// The last stage of a game task: the week's work, and when nothing is left
// the release rows, product entries and ports. Returns false when the game
// is still waiting for a publisher (the task stays and asks again next
// week).
bool FinishGameProject(TWorld& world, int32_t slot);
