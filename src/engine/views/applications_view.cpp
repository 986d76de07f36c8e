/*
 * Turns each development's level into display texts and a button state, walking the items in enum
 * order so that an item's index is its TDevelopment value.
 */
#include "engine/views/applications_view.h"

#include "model/rules/scales.h"
#include "model/world.h"

TApplicationsView ApplicationsView(const TWorld& world)
{
    TApplicationsView view;
    view.PeripheralsBuilding = world.GameState.PeripheralsBuilding != 0;
    view.InternetApplications = world.Run.CurrentYear >= InternetYear;
    for (int i = 0; i < DevelopmentCount; ++i) {
        const auto item = static_cast<TDevelopment>(i);
        const int32_t level = DevelopmentLevel(world, item);
        TDevelopmentItemView& shown = view.Items[static_cast<size_t>(i)];
        if (level > 0) {
            std::string word;
            FourStepText(level, word);
            shown.Status = "Ready for use";
            shown.Level = "Level :" + word;
        } else {
            shown.Status = "Not available";
            shown.Level = "Level : NA";
        }
        // Level 0 still allows a start, so an item marked "Not available" can be developed;
        // reaching the maximum level closes the button.
        shown.ButtonEnabled = level < MaxDevelopmentLevel;
    }
    return view;
}
