#include "engine/rules/final_score.h"

#include <algorithm>

#include "model/file_helpers.h"
#include "model/world.h"

namespace {

constexpr int64_t MoneyPerPoint = 10000;
constexpr int64_t MostMoneyPoints = 5000;
constexpr int32_t FullMoneyYear = 1990;
constexpr int64_t PointsLostPerEarlyYear = 500;
constexpr int64_t StartupPointsDividend = 10000;
constexpr unsigned char EncodedZero = 246;

int64_t MoneyPoints(int64_t cash, int32_t loan, int32_t currentYear)
{
    if (cash <= loan)
        return 0;
    int64_t worth = 0;
    // Only a cash near the top of the range overflows here, and then the
    // points are at their maximum anyway.
    const bool overflow = __builtin_sub_overflow(cash, static_cast<int64_t>(loan), &worth);
    int64_t points = overflow ? MostMoneyPoints : std::min(worth / MoneyPerPoint, MostMoneyPoints);
    if (currentYear < FullMoneyYear)
        points -= PointsLostPerEarlyYear * (FullMoneyYear - static_cast<int64_t>(currentYear));
    return std::max<int64_t>(points, 0);
}

// The text up to the first line break, without the blanks and control
// characters around it.
std::string FirstLineTrimmed(const std::string& text)
{
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    size_t first = 0;
    while (first < line.size() && isBlank(line[first]))
        ++first;
    size_t last = line.size();
    while (last > first && isBlank(line[last - 1]))
        --last;
    return line.substr(first, last - first);
}

} // namespace

int64_t ComputeFinalScore(const TWorld& world, int32_t currentYear)
{
    const TGameState& state = world.GameState;
    int64_t score = 1000 * int64_t{state.HqLevel} + 300 * int64_t{state.WarehouseLevel} +
                    200 * int64_t{state.OfficesLevel} + 1000 * int64_t{state.FactoryLevel};
    score += MoneyPoints(state.Cash, state.Loan, currentYear);
    // No start-up points would divide by zero: they then earn nothing.
    if (state.StartupPoints > 0)
        score += StartupPointsDividend / state.StartupPoints;
    if (score > 0)
        score *= int64_t{state.GameLevel} * state.GameLevel;
    return score;
}

std::string EncodeBestScore(int64_t score)
{
    std::string line;
    for (const char digit : std::to_string(std::max<int64_t>(score, 0)))
        line.push_back(static_cast<char>(EncodedZero + (digit - '0')));
    return line + "\r\n";
}

int64_t ReadBestScore(const std::string& fileName)
{
    std::string contents;
    if (!ReadWholeFile(fileName, contents))
        return 0;
    const std::string line = FirstLineTrimmed(contents);
    // A score beyond the 32-bit range, an empty line or a byte that is not
    // an encoded digit means the file was damaged: the best score is then 0.
    if (line.empty() || line.size() > 10)
        return 0;
    int64_t score = 0;
    for (char c : line) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte < EncodedZero)
            return 0;
        score = score * 10 + (byte - EncodedZero);
    }
    return score <= INT32_MAX ? score : 0;
}
