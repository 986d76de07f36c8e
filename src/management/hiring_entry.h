#pragma once
// The desktop's hiring page opens the hiring window and the recruitment
// agency through these two calls.

#include <cstdint>

// Shows the hiring window modally for the person (an Employees index; 0 when
// no one was chosen) and returns when it closes.
void ShowHiring(int32_t person);
// Shows the recruitment agency modally with the search's work area
// (profession 1..6), maximum wage and minimum rating; returns when it closes.
void ShowRecruiter(int32_t workArea = 1, int32_t maxWage = 5000, int32_t minRating = 1);
