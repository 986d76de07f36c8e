#pragma once
// The player's commands of the platform wizard: choosing a chip on the chip
// step and creating the platform design project from the overview.

#include <cstdint>
#include <string>

#include "model/command_result.h"
#include "model/platform_design.h"

struct TWorld;

// Which chip of the design a chip grid sets.
enum class TDesignChipSlot { Gpu, Cpu1, Cpu2, Spu };

// Chooses a released chip for the slot. A chip whose bit width is not a
// whole number is refused (the CPUs' and the graphics chip's bits decide the
// platform's bits), and so is an index that is no released chip of the
// slot's type.
TCommandResult ChooseDesignChip(const TWorld& world, TPlatformDesign& design, TDesignChipSlot slot,
                                int32_t chip);

// Creates the platform design project from the overview: the first free
// task slot holds the platform with its name, chips, prices and bundles,
// the design team works on it, and the company's milestones note it.
// Refused, changing nothing, without a primary CPU, with a name that is
// taken ("New Platform" or any platform's, in any case), without a free
// design team, or with a full task table. gamesRows is the row count of the
// database's games list; week is the current week. On success slot is the
// task slot written.
TCommandResult CommitPlatformDesign(TWorld& world, const TPlatformDesign& design,
                                    const std::string& name, int32_t gamesRows, int32_t week,
                                    int32_t& slot);
