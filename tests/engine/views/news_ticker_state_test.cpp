// The news ticker's tick: the line shown, its fade and the line change, and
// the warning line's blink on the same clock.

#include "engine/views/news_ticker_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs ticks until the ticker's tag would reach the given count from a fresh
// start and returns the state after it.
TNewsTickerState AfterTicks(int ticks, const std::vector<std::string>& lines)
{
    TNewsTickerState state;
    for (int i = 0; i < ticks; ++i)
        NewsTickerTick(state, lines);
    return state;
}

struct TickCase {
    int ticks;
    int32_t tag;
    int32_t line;
    const char* shown;
    uint32_t colour;
};

class NewsTickerLines : public ::testing::TestWithParam<TickCase> {};

TEST_P(NewsTickerLines, ShowsEachLineForAHundredAndOneTicksFadingAfterTen)
{
    const TickCase c = GetParam();
    const TNewsTickerState state = AfterTicks(c.ticks, {"first", "second", "third"});
    EXPECT_EQ(state.LabelTag, c.tag);
    EXPECT_EQ(state.LineIndex, c.line);
    EXPECT_EQ(state.NewsLabel, c.shown);
    EXPECT_EQ(state.LabelColour, c.colour);
}

INSTANTIATE_TEST_SUITE_P(Ticks, NewsTickerLines,
                         ::testing::Values(TickCase{1, 1, 0, "first", TickerWhite},
                                           TickCase{10, 10, 0, "first", TickerWhite},
                                           TickCase{11, 11, 0, "first", TickerSilver},
                                           TickCase{100, 100, 0, "first", TickerSilver},
                                           // Passing 100: the line is shown once more, then the
                                           // next one is chosen and the font is white again.
                                           TickCase{101, 0, 1, "first", TickerWhite},
                                           TickCase{102, 1, 1, "second", TickerWhite},
                                           TickCase{113, 12, 1, "second", TickerSilver},
                                           TickCase{203, 1, 2, "third", TickerWhite},
                                           // After the last line the first comes back.
                                           TickCase{303, 0, 0, "third", TickerWhite},
                                           TickCase{304, 1, 0, "first", TickerWhite}));

TEST(NewsTicker, ShowsNothingWithoutLinesButKeepsCounting)
{
    TNewsTickerState state;
    state.NewsLabel = "old headline";
    for (int i = 0; i < 150; ++i)
        NewsTickerTick(state, {});
    EXPECT_EQ(state.NewsLabel, "");
    // The clock runs on, so the warning line keeps blinking.
    EXPECT_EQ(state.LabelTag, 150);
    EXPECT_EQ(state.LineIndex, 0);
}

TEST(NewsTicker, StartsAgainAtTheFirstLineWhenTheLinesGetFewer)
{
    TNewsTickerState state = AfterTicks(203, {"a", "b", "c"});
    ASSERT_EQ(state.LineIndex, 2);
    NewsTickerTick(state, {"only"});
    EXPECT_EQ(state.NewsLabel, "only");
    EXPECT_EQ(state.LineIndex, 0);
}

struct BlinkCase {
    int32_t tag;
    bool hasCaption;
    uint32_t before;
    uint32_t after;
};

class WarningBlink : public ::testing::TestWithParam<BlinkCase> {};

TEST_P(WarningBlink, TurnsYellowOnFiftiesAndCyanOnOtherEights)
{
    const BlinkCase c = GetParam();
    EXPECT_EQ(WarningBlinkColour(c.tag, c.hasCaption, c.before), c.after);
}

constexpr uint32_t Red = 0x0000FF;

INSTANTIATE_TEST_SUITE_P(Ticks, WarningBlink,
                         ::testing::Values(BlinkCase{50, true, WarningCyan, WarningYellow},
                                           BlinkCase{100, true, WarningCyan, WarningYellow},
                                           // 50 and 100 are multiples of 50 first: yellow stays.
                                           BlinkCase{100, true, WarningYellow, WarningYellow},
                                           BlinkCase{8, true, WarningYellow, WarningCyan},
                                           BlinkCase{56, true, WarningYellow, WarningCyan},
                                           // Multiples of 8 only turn yellow back, never cyan on.
                                           BlinkCase{8, true, WarningCyan, WarningCyan},
                                           // Other ticks change nothing.
                                           BlinkCase{51, true, WarningYellow, WarningYellow},
                                           BlinkCase{49, true, WarningCyan, WarningCyan},
                                           // Another colour is left alone.
                                           BlinkCase{50, true, Red, Red},
                                           BlinkCase{8, true, Red, Red},
                                           // An empty warning line is cyan on every tick.
                                           BlinkCase{3, false, Red, WarningCyan},
                                           BlinkCase{50, false, WarningYellow, WarningCyan}));

TEST(WarningBlink, AFullLineCycleShowsYellowForSixTicksTwice)
{
    TNewsTickerState state;
    uint32_t colour = WarningCyan;
    std::vector<int32_t> yellowTags;
    for (int i = 0; i < 101; ++i) {
        NewsTickerTick(state, {});
        colour = WarningBlinkColour(state.LabelTag, true, colour);
        if (colour == WarningYellow)
            yellowTags.push_back(state.LabelTag);
    }
    const std::vector<int32_t> expected{50, 51, 52, 53, 54, 55, 100, 101};
    EXPECT_EQ(yellowTags, expected);
}

} // namespace
