/*
 * Builds the rows of the buildings page by walking the two enums, so that each array index is the
 * enum value. Levels, prices and the offer of construction come from helper functions; the code
 * here chooses the wording and the button states.
 */
#include "engine/views/buildings_view.h"

TBuildingsView BuildingsView(const TWorld& world)
{
    TBuildingsView view;
    for (int i = 0; i < FacilityCount; ++i) {
        const auto facility = static_cast<TFacility>(i);
        view.Facilities[static_cast<size_t>(i)] = {
            FacilityText(world, facility), FacilityLevel(world, facility) < MaxFacilityLevel};
    }
    for (int i = 0; i < BuildingCount; ++i) {
        const auto building = static_cast<TBuilding>(i);
        TBuildingRowView& row = view.Buildings[static_cast<size_t>(i)];
        const int32_t level = BuildingLevel(world, building);
        const std::string price = std::to_string(BuildingPrice(world, building));
        // A building under construction takes no second order until its
        // task is finished or cancelled.
        row.ButtonEnabled =
            ConstructionOffered(world, building) && !ConstructionRunning(world, building);
        // The peripherals building reads as simply owned, without a next level or price, so this
        // case must come before the general level test.
        if (building == TBuilding::Peripherals && level > 0)
            row.Lines = {"You have this building"};
        else if (level > 0)
            row.Lines = {"Current Level   : " + std::to_string(level), "Cost next Level : " + price};
        else
            row.Lines = {"No building", "Build Cost : " + price};
    }
    return view;
}
