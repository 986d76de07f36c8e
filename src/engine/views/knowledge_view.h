#pragma once
// What the company knowledge page shows: the platforms the company writes
// software for with its knowledge levels, the detail of one platform, and
// the state of the hardware research. Also the check of the factory menu's
// "Make Platform" for a graphics chip to design with.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TWorld;

// One row of sg_company_knowledge.
struct TKnowledgeRow {
    std::string Platform;
    std::string TextMode;
    std::string Pixel2D;
    std::string Vector3D;
    std::string UnitsSold;
    int32_t PlatformIndex = 0; // the sixth column
};

struct TChipResearchView {
    std::string Status; // Label83, Label85, Label92
    std::string Made;   // Label226, Label227, Label228
};

struct TKnowledgeView {
    std::vector<TKnowledgeRow> Rows;
    bool ResearchCenter = false; // EZTexturePanel15 shows, else EZTexturePanel13
    TChipResearchView CoProcessor;
    TChipResearchView VectorChip;
    TChipResearchView BlitterChip;
    std::string Label94; // motherboard quality
    std::string Label96; // miniaturization
    std::string Label99; // chip speed tweak
    bool BMPButton38Enabled = false;
    bool BMPButton42Enabled = false;
    bool BMPButton43Enabled = false;
};

// The header row of sg_company_knowledge.
inline constexpr std::array<const char*, 5> KnowledgeGridHeader = {
    "Platform", "Text Mode", "2D Pixel mode", "3d vector Mode", "Units sold"};

TKnowledgeView KnowledgeView(const TWorld& world);

// Panel_Software_KB for one platform.
struct TSoftwareKBView {
    std::string Label119; // name
    std::string Label127; // release year
    std::string Label129; // units sold
    std::string Label131; // text mode level
    std::string Label134; // 2D level
    std::string Label135; // 3D level
    std::string Label137; // still in use
    std::string Label139; // piracy
    bool UpgradeTextEnabled = false;
    bool Upgrade2DEnabled = false;
    bool Upgrade3DEnabled = false;
};

TSoftwareKBView SoftwareKBView(const TWorld& world, int32_t platform);

// The platform a grid row's sixth cell names: empty or non-numeric text, or
// a number outside the platform table, is no platform.
std::optional<int32_t> PlatformOfCell(std::string_view cell);

// "Low Quality" .. "Excellent Quality" for levels 0..4; others "Low Quality".
std::string QualityName(int32_t level);

// True when a graphics chip was released before the current week. The
// week is that of the earliest graphics chip still to come this year (in
// table order, the first of equal distance), or 51 when none comes.
bool FindThirdPartyGpu(const TWorld& world, int32_t& week);
