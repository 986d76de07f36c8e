#pragma once
// The rules that keep the player's 20 teams and the people in them
// consistent: team size limits, joining, moving and leaving, the cached
// team skill sums, the weekly team cost, the recruitment agency's search and
// a few staff-wide queries. Teams keep their members packed from slot 1 (the
// leader) upward.

#include <cstdint>

struct TEmployee;
struct TProject;
struct TWorld;

#include "model/game_run.h"

// The number of occupied member slots of the team (0 for a team outside
// 1..20).
uint8_t TeamSize(const TWorld& world, int32_t team);
// The largest team a leader of this leadership can manage.
int32_t MaxTeamSize(int32_t leadership);
// A team number of the player's company (1..TeamCount).
bool ValidTeam(int32_t team);
bool IsTeamLeader(const TWorld& world, int32_t employee);
// True when a team with members has no task.
bool HasIdleTeam(const TWorld& world);
// Who works a task: one of the player's teams (its Team field names the team,
// which names the task back), the student a study task names in its Team
// field, or the contractor a building is built by (no team; its Team field
// is 0 or -1). The turn, the load check and the weekly check all take a
// task's worker from here.
enum class TTaskWorker { Team, Student, Contractor };
TTaskWorker TaskWorker(const TProject& project);
// True when a team works the task (TaskWorker) and that team, one of
// 1..20, has nobody left (its last member retired): the team keeps the task,
// which is on hold until a member is put back into the team. A held task
// changes nothing: no work, cost, roll or countdown moves it. A study task
// or a building never waits for a team.
bool TaskWaitsForMembers(const TWorld& world, const TProject& project);
// The weekly cost of the team's people: wages and perks are monthly.
int32_t TeamWeeklyCost(const TWorld& world, int32_t team);
// The value weighed by the team's spirit (50 is neutral).
int32_t ScaleBySpirit(const TWorld& world, int32_t team, int32_t value);
// Refreshes the cached leadership and skill sums of every team with members.
void RecomputeTeamStats(TWorld& world);

// Adds the person as member or leader; refuses with a notice when the
// leadership does not stretch that far. The person becomes leader of an empty
// team whatever asLeader says.
bool AddEmployeeToTeam(TWorld& world, int32_t team, int32_t employee, bool asLeader);
// Moves the person from one team to another; refuses with a notice when the
// target's leader cannot take one more.
bool MoveEmployeeToTeam(TWorld& world, int32_t employee, int32_t fromTeam, int32_t toTeam);
// Takes a person who leaves the company out of every team, and ends the
// study tasks that name him.
bool RemoveEmployeeFromTeams(TWorld& world, int32_t employee);

// The best person on the job market for the recruitment agency, or 0.
int32_t FindBestCandidate(TWorld& world, int32_t workArea, int32_t maxWage, int32_t minLevel,
                          bool onlyBetweenJobs);

int32_t PlayerStaffCount(const TWorld& world);
// The record is the player's own (its name holds "*you*", any case).
bool IsPlayerRecord(const TEmployee& person);
// Takes the person off the staff of every computer-run company, as the
// player hires him: a rival would otherwise go on paying him and counting
// his skills in its games.
void TakeOffRivalStaffs(TWorld& world, int32_t employee);
// A company slot no company takes (its name is blank): it takes part in
// nothing and employs nobody.
bool IsFreeCompanySlot(const TWorld& world, int32_t company);
// Settles the staffs that games of older builds or edited saves left: a
// person stays only on the staff of the company his record names (in as many
// of its slots as it gives him), and on none while he works for the player;
// a free company slot's staff and an empty record on a staff are cleared. A
// person on no staff keeps the company his record names: the player's hire
// leaves it, and the asking wage and the hiring screens read it.
void SettleRivalStaffs(TWorld& world);
// The staff a year starts with, as the annual report counts it: the
// player's employees and the publishing team, less the player.
int32_t StartOfYearStaff(const TWorld& world);
// The age at which the year end retires a person on the player's staff.
constexpr int32_t RetirementAge = 70;
// True when the next year end retires someone from the player's staff: a
// person on it aged 69, who turns 70 then. People on the job market, on a
// rival's staff or retired are not the player's to lose.
bool AnyoneOlderThan68(const TWorld& world);
// Lowers the main skill of the player's staff when a new platform generation
// emerges.
void DecayStaffSkills(TWorld& world);
// The technology-era level of a year (1..8).
int32_t EraLevel(int32_t year);
// True when the person's programming exceeds the current year's era level.
bool AboveEraLevel(const TWorld& world, int32_t employee);
