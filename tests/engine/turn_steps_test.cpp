// The player's weekly steps on small hand-made worlds: payroll and running
// costs, contracts, study, skill drift and retirement, random bug events and
// the weekly progress of tasks.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/turn/bug_events.h"
#include "engine/turn/contracts_step.h"
#include "engine/turn/payroll_step.h"
#include "engine/turn/project_progress_step.h"
#include "model/code_sets.h"
#include "model/rules/team_rules.h"
#include "model/rules/wage_rules.h"
#include "turn_world_fixture.h"

namespace {

using TurnSteps = TurnWorld;

// --- Payroll -----------------------------------------------------------------------

TEST_F(TurnSteps, PayrollPaysAQuarterOfWageAndPerksAndBooksThem)
{
    struct Case {
        int32_t wage;
        bool car;
        int32_t draw; // the random part of the car
        int64_t cost;
        int32_t perks;
    };
    // The car costs 500 plus the draw. Wage and perks are each divided with the remainder dropped,
    // so 3,999 div 4 is 999 and 999 div 4 is 249.
    const Case cases[] = {
        {3000, true, 0, 875, 125},   // (3000 + 500) div 4, 500 div 4
        {3000, true, 499, 999, 249}, // (3000 + 999) div 4, 999 div 4
        {3, false, 0, 0, 0},         // below 4: nothing
        {4001, false, 0, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wage);
        // Without the reset, the cash and the booked weeks of one case would carry over into the
        // next.
        W().Reset();
        S().Cash = 10000;
        TEmployee& person = Hire(1, "Ann", epProgrammer, c.wage);
        person.FreeCar = c.car;
        draws = {c.draw};
        S().WeekWages[W().Run.CurrentWeek] = 777; // a stale figure is replaced
        PayPlayerCosts(W());
        EXPECT_EQ(S().Cash, 10000 - c.cost);
        // The week's wages hold the whole cost with the perks inside it; WeekPerks repeats the
        // car's part and is not a second charge. In the first case 125 of the 875 is the car.
        EXPECT_EQ(S().WeekWages[W().Run.CurrentWeek], c.cost);
        EXPECT_EQ(S().WeekPerks[W().Run.CurrentWeek], c.perks);
    }
}

TEST_F(TurnSteps, PayrollBooksTeamWagesOnTheTeamsTaskButNotPublishers)
{
    Hire(1, "Coder", epProgrammer, 4000);
    Hire(2, "Seller", epPublisher, 8000);
    Hire(3, "Idle", epDesigner, 400);
    MakeTeam(1, {1, 2});
    MakeProject(7, "Game", pkGame, psNew, 1);
    PayPlayerCosts(W());
    EXPECT_EQ(W().Projects[7].Cost, 1000); // only the programmer's week
    // All three are paid a quarter of their wage, in a team or not. Nothing stops the payment when
    // the cash runs out, so it goes from 0 to -3,100.
    EXPECT_EQ(S().Cash, -(1000 + 2000 + 100));
    EXPECT_GE(player.Count("FiguresChanged"), 1);
}

TEST_F(TurnSteps, PublishingLinesAndBuildingsCost)
{
    S().PublisherBuilding = 1;
    S().PublisherMaxOutput = 6000;
    S().PressLevel = 1;
    S().PublishingLines[1].Running = 1;
    S().PublishingLines[3].Running = 1;
    S().FactoryLevel = 2;
    W().Run.CurrentWeek = 5; // not a building week
    PayPlayerCosts(W());
    // Two lines run, at 6,000 each. The factory adds nothing yet, because buildings are only
    // charged in their own weeks.
    EXPECT_EQ(S().Cash, -12000);
    EXPECT_EQ(S().YearPublishingCost[1990], 12000);
    EXPECT_EQ(S().YearBuildingCost[1990], 0);

    // Cash starts from 0 again so that the second payment can be read on its own: 3,000 for the
    // two lines and 57,500 for the buildings.
    S().Cash = 0;
    S().PressLevel = 4; // factor 50: 3000 x 50 / 100 per line
    W().Run.CurrentWeek = 8;
    PayPlayerCosts(W());
    const int64_t buildings = 2500 + 2 * 25000 + 5000;
    EXPECT_EQ(S().Cash, -(2 * 1500) - buildings);
    EXPECT_EQ(S().YearBuildingCost[1990], buildings);
}

TEST_F(TurnSteps, RivalsPayMonthlyWagesAndMayGoNegative)
{
    TCompany& rival = W().Companies[3];
    rival.Name = "Rival";
    rival.Cash = 1000;
    rival.Staff[1] = 10;
    // Slots 2 and 3 stay empty, and the gap must not end the count: 900 + 300 is taken from 1,000.
    // Unlike the player's weekly quarter, this is the full wage.
    rival.Staff[4] = 11;
    W().Employees[10].Wage = 900;
    W().Employees[11].Wage = 300;
    TCompany& unnamed = W().Companies[4];
    unnamed.Cash = 50;
    // The same employee is on this company's staff, yet it pays nothing: a record without a name
    // is not in use.
    unnamed.Staff[1] = 10;
    PayAICosts(W());
    EXPECT_EQ(rival.Cash, -200);
    EXPECT_EQ(unnamed.Cash, 50);
}

// --- Contracts, study, drift, retirement --------------------------------------------

TEST_F(TurnSteps, RaiseOnTheHiringAnniversaryOnly)
{
    S().GameLevel = 2;
    W().Program.DesktopCheckBoxes.chk_inbox_Emp = true;
    TEmployee& person = Hire(5, "Bob", epDesigner, 2000);
    person.HireYear = 1985;
    person.HireWeek = 30;
    W().Run.CurrentYear = 1986;
    W().Run.CurrentWeek = 29;
    CheckEmployeeContracts(W());
    EXPECT_EQ(person.Wage, 2000);
    W().Run.CurrentWeek = 30;
    CheckEmployeeContracts(W());
    EXPECT_EQ(person.Wage, 2040);
    // The hire year moves on with the raise and so marks this year's raise as given; the repeated
    // call below relies on it.
    EXPECT_EQ(person.HireYear, 1986);
    EXPECT_EQ(MailCount("NOTE : Employee wage"), 1);
    CheckEmployeeContracts(W()); // the same year again: no second raise
    EXPECT_EQ(person.Wage, 2040);
}

TEST_F(TurnSteps, ThePlayersOwnRecordGetsNoRaise)
{
    TEmployee& me = Hire(1, "*you* (Max)", epLeader, 5000);
    // An old hire year would make a raise due for an ordinary employee.
    me.HireYear = 1980;
    CheckEmployeeContracts(W());
    EXPECT_EQ(me.Wage, 5000);
}

TEST_F(TurnSteps, StudyTargetAndWeeklyProgress)
{
    TEmployee& person = Hire(1, "Cleo", epProgrammer, 1000);
    person.Programming = 3;
    person.FlairCoding = 50;
    TTeam& team = MakeTeam(1, {1});
    team.StudyTime = 20; // no task: progress x 98 / 100
    AddStudyPoints(W());
    // The target is the skill squared x 110 + 200, here 3 x 3 x 110 + 200 = 1,190. StudyPoints
    // counts down from it, by 31 in this week.
    EXPECT_EQ(person.StudyPointsTotal, 1190);
    EXPECT_EQ(person.StudyPoints, 1190 - 31);

    // Ten points are fewer than a week's 31, so the skill rises by one and the countdown restarts
    // at the target of the new level, 4 x 4 x 110 + 200 = 1,960. The 21 points left over are not
    // carried into it.
    person.StudyPoints = 10; // the next week certifies
    AddStudyPoints(W());
    EXPECT_EQ(person.Programming, 4);
    EXPECT_EQ(person.StudyPoints, 4 * 4 * 110 + 200);
    EXPECT_EQ(MailCount("Employee got certified"), 1);
}

TEST_F(TurnSteps, CertificationOfAByteSkillStopsAt255)
{
    TEmployee& person = Hire(1, "Lead", epLeader, 1000);
    person.Leadership = 250;
    // One point left means that this week's study is enough to certify. A byte cannot hold more
    // than 255, and a larger sum would wrap round to a small number, so the raise is held there.
    person.StudyPoints = 1;
    person.FlairLeadership = 70;
    MakeTeam(1, {1}).StudyTime = 50;
    AddStudyPoints(W());
    EXPECT_EQ(person.Leadership, 255);
}

TEST_F(TurnSteps, MarketPeopleDriftOnlyInTheirWeeks)
{
    TEmployee& coder = W().Employees[1];
    coder.Profession = epProgrammer;
    coder.Programming = 5;
    coder.Age = 30;
    TEmployee& old = W().Employees[2];
    // Copying the whole record leaves age as the only difference, so the missing gain at 56 can
    // only come from the age.
    old = coder;
    old.Age = 56;
    W().Run.CurrentWeek = 24; // not divisible by 25
    DriftEmployeeSkills(W());
    EXPECT_EQ(coder.Programming, 5);
    W().Run.CurrentWeek = 25; // draws of 0 pass both rolls
    DriftEmployeeSkills(W());
    EXPECT_EQ(coder.Programming, 6);
    EXPECT_EQ(old.Programming, 5);
}

TEST_F(TurnSteps, MarketWagesRiseAtTheYearEnd)
{
    struct Case {
        int32_t year;
        int32_t wage;
        int32_t expected;
    };
    // The figures first drop what is below a full hundred, then apply the rate: 4,999 gives 49 x
    // 110 = 5,390, 20,000 gives 200 x 103 = 20,600 and 20,050 gives 200 x 101 = 20,200. The wage
    // of 45,099 stands still in 1997 and rises in 2000, to 450 x 101 = 45,450.
    const Case cases[] = {
        {1997, 4999, 5390},   {1997, 20050, 20200}, {1997, 45099, 45099},
        {2000, 45099, 45450}, {1997, 20000, 20600}, {1997, 0, 0},
    };
    W().Run.CurrentWeek = 52;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wage);
        W().Run.CurrentYear = c.year;
        W().Employees[9].Wage = c.wage;
        CheckRetirements(W());
        EXPECT_EQ(W().Employees[9].Wage, c.expected);
    }
}

// The yearly raises stop at the one wage bound a saved game may hold, so a
// wage the load takes is never raised into one it refuses.
TEST_F(TurnSteps, YearlyRaisesStopAtTheWageBound)
{
    struct Case {
        const char* name;
        bool staff; // on the player's staff (the contract's raise) or on the job market
        int32_t wage;
    };
    // Each of the two raises is tried from the bound itself, where nothing may be added, and from
    // just below it, where the full raise would overshoot and has to be cut to land exactly on
    // MaxWage.
    const Case cases[] = {
        {"the contract's raise, from the bound", true, MaxWage},
        {"the contract's raise, across the bound", true, MaxWage - 5'000'000},
        {"the job market's rise, from the bound", false, MaxWage},
        {"the job market's rise, across the bound", false, MaxWage - 5'000'000},
    };
    S().GameLevel = 3;
    W().Run.CurrentYear = 2000; // wages above 40,000 rise in years divisible by 4
    W().Run.CurrentWeek = 52;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEmployee& person = Hire(5, "Bob", epDesigner, c.wage);
        // Clearing the flag turns the hired record into one of the job market, which gets its rise
        // from CheckRetirements instead of the contract check.
        person.WorksForPlayer = c.staff ? 1 : 0;
        // Set again for every case, since a raise moves the hire year on. By week 52 of 2000 the
        // anniversary in week 1 has long passed, and the raise is still due.
        person.HireYear = 1999;
        person.HireWeek = 1;
        if (c.staff)
            CheckEmployeeContracts(W());
        else
            CheckRetirements(W());
        EXPECT_EQ(person.Wage, MaxWage);
    }
}

TEST_F(TurnSteps, AgeingAndRetirementOfThePlayersStaff)
{
    W().Run.CurrentWeek = 51;
    TEmployee& elder = Hire(1, "Elder", epProgrammer, 1000);
    elder.Age = 68;
    CheckRetirements(W());
    EXPECT_EQ(elder.Age, 68); // only in week 52

    W().Run.CurrentWeek = 52;
    // The clock does not move between these calls, so each call in week 52 counts as one more year
    // end: 68 becomes 69 with a box shown, then 70, the age of retirement.
    CheckRetirements(W());
    EXPECT_EQ(elder.Age, 69);
    EXPECT_EQ(player.Count("ShowBox"), 1);
    MakeTeam(2, {1});
    CheckRetirements(W());
    EXPECT_EQ(elder.Age, 70);
    // Retiring does more than end the job: the person refuses offers, gets a cool-down of 100 and
    // loses the place in the team.
    EXPECT_EQ(elder.Refuses, 1);
    EXPECT_EQ(elder.CoolDown, 100);
    EXPECT_EQ(S().Teams[2].Members[1], 0);

    TEmployee& future = W().Employees[2];
    future.Age = 20;
    future.MarketYear = W().Run.CurrentYear + 1; // not on the market yet: no ageing
    CheckRetirements(W());
    EXPECT_EQ(future.Age, 20);
}

// The retirement box of a team's last member tells which task now waits for
// someone to be put into the team; a leader who leaves members behind
// leaves a team that goes on, and his box says nothing more.
TEST_F(TurnSteps, TheRetirementBoxOfATeamsLastMemberTellsOfItsWaitingTask)
{
    W().Run.CurrentWeek = 52;
    // At 69 the coming year end brings the age to 70. Ada, Bo and Di all retire in the one call
    // below: the last member of a team with a task, a leader with a colleague, and the last member
    // of a team without a task.
    Hire(1, "Ada Old", epProgrammer, 1000).Age = 69;
    MakeTeam(2, {1}).Name = "Red";
    TProject& game = MakeProject(3, "Game Space Race", pkGame, psNew, 2);
    Hire(4, "Bo Old", epDesigner, 1000).Age = 69;
    Hire(5, "Cy Young", epDesigner, 1000);
    MakeTeam(6, {4, 5});
    MakeProject(7, "Game Moon Race", pkGame, psNew, 6);
    Hire(8, "Di Old", epGraphicsArtist, 1000).Age = 69;
    MakeTeam(9, {8}); // no task

    CheckRetirements(W());
    std::vector<std::string> boxes;
    // Other boxes may be shown in the same call, so only those with this caption are compared.
    // They are expected in the order of the employee records.
    for (const auto& event : player.Events())
        if (event.kind == "ShowBox" && event.caption == "Retirement")
            boxes.push_back(event.text);
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "For age reasons your employee Ada Old have retired\r\nThe team Red has "
                         "nobody left: its task Game Space Race is on hold until you put an "
                         "employee into the team.",
                         "For age reasons your employee Bo Old have retired",
                         "For age reasons your employee Di Old have retired"}));
    // The team keeps its task for whoever is put into it next.
    EXPECT_EQ(TeamSize(W(), 2), 0);
    EXPECT_EQ(S().Teams[2].Task, 3);
    EXPECT_EQ(game.Team, 2);
    // Cy moves up into the first slot, so the team has a leader again and its task goes on.
    EXPECT_EQ(S().Teams[6].Members[1], 5);
}

// The desktop's warning stands in the year before a year end retires
// someone, and only then: what it counts is what the year end does.
TEST_F(TurnSteps, TheRetirementWarningStandsExactlyWhenTheYearEndRetiresSomeone)
{
    struct Case {
        const char* name;
        uint8_t age;
        bool staff;
        int32_t employer; // a rival's company, or 0
        bool retires;
    };
    // Retirement comes on turning 70 and not at any age above it, so someone hired at 72 stays.
    // Only the player's staff counts: neither the job market nor a rival's employee of 69 may
    // raise the warning.
    const Case cases[] = {
        {"the staff at 68", 68, true, 0, false},
        {"the staff at 69", 69, true, 0, true},
        {"the staff at 72, hired old", 72, true, 0, false},
        {"the job market at 69", 69, false, 0, false},
        {"a rival's staff at 69", 69, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        W().Reset();
        SetClock(1990, 52);
        TEmployee& person = Hire(1, "Eve", epProgrammer, 1000);
        person.Age = c.age;
        person.WorksForPlayer = c.staff ? 1 : 0;
        person.Employer = c.employer;
        // The warning has to be read first, because the year end changes the ages and the staff it
        // looks at.
        EXPECT_EQ(AnyoneOlderThan68(W()), c.retires);
        CheckRetirements(W());
        // The job market and rival cases start with WorksForPlayer at 0, so the flag alone would
        // look like a retirement; c.staff rules them out.
        EXPECT_EQ(c.staff && person.WorksForPlayer == 0, c.retires);
    }
}

TEST_F(TurnSteps, TheYearsBeforeALateStartAgeOnlyTheJobMarket)
{
    // The catch-up plays the years before the start year with the founder's
    // record already made; the founder is the age chosen for the start.
    W().Run.CurrentWeek = 52;
    TEmployee& me = Hire(1, "*you* (Max)", epLeader, 0);
    TEmployee& market = W().Employees[2];
    struct Case {
        TGamePhase phase;
        uint8_t playerAge;
        uint8_t marketAge;
    };
    const Case cases[] = {
        {TGamePhase::CatchUp, 20, 31},
        {TGamePhase::Playing, 21, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        // Both ages are set back for each case, since the year end of the case before has already
        // raised them.
        me.Age = 20;
        market.Age = 30;
        W().Run.Phase = c.phase;
        CheckRetirements(W());
        EXPECT_EQ(me.Age, c.playerAge);
        EXPECT_EQ(market.Age, c.marketAge);
    }
}

TEST_F(TurnSteps, ThePlayerIsReplacedAfter95AndTheGameEnds)
{
    W().Run.CurrentWeek = 52;
    TEmployee& me = Hire(1, "*you* (Max)", epLeader, 0);
    me.Age = 94;
    CheckRetirements(W());
    // The first year end brings the age to 95, which is still allowed. The second makes it 96, and
    // that ends the game with a single end screen.
    EXPECT_FALSE(W().Run.TerminateRequested);
    CheckRetirements(W());
    EXPECT_EQ(me.Age, 96);
    EXPECT_TRUE(W().Run.TerminateRequested);
    EXPECT_EQ(player.Count("EndScreen"), 1);
}

// --- Bug events --------------------------------------------------------------------

TEST_F(TurnSteps, ProjectBugPaidOrAddedToTheWork)
{
    TProject& project = MakeProject(1, "Quest", pkGame, psNew, -1);
    project.WorkNeeded = 100000;
    project.Game.WorkLeftProgramming = 1000;
    project.Game.WorkLeftDesign = 1000;
    project.Game.WorkLeftGraphics = 1000;

    // The first draw picks the kind of bug, 5 a major one. The second is added to a fixed part of
    // the cost: 1,234 + 800,000 = 801,234, taken from the cash and booked on the project once the
    // player agrees to pay.
    draws = {5, 1234}; // major bug, random part of the cost
    player.QueueAnswers({true});
    ProjectBugEvent(W(), 1);
    EXPECT_EQ(S().Cash, -(1234 + 800000));
    EXPECT_EQ(project.Cost, 801234);
    EXPECT_EQ(player.Events().back().caption, "Bug!");

    // A draw of 50 falls into the minor range. Refusing to pay turns the bug into more work: 60
    // for programming and 30 each for design and graphics.
    draws = {50}; // minor bug, declined
    player.QueueAnswers({false});
    ProjectBugEvent(W(), 1);
    EXPECT_EQ(project.Game.WorkLeftProgramming, 1060);
    EXPECT_EQ(project.Game.WorkLeftDesign, 1030);
    EXPECT_EQ(project.Game.WorkLeftGraphics, 1030);
    EXPECT_NE(player.Events().back().text.find("a bit longer"), std::string::npos);
}

TEST_F(TurnSteps, PlatformBugNeedsAYoungPowerfulPlayerPlatform)
{
    struct Case {
        const char* name;
        uint8_t playerMade;
        int32_t techLevel;
        int32_t weeksOnMarket;
        int32_t roll; // the draw before 1 is added
        bool bug;
    };
    // The first three cases differ only in the roll and show that the fatal and the error range do
    // not touch. The last three use a fatal roll and break one condition each: tech level 799
    // instead of 800, a platform the player did not make, and 53 weeks on the market.
    const Case cases[] = {
        {"fatal at level 1", 1, 800, 10, 92, true},       // roll 93
        {"below the fatal range", 1, 800, 10, 91, false}, // roll 92: nothing
        {"error", 1, 800, 10, 49, true},                  // roll 50
        {"weak platform", 1, 799, 10, 92, false},
        {"rival platform", 0, 900, 10, 92, false},
        {"old platform", 1, 900, 53, 92, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        W().Reset();
        S().GameLevel = 1;
        TPlatform& p = W().Platforms[4];
        p.Name = "Box";
        p.UnitsSold = 10000;
        p.PlayerMade = c.playerMade;
        p.TechLevel = c.techLevel;
        p.WeeksOnMarket = c.weeksOnMarket;
        p.Appeal = 90;
        draws = {c.roll, 3};
        player.QueueAnswers({true});
        PlatformBugEvent(W());
        // The cool-down starts at zero after the reset and is set only when a bug strikes, so it
        // serves as the sign of one. The 23 is the second draw of 3 on top of 20.
        EXPECT_EQ(p.BugCoolDown != 0, c.bug);
        if (c.bug) {
            EXPECT_EQ(p.BugCoolDown, 23);
        }
    }
}

TEST_F(TurnSteps, DeclinedFatalPlatformBugCutsAppealAndImage)
{
    TPlatform& p = W().Platforms[1];
    p.Name = "Box";
    p.UnitsSold = 20000;
    p.PlayerMade = 1;
    p.TechLevel = 900;
    p.Appeal = 90;
    p.Popularity = 60;
    // The loop variable has to be a reference; a copy would leave the images in the game state at
    // zero.
    for (uint8_t& image : S().HardwareImage)
        image = 40;
    draws = {98};
    player.QueueAnswers({false});
    PlatformBugEvent(W());
    // Refusing costs no money but cuts appeal and popularity to a third, 90 to 30 and 60 to 20,
    // and takes the hardware image from 40 to 11.
    EXPECT_EQ(p.Appeal, 30);
    EXPECT_EQ(p.Popularity, 20);
    EXPECT_EQ(S().HardwareImage[5], 11);
    EXPECT_EQ(S().Cash, 0);
    p.BugCoolDown = 1; // cools down first, then may strike again
    draws = {98};
    player.QueueAnswers({true});
    PlatformBugEvent(W());
    EXPECT_EQ(S().Cash, -(20000 + 30000) * 9);
}

// --- Task progress -----------------------------------------------------------------

// A team its last member left keeps its task, but nobody works it: neither
// work nor freelancers' cost nor the weekly rolls move it. Put someone back
// into the team and it goes on from where it stopped.
TEST_F(TurnSteps, ATaskOfATeamWithNobodyWaitsUntilSomeoneIsPutBack)
{
    struct Case {
        const char* name;
        uint8_t kind;
        uint8_t subKind;
    };
    const Case cases[] = {
        {"a game", pkGame, psNew},
        {"an application core", pkApplication, psSpreadsheet},
        {"a core library", pkResearch, psTextLibrary},
        {"hardware research", pkResearch, ps2DChip},
        {"a peripheral", pkPeripherals, psController},
        {"a platform design", pkPlatform, psNew},
        {"a cost reduction", pkPlatform, psLowerCost},
    };
    // Work grows in WorkDone, or is counted down in WorkNeeded and a game's
    // disciplines.
    const auto progress = [](const TProject& task) {
        // Finished work counts up and open work counts down, so the difference rises in either
        // scheme and one check serves every kind of task. The int64_t on the first operand makes
        // the whole sum 64-bit.
        return int64_t{task.WorkDone} - task.WorkNeeded - task.Game.WorkLeftProgramming -
               task.Game.WorkLeftDesign - task.Game.WorkLeftGraphics;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        W().Reset();
        SetClock(1990, 10);
        S().GameLevel = 1;
        S().Cash = 100000;
        TEmployee& ada = Hire(1, "Ada", epProgrammer, 1000);
        ada.Programming = ada.Design = ada.Graphics = 5;
        ada.Hardware = ada.Research = 50;
        // The sums the retired member left behind.
        TTeam& team = MakeTeam(2, {});
        // These sums are not zero although the team is empty. A step that looked only at them
        // would go on working, so the wait has to come from the missing members.
        team.Coding = team.Design = team.Graphics = 40;
        team.Hardware = team.Research = 60;
        TProject& task = MakeProject(3, "Task", c.kind, c.subKind, 2);
        task.WorkNeeded = 100000;
        task.Game.WorkLeftProgramming = task.Game.WorkLeftDesign = task.Game.WorkLeftGraphics =
            100000;
        task.FreelancersProgramming = 2;
        task.Cost = 100;
        // Taken after the last change to the task. Comparing the raw bytes later shows that no
        // field at all has moved, including the cost and the freelancers.
        const std::vector<char> bytes(reinterpret_cast<const char*>(&task),
                                      reinterpret_cast<const char*>(&task + 1));
        const int64_t before = progress(task);
        for (int week = 0; week < 3; ++week)
            CheckTasks(W());
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), reinterpret_cast<const char*>(&task)));
        EXPECT_EQ(S().Cash, 100000);

        ASSERT_TRUE(AddEmployeeToTeam(W(), 2, 1, false));
        // The team's sums have to be rebuilt from Ada's skills before the week is played, or the
        // step would still use the figures left behind.
        RecomputeTeamStats(W());
        CheckTasks(W());
        EXPECT_GT(progress(task), before);
        EXPECT_EQ(S().Teams[2].Task, 3);
    }
    // A building is the contractor's work, whoever the team field names.
    W().Reset();
    SetClock(1990, 10);
    MakeTeam(2, {});
    TProject& building = MakeProject(3, "Store", pkWarehouse, psConstruction, 2);
    building.WorkNeeded = 1000;
    CheckTasks(W());
    // The team is empty here as well, yet the site gets its basic 84 a week with nothing added by
    // the draw.
    EXPECT_EQ(building.WorkDone, 84);
}

TEST_F(TurnSteps, BuildingFinishesAndIsPaid)
{
    TProject& project = MakeProject(3, "Store", pkWarehouse, psConstruction, 1);
    project.WorkNeeded = 200;
    project.Cost = 50000;
    draws = {32}; // 84 + 32 = 116 a week
    CheckTasks(W());
    EXPECT_EQ(project.WorkDone, 116);
    EXPECT_FALSE(project.Name.Empty());
    // With a draw of 0 the week adds 84, and 116 + 84 is exactly the 200 needed: reaching the
    // target is enough, it need not be passed.
    draws = {0};
    CheckTasks(W());
    EXPECT_TRUE(W().Projects[3].Name.Empty());
    EXPECT_EQ(S().WarehouseLevel, 1);
    EXPECT_EQ(S().Cash, -50000);
    EXPECT_EQ(S().YearBuildingCost[1990], 50000);
    EXPECT_EQ(MailCount("Building finished"), 1);
    CheckTasks(W()); // cleared: nothing more
    EXPECT_EQ(MailCount("Building finished"), 1);
}

TEST_F(TurnSteps, HardwareResearchWithoutResearchersNeverFinishes)
{
    // The member slot is filled, so this is not the case of an empty team. The task stands still
    // because the team's research sum is zero.
    MakeTeam(1, {1});
    TProject& project = MakeProject(1, "*Res* Blit", pkResearch, ps2DChip, 1);
    project.WorkNeeded = 50;
    for (int week = 0; week < 10; ++week)
        CheckTasks(W());
    EXPECT_EQ(project.WorkNeeded, 50);
    S().Teams[1].Research = 10;
    S().ResearchLevel = 2; // 30 a week
    W().Program.DesktopCheckBoxes.chkEvent_HardwareResearch = true;
    // Two weeks at 30 take the remaining work from 50 to 20 and then below zero, which finishes
    // the chip. The clock stays in week 10, so that is the week recorded for it.
    CheckTasks(W());
    CheckTasks(W());
    EXPECT_TRUE(W().Projects[1].Name.Empty());
    EXPECT_EQ(S().BlitterChip.Level, 1);
    EXPECT_EQ(S().BlitterChip.YearMade, 1990);
    EXPECT_EQ(S().BlitterChip.WeekMade, 10);
    EXPECT_TRUE(W().Run.StopFastForward);
}

TEST_F(TurnSteps, ApplicationCoreRaisesItsLevel)
{
    MakeTeam(1, {1}).Coding = 5;
    TProject& project = MakeProject(2, "*App* Sheet", pkApplication, psSpreadsheet, 1);
    // One week of this team's work leaves something over and the second uses it up, so the level
    // must not rise before the second call.
    project.WorkNeeded = 100;
    CheckTasks(W());
    EXPECT_EQ(S().AppLevel[1], 0);
    CheckTasks(W());
    EXPECT_EQ(S().AppLevel[1], 1);
    EXPECT_TRUE(W().Projects[2].Name.Empty());
    EXPECT_FALSE(W().Run.StopFastForward); // the box is not ticked
}

TEST_F(TurnSteps, CostReductionEndsInItsLastWeekAndIsCapped)
{
    TPlatform& target = W().Platforms[6];
    target.Name = "Console";
    target.CostReduction = 130;
    Hire(1, "Eng", epHardwareEngineer, 100).Hardware = 50;
    MakeTeam(1, {1});
    TProject& project = MakeProject(1, "Cheaper", pkPlatform, psLowerCost, 1);
    project.TargetPlatform = 6;
    // For this kind of task the figure is a number of weeks, not an amount of work: seven calls
    // leave it open and the eighth ends it, whatever the engineers achieve.
    project.WorkNeeded = 8;
    for (int week = 1; week <= 7; ++week)
        CheckTasks(W());
    EXPECT_FALSE(project.Name.Empty());
    EXPECT_EQ(project.CostReduction, 7 * 2 * 5); // leader and member roll each week
    CheckTasks(W());
    EXPECT_TRUE(W().Projects[1].Name.Empty());
    // The project has gathered at least 70 by now, and 130 + 70 would be 200; the platform's
    // reduction is held at 140.
    EXPECT_EQ(target.CostReduction, 140);
    EXPECT_EQ(MailCount("Product : Cheaper"), 1);
}

TEST_F(TurnSteps, GameplayQualityMovesTowardsTheFocus)
{
    struct Case {
        uint8_t focus;
        uint8_t start;
        uint8_t after;
    };
    // GF 98 against SQ 50: a gap of 28 raises by 3 a week, up to SQ + 20; GF 40
    // lowers by 5 a week, down to 10.
    const Case cases[] = {{98, 60, 63}, {98, 68, 70}, {40, 30, 25}, {40, 12, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.start));
        TProject& project = MakeProject(1, "Game", pkGame, psNew, -1);
        project.Game.GameplayFocus = c.focus;
        project.Game.StandardQuality = 50;
        project.Game.GameplayQuality = c.start;
        project.Game.NewFeaturesFocus = 0;
        RollProjectQuality(W(), 1);
        EXPECT_EQ(project.Game.GameplayQuality, c.after);
    }
}

TEST_F(TurnSteps, FinishedGameGetsItsScoreRowsAndFreesTheSlot)
{
    struct Case {
        uint8_t score;
        uint8_t progress;
        uint8_t expected;
    };
    // 240 after the additions wraps past 200 and becomes 50; 180 is held at
    // 150; 40 is raised to 50.
    const Case cases[] = {{215, 15, 50}, {155, 15, 150}, {40, 0, 50}, {100, 0, 100}};
    // A progress of 15 brings 25 points in all, so 215 becomes 240 and 155 becomes 180. A progress
    // of 0 adds nothing, which is why 100 stays as it is.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.score));
        W().Reset();
        TProject& project = MakeProject(4, "Hit", pkGame, psNew, -1);
        project.Game.Title = "Hit";
        project.Game.Platform = 2;
        project.Game.Company = 12; // publisher chosen
        project.Game.ReviewScore = c.score;
        project.Game.NewFeaturesProgress = c.progress;
        project.Game.StandardQuality = 50;
        project.Game.GameplayQuality = 50;
        EXPECT_TRUE(FinishGameProject(W(), 4));
        EXPECT_TRUE(W().Projects[4].Name.Empty());
        const int32_t row = W().ReleaseCount[1978];
        // Rows are counted from 1, so the count is also the index of the last game. With a count
        // of 0 the checks below would read a row that holds no game.
        ASSERT_GE(row, 1);
        EXPECT_EQ(W().Games[1978][row].ReviewScore, c.expected);
        EXPECT_EQ(W().Games[1978][row].Title, "Hit");
    }
}

TEST_F(TurnSteps, GameWithoutPublisherWaitsAndAsksAgain)
{
    TProject& project = MakeProject(4, "Orphan", pkGame, psNew, -1);
    project.Game.Title = "Orphan";
    // With no company set, the game cannot be released: the call shows the publisher screen,
    // reports false and leaves the project in its slot for another try.
    EXPECT_FALSE(FinishGameProject(W(), 4));
    EXPECT_FALSE(project.Name.Empty());
    EXPECT_GE(player.Count("GamePublishers"), 1);
    // Stands in for the player's choice. It writes the company while the screen is open, so the
    // same call finds it there afterwards and completes the release.
    player.onTurnScreen = [&](const std::string& screen, int slot) {
        if (screen == "GamePublishers")
            W().Projects[slot].Game.Company = 9999;
    };
    project.Game.PublisherAdvertising = 2;
    EXPECT_TRUE(FinishGameProject(W(), 4));
    EXPECT_TRUE(project.Name.Empty());
    EXPECT_EQ(S().PublishingLines[2].Year, 1978);
    // PublisherAdvertising 2 selects the second publishing line, which then points at the new game
    // by its year and its row in that year.
    EXPECT_EQ(S().PublishingLines[2].Game, W().ReleaseCount[1978]);
    EXPECT_EQ(player.Count("Distribution"), 1);
}

TEST_F(TurnSteps, PlatformDesignAsksForPublishersAndShowsTheFinishScreenEveryWeek)
{
    MakeTeam(1, {1}).Hardware = 100;
    TProject& project = MakeProject(2, "NewBox", pkPlatform, psNew, 1);
    project.WorkNeeded = 150;
    CheckTasks(W());
    EXPECT_EQ(player.Count("ProjectFinished"), 0);
    CheckTasks(W());
    // The first week leaves 50 of the 150 and the second finishes the design. Unlike the finished
    // tasks above, it is not cleared by that, so the third week brings up both screens again.
    CheckTasks(W());
    EXPECT_EQ(player.Count("ProjectFinished"), 2);
    EXPECT_EQ(player.Count("PlatformPublishers"), 2);
}

} // namespace
