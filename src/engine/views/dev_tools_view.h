#pragma once
// What the tools window shows: the tools panel for the chosen platform (level
// and price lines, which upgrade buttons work), the three tool level grids,
// and the copy-protection panel's state.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TWorld;

struct TToolsPanelView {
    // 0 when no platform is chosen.
    int32_t ToolsPlatform = 0;
    // Code editor, graphics and game editor tool, in that order.
    std::array<std::string, 3> LevelLines;
    std::array<std::string, 3> PriceLines;
    std::array<bool, 3> UpgradeEnabled{};
};

// The tools panel with this platform chosen; 0 (or no platform) is
// "Choose Platform".
TToolsPanelView ToolsPanelView(const TWorld& world, int32_t platform);

// One grid per tool: the header row "Platform" | "Tool Level", one row per
// known platform (its name and its level's name), and an empty last row.
struct TToolLevelGrids {
    std::array<std::vector<std::array<std::string, 2>>, 3> Rows;
};
TToolLevelGrids ToolLevelGridsView(const TWorld& world);

enum class TProtectionPicture { None, ThumbsUp, ThumbsDown };

struct TAntiPiracyPanelView {
    std::string StatusLine;
    std::string StatusText;
    // False when the buy buttons keep the state they have (no platform).
    bool SetsButtons = false;
    bool BuyEnabled = false;
    TProtectionPicture Picture = TProtectionPicture::None;
};

// The copy-protection panel for this platform; 0 (or no platform) is
// "Choose Platform".
TAntiPiracyPanelView AntiPiracyPanelView(const TWorld& world, int32_t platform);
