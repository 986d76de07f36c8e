/*
 * Models the motherboard as plain rectangles and derives from them the position check and the heat
 * zones. A fixed table holds each chip's starting place, full size, heat and margin, and a new
 * board copies places and sizes from it. SetUpBoard then decides which chips are on the board and
 * rescales them, so it has to run before the check or the heat zones mean anything. Both of these
 * only read the board, and they treat a chip whose OnBoard is false as absent.
 */
#include "engine/platform_design/motherboard.h"

#include <algorithm>

#include "model/platform_design.h"

namespace {

// clang-format off
constexpr TBoardChipInfo kChips[BoardChipCount] = {
    {"DIBImage2",  "CPU Main",     1, 12,   8,   8,  92,  96, "DIB_Heat1",  20, "ERROR !! MAIN CPU position"},
    {"DIBImage3",  "RAM chip",     0,  5,   8, 320,  20,  56, "DIB_heat3",  10, "ERROR !! RAM chip position"},
    {"DIBImage4",  "RAM chip",     0,  5,  48, 320,  20,  56, "DIB_Heat4",  10, "ERROR !! RAM chip position"},
    {"DIBImage5",  "RAM chip",     0,  5,  16, 336,  20,  56, "DIB_Heat5",  10, "ERROR !! RAM chip position"},
    {"DIBImage6",  "RAM chip",     0,  5,  56, 336,  20,  56, "DIB_Heat6",  10, "ERROR !! RAM chip position"},
    {"DIBImage7",  "RAM chip",     0,  5,  24, 352,  20,  56, "DIB_Heat7",  10, "ERROR !! RAM chip position"},
    {"DIBImage8",  "RAM chip",     0,  5,  64, 352,  20,  56, "DIB_Heat8",  10, "ERROR !! RAM chip position"},
    {"DIBImage9",  "CPU 2nd Main", 2, 10, 208, 304,  89,  97, "DIB_Heat2",  20, "ERROR !! CPU 2 position"},
    {"DIBImage10", "SFX chip",     3,  4, 152, 208, 114,  36, "DIB_Heat11", 20, "ERROR !! SFX position"},
    {"DIBImage11", "GFX chip",     4,  8, 152, 144, 114,  36, "DIB_Heat13", 20, "ERROR !! Main GFX position"},
    {"DIBImage12", "BLT CHIP",     5,  5, 144, 312,  28,  86, "DIB_Heat14", 20, "ERROR !! 2D gfx chip position"},
    {"DIBImage13", "Vector chip",  6,  7,  96, 320,  38, 114, "DIB_Heat12", 20, "ERROR !! 3D Vector chip position"},
    {"DIBImage14", "IO chip",      7,  2, 152,  24, 106,  54, "DIB_Heat9",  20, "ERROR !! IO chip position"},
    {"DIBImage15", "COProcessor",  8,  5, 144, 400, 110,  36, "DIB_Heat10", 20, nullptr},
};
// clang-format on

} // namespace

// Holds thirteen entries for fourteen chips: the co-processor is left out, matching its null
// positionError in the table. The order decides which chip is reported when several are misplaced.
const std::array<int, 13> PositionCheckOrder = {bcMainCpu, bcRam1, bcRam2,  bcRam3,   bcRam4,
                                                bcRam5,    bcRam6, bcSecondCpu, bcSound, bcGfx,
                                                bcBlt,     bcVector, bcIo};

// The chip number indexes the table directly, so it must lie in 0..BoardChipCount - 1.
const TBoardChipInfo& BoardChipInfo(int chip)
{
    return kChips[chip];
}

// Relies on the six RAM entries standing next to each other in TBoardChip.
bool IsRamChip(int chip)
{
    return chip >= bcRam1 && chip <= bcRam6;
}

bool IsCpu(int chip)
{
    return chip == bcMainCpu || chip == bcSecondCpu;
}

// Chips start at 100 percent size and off the board; SetUpBoard puts them on.
TMotherboard::TMotherboard()
{
    for (int c = 0; c < BoardChipCount; ++c) {
        const TBoardChipInfo& info = kChips[c];
        Chips[static_cast<size_t>(c)] = {info.left, info.top, info.width, info.height, false};
    }
}

// Level 0 gives 120 percent, level 5 gives 100 and level 10 gives 80; levels outside 0..10 count
// as the nearest end.
int ChipScalePercent(int miniatureLevel)
{
    return 120 - 4 * std::clamp(miniatureLevel, 0, 10);
}

void SetUpBoard(TMotherboard& board, const TPlatformDesign& design)
{
    board.ScalePercent = ChipScalePercent(design.MiniatureLevel);
    for (int c = 0; c < BoardChipCount; ++c) {
        TChipRect& rect = board[c];
        // Scales from the table's size, not the current one, so repeated calls don't compound. At
        // level 0 the main CPU becomes 92 * 120 / 100 = 110 wide.
        rect.Width = kChips[c].width * board.ScalePercent / 100;
        rect.Height = kChips[c].height * board.ScalePercent / 100;
    }
    board[bcMainCpu].OnBoard = true;
    board[bcGfx].OnBoard = true;
    board[bcIo].OnBoard = true;
    board[bcSecondCpu].OnBoard = design.SecondCpuInstalled != 0;
    board[bcSound].OnBoard = design.SoundChip;
    board[bcBlt].OnBoard = design.BltChip;
    board[bcVector].OnBoard = design.VectorChip;
    board[bcCoProcessor].OnBoard = design.CoProcessor;
    // RAM comes in pairs: memory index 0 shows two chips, 1 shows four, 2 or more shows six.
    board[bcRam1].OnBoard = board[bcRam2].OnBoard = true;
    board[bcRam3].OnBoard = board[bcRam4].OnBoard = design.MemoryIndex >= 1;
    board[bcRam5].OnBoard = board[bcRam6].OnBoard = design.MemoryIndex >= 2;
}

void ClampChipsToBoard(TMotherboard& board)
{
    for (TChipRect& rect : board.Chips) {
        if (rect.Left < 0)
            rect.Left = 0;
        if (rect.Top < 0)
            rect.Top = 0;
        // The limit and the new place differ: a top of 350 stays, while 351 jumps back to 300. The
        // chip's size plays no part here.
        if (rect.Top > 350)
            rect.Top = 300;
        if (rect.Left > 280)
            rect.Left = 250;
    }
}

// Uses the scaled size, so the same place can pass at one miniature level and fail at another.
bool ChipPlacedWell(const TChipRect& r)
{
    return r.Left >= 1 && r.Right() <= 299 && r.Top >= 1 && r.Bottom() <= 349;
}

int FirstMisplacedChip(const TMotherboard& board)
{
    for (int chip : PositionCheckOrder)
        if (board[chip].OnBoard && !ChipPlacedWell(board[chip]))
            return chip;
    return -1;
}

THeatZone HeatZoneOf(const TMotherboard& board, int chip, const TPlatformDesign& design)
{
    const TChipRect& r = board[chip];
    THeatZone zone;
    if (!r.OnBoard)
        return zone;
    const TBoardChipInfo& info = kChips[chip];
    const int heat = info.heat;
    // A better board spreads less heat: quality index 0 divides by 50, index 1 by 90.
    const int divisor = design.BoardQualityIndex * 40 + 50;
    int w = r.Width + info.margin;
    int h = r.Height + info.margin;
    // At 100 percent and quality index 0 the main CPU is 92 + 20 = 112 wide, then grows by 112 *
    // 12 / 50 = 26 to 138.
    w += w * heat / divisor;
    h += h * heat / divisor;
    if (IsCpu(chip)) {
        const int speed = chip == bcMainCpu ? design.MainCpuSpeed : design.SecondCpuSpeed;
        // The slower setting shrinks the already grown zone by a fixed divisor of 50, whatever the
        // board quality: 138 - 138 * 12 / 50 = 105.
        if (speed == csMinus25) {
            w -= w * heat / 50;
            h -= h * heat / 50;
        } else if (speed >= csPlus25) {
            // The speed setting's own numeric value is a factor here, so renumbering those
            // constants changes the zone sizes.
            w += speed * heat * w / divisor;
            h += speed * heat * h / divisor;
        }
    }
    zone.Width = w;
    zone.Height = h;
    // Half of the growth goes to each side, which can make Left or Top negative near the board's
    // edge.
    zone.Left = r.Left - (w - r.Width) / 2;
    zone.Top = r.Top - (h - r.Height) / 2;
    zone.Visible = true;
    return zone;
}

// Zones are indexed by chip number; those of chips off the board keep zero sizes and Visible
// false.
std::array<THeatZone, BoardChipCount> HeatZones(const TMotherboard& board,
                                                const TPlatformDesign& design)
{
    std::array<THeatZone, BoardChipCount> zones{};
    for (int c = 0; c < BoardChipCount; ++c)
        zones[static_cast<size_t>(c)] = HeatZoneOf(board, c, design);
    return zones;
}
