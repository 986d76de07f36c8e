#pragma once
// What the buildings page shows: each building's level and the price of its
// next level with the state of its button (off while it is under
// construction), and each facility's label and
// button.

#include <array>
#include <string>
#include <vector>

#include "engine/commands/building_commands.h"

struct TWorld;

struct TBuildingRowView {
    std::vector<std::string> Lines; // the building's list box
    bool ButtonEnabled = false;
};

struct TFacilityRowView {
    std::string Text;
    bool ButtonEnabled = false;
};

struct TBuildingsView {
    std::array<TBuildingRowView, BuildingCount> Buildings; // in TBuilding order
    std::array<TFacilityRowView, FacilityCount> Facilities; // in TFacility order
};

TBuildingsView BuildingsView(const TWorld& world);
