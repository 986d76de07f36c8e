#pragma once
// The motherboard of the board step as a model of its own: where each of the
// fourteen chips lies, which of them are on the board, how big they are at a
// miniature level, the position check of the board test and the heat zones
// the test lays over the chips. The screen only mirrors these rectangles;
// the test and the connections read them, never the screen.

#include <array>
#include <cstdint>
#include <string>

struct TPlatformDesign;

// The chips in the order of the board's controls.
enum TBoardChip : int {
    bcMainCpu = 0,
    bcRam1,
    bcRam2,
    bcRam3,
    bcRam4,
    bcRam5,
    bcRam6,
    bcSecondCpu,
    bcSound,
    bcGfx,
    bcBlt,
    bcVector,
    bcIo,
    bcCoProcessor,
};
inline constexpr int BoardChipCount = 14;

inline constexpr int BoardWidth = 300;
inline constexpr int BoardHeight = 445;
// The heat zone overlays' Tag; their opacity is Tag x 10 + 50.
inline constexpr int HeatZoneTag = 7;
inline constexpr int HeatZoneOpacity = HeatZoneTag * 10 + 50;

struct TBoardChipInfo {
    const char* control;  // the chip's control name
    const char* hint;
    int picture;          // entry of the chip pictures
    int heat;             // the chip's Tag
    int left, top;        // starting place
    int width, height;    // picture size at 100 percent
    const char* heatZone; // its overlay's control name
    int margin;           // added to the chip's size for its heat zone
    const char* positionError; // nullptr: the position check skips it
};

const TBoardChipInfo& BoardChipInfo(int chip);
bool IsRamChip(int chip);
bool IsCpu(int chip);

struct TChipRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool OnBoard = false;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    int CentreX() const { return Left + Width / 2; }
    int CentreY() const { return Top + Height / 2; }
};

// The chips' places; a new board starts from the stored places, and the
// player's moves stay for the whole run.
struct TMotherboard {
    std::array<TChipRect, BoardChipCount> Chips{};
    int ScalePercent = 100;

    TMotherboard();
    TChipRect& operator[](int chip) { return Chips[static_cast<size_t>(chip)]; }
    const TChipRect& operator[](int chip) const { return Chips[static_cast<size_t>(chip)]; }
};

// 120 - 4 x level percent for the levels 0..10.
int ChipScalePercent(int miniatureLevel);

// Puts the chips of the design's options on the board (the rest off it) and
// sizes every chip for the miniature level; places stay as they are.
void SetUpBoard(TMotherboard& board, const TPlatformDesign& design);

// A left below 0 becomes 0, a top below 0 becomes 0, a top above 350 becomes
// 300 and a left above 280 becomes 250.
void ClampChipsToBoard(TMotherboard& board);

// Inside 1 <= left, right <= 299, 1 <= top, bottom <= 349.
bool ChipPlacedWell(const TChipRect& rect);
// The first chip on the board, in the check's order, lying outside
// 1 <= left, right <= 299, 1 <= top, bottom <= 349; -1 when all pass. The
// co-processor is not checked.
int FirstMisplacedChip(const TMotherboard& board);
// The check's order of the chips.
extern const std::array<int, 13> PositionCheckOrder;

// A heat zone's rectangle; Visible is false for a chip off the board.
struct THeatZone {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = false;
    int Opacity = HeatZoneOpacity;
};

// The heat zone of a chip on the board for the design's board quality and
// CPU speeds: chip size plus margin, grown by the chip's heat against the
// board quality, and for the CPUs shrunk or grown by their speed; centred on
// the chip.
THeatZone HeatZoneOf(const TMotherboard& board, int chip, const TPlatformDesign& design);
std::array<THeatZone, BoardChipCount> HeatZones(const TMotherboard& board,
                                                const TPlatformDesign& design);
