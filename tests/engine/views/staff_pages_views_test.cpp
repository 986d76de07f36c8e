// What the staff, hiring and publishing pages show: the ID cells read as
// numbers, the selected team's labels and marks, the employee sheets, the
// job market's filtered candidates and the publishing department's lines
// and product choice.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/views/hiring_page_view.h"
#include "engine/views/publisher_page_view.h"
#include "engine/views/staff_page_view.h"
#include "model/code_sets.h"
#include "model/rules/team_rules.h"
#include "model/world.h"

namespace {

// Fills a world with a few employees, games and publishing lines, then compares what the page
// functions return with literal texts, marks and grid rows. Person writes an employee into the
// world's table and returns a reference, so a test sets just the fields that matter to it. Views
// are worked out when called: after changing a team or a line, a test must ask for a new one. In
// the grids row 0 is a header, and an empty list still has one blank row below it.
class StaffPagesViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Run.CurrentYear = 1990;
        world->Platforms[3].Name = "Vexbox";
        world->Platforms[3].ReleaseYear = 1985;
        world->Platforms[4].Name = "Future";
        world->Platforms[4].ReleaseYear = 1991;
        world->Genres[2].Name = "Adventure";
    }

    // The values put the person on the 1990 job market: age 30 and a market year already past.
    // Skills are left alone, so a test that filters by them must set them.
    TEmployee& Person(int32_t index, const char* name, uint8_t profession)
    {
        TEmployee& p = world->Employees[index];
        p.Name = name;
        p.Profession = profession;
        p.Age = 30;
        p.Wage = 3000;
        p.MarketYear = 1985;
        return p;
    }

    std::unique_ptr<TWorld> world;
};

TEST(IdCells, OnlyWholeNumbersChooseSomeone)
{
    // The first element alone names std::pair, and the brace lists after it convert to that type.
    // Signs, fractions, letters and a number beyond 32 bits read as 0, the same as an empty cell.
    for (auto [cell, number] : {std::pair{"", 0}, {" ", 0}, {"12", 12}, {"7", 7}, {"abc", 0},
                                {"-3", 0}, {"1.5", 0}, {"99999999999", 0}})
        EXPECT_EQ(IdCellNumber(cell), number) << '"' << cell << '"';
}

// One team is viewed with one member and again with two, since the leader button needs a second
// person to choose from. Team 5 stays empty to show the texts without a leader, and team 0 must
// yield a cost of 0.
TEST_F(StaffPagesViews, TeamLabelsMarksAndTheLeaderButton)
{
    Person(2, "Lead", epLeader).Leadership = 60;
    Person(3, "Coder", epProgrammer).Programming = 9; // above the 1990 era level
    world->Employees[2].WorksForPlayer = world->Employees[3].WorksForPlayer = 1;
    world->Employees[2].Wage = 4000;
    world->Employees[3].FreeCar = 1;
    TTeam& team = world->GameState.Teams[4];
    team.Name = "Night crew";
    team.Members[1] = 2;
    // Spirit is shown in tens, rounded down: 95 gives 9 marks and the later 9 gives none.
    team.Spirit = 95;
    team.StudyTime = 15;

    TStaffTeamView one = StaffTeamView(*world, 4);
    EXPECT_FALSE(one.BMPButton33Enabled) << "one member: no other leader to choose";
    EXPECT_EQ(one.Label51, "Team Leader : Lead");
    EXPECT_EQ(one.Label60, "Study time : 15%");
    EXPECT_EQ(one.SpiritMarks, 9);
    EXPECT_EQ(one.FeatureMarks, 0);

    team.Members[2] = 3;
    team.Spirit = 9;
    const TStaffTeamView two = StaffTeamView(*world, 4);
    EXPECT_TRUE(two.BMPButton33Enabled);
    EXPECT_TRUE(two.MemberButtonsEnabled);
    EXPECT_EQ(two.SpiritMarks, 0);
    EXPECT_EQ(two.FeatureMarks, 1);
    // The label is four times the weekly cost, taken from the rule itself so that the test does
    // not copy its formula. The check after it rules out that both sides agree merely because the
    // cost is zero.
    EXPECT_EQ(two.Label305, std::to_string(int64_t{TeamWeeklyCost(*world, 4)} * 4));
    EXPECT_NE(two.Label305, "0");

    const TStaffTeamView empty = StaffTeamView(*world, 5);
    EXPECT_EQ(empty.Label51, "Team Leader : No team Leader");
    EXPECT_FALSE(empty.MemberButtonsEnabled);
    EXPECT_EQ(StaffTeamView(*world, 0).Label305, "0");

    const TGridRows members = MembersGridRows(*world, 4);
    ASSERT_EQ(members.size(), 3u);
    // The last cell holds the employee index, which ties the row to the person.
    EXPECT_EQ(members[2].back(), "3");
    EXPECT_EQ(MembersGridRows(*world, 5).size(), 2u) << "an empty first row";
    EXPECT_TRUE(MembersGridRows(*world, 5)[1].front().empty());

    // The prompt takes item 0, so here an item's position equals the member's slot.
    EXPECT_EQ(LeaderChoices(*world, 4),
              (std::vector<std::string>{"Choose team leader", "Lead (23)", "Coder (2)"}));
}

TEST_F(StaffPagesViews, SheetsShowStudyProgressAndTheProfessionsLines)
{
    TEmployee& coder = Person(5, "Coder", epProgrammer);
    coder.Programming = 5;
    coder.FavouriteGenre = 2;
    coder.FavouritePlatform = 3;
    // StudyPoints counts what is left to study: with 30 of 120 remaining, (120 - 30) / 120 = 75%
    // is done.
    coder.StudyPoints = 30;
    coder.StudyPointsTotal = 120;
    const std::string sheet = SheetText(EmployeeSheet(*world, 5));
    EXPECT_NE(sheet.find("Current study progress : 75%"), std::string::npos);
    EXPECT_NE(sheet.find("Programming : Average      (5)\r\n"), std::string::npos);
    EXPECT_NE(sheet.find("Genre Spec. : Adventure\r\n"), std::string::npos);
    EXPECT_NE(sheet.find("Expert on   : Vexbox \r\n"), std::string::npos);
    EXPECT_NE(sheet.find("Coding     : "), std::string::npos);

    // With a total of 0 there is no progress to work out and nothing to divide by, so the line
    // must vanish.
    coder.StudyPointsTotal = 0;
    coder.FavouritePlatform = 4; // out next year
    const std::string idle = SheetText(EmployeeSheet(*world, 5));
    EXPECT_EQ(idle.find("study progress"), std::string::npos);
    EXPECT_NE(idle.find("Expert on   : None\r\n"), std::string::npos);

    Person(6, "Seller", epPublisher).Publishing = 60;
    const std::string publisher = SheetText(PublisherEmployeeSheet(*world, 6));
    EXPECT_NE(publisher.find("Publishing  : "), std::string::npos);
    EXPECT_EQ(publisher.find("Programming"), std::string::npos);
    EXPECT_EQ(publisher.find("Leadership  : "), std::string::npos);
    EXPECT_NE(publisher.find("Software   : "), std::string::npos);
    EXPECT_TRUE(EmployeeSheet(*world, 0).empty());
}

// Area 3 lists hardware engineers. Old is dropped for age 70, Next year for a market year after
// 1990, Ours for being employed and Coder for the profession, which leaves Engineer and Dear.
TEST_F(StaffPagesViews, CandidatesAreFilteredByAreaWageRatingAndTalent)
{
    TEmployee& engineer = Person(10, "Engineer", epHardwareEngineer);
    engineer.Hardware = 57;
    engineer.Research = 38;
    engineer.FlairHardware = 40;
    Person(11, "Old", epHardwareEngineer).Age = 70;
    Person(12, "Next year", epHardwareEngineer).MarketYear = 1991;
    Person(13, "Ours", epHardwareEngineer).WorksForPlayer = 1;
    Person(14, "Coder", epProgrammer);
    Person(15, "Dear", epHardwareEngineer).Wage = 20000;

    const TGridRows all = CandidateRows(*world, CandidateFilterOf(3, 0, 0, 0));
    ASSERT_EQ(all.size(), 3u) << "the engineer and the dear one only";
    // The skill cell shows tens rounded down: hardware 57 and research 38 become 5(3). The last
    // cell is the employee index.
    EXPECT_EQ(all[1], (std::vector<std::string>{"Engineer", "3000", "", "5(3)", "40", "10"}));

    // Item 0 sets no limit. A limit lets its own value pass: a wage of 20000 passes item 4, and a
    // talent of 40 passes talent item 4. Dear has no skills set, so the rating and talent limits
    // drop that row.
    struct Case {
        int wageItem, ratingItem, talentItem;
        size_t listed;
    };
    // Wage items: 4 = 20000, 3 = 15000; rating item i = i; talent item i = 10 i.
    for (const Case& c : {Case{4, 0, 0, 2}, Case{3, 0, 0, 1}, Case{0, 5, 0, 1}, Case{0, 6, 0, 0},
                          Case{0, 0, 4, 1}, Case{0, 0, 5, 0}}) {
        SCOPED_TRACE(testing::Message() << c.wageItem << "/" << c.ratingItem << "/" << c.talentItem);
        const TGridRows rows =
            CandidateRows(*world, CandidateFilterOf(3, c.wageItem, c.ratingItem, c.talentItem));
        // With nobody listed the grid keeps one empty row.
        EXPECT_EQ(rows.size(), std::max<size_t>(c.listed, 1) + 1);
        // One person listed and nobody listed both give two rows, so the last cell has to tell
        // them apart.
        if (c.listed == 0)
            EXPECT_TRUE(rows[1].back().empty());
        else
            EXPECT_EQ(rows[1].back(), "10");
    }
    EXPECT_EQ(CandidateRows(*world, CandidateFilterOf(-1, 0, 0, 0)).size(), 2u);

    const std::string sheet = SheetText(CandidateSheet(*world, 10));
    EXPECT_NE(sheet.find("Hired : No\r\n\r\n"), std::string::npos);
    EXPECT_NE(sheet.find("Hardware     : "), std::string::npos);
    EXPECT_EQ(sheet.find("Programming"), std::string::npos);
    EXPECT_TRUE(CandidateSheet(*world, 0).empty());
}

// Three open lines show three states: an own product that can be stopped and changed, a deal for a
// rival game that allows neither, and an idle line that can be changed but not started. View lines
// count from 0 and stored ones from 1, so Lines[0] shows PublishingLines[1].
TEST_F(StaffPagesViews, PublisherLinesShowTheirProductAndWhoMayChangeThem)
{
    TGameState& state = world->GameState;
    state.PublisherBuilding = 2;
    state.OpenLines = 3;
    state.PublisherLevel = 4;
    state.PressLevel = 2;
    state.PublisherMaxOutput = 6000;
    TGameEntry& own = world->Games[1989][4];
    own.Title = "An own game whose title is thirty";
    own.Platform = 3;
    own.IsPlayerGame = 1;
    own.PublishedByPlayer = 1;
    TGameEntry& rival = world->Games[1990][2];
    rival.Title = "Rival";
    rival.Platform = 3;
    // The first two values are the year and row of the game in world->Games; the third is the
    // weeks a deal still runs, 12 for the rival game.
    state.PublishingLines[1] = {1989, 4, 0, 1, 1, {}, 1989};
    state.PublishingLines[2] = {1990, 2, 12, 1, 0, {}, 0};

    const TPublisherPageView view = PublisherPageView(*world);
    const TPublisherLineView& first = view.Lines[0];
    EXPECT_EQ(first.Status, "Running");
    EXPECT_EQ(first.Deal, "Own product");
    EXPECT_TRUE(first.StartStopEnabled && first.ChangeEnabled && first.InhouseOnly);
    // The title is cut after 30 characters, before the platform name is added.
    EXPECT_EQ(first.Product, "An own game whose title is thi/Vexbox");
    // The limit of level 4 with no staff, not the figure the last turn stored.
    EXPECT_EQ(first.MaxOutput, "10000");
    const TPublisherLineView& deal = view.Lines[1];
    EXPECT_EQ(deal.Deal, "12 week(s) left");
    EXPECT_EQ(deal.InStorage, "0");
    EXPECT_FALSE(deal.StartStopEnabled);
    EXPECT_FALSE(deal.ChangeEnabled);
    const TPublisherLineView& idle = view.Lines[2];
    EXPECT_EQ(idle.Product, "Production line not Active");
    EXPECT_EQ(idle.InStorage, "N/A");
    EXPECT_FALSE(idle.StartStopEnabled);
    EXPECT_TRUE(idle.ChangeEnabled);
    EXPECT_FALSE(idle.DealVisible);
    EXPECT_FALSE(view.Lines[3].Shown);
    EXPECT_EQ(view.Label180, "Highest level");
    EXPECT_FALSE(view.BMPButton57Enabled);
    EXPECT_EQ(view.Label219, "$1200000");
    EXPECT_EQ(view.Label225, "$1.5");
    EXPECT_EQ(view.Label181, "$600000");
    EXPECT_EQ(view.Label173, "0") << "no publishing skill";

    // The view built above keeps its texts, so the page is built again to see the fourth line.
    state.OpenLines = 4;
    EXPECT_EQ(PublisherPageView(*world).Label181, "Maximum lines");
    EXPECT_FALSE(PublisherPageView(*world).BMPButton60Enabled);
}

// A listed game is the player's own, published by the player and under 260 weeks on the market, so
// 259 stays and 260 goes. The last two cells, year and row, lead back to the game; the one stored
// under 1978 keeps that key although it shows as not released.
TEST_F(StaffPagesViews, ProductChoiceListsTheOwnPublishedGamesStillSelling)
{
    const auto game = [&](int32_t year, int32_t row, const char* title, bool own, bool published,
                          int16_t weeks) {
        TGameEntry& g = world->Games[year][row];
        g.Title = title;
        g.Platform = 3;
        g.IsPlayerGame = own;
        g.PublishedByPlayer = published;
        g.WeeksOnMarket = weeks;
        world->ReleaseCount[year] = std::max(world->ReleaseCount[year], row);
    };
    game(1978, 1, "Unreleased", true, true, 0);
    game(1985, 1, "Fresh", true, true, 259);
    game(1985, 2, "Old", true, true, 260);
    game(1986, 1, "Rival", false, true, 3);
    game(1986, 2, "Other publisher", true, false, 3);
    const TGridRows rows = PublisherProductRows(*world);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[1][2].empty()) << "an empty first row";
    EXPECT_EQ(rows[2], (std::vector<std::string>{"Unreleased/Vexbox", "Not released", "1978", "1"}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"Fresh/Vexbox", "1985", "1985", "1"}));
}

} // namespace
