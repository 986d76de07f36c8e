#pragma once
// Week arithmetic on the game clock, the years of the two big sports events,
// the age label of a technology, the storage medium of the current era and
// the 16-bit region sets.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct TGameRun;

// (year - CurrentYear) x 52 + week - CurrentWeek on the run's clock:
// negative for the past.
int32_t WeeksUntil(const TGameRun& run, int32_t year, int32_t week);
// The current week counted from week 1 of 1977 (which is 1).
int32_t WeeksSince1977(const TGameRun& run);
// The four-week period 1..13 of a week; week 0 means the current week.
int32_t WeekPeriod(const TGameRun& run, int32_t week);

// 1984, 1988, ... 2180.
bool IsOlympicYear(int32_t year);
// 1982, 1986, ... 2178.
bool IsWorldCupYear(int32_t year);
// The current year is the one before an Olympic year (1983 .. 2179).
bool IsYearBeforeOlympics(const TGameRun& run);
// The current year is the one before a world-cup year (1981 .. 2177).
bool IsYearBeforeWorldCup(const TGameRun& run);

// "New tech", "Aged Tech" (more than 96 weeks old) or "Old Tech" (more than
// 200 weeks old) for a technology made in the given week, seen from the
// current week.
void TechAgeText(const TGameRun& run, int32_t year, int32_t week, std::string& text);

struct TStorageMedium {
    std::string_view Name;
    int32_t Year; // first year and week of the medium
    int32_t Week;
};
// The storage media in the order they arrive. "&&" shows as one "&" in a
// label caption.
extern const std::array<TStorageMedium, 8> StorageMedia;

// The name of the newest medium that has arrived by the current week; empty
// before 1977.
void CurrentMediaEra(const TGameRun& run, std::string& text);

// Region sets: bit n - 1 stands for region n (1..16).
// 2 to the power n - 1 for n in 1..16; 0 for any other n.
uint16_t FlagBit(int32_t n);
// Whether region n is in the set; false for n outside 1..16.
bool HasFlagBit(uint16_t set, int32_t n);
