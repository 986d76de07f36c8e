/*
 * Turns years and weeks into single week counts, with 52 weeks to every year, and derives
 * distances, ages and periods from them. The sums are formed in 64 bits and clamped where a 32-bit
 * result is returned. Event years come from one four-year test with different first years, and the
 * media era from a scan of a dated table. The functions read the clock from the run they are given
 * and change nothing in it.
 */
#include "model/rules/calendar_rules.h"

#include "model/game_run.h"
#include "model/money_format.h"

namespace {

// Week 1 of 1977 is week number 1 of the game's history.
constexpr int64_t WeekBefore1977 = 1977LL * 52;

// Whether year is first + 4k for k = 0..49.
bool IsEveryFourthYearFrom(int32_t first, int32_t year)
{
    // The last year is first + 196, so 1984 leads to 2180. The lower bound is needed too, since an
    // earlier year can also differ by a multiple of 4.
    return year >= first && year <= first + 4 * 49 && (year - first) % 4 == 0;
}

int64_t WeeksBetween(int32_t year, int32_t week, int32_t laterYear, int32_t laterWeek)
{
    // From week 50 of 1980 to week 2 of 1981 is 4 weeks; swapping the two dates flips the sign.
    return (int64_t{laterYear} * 52 + laterWeek) - (int64_t{year} * 52 + week);
}

} // namespace

// Must stay in ascending date order, because CurrentMediaEra takes the last entry that matches.
const std::array<TStorageMedium, 8> StorageMedia = {{
    {"Cartridges && Tape", 1977, 1},
    {"Cartridges/Diskette", 1987, 21},
    {"Diskette/CD", 1995, 3},
    {"DVD", 2003, 6},
    {"Blueray", 2012, 33},
    {"RAM HD", 2020, 23},
    {"Advanced RAM HD", 2030, 18},
    {"BIO RAM", 2038, 28},
}};

int32_t WeeksUntil(const TGameRun& run, int32_t year, int32_t week)
{
    return Clamp32(WeeksBetween(run.CurrentYear, run.CurrentWeek, year, week));
}

int32_t WeeksSince1977(const TGameRun& run)
{
    return Clamp32(int64_t{run.CurrentYear} * 52 + run.CurrentWeek - WeekBefore1977);
}

int32_t WeekPeriod(const TGameRun& run, int32_t week)
{
    if (week == 0)
        week = run.CurrentWeek;
    // Weeks 1 to 4 give 1, week 5 gives 2 and week 52 gives 13.
    return Clamp32((int64_t{week} - 1) / 4 + 1);
}

bool IsOlympicYear(int32_t year)
{
    return IsEveryFourthYearFrom(1984, year);
}

bool IsWorldCupYear(int32_t year)
{
    return IsEveryFourthYearFrom(1982, year);
}

bool IsYearBeforeOlympics(const TGameRun& run)
{
    return IsEveryFourthYearFrom(1983, run.CurrentYear);
}

bool IsYearBeforeWorldCup(const TGameRun& run)
{
    return IsEveryFourthYearFrom(1981, run.CurrentYear);
}

void TechAgeText(const TGameRun& run, int32_t year, int32_t week, std::string& text)
{
    // The clock is the later date here, so past technology has a positive age and a future one
    // stays "New tech".
    const int64_t age = WeeksBetween(year, week, run.CurrentYear, run.CurrentWeek);
    text = "New tech";
    if (age > 96)
        text = "Aged Tech";
    // Tested after the lower limit so that it overrides "Aged Tech"; an age of exactly 200 is
    // still aged.
    if (age > 200)
        text = "Old Tech";
}

void CurrentMediaEra(const TGameRun& run, std::string& text)
{
    text.clear();
    const int32_t year = run.CurrentYear;
    // No early exit: each later match replaces the name. In 1995, week 2 still gives
    // "Cartridges/Diskette" and week 3 gives "Diskette/CD".
    for (const TStorageMedium& medium : StorageMedia)
        if (medium.Year < year || (medium.Year == year && medium.Week <= run.CurrentWeek))
            text = medium.Name;
}

uint16_t FlagBit(int32_t n)
{
    // Keeps the shift count within 0..15, so the bit fits the 16-bit result.
    if (n < 1 || n > 16)
        return 0;
    return static_cast<uint16_t>(1u << (n - 1));
}

bool HasFlagBit(uint16_t set, int32_t n)
{
    return FlagBit(n) != 0 && (set & FlagBit(n)) != 0;
}
