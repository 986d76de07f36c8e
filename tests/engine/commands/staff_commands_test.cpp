// Letting an employee go. Team 1 has the leader 2 and the members 3 and 6;
// 4 works for the player in no team, 5 for nobody, and 1 is the player.

#include "engine/commands/staff_commands.h"

#include "command_fixture.h"
#include "model/rules/team_rules.h"

namespace {

class StaffCommands : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        Hire(1, "*you* (Sim Player)", 0);
        Hire(2, "Lead", 1);
        Hire(3, "Member", 1);
        Hire(6, "Other", 1);
        Hire(4, "Free", 0);
        world->Employees[5].Name = "Outsider";
        TTeam& team = world->GameState.Teams[1];
        team.Members[1] = 2;
        team.Members[2] = 3;
        team.Members[3] = 6;
        team.Spirit = 50;
        RecomputeTeamStats(*world);
    }

    void Hire(int32_t index, const char* name, uint8_t team)
    {
        TEmployee& person = world->Employees[index];
        person.Name = name;
        person.WorksForPlayer = 1;
        person.Team = team;
        person.Programming = static_cast<uint8_t>(10 * index);
    }
};

TEST_F(StaffCommands, RefusalsLeaveStaffAndTeamsAsTheyWere)
{
    struct Case {
        int32_t employee;
        const char* caption;
    };
    const Case cases[] = {{0, "No employee Selected"},
                          {MaxEmployees + 1, "No employee Selected"},
                          {5, "No employee Selected"},
                          {1, "No possible"},
                          {2, "Not possible"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.employee);
        const auto people = BytesOf(world->Employees);
        const auto state = BytesOf(world->GameState);
        ExpectRefused(FireEmployee(*world, c.employee), c.caption);
        EXPECT_TRUE(BytesOf(world->Employees) == people);
        EXPECT_TRUE(BytesOf(world->GameState) == state);
    }
}

TEST_F(StaffCommands, AMemberLeavesTheTeamAndTheCompany)
{
    ASSERT_TRUE(FireEmployee(*world, 3).Ok);
    const TTeam& team = world->GameState.Teams[1];
    EXPECT_EQ(team.Members[1], 2);
    EXPECT_EQ(team.Members[2], 6);
    EXPECT_EQ(team.Members[3], 0);
    const TEmployee& gone = world->Employees[3];
    EXPECT_EQ(gone.WorksForPlayer, 0);
    EXPECT_EQ(gone.Team, 0);
    EXPECT_EQ(gone.CoolDown, 100);
    EXPECT_LT(team.Spirit, 50);
    // The team's figures are those of the people left.
    EXPECT_EQ(team.Coding, 20 + 60);
}

TEST_F(StaffCommands, SomeoneInNoTeamLeavesTheCompany)
{
    const auto teams = BytesOf(world->GameState.Teams);
    ASSERT_TRUE(FireEmployee(*world, 4).Ok);
    EXPECT_EQ(world->Employees[4].WorksForPlayer, 0);
    EXPECT_TRUE(BytesOf(world->GameState.Teams) == teams);
}

// A publisher let go leaves the publishing list as from the department's
// page: kept there he would count in its skill with nobody paying him, and a
// load would drop him.
TEST_F(StaffCommands, APublisherLeavesThePublishingDepartment)
{
    world->Employees[7].Name = "Publisher";
    world->Employees[7].WorksForPlayer = 1;
    auto& department = world->GameState.PublisherStaff;
    department[1] = 1;
    department[2] = 4;
    department[3] = 7;
    ASSERT_TRUE(FireEmployee(*world, 4).Ok);
    EXPECT_EQ(world->Employees[4].WorksForPlayer, 0);
    EXPECT_EQ(department[1], 1);
    EXPECT_EQ(department[2], 7);
    EXPECT_EQ(department[3], 0);
}

} // namespace
