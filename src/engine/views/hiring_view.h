#pragma once
// What the hiring interview and the recruitment agency show: the person's
// profile, the candidate's mood and reply, which buttons are offered, and the
// team grid a new employee is placed from.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/hiring_state.h"

struct TWorld;

// The font a profile line is written in.
enum class TProfileFont { Text, Bold, Heading };

struct TProfileLine {
    std::string Text;
    TProfileFont Font = TProfileFont::Text;
};
using TProfile = std::vector<TProfileLine>;

// The interview's profile of the person (an Employees index); empty for
// someone outside the table.
TProfile ShowEmployeeProfile(const TWorld& world, int32_t employee);
// The name of the person's favourite platform once it is released, else
// "None".
std::string FavouritePlatformName(const TWorld& world, int32_t employee);

// The team assignment grid: a header row and one row per team 1..20 (its
// number, name, size, the most its leadership manages, spirit, the five skill
// totals and its task, 0 when idle).
inline constexpr int TeamAssignColumns = 11;
using TTeamAssignRow = std::array<std::string, TeamAssignColumns>;
std::vector<TTeamAssignRow> FillTeamAssignGrid(const TWorld& world);

struct THiringView {
    TProfile RichEdit3;     // the candidate's profile
    std::string LBL_MOOD;   // the mood line
    TMoodColour MoodColour = TMoodColour::Green;
    std::string Employ_coment;
    std::string edt_suggestion; // the asking wage
    bool AcceptMarkVisible = false;
    bool RefuseMarkVisible = false;
    bool BMPButton32Visible = true; // "Suggest"
    bool BMPButton1Visible = false; // "Hire "
    bool BMPButton2Visible = false; // "Close"
    bool TeamPanelVisible = false;
    std::vector<TTeamAssignRow> TeamGrid;
};
THiringView HiringView(const TWorld& world, const THiringState& state);
// The wage field's text when an interview opens: the asking wage and 100.
std::string OpeningWageOffer(const THiringState& state);

// The agency's profile of the person.
TProfile WriteEmployeeProfile(const TWorld& world, int32_t employee);
