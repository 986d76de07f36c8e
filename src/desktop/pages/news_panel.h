#pragma once
// The news panel: the four headlines of one section (financial, software
// or hardware) with their texts, and the buttons that switch sections.

#include <array>
#include <span>
#include <string>

#include "platform/layout.h"

class TDesktopShell;
class TBMPButton;
class TdxButton;
class TdxContainer;
class TLabel;
class TURLtransparantLabel;
struct TWorld;

class TNewsPanel {
public:
    static std::span<const TControlSpec> Layout();

    TNewsPanel(TWorld& world, TDesktopShell& shell);
    void Refresh(const TWorld& world);

    // Fills the four headline blocks; the game's news board sends them.
    void ShowHeadlines(const std::array<std::string, 4>& headlines,
                       const std::array<std::string, 4>& texts);

    // The ticker line and the news icon open the panel on the financial
    // section.
    void NewsLabelClick();
    void DIBImage11Click();
    void dxButton4Click();
    void dxButton5_SWClick();
    void dxButton6Click();
    void URLtransparantLabel63Click();
    void URLtransparantLabel64Click();
    void URLtransparantLabel65Click();
    void BMPButton97Click();

    TdxContainer* Con_news;
    std::array<TLabel*, 4> Headlines; // lbl_news1 .. lbl_news4
    std::array<TLabel*, 4> Texts;     // lbl_news1_1 .. lbl_news4_1
    TdxButton* dxButton4;
    TdxButton* dxButton5_SW;
    TdxButton* dxButton6;
    TURLtransparantLabel* URLtransparantLabel63;
    TURLtransparantLabel* URLtransparantLabel64;
    TURLtransparantLabel* URLtransparantLabel65;
    TBMPButton* BMPButton97;

private:
    void ShowSection(int kind);

    TDesktopShell& shell_;
    TWorld& world_;
};
