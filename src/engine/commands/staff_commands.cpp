#include "engine/commands/staff_commands.h"

#include "engine/turn/contracts_step.h"
#include "model/rules/team_rules.h"
#include "model/world.h"

TCommandResult FireEmployee(TWorld& world, int32_t employee)
{
    if (!TEmployeeTable::InRange(employee) || !world.Employees[employee].WorksForPlayer)
        return TCommandResult::Refused("No employee Selected",
                                       "You need to select an employee from the employee list");
    TEmployee& person = world.Employees[employee];
    if (IsPlayerRecord(person))
        return TCommandResult::Refused("No possible", "You cannot fire yourself :)");
    if (IsTeamLeader(world, employee))
        return TCommandResult::Refused("Not possible",
                                       "You cannot Fire a team leader from the team. Assign an "
                                       "other team leader before you do this");
    RemoveEmployeeFromTeams(world, employee);
    // Someone in no team is not found there; the company lets them go all the same.
    person.WorksForPlayer = 0;
    person.Team = 0;
    RecomputeTeamStats(world);
    return TCommandResult::Done();
}
