#pragma once
// What the screens show while a new game catches up the years before its
// start year: the turn window's "Calculating 1983/1995" and its running dots,
// and the desktop cover's line, which gains a dot every 10th week and
// flashes grey every 20th. Also the desktop's end-year line.

#include <cstdint>
#include <string>

// "Calculating " + year + "/" + target (the turn window's Label7).
std::string CatchUpCaption(int32_t year, int32_t target);

// The desktop cover's line (Label140) before a catch-up week.
struct TCatchUpLineView {
    std::string Caption;
    uint32_t FontColour = 0xFFFFFF; // 0x00BBGGRR
};
// The line as it starts: the caption and "..".
TCatchUpLineView FirstCatchUpLine(int32_t year, int32_t target);
// The line before the week `week` of `year` is simulated, from the line it
// showed: a dot more every 10th week, grey every 20th week, and back to the
// caption and ".." in the last two weeks of a year.
TCatchUpLineView CatchUpLineBeforeWeek(const std::string& caption, int32_t week, int32_t year,
                                       int32_t target);
// The line once the catch-up has finished.
TCatchUpLineView FinalCatchUpLine();

// The turn window's dots (Label6) after a week: one more, and none again
// once there are seven.
std::string NextCatchUpDots(const std::string& dots);

// "Game ends in : " + years left + " year(s)     End Year :" + end year.
std::string EndYearLine(int32_t endYear, int32_t currentYear);
