// The stored ranking lists: the titles of data/reference_titles.txt in the
// memo layouts the conversion searches.

#include "database_test_support.h"

#include "engine/bonus_titles.h"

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

// The title column of each line; ranked lists carry the rank first.
std::vector<std::string> Titles(const std::vector<std::string>& lines, bool ranked)
{
    std::vector<std::string> titles;
    for (const std::string& line : lines)
        titles.push_back(dbtest::Split(line, '\t')[ranked ? 1 : 0]);
    return titles;
}

TEST(BonusTitlesTest, StoredListsHoldTheReferenceTitles)
{
    auto reference = ReferenceLists();
    const TBonusLists& lists = StoredBonusLists();
    EXPECT_EQ(Titles(lists.Top25Memo, true), reference["Top25"]);
    EXPECT_EQ(Titles(lists.Top10All_memo, false), reference["Top10All"]);
    EXPECT_EQ(Titles(lists.GenreBest_memo, false), reference["GenreBest"]);
    EXPECT_EQ(Titles(lists.Yearbest_memo, true), reference["YearBest"]);
    EXPECT_EQ(lists.Top25Memo.size(), 25u);
    EXPECT_FALSE(lists.Platformbest_memo.empty());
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
    EXPECT_EQ(lists.Top25Memo[0].substr(0, 2), "1\t");
    EXPECT_EQ(lists.Top25Memo[1].substr(0, 3), noBreakSpace + "2\t");
    EXPECT_EQ(dbtest::Split(lists.Top25Memo[24], '\t').size(), 4u);
    int groups = 0;
    for (const std::string& line : lists.Yearbest_memo)
        if (line.substr(0, 2) == "1\t")
            ++groups;
        else
            EXPECT_EQ(line.substr(0, 1), noBreakSpace) << line;
    EXPECT_EQ(groups, 35); // one group per year of the data set
    EXPECT_EQ(MemoText({"a", "b"}), "a\r\nb\r\n");
}

} // namespace
