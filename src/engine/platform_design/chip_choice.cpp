/*
 * Lists the chips a design can use and rates the chosen ones by speed, bit width and board
 * options. ChipChoiceSummary builds the labels of the choice step, taking the bits from
 * DesignPlatformBits and the rating from ComputeChipDesignScore. The latter also stores its score
 * in the design, so asking for a summary changes the design. Chip numbers run from 1 to MaxChips,
 * and 0 stands for no choice.
 */
#include "engine/platform_design/chip_choice.h"

#include <cmath>
#include <limits>

#include "model/rules/scales.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// Lowers only the score that the chip step puts into words; the score stored in the design is not
// reduced.
constexpr int ChipStepScoreOffset = 250;

std::string_view TrimmedOfBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool ValidChip(int32_t chip)
{
    return chip >= 1 && chip <= MaxChips;
}

// A speed index weighted by the board step's speed setting of its CPU.
int32_t WeightedSpeed(int32_t speed, int setting)
{
    // Multiplies before dividing so that the percentage is not lost to whole-number division; the
    // remainder is dropped. A speed of 130 becomes 97 at minus 25% and 162 at plus 25%.
    switch (setting) {
    case csMinus25:
        return speed * 75 / 100;
    case csPlus25:
        return speed * 125 / 100;
    case csPlus50:
        return speed * 150 / 100;
    case csPlus75:
        return speed * 175 / 100;
    default:
        return speed;
    }
}

// Round with halves to even, as the score is rounded everywhere.
int32_t RoundHalfEven(long double value)
{
    // Relies on the floating-point environment's default rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int32_t>(std::nearbyint(value));
}

// Bonus and penalty points of the board options, for the full score.
void BoardPoints(const TPlatformDesign& design, int32_t year, int32_t& bonus, int32_t& penalty)
{
    bonus = 0;
    penalty = 0;
    // Penalties pile up with each year passed: a design without sound costs 15 points in 1990,
    // being later than 1981, 1985 and 1989.
    if (!design.SoundChip)
        for (const int32_t after : {1981, 1985, 1989, 1995})
            penalty += year > after ? 5 : 0;
    if (design.VectorChip)
        bonus += year < 1993 ? 10 : 5;
    else
        for (const int32_t after : {1996, 2000, 2003})
            penalty += year > after ? 5 : 0;
    if (design.BltChip)
        bonus += year < 1984 ? 10 : 5;
    else if (year > 1987)
        penalty += 5;
    if (design.CoProcessor)
        bonus += year < 1988 ? 10 : 5;
    else
        for (const int32_t after : {1992, 1995})
            penalty += year > after ? 5 : 0;
    bonus += 5 * design.BoardQualityIndex;
    if (design.MemoryIndex == 2)
        bonus += 10;
    else if (design.MemoryIndex == 0)
        penalty += 5;
    // Dividing first makes the points move in steps of 3. A timing of 50 earns 9 and 100 earns 3,
    // while 101 already costs 6.
    const int32_t timing = design.AverageTiming;
    if (timing <= 100)
        bonus += ((125 - timing) / 25) * 3;
    else
        penalty += (timing / 50) * 3;
}

} // namespace

std::vector<TDesignChipRow> DesignChipRows(const TWorld& world, uint8_t chipType)
{
    std::vector<TDesignChipRow> rows;
    for (int32_t i = 1; i <= MaxChips; ++i) {
        const TChip& chip = world.Chips[i];
        // The row keeps the chip's table number, because its position in the filtered list no
        // longer tells which chip it is.
        if (chip.Released && chip.ChipType == chipType)
            rows.push_back({chip.Name.Str(), chip.SpeedIndex, chip.Price, i});
    }
    return rows;
}

std::optional<int32_t> ChipBits(const TWorld& world, int32_t chip)
{
    if (!ValidChip(chip))
        return std::nullopt;
    // Parsed into 64 bits and range-checked before narrowing, so a number too large for 32 bits
    // counts as unreadable instead of wrapping.
    int64_t bits = 0;
    if (!ParseWholeNumber(TrimmedOfBlanks(world.Chips[chip].Bits.View()), bits) ||
        bits < std::numeric_limits<int32_t>::min() || bits > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(bits);
}

std::string DesignChipLine(const TWorld& world, int32_t chip, bool withBits)
{
    if (!ValidChip(chip))
        return {};
    const TChip& record = world.Chips[chip];
    std::string line = record.Name.Str() + " <" + std::to_string(record.SpeedIndex) + ">";
    if (withBits)
        line += "  (" + std::string(TrimmedOfBlanks(record.Bits.View())) + "bit)";
    return line;
}

int32_t DesignPlatformBits(const TWorld& world, const TPlatformDesign& design)
{
    const std::optional<int32_t> main = ChipBits(world, design.DesignCpu1);
    if (!main)
        return 0;
    // The full width needs a second CPU or graphics chip at least as wide as the main CPU. A
    // 16-bit main CPU with 8-bit partners gives 8; one 16-bit partner makes it 16.
    bool full = false;
    for (const int32_t other : {design.DesignCpu2, design.DesignGpu}) {
        const std::optional<int32_t> bits = ChipBits(world, other);
        if (other > 0 && bits && *bits >= *main)
            full = true;
    }
    return full ? *main : *main / 2;
}

TChipChoiceSummary ChipChoiceSummary(const TWorld& world, TPlatformDesign& design)
{
    TChipChoiceSummary summary;
    int32_t priceNow = 0;
    int32_t priceAtRelease = 0;
    for (const int32_t chip :
         {design.DesignSpu, design.DesignCpu1, design.DesignCpu2, design.DesignGpu}) {
        if (!ValidChip(chip))
            continue;
        priceNow += world.Chips[chip].Price;
        priceAtRelease += ReleasePrice(world.Chips[chip].Price);
    }
    // Both labels depend on the current sum, so they show "NA" together.
    summary.Label32 = priceNow != 0 ? std::to_string(priceNow) : "NA";
    summary.Label33 = priceNow != 0 ? std::to_string(priceAtRelease) : "NA";

    if (design.DesignCpu1 == 0) {
        summary.Label34 = "Choose Primary CPU";
    } else {
        int chosen = 0;
        // The sound chip is left out of the count, as it has no part in the platform's bits.
        for (const int32_t chip : {design.DesignCpu1, design.DesignCpu2, design.DesignGpu})
            chosen += chip > 0 ? 1 : 0;
        summary.Label34 = chosen < 2 ? "Choose more chips"
                                     : std::to_string(DesignPlatformBits(world, design));
    }

    // The year is passed as 0 because only the full mode reads it.
    summary.Label36 = ComputeChipDesignScore(world, design, TChipScoreMode::ChipStep, 0);

    // The second CPU is optional and does not hold up the step.
    summary.ContinueEnabled = design.DesignGpu > 0 && design.DesignCpu1 > 0 && design.DesignSpu > 0;
    if (summary.ContinueEnabled) {
        summary.ContinueHint = " Continue";
    } else {
        summary.ContinueHint = "Choose";
        if (design.DesignGpu == 0)
            summary.ContinueHint += " Graphics chip. ";
        if (design.DesignCpu1 == 0)
            summary.ContinueHint += " Primary CPU. ";
        if (design.DesignSpu == 0)
            summary.ContinueHint += " Sound chip. ";
    }
    return summary;
}

std::string ComputeChipDesignScore(const TWorld& world, TPlatformDesign& design,
                                   TChipScoreMode mode, int32_t year)
{
    const TGameState& state = world.GameState;
    const int32_t offset = mode == TChipScoreMode::ChipStep ? ChipStepScoreOffset : 0;
    int64_t raw = state.TopCpuSpeed / 2;
    // Returns before the score is stored, so the design keeps its earlier ChipDesignScore.
    if (!ValidChip(design.DesignCpu1))
        return " Choose main CPU";
    raw += WeightedSpeed(world.Chips[design.DesignCpu1].SpeedIndex, design.MainCpuSpeed);
    if (ValidChip(design.DesignGpu))
        raw += world.Chips[design.DesignGpu].SpeedIndex;
    if (ValidChip(design.DesignSpu))
        raw += world.Chips[design.DesignSpu].SpeedIndex;
    if (ValidChip(design.DesignCpu2))
        raw += WeightedSpeed(world.Chips[design.DesignCpu2].SpeedIndex, design.SecondCpuSpeed);
    if (mode == TChipScoreMode::Full) {
        int32_t bonus = 0;
        int32_t penalty = 0;
        BoardPoints(design, year, bonus, penalty);
        // The difference acts as a percentage: a raw sum of 400 with 25 bonus and 10 penalty
        // points becomes 460.
        if (bonus > penalty)
            raw += raw * (bonus - penalty) / 100;
        else if (penalty > bonus)
            raw -= raw * (penalty - bonus) / 100;
    }
    // Without a positive speed sum (or without top speeds to compare with)
    // there is nothing to rate: the score is 0.
    long double score = 0;
    // Each term is widened first so that the sum cannot overflow 32 bits.
    const int64_t topSum =
        int64_t{state.TopCpuSpeed} + int64_t{state.TopGpuSpeed} + int64_t{state.TopSoundSpeed};
    // The score is not capped at 1000, as raw also holds half the top CPU speed. With all three
    // top speeds at 200 and a design of exactly such chips at default speed, raw is 100 + 600 =
    // 700 and the score 1167; the chip step words it as 917.
    if (raw > 0 && topSum > 0)
        score = 1000.0L * static_cast<long double>(raw) / static_cast<long double>(topSum);
    design.ChipDesignScore = RoundHalfEven(score);
    std::string text;
    DesignScoreText(RoundHalfEven(score - offset), text);
    return text;
}
