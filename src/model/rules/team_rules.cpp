/*
 * Maintains team membership and answers questions about teams, staff and rival companies' staffs.
 * Joining and moving go through two helpers that write the member slot and the person's Team field
 * together. Leaving closes the gap, because the cost and removal loops read only slots 1 up to the
 * team size. Size limits for ordinary members use the team's cached leadership, which changes only
 * in RecomputeTeamStats, so that must run after a change of leader before the limit reflects it.
 * The agency search also remembers its last result in the world.
 */
#include "model/rules/team_rules.h"

#include <algorithm>

#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/rules/finance_rules.h"
#include "model/rules/project_rules.h"
#include "model/rules/warehouse_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

using TMembers = decltype(TTeam::Members);

constexpr int NoticeMs = 2000;

bool ValidEmployee(int32_t employee)
{
    return TEmployeeTable::InRange(employee);
}

// The member slot that holds the person, or 0.
int32_t MemberSlot(const TMembers& members, int32_t employee)
{
    for (int32_t slot = 1; slot <= TeamMemberCount; ++slot)
        if (members[slot] == employee)
            return slot;
    return 0;
}

// Closes the gap at the slot: every later member moves up one slot and the
// last slot is freed, so no member is left in two slots.
void ShiftMembersUp(TMembers& members, int32_t slot)
{
    // With members 5, 7, 9 and slot 1 removed, the result is 7, 9, 0, so person 7 becomes leader.
    // Copying must run upward, or a value would be overwritten before it has moved.
    for (int32_t i = slot; i < TeamMemberCount; ++i)
        members[i] = members[i + 1];
    members[TeamMemberCount] = 0;
}

// Puts the person in slot 1 and keeps the old leader as a member. With members 5, 7, 9, promoting
// 9 gives 9, 7, 5; bringing in 12 gives 12, 7, 9, 5. The cached t.Leadership is not refreshed
// here.
bool MakeLeader(TWorld& world, int32_t team, int32_t employee)
{
    TTeam& t = world.GameState.Teams[team];
    TEmployee& person = world.Employees[employee];
    const int32_t oldLeader = t.Members[1];
    if (oldLeader == employee)
        return true;
    // The check uses the candidate's own leadership, not the cached team value, which still
    // belongs to the old leader. An empty team passes whatever the leadership, as the smallest
    // limit is 2.
    if (TeamSize(world, team) > MaxTeamSize(person.Leadership)) {
        ShowNotice(world.Run, "Leadership problem",
                   person.Name.Str() +
                       " do not have the required leadership ability for such a large team",
                   NoticeMs);
        return false;
    }
    // The old leader takes the new leader's former slot; a new leader who was
    // not a member yet leaves the old one the first free slot, so nobody is
    // dropped from the team.
    int32_t formerSlot = oldLeader == 0 ? 0 : MemberSlot(t.Members, employee);
    // Searching for person 0 finds the first free slot, since free slots hold 0.
    if (oldLeader != 0 && (formerSlot == 0 || formerSlot == 1))
        formerSlot = MemberSlot(t.Members, 0);
    t.Members[1] = employee;
    person.Team = static_cast<uint8_t>(team);
    if (oldLeader != 0 && formerSlot > 1) {
        t.Members[formerSlot] = oldLeader;
        if (ValidEmployee(oldLeader))
            world.Employees[oldLeader].Team = static_cast<uint8_t>(team);
    }
    return true;
}

// Returns true without a change for someone already in the team, so a repeated call cannot put a
// person in two slots. The person's former team is not touched; MoveEmployeeToTeam clears that
// one.
bool AddMember(TWorld& world, int32_t team, int32_t employee)
{
    TTeam& t = world.GameState.Teams[team];
    if (MemberSlot(t.Members, employee) != 0)
        return true;
    // Uses the cached leadership from the last RecomputeTeamStats, not the present leader's
    // record.
    if (TeamSize(world, team) >= MaxTeamSize(t.Leadership)) {
        ShowNotice(world.Run, "Team full",
                   "The team is already full. To be able to add more employees to the team you "
                   "have to find a leader with better leadership ability",
                   NoticeMs);
        return false;
    }
    const int32_t freeSlot = MemberSlot(t.Members, 0);
    if (freeSlot == 0)
        return false;
    t.Members[freeSlot] = employee;
    world.Employees[employee].Team = static_cast<uint8_t>(team);
    return true;
}

// The person's level in a work area, as the agency's minimum compares it.
int32_t WorkAreaLevel(const TEmployee& person, int32_t workArea)
{
    // Hardware, publishing and leadership are divided by 10 to compare with the same minimum as
    // the other skills: a hardware skill of 47 counts as level 4.
    switch (workArea) {
    case epProgrammer:
        return person.Programming;
    case epDesigner:
        return person.Design;
    case epGraphicsArtist:
        return person.Graphics;
    case epHardwareEngineer:
        return person.Hardware / 10;
    case epPublisher:
        return person.Publishing / 10;
    default:
        return person.Leadership / 10;
    }
}

// Skill weighs far more than flair for the first three professions: programming 6 with flair 10
// scores 130. Scores compete only within one work area, because SkippedByAgency drops people of
// other professions.
int64_t WorkAreaScore(const TEmployee& person, int32_t workArea)
{
    switch (workArea) {
    case epProgrammer:
        return person.Programming * 20 + person.FlairCoding;
    case epDesigner:
        return person.Design * 20 + person.FlairDesign;
    case epGraphicsArtist:
        return person.Graphics * 20 + person.FlairGraphics;
    case epHardwareEngineer:
        return person.Hardware + person.FlairHardware;
    case epPublisher:
        return person.Publishing;
    default:
        return person.Leadership + person.FlairLeadership;
    }
}

bool SkippedByAgency(const TEmployee& person, int32_t currentYear, int32_t workArea,
                     int32_t maxWage, int32_t minLevel, bool onlyBetweenJobs, int32_t ratingLimit)
{
    // A person comes up for hire one year ahead of MarketYear: with 1986 he is skipped in 1984 but
    // accepted in 1985. The widening to 64 bits keeps the subtraction from overflowing.
    return (onlyBetweenJobs && person.Employer >= 1) || person.WorksForPlayer != 0 ||
           person.CoolDown > 0 || static_cast<int64_t>(person.MarketYear) - 1 > currentYear ||
           person.Rating > ratingLimit || person.Profession != workArea || person.Wage > maxWage ||
           WorkAreaLevel(person, workArea) < minLevel;
}

} // namespace

bool ValidTeam(int32_t team)
{
    return team >= 1 && team <= TeamCount;
}

uint8_t TeamSize(const TWorld& world, int32_t team)
{
    // The range check must come before the table access. Callers rely on the 0 for a bad team
    // number, as TeamWeeklyCost then loops over nothing.
    if (!ValidTeam(team))
        return 0;
    const TMembers& members = world.GameState.Teams[team].Members;
    return static_cast<uint8_t>(
        std::count_if(members.begin(), members.end(), [](int32_t member) { return member != 0; }));
}

// Adds up allowances, so each threshold passed raises the limit further. The upper thresholds must
// be exceeded, while 45, 40 and 37 need only be reached. Leadership 36 allows 2 people, 37 allows
// 5, 50 allows 12, and 60 allows 2 + 6 + 5 + 4 + 3 + 3 = 23.
int32_t MaxTeamSize(int32_t leadership)
{
    int32_t size = 2;
    for (int32_t threshold : {95, 90, 85, 80, 75, 70, 65, 60, 55})
        if (leadership > threshold)
            size += 6;
    if (leadership > 50)
        size += 5;
    if (leadership >= 45)
        size += 4;
    if (leadership >= 40)
        size += 3;
    if (leadership >= 37)
        size += 3;
    return size;
}

bool IsTeamLeader(const TWorld& world, int32_t employee)
{
    // An empty team holds 0 in its leader slot, so without this check person 0 would count as a
    // leader.
    if (employee == 0)
        return false;
    for (int32_t team = 1; team <= TeamCount; ++team)
        if (world.GameState.Teams[team].Members[1] == employee)
            return true;
    return false;
}

bool HasIdleTeam(const TWorld& world)
{
    for (int32_t team = 1; team <= TeamCount; ++team)
        if (TeamSize(world, team) > 0 && world.GameState.Teams[team].Task == 0)
            return true;
    return false;
}

// The study test comes first, so a study task counts as a student's whatever its SubKind holds.
TTaskWorker TaskWorker(const TProject& project)
{
    if (project.Kind == pkStudy)
        return TTaskWorker::Student;
    if (project.SubKind == psConstruction)
        return TTaskWorker::Contractor;
    return TTaskWorker::Team;
}

bool TaskWaitsForMembers(const TWorld& world, const TProject& project)
{
    // ValidTeam is needed besides the size test, because TeamSize also returns 0 for a number
    // outside the range and such a task would then seem to be waiting.
    return !project.Name.Empty() && !project.Finished && TaskWorker(project) == TTaskWorker::Team &&
           ValidTeam(project.Team) && TeamSize(world, project.Team) == 0;
}

int32_t TeamWeeklyCost(const TWorld& world, int32_t team)
{
    const int32_t size = TeamSize(world, team);
    int64_t total = 0;
    // Reading only the first slots up to the size is correct as long as members stay packed from
    // slot 1.
    for (int32_t slot = 1; slot <= size; ++slot) {
        const int32_t member = world.GameState.Teams[team].Members[slot];
        if (!ValidEmployee(member))
            continue;
        const TEmployee& person = world.Employees[member];
        total += person.Wage;
        if (person.FreeCar)
            total += 750;
        if (person.FreePhone)
            total += 400;
        if (person.FreeComputer)
            total += 400;
    }
    // The sum is divided once, so rounding is not repeated for each person. A wage of 2000 with
    // car and phone is 3150 a month, or 787 a week.
    return Clamp32(total / 4);
}

int32_t ScaleBySpirit(const TWorld& world, int32_t team, int32_t value)
{
    if (!ValidTeam(team))
        return value;
    const int64_t spirit = world.GameState.Teams[team].Spirit;
    if (spirit > 50)
        return Clamp32(int64_t{value} * 50 / spirit);
    return Clamp32(int64_t{value} * spirit / 50);
}

// Rebuilds the cached values from the members' records. An empty team is passed over and keeps its
// former numbers, so a nonzero skill sum does not prove that a team has people.
void RecomputeTeamStats(TWorld& world)
{
    for (int32_t team = 1; team <= TeamCount; ++team) {
        if (TeamSize(world, team) == 0)
            continue;
        TTeam& t = world.GameState.Teams[team];
        const int32_t leader = t.Members[1];
        t.Leadership = ValidEmployee(leader) ? world.Employees[leader].Leadership : 0;
        int64_t sums[5] = {};
        for (int32_t member : t.Members) {
            if (!ValidEmployee(member))
                continue;
            const TEmployee& person = world.Employees[member];
            sums[0] += person.Programming;
            sums[1] += person.Design;
            sums[2] += person.Graphics;
            sums[3] += person.Hardware;
            sums[4] += person.Research;
        }
        // StudyTime acts as a percentage taken off the skill sums: a sum of 40 with StudyTime 25
        // becomes 30. The floor of 1 also lifts a sum of 0 while the team studies. Leadership is
        // not reduced.
        if (t.StudyTime > 0)
            for (int64_t& sum : sums)
                sum = std::max<int64_t>(sum - sum * t.StudyTime / 100, 1);
        t.Coding = Clamp32(sums[0]);
        t.Design = Clamp32(sums[1]);
        t.Graphics = Clamp32(sums[2]);
        t.Hardware = Clamp32(sums[3]);
        t.Research = Clamp32(sums[4]);
    }
}

bool AddEmployeeToTeam(TWorld& world, int32_t team, int32_t employee, bool asLeader)
{
    if (!ValidTeam(team) || !ValidEmployee(employee))
        return false;
    if (asLeader || TeamSize(world, team) == 0)
        return MakeLeader(world, team, employee);
    return AddMember(world, team, employee);
}

// Joins the target before leaving the source, so a refusal leaves the person where he was. True
// also covers cases with nothing to move, such as a person who is not in the source team; false
// means that the target is invalid or refused.
bool MoveEmployeeToTeam(TWorld& world, int32_t employee, int32_t fromTeam, int32_t toTeam)
{
    if (!ValidTeam(fromTeam) || !ValidEmployee(employee))
        return true;
    if (!ValidTeam(toTeam))
        return false;
    // Moving within one team would only reorder it (and could hand the lead
    // to the next member), so it changes nothing.
    if (fromTeam == toTeam)
        return true;
    TMembers& source = world.GameState.Teams[fromTeam].Members;
    const int32_t slot = MemberSlot(source, employee);
    if (slot == 0)
        return true;
    const int32_t targetSize = TeamSize(world, toTeam);
    bool moved = false;
    // An empty target skips the cached limit, which may stem from former members. Otherwise
    // capacity is tested before AddMember, so a full team brings up only the notice below and not
    // AddMember's as well.
    if (targetSize == 0)
        moved = MakeLeader(world, toTeam, employee);
    else if (MaxTeamSize(world.GameState.Teams[toTeam].Leadership) >= targetSize + 1)
        moved = AddMember(world, toTeam, employee);
    if (!moved) {
        ShowNotice(world.Run, "Team move",
                   "Cannot move employee as the team leader can not handle more employees in the "
                   "team.",
                   NoticeMs);
        return false;
    }
    // If the person led the source team, its next member moves into slot 1 and leads it from now
    // on.
    ShiftMembersUp(source, slot);
    CurrentGameUi().RefillStaffGrids();
    return true;
}

bool RemoveEmployeeFromTeams(TWorld& world, int32_t employee)
{
    if (!ValidEmployee(employee))
        return true;
    // Runs before the team search, so studies are ended even for a person who is in no team.
    EndStudiesOf(world, employee);
    for (int32_t team = 1; team <= TeamCount; ++team) {
        TTeam& t = world.GameState.Teams[team];
        const int32_t size = TeamSize(world, team);
        // The slot does not advance after a removal, because the shift has put the next member
        // into it; advancing would skip that member. The size taken beforehand may then reach
        // freed slots, which hold 0 and are stepped over.
        for (int32_t slot = 1; slot <= size;) {
            if (t.Members[slot] != employee) {
                ++slot;
                continue;
            }
            ShiftMembersUp(t.Members, slot);
            TEmployee& person = world.Employees[employee];
            person.CoolDown = 100;
            person.WorksForPlayer = 0;
            person.Team = 0;
            // Each departure costs the team spirit, but a team at 10 or below loses no more.
            if (t.Spirit > 10)
                t.Spirit -= 5 + world.Random.Next(3);
        }
    }
    return true;
}

int32_t FindBestCandidate(TWorld& world, int32_t workArea, int32_t maxWage, int32_t minLevel,
                          bool onlyBetweenJobs)
{
    const int32_t hqLevel = world.GameState.HqLevel;
    // A low headquarters level hides highly rated people: level 1 allows ratings up to 45, level 2
    // up to 65, and from level 3 the limit is 101.
    const int32_t ratingLimit = hqLevel < 3 ? hqLevel * 20 + 25 : 101;
    int32_t best = 0;
    int64_t bestScore = 0;
    for (int32_t i = 1; i <= MaxEmployees; ++i) {
        const TEmployee& person = world.Employees[i];
        if (SkippedByAgency(person, world.Run.CurrentYear, workArea, maxWage, minLevel,
                            onlyBetweenJobs, ratingLimit))
            continue;
        // Rank 4, programming 6, coding flair 10, age 30 and leadership 20 give 20 + 130 - 30 + 20
        // = 140 before the random bonus.
        int64_t score = person.Rank * 5 + WorkAreaScore(person, workArea);
        score = score - person.Age + person.Leadership;
        // The bonus is a small percentage of the score: a roll of 3 on 200 adds 601 / 100 = 6. It
        // can reorder close candidates, so repeated searches may differ.
        score += (world.Random.Next(7) * score + 1) / 100;
        // The previous result is passed over so that two searches in a row do not offer the same
        // person. On equal scores the lower number stays, and a score of 0 or less never wins.
        if (score > bestScore && i != world.Program.LastBestCandidate) {
            best = i;
            bestScore = score;
        }
    }
    // Also stored when nobody was found. If last time's person was the only match, this search
    // returns 0 and the next one can offer him again.
    world.Program.LastBestCandidate = best;
    return best;
}

int32_t PlayerStaffCount(const TWorld& world)
{
    return static_cast<int32_t>(
        std::count_if(world.Employees.begin(), world.Employees.end(),
                      [](const TEmployee& person) { return person.WorksForPlayer != 0; }));
}

bool IsPlayerRecord(const TEmployee& person)
{
    return UpperCaseText(person.Name.View()).find("*YOU*") != std::string::npos;
}

void TakeOffRivalStaffs(TWorld& world, int32_t employee)
{
    // Blanks the slots in place without closing gaps, so rival staffs, unlike teams, may have
    // empty slots in between.
    for (TCompany& company : world.Companies)
        std::replace(company.Staff.begin(), company.Staff.end(), employee, 0);
}

bool IsFreeCompanySlot(const TWorld& world, int32_t company)
{
    // A name made only of spaces counts as blank too. The company number is not checked here and
    // must lie inside the table.
    return TrimChar(world.Companies[company].Name.View(), ' ').empty();
}

void SettleRivalStaffs(TWorld& world)
{
    // A rival hires a person off the staff his record names only, so a
    // person left on any other staff would end up on two. A free company
    // slot takes part in nothing and employs nobody, and an empty record is
    // nobody: the game puts neither on a staff.
    for (int32_t company = 1; company <= MaxCompanies; ++company) {
        const bool free = IsFreeCompanySlot(world, company);
        for (int32_t& slot : world.Companies[company].Staff) {
            if (!ValidEmployee(slot))
                continue;
            const TEmployee& person = world.Employees[slot];
            // A person whose record names company 3 but who stands on staffs 3 and 7 loses only
            // the slot on 7. Records are read and not changed, so a second run finds nothing more
            // to clear.
            if (free || person.Name.Empty() || person.WorksForPlayer || person.Employer != company)
                slot = 0;
        }
    }
}

int32_t StartOfYearStaff(const TWorld& world)
{
    return PlayerStaffCount(world) + PublishingTeamSize(world) - 1;
}

bool AnyoneOlderThan68(const TWorld& world)
{
    return std::any_of(world.Employees.begin(), world.Employees.end(), [](const TEmployee& person) {
        return person.WorksForPlayer != 0 && person.Age + 1 == RetirementAge;
    });
}

// Lowers only the skill that belongs to the person's profession; publishers and other professions
// lose nothing.
void DecayStaffSkills(TWorld& world)
{
    for (TEmployee& person : world.Employees) {
        if (person.WorksForPlayer == 0)
            continue;
        switch (person.Profession) {
        case epProgrammer:
            if (person.Programming > 3)
                --person.Programming;
            break;
        case epDesigner:
            if (person.Design > 3)
                --person.Design;
            break;
        case epGraphicsArtist:
            if (person.Graphics > 3)
                --person.Graphics;
            break;
        case epHardwareEngineer:
            // Hardware drops by 5 but stops at 35, so 38 becomes 35. The outer test matters:
            // without it the maximum would raise a skill of 20 to 35.
            if (person.Hardware > 35)
                person.Hardware = static_cast<uint8_t>(std::max(person.Hardware - 5, 35));
            break;
        default:
            break;
        }
    }
}

// The years are tested from latest to earliest and the first one reached decides, so the order
// must stay descending: 1995 stops at 1994 and gives 5.
int32_t EraLevel(int32_t year)
{
    if (year >= 2017)
        return 8;
    if (year >= 2007)
        return 7;
    if (year >= 2001)
        return 6;
    if (year >= 1994)
        return 5;
    if (year >= 1989)
        return 4;
    if (year >= 1985)
        return 3;
    if (year >= 1975)
        return 2;
    return 1;
}

bool AboveEraLevel(const TWorld& world, int32_t employee)
{
    // The number is checked before the record is read. In 1990 the era level is 4, so programming
    // 5 is above it and 4 is not.
    return ValidEmployee(employee) &&
           world.Employees[employee].Programming > EraLevel(world.Run.CurrentYear);
}
