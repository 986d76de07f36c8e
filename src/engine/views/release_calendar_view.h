#pragma once
// The release calendar without its window: the filter lists, and what one
// week of the calendar shows as runs of text, each in the font of the
// legend or hidden label it names.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules/keyed_item.h"

struct TWorld;

inline constexpr int32_t CalendarWeeks = 52;
inline constexpr int32_t CalendarPanes = 4;
inline constexpr int32_t WeeksPerPane = 13;
inline constexpr int32_t CalendarYears = 3;

// The label whose font a run is written in.
enum class TCalendarFont {
    Week,         // LBL_week: headings and the closing line
    PlatformBold, // LBL_blue_bold: platform releases
    Mediocre,     // LBL_med: mediocre games and the "/" after a title
    Average,      // lbl_average
    Good,         // lbl_good
    PlatformName, // LBL_Blue: the platform after a game
};

struct TCalendarRun {
    std::string Text;
    TCalendarFont Font = TCalendarFont::Week;
    bool operator==(const TCalendarRun&) const = default;
};

// The filter items: the text listed, keyed by the year's offset or the
// table index it stands for (0 for "All").
struct TCalendarFilters {
    std::vector<TKeyedItem> ComboBox1; // the three years
    std::vector<TKeyedItem> ComboBox3; // platforms
    std::vector<TKeyedItem> ComboBox4; // genres
    std::string dxContainer1;          // "Current date : Week w, y"
};

// What the filter row and the tick boxes ask for.
struct TCalendarChoice {
    int32_t YearIndex = 0; // 0..2 after the current year
    int32_t Platform = 0;  // 0 = all platforms
    int32_t Genre = 0;     // 0 = all genres
    bool ShowConsoles = true;
    bool ShowGames = true;
    bool ShowAverage = true;
    bool ShowMediocre = false;
};

// A platform due in (year, week) is offered by the platform filter: any year
// before the current one + 2, and weeks from the current week on in that
// year.
bool PlatformInCalendarWindow(const TWorld& world, int32_t year, int32_t week);
// A genre is offered once the current year has reached its first year.
bool GenreAvailableNow(const TWorld& world, int32_t year);

TCalendarFilters CalendarFilters(const TWorld& world);

// The rating band of a review score: the font it is written in, or false
// for a game the calendar does not list with these tick boxes.
bool CalendarBand(int32_t reviewScore, const TCalendarChoice& choice, TCalendarFont& font);

// One week of the year: heading, platform releases, game releases, closing
// line.
std::vector<TCalendarRun> CalendarWeek(const TWorld& world, int32_t year, int32_t week,
                                       const TCalendarChoice& choice);
