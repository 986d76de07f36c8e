#include "engine/saves/save_team_check.h"

#include <string>
#include <vector>

#include "engine/saves/save_game_record.h"
#include "model/world.h"

namespace {

// The team slot where a person was found; team 0 while the person is in none.
struct TTeamSeat {
    int32_t Team = 0;
    int32_t Slot = 0;
};

std::string MemberField(int32_t team, int32_t slot)
{
    return "TGameState.Teams[" + std::to_string(team) + "].Members[" + std::to_string(slot) + "]";
}

std::string PersonTeamField(int32_t employee)
{
    return "Employees[" + std::to_string(employee) + "].Team";
}

// The first problem of one team's slots; each member found is seated.
template <typename Record>
std::string CheckTeamMembers(const Record& record, int32_t team, std::vector<TTeamSeat>& seats)
{
    const TTeam& members = record.GameState.Teams[team];
    int32_t firstFree = 0;
    for (int32_t slot = 1; slot <= TeamMemberCount; ++slot) {
        const int32_t member = members.Members[slot];
        if (member == 0) {
            firstFree = firstFree == 0 ? slot : firstFree;
            continue;
        }
        const std::string field = MemberField(team, slot);
        const std::string is = " is " + std::to_string(member);
        if (firstFree != 0)
            return field + is + " after the free slot " + std::to_string(firstFree);
        const TEmployee& person = record.Employees[member];
        if (person.WorksForPlayer == 0)
            return field + (slot == 1 ? " (the leader)" : "") + is +
                   ", who is not on the player's staff";
        const TTeamSeat seat = seats[static_cast<size_t>(member)];
        if (seat.Team != 0)
            return field + is + ", already in " + MemberField(seat.Team, seat.Slot);
        if (person.Team != team)
            return PersonTeamField(member) + " is " + std::to_string(person.Team) + ", but " +
                   field + " lists the person";
        seats[static_cast<size_t>(member)] = {team, slot};
    }
    return "";
}

template <typename Record> std::string CheckTeams(const Record& record)
{
    std::vector<TTeamSeat> seats(MaxEmployees + 1);
    for (int32_t team = 1; team <= TeamCount; ++team)
        if (std::string problem = CheckTeamMembers(record, team, seats); !problem.empty())
            return problem;
    // Every member names its team by now; a person on the staff who names a
    // team is paid and charged as one of its members, so must be one.
    for (int32_t employee = 1; employee <= MaxEmployees; ++employee) {
        const TEmployee& person = record.Employees[employee];
        if (person.WorksForPlayer != 0 && person.Team != 0 &&
            seats[static_cast<size_t>(employee)].Team == 0)
            return PersonTeamField(employee) + " is " + std::to_string(person.Team) +
                   ", but TGameState.Teams[" + std::to_string(person.Team) +
                   "] does not list the person";
    }
    return "";
}

} // namespace

std::string CheckSavedTeams(const TSaveGame& record)
{
    return CheckTeams(record);
}

std::string CheckSavedTeams(const TWorld& world)
{
    return CheckTeams(world);
}
