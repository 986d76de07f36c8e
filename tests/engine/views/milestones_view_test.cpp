// The milestones panel's lines: year headings, the year's lines and a blank
// line, from 1980 to the current year, for the company's or the world's list.

#include "engine/views/milestones_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/world.h"

namespace {

// Checks the text lines that MilestoneLines builds from the milestone lists in the game state.
// SetUp fills a few years of the company's list and one year of the world's list, and each test
// asks for one list up to a given year. The end year decides how many headings appear, whether or
// not a year has milestones.
class MilestoneLinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        TGameState& state = world->GameState;
        state.CompanyMilestones[1980][1] = "Company founded";
        // A gap in the list is skipped, the order kept.
        state.CompanyMilestones[1983][2] = "First game released";
        state.CompanyMilestones[1983][7] = "Moved to a bigger office";
        // This entry lies inside the list but after 1985, so it must not show when the lines are
        // asked for up to 1985.
        state.CompanyMilestones[1986][1] = "After the current year";
        state.WorldMilestones[1981][1] = "A new console appears";
    }
    std::unique_ptr<TWorld> world;
};

TEST_F(MilestoneLinesTest, In1985ListsSixYearsWithTheirLinesAndABlankAfterEach)
{
    const std::vector<std::string> lines =
        MilestoneLines(world->GameState, TMilestoneKind::Company, 1985);
    // The separator is a single space, not an empty string. Six years give twelve lines of
    // headings and separators, and the three milestones make fifteen.
    const std::vector<std::string> expected{"Year : 1980",
                                            "Company founded",
                                            " ",
                                            "Year : 1981",
                                            " ",
                                            "Year : 1982",
                                            " ",
                                            "Year : 1983",
                                            "First game released",
                                            "Moved to a bigger office",
                                            " ",
                                            "Year : 1984",
                                            " ",
                                            "Year : 1985",
                                            " "};
    EXPECT_EQ(lines, expected);
}

TEST_F(MilestoneLinesTest, TheWorldListReadsTheWorldMilestones)
{
    const std::vector<std::string> lines =
        MilestoneLines(world->GameState, TMilestoneKind::World, 1981);
    // The founding of the company in 1980 does not appear here, which shows that the two lists are
    // kept apart.
    const std::vector<std::string> expected{"Year : 1980", " ", "Year : 1981",
                                            "A new console appears", " "};
    EXPECT_EQ(lines, expected);
}

TEST_F(MilestoneLinesTest, BeforeTheFirstYearThereIsNothingToList)
{
    // 1979 is before the first heading, so the result is empty and has no stray separator.
    EXPECT_TRUE(MilestoneLines(world->GameState, TMilestoneKind::Company, 1979).empty());
}

TEST_F(MilestoneLinesTest, YearsPastTheListsEndAtTheirLastYear)
{
    // This is the last slot of the last year, so both upper bounds are inclusive and the list must
    // be read right up to them.
    world->GameState.CompanyMilestones[LastStatYear][MilestoneLinesPerYear] = "Last line";
    // The year asked for is five past the end of the lists; it has to be cut back before it is
    // used as an index.
    const std::vector<std::string> lines =
        MilestoneLines(world->GameState, TMilestoneKind::Company, LastStatYear + 5);
    // A match at position 0 means the line starts with the heading's prefix, so milestone texts
    // are not counted.
    const auto headings = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("Year : ", 0) == 0;
    });
    EXPECT_EQ(headings, LastStatYear - FirstStatYear + 1);
    ASSERT_GE(lines.size(), 3u);
    // The last year holds a single milestone, so the text ends with its heading, that line and the
    // separator.
    EXPECT_EQ(lines[lines.size() - 3], "Year : " + std::to_string(LastStatYear));
    EXPECT_EQ(lines[lines.size() - 2], "Last line");
}

} // namespace
