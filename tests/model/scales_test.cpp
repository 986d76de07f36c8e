/*
 * Checks the routines that turn a number into a display word, by feeding them values at the edges
 * of their bands and comparing the text that comes back. The plain scales go through CheckScale,
 * which presets the text to a marker, so that a routine that writes nothing can be told from one
 * that writes a word. The two scales that read the game's clock use a fixture with a TGameRun of
 * its own, whose date is set before the call.
 */
#include "model/rules/scales.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "model/game_run.h"

namespace {

// Not empty, so a routine that clears the text fails a case that expects it left alone.
constexpr const char* Unchanged = "<as passed>";

struct ScaleCase {
    int32_t value;
    const char* text; // Unchanged: the routine leaves the text alone
};

// std::function takes a plain function as well as a lambda, so a scale with a further parameter,
// such as ReviewScoreText with its flag, can be wrapped to fit.
void CheckScale(const char* name, const std::function<void(int32_t, std::string&)>& scale,
                std::initializer_list<ScaleCase> cases)
{
    for (const ScaleCase& c : cases) {
        // Set anew for each case; otherwise the word from the case before would still be there
        // when a routine writes nothing.
        std::string text = Unchanged;
        scale(c.value, text);
        EXPECT_EQ(text, c.text) << name << "(" << c.value << ")";
    }
}

// Pairs of values straddle the edges: 120 gives Superb and 119 Good, so a comparison that is off
// by one fails one of the two.
TEST(Scales, EachBandBoundaryGivesItsWord)
{
    // With the flag false the word stands alone. The scale is open at both ends: even the smallest
    // and the largest int32_t get a word.
    CheckScale("ReviewScoreText", [](int32_t v, std::string& t) { ReviewScoreText(v, false, t); },
               {{120, "Superb"},
                {119, "Good"},
                {100, "Good"},
                {99, "Average"},
                {75, "Average"},
                {74, "Mediocre"},
                {60, "Mediocre"},
                {59, "Poor"},
                {INT32_MIN, "Poor"},
                {INT32_MAX, "Superb"}});
    CheckScale("GenreInterestText", GenreInterestText,
               {{95, "Superb"},
                {94, "High"},
                {70, "High"},
                {69, "Fair"},
                {55, "Fair"},
                {54, "Low"},
                {-10, "Low"}});
    // Closed at both ends: 0 and 200 still get a word, -1 and 201 leave the text as passed.
    CheckScale("FanBaseText", FanBaseText,
               {{-1, Unchanged},
                {0, "No devoted fans"},
                {5, "No devoted fans"},
                {6, "Very Small number, but devoted"},
                {10, "Very Small number, but devoted"},
                {11, "Small Number. A few very devoted"},
                {30, "Small Number. A few very devoted"},
                {31, "Fair. Some very devoted"},
                {50, "Fair. Some very devoted"},
                {51, "Large number of fans"},
                {75, "Large number of fans"},
                {76, "Huge number of fans"},
                {95, "Huge number of fans"},
                {96, "Huge number. Regarded as one of the best game of all time"},
                {200, "Huge number. Regarded as one of the best game of all time"},
                {201, Unchanged}});
    CheckScale("LevelFiveText", LevelFiveText,
               {{-1, Unchanged},
                {0, "LOW(1)"},
                {40, "LOW(1)"},
                {41, "Mediocre(2)"},
                {50, "Mediocre(2)"},
                {51, "OK(3)"},
                {60, "OK(3)"},
                {61, "Good(4)"},
                {75, "Good(4)"},
                {76, "HIGH(5)"},
                {100, "HIGH(5)"},
                {101, Unchanged}});
    CheckScale("StarsText", StarsText,
               {{-5, "*"},
                {19, "*"},
                {20, "**"},
                {39, "**"},
                {40, "***"},
                {59, "***"},
                {60, "****"},
                {79, "****"},
                {80, "*****"},
                {1000, "*****"}});
    CheckScale("PopularityText", PopularityText,
               {{4, "scrap"},
                {5, "Disliked"},
                {19, "Disliked"},
                {20, "unpopular"},
                {29, "unpopular"},
                {30, "okay"},
                {54, "okay"},
                {55, "popular"},
                {84, "popular"},
                {85, "HOT"}});
    // Steps of 20 like the stars, but closed at the top: -3 is still Poor, while 201 writes
    // nothing.
    CheckScale("SkillLevelText", SkillLevelText,
               {{-3, "Poor    (1)"},
                {19, "Poor    (1)"},
                {20, "Mediocre(2)"},
                {39, "Mediocre(2)"},
                {40, "Average (3)"},
                {59, "Average (3)"},
                {60, "Good    (4)"},
                {79, "Good    (4)"},
                {80, "Extreme( 5)"},
                {200, "Extreme( 5)"},
                {201, Unchanged}});
    // In these cases the number in brackets is the value divided by ten, rounded down and held at
    // 10: 39 gives 3, 55 gives 5 and 999 gives 10.
    CheckScale("TechLevelText", TechLevelText,
               {{-1, Unchanged},
                {0, "Basic(0)"},
                {9, "Basic(0)"},
                {10, "Very simple(1)"},
                {25, "Simple(2)"},
                {39, "Below average(3)"},
                {40, "Average(4)"},
                {55, "Above average(5)"},
                {60, "Advanced(6)"},
                {79, "Very advanced(7)"},
                {80, "Extreme(8)"},
                {99, "Very extreme(9)"},
                {100, "Best(10)"},
                {999, "Best(10)"},
                {1000, Unchanged}});
    CheckScale("ComplexityText", ComplexityText,
               {{0, Unchanged},
                {1, "Beginner(1)"},
                {2, "Basic(2)"},
                {3, "Advancing Basic(3)"},
                {4, "Average(4)"},
                {5, "Above Average(5)"},
                {6, "Advanced(6)"},
                {7, "complex(7)"},
                {8, "Highly complex(8)"},
                {9, "Extremely complex(9)"},
                {10, "God like(10)"},
                {11, Unchanged}});
    CheckScale("FourStepText", FourStepText,
               {{0, Unchanged},
                {1, "Basic(1)"},
                {2, "Mediocre(2)"},
                {3, "Average(3)"},
                {4, "Good(4)"},
                {5, Unchanged}});
    // The scale has a hole: 3 writes nothing although 2 and 4 both have a word.
    CheckScale("StepRatingText", StepRatingText,
               {{INT32_MIN, "NA"},
                {-1, "NA"},
                {0, "Poor"},
                {1, "Mediocre"},
                {2, "Average"},
                {3, Unchanged},
                {4, "Good"},
                {INT32_MAX, "Good"}});
}

TEST(Scales, ReviewScoreTenthsStayWithinOneToTen)
{
    // The tenths step up at values ending in 1, not where the words change: 119 and 120 are both
    // 8/10 although one is Good and the other Superb, and 121 is the first 9/10. They are held
    // between 1 and 10, so 0 shows 1/10 and 255 shows 10/10.
    CheckScale("ReviewScoreText with tenths",
               [](int32_t v, std::string& t) { ReviewScoreText(v, true, t); },
               {{130, "Superb (9/10)"},
                {119, "Good (8/10)"},
                {131, "Superb (10/10)"},
                {150, "Superb (10/10)"},
                {155, "Superb (10/10)"},
                {255, "Superb (10/10)"},
                {121, "Superb (9/10)"},
                {120, "Superb (8/10)"},
                {51, "Poor (2/10)"},
                {50, "Poor (1/10)"},
                {0, "Poor (1/10)"},
                {INT32_MIN, "Poor (1/10)"},
                {INT32_MAX, "Superb (10/10)"}});
}

TEST(Scales, DesignScoreJoinsTheLabelAndTheNumber)
{
    // The label is open at both ends and the number is printed as it came, without clamping: -20
    // gives "scrap (-20)".
    CheckScale("DesignScoreText", DesignScoreText,
               {{700, "Previous generation (700)"},
                {499, "scrap (499)"},
                {-20, "scrap (-20)"},
                {500, "out of date (500)"},
                {599, "out of date (599)"},
                {600, "Previous generation (600)"},
                {849, "Previous generation (849)"},
                {850, "up-to-date (850)"},
                {949, "up-to-date (949)"},
                {950, "Next generation (950)"},
                {1049, "Next generation (1049)"},
                {1050, "Super power (1050)"},
                {1199, "Super power (1199)"},
                {1200, "Revolutionary design (1200)"}});
}

// googletest builds a new fixture for each test, so a date set in one test does not reach the
// other.
class ClockScales : public ::testing::Test {
protected:
    TGameRun run;
};

TEST_F(ClockScales, RamSizeOfTheYearInItsUnit)
{
    struct Case {
        int32_t year;
        int32_t grade;
        const char* text;
    };
    // The unit changes once the size reaches 1024 of the smaller one: grade 1 shows 512 KB in 1988
    // and 1 MB in 1989. Just below that the smaller unit stays, as with 500 MB for grade 0 in
    // 2005. The last row holds a year before the table's start and grades on either side of 0 to
    // 2, which leave the text alone.
    const Case cases[] = {
        {1998, 1, "128 MB"},  {2005, 0, "500 MB"},  {2005, 1, "1 GB"},     {2023, 1, "31 GB"},
        {1977, 0, "2 KB"},    {1980, 1, "4 KB"},    {1988, 1, "512 KB"},   {1989, 1, "1 MB"},
        {1987, 2, "1 MB"},    {2004, 2, "1 GB"},    {2004, 1, "512 MB"},   {2060, 2, "249 GB"},
        {1976, 1, Unchanged}, {1998, 3, Unchanged}, {1998, -1, Unchanged},
    };
    for (const Case& c : cases) {
        run.CurrentYear = c.year;
        std::string text = Unchanged;
        RamSizeText(run, 0, c.grade, text);
        EXPECT_EQ(text, c.text) << c.year << " grade " << c.grade;
    }
}

TEST_F(ClockScales, TimeSinceInYearsAndWeeks)
{
    struct Case {
        int32_t year, week, nowYear, nowWeek;
        const char* text;
    };
    // A negative week difference borrows 52 weeks from the years: from 1990/50 to 1992/2 is 2
    // years less 48 weeks, so 1 year and 4 weeks. A later start year gives a negative count. The
    // last row needs arithmetic wider than 32 bits, as 1990 + 2147483648 = 2147485638 is above the
    // largest int32_t.
    const Case cases[] = {
        {1990, 50, 1992, 2, "1 Year(s),  4 Weeks"},
        {1990, 10, 1990, 10, "0 Year(s),  0 Weeks"},
        {1980, 1, 2030, 52, "50 Year(s),  51 Weeks"},
        {1991, 1, 1990, 1, "-1 Year(s),  0 Weeks"},
        {INT32_MIN, 1, 1990, 1, "2147485638 Year(s),  0 Weeks"},
    };
    for (const Case& c : cases) {
        run.CurrentYear = c.nowYear;
        run.CurrentWeek = c.nowWeek;
        std::string text;
        TimeSinceText(run, c.year, c.week, text);
        EXPECT_EQ(text, c.text) << c.year << "/" << c.week;
    }
}

} // namespace
