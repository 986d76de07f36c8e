#pragma once
// The fourteen option boxes the turn reads (fast-forward stop events, inbox
// settings, auto save and auto refresh) on their three panels, the options
// panel with saving and ending the game, and the boxes' configuration file.
// The boxes mirror the run's DesktopCheckBoxes: a change of a box is written
// there at once, and the boxes show what is there whenever they refresh.

#include <array>
#include <functional>
#include <span>

#include "platform/layout.h"

class TDesktopShell;
class TBMPButton;
class TdxCheckbox;
class TEZTexturePanel;
class TLabel;
class TMemo;
class TTrCheckBox;
class TURLtransparantLabel;
struct TWorld;

class TOptionsPanels {
public:
    static std::span<const TControlSpec> Layout();

    TOptionsPanels(TWorld& world, TDesktopShell& shell);
    // Shows DesktopCheckBoxes in the boxes.
    void Refresh(const TWorld& world);

    // Reads "vx3.con" of the program folder into the boxes (a new or loaded
    // game calls it once); writes the boxes into it.
    void LoadCheckboxConfig();
    void SaveCheckboxConfig();

    void Open(); // the events options, also from the turn bar's "FF stop Options"
    void URLtransparantLabel4Click(); // "settings"
    void BMPButton16Click();
    void BMPButton17Click();
    void BMPButton1Click(); // "Options"
    void BMPButton5Click();
    void BMP_SAVEgameClick();
    void BMPButton3Click(); // " End game"
    void BMPButton4Click(); // " Help"
    void DXchk_backgroundClick();

    // The program connects what the background mode and " Help" do to the
    // other windows.
    std::function<void(bool withoutBackground)> OnBackgroundModeChanged;
    std::function<void()> OnHelp;

    TEZTexturePanel* con_events;
    TEZTexturePanel* EZinboxsetup;
    TEZTexturePanel* EZTexturePanel1;
    std::array<TTrCheckBox*, 14> Boxes; // in the order of the file
    TdxCheckbox* DXchk_background;
    TLabel* Label301;
    TBMPButton* BMP_SAVEgame;
    TBMPButton* BMPButton3;
    TBMPButton* BMPButton4;
    TBMPButton* BMPButton5;
    TBMPButton* BMPButton16;
    TBMPButton* BMPButton17;
    TBMPButton* BMPButton1;
    TBMPButton* Close_Desktop; // "End game" at once, beside "Options"
    TURLtransparantLabel* URLtransparantLabel4;
    TMemo* Memo_save_chkbox;

private:
    void BoxChanged(size_t box, bool ticked);
    void ShowInFront(TEZTexturePanel& panel, int left, int top);

    TDesktopShell& shell_;
    TWorld& world_;
};
