#include "management/hiring_entry.h"

void ShowHiring(int32_t /*person*/) {}

void ShowRecruiter(int32_t /*workArea*/, int32_t /*maxWage*/, int32_t /*minRating*/) {}
