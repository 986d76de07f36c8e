// The lines shown while the years before the start year are caught up, and
// the desktop's end-year line.

#include <gtest/gtest.h>

#include <string>

#include "engine/views/catch_up_view.h"

namespace {

// All three bytes of each colour are equal, so the values read the same whichever end of the
// number red is kept in.
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Grey = 0x808080;

} // namespace

TEST(CatchUpView, CaptionsNameTheYearAndTheTarget)
{
    EXPECT_EQ(CatchUpCaption(1983, 1995), "Calculating 1983/1995");
    const TCatchUpLineView first = FirstCatchUpLine(1981, 1985);
    EXPECT_EQ(first.Caption, "Calculating 1981/1985..");
    EXPECT_EQ(first.FontColour, White);
    EXPECT_EQ(FinalCatchUpLine().Caption, "Finalizing. Please wait...");
    EXPECT_EQ(FinalCatchUpLine().FontColour, White);
}

// Each row is a separate call: before is the caption already on screen, after is what the view
// makes of it. Weeks 10, 20, 30, 40 and 50 add one dot, and of those 20 and 40 turn the text grey.
// The "x" rows show that the dot is appended to the caption handed in; weeks 51 and 52 rebuild it
// from the two years and ignore what was there.
TEST(CatchUpView, CoverLineGainsDotsFlashesGreyAndRestartsAtTheYearEnd)
{
    struct Case {
        int32_t week;
        const char* before;
        const char* after;
        uint32_t colour;
    };
    const Case cases[] = {
        {1, "Calculating 1984/1990..", "Calculating 1984/1990..", White},
        {9, "Calculating 1984/1990..", "Calculating 1984/1990..", White},
        {10, "Calculating 1984/1990..", "Calculating 1984/1990...", White},
        {20, "Calculating 1984/1990...", "Calculating 1984/1990....", Grey},
        {30, "x", "x.", White},
        {40, "x", "x.", Grey},
        {50, "Calculating 1984/1990.....", "Calculating 1984/1990......", White},
        // The last two weeks of a year show the caption afresh.
        {51, "Calculating 1984/1990......", "Calculating 1984/1990..", White},
        {52, "anything", "Calculating 1984/1990..", White},
    };
    for (const Case& c : cases) {
        const TCatchUpLineView line = CatchUpLineBeforeWeek(c.before, c.week, 1984, 1990);
        EXPECT_EQ(line.Caption, c.after) << "week " << c.week;
        EXPECT_EQ(line.FontColour, c.colour) << "week " << c.week;
    }
}

TEST(CatchUpView, TurnWindowDotsClearAtSeven)
{
    std::string dots;
    for (const char* expected : {".", "..", "...", "....", ".....", "......", "", "."}) {
        // Each result is fed back in, so the loop walks one full cycle: six dots are the longest
        // string, the seventh call empties it and the eighth starts again with one.
        dots = NextCatchUpDots(dots);
        EXPECT_EQ(dots, expected);
    }
}

TEST(CatchUpView, EndYearLineCountsTheYearsLeft)
{
    EXPECT_EQ(EndYearLine(2030, 1980), "Game ends in : 50 year(s)     End Year :2030");
    EXPECT_EQ(EndYearLine(2030, 1995), "Game ends in : 35 year(s)     End Year :2030");
    EXPECT_EQ(EndYearLine(2000, 2000), "Game ends in : 0 year(s)     End Year :2000");
}
