// The headless game's scripted player acts through the player's commands:
// what a player would be refused, it is refused too.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/program_world.h"
#include "engine/active_player/headless_game.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/rules/team_rules.h"
#include "model/world.h"

namespace {

// Each test plays on the one shared World(), so the fixture resets it both before and after a
// test, and fixes the random seed so that draws repeat. The scripted player is installed as the
// game's UI for the length of a test. The tests then raise a dialog or a screen request on it
// directly and read what it did from the world's records.
class HeadlessPlayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        World().Reset();
        World().Random.SetSeed(3);
        InstallGameUi(&player);
    }
    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture, which is destroyed after
        // TearDown, so it has to be withdrawn here or it would dangle into the next test.
        InstallGameUi(nullptr);
        World().Random.ClearSeed();
        World().Reset();
    }

    // Fills the person's own record only. A team's Members slots are separate, so a test that
    // needs a leader or a member must set them as well; team 0 stands for no team.
    static void Hire(int32_t index, const char* name, int32_t wage, uint8_t team)
    {
        TEmployee& person = World().Employees[index];
        person.Name = name;
        person.WorksForPlayer = 1;
        person.Wage = wage;
        person.Team = team;
    }

    HeadlessPlayerUi player{World()};
};

// Wages of 20000 and 9000 are passed over because they belong to the player and to the leader in
// Members[1]. Of the remaining 5000 and 3000 the higher goes, which is person 3.
TEST_F(HeadlessPlayer, InDebtItLetsTheBestPaidGoWhoIsNeitherThePlayerNorALeader)
{
    Hire(1, "*you* (Sim Player)", 20000, 0);
    Hire(2, "Lead", 9000, 1);
    Hire(3, "Member", 5000, 1);
    Hire(4, "Free", 3000, 0);
    TTeam& team = World().GameState.Teams[1];
    team.Members[1] = 2;
    team.Members[2] = 3;
    World().GameState.Cash = -100;
    EXPECT_FALSE(player.ShowDialogBox("Financial", "You are in debt", false));
    EXPECT_EQ(World().Employees[3].WorksForPlayer, 0);
    // Leaving must also empty the team slot, or the team would still list a person who is no
    // longer on the staff.
    EXPECT_EQ(team.Members[2], 0);
    for (const int32_t kept : {1, 2, 4})
        EXPECT_EQ(World().Employees[kept].WorksForPlayer, 1) << kept;
    // Out of debt, or asked something else, it lets nobody go.
    World().GameState.Cash = 0;
    player.ShowDialogBox("Financial", "You are in debt", false);
    World().GameState.Cash = -100;
    player.ShowDialogBox("Games show", "Buy a stand?", true);
    // Four were hired and one was let go above, so a count of 3 covers both calls at once: cash of
    // exactly 0 is not debt, and the other dialog has no effect even at -100.
    EXPECT_EQ(PlayerStaffCount(World()), 3);
}

TEST_F(HeadlessPlayer, AtTheBankItBorrowsWhatTheCashIsShortOfAsFarAsTheBankLends)
{
    TGameState& state = World().GameState;
    // The loan grows by exactly the shortfall, 155111 + 21039 = 176150, and the cash ends at 0,
    // with no rounding to a larger sum.
    state.Cash = -21039;
    state.Loan = 155111;
    player.OpenScreenFor(TBankScreenRequest{});
    EXPECT_EQ(state.Cash, 0);
    EXPECT_EQ(state.Loan, 155111 + 21039);
    // With room of one step left under the credit maximum of 10,000,000 the
    // bank lends nothing.
    state.Cash = -1000;
    // The shortfall of 1000 would fit into the 50000 still left under the maximum, yet the loan is
    // refused and both figures stay as they were.
    state.Loan = 10000000 - 50000;
    player.OpenScreenFor(TBankScreenRequest{});
    EXPECT_EQ(state.Cash, -1000);
    EXPECT_EQ(state.Loan, 10000000 - 50000);
}

TEST_F(HeadlessPlayer, AFinishedGameIsPublishedInHouseOnlyOnAFreeLine)
{
    TProject& task = World().Projects[5];
    task.Name = "Space Game";
    player.OpenScreenFor(TGamePublishersRequest{5});
    EXPECT_EQ(task.Game.Company, 0) << "no publishing department";
    TGameState& state = World().GameState;
    state.PublisherBuilding = 1;
    state.OpenLines = 2;
    state.PublishingLines[1].Running = 1;
    player.OpenScreenFor(TGamePublishersRequest{5});
    EXPECT_EQ(task.Game.Company, 9999);
    EXPECT_EQ(task.Game.PublisherAdvertising, 2);
    EXPECT_EQ(state.PublishingLines[2].Selected, 5);
}

// The weekly consistency check: a person is on one company's staff at most,
// the one his record names, and on none while he works for the player; a
// free company slot employs nobody, and an empty record is nobody.
TEST_F(HeadlessPlayer, TheConsistencyCheckFindsAPersonOnTwoStaffsOrOnARivalsAndThePlayers)
{
    struct Case {
        const char* name;
        std::function<void(TWorld&)> place; // person 7
        std::vector<std::string> failures;
    };
    // Ends just before the employer, so that a case can add "no company" or "company 3".
    const std::string onCompany2 = "person 7 is on the staff of company 2, but his record names ";
    const Case cases[] = {
        {"in three slots of his employer's staff",
         [](TWorld& w) {
             w.Employees[7].Employer = 2;
             w.Companies[2].Staff = {{7, 0, 7, 7, 0, 0, 0, 0, 0, 0}};
         },
         {}},
        {"in three slots of a staff his record does not name",
         [](TWorld& w) {
             // Three slots on the same staff give one failure, not three.
             w.Companies[2].Staff = {{7, 0, 7, 7, 0, 0, 0, 0, 0, 0}};
         },
         {onCompany2 + "no company"}},
        {"on a rival's staff while his record names another",
         [](TWorld& w) {
             w.Employees[7].Employer = 3;
             w.Companies[2].Staff[5] = 7;
         },
         {onCompany2 + "company 3"}},
        {"on his employer's staff and another",
         [](TWorld& w) {
             // The record matches company 2, so the second staff is reported only as a double
             // entry, without a further mismatch for company 3.
             w.Employees[7].Employer = 2;
             w.Companies[2].Staff[1] = 7;
             w.Companies[3].Staff[4] = 7;
         },
         {"person 7 is on the staffs of companies 2 and 3"}},
        {"on two staffs, employed by neither",
         [](TWorld& w) {
             // The mismatch is expected for the first company found only, followed by the double
             // entry; the order counts because whole lists are compared.
             w.Companies[2].Staff[1] = 7;
             w.Companies[3].Staff[4] = 7;
         },
         {onCompany2 + "no company", "person 7 is on the staffs of companies 2 and 3"}},
        {"working for the player and on a rival's staff",
         [](TWorld& w) {
             w.Employees[7].WorksForPlayer = 1;
             w.Companies[2].Staff[9] = 7;
         },
         {"person 7 works for the player and is on the staff of company 2"}},
        {"working for the player only", [](TWorld& w) { w.Employees[7].WorksForPlayer = 1; }, {}},
        {"on a free company slot's staff, which his record names",
         [](TWorld& w) {
             // Company 4 is given no name in the loop below, which makes it a free slot; the
             // matching employer does not excuse the entry.
             w.Employees[7].Employer = 4;
             w.Companies[4].Staff[1] = 7;
         },
         {"person 7 is on the staff of company 4, a free company slot"}},
        {"an empty record on its employer's staff",
         [](TWorld& w) {
             w.Employees[7].Name = "";
             w.Employees[7].Employer = 2;
             w.Companies[2].Staff[1] = 7;
         },
         {"person 7 is on the staff of company 2, but the record is empty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World().Reset();
        World().Companies[2].Name = "Two";
        World().Companies[3].Name = "Three";
        World().Employees[7].Name = "Seven";
        // Runs after the names are set, because the empty-record case has to blank the name
        // "Seven" again.
        c.place(World());
        std::vector<std::string> found;
        // The blank after the 7 keeps out persons such as 70. The text up to the first ": " is cut
        // off, so the cases list only the message itself.
        for (const std::string& failure : CheckWorldInvariants(World()))
            if (failure.find("person 7 ") != std::string::npos)
                found.push_back(failure.substr(failure.find(": ") + 2));
        EXPECT_EQ(found, c.failures);
    }
}

// The weekly consistency check of the publishing list, as the hiring and the
// leaving keep it: from entry 1 on and once each, the player's own record
// (which stays when he retires from the staff) and people on the staff.
TEST_F(HeadlessPlayer, TheConsistencyCheckFindsAPublishingListTheGameNeverKeeps)
{
    struct Case {
        const char* name;
        std::vector<int32_t> list; // from entry 1
        std::vector<std::string> failures;
    };
    // 1 is the player, retired from the staff; 2 and 3 are on the staff, 4
    // is not, 5 is an empty record.
    const Case cases[] = {
        {"the player and his staff", {1, 2, 3}, {}},
        {"a free entry before a person",
         {1, 0, 2},
         {"publishing entry 3 (person 2) follows a free entry"}},
        {"a person twice", {1, 2, 2}, {"publishing entry 3 (person 2) is listed twice"}},
        {"a person off the staff",
         {1, 4},
         {"publishing entry 2 (person 4) is not on the player's staff"}},
        {"an empty record", {1, 5}, {"publishing entry 2 (person 5) is an empty record"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World().Reset();
        // Person 1 is named as the player but never gets WorksForPlayer, so the first case passes
        // only through the exemption for the player's own record.
        World().GameState.PlayerEmployeeId = 1;
        World().Employees[1].Name = "*you* (Sim Player)";
        // Person 5 is left without a name on purpose. He is off the staff too, but only the empty
        // record is expected to be reported.
        for (int32_t person : {2, 3, 4})
            World().Employees[person].Name = "Person " + std::to_string(person);
        World().Employees[2].WorksForPlayer = World().Employees[3].WorksForPlayer = 1;
        // The first value lands in entry 1, so {1, 0, 2} puts person 2 in entry 3, behind the free
        // entry 2.
        std::copy(c.list.begin(), c.list.end(), World().GameState.PublisherStaff.begin());
        std::vector<std::string> found;
        for (const std::string& failure : CheckWorldInvariants(World()))
            if (failure.find("publishing entry") != std::string::npos)
                found.push_back(failure.substr(failure.find(": ") + 2));
        EXPECT_EQ(found, c.failures);
    }
}

} // namespace
