#pragma once
// What the game wizard's settings page shows: the name, the extras with
// their captions and visibility, the extra-platform list with its port
// chances, and the work, costs, tool savings and expected rating.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/game_wizard_state.h"

struct TWorld;

// One item of CheckListBox1.
struct TExtraPlatformItem {
    std::string Text; // name and port chance
    int32_t Platform = 0;
    int32_t Chance = 0;
    bool Ticked = false;
};

// The platforms a port may go to: visible, at most five years older than
// the main platform, not the main platform itself.
std::vector<TExtraPlatformItem> ExtraPlatformItems(const TWorld& world,
                                                   const TGameWizardState& state);

struct TWizardSettingsView {
    std::string PlatformName;
    std::string GameName; // Edit1
    bool NameEnabled = true;
    std::string Genre;
    std::string Theme;
    std::string ModeText;
    std::string GenreExtra1Caption; // dxCheckbox10
    std::string GenreExtra2Caption; // dxCheckbox11
    bool LocalAreaNetworkVisible = false;
    bool MmoVisible = false;
    TGameSettingsChoice Settings;
    bool ExtraPanelVisible = false; // Ez_more_platforms
    std::vector<TExtraPlatformItem> ExtraPlatforms;
    bool CreateGameVisible = false; // the create-game and cancel buttons
    // Label35, Label38, Label39, Label40.
    std::string ApproxWork;
    std::string ProgrammingWork;
    std::string DesignWork;
    std::string GraphicsWork;
    std::string ExternalCosts; // Label64, dollars
    std::string CodeTool;      // Label72
    std::string DesignTool;    // Label74
    std::string GfxTool;       // Label75
    std::string Rating;        // Label66
};

TWizardSettingsView WizardSettingsView(const TWorld& world, const TGameWizardState& state);
