#pragma once
// The team choice dialog without its window: which teams may take a task,
// the grid of their strengths in the disciplines the task uses, the text
// naming the task, and the estimate of weeks and expenses for the team on
// show, freelancers included for games.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/team_dialog_state.h"

struct TWorld;

// The grid's columns: name, employees, spirit, coding, design, graphics,
// hardware, research, and the team number in a column too narrow to read.
inline constexpr int TeamGridColumns = 9;
inline constexpr int TeamGridNumberColumn = 8;
using TTeamGridRow = std::array<std::string, TeamGridColumns>;

// A team may take a new task when it is idle and has a leader.
bool TeamIsChoosable(const TWorld& world, int32_t team);

// The task's name for the player: the platform's name for platform-bound
// kinds, then the kind or, where it has one, the subkind's own text.
std::string TaskTypeText(const TWorld& world, int32_t kind, int32_t subKind, int32_t platform);

// The weekly price of one freelancer at the game level.
int32_t FreelancerWeeklyCost(int32_t gameLevel);

// A freelancer spin edit's value as a count: rounded, kept within 0..10.
int32_t FreelancerCount(long double spinValue);

struct TFreelancerCounts {
    int32_t Programming = 0;
    int32_t Design = 0;
    int32_t Graphics = 0;
};

// The weeks a piece of work takes at a weekly output: 0 when there is no
// work, none when there is work but no output to do it with.
std::optional<int64_t> WeeksForWork(int64_t work, int64_t weeklyOutput);

// A team's estimate for the call. Weeks and expenses are empty when the
// team cannot do the work (no output in a discipline the task needs), when
// the team number is not a team, and for kinds no estimate covers. The three
// discipline figures are filled for games only.
struct TTeamEstimate {
    std::optional<int64_t> Weeks;
    std::optional<int64_t> Expenses;
    int32_t StudyTime = 0;
    std::optional<int64_t> CodingWeeks;
    std::optional<int64_t> DesignWeeks;
    std::optional<int64_t> GraphicsWeeks;
};
TTeamEstimate EstimateTeam(const TWorld& world, const TTeamChoiceCall& call, int32_t team,
                           const TFreelancerCounts& freelancers, int32_t gameExternalCosts);

// What Escape does in the dialog: the narrow form's one button, the wide
// form's Cancel, or, for the game whose design is finished, only closing
// the dialog: there Cancel throws the whole design away.
enum class TTeamChoiceEscape : uint8_t { Confirm, Cancel, StepBack };

// What the dialog shows for a call, before a team is picked.
struct TTeamChoiceView {
    std::string Label1; // heading
    int32_t FormWidth = 0;
    int32_t BMPButton1Left = 0;       // OK
    bool BMPButton2Visible = false;   // Cancel: the narrow form only confirms
    bool Panel1Visible = false;       // the estimate: the wide form only
    bool dxContainer1Visible = false; // freelancers: games in the wide form
    std::string Label21;              // task type
    // The header row, then one row per choosable team in team order; "*"
    // marks a strength the task does not use.
    std::vector<TTeamGridRow> StringGrid1;
    TTeamChoiceEscape Escape = TTeamChoiceEscape::Confirm;
};
TTeamChoiceView TeamChoiceView(const TWorld& world, const TTeamChoiceCall& call);

// The grid row to select at opening and the team whose estimate shows. A
// preselected team is shown even when it has no row (it is busy); without
// one the row selected before (kept within the rows) decides.
struct TTeamChoiceOpening {
    int32_t Row = 0;
    int32_t ShownTeam = 0;
};
TTeamChoiceOpening OpenTeamChoice(const TTeamChoiceView& view, int32_t preselectedTeam,
                                  int32_t previousRow);
// The team number a grid row carries; 0 for the header or a row not there.
int32_t TeamOfRow(const TTeamChoiceView& view, int32_t row);

// The estimate's labels as the dialog shows them.
struct TTeamEstimateView {
    std::string Label4;  // weeks
    std::string Label19; // expenses in dollars
    std::string Label24; // percent of the time spent on study
    std::string Label7;  // programming weeks
    std::string Label10; // design weeks
    std::string Label11; // graphics weeks
};
TTeamEstimateView TeamEstimateView(const TWorld& world, const TTeamDialogState& state,
                                   const TFreelancerCounts& freelancers);

// Starts a use of the dialog: keeps the call and clears the freelancers and
// the chosen team, so a window closed without a button answers Cancel.
void BeginTeamChoice(TTeamDialogState& state, const TTeamChoiceCall& call);
// OK: the team on show is chosen, with the freelancers (kept within 0..10;
// none for tasks other than games).
void ConfirmTeamChoice(TTeamDialogState& state, const TFreelancerCounts& freelancers);
// Cancel, and closing the window any other way: no team.
void CancelTeamChoice(TTeamDialogState& state);
// Escape where it steps back: no team, and the caller keeps its window.
void StepBackFromTeamChoice(TTeamDialogState& state);
