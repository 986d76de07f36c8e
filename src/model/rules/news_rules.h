#pragma once
// The news board, the company and world milestone lists, and the shared
// texts that the weekly steps put into news items. Dates in these texts use
// fixed English month names, whatever the machine's locale.

#include <cstddef>
#include <cstdint>
#include <string>

class TRandom;
struct TWorld;

// A calendar date.
struct TCalendarDate {
    int32_t Year;
    int32_t Month; // 1..12
    int32_t Day;   // 1..31
};

// The Monday of ISO-8601 week `week` of `year` (week 1 holds January 4th,
// so its Monday may fall in the previous December).
TCalendarDate IsoWeekMonday(int32_t year, int32_t week);

// "yyyy, mmm  d" of the Monday of the current week, as the news board dates
// its items (cut to 20 characters).
std::string NewsDateText(int32_t year, int32_t week);

// Adds "Week <week>: <text>" (cut to 80 characters) to the first free line of
// the current year's company or world milestone list. A full list, or a year
// without a list, drops the line.
void AddCompanyMilestone(TWorld& world, int32_t week, const std::string& text);
void AddWorldMilestone(TWorld& world, int32_t week, const std::string& text);

// Adds a dated item to the news board under its kind (TNewsKind 1..3). When
// the kind's four slots are used, the oldest item is dropped. A kind outside
// 1..3 is ignored.
void AddNews(TWorld& world, int32_t kind, const std::string& headline, const std::string& text);
// A headline longer than the news board holds ends with its last whole word
// and "...", so the board never shows half a word.
std::string FitHeadline(const std::string& headline, size_t capacity);

// One of the five world-economy headlines of an economy level 0..10, chosen
// from random (levels outside clamp to the nearest end).
std::string RandomHeadline(TRandom& random, int32_t level);
// The regional news text when a region's economy moves from previousLevel to
// level.
std::string TopStoryHeadline(TRandom& random, int32_t previousLevel, int32_t level);
// The news text for a new CPU of the given speed, compared with the fastest
// CPU so far (TGameState.TopCpuSpeed).
std::string CpuNewsText(const TWorld& world, int32_t speed);
// The review line of a rival game of the given score; empty up to 110.
std::string GameReviewText(int32_t score);
// The hardware line of a platform's release news.
std::string PlatformSpecText(const TWorld& world, int32_t platform);
