#pragma once
// The platform wizard's paid board test.

#include <cstdint>

#include "model/command_result.h"

struct TWorld;
struct TPlatformDesign;

// 250 dollars for every year since 1970.
int32_t BoardTestCost(int32_t year);

// Pays for one board test in the current year: the cost leaves the cash
// (which may go below zero: the test is never refused) and adds to the
// design's TotalTestCost.
TCommandResult PayForBoardTest(TWorld& world, TPlatformDesign& design);
