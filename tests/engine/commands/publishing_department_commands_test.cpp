// The publishing department page's changes: buying lines, the two upgrades,
// starting and stopping lines, products on lines, firing publishing staff
// and selling the department. Refused changes leave the world as it was.

#include <string>

#include "command_fixture.h"
#include "engine/commands/publishing_commands.h"
#include "engine/rules/publishing_prices.h"
#include "engine/views/publisher_page_view.h"
#include "model/rules/warehouse_rules.h"

namespace {

// The fixture gives a small department in 1995 with one line, both upgrade levels at 1 and ample
// cash; tests add staff and change the fields they need. The commands share one game state: staff
// skill limits the lines that can be bought and the people who can be fired, building costs are
// booked under the current year, and running lines block the sale. Refusals are checked by
// comparing the bytes of the state before and after.
class PublishingDepartment : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        world->Run.CurrentYear = 1995;
        TGameState& state = world->GameState;
        state.PublisherBuilding = 1;
        state.OpenLines = 1;
        state.PublisherLevel = 1;
        state.PressLevel = 1;
        state.Cash = 10000000;
    }

    // Publishing staff in entries 1.. with these publishing skills (people
    // 101..); the staff skill is the sum of the tenths.
    void Staff(std::initializer_list<int> skills)
    {
        // Staff entries start at 1, so the first person is 101 in entry 1, the second 102 in entry
        // 2, and so on.
        int32_t entry = 1;
        for (int skill : skills) {
            const int32_t person = 100 + entry;
            world->Employees[person].Name = "Pub " + std::to_string(entry);
            world->Employees[person].Publishing = static_cast<uint8_t>(skill);
            world->Employees[person].WorksForPlayer = 1;
            // The entry moves on only here, after the person's number and name have been made from
            // it.
            world->GameState.PublisherStaff[entry++] = person;
        }
    }
};

TEST(PublishingFigures, PricesValuesAndLinesTheStaffRuns)
{
    // The price rises with the year: 75,000 more over the 15 years from 1980 to 1995, or 5,000 a
    // year on average.
    EXPECT_EQ(NewLinePrice(1995), 625000);
    EXPECT_EQ(NewLinePrice(1980), 550000);

    struct Sale {
        uint8_t building, output, lines;
        int64_t value;
    };
    // The first row matches the department sold in the selling test below, so both must give
    // 4,100,000. The last row shows that a state with building 0 still gets a value.
    for (const Sale& s : {Sale{2, 3, 2, 4100000}, Sale{1, 1, 1, 1300000}, Sale{3, 4, 4, 6400000},
                          Sale{0, 2, 1, 1500000}}) {
        TGameState state{};
        state.PublisherBuilding = s.building;
        state.PublisherLevel = s.output;
        state.OpenLines = s.lines;
        EXPECT_EQ(DepartmentSaleValue(state), s.value) << int(s.building) << int(s.output);
    }

    struct Run {
        int32_t skill, lines;
    };
    // The rows sit on both sides of each step: skill 1 to 15 runs one line, 16 to 40 two, 41 to 70
    // three and from 71 four. Zero or less runs none.
    for (const Run& r : {Run{-1, 0}, Run{0, 0}, Run{1, 1}, Run{15, 1}, Run{16, 2}, Run{40, 2},
                         Run{41, 3}, Run{70, 3}, Run{71, 4}})
        EXPECT_EQ(LinesStaffCanRun(r.skill), r.lines) << r.skill;

    // The cost falls by half a dollar a level down to $0.5 at level 4, and higher levels such as 7
    // stay there.
    for (auto [level, text] :
         {std::pair{1, "$2"}, {2, "$1.5"}, {3, "$1"}, {4, "$0.5"}, {7, "$0.5"}})
        EXPECT_EQ(MediaCostText(level), text) << level;
}

TEST_F(PublishingDepartment, BuyingALineRefusesWithTheReasonsAndOtherwisePays)
{
    const std::string staff = "You need more employees to open more lines. ";
    const std::string department =
        "You need to upgrade you publisher department to open additional lines.";
    struct Case {
        const char* name;
        int64_t cash;
        uint8_t building;
        uint8_t lines;
        std::initializer_list<int> skills;
        const char* caption; // nullptr: bought
        std::string text;
    };
    // Two people at 100 give skill 20, enough for two lines but not a third; five give 50, enough
    // for three. Building 1 does not allow a third line and building 2 does. When staff and
    // building both fall short, the two reasons are joined in that order.
    const Case cases[] = {
        {"staff and department short",
         10000000,
         1,
         2,
         {100, 100},
         "Not available",
         staff + department},
        {"no publishing skill", 10000000, 3, 1, {}, "Not available", staff},
        {"department too small",
         10000000,
         1,
         2,
         {100, 100, 100, 100, 100},
         "Not available",
         department},
        {"no cash comes first",
         624999,
         1,
         2,
         {100, 100},
         "Not enough cash",
         "You do not have enough cash to buy an extra line at the moment"},
        {"bought with the cash exactly", 625000, 2, 2, {100, 100, 100, 100, 100}, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Staff(c.skills);
        // The reference is taken after SetUp, so it points into the world this case uses.
        TGameState& state = world->GameState;
        state.Cash = c.cash;
        state.PublisherBuilding = c.building;
        state.OpenLines = c.lines;
        // The case's own values are already set, so any difference found later was made by the
        // purchase.
        const auto before = BytesOf(state);
        const TCommandResult result = BuyPublishingLine(*world);
        if (c.caption) {
            ExpectRefused(result, c.caption);
            EXPECT_EQ(result.Text, c.text);
            EXPECT_TRUE(BytesOf(state) == before);
        } else {
            ASSERT_TRUE(result.Ok);
            EXPECT_EQ(state.OpenLines, c.lines + 1);
            // Cash equal to the price is enough for a line and leaves 0, while the upgrades in the
            // next test need at least one more than their price.
            EXPECT_EQ(state.Cash, 0);
            EXPECT_EQ(state.YearBuildingCost[1995], 625000);
        }
    }
}

TEST_F(PublishingDepartment, UpgradesStopAtLevelFourAndNeedMoreCashThanThePrice)
{
    TGameState& state = world->GameState;
    // Skill 100 and 50 give 10 + 5 = 15, the percentage that raises the output further down.
    Staff({100, 50});
    state.PublisherLevel = 2;
    state.PressLevel = 3;
    state.Cash = 1050000; // output upgrade price (2 + 1) x 350,000: exactly the cash
    ExpectRefused(CheckPublisherOutputUpgrade(*world), "Not enough money.");
    ExpectRefused(UpgradePublisherOutput(*world), "Not enough money.");
    EXPECT_EQ(state.PublisherLevel, 2);

    // One above the price is the smallest cash that passes, and it leaves exactly 1.
    state.Cash = 1050001;
    ASSERT_TRUE(UpgradePublisherOutput(*world).Ok);
    EXPECT_EQ(state.PublisherLevel, 3);
    EXPECT_EQ(state.Cash, 1);
    EXPECT_EQ(state.YearBuildingCost[1995], 1050000);
    // Level 3 base 8,000 raised by the staff skill 15 percent.
    EXPECT_EQ(state.PublisherMaxOutput, 9200);

    state.Cash = 5000000;
    ASSERT_TRUE(UpgradePressLevel(*world).Ok); // (3 + 1) x 400,000
    EXPECT_EQ(state.PressLevel, 4);
    EXPECT_EQ(state.Cash, 3400000);
    // Costs of the same year add up: 1,050,000 for the output and 1,600,000 for the press make
    // 2,650,000.
    EXPECT_EQ(state.YearBuildingCost[1995], 2650000);
    ExpectRefused(CheckPressUpgrade(*world), "No upgrades available");
    const auto before = BytesOf(state);
    // 3,400,000 in cash is left, so the refusal comes from level 4 being the last and not from the
    // money.
    ExpectRefused(UpgradePressLevel(*world), "No upgrades available");
    EXPECT_TRUE(BytesOf(state) == before);
}

TEST_F(PublishingDepartment, LinesStartOnlyWithAProductAndTakeChosenProducts)
{
    TGameState& state = world->GameState;
    TPublishingLine& line = state.PublishingLines[2];
    // Toggling an empty line is not an error: the command reports success and leaves the line
    // stopped.
    ASSERT_TRUE(TogglePublishingLine(*world, 2).Ok);
    EXPECT_EQ(line.Running, 0) << "a line without a product stays stopped";

    // Putting a product on the line also starts it, so the next toggle stops it and the one after
    // starts it again.
    ASSERT_TRUE(PutProductOnLine(*world, 2, 1994, 7).Ok);
    EXPECT_EQ(line.Year, 1994);
    // Selected repeats the year, just as it repeats the task slot for an unreleased game in
    // PublishInHouse.
    EXPECT_EQ(line.Selected, 1994);
    EXPECT_EQ(line.Game, 7);
    EXPECT_EQ(line.Running, 1);
    TogglePublishingLine(*world, 2);
    EXPECT_EQ(line.Running, 0);
    TogglePublishingLine(*world, 2);
    EXPECT_EQ(line.Running, 1);

    const auto before = BytesOf(state);
    // Year 0 with game 0 means that nothing was chosen. The two calls after it test the line
    // numbers just outside 1 to 4.
    ExpectRefused(PutProductOnLine(*world, 3, 0, 0), "No product");
    ExpectRefused(PutProductOnLine(*world, 5, 1994, 7), "N/A");
    ExpectRefused(TogglePublishingLine(*world, 0), "N/A");
    EXPECT_TRUE(BytesOf(state) == before);

    ASSERT_TRUE(SetLineInhouseOnly(*world, 3, true).Ok);
    EXPECT_EQ(state.PublishingLines[3].InhouseOnly, 1);
}

TEST_F(PublishingDepartment, FiringKeepsTheSkillTheLinesNeed)
{
    // Staff skill 45: 4 x 10 + 4 + 1; person 106 has publishing 10.
    Staff({100, 100, 100, 100, 40, 10});
    ASSERT_EQ(PublishingTeamSkill(*world), 45);
    TGameState& state = world->GameState;
    struct Case {
        uint8_t lines;
        bool allowed;
    };
    // 45 - 10 = 35: below 40 for three lines, enough for two.
    for (const Case& c : {Case{3, false}, Case{2, true}, Case{1, true}, Case{4, false}}) {
        state.OpenLines = c.lines;
        EXPECT_EQ(CanFirePublisherEmployee(*world, 106), c.allowed) << int(c.lines);
    }
    state.OpenLines = 3;
    const auto before = BytesOf(state);
    // The argument is a person number and not a staff entry: 106 is on the staff, while 0 and 55
    // name nobody there.
    ExpectRefused(FirePublisherEmployee(*world, 106), "Not possible");
    ExpectRefused(FirePublisherEmployee(*world, 0), "No employee Selected");
    ExpectRefused(FirePublisherEmployee(*world, 55), "No employee Selected");
    EXPECT_TRUE(BytesOf(state) == before);

    world->Employees[105].Name = "*you* (Ada)";
    // Person 105 adds only 4 to the skill, and 41 is plenty for one line. The refusal can
    // therefore only come from the name that marks the player.
    state.OpenLines = 1;
    const TCommandResult yourself = FirePublisherEmployee(*world, 105);
    ExpectRefused(yourself, "Not possible");
    EXPECT_EQ(yourself.Text, "You cannot fire yourself :)");

    // Two open lines are the most that the remaining skill of 35 can run, so this firing goes
    // through.
    state.OpenLines = 2;
    ASSERT_TRUE(FirePublisherEmployee(*world, 106).Ok);
    EXPECT_EQ(CountPublishingStaff(*world), 5);
    EXPECT_EQ(world->Employees[106].WorksForPlayer, 0);
}

TEST_F(PublishingDepartment, SellingNeedsStoppedLinesAndKeepsOnlyThePlayer)
{
    TGameState& state = world->GameState;
    Staff({50, 60, 70});
    // The player sits in the middle of the three entries, so keeping only the player means moving
    // the entry as well as removing the others.
    state.PlayerEmployeeId = 102;
    state.PublisherBuilding = 2;
    state.PublisherLevel = 3;
    state.OpenLines = 2;
    state.PressLevel = 3;
    state.Cash = 100;
    state.PublishingLines[2].Running = 1;
    const auto before = BytesOf(state);
    // The sale value comes back through this variable; -1 is a start value that no sale gives.
    int64_t value = -1;
    ExpectRefused(SellPublisherDepartment(*world, value), "Lines Still active");
    EXPECT_TRUE(BytesOf(state) == before);

    state.PublishingLines[2].Running = 0;
    ASSERT_TRUE(SellPublisherDepartment(*world, value).Ok);
    EXPECT_EQ(value, 4100000);
    // The 100 in cash is kept and the sale value added to it.
    EXPECT_EQ(state.Cash, 4100100);
    EXPECT_EQ(state.OpenLines, 1);
    EXPECT_EQ(state.PublisherLevel, 1);
    EXPECT_EQ(state.PublisherBuilding, 0);
    // The press level survives the sale, while the output level and the open lines go back to 1
    // and the building to 0.
    EXPECT_EQ(state.PressLevel, 3);
    // The player moves from entry 2 to entry 1, so the staff list has no gap at its start.
    EXPECT_EQ(state.PublisherStaff[1], 102);
    EXPECT_EQ(CountPublishingStaff(*world), 1);
    EXPECT_EQ(world->Employees[101].WorksForPlayer, 0);
    EXPECT_EQ(world->Employees[103].WorksForPlayer, 0);
}

} // namespace
