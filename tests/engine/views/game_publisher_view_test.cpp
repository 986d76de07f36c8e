// The publisher screen's figures and list on a small hand-made world: each
// company's terms from its index and cash, the share wanted against the
// player's image, which companies are listed, the in-house lines, and the
// way out when nothing can be chosen.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/rules/publisher_terms.h"
#include "engine/views/game_publisher_view.h"
#include "model/world.h"

namespace {

// The project slot whose game is offered to the publishers.
constexpr int32_t PublisherViewSlot = 3;

class GamePublisherViewTest : public ::testing::Test {
protected:
    // The year and the level are fixed here because the listing depends on the year and the share
    // wanted on the level.
    void SetUp() override
    {
        world = TWorld::Create();
        world->Run.CurrentYear = 1990;
        world->GameState.GameLevel = 1;
        world->Projects[PublisherViewSlot].Name = "Space Game";
        world->Projects[PublisherViewSlot].Game.Title = "Space Game";
    }

    // A company acting since 1985 whose games the release table names by
    // number (deliberately not its index).
    TCompany& MakeCompany(int32_t index, const std::string& name, int32_t number, int32_t cash)
    {
        TCompany& company = world->Companies[index];
        company.Name = name;
        company.CompanyNum = number;
        company.Cash = cash;
        company.FirstYear = 1985;
        // Returned by reference so that a test can change one field afterwards, such as the first
        // year or the name.
        return company;
    }
    void AddGame(int32_t year, int32_t number, const std::string& title = "A Game")
    {
        // The count is raised first, so the first game of a year goes into row 1, and rows stay
        // consecutive as long as games are added through here.
        const int32_t row = ++world->ReleaseCount[year];
        world->Games[year][row].Title = title;
        // This must be the company's number, not its index, because the number is what links a
        // release to its company.
        world->Games[year][row].Company = static_cast<int16_t>(number);
    }

    std::unique_ptr<TWorld> world;
};

TEST_F(GamePublisherViewTest, TermsFollowIndexAndCash)
{
    struct Case {
        int32_t index;
        int32_t cash;
        int32_t output;
        int32_t score;
        const char* word;
        // The base share plus the level: 3,000,000 in cash gives 5 + 6 = 11, and 12 with level 1.
        // A cash of 12,000,000 would reach 29 but stops at 25, so 26 is wanted.
        int32_t share; // at game level 1, image 0, no department
    };
    // The first two rows expect the same terms from 500,000 as from 100, so the base is still 5 at
    // exactly half a million, and 6 with the level.
    const Case cases[] = {
        {1, 500'000, 4'000, 5, "Low", 6},
        {1, 100, 4'000, 5, "Low", 6},
        {60, 3'000'000, 14'000, 13, "fair", 12},
        {120, 12'000'000, 28'000, 29, "Superb", 26}, // base 25: the cap
        // Base 6 with k = 2 (above 50 and above 100): (6 + 2) div 2 thousands.
        {101, 600'000, 8'000, 8, "Low", 7},
        // Above 200 takes one back, above 250 and 300 add: k = 3.
        {301, 12'000'000, 28'000, 27, "Superb", 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The number 7 matches none of the indexes used, so terms worked out from the number
        // instead of the index would not pass. No game is added, since the terms do not need one.
        MakeCompany(c.index, "Publisher", 7, c.cash);
        EXPECT_EQ(PublisherWeeklyOutput(*world, c.index), c.output);
        EXPECT_EQ(PublisherAdvertisingScore(*world, c.index), c.score);
        std::string word;
        AdvertisingLevelText(c.score, word);
        EXPECT_EQ(word, c.word);
        EXPECT_EQ(PublisherShareWanted(*world, c.index), c.share);
    }
}

TEST_F(GamePublisherViewTest, AdvertisingWordBoundaries)
{
    // Each pair stands on the two sides of a limit: fair begins at 12, high at 17 and Superb at
    // 22. A negative score is still Low.
    const std::pair<int32_t, const char*> cases[] = {
        {-3, "Low"},  {11, "Low"},  {12, "fair"},   {16, "fair"},
        {17, "high"}, {21, "high"}, {22, "Superb"}, {40, "Superb"},
    };
    for (const auto& [score, word] : cases) {
        // The function writes into its argument, so it starts with a word that no score gives, and
        // a score that left it untouched would fail.
        std::string text = "old";
        AdvertisingLevelText(score, text);
        EXPECT_EQ(text, word) << score;
    }
}

TEST_F(GamePublisherViewTest, ShareWantedFollowsTheImage)
{
    struct Case {
        const char* what;
        int32_t cash;  // base share 5 + cash div 500,000
        int32_t image; // in each of regions 1..7
        int32_t department;
        int32_t level;
        int32_t share;
    };
    // A cash of 7,500,000 gives a base of 5 + 15 = 20. From image 70 a tenth of the image comes
    // off, even with a department: 70 / 10 = 7, where an eighth would take 8. At 60 the department
    // is needed, and 60 / 8 is 7 in whole numbers. In the last case 25 - 25 leaves 0, which is
    // raised to 5 before the level adds 2.
    const Case cases[] = {
        {"image 75 takes a tenth", 7'500'000, 75, 0, 1, 20 - 7 + 1},
        {"image 70 is the first to take a tenth", 7'500'000, 70, 1, 2, 20 - 7 + 2},
        {"image 60 with a department takes an eighth", 7'500'000, 60, 1, 3, 20 - 7 + 3},
        {"image 60 without a department takes nothing", 7'500'000, 60, 0, 3, 20 + 3},
        {"a base of 16 is never lowered", 5'500'000, 90, 1, 1, 16 + 1},
        {"a share below 5 is raised before the level", 12'000'000, 250, 0, 2, 5 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeCompany(9, "Publisher", 7, c.cash);
        // Regions 8 and 9 stay at zero to show that they are not averaged in. Over nine regions an
        // image of 75 would drop to 58 and miss the limit of 70.
        for (int32_t region = 1; region <= 9; ++region)
            world->GameState.SoftwareImage[region] =
                static_cast<uint8_t>(region <= 7 ? c.image : 0);
        world->GameState.PublisherBuilding = static_cast<uint8_t>(c.department);
        world->GameState.GameLevel = static_cast<uint8_t>(c.level);
        EXPECT_EQ(PublisherShareWanted(*world, 9), c.share);
    }
}

TEST_F(GamePublisherViewTest, AverageImageCountsSevenRegionsAndKeepsZeroOrOne)
{
    TGameState& state = world->GameState;
    EXPECT_EQ(AverageSoftwareImage(state), 0);
    // A total of 1 is kept as it is, where dividing by seven would give 0. Larger totals are
    // divided and rounded down.
    state.SoftwareImage[3] = 1;
    state.SoftwareImage[8] = 200; // regions 8 and 9 do not count
    state.SoftwareImage[9] = 200;
    EXPECT_EQ(AverageSoftwareImage(state), 1);
    state.SoftwareImage[1] = 12; // 13 / 7
    EXPECT_EQ(AverageSoftwareImage(state), 1);
    state.SoftwareImage[2] = 100; // 113 / 7
    EXPECT_EQ(AverageSoftwareImage(state), 16);
}

TEST_F(GamePublisherViewTest, ListsActingCompaniesWithGamesByIndex)
{
    // One game is enough however old it is, here one from before the company's first year.
    MakeCompany(2, "Past Games", 40, 3'000'000);
    AddGame(1978, 40);
    MakeCompany(5, "Coming Games", 41, 600'000);
    AddGame(1993, 41); // three years ahead
    MakeCompany(6, "Too Far Ahead", 42, 600'000);
    AddGame(1994, 42);
    // The game itself would qualify, so only the first year, one after the current 1990, keeps
    // this company out.
    MakeCompany(7, "Not Yet Acting", 43, 600'000).FirstYear = 1991;
    AddGame(1989, 43);
    MakeCompany(8, "Nameless Games", 44, 600'000).Name = "";
    AddGame(1989, 44);
    MakeCompany(9, "No Games", 45, 600'000);
    AddGame(1989, 46, ""); // a row with no title is not a game

    const TGamePublisherView view = GamePublisherView(*world, PublisherViewSlot);
    EXPECT_EQ(view.Label6, "Space Game");
    // The heading row and two companies. The assert protects the indexing that follows.
    ASSERT_EQ(view.swStringGrid1.size(), 3u);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(view.swStringGrid1[0],
              (TPublisherGridRow{"Publisher", "% of sales", "Weekly OutPut", "Advertising", "Id"}));
    // Company 2 with 3,000,000: base 11, output ((11 + 1) div 2) x 2000, score 11 + 1.
    EXPECT_EQ(view.swStringGrid1[1], (TPublisherGridRow{"Past Games", "12", "12000", "fair", "2"}));
    EXPECT_EQ(view.swStringGrid1[2][0], "Coming Games");
    EXPECT_EQ(view.swStringGrid1[2][PublisherGridIdColumn], "5");
    // The grid row leads back to the company through the Id cell, and row 0 is the heading, so
    // companies start at row 1.
    EXPECT_EQ(PublisherOfRow(view, 1), 2);
    EXPECT_EQ(PublisherOfRow(view, 2), 5);
    for (int32_t company : {2, 5})
        EXPECT_TRUE(PublisherListed(*world, company)) << company;
    // 0 and 501 were never set up in this test and must simply come back as not listed.
    for (int32_t company : {6, 7, 8, 9, 0, 501})
        EXPECT_FALSE(PublisherListed(*world, company)) << company;
}

TEST_F(GamePublisherViewTest, RowsWithoutACompanyGiveNone)
{
    TGamePublisherView view;
    // Built by hand, without the world, because the lookup works on the Id text alone. Spaces
    // around a number are accepted, while the heading, blank text and x1 give 0.
    view.swStringGrid1 = {{"Publisher", "", "", "", "Id"},
                          {"Spaced", "6", "4000", "Low", "  12 "},
                          {"Blank", "6", "4000", "Low", "  "},
                          {"Broken", "6", "4000", "Low", "x1"}};
    EXPECT_EQ(PublisherOfRow(view, 0), 0);
    EXPECT_EQ(PublisherOfRow(view, 1), 12);
    EXPECT_EQ(PublisherOfRow(view, 2), 0);
    EXPECT_EQ(PublisherOfRow(view, 3), 0);
    // Row 4 is one past the end and -1 is before the start. Both must give 0 instead of reading
    // outside the grid.
    EXPECT_EQ(PublisherOfRow(view, 4), 0);
    EXPECT_EQ(PublisherOfRow(view, -1), 0);
}

TEST_F(GamePublisherViewTest, InHouseLines)
{
    TGameState& state = world->GameState;
    state.OpenLines = 2;
    state.PublishingLines[2].Running = 1;

    TGamePublisherView view = GamePublisherView(*world, PublisherViewSlot);
    // Without a publishing department the open lines do not matter: the label takes the place of
    // the boxes.
    EXPECT_TRUE(view.KxLabel1Visible);
    EXPECT_FALSE(view.LineBoxesVisible);

    state.PublisherBuilding = 1;
    // The view is a snapshot, so it has to be built again after the state changes.
    view = GamePublisherView(*world, PublisherViewSlot);
    EXPECT_FALSE(view.KxLabel1Visible);
    EXPECT_TRUE(view.LineBoxesVisible);
    const std::pair<const char*, bool> expected[] = {
        {"Available", true}, {"Line in use", false}, {"N/A", false}, {"N/A", false}};
    for (size_t line = 0; line < 4; ++line) {
        EXPECT_EQ(view.Lines[line].Caption, expected[line].first) << line + 1;
        EXPECT_EQ(view.Lines[line].Enabled, expected[line].second) << line + 1;
    }
}

TEST_F(GamePublisherViewTest, CloseShowsOnlyWhenNothingCanBeChosen)
{
    struct Case {
        const char* what;
        bool companyWithGames;
        int32_t department;
        int32_t openLines;
        bool lineRunning;
        // The button shows only if no company is listed and no line can be used. A usable line
        // needs the department, must be open and must not be running.
        bool closeVisible;
    };
    const Case cases[] = {
        {"no company and no department", false, 0, 0, false, true},
        {"no company, open lines but no department", false, 0, 2, false, true},
        {"no company and every open line in use", false, 1, 1, true, true},
        {"no company but a free line", false, 1, 1, false, false},
        {"a company and no department", true, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, because AddGame only ever adds to the release table and a
        // game from one case would keep the company listed in the next.
        world = TWorld::Create();
        world->Run.CurrentYear = 1990;
        // The company is there in every case. Whether it has a game decides if it is listed.
        MakeCompany(4, "Publisher", 30, 600'000);
        if (c.companyWithGames)
            AddGame(1989, 30);
        world->GameState.PublisherBuilding = static_cast<uint8_t>(c.department);
        world->GameState.OpenLines = static_cast<uint8_t>(c.openLines);
        world->GameState.PublishingLines[1].Running = c.lineRunning;
        EXPECT_EQ(GamePublisherView(*world, PublisherViewSlot).BMPButton77Visible, c.closeVisible);
    }
}

TEST_F(GamePublisherViewTest, DealQuestionFromTheRowCells)
{
    // The cells arrive in the order of the grid columns. The Id in the last one does not appear in
    // the question.
    EXPECT_EQ(PublisherDealQuestion({"Helmera", "12", "14000", "fair", "60"}),
              "Publisher : Helmera\r\nThey want : 12 % of the sales\r\n"
              "Weekly max Output : 14000 copys\r\nAdvertising Amount : fair\r\n"
              "Do you want do make a deal with this publiher ?");
}

} // namespace
