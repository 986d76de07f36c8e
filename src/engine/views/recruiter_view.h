#pragma once
// What the recruitment agency's dialog shows: the search terms, the person
// found with the agreed deal, or the empty result, and the team panel.

#include <string>
#include <vector>

#include "engine/views/hiring_view.h"
#include "model/hiring_state.h"

struct TWorld;

struct TRecruiterView {
    std::string Label8;  // work area
    std::string Label9;  // maximum wage
    std::string Label10; // minimum rating
    bool dxContainer2Visible = false; // the result
    bool dxContainer3Visible = false; // the empty result
    bool dxContainer6Visible = false; // the team panel
    bool BMPButton3Visible = false;   // "Hire"
    TProfile RichEdit1;
    std::string Label16; // the agreed wage
    std::string Label17; // the raise, "4%"
    bool Label14Visible = false; // free phone
    bool Label13Visible = false; // free car
    std::vector<TTeamAssignRow> TeamGrid;
};
TRecruiterView RecruiterView(const TWorld& world, const THiringState& state);
