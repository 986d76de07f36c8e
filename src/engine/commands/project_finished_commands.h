#pragma once
// What the player does with a task from the product development status
// screen: improve a complete new product for 8 more weeks, or finish it. For
// a new platform design finishing enters the design into the platform table,
// gives the company its starting software knowledge for it and lists it as a
// product of the player. Each command checks first and, when it refuses,
// returns the player's message and changes nothing.

#include <cstdint>
#include <string>

#include "model/command_result.h"

struct TWorld;

inline constexpr int32_t ImproveWeeks = 8;

// The first platform record with an empty name, or 0 when all are named.
int32_t FirstFreePlatformRecord(const TWorld& world);

// Copies the task's whole platform design (its own index set first) into
// the first free platform record and returns that index; 0, changing
// nothing, when the table has no free record or the slot holds no platform
// task.
int32_t AddPlatformFromProject(TWorld& world, int32_t slot);

// Refused unless the task is a new product whose development is complete.
TCommandResult ImproveProjectAllowed(const TWorld& world, int32_t slot);
// Starts the 8 improvement weeks; lowerCost is the player's answer to the
// focus question. The task's cost reduction is folded into the design's
// tech level (the design score, their sum, stays the same).
TCommandResult ImproveProject(TWorld& world, int32_t slot, bool lowerCost);
// The notice shown once the improvement has started.
std::string ImproveStartedText(const TWorld& world, int32_t slot);

// Refused unless the status allows finishing (a new product at least about
// 70 % done); for a platform design also when the platform table or the
// product list is full.
TCommandResult FinishProjectAllowed(const TWorld& world, int32_t slot);
// Finishes the task. A new platform design becomes a platform record
// (newPlatform receives its index), the company's knowledge of it starts at
// 120 / 110 / 100 less 10 per game level, the platform is listed as a
// product and the task slot is freed. Any other task is left as it is
// (newPlatform 0): finishing it only closes the screen.
TCommandResult FinishProject(TWorld& world, int32_t slot, int32_t& newPlatform);
