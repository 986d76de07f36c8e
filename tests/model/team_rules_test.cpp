/*
 * Checks the rules for teams: who may join, lead, move or leave, what skills, cost and spirit come
 * to, and whom a search of the job market finds. The tests write people and teams straight into
 * the shared world, call a rule, then read back the world and what the scripted player recorded. A
 * team is a list of slots counted from 1 whose first slot holds the leader, and it caches his
 * leadership, which sets its size limit. Since the world outlives a test, loops whose cases would
 * disturb each other reset it in between.
 */
#include "model/rules/team_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/rules/warehouse_rules.h"
#include "shared_rules_fixture.h"

namespace {

class TeamRulesTest : public SharedRulesTest {
protected:
    TTeam& Team(int32_t team) { return world.GameState.Teams[team]; }
    TEmployee& Person(int32_t employee) { return world.Employees[employee]; }

    // Puts people 1..n (numbered from `first`) into the team's slots in order
    // and gives the team the cached leadership of its leader.
    void FillTeam(int32_t team, int32_t first, int32_t count, int32_t leadership = 100)
    {
        // Writes the slots directly instead of calling AddEmployeeToTeam, so no size limit applies
        // and a test can set up a full or even an oversized team. The slot, the person's Team and
        // WorksForPlayer are set together because the rules read all three.
        for (int32_t i = 0; i < count; ++i) {
            Team(team).Members[i + 1] = first + i;
            Person(first + i).Team = static_cast<uint8_t>(team);
            Person(first + i).WorksForPlayer = 1;
            Person(first + i).Name.Assign("Person " + std::to_string(first + i));
        }
        // The leadership is stored twice, on the leader and as the team's cached copy. Tests that
        // change just one of the two can tell which one a rule reads.
        Person(first).Leadership = static_cast<uint8_t>(leadership);
        Team(team).Leadership = leadership;
    }

    std::vector<int32_t> Members(int32_t team)
    {
        std::vector<int32_t> members;
        for (int32_t member : Team(team).Members)
            members.push_back(member);
        // Drops the unused slots at the end only. A zero between two members stays in the list, so
        // a rule that leaves a gap fails the comparison.
        while (!members.empty() && members.back() == 0)
            members.pop_back();
        return members;
    }
};

TEST(TeamLimits, MaxTeamSizeTable)
{
    struct Case {
        int32_t leadership, size;
    };
    // Both ends of the bands are listed, since an error would show there: 37 to 39 allow 5 people,
    // 40 to 44 allow 8, 45 to 50 allow 12. From 51 on, each 5 points add 6 people, starting at 17
    // and ending at 71. Values below zero count as the lowest band, and 255, the most a byte can
    // hold, stays at 71.
    const Case cases[] = {
        {-5, 2},  {0, 2},   {36, 2},  {37, 5},  {39, 5},   {40, 8},   {44, 8},  {45, 12},
        {50, 12}, {51, 17}, {55, 17}, {56, 23}, {60, 23},  {61, 29},  {65, 29}, {66, 35},
        {70, 35}, {71, 41}, {75, 41}, {76, 47}, {80, 47},  {81, 53},  {85, 53}, {86, 59},
        {90, 59}, {91, 65}, {95, 65}, {96, 71}, {100, 71}, {255, 71},
    };
    for (Case c : cases)
        EXPECT_EQ(MaxTeamSize(c.leadership), c.size) << c.leadership;
}

TEST_F(TeamRulesTest, FirstPersonOfAnEmptyTeamBecomesLeader)
{
    // The last argument does not ask for leadership, yet the newcomer leads, because the first
    // free slot of an empty team is slot 1.
    EXPECT_TRUE(AddEmployeeToTeam(world, 4, 17, false));
    EXPECT_EQ(Members(4), std::vector<int32_t>{17});
    EXPECT_EQ(Person(17).Team, 4);
    EXPECT_TRUE(IsTeamLeader(world, 17));
}

TEST_F(TeamRulesTest, MemberJoinsUpToTheLeadersLimit)
{
    FillTeam(2, 1, 8, 40); // limit 8: the team is full
    EXPECT_FALSE(AddEmployeeToTeam(world, 2, 50, false));
    // An assertion rather than an expectation, as back() on an empty event list would be
    // undefined.
    ASSERT_EQ(player.Count("ShowNotice"), 1);
    EXPECT_EQ(player.Events().back().caption, "Team full");
    EXPECT_EQ(player.Events().back().text,
              "The team is already full. To be able to add more employees to the team you have to "
              "find a leader with better leadership ability");
    EXPECT_EQ(Members(2).size(), 8u);
    EXPECT_EQ(Person(50).Team, 0);

    // Only the team's cached value is raised; the leader's own record still says 40. That the
    // ninth person now gets in shows that the limit comes from the cache.
    Team(2).Leadership = 45; // limit 12
    EXPECT_TRUE(AddEmployeeToTeam(world, 2, 50, false));
    EXPECT_EQ(Members(2).size(), 9u);
    EXPECT_EQ(Team(2).Members[9], 50);
    EXPECT_EQ(Person(50).Team, 2);
}

TEST_F(TeamRulesTest, AddingAMemberTwiceKeepsOneSlot)
{
    FillTeam(1, 1, 3);
    // Somebody who is already a member counts as a success, so the result is true although no slot
    // was filled.
    EXPECT_TRUE(AddEmployeeToTeam(world, 1, 2, false));
    EXPECT_EQ(Members(1), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(TeamRulesTest, LeaderSwapNeedsLeadershipForTheWholeTeam)
{
    struct Case {
        uint8_t leadership;
        bool swapped;
    };
    // The team has 10 people. A leadership of 44 allows 8 and is refused, 45 allows 12 and is
    // enough.
    for (Case c : {Case{44, false}, Case{45, true}}) {
        world.Reset();
        // Assigning a fresh value keeps the object at the same address, so the pointer installed
        // in SetUp stays valid while the events of the previous case are gone.
        player = TScriptedPlayer();
        FillTeam(3, 1, 10, 90);
        Person(5).Leadership = c.leadership;
        EXPECT_EQ(AddEmployeeToTeam(world, 3, 5, true), c.swapped) << int(c.leadership);
        if (c.swapped) {
            // The two people trade places, slot 5 for slot 1, and nobody else moves.
            EXPECT_EQ(Members(3), (std::vector<int32_t>{5, 2, 3, 4, 1, 6, 7, 8, 9, 10}));
            EXPECT_EQ(Person(1).Team, 3);
            EXPECT_EQ(player.Count("ShowNotice"), 0);
        } else {
            EXPECT_EQ(Members(3), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
            ASSERT_EQ(player.Count("ShowNotice"), 1);
            EXPECT_EQ(player.Events().back().caption, "Leadership problem");
            EXPECT_EQ(player.Events().back().text,
                      "Person 5 do not have the required leadership ability for such a large "
                      "team");
        }
    }
}

TEST_F(TeamRulesTest, LeaderFromOutsideKeepsTheOldLeaderInTheTeam)
{
    FillTeam(1, 1, 3);
    Person(40).Leadership = 60;
    EXPECT_TRUE(AddEmployeeToTeam(world, 1, 40, true));
    // The outsider takes slot 1 and the old leader goes to the first free slot, here 4, instead of
    // dropping out. His leadership of 60 allows 23 people, so the grown team of four fits.
    EXPECT_EQ(Members(1), (std::vector<int32_t>{40, 2, 3, 1}));
    EXPECT_EQ(Person(1).Team, 1);
    EXPECT_EQ(Person(40).Team, 1);
}

TEST_F(TeamRulesTest, MakingTheLeaderLeaderAgainChangesNothing)
{
    FillTeam(1, 1, 3);
    EXPECT_TRUE(AddEmployeeToTeam(world, 1, 1, true));
    EXPECT_EQ(Members(1), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(TeamRulesTest, MovingTheLeaderOutMakesTheSecondMemberLeader)
{
    FillTeam(1, 1, 4, 70);
    FillTeam(2, 10, 2, 70);
    // The arguments are the person, the team he leaves and the team he joins. The later members
    // move up one slot, and person 2 leads simply by arriving in slot 1.
    EXPECT_TRUE(MoveEmployeeToTeam(world, 1, 1, 2));
    EXPECT_EQ(Members(1), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(Members(2), (std::vector<int32_t>{10, 11, 1}));
    EXPECT_EQ(Person(1).Team, 2);
    EXPECT_EQ(player.staffGridRefills, 1);
    // The cached leadership still names the old leader until recomputed.
    Person(2).Leadership = 20;
    EXPECT_EQ(Team(1).Leadership, 70);
    RecomputeTeamStats(world);
    EXPECT_EQ(Team(1).Leadership, 20);
}

TEST_F(TeamRulesTest, MoveIntoAFullTeamIsRefusedAndChangesNothing)
{
    FillTeam(1, 1, 3);
    FillTeam(2, 10, 5, 37); // limit 5, full
    EXPECT_FALSE(MoveEmployeeToTeam(world, 2, 1, 2));
    ASSERT_EQ(player.Count("ShowNotice"), 1);
    EXPECT_EQ(player.Events().back().caption, "Team move");
    EXPECT_EQ(player.Events().back().text,
              "Cannot move employee as the team leader can not handle more employees in the "
              "team.");
    // The target's limit has to be checked before the source is touched; otherwise a refused move
    // would leave the person in neither team.
    EXPECT_EQ(Members(1), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Members(2), (std::vector<int32_t>{10, 11, 12, 13, 14}));
    EXPECT_EQ(Person(2).Team, 1);
    EXPECT_EQ(player.staffGridRefills, 0);
}

TEST_F(TeamRulesTest, MoveIntoAnEmptyTeamMakesALeader)
{
    FillTeam(1, 1, 3);
    // Team 7 has no cached leadership, but an empty team takes its first person without a leader's
    // limit standing in the way.
    EXPECT_TRUE(MoveEmployeeToTeam(world, 3, 1, 7));
    EXPECT_EQ(Members(1), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Members(7), std::vector<int32_t>{3});
    EXPECT_EQ(Person(3).Team, 7);
}

TEST_F(TeamRulesTest, MoveOfSomeoneNotInTheSourceDoesNothing)
{
    FillTeam(1, 1, 3);
    // Person 99 is not in team 1. The result is still true, so a caller can't take true to mean
    // that somebody moved; the unchanged refill count below tells that nobody did.
    EXPECT_TRUE(MoveEmployeeToTeam(world, 99, 1, 2));
    EXPECT_EQ(Members(1), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(Members(2).empty());
    // Within one team nothing moves, the leader stays the leader.
    EXPECT_TRUE(MoveEmployeeToTeam(world, 1, 1, 1));
    EXPECT_EQ(Members(1), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(player.staffGridRefills, 0);
}

TEST_F(TeamRulesTest, LeavingTheCompanyEmptiesTheSlotAndLowersSpirit)
{
    FillTeam(1, 1, 4);
    FillTeam(2, 10, 2);
    Team(1).Spirit = 50;
    Team(2).Spirit = 50;
    // The loss of spirit depends on a draw. With the draw fixed at 2, the team falls from 50 to
    // 43, while team 2, which lost nobody, keeps its 50.
    ScriptRandom(2);
    EXPECT_TRUE(RemoveEmployeeFromTeams(world, 2));
    EXPECT_EQ(Members(1), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(Team(1).Spirit, 43);
    EXPECT_EQ(Team(2).Spirit, 50);
    // A cool down other than zero keeps the person out of FindBestCandidate, as the candidate
    // tests further down show, so he can't be hired back at once.
    EXPECT_EQ(Person(2).CoolDown, 100);
    EXPECT_EQ(Person(2).WorksForPlayer, 0);
    EXPECT_EQ(Person(2).Team, 0);
}

// A study task names its student: one who leaves the staff, from a team or
// from the publishing department, leaves no task naming him. Another
// student's task, and a team's task of the same number, stay.
TEST_F(TeamRulesTest, LeavingTheStaffEndsTheStudentsStudyTasksOnly)
{
    struct Case {
        const char* name;
        // Both ways of leaving have this signature, so one table of function pointers runs the
        // same checks on each.
        bool (*leave)(TWorld&, int32_t);
    };
    const Case cases[] = {
        {"leaving a team", RemoveEmployeeFromTeams},
        {"leaving the publishing department", RemoveFromPublishingTeam},
    };
    // Fills a project slot. The name matters most here: an empty name is how the checks below
    // recognise a task that has ended.
    const auto task = [this](int32_t slot, uint8_t kind, int32_t team) {
        TProject& project = world.Projects[slot];
        project.Name.Assign("Task " + std::to_string(slot));
        project.Kind = kind;
        project.Team = team;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Reset();
        // People 2 and 3 go into team 2, so that the number 2 means both a student and a team. For
        // a study task the Team field holds the student, for a game the team, and a rule that
        // ignores Kind would wrongly end the game in slot 6.
        FillTeam(2, 2, 2);
        world.GameState.PublisherStaff[1] = 2;
        task(1, pkStudy, 2);
        task(4, pkStudy, 3);
        task(5, pkStudy, 2);
        task(6, pkGame, 2);
        Team(2).Task = 6;
        EXPECT_TRUE(c.leave(world, 2));
        // The student's two tasks lie on both sides of another student's task in slot 4, so a
        // search that stops at its first hit would leave slot 5 behind.
        EXPECT_TRUE(world.Projects[1].Name.Empty());
        EXPECT_TRUE(world.Projects[5].Name.Empty());
        EXPECT_EQ(world.Projects[4].Name.Str(), "Task 4");
        EXPECT_EQ(world.Projects[6].Name.Str(), "Task 6");
        EXPECT_EQ(Team(2).Task, 6);
    }
}

TEST_F(TeamRulesTest, SpiritOfTenOrLessIsNotLowered)
{
    // The second value rules out a clamp: if the spirit were merely held at 10 or more, 5 would
    // rise to 10.
    for (int32_t spirit : {10, 5}) {
        world.Reset();
        FillTeam(1, 1, 2);
        Team(1).Spirit = spirit;
        RemoveEmployeeFromTeams(world, 2);
        EXPECT_EQ(Team(1).Spirit, spirit);
    }
}

TEST_F(TeamRulesTest, ShiftInAFullMemberListFreesTheLastSlot)
{
    // All 100 slots are taken, more than the 71 the best leader may have, which works because
    // FillTeam skips the limit. Moving the later members up must not read a slot after the last
    // one, and slot 100 has to be zeroed or its person would be listed twice.
    FillTeam(1, 1, TeamMemberCount);
    ASSERT_EQ(TeamSize(world, 1), 100);
    EXPECT_TRUE(RemoveEmployeeFromTeams(world, 3));
    EXPECT_EQ(TeamSize(world, 1), 99);
    EXPECT_EQ(Team(1).Members[99], 100);
    EXPECT_EQ(Team(1).Members[100], 0);

    // The same check for a move: people 200 to 299 fill team 2, and 250 leaves from slot 51 in the
    // middle.
    FillTeam(2, 200, TeamMemberCount);
    EXPECT_TRUE(MoveEmployeeToTeam(world, 250, 2, 3));
    EXPECT_EQ(TeamSize(world, 2), 99);
    EXPECT_EQ(Team(2).Members[100], 0);
}

TEST_F(TeamRulesTest, RecomputeSumsSkillsNetOfStudyTime)
{
    FillTeam(1, 1, 3, 60);
    for (int32_t i = 1; i <= 3; ++i) {
        Person(i).Programming = 5;
        Person(i).Design = 4;
        Person(i).Graphics = 3;
        Person(i).Hardware = 20;
        Person(i).Research = 1;
    }
    struct Case {
        int32_t studyTime;
        int32_t coding, design, graphics, hardware, research;
    };
    // The study time is a percentage taken off each sum, and the part taken off is rounded down:
    // 50 % of 15 is 7.5, so 7 go and 8 stay. At 100 % the sums stop at 1 instead of 0, and a
    // negative time counts as none.
    const Case cases[] = {
        {0, 15, 12, 9, 60, 3},
        {50, 8, 6, 5, 30, 2}, // 15 - 7, 12 - 6, 9 - 4, 60 - 30, 3 - 1
        {100, 1, 1, 1, 1, 1},
        {-20, 15, 12, 9, 60, 3},
    };
    for (const Case& c : cases) {
        Team(1).StudyTime = c.studyTime;
        RecomputeTeamStats(world);
        EXPECT_EQ(Team(1).Leadership, 60) << c.studyTime;
        EXPECT_EQ(Team(1).Coding, c.coding) << c.studyTime;
        EXPECT_EQ(Team(1).Design, c.design) << c.studyTime;
        EXPECT_EQ(Team(1).Graphics, c.graphics) << c.studyTime;
        EXPECT_EQ(Team(1).Hardware, c.hardware) << c.studyTime;
        EXPECT_EQ(Team(1).Research, c.research) << c.studyTime;
    }
}

TEST_F(TeamRulesTest, RecomputeLeavesEmptyTeamsAndSkipsDamagedSlots)
{
    // Nobody is in team 5, so its figures must survive the recalculation untouched rather than
    // being set to zero.
    Team(5).Coding = 77;
    Team(5).Leadership = 33;
    FillTeam(1, 1, 2);
    Person(1).Programming = 4;
    Person(2).Programming = 6;
    Team(1).Members[3] = 6000; // outside the people table
    Team(1).Members[4] = -1;
    RecomputeTeamStats(world);
    EXPECT_EQ(Team(5).Coding, 77);
    EXPECT_EQ(Team(5).Leadership, 33);
    EXPECT_EQ(Team(1).Coding, 10);
    EXPECT_EQ(TeamWeeklyCost(world, 1), 0);
}

TEST_F(TeamRulesTest, WeeklyCostIsMonthlyWagesAndPerksDividedByFour)
{
    FillTeam(1, 1, 2);
    Person(1).Wage = 1000;
    Person(2).Wage = 2000;
    Person(1).FreeCar = 1;
    Person(2).FreePhone = 1;
    Person(2).FreeComputer = 1;
    // The perks add 750 a month for the car and 400 each for the phone and the computer. With the
    // wages that makes 4550, and the integer division by four gives 1137.
    EXPECT_EQ(TeamWeeklyCost(world, 1), (3000 + 750 + 400 + 400) / 4);
    EXPECT_EQ(TeamWeeklyCost(world, 2), 0);
    // The two wages add up to 4,000,000,000, which is more than 32 bits with a sign can hold, so
    // the sum must be kept in 64 bits. The quarter, 1,000,000,387, fits again.
    Person(1).Wage = 2'000'000'000;
    Person(2).Wage = 2'000'000'000;
    EXPECT_EQ(TeamWeeklyCost(world, 1), (4'000'000'000LL + 1550) / 4);
}

TEST_F(TeamRulesTest, ScaleBySpirit)
{
    struct Case {
        int32_t spirit, value, result;
    };
    // Up to a spirit of 50 the result is value * spirit / 50, so 25 halves the value and 50 leaves
    // it whole. Above 50 the share falls again, down to half at 100. Fractions are cut toward
    // zero, which turns -1.5 into -1, and the two extreme values need a 64-bit product.
    const Case cases[] = {
        {100, 100, 50},
        {51, 51, 50},
        {50, 100, 100},
        {25, 100, 50},
        {25, -3, -1},
        {0, 100, 0},
        {5, 2147483647, 214748364},
        {100, -2147483647 - 1, -1073741824},
    };
    for (Case c : cases) {
        Team(1).Spirit = c.spirit;
        EXPECT_EQ(ScaleBySpirit(world, 1, c.value), c.result) << c.spirit << " " << c.value;
    }
}

TEST_F(TeamRulesTest, TeamQueries)
{
    // Unused slots hold 0, so person 0 would match slot 1 of an empty team unless the rule turns
    // him away first.
    EXPECT_FALSE(IsTeamLeader(world, 0));
    // Empty teams have no task either, but a team without people doesn't count as idle.
    EXPECT_FALSE(HasIdleTeam(world));
    FillTeam(1, 1, 2);
    Team(1).Task = 3;
    EXPECT_FALSE(HasIdleTeam(world));
    FillTeam(2, 5, 1);
    EXPECT_TRUE(HasIdleTeam(world));
    EXPECT_TRUE(IsTeamLeader(world, 5));
    EXPECT_FALSE(IsTeamLeader(world, 2));
    // Team numbers outside the table, here 0 and 21, give a size of zero instead of reading beside
    // it.
    EXPECT_EQ(TeamSize(world, 0), 0);
    EXPECT_EQ(TeamSize(world, 21), 0);
}

TEST_F(TeamRulesTest, StaffCount)
{
    // Records 1 and 5000 are the two ends of the people table, so a loop that starts late or stops
    // early would miss one.
    Person(1).WorksForPlayer = 1;
    Person(5000).WorksForPlayer = 1;
    EXPECT_EQ(PlayerStaffCount(world), 2);
}

// The retirement warning counts whom the next year end retires: the player's
// staff aged 69. The job market, the rivals' staffs and the retired grow old
// too, and are not the player's to lose.
TEST_F(TeamRulesTest, TheRetirementWarningCountsThePlayersStaffAged69Only)
{
    struct Elder {
        int32_t index;
        uint8_t age;
        uint8_t worksForPlayer;
        int32_t employer; // a rival's company, or 0 for the job market
    };
    struct Case {
        const char* name;
        std::vector<Elder> people;
        bool warned;
    };
    const Case cases[] = {
        {"a 68-year-old on the staff", {{10, 68, 1, 0}}, false},
        {"a 69-year-old on the staff", {{10, 69, 1, 0}}, true},
        {"the last record, on the staff at 69", {{5000, 69, 1, 0}}, true},
        {"the player's own record at 69", {{1, 69, 1, 0}}, true},
        {"a 72-year-old on the staff, whom no year end retires", {{10, 72, 1, 0}}, false},
        {"a 69-year-old on the job market", {{4999, 69, 0, 0}}, false},
        {"a 69-year-old on a rival's staff", {{4999, 69, 0, 3}}, false},
        {"a retired 70-year-old", {{4999, 70, 0, 0}}, false},
        {"the only elders on the market, a rival's staff or retired",
         {{10, 40, 1, 0}, {20, 69, 0, 0}, {30, 85, 0, 3}, {40, 70, 0, 0}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the people alone, which is all that these cases write; the rest of the world
        // plays no part in the check.
        for (TEmployee& person : world.Employees)
            person = TEmployee{};
        Person(1).Name.Assign("*you* (Ann)");
        for (const Elder& elder : c.people) {
            Person(elder.index).Age = elder.age;
            Person(elder.index).WorksForPlayer = elder.worksForPlayer;
            Person(elder.index).Employer = elder.employer;
        }
        EXPECT_EQ(AnyoneOlderThan68(world), c.warned);
    }
}

TEST_F(TeamRulesTest, SkillDecayByProfession)
{
    struct Case {
        uint8_t profession;
        uint8_t worksForPlayer;
        uint8_t skill;
        uint8_t after;
    };
    // Programmers, designers and graphics artists lose 1 point, and a programmer at 3 loses
    // nothing. Hardware loses 5 but stops at 35: 100 becomes 95, while 38 would become 33 and is
    // held at 35. Publishers and leaders keep their skill, as does anyone who doesn't work for the
    // player.
    const Case cases[] = {
        {epProgrammer, 1, 3, 3},
        {epProgrammer, 1, 4, 3},
        {epProgrammer, 0, 9, 9},
        {epDesigner, 1, 7, 6},
        {epGraphicsArtist, 1, 10, 9},
        {epHardwareEngineer, 1, 38, 35},
        {epHardwareEngineer, 1, 35, 35},
        {epHardwareEngineer, 1, 36, 35},
        {epHardwareEngineer, 1, 100, 95},
        {epPublisher, 1, 50, 50},
        {epLeader, 1, 50, 50},
    };
    // Each case gets a person of its own, so a single call of DecayStaffSkills covers the whole
    // table. The second loop must start at 1 again and walk the cases in the same order to find
    // them.
    int32_t id = 1;
    for (const Case& c : cases) {
        TEmployee& p = Person(id++);
        p.Profession = c.profession;
        p.WorksForPlayer = c.worksForPlayer;
        p.Programming = p.Design = p.Graphics = p.Hardware = p.Publishing = p.Leadership = c.skill;
    }
    DecayStaffSkills(world);
    id = 1;
    for (const Case& c : cases) {
        const TEmployee& p = Person(id++);
        uint8_t main = c.skill;
        switch (c.profession) {
        case epProgrammer:
            main = p.Programming;
            break;
        case epDesigner:
            main = p.Design;
            break;
        case epGraphicsArtist:
            main = p.Graphics;
            break;
        case epHardwareEngineer:
            main = p.Hardware;
            break;
        case epPublisher:
            main = p.Publishing;
            break;
        default:
            main = p.Leadership;
            break;
        }
        EXPECT_EQ(main, c.after) << "profession " << int(c.profession) << " skill " << int(c.skill);
    }
}

TEST_F(TeamRulesTest, EraLevelBoundaries)
{
    struct Case {
        int32_t year, level;
    };
    for (Case c :
         {Case{1974, 1}, Case{1975, 2}, Case{1984, 2}, Case{1985, 3}, Case{1989, 4}, Case{1993, 4},
          Case{1994, 5}, Case{2001, 6}, Case{2007, 7}, Case{2016, 7}, Case{2017, 8}, Case{2030, 8}})
        EXPECT_EQ(EraLevel(c.year), c.level) << c.year;
    // 1994 belongs to level 5. A skill equal to the level is not above it, so 5 gives false and 6
    // gives true.
    world.Run.CurrentYear = 1994;
    Person(1).Programming = 5;
    EXPECT_FALSE(AboveEraLevel(world, 1));
    Person(1).Programming = 6;
    EXPECT_TRUE(AboveEraLevel(world, 1));
}

class CandidateTest : public TeamRulesTest {
protected:
    void SetUp() override
    {
        // The base has to run first: it resets the world, which would wipe out a year set before
        // it. Draws fixed at 0 take the random bonus out of the scores.
        TeamRulesTest::SetUp();
        world.Run.CurrentYear = 1990;
        ScriptRandom(0);
    }
    // A programmer on the market who passes every filter of Search().
    void Candidate(int32_t id, uint8_t programming)
    {
        TEmployee& p = Person(id);
        p.Profession = epProgrammer;
        p.Programming = programming;
        p.Age = 30;
        p.Leadership = 10;
        p.Wage = 2000;
        p.Rating = 20;
        p.MarketYear = 1990;
    }
    int32_t Search(bool onlyBetweenJobs = false)
    {
        // The fixed terms are a wage of at most 3000 and a level of at least 5. The cases below
        // place people just inside or just outside these two numbers.
        return FindBestCandidate(world, epProgrammer, 3000, 5, onlyBetweenJobs);
    }
};

TEST_F(CandidateTest, NeverTheSamePersonTwiceInARow)
{
    Candidate(10, 9);
    Candidate(20, 7);
    // The search remembers whom it found and skips him the next time. So the weaker person 20
    // comes second, and 10 is found again once 20 is the one to skip.
    EXPECT_EQ(Search(), 10);
    EXPECT_EQ(Search(), 20);
    EXPECT_EQ(Search(), 10);
    EXPECT_EQ(world.Program.LastBestCandidate, 10);
}

TEST_F(CandidateTest, EachFilterExcludesTheBestPerson)
{
    struct Case {
        const char* name;
        void (*spoil)(TEmployee&);
        bool onlyBetweenJobs;
    };
    // Each change breaks a single condition of person 10, who would otherwise win with a level of
    // 9 against 6. Getting 20 therefore proves that this one filter did its work.
    const Case cases[] = {
        {"employed, between jobs only", [](TEmployee& p) { p.Employer = 1; }, true},
        {"works for player", [](TEmployee& p) { p.WorksForPlayer = 1; }, false},
        {"cool down", [](TEmployee& p) { p.CoolDown = 1; }, false},
        {"not on the market yet", [](TEmployee& p) { p.MarketYear = 1992; }, false},
        {"rating above limit", [](TEmployee& p) { p.Rating = 26; }, false},
        {"other profession", [](TEmployee& p) { p.Profession = epDesigner; }, false},
        {"wage above maximum", [](TEmployee& p) { p.Wage = 3001; }, false},
        {"level below minimum", [](TEmployee& p) { p.Programming = 4; }, false},
    };
    for (const Case& c : cases) {
        world.Reset();
        world.Run.CurrentYear = 1990;
        // The previous case found 20, and a remembered person is skipped, so the memory has to be
        // empty before the next search.
        world.Program.LastBestCandidate = 0;
        Candidate(10, 9);
        Candidate(20, 6);
        c.spoil(Person(10));
        EXPECT_EQ(Search(c.onlyBetweenJobs), 20) << c.name;
    }
    // Boundaries that still qualify.
    world.Reset();
    world.Run.CurrentYear = 1990;
    world.Program.LastBestCandidate = 0;
    Candidate(10, 5);
    // One year ahead still counts as being on the market, whereas 1992 was refused above. The
    // rating, the wage and the level sit exactly on their limits, and an employer doesn't matter
    // when people in jobs are welcome too.
    Person(10).MarketYear = 1991;
    Person(10).Rating = 25;
    Person(10).Wage = 3000;
    Person(10).Employer = 3;
    EXPECT_EQ(Search(false), 10);
}

TEST_F(CandidateTest, RatingLimitGrowsWithHeadquarters)
{
    struct Case {
        uint8_t hq;
        int32_t rating;
        int32_t found;
    };
    // The limit is 25 at level 0, 65 at level 2 and 101 at level 3, each shown by the last rating
    // that passes and the first that fails. Level 1 is checked with 45 alone.
    for (Case c : {Case{0, 25, 10}, Case{0, 26, 0}, Case{1, 45, 10}, Case{2, 65, 10},
                   Case{2, 66, 0}, Case{3, 101, 10}, Case{3, 102, 0}}) {
        world.Program.LastBestCandidate = 0;
        world.GameState.HqLevel = c.hq;
        Candidate(10, 9);
        Person(10).Rating = c.rating;
        EXPECT_EQ(Search(), c.found) << int(c.hq) << " " << c.rating;
    }
}

TEST_F(CandidateTest, ScoreOfZeroNeverWinsAndTiesKeepTheFirst)
{
    Candidate(10, 5);
    Person(10).Age = 255; // 100 - 255 + 10 < 0
    // Zero stands for nobody found. The score of person 10 is negative, and a score has to be
    // above zero to win.
    EXPECT_EQ(Search(), 0);
    Candidate(30, 8);
    Candidate(40, 8);
    // Both score 8 * 20 - 30 + 10 = 140, and a later person must beat the best score, not just
    // equal it.
    EXPECT_EQ(Search(), 30);
}

TEST_F(CandidateTest, RandomBonusCanReorderCloseScores)
{
    // Scores 9 * 20 - 30 + 10 = 160 and 7 * 20 - 30 + 45 = 155.
    Candidate(10, 9);
    Candidate(20, 7);
    Person(20).Leadership = 45;
    EXPECT_EQ(Search(), 10);
    // A bonus of 6 % on the second only: 155 + (6 * 155 + 1) div 100 = 164.
    world.Program.LastBestCandidate = 0;
    // Counts the draws. The person with the lower number is scored first, so he gets no bonus and
    // the next one gets 6 %.
    int draw = 0;
    world.Random.SetScript([&draw](int32_t n) {
        EXPECT_EQ(n, 7);
        return draw++ == 0 ? 0 : 6;
    });
    EXPECT_EQ(Search(), 20);
    // One draw for each person who passed the filters, and none for the rest of the table.
    EXPECT_EQ(draw, 2);
    world.Random.SetScript(nullptr);
}

TEST_F(CandidateTest, WorkAreaLevelsOfHardwarePublishingAndLeadershipAreInTens)
{
    TEmployee& p = Person(10);
    p.Profession = epHardwareEngineer;
    p.Hardware = 49;
    p.Rating = 10;
    p.Age = 20;
    // A hardware skill of 49 counts as level 4, the tens digit, so he passes a minimum of 4 and
    // fails one of 5. Without clearing the memory in between, the second search would skip him
    // anyway and prove nothing.
    EXPECT_EQ(FindBestCandidate(world, epHardwareEngineer, 5000, 4, false), 10);
    world.Program.LastBestCandidate = 0;
    EXPECT_EQ(FindBestCandidate(world, epHardwareEngineer, 5000, 5, false), 0);
}

} // namespace
