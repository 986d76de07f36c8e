#pragma once
// The chip step of the platform wizard: which released chips its four grids
// list, the line shown for a chosen chip, the price and bit figures of the
// chosen chips, the hint of "Continue" and the chip design score that every
// step of the wizard shows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/platform_design.h"

struct TWorld;

// The chip types the grids list.
enum TDesignChipType : uint8_t { dcCpu = 1, dcGpu = 2, dcSpu = 4 };

// One row of a chip grid: name, speed index, today's price and the chip's
// index in the chip table.
struct TDesignChipRow {
    std::string Name;
    int32_t SpeedIndex = 0;
    int32_t Price = 0;
    int32_t Index = 0;
};

// The released chips of one type, in table order (type 1 fills both CPU
// grids, 2 the graphics grid, 4 the sound grid).
std::vector<TDesignChipRow> DesignChipRows(const TWorld& world, uint8_t chipType);

// A chip's bit width, or nothing when its bit text is not a whole number.
std::optional<int32_t> ChipBits(const TWorld& world, int32_t chip);

// The chosen chip's line: "name <speed>  (bits bit)", without the bits for
// the sound chip. Empty for no chip.
std::string DesignChipLine(const TWorld& world, int32_t chip, bool withBits);

// The bits of a design: the primary CPU's width when the secondary CPU or
// the graphics chip is at least as wide, else half of it. 0 without a
// readable primary CPU.
int32_t DesignPlatformBits(const TWorld& world, const TPlatformDesign& design);

// Price of a chip at the platform's release: 60 % off, per chip, in whole
// dollars (51 -> 21).
inline int32_t ReleasePrice(int32_t price)
{
    return price - price * 60 / 100;
}

// What the chip step shows below its grids.
struct TChipChoiceSummary {
    std::string Label32;    // current price of all chips
    std::string Label33;    // estimated price at release
    std::string Label34;    // platform bits
    std::string Label36;    // chip design text
    bool ContinueEnabled = false;
    std::string ContinueHint;
};

// UpdateChipChoiceSummary's figures; also computes the chip design score in
// chip-step mode (stored in the design).
TChipChoiceSummary ChipChoiceSummary(const TWorld& world, TPlatformDesign& design);

enum class TChipScoreMode { ChipStep, Full };

// The chip design score: the chosen chips' speeds against the market's top
// speeds, in full mode adjusted by the board options. Stores the rounded
// score in design.ChipDesignScore and returns the text to show (the chip
// step shows 250 less than the stored score). Without a primary CPU the
// score keeps its value and the text asks for one. In full mode, year is the
// current year.
std::string ComputeChipDesignScore(const TWorld& world, TPlatformDesign& design,
                                   TChipScoreMode mode, int32_t year);
