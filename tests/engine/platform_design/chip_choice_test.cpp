// The chip step's figures: the platform bits, the chip prices now and at
// release, the "Continue" hint, the chip design score in chip-step and full
// mode, and the choice of a chip.

#include "engine/platform_design/chip_choice.h"

#include "design_fixture.h"
#include "engine/commands/platform_design_commands.h"
#include "model/rules/scales.h"

using namespace designtest;

namespace {

// Tests the chip step's rules on the small market that DesignTest builds afresh for each test.
// Most tests fill the design with chip indices, call ChipChoiceSummary or ComputeChipDesignScore,
// and compare the label texts as well as the score stored back in the design. Loops over case
// tables reset the design for each row, because it is shared by the whole test body. Expected
// score texts go through DesignScoreText itself, so these tests pin the number shown and not its
// wording.
std::string ScoreText(int32_t score)
{
    std::string text;
    DesignScoreText(score, text);
    return text;
}

struct BitsCase {
    const char* name;
    int32_t cpu1, cpu2, gpu, spu;
    const char* shown;
};

// The primary CPU's width is compared with the wider of the graphics chip and the second CPU. With
// 32 against 16 the result drops to 16, but adding a 32-bit second CPU beside the 16-bit graphics
// chip keeps 32. A wider partner doesn't raise the result, and the sound chip's 8 bits are left
// out, so a CPU with sound alone still asks for more chips.
TEST_F(DesignTest, PlatformBitsFollowTheWidestPartnerOfThePrimaryCpu)
{
    const BitsCase cases[] = {
        {"nothing chosen", 0, 0, 0, 0, "Choose Primary CPU"},
        {"graphics and second CPU only", 0, Cpu32b, Gpu16, 0, "Choose Primary CPU"},
        {"primary CPU alone", Cpu32, 0, 0, 0, "Choose more chips"},
        {"sound chip does not count", Cpu32, 0, 0, Spu, "Choose more chips"},
        {"narrower graphics halves", Cpu32, 0, Gpu16, 0, "16"},
        {"wide second CPU keeps it", Cpu32, Cpu32b, Gpu16, 0, "32"},
        {"wider graphics keeps it", Cpu32, 0, Gpu64, 0, "32"},
        {"narrow second CPU alone halves", Cpu32, Cpu16, 0, 0, "16"},
        {"equal widths keep it", Cpu16, 0, Gpu16, 0, "16"},
        {"bit text with spaces", Cpu8Spaced, 0, Gpu16, 0, "8"},
    };
    for (const BitsCase& c : cases) {
        design = {};
        design.DesignCpu1 = c.cpu1;
        design.DesignCpu2 = c.cpu2;
        design.DesignGpu = c.gpu;
        design.DesignSpu = c.spu;
        EXPECT_EQ(ChipChoiceSummary(*world, design).Label34, c.shown) << c.name;
    }
}

// The 60 percent taken off is cut to whole dollars before it is subtracted: for $51 it is 30.6, so
// 30 comes off and 21 remains. For $5 exactly 3 comes off and 2 remains. Label32 holds today's sum
// and Label33 the sum at release, and both read "NA" while no chip is chosen.
TEST_F(DesignTest, PricesAtReleaseTakeSixtyPercentOffEachChip)
{
    EXPECT_EQ(ReleasePrice(51), 21);
    EXPECT_EQ(ReleasePrice(5), 2);
    EXPECT_EQ(ReleasePrice(0), 0);

    TChipChoiceSummary summary = ChipChoiceSummary(*world, design);
    EXPECT_EQ(summary.Label32, "NA");
    EXPECT_EQ(summary.Label33, "NA");

    design.DesignCpu1 = Cpu32;
    summary = ChipChoiceSummary(*world, design);
    EXPECT_EQ(summary.Label32, "51");
    EXPECT_EQ(summary.Label33, "21");

    // 21 + 16 + 2
    design.DesignGpu = Gpu16;
    design.DesignSpu = Spu;
    summary = ChipChoiceSummary(*world, design);
    EXPECT_EQ(summary.Label32, "96");
    EXPECT_EQ(summary.Label33, "39");
    design = {};
    design.DesignCpu1 = Cpu32;
    design.DesignCpu2 = Cpu32b;
    design.DesignSpu = Spu;
    summary = ChipChoiceSummary(*world, design);
    EXPECT_EQ(summary.Label32, "86");
    // 21 + 12 + 2
    EXPECT_EQ(summary.Label33, "35");
}

TEST_F(DesignTest, PerChipRoundingDiffersFromRoundingTheSum)
{
    // Two $1 chips: each keeps 1 - 0 = 1, so 2 at release; the sum at once
    // would give 2 - 1 = 1.
    world->Chips[Cpu16].Price = 1;
    world->Chips[Gpu16].Price = 1;
    design.DesignCpu1 = Cpu16;
    design.DesignGpu = Gpu16;
    const TChipChoiceSummary summary = ChipChoiceSummary(*world, design);
    EXPECT_EQ(summary.Label32, "2");
    EXPECT_EQ(summary.Label33, "2");
}

// The second CPU is optional and does not appear in the hint. The hint lists the missing chips in
// a fixed order, graphics, primary CPU, sound, and the comparison is exact, so the double spaces
// and the trailing space count too.
TEST_F(DesignTest, ContinueNeedsGraphicsPrimaryCpuAndSoundAndItsHintNamesWhatIsMissing)
{
    TChipChoiceSummary summary = ChipChoiceSummary(*world, design);
    EXPECT_FALSE(summary.ContinueEnabled);
    EXPECT_EQ(summary.ContinueHint, "Choose Graphics chip.  Primary CPU.  Sound chip. ");
    EXPECT_EQ(summary.Label36, " Choose main CPU");

    design.DesignCpu1 = Cpu32;
    summary = ChipChoiceSummary(*world, design);
    EXPECT_FALSE(summary.ContinueEnabled);
    EXPECT_EQ(summary.ContinueHint, "Choose Graphics chip.  Sound chip. ");
    // Cpu32 alone scores 500, and the chip step shows 250 less.
    EXPECT_EQ(summary.Label36, ScoreText(500 - 250));

    design.DesignGpu = Gpu16;
    design.DesignSpu = Spu;
    summary = ChipChoiceSummary(*world, design);
    EXPECT_TRUE(summary.ContinueEnabled);
    EXPECT_EQ(summary.ContinueHint, " Continue");
}

struct SpeedCase {
    int mainSpeed;
    int32_t second;
    int secondSpeed;
    int32_t score;
};

// The raw sum is divided by the three top speeds together, 300 here, and scaled to 1000. Each
// CPU's speed is first weighted by its own setting: at csMinus25 the primary gives 75, so 125 /
// 300 is 416.67 and is stored as 417. A second CPU of speed 80 at csPlus50 adds 120, which makes
// 270 and scores 900.
TEST_F(DesignTest, ChipStepScoreWeightsEachCpuBySpeedAndShows250Less)
{
    // Base: half the top CPU speed (50) plus the chips, against 300.
    const SpeedCase cases[] = {
        {csMinus25, 0, csDefault, 417}, // 50 + 75 = 125
        {csDefault, 0, csDefault, 500}, // 150
        {csPlus25, 0, csDefault, 583},  // 175
        {csPlus50, 0, csDefault, 667},  // 200
        {csPlus75, 0, csDefault, 750},  // 225
        {csDefault, Cpu32b, csPlus50, 900},  // 50 + 100 + 120 = 270
        {csDefault, Cpu32b, csMinus25, 700}, // 50 + 100 + 60 = 210
    };
    for (const SpeedCase& c : cases) {
        design = {};
        design.DesignCpu1 = Cpu32;
        design.DesignCpu2 = c.second;
        design.MainCpuSpeed = c.mainSpeed;
        design.SecondCpuSpeed = c.secondSpeed;
        const std::string text =
            ComputeChipDesignScore(*world, design, TChipScoreMode::ChipStep, 1990);
        EXPECT_EQ(design.ChipDesignScore, c.score) << c.mainSpeed << " " << c.second;
        // The design keeps the full score, and the 250 comes off in the returned text alone.
        EXPECT_EQ(text, ScoreText(c.score - 250)) << c.mainSpeed << " " << c.second;
    }

    // All three chips: 50 + 300 = 350 -> 1166.67, stored 1167, shown 917.
    design = {};
    design.DesignCpu1 = Cpu32;
    design.DesignGpu = Gpu16;
    design.DesignSpu = Spu;
    EXPECT_EQ(ChipChoiceSummary(*world, design).Label36, ScoreText(917));
    // ChipChoiceSummary also writes the score into the design, so building the summary has a side
    // effect that callers see.
    EXPECT_EQ(design.ChipDesignScore, 1167);
}

// With top speeds that sum to 2000 and no CPU base, a speed index of 5 scores 5 / 2000 * 1000 =
// 2.5, an exact half. Rounding halves away from zero would store 3 for the first chip speed and
// show -247 for the second, so the two speeds together pin rounding to even for positive and
// negative values.
TEST_F(DesignTest, ScoreRoundsHalvesToEvenBothStoredAndShown)
{
    TGameState& state = world->GameState;
    state.TopCpuSpeed = 0;
    state.TopGpuSpeed = 2000;
    state.TopSoundSpeed = 0;
    design.DesignCpu1 = Cpu16;
    world->Chips[Cpu16].SpeedIndex = 5; // 2.5
    std::string text = ComputeChipDesignScore(*world, design, TChipScoreMode::ChipStep, 1990);
    EXPECT_EQ(design.ChipDesignScore, 2);
    EXPECT_EQ(text, ScoreText(-248)); // -247.5
    world->Chips[Cpu16].SpeedIndex = 7; // 3.5
    text = ComputeChipDesignScore(*world, design, TChipScoreMode::ChipStep, 1990);
    EXPECT_EQ(design.ChipDesignScore, 4);
    EXPECT_EQ(text, ScoreText(-246)); // -246.5
}

// Without a primary CPU the function returns the prompt and leaves the stored score alone, even
// though a graphics chip is chosen.
TEST_F(DesignTest, WithoutAPrimaryCpuTheScoreKeepsItsValue)
{
    design.ChipDesignScore = 777;
    design.DesignGpu = Gpu16;
    EXPECT_EQ(ComputeChipDesignScore(*world, design, TChipScoreMode::Full, 1990),
              " Choose main CPU");
    EXPECT_EQ(design.ChipDesignScore, 777);
}

TEST_F(DesignTest, WithoutTopSpeedsOrSpeedTheScoreIsZero)
{
    TGameState& state = world->GameState;
    // All three tops at zero make the divisor zero, and this has to end in a score of 0 instead of
    // a division. The old value 55 shows that the zero is really written.
    state.TopCpuSpeed = 0;
    state.TopGpuSpeed = 0;
    state.TopSoundSpeed = 0;
    design.ChipDesignScore = 55;
    design.DesignCpu1 = Cpu32;
    ComputeChipDesignScore(*world, design, TChipScoreMode::Full, 1990);
    EXPECT_EQ(design.ChipDesignScore, 0);

    world->Chips[Cpu32].SpeedIndex = 0;
    // One top speed above zero makes the divisor valid again, so this time the zero comes from the
    // raw sum: no CPU base and a chip without speed.
    state.TopGpuSpeed = 100;
    design.ChipDesignScore = 55;
    ComputeChipDesignScore(*world, design, TChipScoreMode::Full, 1990);
    EXPECT_EQ(design.ChipDesignScore, 0);
}

struct FullCase {
    const char* name;
    int32_t year;
    bool sound, vector, blt, coprocessor;
    int quality, memory;
    int32_t timing;
    int32_t score; // primary CPU alone: raw 150 before the board's points
};

// Bonus points B minus penalty points P form a percentage of the raw 150, which is cut toward zero
// and added before the sum is scaled by 1000 / 300. For the slow links B 15 and P 14 give 1
// percent, 1.5, cut to 1, so 151 scores 503. For timing 101 the change is -16.5, cut to -16, so
// 134 scores 447.
TEST_F(DesignTest, FullModeAddsTheBoardBonusesAndPenalties)
{
    const FullCase cases[] = {
        // B 15 (timing 0), P 5 (memory "1"): +10 % -> 165
        {"plain 1985 board", 1985, true, false, false, false, 0, 0, 0, 550},
        // P 15 vector + 5 blt + 10 co + 5 memory = 35, B 15: -20 % -> 120
        {"plain 2004 board", 2004, true, false, false, false, 0, 0, 0, 400},
        // 20 more for the missing sound chip: -40 % -> 90
        {"2004 without sound", 2004, false, false, false, false, 0, 0, 0, 300},
        // B 10 + 10 + 10 + 15 + 10 + 3 = 58: +87 -> 237
        {"early extras, best board", 1983, true, true, true, true, 3, 2, 100, 790},
        // B 5 + 5 + 5 = 15; P 5 memory + 9 timing = 14: +1 -> 151
        {"late extras, slow links", 1995, true, true, true, true, 0, 0, 150, 503},
        // timing 101: no bonus, P 6 + 5 = 11: -16 -> 134
        {"timing just over 100", 1985, true, false, false, false, 0, 0, 101, 447},
        // The years at the edges: no blitter costs 5 only after 1987.
        {"plain 1987 board", 1987, true, false, false, false, 0, 0, 0, 550},
        // B 15, P 5 + 5: +5 % -> 157
        {"plain 1988 board", 1988, true, false, false, false, 0, 0, 0, 523},
        // B 15 + 10, P 10: +15 % -> 172
        {"vector chip in 1992", 1992, true, true, false, false, 0, 0, 0, 573},
        // B 15 + 5, P 5 + 5 + 5 (no co-processor after 1992): +5 % -> 157
        {"vector chip in 1993", 1993, true, true, false, false, 0, 0, 0, 523},
        // memory "2" neither adds nor takes: B 15, P 0 -> +22 -> 172
        {"memory two", 1985, true, false, false, false, 0, 1, 0, 573},
    };
    for (const FullCase& c : cases) {
        design = {};
        design.DesignCpu1 = Cpu32;
        // SoundChip is a flag of the board, separate from the chosen chip in DesignSpu. DesignSpu
        // stays 0 in these rows, so the raw sum is 150 with or without the flag.
        design.SoundChip = c.sound;
        design.VectorChip = c.vector;
        design.BltChip = c.blt;
        design.CoProcessor = c.coprocessor;
        design.BoardQualityIndex = c.quality;
        design.MemoryIndex = c.memory;
        design.AverageTiming = c.timing;
        const std::string text =
            ComputeChipDesignScore(*world, design, TChipScoreMode::Full, c.year);
        EXPECT_EQ(design.ChipDesignScore, c.score) << c.name;
        EXPECT_EQ(text, ScoreText(c.score)) << c.name; // no offset in full mode
        // The chip step ignores the board.
        ComputeChipDesignScore(*world, design, TChipScoreMode::ChipStep, c.year);
        EXPECT_EQ(design.ChipDesignScore, 500) << c.name;
    }
}

TEST_F(DesignTest, GridsListReleasedChipsOfTheirType)
{
    std::vector<int32_t> cpus;
    for (const TDesignChipRow& row : DesignChipRows(*world, dcCpu))
        cpus.push_back(row.Index);
    // The rows come in index order. OldCpu is missing because it is not released, while CpuBadBits
    // is listed although choosing it is refused later.
    EXPECT_EQ(cpus, (std::vector<int32_t>{Cpu32, Cpu16, Cpu32b, CpuBadBits, Cpu8Spaced}));
    const std::vector<TDesignChipRow> gpus = DesignChipRows(*world, dcGpu);
    ASSERT_EQ(gpus.size(), 2u);
    EXPECT_EQ(gpus[0].Name, "Pix 16");
    EXPECT_EQ(gpus[0].SpeedIndex, 100);
    EXPECT_EQ(gpus[0].Price, 40);
    EXPECT_EQ(DesignChipRows(*world, dcSpu).size(), 1u);
    // Type 3 shares bits with the CPU type 1 and the graphics type 2, so a bit mask test in place
    // of an equal comparison would list this chip in both grids.
    world->Chips[20].ChipType = 3; // all-in-one chips are listed nowhere
    world->Chips[20].Released = 1;
    for (const uint8_t type : {dcCpu, dcGpu, dcSpu})
        for (const TDesignChipRow& row : DesignChipRows(*world, type))
            EXPECT_NE(row.Index, 20);
}

// The last argument decides whether the width is added to the line. Index 0 stands for no chip and
// gives an empty line.
TEST_F(DesignTest, ChipLinesShowSpeedAndBitsButNoBitsForSound)
{
    EXPECT_EQ(DesignChipLine(*world, Cpu32, true), "Alpha 32 <100>  (32bit)");
    EXPECT_EQ(DesignChipLine(*world, Spu, false), "Tone <100>");
    EXPECT_EQ(DesignChipLine(*world, 0, true), "");
}

struct ChoiceCase {
    const char* name;
    TDesignChipSlot slot;
    int32_t chip;
    bool ok;
};

// A chip is taken if its index is in the table, it is released, its type fits the slot and its
// bits read as a number. A refusal leaves the design as it was and carries a message.
TEST_F(DesignTest, ChoosingAChipChecksItsTypeAndItsBitsBeforeTakingIt)
{
    const ChoiceCase cases[] = {
        {"primary CPU", TDesignChipSlot::Cpu1, Cpu32, true},
        {"second CPU", TDesignChipSlot::Cpu2, Cpu16, true},
        {"graphics", TDesignChipSlot::Gpu, Gpu64, true},
        {"sound", TDesignChipSlot::Spu, Spu, true},
        {"bits not a number", TDesignChipSlot::Cpu1, CpuBadBits, false},
        {"not released", TDesignChipSlot::Cpu1, OldCpu, false},
        {"graphics chip as CPU", TDesignChipSlot::Cpu1, Gpu16, false},
        {"no chip", TDesignChipSlot::Gpu, 0, false},
        {"beyond the table", TDesignChipSlot::Spu, 501, false},
    };
    for (const ChoiceCase& c : cases) {
        design = {};
        const TCommandResult result = ChooseDesignChip(*world, design, c.slot, c.chip);
        EXPECT_EQ(result.Ok, c.ok) << c.name;
        // The design was just cleared, so the four fields add up to the chosen chip's index, or to
        // 0 after a refusal.
        const int32_t chosen = design.DesignCpu1 + design.DesignCpu2 + design.DesignGpu +
                               design.DesignSpu;
        EXPECT_EQ(chosen, c.ok ? c.chip : 0) << c.name;
        if (!c.ok) {
            EXPECT_FALSE(result.Text.empty()) << c.name;
        }
    }
    const TCommandResult odd = ChooseDesignChip(*world, design, TDesignChipSlot::Cpu2, CpuBadBits);
    EXPECT_EQ(odd.Caption, "Unknown chip width");
    // The message quotes the chip's bits text, so the player can see which value could not be
    // read.
    EXPECT_NE(odd.Text.find("\"3x\""), std::string::npos);
}

} // namespace
