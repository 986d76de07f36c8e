/*
 * Works out asking wages and lets the computer-run companies hire. AILookingForEmployees goes
 * through the companies that pass TakesPart and draws people for each; a drawn person who works
 * for the player goes to OfferToPlayersEmployee, which uses ComputeAskingWage to decide whether an
 * offer is made, and the others go to HireFromMarket. A hire must keep the person's Employer and
 * the companies' Staff slots in step. The draws share world.Random, so adding, dropping or
 * reordering one changes the results that follow.
 */
#include "engine/rules/asking_wages.h"

#include <algorithm>

#include "model/game_ui.h"
#include "model/project.h"
#include "model/random.h"
#include "model/rules/team_rules.h"
#include "model/rules/wage_rules.h"
#include "model/world.h"

namespace {

constexpr int32_t Publisher = 5;
constexpr int32_t Leader = 6;

bool ValidPerson(int32_t e)
{
    return e >= 1 && e <= MaxEmployees;
}

int32_t FilledStaffSlots(const TCompany& company)
{
    return static_cast<int32_t>(
        std::count_if(company.Staff.begin(), company.Staff.end(), [](int32_t e) { return e > 0; }));
}

// A company takes part when it has started, its slot is in use and its staff is below its room.
// Room is one person per 25 games, held within 1 to 10: 60 games give room for 2, and 10 games
// still give 1.
bool TakesPart(const TWorld& world, int32_t i)
{
    const TCompany& company = world.Companies[i];
    if (company.FirstYear > world.Run.CurrentYear || IsFreeCompanySlot(world, i))
        return false;
    const int32_t room = std::max(1, std::min(10, company.GameCount / 25));
    const int32_t filled = FilledStaffSlots(company);
    return filled < 10 && filled < room;
}

// The person goes into every free slot of the company's staff.
void PutOnStaff(TCompany& company, int32_t e)
{
    for (int32_t& slot : company.Staff)
        if (slot <= 0)
            slot = e;
}

void TakeOffStaff(TWorld& world, TEmployee& person, int32_t e)
{
    // An Employer outside the company range means there is no staff list to clear, and the check
    // also guards the index below.
    if (person.Employer < 1 || person.Employer > MaxCompanies)
        return;
    // PutOnStaff may have given the person several slots, so the loop clears each match instead of
    // stopping at the first.
    for (int32_t& slot : world.Companies[person.Employer].Staff)
        if (slot == e)
            slot = 0;
}

// A draw of 1 .. rows - 2, the people of the grid.
int32_t DrawPerson(TRandom& random, int32_t peopleRows)
{
    return 1 + random.Next(peopleRows - 2);
}

int32_t LastPerson(int32_t peopleRows)
{
    return std::clamp(peopleRows - 2, 1, MaxEmployees);
}

// Levels 2 and 3 look through the player's staff for someone to approach.
int32_t SearchPlayerStaff(TWorld& world, int32_t c, int32_t peopleRows)
{
    const int32_t level = world.GameState.GameLevel;
    // k limits the search: starting at 40 allows at most 11 passes at level 2, starting at 0
    // allows 51 at the other levels.
    int32_t k = level == 2 ? 40 : 0;
    int32_t x = c;
    for (;;) {
        if (x != world.GameState.PlayerEmployeeId && ValidPerson(x) &&
            world.Employees[x].WorksForPlayer != 0) {
            c = x;
            k = 51;
        }
        ++k;
        x = DrawPerson(world.Random, peopleRows);
        if (k > 50 || world.Employees[std::clamp(x, 1, MaxEmployees)].WorksForPlayer != 0)
            return c;
    }
}

// Returns true when the player lost the person to company i.
bool OfferToPlayersEmployee(TWorld& world, int32_t i, int32_t c)
{
    TEmployee& person = world.Employees[c];
    const int32_t level = world.GameState.GameLevel;
    // Percent needed to keep the person. At level 2 it is 12, so on a wage of 4000 the rival
    // offers 4200 and keeping costs 4480.
    const int32_t raise = 6 * level;
    // Wages are raised in 64 bits and held within the wage bound on the way
    // back, so a large wage cannot overflow; smaller wages give the same
    // figures.
    const auto raised = [&](int32_t percent) {
        return BoundedWage(int64_t{person.Wage} + int64_t{person.Wage} * percent / 100);
    };
    // The higher the level, the lower the asking wage that makes an offer tempting. With a wage of
    // 4000 at level 2, 2400 is added, so asking for more than 1600 is enough. This is computed
    // before the exclusions below, so its random draws are used up even for leaders and
    // publishers.
    const bool tempting =
        int64_t{person.Wage} * 30 * level / 100 + ComputeAskingWage(world, c) > person.Wage;
    if (!tempting || IsTeamLeader(world, c) || person.Profession == Publisher ||
        world.Run.CatchingUp())
        return false;
    std::string task;
    EmployeeTaskText(world, c, task);
    // raised() reads the current wage, so the text must be built before either branch below
    // changes it.
    const std::string text = "Your employee " + person.Name.Str() + " got a new job offer" +
                             "\r\n" + "They offer him a monthly salary of " +
                             std::to_string(raised(5)) + "$. " + "\r\n" + task + "\r\n" +
                             "You can keep the employee by offering a monthly salary of " +
                             std::to_string(raised(raise)) + "$." + "\r\n" + " Keep employee ?";
    // A true answer keeps the person at the higher wage. Otherwise the person leaves the teams,
    // gets a CoolDown of 12 and joins company i.
    if (ShowBox("Job offer", text, true, true)) {
        person.Wage = raised(raise);
        return false;
    }
    person.Wage = raised(5);
    RemoveEmployeeFromTeams(world, c);
    person.WorksForPlayer = 0;
    person.CoolDown = 12;
    person.Employer = i;
    person.Team = 0;
    PutOnStaff(world.Companies[i], c);
    return true;
}

void HireFromMarket(TWorld& world, int32_t i, int32_t c)
{
    TEmployee& person = world.Employees[c];
    // The hire goes ahead only on a draw of 0 or 1, out of 0 to 3 at level 1 and out of 0 to 11 at
    // level 3.
    if (world.Random.Next(4 * world.GameState.GameLevel) >= 2)
        return;
    person.Wage = BoundedWage(int64_t{person.Wage} + int64_t{person.Wage} * 2 / 100);
    person.WorksForPlayer = 0;
    // Must run before Employer is overwritten, since it finds the old staff list through it.
    TakeOffStaff(world, person, c);
    person.Employer = i;
    person.Team = 0;
    PutOnStaff(world.Companies[i], c);
}

} // namespace

int32_t ComputeAskingWage(TWorld& world, int32_t e)
{
    if (!ValidPerson(e))
        return 0;
    const TEmployee& p = world.Employees[e];
    int32_t code = (p.Programming * 10 + p.FlairCoding) / 2;
    int32_t hw = (p.Hardware + p.FlairHardware) / 2;
    // Bound of the two experience-independent draws for publishers and leaders; it grows by 100 a
    // year, so 1986 gives 1000.
    const int32_t range = (world.Run.CurrentYear - 1976) * 100;
    int32_t wage = 1500 + world.Random.Next(500);
    if (p.Leadership > 30)
        wage += (p.Leadership - 30) * 100;
    if (p.Profession == Publisher)
        wage += (p.Publishing - 20) * 50;
    if (p.Profession == Publisher || p.Profession == Leader) {
        if (p.Profession == Publisher)
            wage += (p.Publishing - 20) * 50;
        // Each threshold passed adds the full amount again. Leadership 55 passes 30, 40 and 50,
        // which adds 3 * 35 * 50 = 5250.
        for (int threshold = 30; threshold <= 90; threshold += 10)
            if (p.Leadership > threshold)
                wage += (p.Leadership - 20) * 50;
        wage += world.Random.Next(range) + world.Random.Next(range);
        // Cuts the whole sum so far, the starting wage included, not just the publishing part.
        if (p.Profession == Publisher)
            wage = wage * 2 / 3;
    }
    if (p.Profession >= 1 && p.Profession <= 3) {
        // A row per profession: its own skill weighs three times each of the others. For
        // profession 1 with 60, 30 and 30, s is (1800 + 300 + 300) / 3 = 800.
        static constexpr int32_t weights[3][3] = {{30, 10, 10}, {10, 30, 10}, {10, 10, 30}};
        const int32_t* w = weights[p.Profession - 1];
        const int32_t s = (p.Programming * w[0] + p.Design * w[1] + p.Graphics * w[2]) / 3;
        // The floor of 30 keeps code - 29 at 1 or more, so weak skills cannot turn the rank term
        // negative.
        code = std::max((code + s) / 2, 30);
        wage += (80 + world.Random.Next(20)) * p.Rank * (code - 29);
    }
    if (p.Profession == 4) {
        // With Hardware 60, FlairHardware 40 and Research 30, s is 100, hw goes from 50 to 75, and
        // the rank term is multiplied by 46.
        const int32_t s = (p.Hardware * 4 + p.Research * 2) / 3;
        hw = std::max((hw + s) / 2, 30);
        wage += (80 + world.Random.Next(20)) * p.Rank * (hw - 29);
    }
    return wage;
}

void EmployeeTaskText(const TWorld& world, int32_t e, std::string& text)
{
    // Stays as the answer whenever a check below fails: no such person, a publisher, no valid
    // team, or a team without a project in range.
    text = "The Employee is not attached to any project at the moment. ";
    if (!ValidPerson(e))
        return;
    const TEmployee& person = world.Employees[e];
    if (person.Profession == Publisher || person.Team < 1 || person.Team > TeamCount)
        return;
    const int32_t task = world.GameState.Teams[person.Team].Task;
    if (task >= 1 && task <= MaxProjects)
        text = "The employee is attached to the project/task " + world.Projects[task].Name.Str() +
               ". ";
}

void AILookingForEmployees(TWorld& world)
{
    AILookingForEmployees(world, world.Database.list_people.RowCount());
}

void AILookingForEmployees(TWorld& world, int32_t peopleRows)
{
    // DrawPerson needs at least 3 rows, or its random bound would fall to 0 or less.
    if (peopleRows < 3)
        return;
    const int32_t level = world.GameState.GameLevel;
    for (int32_t i = 1; i <= MaxCompanies; ++i) {
        if (!TakesPart(world, i))
            continue;
        for (int32_t attempt = 1; attempt <= 30 * level + 1; ++attempt) {
            int32_t c = DrawPerson(world.Random, peopleRows);
            // A record marked "*you*" is swapped for one between 299 below and 100 above it, held
            // within the people range.
            if (world.Employees[c].Name.View().find("*you*") != std::string_view::npos)
                c = std::clamp(c + 100 - world.Random.Next(400), 1, LastPerson(peopleRows));
            if (world.Employees[c].Employer == i)
                continue;
            if (level >= 2)
                c = SearchPlayerStaff(world, c, peopleRows);
            // A record without a person behind it cannot be hired.
            if (world.Employees[c].Name.Empty())
                continue;
            if (world.Employees[c].WorksForPlayer != 0) {
                // At level 1 the player's people are left alone.
                if (level == 1)
                    continue;
                // Winning a person from the player ends this company's search; after a refusal or
                // a market hire it goes on with the next attempt.
                if (OfferToPlayersEmployee(world, i, c))
                    break;
                continue;
            }
            HireFromMarket(world, i, c);
        }
    }
}
