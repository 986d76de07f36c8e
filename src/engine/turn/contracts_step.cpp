/*
 * Moves the people of the world forward by a week: raises, study, skill drift and the year-end
 * ageing. WorksForPlayer splits them, with raises and retirements for the player's staff and drift
 * and market wages for the rest. Studying teams count each member's StudyPoints down to zero,
 * where Certify raises a skill and StudyTarget sets the next, larger goal. Retire moves a person
 * from one group to the other, so the order inside CheckRetirements decides which year-end rules
 * still reach him. Dialogs are held back while the run is catching up, but the drift and the
 * market wages go on.
 */
#include "engine/turn/contracts_step.h"

#include <algorithm>
#include <string>

#include "engine/turn/market_globals.h"
#include "engine/turn/turn_helpers.h"
#include "engine/turn/turn_step.h"
#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/rules/inbox.h"
#include "model/rules/team_rules.h"
#include "model/rules/wage_rules.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"

namespace {

int32_t StudyFactor(int32_t gameLevel)
{
    if (gameLevel >= 3)
        return 240;
    if (gameLevel == 2)
        return 165;
    return 110;
}

int32_t Squared(int32_t value)
{
    return value * value;
}

// Skills are bytes: a raise stops at 255 instead of wrapping to a low value.
void RaiseSkill(uint8_t& skill, int32_t amount)
{
    skill = static_cast<uint8_t>(std::min(255, skill + amount));
}

// Publishers and leaders have no case of their own, so both study at the pace of their leadership
// flair.
uint8_t StudyFlair(const TEmployee& person)
{
    switch (person.Profession) {
    case epProgrammer:
        return person.FlairCoding;
    case epDesigner:
        return person.FlairDesign;
    case epGraphicsArtist:
        return person.FlairGraphics;
    case epHardwareEngineer:
        return person.FlairHardware;
    default:
        return person.FlairLeadership;
    }
}

// Programming, design and graphics count in single levels, the other three skills in tens. Adding
// 1 or 10 therefore moves the value that StudyTarget squares up by one for every profession, until
// RaiseSkill stops at 255.
void Certify(TEmployee& person)
{
    switch (person.Profession) {
    case epProgrammer:
        RaiseSkill(person.Programming, 1);
        break;
    case epDesigner:
        RaiseSkill(person.Design, 1);
        break;
    case epGraphicsArtist:
        RaiseSkill(person.Graphics, 1);
        break;
    case epHardwareEngineer:
        RaiseSkill(person.Hardware, 10);
        break;
    case epPublisher:
        RaiseSkill(person.Publishing, 10);
        break;
    case epLeader:
        RaiseSkill(person.Leadership, 10);
        break;
    default:
        break;
    }
}

// The members of the team from slot 1 up to the first empty slot.
template <typename Action> void ForEachStudent(TWorld& world, const TTeam& team, Action action)
{
    for (int32_t slot = 1; slot <= TeamMemberCount; ++slot) {
        const int32_t member = team.Members[slot];
        // Members are expected to stand without gaps from slot 1: anyone placed after an empty
        // slot would not study.
        if (member == 0)
            break;
        if (TEmployeeTable::InRange(member))
            action(world.Employees[member]);
    }
}

void StudyWeek(TWorld& world, const TTeam& team, int32_t gameLevel)
{
    ForEachStudent(world, team, [&](TEmployee& person) {
        // Zero means that no goal has been set yet. This has to come before the countdown below,
        // or a new student would fall to zero or less and be certified in the first week.
        if (person.StudyPoints == 0) {
            person.StudyPoints = StudyTarget(person, gameLevel);
            person.StudyPointsTotal = person.StudyPoints;
        }
    });
    ForEachStudent(world, team, [&](TEmployee& person) {
        // The weekly progress grows with the square of the flair. Flair 70 gives w = 11, then 121
        // / 2 = 60; with a task and StudyTime 50 that becomes 30, without a task 60 * 98 / 100 =
        // 58. Flair below 14 gives the minimum w of 2, so 2 points before the percentage.
        const int32_t w = std::max(1, StudyFlair(person) / 7) + 1;
        int32_t progress = w * w;
        if (progress > 1)
            progress /= 2;
        progress = team.Task != 0 ? progress * team.StudyTime / 100 : progress * 98 / 100;
        person.StudyPoints -= progress;
        if (person.StudyPoints > 0)
            return;
        Certify(person);
        AddInboxMail(world.Run, "Employee got certified",
                     person.Name.Str() + " has studied and got certified.");
        // The new goal uses the skill Certify has just raised, so it must follow that call. At
        // level 1 a programmer going from 5 to 6 moves from 25 * 110 + 200 = 2950 to 36 * 110 +
        // 200 = 4160. Points beyond the old goal are not carried over.
        person.StudyPoints = StudyTarget(person, gameLevel);
        person.StudyPointsTotal = person.StudyPoints;
    });
}

// One chance in rand(range) < limit, the way the drift rolls are written.
bool Roll(TRandom& random, int32_t range, int32_t limit)
{
    return random.Next(range) < limit;
}

// Both rolls must succeed, and the second is drawn only after the first. With flair 75 the chance
// is 2 in 25 times 2 in 50, about 0.3 percent a try; a higher flair shortens the second range. A
// skill of 9 or more does not drift.
void DriftLevelSkill(TRandom& random, uint8_t& skill, uint8_t flair)
{
    if (skill < 9 && Roll(random, 25, 2) && Roll(random, 125 - flair, 2))
        skill += 1;
}

// Three tries in ten get past the first draw. Each skill then needs two more rolls of its own, and
// as Next(n) > 3 needs n of at least 5, a skill below 50 never rises here. With hardware 60 and
// flair 75 the chances are 3 in 50 and 2 in 6. A rise is 1 to 5 points, up to 100. Research
// depends on hardware being below 90, but not on whether hardware rose.
void DriftHardware(TRandom& random, TEmployee& person)
{
    if (person.Hardware >= 90 || random.Next(10) <= 6)
        return;
    if (Roll(random, 125 - person.FlairHardware, 3) && random.Next(person.Hardware / 10) > 3)
        person.Hardware = static_cast<uint8_t>(std::min(100, person.Hardware + 1 + random.Next(5)));
    if (Roll(random, 125 - person.FlairHardware, 3) && random.Next(person.Research / 10) > 3)
        person.Research = static_cast<uint8_t>(std::min(100, person.Research + 1 + random.Next(5)));
}

void DriftPublishing(TRandom& random, TEmployee& person)
{
    if (person.Publishing < 90 && random.Next(10) > 6 && Roll(random, 125 - person.Publishing, 3) &&
        random.Next(person.Publishing / 10) > 3)
        person.Publishing =
            static_cast<uint8_t>(std::min(100, person.Publishing + 1 + random.Next(5)));
}

// The last roll tests the flair and not the skill, so a leader with flair below 50 never improves,
// while one with enough flair can start from any skill. A success adds a single point.
void DriftLeadership(TRandom& random, TEmployee& person)
{
    if (person.Leadership < 90 && random.Next(10) > 8 &&
        Roll(random, 125 - person.FlairLeadership, 3) &&
        random.Next(person.FlairLeadership / 10) > 3)
        person.Leadership = static_cast<uint8_t>(std::min(100, person.Leadership + 1));
}

void OneButtonBox(const TGameRun& run, const std::string& header, const std::string& text)
{
    if (!run.CatchingUp())
        ShowBox(header, text, false, false);
}

void TwoButtonBox(const TGameRun& run, const std::string& header, const std::string& text)
{
    if (!run.CatchingUp())
        ShowBox(header, text, true, false);
}

void AgeOneYear(uint8_t& age)
{
    if (age < 255)
        ++age;
}

// A retired person leaves the player's staff, in a team or not: out of every
// team and the publishing department and off the payroll. He refuses the
// player's interviews from then on, but the recruitment agency may place him
// again once his cool-down has run out. The player's own record stays the
// player's and in the department, as he stays managing director.
void Retire(TWorld& world, int32_t index)
{
    RemoveEmployeeFromTeams(world, index);
    if (index != world.GameState.PlayerEmployeeId)
        RemoveFromPublishingTeam(world, index);
    TEmployee& person = world.Employees[index];
    person.WorksForPlayer = 0;
    person.Team = 0;
    person.Refuses = 1;
    person.CoolDown = 100;
}

// A line for each team the person is the last member of whose task then
// waits: the player has to put someone into the team for it to go on.
std::string TasksLeftWaiting(const TWorld& world, int32_t employee)
{
    std::string lines;
    for (int32_t team = 1; team <= TeamCount; ++team) {
        const TTeam& t = world.GameState.Teams[team];
        // A team of one whose first slot holds the person is a team he would leave empty, so this
        // has to be asked while he is still a member.
        if (t.Members[1] != employee || TeamSize(world, team) != 1 ||
            !TProjectTable::InRange(t.Task) || world.Projects[t.Task].Name.Empty())
            continue;
        lines += "\r\nThe team " + t.Name.Str() + " has nobody left: its task " +
                 world.Projects[t.Task].Name.Str() +
                 " is on hold until you put an employee into the team.";
    }
    return lines;
}

// Returns true when the player was replaced (the game ends).
bool AgePlayerEmployee(TWorld& world, int32_t index)
{
    TEmployee& person = world.Employees[index];
    AgeOneYear(person.Age);
    const std::string name = person.Name.Str();
    // Tested for equality after the birthday, so the warning comes once, in the year before the
    // retirement.
    if (person.Age == RetirementAge - 1)
        OneButtonBox(world.Run, "Pending Retirement",
                     "For age reasons your employee " + name + " will retire next year");
    if (person.Age == RetirementAge) {
        // The text is put together before Retire runs, because TasksLeftWaiting finds nothing once
        // the person is out of his teams.
        OneButtonBox(world.Run, "Retirement",
                     "For age reasons your employee " + name + " have retired" +
                         TasksLeftWaiting(world, index));
        Retire(world, index);
    }
    if (!IsPlayerRecord(person))
        return false;
    // For the player's own record, age 93 announces 2 more years, 95 the last year, and from 96 on
    // the result is true and the game ends.
    if (person.Age < 95) {
        OneButtonBox(world.Run, "Retirement",
                     "For age reasons you will be retired in " + std::to_string(95 - person.Age) +
                         " by the board of directors");
    } else if (person.Age == 95) {
        TwoButtonBox(world.Run, "Retirement", "This is your last year as managing director.");
    } else {
        TwoButtonBox(world.Run, "Retirement", "You was replaced as managing director.");
        return true;
    }
    return false;
}

// The wage is cut to whole hundreds before the percentage: 4950 gives 49 * 110 = 5390 and 12000
// gives 120 * 103 = 12360. Above 40000 the 1 percent comes only in years divisible by 4; in other
// years the wage is returned unchanged, odd amount included.
int32_t MarketWageRise(int32_t wage, int32_t year)
{
    const int64_t hundreds = wage / 100;
    if (wage < 5000)
        return BoundedWage(hundreds * 110);
    if (wage <= 20000)
        return BoundedWage(hundreds * 103);
    if (wage <= 40000 || year % 4 == 0)
        return BoundedWage(hundreds * 101);
    return wage;
}

} // namespace

int32_t StudyTarget(const TEmployee& person, int32_t gameLevel)
{
    int32_t skill = 0;
    switch (person.Profession) {
    case epProgrammer:
        skill = person.Programming;
        break;
    case epDesigner:
        skill = person.Design;
        break;
    case epGraphicsArtist:
        skill = person.Graphics;
        break;
    case epHardwareEngineer:
        skill = person.Hardware / 10;
        break;
    case epPublisher:
        skill = person.Publishing / 10;
        break;
    case epLeader:
        skill = person.Leadership / 10;
        break;
    default:
        return 0;
    }
    // A designer with skill 6 at level 2 needs 36 * 165 + 200 = 6140 points, and so does an
    // engineer with hardware 64, which counts as 6. Even a skill of 255 at the highest factor
    // stays far inside 32 bits.
    return Squared(skill) * StudyFactor(gameLevel) + 200;
}

void CheckEmployeeContracts(TWorld& world)
{
    const int32_t level = world.GameState.GameLevel;
    for (TEmployee& person : world.Employees) {
        if (!person.WorksForPlayer || IsPlayerRecord(person))
            continue;
        // The raise is due from the hiring week on in any later year, so a week that was missed is
        // made up for by the next call.
        if (person.HireWeek > world.Run.CurrentWeek || person.HireYear >= world.Run.CurrentYear)
            continue;
        const int32_t oldWage = person.Wage;
        // The raise in percent equals the game level: a wage of 3000 at level 2 becomes 3060. The
        // 64-bit product keeps a large wage from overflowing before it is bounded.
        const int32_t newWage = BoundedWage(int64_t{oldWage} + int64_t{oldWage} * level / 100);
        if (world.Program.DesktopCheckBoxes.chk_inbox_Emp)
            AddInboxMail(world.Run, "NOTE : Employee wage",
                         "FYI : You and " + person.Name.Str() + " agreed on a raise of wage from " +
                             std::to_string(oldWage) + " to " + std::to_string(newWage));
        person.Wage = newWage;
        // From here on HireYear is the year of the last raise; without this the same person would
        // get another raise every remaining week of the year.
        person.HireYear = world.Run.CurrentYear;
    }
}

void AddStudyPoints(TWorld& world)
{
    const int32_t level = world.GameState.GameLevel;
    for (const TTeam& team : world.GameState.Teams)
        if (team.StudyTime > 0)
            StudyWeek(world, team, level);
}

// The week number sets how often each profession gets a try: in weeks 25 and 50 for the three
// development skills, every tenth week for engineers and publishers, and every even week for
// leaders. Staff and people over 55 are left out, and use no random numbers.
void DriftEmployeeSkills(TWorld& world)
{
    for (TEmployee& person : world.Employees) {
        if (person.WorksForPlayer || person.Age > 55)
            continue;
        if (world.Run.CurrentWeek % 25 == 0) {
            if (person.Profession == epProgrammer)
                DriftLevelSkill(world.Random, person.Programming, person.FlairCoding);
            else if (person.Profession == epDesigner)
                DriftLevelSkill(world.Random, person.Design, person.FlairDesign);
            else if (person.Profession == epGraphicsArtist)
                DriftLevelSkill(world.Random, person.Graphics, person.FlairGraphics);
        }
        if (world.Run.CurrentWeek % 10 == 0) {
            if (person.Profession == epHardwareEngineer)
                DriftHardware(world.Random, person);
            else if (person.Profession == epPublisher)
                DriftPublishing(world.Random, person);
        }
        if (world.Run.CurrentWeek % 2 == 0 && person.Profession == epLeader)
            DriftLeadership(world.Random, person);
    }
}

void CheckRetirements(TWorld& world)
{
    if (world.Run.CurrentWeek != 52)
        return;
    // Remembered instead of acted on at once, so that everyone else is still aged and the wages
    // are raised before the end screen.
    bool playerReplaced = false;
    for (int32_t index = 1; index <= MaxEmployees; ++index) {
        TEmployee& person = world.Employees[index];
        if (!person.WorksForPlayer) {
            // People whose MarketYear is still ahead do not age, so they come onto the market at
            // their starting age.
            if (person.MarketYear <= world.Run.CurrentYear)
                AgeOneYear(person.Age);
            continue;
        }
        // The years before a late start pass before the company exists: its
        // founder starts at the age chosen for the start year.
        if (world.Run.CatchingUp())
            continue;
        if (AgePlayerEmployee(world, index))
            playerReplaced = true;
    }
    // Runs after the ageing loop, so someone who has just retired already gets this year's market
    // rise.
    for (TEmployee& person : world.Employees)
        if (!person.WorksForPlayer)
            person.Wage = MarketWageRise(person.Wage, world.Run.CurrentYear);
    if (playerReplaced)
        EndGameWithEndScreen(world.Run);
}
