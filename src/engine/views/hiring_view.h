#pragma once
// What the hiring interview and the recruitment agency show: the person's
// profile, the candidate's mood and reply, which buttons are offered, and the
// team grid a new employee is placed from.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/hiring_state.h"

struct TEmployee;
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

// The older job-market list of the interview form and its filter bar.
inline constexpr const char* JobMarketAreas[] = {"Software area", "Hardware area",
                                                 "Publishers area", "Misc."};
inline constexpr const char* JobMarketSkills[] = {"Any",      "Programming", "Design",
                                                  "Graphics", "Hardware",    "Leadership"};
inline constexpr const char* JobMarketRatings[] = {"All", "Max 45", "Max 60"};
enum TJobMarketSkill { jmsAny, jmsProgramming, jmsDesign, jmsGraphics, jmsHardware, jmsLeadership };

// The filter bar's choices, as item indexes of its lists (Level is the
// level itself, 1..9).
struct TJobMarketFilter {
    int32_t Area = 0;   // people of profession Area + 1
    int32_t Skill = jmsAny;
    int32_t Level = 1;  // the level in Skill, which "Any" counts as 1 for everyone
    int32_t Rating = 0; // "All" has no cap; "Max 45" and "Max 60" cap 30 + 15 x choice
};
// A person's level in a skill of the filter bar: the software levels as they
// stand, hardware and leadership (0..100) as value / 20 + 1; 1 for "Any".
int32_t JobMarketLevel(const TEmployee& person, int32_t skill);
// The skill the filter bar moves to when the work area is chosen:
// Programming for "Software area", Hardware for "Hardware area", else the
// current one.
int32_t JobMarketSkillForArea(int32_t area, int32_t currentSkill);

inline constexpr int JobMarketColumns = 5;
using TJobMarketRow = std::array<std::string, JobMarketColumns>;
inline constexpr const char* JobMarketHeadings[JobMarketColumns] = {
    "Name", "Monthly Salary", "Hired by", "overall Rating", "ID"};
// "Name", "Monthly Salary", "Hired by", "overall Rating", "ID", then one row
// per person on the market who passes the filter and does not work for the
// player, in table order.
std::vector<TJobMarketRow> FillJobMarketGrid(const TWorld& world, const TJobMarketFilter& filter);

// The agency's profile of the person.
TProfile WriteEmployeeProfile(const TWorld& world, int32_t employee);
