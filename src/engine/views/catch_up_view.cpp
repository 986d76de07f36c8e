/*
 * Produces the captions and colours shown while past years are simulated, and the end-year line.
 * The functions hold no state: the caller keeps the line or the dots and passes them back in.
 */
#include "engine/views/catch_up_view.h"

namespace {

constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Grey = 0x808080;

} // namespace

std::string CatchUpCaption(int32_t year, int32_t target)
{
    return "Calculating " + std::to_string(year) + "/" + std::to_string(target);
}

TCatchUpLineView FirstCatchUpLine(int32_t year, int32_t target)
{
    return {CatchUpCaption(year, target) + "..", White};
}

TCatchUpLineView CatchUpLineBeforeWeek(const std::string& caption, int32_t week, int32_t year,
                                       int32_t target)
{
    TCatchUpLineView line{caption, week % 20 == 0 ? Grey : White};
    if (week % 10 == 0)
        line.Caption += ".";
    // Drops the dots gathered so far: weeks 10 to 50 add five, then week 51 starts again with two.
    if (week > 50)
        line.Caption = CatchUpCaption(year, target) + "..";
    return line;
}

TCatchUpLineView FinalCatchUpLine()
{
    return {"Finalizing. Please wait...", White};
}

std::string NextCatchUpDots(const std::string& dots)
{
    const std::string next = dots + ".";
    // Six dots is the longest run returned; the seventh gives an empty string.
    return next == "......." ? std::string() : next;
}

std::string EndYearLine(int32_t endYear, int32_t currentYear)
{
    return "Game ends in : " + std::to_string(endYear - currentYear) +
           " year(s)     End Year :" + std::to_string(endYear);
}
