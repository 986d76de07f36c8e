#pragma once
// The end of a game: the final score and the high score it may set.

#include <cstdint>
#include <string>

struct TWorld;

struct TFinalScoreResult {
    int64_t Score = 0;        // the game's final score
    int64_t BestBefore = 0;   // the high score "hs.tmp" held before
    bool NewBest = false;     // the score beat it and was stored
    bool WriteFailed = false; // it beat it but the file could not be written
    std::string WriteError;   // then: the file and the system's reason
};

// Computes the final score and, when it beats the high score stored in
// "hs.tmp" of the program folder (the number the start screen shows), writes
// it there in place of the old one: a whole new file renamed over the old,
// so a failed write keeps the old high score. A score equal to the stored
// one is not written. A score beyond what the start screen can read back is
// stored as that maximum.
TFinalScoreResult RecordFinalScore(const TWorld& world, int32_t currentYear,
                                   const std::string& programDir);
