// What the interview and the agency show: the two profiles by profession,
// the favourite platform before and after its release, the team grid, the
// buttons through an interview and the agency's panels.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/views/hiring_view.h"
#include "engine/views/recruiter_view.h"
#include "model/code_sets.h"
#include "model/string_table.h"
#include "model/world.h"

namespace {

// Drops the fonts and keeps the texts, so whole profiles can be compared at once; a few fonts are
// checked separately.
std::vector<std::string> Lines(const TProfile& profile)
{
    std::vector<std::string> lines;
    for (const TProfileLine& line : profile)
        lines.push_back(line.Text);
    return lines;
}

// One fully described person in slot 5, with a different value for nearly every skill and flair,
// so that a profile reading the wrong field shows the wrong level.
class HiringViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Run.CurrentYear = 1985;
        world->Genres[3].Name = "Adventure";
        world->Platforms[7].Name = "Zephyr 16";
        // Released in the current year, which is enough for the platform to be named as a
        // favourite.
        world->Platforms[7].ReleaseYear = 1985;
        TEmployee& person = world->Employees[5];
        person.Name = "Ann Coder";
        person.Age = 31;
        person.Wage = 3000;
        person.Employer = 2;
        person.Leadership = 45; // Average, manages 12
        person.Programming = 7;
        person.Design = 2;
        person.Graphics = 0; // shown as the lowest level
        person.Hardware = 85;
        person.Research = 20;
        person.Publishing = 61;
        person.FavouriteGenre = 3;
        person.FavouritePlatform = 7;
        person.FlairLeadership = 10;
        person.FlairCoding = 65;
        person.FlairDesign = 42;
        person.FlairGraphics = 21;
        person.FlairHardware = 99;
    }

    // Writes the profession into the shared world and leaves it there, so a later direct call to
    // ShowEmployeeProfile sees the profession set last.
    std::vector<std::string> Interview(uint8_t profession)
    {
        world->Employees[5].Profession = profession;
        return Lines(ShowEmployeeProfile(*world, 5));
    }
    std::vector<std::string> Agency(uint8_t profession)
    {
        world->Employees[5].Profession = profession;
        return Lines(WriteEmployeeProfile(*world, 5));
    }

    std::unique_ptr<TWorld> world;
};

// Programming, design and graphics are shown on their own scale, with 0 raised to 1. The other
// skills and the flairs run to 99 and are turned into five levels by value / 20 + 1: leadership 45
// gives 3, hardware 85 gives 5 and a flair of 65 gives 4.
TEST_F(HiringViewTest, InterviewProfileByProfession)
{
    const std::vector<std::string> head = {"Name : Ann Coder", "Age   : 31, Wage  : 3000",
                                           "Hired : Yes",      "",
                                           "Experince",        "LeaderShip  : Average (3)"};
    // The four technical professions share this block; programmers add their platform after it and
    // hardware engineers their hardware level.
    const std::vector<std::string> software = {
        "Programming : Fairly Exp.  (7)", "Design      : Beginner     (2)",
        "Graphics    : Inexperienced(1)", "", "Genre Spec. : Adventure"};
    // The first list is taken by value, so head and software stay unchanged from case to case.
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Experience holds the lines between the leadership level and the flair heading. Flair is the
    // one line there that depends on the profession.
    struct Case {
        uint8_t profession;
        std::vector<std::string> experience;
        std::string flair;
    };
    const Case cases[] = {
        {epProgrammer, join(software, {"Platform    : Zephyr 16"}), "Coding     : Good    (4)"},
        {epDesigner, software, "Design     : Average (3)"},
        {epGraphicsArtist, software, "Graphics   : Mediocre(2)"},
        {epHardwareEngineer, join(software, {"Hardware    : Extreme( 5)"}),
         "Software   : Poor    (1)"},
        {epPublisher, {"Publishing  : Good    (4)"}, "Software   : Poor    (1)"},
        {epLeader, {}, "Software   : Poor    (1)"},
    };
    for (const Case& c : cases) {
        // The cast makes the trace print a number; a uint8_t would be written as a character.
        SCOPED_TRACE(int(c.profession));
        std::vector<std::string> expected = join(head, c.experience);
        expected = join(expected, {"Flair for study", "Leadership : Poor    (1)", c.flair,
                                   "Hardware   : Extreme( 5)"});
        EXPECT_EQ(Interview(c.profession), expected);
    }
    const TProfile profile = ShowEmployeeProfile(*world, 5);
    EXPECT_EQ(profile[0].Font, TProfileFont::Bold);
    EXPECT_EQ(profile[4].Font, TProfileFont::Heading);
    // An employer of 0 means that nobody employs the person.
    world->Employees[5].Employer = 0;
    EXPECT_EQ(Interview(epLeader)[2], "Hired : No");
    // Slots count from 1 to MaxEmployees; a number just outside either end gives an empty profile.
    EXPECT_TRUE(ShowEmployeeProfile(*world, 0).empty());
    EXPECT_TRUE(ShowEmployeeProfile(*world, MaxEmployees + 1).empty());
}

// The agency's profile is shorter than the interview's. Age stands on the name line, wage and
// employer are left out, and a programmer, designer or artist shows just the skill of the own
// trade.
TEST_F(HiringViewTest, AgencyProfileByProfession)
{
    const std::vector<std::string> head = {"Name : Ann Coder, age 31", "Experince",
                                           "LeaderShip  : Average (3)", " Can manage 12 employees"};
    // Rest is all that follows the four common lines. Publishers end with the bare flair heading,
    // and hardware engineers show research as a second skill, where 20 is already level 2.
    struct Case {
        uint8_t profession;
        std::vector<std::string> rest;
    };
    const Case cases[] = {
        {epProgrammer,
         {"Programming : Fairly Exp.  (7)", "Genre Spec. : Adventure", "Platform    : Zephyr 16",
          "Flair for study", "Coding   : Good    (4)"}},
        {epDesigner,
         {"Design      : Beginner     (2)", "Genre Spec. : Adventure", "Flair for study",
          "Design   : Average (3)"}},
        {epGraphicsArtist,
         {"Graphics    : Inexperienced(1)", "", "Genre Spec. : Adventure", "Flair for study",
          "Graphics : Mediocre(2)"}},
        {epHardwareEngineer,
         {"Hardware     : Extreme( 5)", "Research     : Mediocre(2)", "Flair for study",
          "Hardware   : Extreme( 5)"}},
        {epPublisher, {"Publishing   : Good    (4)", "Flair for study"}},
        {epLeader, {"Flair for study", "Leadership : Poor    (1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.profession));
        std::vector<std::string> expected = head;
        expected.insert(expected.end(), c.rest.begin(), c.rest.end());
        EXPECT_EQ(Agency(c.profession), expected);
    }
}

// The year decides: a platform of 1985 is named in 1985, while one due in 1986 gives "None", as
// does a favourite of 0.
TEST_F(HiringViewTest, FavouritePlatformOnlyOnceReleased)
{
    EXPECT_EQ(FavouritePlatformName(*world, 5), "Zephyr 16");
    world->Platforms[7].ReleaseYear = 1986;
    EXPECT_EQ(FavouritePlatformName(*world, 5), "None");
    world->Employees[5].FavouritePlatform = 0;
    EXPECT_EQ(FavouritePlatformName(*world, 5), "None");
}

// Each figure of the team is different, so two swapped columns would show. Columns 2 and 3 are
// derived: two filled member slots give "2", and leadership 45 allows 12 people.
TEST_F(HiringViewTest, TeamGridHasEveryTeamWithItsFigures)
{
    TTeam& team = world->GameState.Teams[4];
    team.Name = "Bit Crew";
    team.Members[1] = 5;
    team.Members[2] = 6;
    team.Leadership = 45;
    team.Spirit = 70;
    team.Coding = 11;
    team.Design = 12;
    team.Graphics = 13;
    team.Hardware = 14;
    team.Research = 15;
    team.Task = 9;
    const auto rows = FillTeamAssignGrid(*world);
    // Row 0 holds the headings and the twenty teams follow, so a team's number is also its row.
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[0][3], "Max emp.");
    EXPECT_EQ(rows[0][10], "Attached to");
    const TTeamAssignRow expected = {"4",  "Bit Crew", "2",  "12", "70", "11",
                                     "12", "13",       "14", "15", "9"};
    EXPECT_EQ(rows[4], expected);
    EXPECT_EQ(rows[20][0], "20");
    // A team without members keeps its row and shows a count of 0.
    EXPECT_EQ(rows[20][2], "0");
}

// The first three views build on one state, each step adding to the one before. The last starts
// from a new state, so nothing of the accepted offer is carried over.
TEST_F(HiringViewTest, ButtonsThroughAnInterview)
{
    THiringState state;
    state.InterviewCandidate = 5;
    state.Negotiating = true;
    // Patience above 0 during a negotiation keeps BMPButton32 visible, while the two other buttons
    // stay hidden until the talk has a result.
    state.CandidatePatience = 3;
    THiringView view = HiringView(*world, state);
    EXPECT_TRUE(view.BMPButton32Visible);
    EXPECT_FALSE(view.BMPButton1Visible);
    EXPECT_FALSE(view.BMPButton2Visible);
    EXPECT_FALSE(view.RichEdit3.empty());

    state.OfferAccepted = true;
    // Mark 1 shows the accept sign and mark 2, used further down, the refuse sign.
    state.ReplyMark = 1;
    view = HiringView(*world, state);
    EXPECT_TRUE(view.BMPButton1Visible);
    EXPECT_TRUE(view.AcceptMarkVisible);
    EXPECT_FALSE(view.RefuseMarkVisible);

    state.TeamPanelOpen = true;
    view = HiringView(*world, state);
    EXPECT_TRUE(view.TeamPanelVisible);
    EXPECT_EQ(view.TeamGrid.size(), 21u);

    // Lost interest: only "Close" is left.
    state = THiringState{};
    // The candidate is still selected although patience is used up, so the closing button comes
    // from the lost patience and not from a missing candidate.
    state.InterviewCandidate = 5;
    state.CandidatePatience = 0;
    state.ReplyMark = 2;
    view = HiringView(*world, state);
    EXPECT_FALSE(view.BMPButton32Visible);
    EXPECT_FALSE(view.BMPButton1Visible);
    EXPECT_TRUE(view.BMPButton2Visible);
    EXPECT_TRUE(view.RefuseMarkVisible);
}

// The agency is followed through its stages on one state: before a search, after a search without
// a candidate, with a candidate, and with the team panel open.
TEST_F(HiringViewTest, RecruiterPanels)
{
    THiringState state;
    // The area is given as a profession and shown as the name of a field; wage and level are shown
    // as plain numbers.
    state.AgencyArea = epHardwareEngineer;
    state.AgencyMaxWage = 4000;
    state.AgencyMinLevel = 3;
    TRecruiterView view = RecruiterView(*world, state);
    EXPECT_EQ(view.Label8, "Hardware");
    EXPECT_EQ(view.Label9, "4000");
    EXPECT_EQ(view.Label10, "3");
    EXPECT_FALSE(view.dxContainer2Visible || view.dxContainer3Visible || view.BMPButton3Visible);

    // A search without a candidate opens dxContainer3. As soon as a candidate is set, dxContainer2
    // takes its place and BMPButton3 appears.
    state.AgencySearched = true;
    view = RecruiterView(*world, state);
    EXPECT_TRUE(view.dxContainer3Visible);
    EXPECT_FALSE(view.BMPButton3Visible);

    state.AgencyCandidate = 5;
    state.AgencyRaise = 4;
    // A value of 1 shows Label14 and hides Label13.
    state.AgencyFreePhone = 1;
    view = RecruiterView(*world, state);
    EXPECT_TRUE(view.dxContainer2Visible);
    EXPECT_FALSE(view.dxContainer3Visible);
    EXPECT_TRUE(view.BMPButton3Visible);
    EXPECT_EQ(view.Label16, "3300");
    EXPECT_EQ(view.Label17, "4%");
    EXPECT_TRUE(view.Label14Visible);
    EXPECT_FALSE(view.Label13Visible);

    // The candidate stays set, but BMPButton3 is hidden while the team panel is open.
    state.AgencyTeamPanelOpen = true;
    view = RecruiterView(*world, state);
    EXPECT_TRUE(view.dxContainer6Visible);
    EXPECT_FALSE(view.BMPButton3Visible);
}

} // namespace

namespace {

// A small job market: six people of 1985 and one of 1987.
class JobMarketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Run.CurrentYear = 1985;
        world->Database.List_LTDs = StringTable(1, 4);
        // The second index is the company number, so everyone with employer 2 is shown with this
        // name.
        world->Database.List_LTDs.SetCell(0, 2, "Bitworks Ltd");
        struct Person {
            int32_t index;
            const char* name;
            uint8_t profession;
            uint8_t programming, design, graphics, hardware, leadership;
            int32_t rating, wage, employer, marketYear;
            uint8_t worksForPlayer;
        };
        // People 5, 6 and 8 would pass the programmer filters but for one reason each: a market
        // year of 1987, working for the player, and a name of blanks.
        const Person people[] = {
            {3, "Ann Coder", epProgrammer, 4, 2, 1, 10, 45, 30, 2500, 2, 1984, 0},
            {4, "Bob Bits", epProgrammer, 4, 3, 1, 0, 10, 50, 3100, 0, 1985, 0},
            {5, "Cid Later", epProgrammer, 4, 1, 1, 0, 10, 20, 2000, 0, 1987, 0},
            {6, "Dee Ours", epProgrammer, 4, 1, 1, 0, 10, 20, 2000, 0, 1980, 1},
            {7, "Eve Pixel", epDesigner, 2, 6, 3, 39, 99, 58, 2800, 0, 1985, 0},
            {8, "   ", epProgrammer, 4, 1, 1, 0, 10, 20, 2000, 0, 1980, 0},
            {9, "Fay Solder", epGraphicsArtist, 1, 1, 7, 60, 20, 44, 2600, 2, 1983, 0},
        };
        for (const Person& p : people) {
            TEmployee& e = world->Employees[p.index];
            e.Name = p.name;
            e.Profession = p.profession;
            e.Programming = p.programming;
            e.Design = p.design;
            e.Graphics = p.graphics;
            e.Hardware = p.hardware;
            e.Leadership = p.leadership;
            e.Rating = p.rating;
            e.Wage = p.wage;
            e.Employer = p.employer;
            e.MarketYear = p.marketYear;
            e.WorksForPlayer = p.worksForPlayer;
        }
    }
    // Returns the last cell of each row, the person's slot number, which is enough to see who
    // passed a filter.
    std::vector<std::string> Ids(const TJobMarketFilter& filter) const
    {
        std::vector<std::string> ids;
        const auto rows = FillJobMarketGrid(*world, filter);
        // Row 0 holds the column headings and is skipped.
        for (size_t row = 1; row < rows.size(); ++row)
            ids.push_back(rows[row][4]);
        return ids;
    }

    std::unique_ptr<TWorld> world;
};

TEST_F(JobMarketTest, FiltersByAreaSkillLevelAndRating)
{
    using List = std::vector<std::string>;
    // The filter's values are the area, the skill, the level and the choice of rating limit. Area
    // 0 is profession 1, and limit 0 means none, 1 means 45 and 2 means 60.
    struct Case {
        const char* what;
        TJobMarketFilter filter;
        List ids;
    };
    // The level must match exactly and is no minimum: leadership level 1 finds Bob with 10 but not
    // Ann, whose 45 makes level 3. The 0 to 99 skills use value / 20 + 1, so 39 is level 2, 60 is
    // level 4 and 99 is level 5.
    const Case cases[] = {
        // Software area is profession 1; later market years, the player's own
        // staff and blank names never show.
        {"software, any skill", {0, jmsAny, 1, 0}, List{"3", "4"}},
        {"any skill ignores the level", {0, jmsAny, 7, 0}, List{"3", "4"}},
        {"programming level 4", {0, jmsProgramming, 4, 0}, List{"3", "4"}},
        {"programming level 5", {0, jmsProgramming, 5, 0}, List{}},
        {"design level 3", {0, jmsDesign, 3, 0}, List{"4"}},
        {"max 45 caps the rating", {0, jmsAny, 1, 1}, List{"3"}},
        {"max 60 keeps 50", {0, jmsAny, 1, 2}, List{"3", "4"}},
        // Leadership 45 is level 45 / 20 + 1 = 3; 10 is level 1.
        {"leadership level 3", {0, jmsLeadership, 3, 0}, List{"3"}},
        {"leadership level 1", {0, jmsLeadership, 1, 0}, List{"4"}},
        // The second area is profession 2, the third 3.
        {"second area", {1, jmsAny, 1, 0}, List{"7"}},
        {"second area, hardware 39 is level 2", {1, jmsHardware, 2, 0}, List{"7"}},
        {"second area, leadership 99 is level 5", {1, jmsLeadership, 5, 0}, List{"7"}},
        {"second area under max 45", {1, jmsAny, 1, 1}, List{}},
        {"third area, hardware 60 is level 4", {2, jmsHardware, 4, 0}, List{"9"}},
        {"misc. area", {3, jmsAny, 1, 0}, List{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // People are listed in the order of their slots, so the expected numbers rise within each
        // case.
        EXPECT_EQ(Ids(c.filter), c.ids);
    }
}

TEST_F(JobMarketTest, RowsShowSalaryEmployerRatingAndId)
{
    const auto rows = FillJobMarketGrid(*world, {0, jmsAny, 1, 0});
    // The heading row and the two programmers who pass the filter.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0],
              (TJobMarketRow{"Name", "Monthly Salary", "Hired by", "overall Rating", "ID"}));
    EXPECT_EQ(rows[1], (TJobMarketRow{"Ann Coder", "2500", "Bitworks Ltd", "30", "3"}));
    // Nobody's employee: no company.
    EXPECT_EQ(rows[2], (TJobMarketRow{"Bob Bits", "3100", "", "50", "4"}));

    // Two years on, the later market entry is listed too.
    world->Run.CurrentYear = 1987;
    // Ann and Bob stay listed after their own market years; the year is a first date and does not
    // have to match.
    EXPECT_EQ(Ids({0, jmsAny, 1, 0}), (std::vector<std::string>{"3", "4", "5"}));
}

// Area 0 sets programming and area 1 hardware, whatever skill was chosen before. Areas 2 and 3
// hand back the skill they were given.
TEST(JobMarketSkillForArea, SoftwareAndHardwarePresetTheSkill)
{
    EXPECT_EQ(JobMarketSkillForArea(0, jmsDesign), jmsProgramming);
    EXPECT_EQ(JobMarketSkillForArea(1, jmsAny), jmsHardware);
    EXPECT_EQ(JobMarketSkillForArea(2, jmsGraphics), jmsGraphics);
    EXPECT_EQ(JobMarketSkillForArea(3, jmsAny), jmsAny);
}

} // namespace
