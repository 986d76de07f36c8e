/*
 * Holds the fixed tables of regions, skills, seasons, advertising and base genres. The region
 * tables share one row order, so a region number picks the same region in each. Most tables are
 * read in place, while the genre constants stay private here and reach the game only when
 * SetBaseGenres copies them into a world's table.
 */
#include "model/game_constants.h"

#include <cstring>

// Numbers are kept as text, so a reader converts the cell first: LocationTable[4][1] is "30",
// Germany's tax.
const TTextTable6 LocationTable = {{
    {"Region", "tax", "vat", "random tax", "random vat", "available from year"},
    {"US/Canada", "20", "5", "0", "0", "1975"},
    {"Japan/asia", "30", "5", "0", "0", "1975"},
    {"Scandinavia", "28", "25", "0", "0", "1975"},
    {"Germany", "30", "7", "0", "0", "1975"},
    {"France", "33", "6", "0", "0", "1975"},
    {"UK", "25", "17", "0", "0", "1975"},
    {"S. Europe", "25", "15", "0", "0", "1975"},
    {"E. Europe", "18", "5", "0", "0", "1990"},
    {"Russia", "24", "10", "0", "0", "1990"},
}};

// The percentages of a row are independent and need not add up to 100: US/Canada has 50, 50 and
// 25. The "NA" column repeats the years of LocationTable's last column, so a changed year belongs
// in both.
const TTextTable6 RegionDemandTable = {{
    {"Region", "Cost of release in 1000", "computer demand%", "konsol demand%", "Handheld demand%",
     "NA"},
    {"US/Canada", "200", "50", "50", "25", "1975"},
    {"Japan/asia", "100", "20", "50", "50", "1975"},
    {"Scandinavia", "35", "50", "25", "25", "1975"},
    {"Germany", "55", "50", "20", "20", "1975"},
    {"France", "55", "40", "25", "25", "1975"},
    {"UK", "60", "45", "50", "23", "1975"},
    {"S. Europe", "35", "33", "20", "17", "1975"},
    {"E. Europe", "20", "50", "5", "5", "1990"},
    {"Russia", "35", "27", "5", "5", "1990"},
}};

// A second name for one object, not a copy: an edit to the table shows under both.
const TTextTable6& RegionTable = RegionDemandTable;

// Not parts of one whole: the nine shares add up to 225.
const TTextTable2 RegionConsumerShare = {{
    {"Region", "ANtal cosumers%"},
    {"US/Canada", "80"},
    {"Japan/asia", "35"},
    {"Scandinavia", "15"},
    {"Germany", "20"},
    {"France", "15"},
    {"UK", "25"},
    {"S. Europe", "15"},
    {"E. Europe", "10"},
    {"Russia", "10"},
}};

const std::array<std::string_view, 10> RegionNames = {
    "Region", "US/Canada", "Japan/asia", "Scandinavia", "Germany",
    "France", "UK",        "S. Europe",  "E. Europe",   "Russia"};

const IndexedArray<std::string_view, 1, 10> RegionShortNames = {
    {"USA", "Asia", "Scandinavia", "Germany", "France", "UK", "S.Europe", "E.Europe", "Russia",
     "None"}};

// Padded with spaces so that each text is 16 characters long and the bracketed levels end in the
// same column.
const IndexedArray<std::string_view, 1, 10> ExperienceLevelNames = {
    {"Inexperienced(1)", "Beginner     (2)", "fairly small (3)", "Below Average(4)",
     "Average      (5)", "Above Average(6)", "Fairly Exp.  (7)", "Experienced. (8)",
     "Very exp.    (9)", "God like    (10)"}};

const IndexedArray<std::string_view, 1, 10>& ExperienceLevelTexts = ExperienceLevelNames;

const IndexedArray<std::string_view, 1, 6> WorkAreaNames = {
    {"Programming", "Designer", "Graphics", "Hardware", "Publisher", "Leader"}};

// Thirteen periods of 4 weeks fill the 52-week year. Weeks 45..48 are period 12, the peak at 100;
// weeks 49..52 fall to 30, half the neutral 60.
const IndexedArray<uint8_t, 1, 13> SeasonFactor = {
    {30, 35, 45, 60, 65, 45, 50, 45, 60, 85, 95, 100, 30}};

const IndexedArray<std::string_view, 1, 7> AdvertisingMediumCaptions = {
    {"Create and send out small poster for game shops",
     "Create and send out billboards for game shops",
     "Send detailed info and pictures to game magazines", "Make radio spot",
     "Advertise in newspapers", "Advertise in Movie-theater", "Advertise on TV"}};

// Indexed like AdvertisingMediumCaptions, so both must keep the same order: medium 7, TV, adds 7.
const IndexedArray<int32_t, 1, 7> AdvertisingMediumHype = {{1, 2, 2, 3, 4, 5, 7}};

namespace {

struct BaseGenreConstant {
    std::string_view name;
    int32_t workFactor;
    uint8_t workShare[3];
    uint8_t expectedLevel[3];
};

// The position sets the genre number: Action, at index 0, becomes genre 1. In each row the three
// work shares add up to 100, and so do the three expected levels.
constexpr BaseGenreConstant baseGenreConstants[MaxBaseGenres] = {
    {"Action", 8, {40, 20, 40}, {40, 10, 50}},
    {"Simulation", 9, {40, 10, 50}, {20, 55, 25}},
    {"Adventure", 6, {20, 30, 50}, {50, 45, 5}},
    {"Sports", 7, {35, 30, 35}, {20, 20, 60}},
    {"Strategy", 8, {35, 35, 30}, {20, 40, 40}},
    {"Role-Playing (RPG)", 7, {20, 35, 45}, {25, 25, 50}},
    {"Puzzle/Solving", 4, {40, 40, 20}, {33, 33, 34}},
    {"Racing / Driving", 8, {40, 20, 40}, {20, 40, 40}},
    {"Educational", 4, {50, 40, 10}, {30, 40, 30}},
};

} // namespace

void SetBaseGenres(TBaseGenreTable& baseGenres)
{
    for (int i = 1; i <= MaxBaseGenres; ++i) {
        const BaseGenreConstant& source = baseGenreConstants[i - 1];
        TBaseGenre& genre = baseGenres[i];
        // Clears whatever the record held before, including fields not set below. This needs
        // TBaseGenre to stay a plain record without members that own memory.
        std::memset(&genre, 0, sizeof genre);
        genre.Name.Assign(source.name);
        genre.WorkFactor = source.workFactor;
        // The world's arrays count from 1 and the constants from 0, so WorkShare[1] takes
        // workShare[0].
        for (int k = 1; k <= 3; ++k) {
            genre.WorkShare[k] = source.workShare[k - 1];
            genre.ExpectedLevel[k] = source.expectedLevel[k - 1];
        }
    }
}
