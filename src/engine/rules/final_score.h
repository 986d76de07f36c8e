#pragma once
// The final score of a finished game and the high-score file "hs.tmp".

#include <cstdint>
#include <string>

struct TWorld;

// Buildings, net worth, the start-up points and the game level:
//   S = 1000 headquarters + 300 warehouse + 200 offices + 1000 factory
//     + (cash - loan) / 10,000 when positive, at most 5000, less 500 for
//       every year before 1990 and never below 0
//     + 10,000 / start-up points (nothing for 0 points)
//   then, when S is above 0, S x level x level.
// Computed in 64 bits: no field of the game state, however large, can make
// it wrap.
int64_t ComputeFinalScore(const TWorld& world, int32_t currentYear);

// The high-score line as the start screen reads it back: every decimal
// digit d is the byte 246 + d, then CR LF.
std::string EncodeBestScore(int64_t score);

// The highest score the start screen can read back from "hs.tmp".
inline constexpr int64_t MaxStoredScore = INT32_MAX;

// The best score stored in "hs.tmp": each digit d is the byte 246 + d. A
// missing file, or a line that does not decode to digits only, shows 0.
int64_t ReadBestScore(const std::string& fileName);
