#pragma once
// What the board step shows on entry: the chosen chips' names, the extra
// chips the company has made, the miniature level and the board quality and
// speed lists its research allows.

#include <string>
#include <vector>

struct TWorld;
struct TPlatformDesign;

struct TExtraChipView {
    bool Enabled = false; // made: level above 0
    std::string Line;     // "Age: ..." or "Not developed"
};

struct TBoardStepView {
    std::string Label40; // primary CPU
    std::string Label41; // secondary CPU or "None choosen"
    bool HasSecondCpu = false;
    TExtraChipView BltChip;    // dxCheckbox5, Label16
    TExtraChipView VectorChip; // dxCheckbox4, Label17
    TExtraChipView CoProcessor; // dxCheckbox2, lbl_co
    std::string Label42; // graphics chip
    std::string Label37; // sound chip
    int MiniatureIndex = 0;
    std::string Label43;
    std::vector<std::string> BoardQualities; // ComboBox3
    std::vector<std::string> Speeds;         // ComboBox4 and ComboBox5
};

TBoardStepView BoardStepView(const TWorld& world, const TPlatformDesign& design);

// The miniature level's text: ComplexityText of level + 1 (empty for 10).
std::string MiniatureLevelText(int level);
