/*
 * Works out what the recruitment dialog shows from the current search state. Whether a candidate
 * was found decides between the result and the empty result, and the profile, wage and extras are
 * filled only for a found person. The team grid depends on its open panel alone.
 */
#include "engine/views/recruiter_view.h"

#include <algorithm>

#include "engine/commands/hiring_commands.h"
#include "model/game_constants.h"
#include "model/world.h"

TRecruiterView RecruiterView(const TWorld& world, const THiringState& state)
{
    TRecruiterView view;
    // An area outside 1 to 6 is pulled to the nearest end, so 0 shows area 1.
    view.Label8 = std::string(WorkAreaNames[std::clamp(state.AgencyArea, 1, 6)]);
    view.Label9 = std::to_string(state.AgencyMaxWage);
    view.Label10 = std::to_string(state.AgencyMinLevel);
    // Before a search this is false and the empty result stays hidden too.
    const bool found = state.AgencySearched && TEmployeeTable::InRange(state.AgencyCandidate);
    view.dxContainer2Visible = found;
    view.dxContainer3Visible = state.AgencySearched && !found;
    view.BMPButton3Visible = found && !state.AgencyTeamPanelOpen && !state.AgencyDone;
    view.dxContainer6Visible = state.AgencyTeamPanelOpen;
    if (found) {
        const TEmployee& person = world.Employees[state.AgencyCandidate];
        view.RichEdit1 = WriteEmployeeProfile(world, state.AgencyCandidate);
        // Once booked the person's wage already is the agreed one.
        view.Label16 = std::to_string(person.WorksForPlayer != 0 ? person.Wage
                                                                 : AgencyWage(person.Wage));
        view.Label17 = std::to_string(state.AgencyRaise) + "%";
        view.Label14Visible = state.AgencyFreePhone != 0;
        view.Label13Visible = state.AgencyFreeCar != 0;
    }
    if (view.dxContainer6Visible)
        view.TeamGrid = FillTeamAssignGrid(world);
    return view;
}
