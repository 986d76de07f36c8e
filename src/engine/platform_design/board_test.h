#pragma once
// The board as pixels and the board test run on them: the board picture
// tiled, the chips, the heat zones blended over them and the wires, all
// composed here from the model's rectangles, so the test finds the same hot
// spot whatever the screen shows. Pixels are A R G B words.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform_design/board_connections.h"
#include "engine/platform_design/motherboard.h"

struct TPlatformDesign;

struct TBoardPicture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;

    TBoardPicture() = default;
    TBoardPicture(int width, int height, uint32_t fill = 0xFF000000);
    uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y * Width + x)]; }
    void Set(int x, int y, uint32_t v) { Pixels[static_cast<size_t>(y * Width + x)] = v; }
};

// Picture 0..8: the chips (memory, CPU, second CPU, sound, graphics,
// blitter, vector, IO, co-processor) at their natural size; picture 9: the
// 200 x 200 heat zone, pure red rising from nearly 0 in the corners to 254
// over a wide central disc.
inline constexpr int ChipPictureCount = 10;
inline constexpr int HeatPicture = 9;
TBoardPicture ChipPicture(int index);
// The board's own colour when no board picture could be loaded.
TBoardPicture PlainBoardPicture();

// Channel-wise blend of over onto under at opacity 0..255.
uint32_t BlendPixel(uint32_t under, uint32_t over, int opacity);

// The board as the test sees it: the background tiled, the chips on the
// board, the visible heat zones blended at their opacity, then the wires.
TBoardPicture ComposeBoard(const TMotherboard& board, const TBoardPicture& background,
                           const THeatZone* zones, const TBoardConnections* links);

// Red above 175 with green and blue below 50.
bool IsHotPixel(uint32_t pixel);
// Column by column from (1, 1): the first hot pixel, if any.
bool FindHotPixel(const TBoardPicture& surface, int& x, int& y);

// Memo colours (0x00BBGGRR).
inline constexpr uint32_t MemoTeal = 0x00808000;
inline constexpr uint32_t MemoWhite = 0x00FFFFFF;
inline constexpr uint32_t MemoRed = 0x000000FF;
inline constexpr uint32_t MemoLime = 0x0000FF00;

inline constexpr int PointerWidth = 50;
inline constexpr int PointerHeight = 40;

struct TBoardTestResult {
    // The memo as the test leaves it.
    std::vector<std::string> Memo;
    uint32_t MemoColour = MemoWhite;
    bool Passed = false;
    int MisplacedChip = -1;
    bool HeatTested = false; // the heat zones are up
    bool Hot = false;
    int HotX = 0, HotY = 0;
    bool PointerVisible = false;
    int PointerLeft = 0, PointerTop = 0;
    bool ShapeVisible = false;
    int ShapeLeft = 0, ShapeTop = 0;
};

// The position check, then the heat test on the composed board.
TBoardTestResult RunBoardTest(const TMotherboard& board, const TPlatformDesign& design,
                              const TBoardPicture& background);
