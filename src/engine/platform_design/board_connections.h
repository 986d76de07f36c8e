#pragma once
// The wires between the chips of the board: traced afresh from the chips'
// places, rated and priced. Longer wires and wires under other chips rate
// worse and cost more; a wire under other chips needs another board layer.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform_design/motherboard.h"

struct TPlatformDesign;

inline constexpr uint32_t LinkToCpuColour = 0xFFFFFF00; // yellow, A R G B
inline constexpr uint32_t LinkToGfxColour = 0xFF0000FF; // blue

struct TLinkPixel {
    int X = 0;
    int Y = 0;
};

struct TTracedLink {
    int Steps = 0;
    int Crossings = 0;
    int Value() const { return Steps + Crossings; }
    std::vector<TLinkPixel> Drawn; // the pixels not under a third chip
};

// True when a chip on the board other than a and b has left < x < right and
// top < y < bottom.
bool PointOverOtherChip(const TMotherboard& board, int x, int y, int a, int b);
// Whether the chip wires to the secondary CPU: only with one installed, and
// only when strictly nearer to it than to the main CPU (Manhattan distance
// of the centres).
bool NearerToSecondCpu(const TMotherboard& board, bool secondCpuInstalled, int chip);
// Runs from the source's centre horizontally into the target's columns, then
// vertically into its rows; every pixel under a third chip counts as a
// crossing (two on the CPU-to-CPU wire).
TTracedLink TraceLink(const TMotherboard& board, int source, int target, bool cpuToCpu);
// "Excellent" .. "Bad" for 1..1900; other values leave the text as it was.
void ConnectionRatingText(int32_t value, std::string& text);

inline constexpr int ConnectionRows = 8;

struct TConnectionRow {
    std::string Name;
    std::string Rating; // "NA" for a link that does not exist
    std::string Cost;
    bool Exists = false;
    int32_t Value = 0;
    int32_t Price = 0;
};

struct TBoardConnections {
    std::array<TConnectionRow, ConnectionRows> Rows;
    int Layers = 1;
    int32_t Cost = 0;
    int32_t AverageTiming = 0;
    std::string AverageText;
    // The wires to draw on the board, with their colours.
    std::vector<std::pair<uint32_t, TTracedLink>> Links;
};

// Traces, rates and prices every wire of the board, and sets the design's
// SecondCpuInstalled (when that CPU is on the board), ConnectionCost and
// AverageTiming.
TBoardConnections ComputeConnections(const TMotherboard& board, TPlatformDesign& design);
