/*
 * Applies staff changes to the world and answers with Done or with a refusal that has its own
 * caption and text. The refusals decided here come before the first write, so they leave the world
 * as it was. Changes to a team's members, leader or study time end with RecomputeTeamStats,
 * because the team figures depend on them. MoveTeamMember and SpeedUpStudy run their own check
 * again, so a caller need not have asked beforehand.
 */
#include "engine/commands/staff_commands.h"

#include "engine/rules/study_prices.h"
#include "model/random.h"
#include "model/rules/finance_rules.h"
#include "model/rules/team_rules.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

TCommandResult FireEmployee(TWorld& world, int32_t employee)
{
    // The range test must stand first: the short circuit keeps a bad index from reaching the
    // employee table.
    if (!TEmployeeTable::InRange(employee) || !world.Employees[employee].WorksForPlayer)
        return TCommandResult::Refused("No employee Selected",
                                       "You need to select an employee from the employee list");
    TEmployee& person = world.Employees[employee];
    if (IsPlayerRecord(person))
        return TCommandResult::Refused("No possible", "You cannot fire yourself :)");
    // Tested before anything is removed, so that no team loses the person it is led by.
    if (IsTeamLeader(world, employee))
        return TCommandResult::Refused("Not possible",
                                       "You cannot Fire a team leader from the team. Assign an "
                                       "other team leader before you do this");
    RemoveEmployeeFromTeams(world, employee);
    // A publisher leaves the department too, as he does from its page: left
    // on its list he would count in its skill while nobody pays him.
    RemoveFromPublishingTeam(world, employee);
    // Someone in no team is not found there; the company lets them go all the same.
    person.WorksForPlayer = 0;
    person.Team = 0;
    // Recomputed last, when the person is out of the teams and off the payroll, so the figures no
    // longer include him.
    RecomputeTeamStats(world);
    return TCommandResult::Done();
}

namespace {

constexpr size_t TeamNameLength = 20;

// Scans the team's member slots for the employee. Number 0 is turned away first, as an empty
// selection could otherwise match a slot that holds 0.
bool IsMemberOf(const TWorld& world, int32_t team, int32_t employee)
{
    if (!ValidTeam(team) || employee == 0)
        return false;
    for (int32_t member : world.GameState.Teams[team].Members)
        if (member == employee)
            return true;
    return false;
}

TCommandResult NoEmployeeSelected()
{
    return TCommandResult::Refused("No employee Selected",
                                   "You need to select an employee from the employee list");
}

} // namespace

TCommandResult RenameTeam(TWorld& world, int32_t team, const std::string& name)
{
    if (!ValidTeam(team))
        return TCommandResult::Refused("No team", "Choose a team first");
    // A name shorter than the limit is stored whole, and an empty one is accepted too. The cut
    // counts bytes.
    world.GameState.Teams[team].Name = name.substr(0, TeamNameLength);
    return TCommandResult::Done();
}

TCommandResult CheckMoveTeamMember(const TWorld& world, int32_t team, int32_t employee)
{
    if (!IsMemberOf(world, team, employee))
        return NoEmployeeSelected();
    // Slot 1 holds the leader. The membership test above has already shown that the team number is
    // valid, so the index can be used here.
    if (world.GameState.Teams[team].Members[1] == employee)
        return TCommandResult::Refused("Cannot move",
                                       "You cannot move a team leader from the team");
    return TCommandResult::Done();
}

TCommandResult MoveTeamMember(TWorld& world, int32_t employee, int32_t fromTeam, int32_t toTeam)
{
    if (TCommandResult check = CheckMoveTeamMember(world, fromTeam, employee); !check.Ok)
        return check;
    if (!ValidTeam(toTeam) || toTeam == fromTeam)
        return TCommandResult::Refused("Choose team", "Choose the team to move the employee to");
    if (!MoveEmployeeToTeam(world, employee, fromTeam, toTeam))
        return TCommandResult::Refused("", "");
    // The loss is drawn only once the move has succeeded, so a refused move leaves the spirit
    // alone and takes no number from the generator here. A spirit of 60 ends between 57 and 60
    // before the recomputation.
    world.GameState.Teams[fromTeam].Spirit -= world.Random.Next(4);
    RecomputeTeamStats(world);
    return TCommandResult::Done();
}

TCommandResult ChangeTeamLeader(TWorld& world, int32_t team, int32_t slot)
{
    // TeamSize is asked only for a valid team. In a team of four, slots 2, 3 and 4 pass, while a
    // team of one has no slot to choose.
    if (!ValidTeam(team) || slot < 2 || slot > TeamSize(world, team))
        return TCommandResult::Refused("Choose team leader", "Choose the new team leader first");
    if (!AddEmployeeToTeam(world, team, world.GameState.Teams[team].Members[slot], true))
        return TCommandResult::Refused("", "");
    RecomputeTeamStats(world);
    return TCommandResult::Done();
}

TCommandResult SetTeamStudyTime(TWorld& world, int32_t team, int32_t percent)
{
    if (!ValidTeam(team))
        return TCommandResult::Refused("No team", "Choose a team first");
    if (percent < 0 || percent > 100)
        return TCommandResult::Refused("Study time", "The study time is 0 to 100%");
    world.GameState.Teams[team].StudyTime = percent;
    RecomputeTeamStats(world);
    return TCommandResult::Done();
}

TCommandResult CheckStudySpeedUp(const TWorld& world, int32_t employee)
{
    if (!TEmployeeTable::InRange(employee) || !world.Employees[employee].WorksForPlayer)
        return NoEmployeeSelected();
    const TEmployee& person = world.Employees[employee];
    // Someone who is not studying has nothing to speed up: paying would buy
    // nothing.
    if (person.StudyPoints <= 0 || person.StudyPointsTotal <= 0)
        return TCommandResult::Refused("Not possible",
                                       "This employee is not studying at the moment");
    // Compares the points left with half of the total. With 1000 in total, 500 left still passes
    // (1000 is not below 1000) and 499 left is refused. The doubling is done in 64 bits so that a
    // large count cannot overflow.
    if (int64_t{person.StudyPoints} * 2 < person.StudyPointsTotal)
        return TCommandResult::Refused("Not possible",
                                       "Its not possible to speed up the study this late in the "
                                       "employees study progress");
    return TCommandResult::Done();
}

int32_t StudySpeedGain(TRandom& random, int32_t offer)
{
    // Next(n) gives 0 to n - 1, which sets the top of each range. Any offer other than 0 or 1
    // falls to the highest range, so the offer number is checked in SpeedUpStudy, not here.
    switch (offer) {
    case 0:
        return 4 + random.Next(2);
    case 1:
        return 13 + random.Next(4);
    default:
        return 26 + random.Next(8);
    }
}

TCommandResult SpeedUpStudy(TWorld& world, int32_t employee, int32_t offer, int32_t gain)
{
    if (TCommandResult check = CheckStudySpeedUp(world, employee); !check.Ok)
        return check;
    // A gain within 0 to 100 keeps the subtraction below from adding points or taking them under
    // zero.
    if (offer < 0 || offer > 2 || gain < 0 || gain > 100)
        return TCommandResult::Refused("Study speed", "Choose one of the offers");
    TEmployee& person = world.Employees[employee];
    // The product is formed in 64 bits and the division truncates: 500 points at a gain of 14 lose
    // 70 and leave 430, while 7 points at a gain of 5 lose nothing.
    person.StudyPoints -= static_cast<int32_t>(int64_t{person.StudyPoints} * gain / 100);
    world.GameState.Cash -= StudySpeedPrice(world, employee, offer);
    return TCommandResult::Done();
}

TCommandResult CheckOfficeSpace(const TWorld& world)
{
    // A count equal to the capacity is already full: with room for 20, the check passes at 19 and
    // refuses at 20.
    if (PlayerStaffCount(world) >= OfficeCapacity(world))
        return TCommandResult::Refused(
            "Office space",
            "No more office space available.\r\nUpdgrade Headquarter publisher or offices");
    return TCommandResult::Done();
}
