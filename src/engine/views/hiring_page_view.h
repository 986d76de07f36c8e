#pragma once
// The desktop's hiring page without its window: the filters' choices, the
// job market's candidates for one work area and the description of one
// candidate.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/views/staff_page_view.h"

struct TWorld;

inline constexpr const char* WorkAreaItems[] = {"Programmer", "Designer", "Graphics",
                                                "Hardware",   "Publisher", "Leader"};
inline constexpr const char* MaxWageItems[] = {"All",   "5000",  "10000", "15000", "20000",
                                               "30000", "40000", "50000", "75000", "100000"};
std::vector<std::string> MinRatingItems();  // "All", "1" .. "10"
std::vector<std::string> MinTalentItems();  // "All", "10" .. "100"

struct TCandidateFilter {
    int32_t WorkArea = 0; // profession 1..6; 0 = none chosen, nobody listed
    int32_t MaxWage = 100000000;
    int32_t MinRating = 0;
    int32_t MinTalent = 0;
};
// The filter of the four lists' chosen items (-1 = none chosen).
TCandidateFilter CandidateFilterOf(int workAreaItem, int maxWageItem, int minRatingItem,
                                   int minTalentItem);

// Header and one row per listed person ("Name", "Monthly Salary", "Hired by",
// "Rating(1-10)", "Talent(1-100)", "ID"), in table order; one empty row when
// nobody is listed.
TGridRows CandidateRows(const TWorld& world, const TCandidateFilter& filter);

// The description of a person on the job market; empty for 0 or a number
// outside the table.
TEmployeeSheet CandidateSheet(const TWorld& world, int32_t person);
