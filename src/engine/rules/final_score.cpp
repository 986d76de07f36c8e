#include "engine/rules/final_score.h"

#include <algorithm>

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
