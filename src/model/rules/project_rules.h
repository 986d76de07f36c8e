#pragma once
// The player's tasks in the task table: taking and emptying a slot, and the
// estimates the task screens and the weekly progress read (remaining work,
// team capacity, weeks left, freelancer cost, genre work shares and the
// short texts of the task details).

#include <cstdint>
#include <string>

struct TWorld;
struct TGameRun;

// The estimate given when the capacity it divides by is 0: the largest
// number of weeks the field holds.
constexpr int32_t UnknownWeeks = 2147483647;

// A week estimate as the screens show it, "unknown" where no team can do the
// work: the number alone ("12"), or with its unit ("12 Weeks").
std::string WeeksCountText(int32_t weeks);
std::string WeeksText(int32_t weeks);

// Fills the first free task slot (empty name or finished) and returns its
// number 1..500, or 0 when all 500 are in use; the caller then refuses the
// action (ShowTaskTableFullNotice). The caller sets the team link, the cost
// and the product copy itself.
int32_t CreateProject(TWorld& world, const std::string& name, uint8_t kind, uint8_t subKind,
                      int32_t workNeeded, int32_t target, int32_t team);
// True when CreateProject would find a slot.
bool HasFreeProjectSlot(const TWorld& world);
// The notice that refuses a new task when the task table is full.
inline constexpr const char* TaskTableFullCaption = "Too many tasks";
inline constexpr const char* TaskTableFullText =
    "All task slots are in use. Finish or cancel a task before starting a new one.";
void ShowTaskTableFullNotice(const TGameRun& run);
// Empties a task slot and sets its team idle.
void ClearProjectSlot(TWorld& world, int32_t slot);
// Empties the study tasks that name the person: someone who leaves the
// player's staff studies for the company no more.
void EndStudiesOf(TWorld& world, int32_t employee);

// A game task's remaining work per discipline (each at least 1); returns the
// largest.
int32_t ProjectWorkAmounts(const TWorld& world, int32_t slot, int32_t& coding, int32_t& design,
                           int32_t& graphics);
// The weekly capacity per discipline: the team's cached sums (at least 1)
// plus the task's freelancers.
void ProjectTeamCapacity(const TWorld& world, int32_t slot, int32_t& coding, int32_t& design,
                         int32_t& graphics);
// Weeks per discipline; returns the largest remaining amount (not weeks).
int32_t ProjectAreaWeeks(const TWorld& world, int32_t slot, int32_t& codingWeeks,
                         int32_t& designWeeks, int32_t& graphicsWeeks);
int32_t ProjectWeeksLeft(const TWorld& world, int32_t slot);
// Weeks left of research, platform and peripheral tasks.
int32_t ProjectWeeksByKind(const TWorld& world, int32_t slot);
int32_t FreelancerWeeklyCost(const TWorld& world, int32_t slot);

// The remaining work in hundreds (the two numbers are not used).
void RemainingWorkText(const TWorld& world, int32_t slot, int32_t unused1, int32_t unused2,
                       std::string& text);
// The weeks left of a task as text: for an engine task its remaining work
// over the team's coding capacity, for other kinds ProjectWeeksByKind.
void HardwareWeeksLeftText(const TWorld& world, int32_t slot, uint8_t kind, uint8_t subKind,
                           std::string& text);
// The design score of a platform task; other kinds leave the text as it is.
void ProjectDesignScoreText(const TWorld& world, int32_t slot, std::string& text);
void ProjectTypeText(uint8_t kind, std::string& text);
void ProjectSubtypeText(uint8_t subKind, std::string& text);

// The work shares (programming, design, graphics) or expected levels of a
// genre, averaged over the base genres its name lists.
void GenreBaseWeights(const TWorld& world, int32_t genre, int32_t& coding, int32_t& design,
                      int32_t& graphics);
void GenreBaseLevels(const TWorld& world, int32_t genre, int32_t& a, int32_t& b, int32_t& c);

// Kept for the choose-team dialog, which calls it; it changes nothing.
void AssignChosenStaff(int32_t chosenStaffCount, int32_t slot);
