#pragma once
// The assembly lines screen without its window: the output and worker
// figures, the storage left, which line strips show and what they make, and
// the list of the player's platforms that can be put on a line.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules/assembly_lines.h"

struct TWorld;

// The caption of an idle line's label.
inline constexpr const char* AssignProductCaption = "Assign Product";

struct TAssemblyLineStrip {
    bool Visible = false;  // within 1 .. 3 x factory level
    bool Assigned = false; // a platform is on the line: its animation runs
    std::string Label = AssignProductCaption;
};

// One item of ListBox1: the text shown and the product entry it stands for,
// which the list keeps as the item's data.
struct TAssemblyProductItem {
    std::string Text;
    int32_t Entry = 0;
};

struct TFactoryAssemblyView {
    bool BMPButton3Enabled = false;
    std::string BMPButton3Caption;                            // "Upgrade(" + level + ")"
    std::string LBL_info1;                                    // total output a week
    std::string LBL_info3;                                    // output of one line
    std::string LBL_info2;                                    // line workers
    std::string LBL_storage;                                  // free space "/" capacity
    std::array<TAssemblyLineStrip, AssemblyLineStrips> Lines; // [0] is line 1
    std::vector<TAssemblyProductItem> ListBox1;
};

TFactoryAssemblyView FactoryAssemblyView(const TWorld& world);

// The list text of a platform: its name and stock.
std::string AssemblyProductItemText(const TWorld& world, int32_t platform);
