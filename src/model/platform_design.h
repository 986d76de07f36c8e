#pragma once
// The platform a player is designing in the platform wizard: the chips of
// the chip step, the board options and test results of the board step and
// the bundles and figures of the overview. One design lives in the
// program's run (TProgramRun; it is not part of the saved game): the board
// options and the test money carry over from one design to the next.

#include <array>
#include <cstdint>
#include <string>

// How the board step's speed lists set a CPU's clock (the item index).
enum TChipSpeedSetting : int {
    csMinus25 = 0,
    csDefault = 1,
    csPlus25 = 2,
    csPlus50 = 3,
    csPlus75 = 4,
};

// Who makes a bundled part: nobody, the company itself, or a third party
// of low, average or high quality.
enum TBundleCode : uint8_t {
    bcNone = 0,
    bcInhouse = 1,
    bcLowQuality = 2,
    bcAverageQuality = 3,
    bcHighQuality = 4,
};

// A game offered for selling with every unit of the platform.
struct TBundleGameEntry {
    std::string Title; // at most 30 characters
    int32_t Year = 0;  // year key of the games table (0 = none)
    int32_t Row = 0;   // row in that year
    int32_t Score = 0; // the game's review score
    int32_t Fee = 0;   // dollars per unit sold
};

inline constexpr int BundleGameListSize = 100;

struct TPlatformDesign {
    // Chip step. Chip fields are indices into the chip table (0 = none).
    int32_t DesignTeam = 0;
    int32_t DesignTeamHardware = 0;
    int32_t DesignCpu1 = 0;
    int32_t DesignCpu2 = 0;
    int32_t DesignGpu = 0;
    int32_t DesignSpu = 0;
    uint8_t DesignPlatformType = 0; // 1 computer, 2 console
    int32_t ChipDesignScore = 0;

    // Board step options, as the board step's lists and boxes show them.
    int MiniatureLevel = 0;    // 0..10
    int MemoryIndex = 0;       // 0..2 for memory "1".."3"
    int BoardQualityIndex = 0; // 0 = cheapest
    int MainCpuSpeed = csDefault;
    int SecondCpuSpeed = csDefault;
    bool SoundChip = true;
    bool VectorChip = false;
    bool BltChip = false;
    bool CoProcessor = false;

    // Board step results.
    uint8_t SecondCpuInstalled = 0;
    int32_t ConnectionCost = 0;
    int32_t AverageTiming = 0;
    int32_t TotalTestCost = 0; // sums over every design of the run

    // Overview.
    int32_t DesignMemory = 0;       // 1..3
    int32_t DesignBoardQuality = 0; // 1..4
    int32_t ChipsPrice = 0;
    int32_t BoardAndExtrasPrice = 0;
    int32_t PlatformBits = 8;
    int32_t DesignWork = 0;
    uint8_t ControllerBundle = bcNone;
    uint8_t CasingBundle = bcLowQuality;
    uint8_t SpreadsheetBundle = bcNone;
    uint8_t WordProcessingBundle = bcNone;
    uint8_t DatabaseBundle = bcNone;
    uint8_t PaintBundle = bcNone;
    uint8_t EmailBundle = bcNone;
    uint8_t BrowserBundle = bcNone;
    int32_t BundleGameYear = 0;
    int32_t BundleGameRow = 0;
    int32_t BundleGameScore = 0;
    int32_t BundleGameFee = 0;
    int32_t SoftwareBundlePrice = 0;
    int32_t SoftwareBundleScore = 0;
    int32_t HardwareBundlePrice = 0;
    int32_t HardwareBundleScore = 0;
    std::array<TBundleGameEntry, BundleGameListSize> InhouseBundleGames{};
    std::array<TBundleGameEntry, BundleGameListSize> TopBundleGames{};
};
