// The desktop TV's automatic cycle, its graphs and the tips page's scroll.

#include <gtest/gtest.h>

#include "engine/views/tv_widget_view.h"
#include "model/world.h"

namespace {

// Checks the TV's page cycle, the points of its graphs and the line its tips page scrolls to. The
// cycle has no state of its own: each step takes a tag and returns the next one, which the caller
// must keep. This helper does so for a number of ticks and returns the last page that a step asked
// to show, or None if there was none.
TTvPage PageAfterTicks(int32_t& tag, int ticks)
{
    TTvPage last = TTvPage::None;
    for (int i = 0; i < ticks; ++i) {
        const TTvCycleStep step = TvCycleStep(tag);
        tag = step.Tag;
        if (step.Show != TTvPage::None)
            last = step.Show;
    }
    return last;
}

TEST(TvWidgetView, CycleShowsSalesGraphsAndRetroTvThenStartsAgain)
{
    const struct {
        int32_t tag;
        int32_t next;
        TTvPage show;
    } cases[] = {
        {0, 0, TTvPage::None}, // a chosen page stays
        {1, 2, TTvPage::AreaSales},
        {2, 3, TTvPage::None},
        {19, 20, TTvPage::Graphs},
        {39, 40, TTvPage::RetroTv},
        {80, 1, TTvPage::None},
        {81, 1, TTvPage::None},
    };
    for (const auto& c : cases) {
        const TTvCycleStep step = TvCycleStep(c.tag);
        EXPECT_EQ(step.Tag, c.next) << c.tag;
        EXPECT_EQ(step.Show, c.show) << c.tag;
    }
    // From the start of a turn, a whole cycle is 80 ticks (40 seconds).
    int32_t tag = 1;
    // Ticks 1 to 19 use tags 1 to 19, and tag 19 shows the graphs. The next 20 use tags 20 to 39.
    // Then 41 ticks run from tag 40 to tag 80, which goes back to 1, and the 42nd shows the area
    // sales and leaves 2.
    EXPECT_EQ(PageAfterTicks(tag, 19), TTvPage::Graphs);
    EXPECT_EQ(PageAfterTicks(tag, 20), TTvPage::RetroTv);
    EXPECT_EQ(PageAfterTicks(tag, 42), TTvPage::AreaSales);
    EXPECT_EQ(tag, 2);
}

TEST(TvWidgetView, GraphsHoldThePastWeeksAndYears)
{
    auto world = TWorld::Create();
    world->GameState.WeekCash[1] = 500;
    world->GameState.WeekWages[2] = 70;
    world->GameState.YearIncome[1980] = 9000;
    world->GameState.YearDevelopmentCost[1981] = 300;

    const TTvGraphs first = TvGraphs(*world, 1980, 1);
    EXPECT_TRUE(first.Money.empty()) << "week 1 has no past week";
    EXPECT_TRUE(first.Wages.empty());
    // The years run up to and including the current one, while the weeks stop before the current
    // week.
    EXPECT_EQ(first.Income, (std::vector<TTvPoint>{{1979, 0}, {1980, 9000}}));
    EXPECT_EQ(first.Cost, (std::vector<TTvPoint>{{1979, 0}, {1980, 0}}));

    const TTvGraphs later = TvGraphs(*world, 1981, 3);
    EXPECT_EQ(later.Money, (std::vector<TTvPoint>{{1, 500}, {2, 0}}));
    EXPECT_EQ(later.Wages, (std::vector<TTvPoint>{{1, 0}, {2, 70}}));
    EXPECT_EQ(later.Cost.back(), (TTvPoint{1981, 300}));
    // Week 53 has weeks 1 to 52 behind it.
    EXPECT_EQ(TvGraphs(*world, 2030, 53).Money.size(), 52u);
}

TEST(TvWidgetView, TipsScrollToAParagraphStartAndAlwaysEnd)
{
    // Plays the draw of a line: n is the number of choices, and the value is cut to n - 1 to stay
    // a valid index.
    const auto fixed = [](int32_t value) {
        return [value](int32_t n) { return std::min(value, n - 1); };
    };
    std::vector<std::string> text(40, "tip text");
    text[9] = "";
    text[29] = "";
    EXPECT_EQ(TipsParagraphLine(text, fixed(0)), 10);
    EXPECT_EQ(TipsParagraphLine(text, fixed(12)), 30);
    EXPECT_EQ(TipsParagraphLine(text, fixed(24)), 30);
    std::vector<std::string> early(40, "tip text");
    early[9] = "";
    EXPECT_EQ(TipsParagraphLine(early, fixed(24)), 10) << "past the last start it wraps";
    EXPECT_EQ(TipsParagraphLine(early, fixed(10)), 10) << "the drawn line itself is reached after the wrap";

    const std::vector<std::string> noParagraphs(40, "one long paragraph");
    EXPECT_EQ(TipsParagraphLine(noParagraphs, fixed(5)), 0);
    const std::vector<std::string> shortText = {"a", "", "b"};
    // Three lines give 0 although the second is empty.
    EXPECT_EQ(TipsParagraphLine(shortText, fixed(0)), 0);
    EXPECT_EQ(TipsParagraphLine({}, fixed(0)), 0);
}

} // namespace
