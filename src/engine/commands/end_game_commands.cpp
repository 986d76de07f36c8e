/*
 * Scores a finished game and keeps the best score on disk.
 */
#include "engine/commands/end_game_commands.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/rules/final_score.h"
#include "model/file_helpers.h"

namespace {

constexpr const char* BestScoreFile = "hs.tmp";

} // namespace

TFinalScoreResult RecordFinalScore(const TWorld& world, int32_t currentYear,
                                   const std::string& programDir)
{
    TFinalScoreResult result;
    result.Score = ComputeFinalScore(world, currentYear);
    // Joined without a separator, so programDir has to end with one.
    const std::string fileName = programDir + BestScoreFile;
    result.BestBefore = ReadBestScore(fileName);
    // The capped value is compared, so a stored maximum cannot be beaten again; result.Score stays
    // uncapped.
    const int64_t stored = std::min(result.Score, MaxStoredScore);
    if (stored <= result.BestBefore)
        return result;
    // Cleared so an older error is not reported; if it stays 0, EIO stands in.
    errno = 0;
    if (WriteFileAtomically(fileName, EncodeBestScore(stored))) {
        result.NewBest = true;
    } else {
        result.WriteFailed = true;
        result.WriteError =
            "\"" + fileName + "\" cannot be written (" + std::strerror(errno ? errno : EIO) + ")";
    }
    return result;
}
