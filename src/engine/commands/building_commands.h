#pragma once
// The company's buildings and facilities: the price of a building's next
// level, starting its construction task (paid when the task finishes),
// setting up a facility level (paid at once), and speeding up a running
// construction.

#include <cstdint>
#include <string>

#include "model/command_result.h"
#include "model/game_state.h"

struct TWorld;

enum class TBuilding {
    Headquarters,
    Factory,
    Warehouse,
    Offices,
    Research,
    Publisher,
    Peripherals,
    ChipCenter
};
constexpr int BuildingCount = 8;

int32_t BuildingLevel(const TWorld& world, TBuilding building);
// The price of the building's next level, from its level and the base price
// of the game level.
int32_t BuildingPrice(const TWorld& world, TBuilding building);
// Whether the building's button starts a construction at its level (the
// headquarters is never built from nothing; the chip center has no button).
bool ConstructionOffered(const TWorld& world, TBuilding building);
// The construction task's name ("*Build* HQ" ...), empty for the chip center.
std::string ConstructionTaskName(TBuilding building);

// Whether the building's construction task is in the task list.
bool ConstructionRunning(const TWorld& world, TBuilding building);
// Refused while the building's construction runs, when the cash does not
// cover the price, or when the task table is full.
TCommandResult CheckConstruction(const TWorld& world, TBuilding building);
// The question asked before a construction starts.
std::string ConstructionQuestion(const TWorld& world, TBuilding building);
// Creates the construction task with the price as its cost; no money moves
// until it is finished.
TCommandResult StartConstruction(TWorld& world, TBuilding building);

enum class TFacility { GameTestCenter, SoundStudio, HwTestCenter, PackagingCenter };
constexpr int FacilityCount = 4;

int32_t FacilityLevel(const TWorld& world, TFacility facility);
// (level + 1) x the facility's unit price.
int32_t FacilityPrice(const TWorld& world, TFacility facility);
// The label beside the facility's button.
std::string FacilityText(const TWorld& world, TFacility facility);
// The set-up question: header and text.
std::string FacilityQuestionHeader(TFacility facility);
std::string FacilityQuestionText(TFacility facility);
// Raises the level by one and pays for it; the hardware test center and the
// packaging central count in the year's building cost. Refused at the top
// level and when the cash does not cover it.
TCommandResult SetupFacility(TWorld& world, TFacility facility);

// Speeding up a construction task: the weeks of work left times a hundredth
// of its cost.
// Whether the slot holds a running construction that can be sped up.
bool SpeedUpOffered(const TWorld& world, int32_t slot);
int32_t SpeedUpCost(const TWorld& world, int32_t slot);
std::string SpeedUpQuestion(const TWorld& world, int32_t slot);
// Adds the extra work (the caller draws it, 1,500..1,899) and the cost to
// the task; refused for a slot that is not a running construction.
TCommandResult SpeedUpConstruction(TWorld& world, int32_t slot, int32_t extraWork);
