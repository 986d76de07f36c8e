#pragma once
// What speeding up an employee's study costs: the staff page quotes it, the
// study command pays it.

#include <cstdint>

struct TWorld;

// The price of an offer (0..2: books, course, education) for the person:
// level squared x (offer + 1) x 451, the level of the person's own
// discipline (tenths for the 0..100 skills); 0 out of range.
int64_t StudySpeedPrice(const TWorld& world, int32_t employee, int32_t offer);
