// Asking wages and the computer-run companies' hiring and poaching.

#include "world_test_support.h"

#include "engine/rules/asking_wages.h"
#include "model/game_state.h"
#include "model/rules/team_rules.h"
#include "model/rules/wage_rules.h"

namespace {

using worldtest::WorldFixture;

// The expected wages are written out as sums, so each row shows which part of the wage a change in
// the rules has moved.
TEST_F(WorldFixture, AskingWageFollowsProfessionRankAndSkills)
{
    struct Case {
        int profession;
        int rank;
        int programming, design, graphics, flairCoding, leadership, publishing, hardware, research;
        int wage;
    };
    const Case cases[] = {
        // code (50+60)/2=55, s=(150+10+10)/3=56, code=55: 1500+1000+80*10*26
        {1, 10, 5, 1, 1, 60, 40, 1, 1, 1, 1500 + 1000 + 80 * 10 * 26},
        // a weak artist still counts 1 above the floor of 30
        {3, 4, 1, 1, 1, 1, 20, 1, 1, 1, 1500 + 80 * 4 * 1},
        // hardware: hw=(40+1)/2=20, s=(160+80)/3=80, hw=50
        {4, 5, 1, 1, 1, 1, 30, 1, 40, 40, 1500 + 80 * 5 * 21},
        // leader: thresholds 30,40 exceeded by 45: 2 x 25 x 50
        {6, 5, 1, 1, 1, 1, 45, 1, 1, 1, 1500 + 1500 + 2 * 25 * 50},
        // publisher: (1500 + 2 x 30 x 50) x 2 / 3
        {5, 5, 1, 1, 1, 1, 30, 50, 1, 1, (1500 + 3000) * 2 / 3},
    };
    // Every draw returns 0, which makes the wage an exact number that can be compared for
    // equality.
    world->Random.SetScript([](int32_t) { return 0; });
    for (const Case& c : cases) {
        // All cases reuse the same employee, so each skill is written again every time; a field
        // left out would carry over from the row before.
        TEmployee& person = world->Employees[5];
        person.Profession = static_cast<uint8_t>(c.profession);
        person.Rank = static_cast<uint8_t>(c.rank);
        person.Programming = static_cast<uint8_t>(c.programming);
        person.Design = static_cast<uint8_t>(c.design);
        person.Graphics = static_cast<uint8_t>(c.graphics);
        person.FlairCoding = static_cast<uint8_t>(c.flairCoding);
        person.Leadership = static_cast<uint8_t>(c.leadership);
        person.Publishing = static_cast<uint8_t>(c.publishing);
        person.Hardware = static_cast<uint8_t>(c.hardware);
        person.Research = static_cast<uint8_t>(c.research);
        // The table has no column for this skill, so it is held at 1 for every case.
        person.FlairHardware = 1;
        EXPECT_EQ(ComputeAskingWage(*world, 5), c.wage) << "profession " << c.profession;
    }
    // Index 0 stands for nobody and must give 0, not the base of 1500 that starts the other sums.
    EXPECT_EQ(ComputeAskingWage(*world, 0), 0);
}

// Sets up one rival with a single vacancy and six people of the same profession at a wage of 1000,
// so a changed wage reads directly as a percentage: 1020 is a raise of 2%, 1050 one of 5%.
class Poaching : public WorldFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the lines below write into the world it provides.
        WorldFixture::SetUp();
        TCompany& rival = world->Companies[1];
        rival.Name = "Rival";
        rival.FirstYear = 1980;
        rival.GameCount = 30; // room for one
        for (int e = 1; e <= 6; ++e) {
            world->Employees[e].Name = "Person " + std::to_string(e);
            world->Employees[e].Profession = 1;
            world->Employees[e].Wage = 1000;
        }
        world->Employees[1].WorksForPlayer = 1;
        world->GameState.PlayerEmployeeId = 6;
        world->Random.SetScript([](int32_t) { return 0; }); // always person 1
    }
    void TearDown() override
    {
        // The script is cleared while the world is still there, so before the base tear-down.
        world->Random.SetScript(nullptr);
        WorldFixture::TearDown();
    }
};

TEST_F(Poaching, AtLevelOneThePlayersPeopleAreLeftAlone)
{
    world->GameState.GameLevel = 1;
    AILookingForEmployees(*world, 8);
    EXPECT_EQ(world->Employees[1].WorksForPlayer, 1);
    EXPECT_EQ(player.Count("ShowBox"), 0);
}

TEST_F(Poaching, AnOfferRefusedKeepsThePersonAtAHigherWage)
{
    world->GameState.GameLevel = 2;
    player.defaultAnswer = true; // the player keeps him at every offer
    AILookingForEmployees(*world, 8);
    // An assertion that stops the test, because the next lines read the first event and need it to
    // exist.
    ASSERT_GE(player.Count("ShowBox"), 1);
    EXPECT_EQ(player.Events()[0].caption, "Job offer");
    EXPECT_NE(player.Events()[0].text.find("They offer him a monthly salary of 1050$."),
              std::string::npos);
    EXPECT_NE(player.Events()[0].text.find("a monthly salary of 1120$."), std::string::npos);
    EXPECT_EQ(world->Employees[1].WorksForPlayer, 1);
    // A lower bound only: person 1 stays with the player and is drawn again, so further offers in
    // the same call may lift the wage beyond 1120.
    EXPECT_GE(world->Employees[1].Wage, 1120);
}

TEST_F(Poaching, AnOfferTakenMovesThePersonIntoEveryFreeSlot)
{
    world->GameState.GameLevel = 3;
    // Person 6, the player's own employee, leads team 1 and person 1 is a plain member, since
    // leaders get no offers.
    AddEmployeeToTeam(*world, 1, 6, true);
    AddEmployeeToTeam(*world, 1, 1, false);
    player.QueueAnswers({false});
    AILookingForEmployees(*world, 8);
    const TEmployee& lost = world->Employees[1];
    EXPECT_EQ(lost.WorksForPlayer, 0);
    EXPECT_EQ(lost.Employer, 1);
    EXPECT_EQ(lost.CoolDown, 12);
    // He leaves for the 1050 offered, not the 1120 it would have cost to keep him.
    EXPECT_EQ(lost.Wage, 1050);
    EXPECT_EQ(lost.Team, 0);
    // Only the leader is left, so the move also took him off the team's list.
    EXPECT_EQ(TeamSize(*world, 1), 1);
    // With every draw the same, one person fills all ten slots; repeats are allowed, and the wage
    // above shows that he is still raised just once.
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(world->Companies[1].Staff[k], 1);
    EXPECT_EQ(player.Count("ShowBox"), 1);
}

TEST_F(Poaching, NoQuestionDuringCatchUpAndNoneForLeaders)
{
    world->GameState.GameLevel = 2;
    world->Run.Phase = TGamePhase::CatchUp;
    AILookingForEmployees(*world, 8);
    EXPECT_EQ(player.Count("ShowBox"), 0);
    EXPECT_EQ(world->Employees[1].WorksForPlayer, 1);
    // Back to normal play, so that leading a team is the only reason left for the second call to
    // ask nothing.
    world->Run.Phase = TGamePhase::Playing;
    AddEmployeeToTeam(*world, 2, 1, true);
    AILookingForEmployees(*world, 8);
    EXPECT_EQ(player.Count("ShowBox"), 0);
}

TEST_F(Poaching, APersonOnTheMarketFillsTheSmallCompany)
{
    world->GameState.GameLevel = 1;
    world->Employees[1].WorksForPlayer = 0;
    AILookingForEmployees(*world, 8);
    EXPECT_EQ(world->Employees[1].Employer, 1);
    // A hire from the market raises the wage by 2%, once, though he takes ten slots.
    EXPECT_EQ(world->Employees[1].Wage, 1020);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(world->Companies[1].Staff[k], 1);
    AILookingForEmployees(*world, 8); // full: no more hiring
    EXPECT_EQ(world->Employees[1].Wage, 1020);
}

// A wage as large as a save may hold (or larger) is weighed against the
// offer without overflowing: nobody offers less than such a wage, so the
// person stays and the wage is kept.
TEST_F(Poaching, LargeWagesAreWeighedWithoutOverflow)
{
    // 1000000000 fits in 32 bits but three times as much does not, so a percentage worked out by
    // multiplying first would overflow; INT32_MAX has no room even for adding 1.
    const struct {
        int level;
        int32_t wage;
    } cases[] = {{3, 1000000000}, {2, 1000000000}, {3, INT32_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wage);
        world->GameState.GameLevel = static_cast<uint8_t>(c.level);
        world->Employees[1].Wage = c.wage;
        AILookingForEmployees(*world, 8);
        // The count is never reset between cases, so 0 here also covers the earlier ones.
        EXPECT_EQ(player.Count("ShowBox"), 0);
        EXPECT_EQ(world->Employees[1].WorksForPlayer, 1);
        EXPECT_EQ(world->Employees[1].Wage, c.wage);
    }
}

// A rival's raise stops at the one wage bound a saved game may hold.
TEST_F(Poaching, AMarketHireAtTheWageBoundKeepsItsWage)
{
    world->GameState.GameLevel = 1;
    world->Employees[1].WorksForPlayer = 0;
    // Starting at the bound, the usual 2% has nowhere to go, yet the hire itself must still go
    // through.
    world->Employees[1].Wage = MaxWage;
    AILookingForEmployees(*world, 8);
    EXPECT_EQ(world->Employees[1].Employer, 1);
    EXPECT_EQ(world->Employees[1].Wage, MaxWage);
}

// A company slot whose name is blank is free, whatever its blanks: it hires
// nobody, as the staff settling and the consistency check take it; a named
// company hires as before.
TEST_F(Poaching, AFreeCompanySlotHiresNobody)
{
    // The last name has blanks around real letters and so counts as a named company.
    const struct {
        const char* name;
        int32_t employer;
    } cases[] = {{"", 0}, {" ", 0}, {"    ", 0}, {" Rival ", 1}};
    world->GameState.GameLevel = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.name + "'");
        world->Companies[1].Name = c.name;
        // Staff and employer are emptied for each case, so a hire seen below can only come from
        // this call.
        world->Companies[1].Staff = {};
        world->Employees[1].WorksForPlayer = 0;
        world->Employees[1].Employer = 0;
        // Checks first that the shared test for a free slot agrees with the table, so a failure
        // there is not mistaken for one in the hiring.
        ASSERT_EQ(IsFreeCompanySlot(*world, 1), c.employer == 0);
        AILookingForEmployees(*world, 8);
        EXPECT_EQ(world->Employees[1].Employer, c.employer);
        EXPECT_EQ(world->Companies[1].Staff[1], c.employer == 0 ? 0 : 1);
    }
}

TEST_F(WorldFixture, TaskTextNamesTheTeamsTask)
{
    // The name is reached in steps: employee to team 2, team to task 4, task to the project's
    // name.
    world->Employees[3].Team = 2;
    world->Employees[3].Profession = 1;
    world->GameState.Teams[2].Task = 4;
    world->Projects[4].Name = "Space Duel";
    std::string text;
    EmployeeTaskText(*world, 3, text);
    EXPECT_EQ(text, "The employee is attached to the project/task Space Duel. ");
    // Only the profession changes; the team and its task stay set, yet the text now reports no
    // project.
    world->Employees[3].Profession = 5;
    // The same string is passed again, so the text must replace what it held, not be added to it.
    EmployeeTaskText(*world, 3, text);
    EXPECT_EQ(text, "The Employee is not attached to any project at the moment. ");
}

} // namespace
