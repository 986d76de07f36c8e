/*
 * Turns game numbers into display words, mostly by scanning constant band tables with one shared
 * template. A public routine hands its table and the caller's text to that scan, and the first
 * band holding the value replaces the text. Two short word lists are indexed directly instead,
 * behind a range check. The memory size and elapsed time texts are worked out from the run's
 * current date. The routines write only to the caller's string and keep no state between calls.
 */
#include "model/rules/scales.h"

#include <algorithm>
#include <string_view>

#include "model/game_run.h"

namespace {

// One band of a scale: values from Low to High inclusive get Text.
struct TBand {
    int32_t Low;
    int32_t High;
    std::string_view Text;
};

// N is deduced from the table, so tables of different lengths share this scan. If no band fits,
// text is left untouched, so a caller that appends afterwards needs a table without gaps.
template <size_t N>
void ApplyScale(const std::array<TBand, N>& bands, int32_t value, std::string& text)
{
    for (const TBand& band : bands)
        if (value >= band.Low && value <= band.High) {
            text = band.Text;
            return;
        }
}

// The bands cover the whole int32 range without a gap, so ReviewScoreText has a fresh word in
// place before it appends the tenths.
constexpr std::array<TBand, 5> ReviewBands = {{
    {120, INT32_MAX, "Superb"},
    {100, 119, "Good"},
    {75, 99, "Average"},
    {60, 74, "Mediocre"},
    {INT32_MIN, 59, "Poor"},
}};

// Each label ends in an open bracket that DesignScoreText closes after the number. The outer bands
// reach the int32 limits, so no score goes without a label.
constexpr std::array<TBand, 7> DesignBands = {{
    {INT32_MIN, 499, "scrap ("},
    {500, 599, "out of date ("},
    {600, 849, "Previous generation ("},
    {850, 949, "up-to-date ("},
    {950, 1049, "Next generation ("},
    {1050, 1199, "Super power ("},
    {1200, INT32_MAX, "Revolutionary design ("},
}};

constexpr std::array<TBand, 4> GenreInterestBands = {{
    {95, INT32_MAX, "Superb"},
    {70, 94, "High"},
    {55, 69, "Fair"},
    {INT32_MIN, 54, "Low"},
}};

constexpr std::array<TBand, 7> FanBaseBands = {{
    {0, 5, "No devoted fans"},
    {6, 10, "Very Small number, but devoted"},
    {11, 30, "Small Number. A few very devoted"},
    {31, 50, "Fair. Some very devoted"},
    {51, 75, "Large number of fans"},
    {76, 95, "Huge number of fans"},
    {96, 200, "Huge number. Regarded as one of the best game of all time"},
}};

constexpr std::array<TBand, 5> LevelFiveBands = {{
    {0, 40, "LOW(1)"},
    {41, 50, "Mediocre(2)"},
    {51, 60, "OK(3)"},
    {61, 75, "Good(4)"},
    {76, 100, "HIGH(5)"},
}};

constexpr std::array<TBand, 5> StarsBands = {{
    {INT32_MIN, 19, "*"},
    {20, 39, "**"},
    {40, 59, "***"},
    {60, 79, "****"},
    {80, INT32_MAX, "*****"},
}};

constexpr std::array<TBand, 6> PopularityBands = {{
    {INT32_MIN, 4, "scrap"},
    {5, 19, "Disliked"},
    {20, 29, "unpopular"},
    {30, 54, "okay"},
    {55, 84, "popular"},
    {85, INT32_MAX, "HOT"},
}};

// The words are padded so that each entry is eleven characters long; keep that width when changing
// one.
constexpr std::array<TBand, 5> SkillBands = {{
    {INT32_MIN, 19, "Poor    (1)"},
    {20, 39, "Mediocre(2)"},
    {40, 59, "Average (3)"},
    {60, 79, "Good    (4)"},
    {80, 200, "Extreme( 5)"},
}};

constexpr std::array<TBand, 11> TechLevelBands = {{
    {0, 9, "Basic(0)"},
    {10, 19, "Very simple(1)"},
    {20, 29, "Simple(2)"},
    {30, 39, "Below average(3)"},
    {40, 49, "Average(4)"},
    {50, 59, "Above average(5)"},
    {60, 69, "Advanced(6)"},
    {70, 79, "Very advanced(7)"},
    {80, 89, "Extreme(8)"},
    {90, 99, "Very extreme(9)"},
    {100, 999, "Best(10)"},
}};

constexpr std::array<TBand, 5> StepRatingBands = {{
    {INT32_MIN, -1, "NA"},
    {0, 0, "Poor"},
    {1, 1, "Mediocre"},
    {2, 2, "Average"},
    {4, INT32_MAX, "Good"},
}};

constexpr std::array<std::string_view, 10> ComplexityWords = {
    "Beginner(1)", "Basic(2)",   "Advancing Basic(3)", "Average(4)",           "Above Average(5)",
    "Advanced(6)", "complex(7)", "Highly complex(8)",  "Extremely complex(9)", "God like(10)",
};

constexpr std::array<std::string_view, 4> FourStepWords = {"Basic(1)", "Mediocre(2)", "Average(3)",
                                                           "Good(4)"};

} // namespace

// Rows must stay in ascending year order, because RamSizeText keeps the last row whose year has
// been reached. The final row also serves the years after it.
const std::array<TRamSize, 21> RamSizeTable = {{
    {1977, 4},         {1981, 8},        {1983, 32},       {1985, 128},      {1987, 512},
    {1989, 1024},      {1991, 4096},     {1993, 16384},    {1995, 32768},    {1998, 131072},
    {2000, 262144},    {2002, 524288},   {2005, 1024000},  {2008, 2048000},  {2011, 4096000},
    {2015, 8192000},   {2019, 16384000}, {2023, 32968800}, {2028, 51000000}, {2033, 68719000},
    {2053, 130719000},
}};

void ReviewScoreText(int32_t score, bool withTenths, std::string& text)
{
    ApplyScale(ReviewBands, score, text);
    if (!withTenths)
        return;
    // A score of 95 gives 11 - 55 / 10 = 6, shown as "Average (6/10)". A score of 160 would give
    // 12 and is held at 10. The 64-bit subtraction cannot overflow for extreme scores.
    const int64_t tenths = std::clamp<int64_t>(11 - (150 - int64_t{score}) / 10, 1, 10);
    text += " (" + std::to_string(tenths) + "/10)";
}

void DesignScoreText(int32_t score, std::string& text)
{
    ApplyScale(DesignBands, score, text);
    text += std::to_string(score) + ")";
}

void GenreInterestText(int32_t value, std::string& text)
{
    ApplyScale(GenreInterestBands, value, text);
}

void FanBaseText(int32_t fans, std::string& text)
{
    ApplyScale(FanBaseBands, fans, text);
}

void LevelFiveText(int32_t value, std::string& text)
{
    ApplyScale(LevelFiveBands, value, text);
}

void StarsText(int32_t value, std::string& text)
{
    ApplyScale(StarsBands, value, text);
}

void PopularityText(int32_t value, std::string& text)
{
    ApplyScale(PopularityBands, value, text);
}

void SkillLevelText(int32_t value, std::string& text)
{
    ApplyScale(SkillBands, value, text);
}

void TechLevelText(int32_t value, std::string& text)
{
    ApplyScale(TechLevelBands, value, text);
}

void ComplexityText(int32_t value, std::string& text)
{
    // Word n sits at index n - 1, so the check must come first: a value of 0 would otherwise
    // become a huge unsigned index.
    if (value >= 1 && value <= 10)
        text = ComplexityWords[static_cast<size_t>(value - 1)];
}

void FourStepText(int32_t value, std::string& text)
{
    if (value >= 1 && value <= 4)
        text = FourStepWords[static_cast<size_t>(value - 1)];
}

void StepRatingText(int32_t value, std::string& text)
{
    ApplyScale(StepRatingBands, value, text);
}

void RamSizeText(const TGameRun& run, int32_t, int32_t grade, std::string& text)
{
    if (grade < 0 || grade > 2)
        return;
    const TRamSize* row = nullptr;
    // The scan does not stop at the first match; later rows overwrite earlier ones. In 1994 it
    // ends on the 1993 row with 16384 KB.
    for (const TRamSize& entry : RamSizeTable)
        if (entry.Year <= run.CurrentYear)
            row = &entry;
    if (row == nullptr)
        return;

    int64_t kilobytes = row->Kilobytes;
    if (grade == 0)
        kilobytes /= 2;
    else if (grade == 2)
        kilobytes *= 2;

    // The unit is chosen from the full kilobyte count before any division. The GB limit is
    // 1024000, not 1024 * 1024, to fit the rounded table values.
    const char* unit = kilobytes < 1024 ? "KB" : kilobytes < 1024000 ? "MB" : "GB";
    int64_t shown = kilobytes;
    for (int step = 0; step < 2 && shown > 1023; ++step)
        shown /= 1024;
    // The 2005 size of 1024000 KB becomes 1000 after one division, too small for the loop to
    // divide again, so this step turns it into "1 GB".
    if (shown > 999)
        shown /= 1000;
    text = std::to_string(shown) + " " + unit;
}

void TimeSinceText(const TGameRun& run, int32_t year, int32_t week, std::string& text)
{
    // Both dates become week counts with 52 weeks to a year. From week 50 of 1983 to week 10 of
    // 1985 is 104 - 40 = 64 weeks, shown as 1 year and 12 weeks.
    const int64_t weeks =
        (int64_t{run.CurrentYear} * 52 + run.CurrentWeek) - (int64_t{year} * 52 + week);
    text = std::to_string(weeks / 52) + " Year(s),  " + std::to_string(weeks % 52) + " Weeks";
}
