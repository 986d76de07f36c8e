// The stored ranking lists: the lines of data/reference_titles.txt in the
// memo layouts the conversion searches.

#include "database_test_support.h"

#include "engine/database/bonus_titles.h"

namespace {

std::map<std::string, std::vector<std::string>> ReferenceLists()
{
    std::map<std::string, std::vector<std::string>> lists;
    std::string name;
    for (const std::string& line : dbtest::DataFileLines("reference_titles.txt")) {
        if (line.size() > 2 && line.front() == '[' && line.back() == ']')
            name = line.substr(1, line.size() - 2);
        else if (!line.empty())
            lists[name].push_back(line);
    }
    return lists;
}

TEST(BonusTitlesTest, StoredListsAreTheReferenceListsWithTheirLineCounts)
{
    auto reference = ReferenceLists();
    const TBonusLists& lists = StoredBonusLists();
    const struct {
        const char* name;
        const std::vector<std::string>* memo;
        size_t lines;
    } cases[] = {
        {"Top25", &lists.Top25Memo, 25},
        {"Top10All", &lists.Top10All_memo, 63},
        {"GenreBest", &lists.GenreBest_memo, 80},
        {"YearBest", &lists.Yearbest_memo, 252},
        {"PlatformBest", &lists.Platformbest_memo, 441},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.memo->size(), c.lines) << c.name;
        EXPECT_EQ(*c.memo, reference[c.name]) << c.name;
    }
}

TEST(BonusTitlesTest, LinesFollowTheMemoLayouts)
{
    const TBonusLists& lists = StoredBonusLists();
    const std::string noBreakSpace = "\xA0";
    for (const auto* memo : {&lists.Top25Memo, &lists.Top10All_memo, &lists.GenreBest_memo,
                             &lists.Yearbest_memo, &lists.Platformbest_memo})
        for (const std::string& line : *memo)
            EXPECT_EQ(line.back(), '\t') << line;
    // Ranks: the first of a group bare, the others after a no-break space.
    // Ranks restart for each group and count up by one within it; the
    // scored lists carry a score with two decimals.
    const struct {
        const std::vector<std::string>* memo;
        size_t fields; // tab-separated, the empty one after the last tab included
        int groups;
    } ranked[] = {
        {&lists.Top25Memo, 4, 1},
        {&lists.Yearbest_memo, 3, 35},     // one group per year of the data set
        {&lists.Platformbest_memo, 4, 60}, // one group per platform with games
    };
    for (const auto& r : ranked) {
        int groups = 0;
        int expectedRank = 0;
        for (const std::string& line : *r.memo) {
            const std::vector<std::string> fields = dbtest::Split(line, '\t');
            ASSERT_EQ(fields.size(), r.fields) << line;
            const bool first = fields[0] == "1";
            groups += first ? 1 : 0;
            expectedRank = first ? 1 : expectedRank + 1;
            EXPECT_EQ(fields[0], (first ? "" : noBreakSpace) + std::to_string(expectedRank));
            if (r.fields == 4) {
                EXPECT_TRUE(fields[2].size() == 4 && fields[2][1] == '.') << line;
            }
        }
        EXPECT_EQ(groups, r.groups);
    }
    EXPECT_EQ(MemoText({"a", "b"}), "a\r\nb\r\n");
}

} // namespace
