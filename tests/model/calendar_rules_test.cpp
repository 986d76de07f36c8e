/*
 * Checks the rules that turn a year and week into distances, periods, sports years, technology
 * ages and media names, and the bit sets used for regions. The fixture holds one run whose clock
 * stands at week 10 of 1990, and tests set it anew where a rule depends on the date. Most cases
 * sit in tables on both sides of a limit, so a rule that is off by one week or year fails by name.
 */
#include "model/rules/calendar_rules.h"

#include <gtest/gtest.h>

#include "model/game_run.h"

namespace {

class CalendarRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        run.CurrentYear = 1990;
        run.CurrentWeek = 10;
    }
    TGameRun run;
};

TEST_F(CalendarRules, WeekArithmeticOnTheClock)
{
    // A year counts as 52 weeks. Week 52 of 1989 is one year back and 42 weeks on, -52 + 42 = -10;
    // past dates come out negative.
    EXPECT_EQ(WeeksUntil(run, 1990, 12), 2);
    EXPECT_EQ(WeeksUntil(run, 1989, 52), -10);
    EXPECT_EQ(WeeksUntil(run, 1991, 10), 52);
    run.CurrentYear = 1977;
    run.CurrentWeek = 1;
    // The count starts at 1 and not 0, so the last week of 1978 is 52 + 52 = 104.
    EXPECT_EQ(WeeksSince1977(run), 1);
    run.CurrentYear = 1978;
    run.CurrentWeek = 52;
    EXPECT_EQ(WeeksSince1977(run), 104);
}

TEST_F(CalendarRules, WeekPeriodsOfFourWeeks)
{
    const struct {
        // The period is the week less one, divided by four and rounded down, plus one: week 8
        // gives 7 / 4 + 1 = 2 and week 9 gives 3.
        int32_t week, period;
    } cases[] = {{1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {49, 13}, {52, 13}};
    for (const auto& c : cases)
        EXPECT_EQ(WeekPeriod(run, c.week), c.period) << "week " << c.week;
    run.CurrentWeek = 10;
    // Week 0 stands for the week on the clock, so week 10 gives period 3.
    EXPECT_EQ(WeekPeriod(run, 0), 3);
    run.CurrentWeek = 52;
    EXPECT_EQ(WeekPeriod(run, 0), 13);
}

TEST_F(CalendarRules, SportsYears)
{
    // Both events have a first and a last year. The Olympics still count in 2180 but not in 2184,
    // the World Cup in 2178 but not in 2182.
    const struct {
        int32_t year;
        bool olympic, worldCup;
    } cases[] = {
        {1980, false, false}, {1982, false, true},  {1984, true, false},  {1986, false, true},
        {2028, true, false},  {2030, false, true},  {2180, true, false},  {2184, false, false},
        {2178, false, true},  {2182, false, false}, {1978, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsOlympicYear(c.year), c.olympic) << c.year;
        EXPECT_EQ(IsWorldCupYear(c.year), c.worldCup) << c.year;
    }

    // The same limits seen from the year before: 2183 is false because 2184 is no longer an
    // Olympic year.
    const struct {
        int32_t year;
        bool beforeOlympics, beforeWorldCup;
    } current[] = {
        {2029, false, true},  {2027, true, false}, {1983, true, false},  {1981, false, true},
        {1979, false, false}, {2179, true, false}, {2183, false, false}, {2177, false, true},
    };
    for (const auto& c : current) {
        run.CurrentYear = c.year;
        EXPECT_EQ(IsYearBeforeOlympics(run), c.beforeOlympics) << c.year;
        EXPECT_EQ(IsYearBeforeWorldCup(run), c.beforeWorldCup) << c.year;
    }
}

TEST_F(CalendarRules, TechnologyAgesAfter96And200Weeks)
{
    // From week 10 of 1990 to week 2 of 1992 is 104 - 8 = 96 weeks, still new; one week more is
    // aged. Week 2 of 1994 is 208 - 8 = 200, still aged. A date before the technology appeared
    // counts as new.
    const struct {
        int32_t year, week;
        const char* text;
    } now[] = {
        {1990, 10, "New tech"}, {1992, 2, "New tech"}, {1992, 3, "Aged Tech"},
        {1994, 2, "Aged Tech"}, {1994, 3, "Old Tech"}, {1980, 1, "New tech"},
    };
    for (const auto& c : now) {
        run.CurrentYear = c.year;
        run.CurrentWeek = c.week;
        std::string text = "unchanged";
        TechAgeText(run, 1990, 10, text);
        EXPECT_EQ(text, c.text) << c.year << "/" << c.week;
    }
}

TEST_F(CalendarRules, MediaEraChangesOnItsFirstWeek)
{
    const struct {
        int32_t year, week;
        const char* text;
    } cases[] = {
        {1976, 52, ""},
        {1977, 1, "Cartridges && Tape"},
        {1987, 20, "Cartridges && Tape"},
        {1987, 21, "Cartridges/Diskette"},
        {1995, 3, "Diskette/CD"},
        {2012, 32, "DVD"},
        {2012, 33, "Blueray"},
        {2030, 18, "Advanced RAM HD"},
        {2050, 1, "BIO RAM"},
    };
    for (const auto& c : cases) {
        run.CurrentYear = c.year;
        run.CurrentWeek = c.week;
        // A starting text shows that the function writes its result in each case, also the empty
        // one for 1976.
        std::string text = "unchanged";
        CurrentMediaEra(run, text);
        EXPECT_EQ(text, c.text) << c.year << "/" << c.week;
    }
}

TEST_F(CalendarRules, RegionBitSets)
{
    // Number n from 1 to 16 gives the bit of value 2 to the power n - 1, so 9 gives 256. Numbers
    // outside that range give 0.
    const struct {
        int32_t n;
        uint16_t bit;
    } bits[] = {{0, 0}, {1, 1}, {2, 2}, {9, 256}, {16, 32768}, {17, 0}, {-1, 0}};
    for (const auto& c : bits)
        EXPECT_EQ(FlagBit(c.n), c.bit) << c.n;

    // 511 is the sum of the first nine bits, the set that holds regions 1 to 9.
    for (int32_t region = 1; region <= 9; ++region)
        EXPECT_TRUE(HasFlagBit(511, region)) << region;
    EXPECT_FALSE(HasFlagBit(511, 10));
    // 0b1010 holds bits 2 and 4. Numbers 0 and 17 have no bit, so even the full set does not
    // contain them.
    const struct {
        uint16_t set;
        int32_t n;
        bool has;
    } tests[] = {
        {0b1010, 1, false}, {0b1010, 2, true},   {0b1010, 3, false}, {0b1010, 4, true},
        {0x8000, 16, true}, {0xFFFF, 17, false}, {0xFFFF, 0, false}, {0, 5, false},
    };
    for (const auto& c : tests)
        EXPECT_EQ(HasFlagBit(c.set, c.n), c.has) << c.set << " bit " << c.n;
}

} // namespace
