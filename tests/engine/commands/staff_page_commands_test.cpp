// The staff page's changes: renaming a team, moving a member, changing the
// leader, the study time, paying for faster study and the office check
// before hiring. Team 1: leader 2 (leadership 40, manages 8) with 3 and 6;
// team 2: leader 7 (leadership 0, manages 2) with 8; 1 is the player.

#include "command_fixture.h"
#include "engine/commands/staff_commands.h"
#include "engine/rules/study_prices.h"
#include "engine/views/staff_page_view.h"
#include "model/code_sets.h"
#include "model/rules/finance_rules.h"
#include "model/rules/team_rules.h"

namespace {

// Exercises the changes a player can make on the staff page and checks both the accepted result
// and that a refusal leaves the state alone. The fixture builds two teams in two steps: Hire fills
// in the people and Team enters them in the member slots, after which the team figures are worked
// out from both. The tests then run one command on that staff. Where chance plays a part, a script
// answers with the lowest or highest draw to reach the ends of a range.
class StaffPageCommands : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        Hire(1, "*you* (Ada)", 0, 80);
        Hire(2, "Lead", 1, 40);
        Hire(3, "Coder", 1, 10);
        Hire(6, "Artist", 1, 10);
        Hire(7, "Small lead", 2, 0);
        Hire(8, "Helper", 2, 0);
        Team(1, {2, 3, 6});
        Team(2, {7, 8});
        RecomputeTeamStats(*world);
    }

    // The team number given here must agree with the lists passed to Team, since neither helper
    // updates the other's side.
    void Hire(int32_t index, const char* name, uint8_t team, uint8_t leadership)
    {
        TEmployee& person = world->Employees[index];
        person.Name = name;
        person.WorksForPlayer = 1;
        person.Team = team;
        person.Leadership = leadership;
        person.Profession = epProgrammer;
        person.Programming = 5;
    }
    void Team(int32_t team, std::initializer_list<int32_t> members)
    {
        TTeam& t = world->GameState.Teams[team];
        // Slots count from 1 and the first one is the leader's, so the order of the list decides
        // who leads.
        int32_t slot = 1;
        for (int32_t member : members)
            t.Members[slot++] = member;
        t.Spirit = 50;
        t.Name = "Team " + std::to_string(team);
    }
};

TEST_F(StaffPageCommands, RenamingKeepsTwentyCharacters)
{
    // 25 letters go in and the first 20 stay, without a refusal. Team 3 has no members, which does
    // not prevent a new name.
    ASSERT_TRUE(RenameTeam(*world, 3, "ABCDEFGHIJKLMNOPQRSTUVWXY").Ok);
    EXPECT_EQ(world->GameState.Teams[3].Name.Str(), "ABCDEFGHIJKLMNOPQRST");
    ExpectRefused(RenameTeam(*world, 21, "Too far"), "No team");
}

TEST_F(StaffPageCommands, MovingRefusesLeadersNobodyAndFullTeams)
{
    struct Case {
        const char* name;
        int32_t employee, from, to;
        const char* caption;
    };
    const Case cases[] = {
        {"nobody selected (an empty ID cell)", 0, 1, 3, "No employee Selected"},
        {"not in that team", 8, 1, 3, "No employee Selected"},
        {"the leader", 2, 1, 3, "Cannot move"},
        {"no team chosen", 3, 1, 0, "Choose team"},
        {"the same team", 3, 1, 1, "Choose team"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The people are stored outside GameState, so this comparison covers the teams but would
        // not notice a changed employee record.
        const auto before = BytesOf(world->GameState);
        ExpectRefused(MoveTeamMember(*world, c.employee, c.from, c.to), c.caption);
        EXPECT_TRUE(BytesOf(world->GameState) == before);
    }

    // Team 2's leader manages 2 and has 2: the rule refuses and has told the
    // player; neither team changes and the spirit does not fall.
    const auto before = BytesOf(world->GameState);
    const TCommandResult full = MoveTeamMember(*world, 3, 1, 2);
    EXPECT_FALSE(full.Ok);
    // A refusal without a caption tells the caller that the message has already been given, so it
    // must not show another.
    EXPECT_TRUE(full.Caption.empty());
    EXPECT_TRUE(BytesOf(world->GameState) == before);
}

TEST_F(StaffPageCommands, AMoveLowersTheSourceTeamsSpiritByUpToThree)
{
    // n - 1 is the highest answer Random(n) can give, so the spirit falls by its full 3, from 50
    // to 47. With real draws the result would vary.
    world->Random.SetScript([](int32_t n) { return n - 1; });
    ASSERT_TRUE(MoveTeamMember(*world, 6, 1, 5).Ok);
    world->Random.SetScript(nullptr);
    EXPECT_EQ(TeamSize(*world, 1), 2);
    // Team 5 was empty, so the newcomer takes slot 1 and is its leader from then on.
    EXPECT_EQ(world->GameState.Teams[5].Members[1], 6);
    EXPECT_EQ(world->Employees[6].Team, 5);
    EXPECT_EQ(world->GameState.Teams[1].Spirit, 47);
}

TEST_F(StaffPageCommands, ChangingTheLeaderTakesAMemberBelowTheLeader)
{
    // Slot 0 is no member, slot 1 is the present leader and slot 4 is the first empty one after
    // the three members.
    for (int32_t slot : {0, 1, 4}) {
        const auto before = BytesOf(world->GameState);
        ExpectRefused(ChangeTeamLeader(*world, 1, slot), "Choose team leader");
        EXPECT_TRUE(BytesOf(world->GameState) == before) << slot;
    }
    // Changed without working out the team figures again, so the team's leadership of 60 below
    // shows that ChangeTeamLeader does that itself. Slot 2 holds employee 3.
    world->Employees[3].Leadership = 60;
    ASSERT_TRUE(ChangeTeamLeader(*world, 1, 2).Ok);
    EXPECT_EQ(world->GameState.Teams[1].Members[1], 3);
    EXPECT_EQ(world->GameState.Teams[1].Leadership, 60);
    EXPECT_TRUE(IsTeamLeader(*world, 3));
}

TEST_F(StaffPageCommands, StudyTimeIsAPercent)
{
    ASSERT_TRUE(SetTeamStudyTime(*world, 1, 35).Ok);
    EXPECT_EQ(world->GameState.Teams[1].StudyTime, 35);
    for (int32_t percent : {-5, 105})
        ExpectRefused(SetTeamStudyTime(*world, 1, percent), "Study time");
    EXPECT_EQ(world->GameState.Teams[1].StudyTime, 35);
}

TEST_F(StaffPageCommands, FasterStudyUntilHalfTheCourseAndNeverForNothing)
{
    TEmployee& coder = world->Employees[3];
    struct Case {
        int32_t points, total;
        bool accepted;
    };
    // Points left exactly half the total: accepted; one less: refused; a
    // person not studying has nothing to pay for.
    for (const Case& c : {Case{50, 100, true}, Case{49, 100, false}, Case{100, 100, true},
                          Case{0, 0, false}, Case{0, 100, false}}) {
        coder.StudyPoints = c.points;
        coder.StudyPointsTotal = c.total;
        const TCommandResult check = CheckStudySpeedUp(*world, 3);
        EXPECT_EQ(check.Ok, c.accepted) << c.points << "/" << c.total;
        if (!c.accepted) {
            EXPECT_EQ(check.Caption, "Not possible");
            const int64_t cash = world->GameState.Cash;
            // The command repeats the check itself, so calling it directly neither charges the
            // player nor shortens the course.
            EXPECT_FALSE(SpeedUpStudy(*world, 3, 2, 30).Ok);
            EXPECT_EQ(world->GameState.Cash, cash);
            EXPECT_EQ(coder.StudyPoints, c.points);
        }
    }
    ExpectRefused(CheckStudySpeedUp(*world, 0), "No employee Selected");

    // A programmer of level 5: 5 x 5 x (offer + 1) x 451.
    EXPECT_EQ(StudySpeedPrice(*world, 3, 0), 11275);
    EXPECT_EQ(StudySpeedPrice(*world, 3, 2), 33825);
    coder.StudyPoints = 800;
    coder.StudyPointsTotal = 1000;
    world->GameState.Cash = 10000;
    ASSERT_TRUE(SpeedUpStudy(*world, 3, 2, 30).Ok);
    // The gain of 30 is a percentage of the points left, not of the whole course: 800 - 240 = 560.
    EXPECT_EQ(coder.StudyPoints, 560);
    EXPECT_EQ(world->GameState.Cash, 10000 - 33825) << "paid without a funds check";
}

TEST_F(StaffPageCommands, StudyGainsDrawWithinTheOffersBands)
{
    struct Band {
        int32_t offer, low, high;
    };
    // A draw of 0 gives the low end of an offer's band and n - 1 the high end. The bands do not
    // overlap, so a dearer offer gains more even with the worst draw.
    for (const Band& b : {Band{0, 4, 5}, Band{1, 13, 16}, Band{2, 26, 33}}) {
        TRandom random;
        random.SetScript([](int32_t) { return 0; });
        EXPECT_EQ(StudySpeedGain(random, b.offer), b.low);
        random.SetScript([](int32_t n) { return n - 1; });
        EXPECT_EQ(StudySpeedGain(random, b.offer), b.high);
    }
}

TEST_F(StaffPageCommands, HiringNeedsAFreeOfficePlace)
{
    TGameState& state = world->GameState;
    state.GameLevel = 3;
    state.HqLevel = 1; // 5 places for the 6 people of the teams and the player
    ExpectRefused(CheckOfficeSpace(*world), "Office space");
    // The staff stays the same, so the added office level alone lifts the refusal.
    state.OfficesLevel = 1;
    EXPECT_TRUE(CheckOfficeSpace(*world).Ok);
}

} // namespace
