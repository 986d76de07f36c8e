// The board's chips: which lie on the board, their sizes by miniature level,
// the position check and the clamp after a drop, and the heat zones.
#include <gtest/gtest.h>

#include "engine/platform_design/board_test.h"
#include "engine/platform_design/motherboard.h"
#include "model/platform_design.h"

namespace {

// Checks how a design becomes a board and when that board is accepted. SetUpBoard decides from the
// options which chips are present and scales them by miniature level, but leaves their places
// alone, so a layout is placed after it. ClampChipsToBoard pulls back chips dropped outside,
// FirstMisplacedChip applies the stricter position check, and RunBoardTest reports a misplaced
// chip without going on to heat. The heat zones are built from the scaled sizes, so they too need
// SetUpBoard first.
TMotherboard BoardFor(const TPlatformDesign& design)
{
    TMotherboard board;
    SetUpBoard(board, design);
    return board;
}

// A layout at level 10 where every chip of a plain design lies well inside
// the check's bounds and far from the others.
TMotherboard LegalLayoutBoard(TPlatformDesign& design)
{
    design.MiniatureLevel = 10;
    design.MemoryIndex = 0;
    design.SoundChip = true;
    TMotherboard board = BoardFor(design);
    board[bcMainCpu].Left = 10, board[bcMainCpu].Top = 10;
    board[bcIo].Left = 200, board[bcIo].Top = 10;
    board[bcGfx].Left = 200, board[bcGfx].Top = 150;
    board[bcSound].Left = 200, board[bcSound].Top = 260;
    board[bcRam1].Left = 20, board[bcRam1].Top = 250;
    board[bcRam2].Left = 80, board[bcRam2].Top = 250;
    return board;
}

TEST(Motherboard, OptionsPutTheirChipsOnTheBoardAndLevelsScaleThem)
{
    TPlatformDesign design;
    design.MiniatureLevel = 0;
    design.MemoryIndex = 1;
    design.SoundChip = false;
    design.BltChip = true;
    TMotherboard board = BoardFor(design);
    EXPECT_EQ(board.ScalePercent, 120);
    EXPECT_EQ(board[bcMainCpu].Width, 110); // 92 x 120 %
    EXPECT_EQ(board[bcMainCpu].Height, 115);
    // Memory index 1 gives four memory chips and index 2, further down, gives six.
    for (int chip : {bcMainCpu, bcRam1, bcRam2, bcRam3, bcRam4, bcGfx, bcIo, bcBlt})
        EXPECT_TRUE(board[chip].OnBoard) << BoardChipInfo(chip).control;
    for (int chip : {bcRam5, bcRam6, bcSecondCpu, bcSound, bcVector, bcCoProcessor})
        EXPECT_FALSE(board[chip].OnBoard) << BoardChipInfo(chip).control;

    design.MiniatureLevel = 10;
    design.MemoryIndex = 2;
    design.SecondCpuInstalled = 1;
    // The same board is set up again, so sizes and presence must follow the changed design. Sizes
    // are rounded down: at 80 % a memory chip of 20 x 56 becomes 16 x 44.
    SetUpBoard(board, design);
    EXPECT_EQ(board.ScalePercent, 80);
    EXPECT_EQ(board[bcRam1].Width, 16);
    EXPECT_EQ(board[bcRam1].Height, 44);
    EXPECT_TRUE(board[bcRam6].OnBoard);
    EXPECT_TRUE(board[bcSecondCpu].OnBoard);
    // Sizing keeps the places the player gave.
    EXPECT_EQ(board[bcRam6].Left, 64);
    EXPECT_EQ(board[bcRam6].Top, 352);
}

TEST(Motherboard, PositionCheckBounds)
{
    struct Case {
        int left, top;
        bool passes;
    };
    // The IO chip at level 10 is 84 x 43.
    const Case cases[] = {
        {1, 1, true},     {0, 100, false},  {100, 0, false},  {215, 100, true},
        {216, 100, false}, {100, 306, true}, {100, 307, false}, {-3, 100, false},
    };
    for (const Case& c : cases) {
        TPlatformDesign design;
        TMotherboard board = LegalLayoutBoard(design);
        board[bcIo].Left = c.left;
        board[bcIo].Top = c.top;
        const int misplaced = FirstMisplacedChip(board);
        EXPECT_EQ(misplaced, c.passes ? -1 : bcIo) << c.left << "," << c.top;
        const TBoardTestResult result = RunBoardTest(board, design, PlainBoardPicture());
        // After a position error the test ends before the heat scan. The pointer goes to half the
        // chip's width and a third of its height: for 216,100 that is 258,114.
        if (!c.passes) {
            ASSERT_EQ(result.Memo.size(), 2u);
            EXPECT_EQ(result.Memo[1], "ERROR !! IO chip position");
            EXPECT_EQ(result.MemoColour, MemoRed);
            EXPECT_FALSE(result.HeatTested);
            EXPECT_EQ(result.PointerLeft, c.left + 84 / 2);
            EXPECT_EQ(result.PointerTop, c.top + 43 / 3);
        }
    }
}

TEST(Motherboard, ALeftOfZeroSurvivesTheClampAndFailsTheCheck)
{
    TPlatformDesign design;
    TMotherboard board = LegalLayoutBoard(design);
    board[bcGfx].Left = 0;
    // The clamp accepts 0 while the check asks for more than 0, so a chip dropped past the left
    // edge is pulled back to 0 and still fails until the player moves it.
    ClampChipsToBoard(board);
    EXPECT_EQ(board[bcGfx].Left, 0);
    const TBoardTestResult result = RunBoardTest(board, design, PlainBoardPicture());
    EXPECT_FALSE(result.Passed);
    EXPECT_EQ(result.MisplacedChip, bcGfx);
    EXPECT_EQ(result.Memo.back(), "ERROR !! Main GFX position");
}

TEST(Motherboard, ClampMovesOnlyNegativeAndFarPlaces)
{
    struct Case {
        int left, top, wantLeft, wantTop;
    };
    // The limits 280 and 350 themselves are kept. Beyond them the chip jumps further in, to 250 or
    // 300, and not to the limit.
    const Case cases[] = {
        {-5, -1, 0, 0}, {281, 351, 250, 300}, {280, 350, 280, 350}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TMotherboard board;
        board[bcVector].Left = c.left;
        board[bcVector].Top = c.top;
        ClampChipsToBoard(board);
        EXPECT_EQ(board[bcVector].Left, c.wantLeft) << c.left;
        EXPECT_EQ(board[bcVector].Top, c.wantTop) << c.top;
    }
}

TEST(Motherboard, StoredMemoryPlacesFailAtEveryLevel)
{
    // Smaller chips do not help: at each level the memory chips have to be moved by hand before a
    // new board can pass.
    for (int level = 0; level <= 10; ++level) {
        TPlatformDesign design;
        design.MiniatureLevel = level;
        TMotherboard board = BoardFor(design);
        // Move the other chips clear so only memory can fail.
        board[bcMainCpu].Left = board[bcMainCpu].Top = 8;
        const TBoardTestResult result = RunBoardTest(board, design, PlainBoardPicture());
        EXPECT_EQ(result.MisplacedChip, bcRam1) << "level " << level;
        EXPECT_EQ(result.Memo.back(), "ERROR !! RAM chip position");
    }
}

TEST(Motherboard, CoProcessorIsNotPositionChecked)
{
    TPlatformDesign design;
    TMotherboard board = LegalLayoutBoard(design);
    board[bcCoProcessor].OnBoard = true;
    board[bcCoProcessor].Left = -40;
    EXPECT_EQ(FirstMisplacedChip(board), -1);
    // Taken off again, so the next result depends on the sound chip alone.
    board[bcCoProcessor].OnBoard = false;
    board[bcSound].OnBoard = false;
    board[bcSound].Left = -40; // off the board: not checked
    EXPECT_EQ(FirstMisplacedChip(board), -1);
}

TEST(HeatZones, SizesBySpeedAndBoardQuality)
{
    // Level 5: the main CPU is 92 x 96, a memory chip 20 x 56.
    struct Case {
        // The two speeds are separate fields, so a case can change one CPU's speed and show that
        // the other chip's zone ignores it.
        int chip, quality, mainSpeed, secondSpeed, width, height;
    };
    // Speed is applied on top of the finished default zone: 138 - 33 = 105 for the slower main CPU
    // and 138 + 132 = 270 for the fastest. Heat is divided by 50 on board quality 0 but by 130 on
    // quality 2, so a better board shrinks the growth: memory gains 30 * 5 / 50 = 3 in width on
    // the first and 1 on the other.
    const Case cases[] = {
        {bcMainCpu, 0, csDefault, csDefault, 138, 143},
        {bcMainCpu, 0, csMinus25, csDefault, 105, 109},
        {bcMainCpu, 0, csPlus75, csDefault, 270, 280},
        {bcMainCpu, 3, csDefault, csDefault, 119, 124},
        {bcMainCpu, 3, csPlus75, csDefault, 152, 159},
        // The second CPU (89 x 97, heat 10) follows its own list.
        {bcSecondCpu, 0, csPlus75, csDefault, 109 + 109 * 10 / 50, 117 + 117 * 10 / 50},
        {bcSecondCpu, 0, csDefault, csMinus25, 130 - 130 * 10 / 50, 140 - 140 * 10 / 50},
        // Speed never touches other chips.
        {bcRam1, 0, csPlus75, csPlus75, 33, 72},
        {bcRam1, 2, csDefault, csDefault, 30 + 30 * 5 / 130, 66 + 66 * 5 / 130},
    };
    for (const Case& c : cases) {
        TPlatformDesign design;
        design.MiniatureLevel = 5;
        // The second CPU has to be on the board, or its zone would not be visible.
        design.SecondCpuInstalled = 1;
        design.BoardQualityIndex = c.quality;
        design.MainCpuSpeed = c.mainSpeed;
        design.SecondCpuSpeed = c.secondSpeed;
        TMotherboard board = BoardFor(design);
        const THeatZone zone = HeatZoneOf(board, c.chip, design);
        ASSERT_TRUE(zone.Visible);
        EXPECT_EQ(zone.Width, c.width) << BoardChipInfo(c.chip).control << " q" << c.quality;
        EXPECT_EQ(zone.Height, c.height) << BoardChipInfo(c.chip).control << " q" << c.quality;
        // The zone is centred on its chip, so half of the extra size goes to each side: 138 over
        // 92 starts 23 pixels left of the chip.
        EXPECT_EQ(zone.Left, board[c.chip].Left - (zone.Width - board[c.chip].Width) / 2);
        EXPECT_EQ(zone.Top, board[c.chip].Top - (zone.Height - board[c.chip].Height) / 2);
        EXPECT_EQ(zone.Opacity, 120);
    }
}

TEST(HeatZones, OnlyChipsOnTheBoardHaveOne)
{
    TPlatformDesign design;
    TMotherboard board = BoardFor(design);
    // The zones are indexed by chip number, with an invisible entry for a chip that is not on the
    // board.
    const auto zones = HeatZones(board, design);
    for (int c = 0; c < BoardChipCount; ++c)
        EXPECT_EQ(zones[static_cast<size_t>(c)].Visible, board[c].OnBoard)
            << BoardChipInfo(c).control;
}

} // namespace
