// The board test's heat scan on composed boards, and the wires' tracing,
// ratings, layers and costs on small hand-made layouts.
#include <gtest/gtest.h>

#include "engine/platform_design/board_connections.h"
#include "engine/platform_design/board_test.h"
#include "engine/platform_design/motherboard.h"
#include "model/platform_design.h"

namespace {

// Checks the board test from composed picture to verdict, and the wires from traced pixels to
// ratings, layers and costs. Heat is found by looking at colours: ComposeBoard paints the zones,
// FindHotPixel scans the picture, and RunBoardTest turns the result into memo and marker.
// ComputeConnections rates and prices the links of a board and writes the totals back into the
// design. Positions are set after SetUpBoard, and the design changed here must be the one later
// passed to RunBoardTest, because both hold the same options.
TMotherboard LegalBoard(TPlatformDesign& design)
{
    design.MiniatureLevel = 10;
    design.MemoryIndex = 0;
    design.SoundChip = true;
    TMotherboard board;
    SetUpBoard(board, design);
    board[bcMainCpu].Left = 10, board[bcMainCpu].Top = 10;
    board[bcIo].Left = 200, board[bcIo].Top = 10;
    board[bcGfx].Left = 200, board[bcGfx].Top = 150;
    board[bcSound].Left = 200, board[bcSound].Top = 260;
    board[bcRam1].Left = 20, board[bcRam1].Top = 250;
    board[bcRam2].Left = 80, board[bcRam2].Top = 250;
    return board;
}

TEST(HeatScan, HotPixelThresholds)
{
    struct Case {
        int r, g, b;
        bool hot;
    };
    // The cases sit on the limits: red must be above 175 while green and blue are both below 50,
    // so 176,49,49 is hot and 255,50,0 is not.
    const Case cases[] = {{176, 49, 49, true}, {175, 0, 0, false}, {255, 50, 0, false},
                          {255, 0, 50, false}, {254, 0, 0, true}};
    for (const Case& c : cases) {
        // The pixel is packed as alpha, red, green, blue from the top byte down, so 176,49,49
        // becomes 0xFFB03131.
        const uint32_t p = 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b);
        EXPECT_EQ(IsHotPixel(p), c.hot) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(HeatScan, OneZoneStaysCoolTwoOverlappingZonesRunHot)
{
    TMotherboard empty;
    // Zeroed entries are not visible, so just the zones filled in below are painted.
    THeatZone zones[BoardChipCount] = {};
    // A zone is see-through, and one layer over the plain board does not reach the hot colour. It
    // takes the added red of a second layer, which is why overlap means overheating.
    zones[0] = {40, 40, 100, 100, true, HeatZoneOpacity};
    int x = 0, y = 0;
    EXPECT_FALSE(FindHotPixel(ComposeBoard(empty, PlainBoardPicture(), zones, nullptr), x, y));
    // Well apart: still nothing.
    zones[1] = {160, 300, 100, 100, true, HeatZoneOpacity};
    EXPECT_FALSE(FindHotPixel(ComposeBoard(empty, PlainBoardPicture(), zones, nullptr), x, y));
    // Overlapping: the first hot pixel, column by column, lies in both.
    zones[1] = {70, 60, 100, 100, true, HeatZoneOpacity};
    const TBoardPicture hot = ComposeBoard(empty, PlainBoardPicture(), zones, nullptr);
    // The position is checked further just when a pixel was found. The zones span x 40 to 139 and
    // 70 to 169, y 40 to 139 and 60 to 159, so their common part is x 70 to 139, y 60 to 139.
    ASSERT_TRUE(FindHotPixel(hot, x, y));
    EXPECT_GE(x, 70);
    EXPECT_LT(x, 140);
    EXPECT_GE(y, 60);
    EXPECT_LT(y, 140);
    // No column left of the found one may hold a hot pixel, which proves the scan goes by columns
    // and not by rows.
    for (int cx = 1; cx < x; ++cx)
        for (int cy = 1; cy < BoardHeight; ++cy)
            ASSERT_FALSE(IsHotPixel(hot.At(cx, cy))) << cx << "," << cy;
}

TEST(HeatScan, WholeTestPassesApartAndOverheatsWhenChipsCrowd)
{
    TPlatformDesign design;
    TMotherboard board = LegalBoard(design);
    TBoardTestResult result = RunBoardTest(board, design, PlainBoardPicture());
    EXPECT_TRUE(result.HeatTested);
    EXPECT_FALSE(result.Hot);
    EXPECT_TRUE(result.Passed);
    EXPECT_EQ(result.Memo, (std::vector<std::string>{"OK No heat Error", "OK BOARD working"}));
    EXPECT_EQ(result.MemoColour, MemoLime);
    EXPECT_FALSE(result.PointerVisible);

    // The IO chip moved onto the main CPU's corner.
    board[bcIo].Left = 40;
    board[bcIo].Top = 40;
    result = RunBoardTest(board, design, PlainBoardPicture());
    EXPECT_TRUE(result.Hot);
    EXPECT_FALSE(result.Passed);
    EXPECT_EQ(result.Memo, (std::vector<std::string>{"ERROR Overheating !!! Redesign please"}));
    EXPECT_EQ(result.MemoColour, MemoRed);
    // The marker's corner lies 8 pixels left of and above the hot pixel, and the pointer is raised
    // by its own height so that it ends at that pixel's row.
    EXPECT_EQ(result.ShapeLeft, result.HotX - 8);
    EXPECT_EQ(result.ShapeTop, result.HotY - 8);
    EXPECT_EQ(result.PointerTop, result.HotY - PointerHeight);

    // The same apart layout overheats once the main CPU runs 75% faster on
    // a cheap board: its zone grows over its neighbours'.
    board = LegalBoard(design);
    board[bcIo].Left = 130;
    // The pass at default speed comes first, so the heat found next can come from nothing but the
    // faster CPU.
    EXPECT_TRUE(RunBoardTest(board, design, PlainBoardPicture()).Passed);
    design.MainCpuSpeed = csPlus75;
    EXPECT_TRUE(RunBoardTest(board, design, PlainBoardPicture()).Hot);
}

TEST(Links, TracingRunsAcrossThenAlongAndCountsCrossings)
{
    struct Case {
        const char* what;
        int obstacleLeft, obstacleWidth; // -1: no obstacle
        bool cpuToCpu;
        int steps, crossings;
    };
    // Source (0,0,10,10) to target (20,0,10,10): x 6..20 then y 4.
    const Case cases[] = {
        {"clear", -1, 0, false, 16, 0},
        {"one pixel under a chip", 12, 2, false, 16, 1},
        {"two pixels under a chip", 12, 3, false, 16, 2},
        {"one pixel on the CPU wire", 12, 2, true, 16, 2},
    };
    for (const Case& c : cases) {
        TMotherboard board;
        // Chips are taken off the board first, so a wire can cross nothing but the obstacle placed
        // below.
        for (auto& chip : board.Chips)
            chip.OnBoard = false;
        board[bcMainCpu] = {20, 0, 10, 10, true};
        board[bcIo] = {0, 0, 10, 10, true};
        // The obstacle covers y 4 to 6 around the wire at y 5. A pixel counts as crossed strictly
        // inside the edges: width 2 from x 12 leaves x 13, width 3 leaves 13 and 14.
        if (c.obstacleLeft >= 0)
            board[bcRam1] = {c.obstacleLeft, 4, c.obstacleWidth, 2, true};
        const TTracedLink link = TraceLink(board, bcIo, bcMainCpu, c.cpuToCpu);
        EXPECT_EQ(link.Steps, c.steps) << c.what;
        EXPECT_EQ(link.Crossings, c.crossings) << c.what;
        // Crossed pixels are steps but are not drawn. On a CPU-to-CPU wire each one counts as two
        // crossings, so the count is halved to get pixels back: 15 drawn + 2 / 2 = 16.
        EXPECT_EQ(link.Drawn.size() + (c.cpuToCpu ? c.crossings / 2 : c.crossings),
                  size_t(c.steps)) << c.what;
        EXPECT_EQ(link.Drawn.back().X, 20) << c.what;
        EXPECT_EQ(link.Drawn.back().Y, 4) << c.what;
    }
}

TEST(Links, OverlappingColumnsStillTakeOneHorizontalStep)
{
    TMotherboard board;
    board[bcIo] = {0, 0, 10, 10, true};
    board[bcMainCpu] = {0, 40, 10, 10, true};
    // Both centres are at x 5, yet the wire first moves to x 4 at y 5 and then runs from y 6 to
    // 40.
    const TTracedLink link = TraceLink(board, bcIo, bcMainCpu, false);
    ASSERT_FALSE(link.Drawn.empty());
    EXPECT_EQ(link.Drawn.front().X, 4);
    EXPECT_EQ(link.Drawn.front().Y, 5);
    EXPECT_EQ(link.Steps, 36); // 1 across, 35 down to the target's top
}

TEST(Links, RatingWords)
{
    // The values are the two ends of each band, followed by values outside 1 to 1900, for which
    // the text passed in is left unchanged.
    const std::pair<int, const char*> cases[] = {
        {1, "Excellent"}, {25, "Excellent"}, {26, "Very Good"}, {60, "Very Good"},
        {61, "Good"},     {110, "Good"},     {111, "Fair"},     {200, "Fair"},
        {201, "Bad"},     {1900, "Bad"},     {0, "kept"},       {1901, "kept"},
        {-5, "kept"},
    };
    for (const auto& [value, word] : cases) {
        // Preset so that an untouched text can be told from a written one.
        std::string text = "kept";
        ConnectionRatingText(value, text);
        EXPECT_EQ(text, word) << value;
    }
}

// The main CPU, graphics and IO chips and two memory chips, nothing else.
TMotherboard SmallBoard()
{
    TMotherboard board;
    for (auto& chip : board.Chips)
        chip.OnBoard = false;
    board[bcMainCpu] = {0, 0, 10, 10, true};
    board[bcGfx] = {20, 0, 10, 10, true};   // wire value 16
    board[bcIo] = {0, 30, 10, 10, true};    // wire value 26
    // Memory is measured from its top left corner to the CPU's centre at 5,5, across plus down: 95
    // + 95 = 190 and 105 + 95 = 200. The row shows their mean, 195.
    board[bcRam1] = {100, 100, 4, 4, true}; // 190 from the CPU's centre
    board[bcRam2] = {110, 100, 4, 4, true}; // 200
    return board;
}

TEST(Links, CostsByBoardQualityWithoutSecondCpu)
{
    struct Case {
        int quality;
        int gfxCost, ioCost, ramCost;
    };
    // A better board makes the same wire dearer, rounded down: the memory value 195 costs 19, 39,
    // 65 and 97, which matches division by 10, 5, 3 and 2.
    const Case cases[] = {{0, 1, 1, 19}, {1, 3, 2, 39}, {2, 5, 4, 65}, {3, 8, 5, 97}};
    for (const Case& c : cases) {
        TPlatformDesign design;
        design.BoardQualityIndex = c.quality;
        const TBoardConnections links = ComputeConnections(SmallBoard(), design);
        EXPECT_EQ(links.Rows[0].Rating, "NA");
        EXPECT_EQ(links.Rows[0].Cost, "NA");
        EXPECT_EQ(links.Rows[1].Name, "COprocessor <---> CPU");
        EXPECT_EQ(links.Rows[4].Cost, "NA"); // no sound chip
        EXPECT_EQ(links.Rows[3].Value, 16);
        EXPECT_EQ(links.Rows[3].Cost, "$" + std::to_string(c.gfxCost)) << c.quality;
        EXPECT_EQ(links.Rows[2].Value, 26);
        EXPECT_EQ(links.Rows[2].Rating, "Very Good");
        EXPECT_EQ(links.Rows[2].Cost, "$" + std::to_string(c.ioCost)) << c.quality;
        EXPECT_EQ(links.Rows[5].Value, 195);
        EXPECT_EQ(links.Rows[5].Rating, "Fair");
        EXPECT_EQ(links.Rows[5].Cost, "$" + std::to_string(c.ramCost)) << c.quality;
        EXPECT_EQ(links.Cost, c.gfxCost + c.ioCost + c.ramCost);
        EXPECT_EQ(design.ConnectionCost, links.Cost);
        // The mean is taken over the three links that exist, not over the six rows: 237 / 3 = 79,
        // which falls in the band from 61 to 110.
        EXPECT_EQ(design.AverageTiming, (16 + 26 + 195) / 3);
        EXPECT_EQ(links.AverageText, "Good");
        EXPECT_EQ(links.Layers, 1);
        EXPECT_EQ(design.SecondCpuInstalled, 0);
    }
}

TEST(Links, SecondCpuTakesNearerChipsAndTiesGoToTheMainCpu)
{
    TMotherboard board = SmallBoard();
    board[bcSecondCpu] = {60, 0, 10, 10, true};
    board[bcGfx] = {30, 0, 10, 10, true}; // 30 from both CPUs; under the CPU wire
    board[bcIo] = {50, 30, 10, 10, true}; // nearer the second CPU
    TPlatformDesign design;
    // Without a second CPU the flag is false and the main CPU is taken whatever the distances.
    // With it, IO is 80 from the main centre and 40 from the second.
    EXPECT_FALSE(NearerToSecondCpu(board, false, bcIo));
    EXPECT_TRUE(NearerToSecondCpu(board, true, bcIo));
    EXPECT_FALSE(NearerToSecondCpu(board, true, bcGfx));

    const TBoardConnections links = ComputeConnections(board, design);
    // ComputeConnections sets this field from the chips on the board; the design was left at its
    // defaults.
    EXPECT_EQ(design.SecondCpuInstalled, 1);
    // CPU wire: 55 across + 1 up, 9 pixels under the graphics chip count twice.
    EXPECT_EQ(links.Rows[0].Value, 56 + 18);
    EXPECT_EQ(links.Rows[0].Cost, "$1"); // 74 div 40
    EXPECT_EQ(links.Rows[3].Value, 26);  // graphics to the main CPU
    EXPECT_EQ(links.Rows[2].Value, 30);  // IO to the second CPU
    // From the second CPU's centre at 65,5 the two chips are 35 + 95 = 130 and 45 + 95 = 140 away,
    // so the mean is 135.
    EXPECT_EQ(links.Rows[5].Value, 135); // memory measured from the second CPU
    EXPECT_EQ(links.Layers, 2);
    EXPECT_EQ(design.ConnectionCost, 1 + 2 + 1 + 13);
    EXPECT_EQ(design.AverageTiming, (74 + 26 + 30 + 135) / 4);
}

TEST(Links, CrossingsAboveOneAddALayer)
{
    // Width 2 puts x 15 under the chip, width 3 puts 15 and 16. Each adds one to the wire's value,
    // 17 and 18, and a second layer is needed from two crossings on.
    for (int width : {2, 3}) {
        TMotherboard board = SmallBoard();
        // A third memory chip under the graphics wire (y = 5, x 24 down to 10).
        board[bcRam3] = {14, 4, width, 2, true};
        TPlatformDesign design;
        const TBoardConnections links = ComputeConnections(board, design);
        EXPECT_EQ(links.Rows[3].Value, 16 + (width - 1)) << width;
        EXPECT_EQ(links.Layers, width == 2 ? 1 : 2) << width;
    }
}

TEST(Links, MemoryWithoutAnyDistanceCountsZeroAndNeverDividesByZero)
{
    TMotherboard board;
    for (auto& chip : board.Chips)
        chip.OnBoard = false;
    board[bcMainCpu] = {0, 0, 10, 10, true};
    board[bcRam1] = {5, 5, 4, 4, true}; // at the CPU's centre
    TPlatformDesign design;
    // Memory is the one possible link here and its distance is 0, so the average has nothing to
    // divide by. It comes out as 0, which lies below the first rating band and leaves the text
    // empty.
    const TBoardConnections links = ComputeConnections(board, design);
    EXPECT_EQ(links.Rows[5].Value, 0);
    EXPECT_EQ(links.Rows[5].Rating, "");
    EXPECT_EQ(design.AverageTiming, 0);
    EXPECT_EQ(links.AverageText, "");
}

TEST(Links, WiresAreDrawnOnTheComposedBoard)
{
    TPlatformDesign design;
    const TMotherboard board = SmallBoard();
    const TBoardConnections links = ComputeConnections(board, design);
    // No heat zones are passed, so the colours read below are the wires' own.
    const TBoardPicture surface = ComposeBoard(board, PlainBoardPicture(), nullptr, &links);
    EXPECT_EQ(surface.At(15, 5), LinkToCpuColour); // graphics wire
    EXPECT_EQ(surface.At(4, 20), LinkToCpuColour); // IO wire
}

} // namespace
