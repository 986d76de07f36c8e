#pragma once
// The desktop's market displays: the market share pie, software demand with
// the most popular genres, the hardware demand graph of the next two years,
// the eastern region rows, the news line and the warning line (a link to
// where the warning can be dealt with).

#include <span>
#include <string>
#include <vector>

#include "platform/layout.h"

class TEZTexturePanel;

class TDesktopShell;
struct TWorld;
class TImage;
class TLabel;
class TListBox;
class TPanel;
class TPieChart;
class TQProgressBar;
class TURLtransparantLabel;
struct TMarketView;

class TMarketPanel {
public:
    static std::span<const TControlSpec> Layout();

    TMarketPanel(TWorld& world, TDesktopShell& shell);
    // Shows the figures and clears the stock shortage the warning line has
    // now shown.
    void Refresh(const TMarketView& view);
    // The most popular genres' names.
    void ShowTopGenres(const std::vector<std::string>& names);

    TEZTexturePanel* Con_market;
    TPieChart* Chart1; // Series1: the computer and the console share
    TQProgressBar* QProgressBar1;
    TQProgressBar* QProgressBar2;
    TURLtransparantLabel* URLtransparantLabel70; // "Software demand :"
    TQProgressBar* Qbar_MonthDemand;
    TListBox* ListBox5;
    TURLtransparantLabel* URLtransparantLabel2; // "Hardware demand :"
    TImage* hw_sales_img;
    TLabel* Label22;
    std::vector<TQProgressBar*> MonthBars; // QProgressBar3..QProgressBar14
    TImage* Image23;
    TImage* Image24;
    TLabel* Label150;
    TLabel* Label151;
    TURLtransparantLabel* URLtransparantLabel56; // the news line
    TURLtransparantLabel* URLtransparantLabel57; // the warning line

    void URLtransparantLabel6Click(); // the genre demands
    void URLtransparantLabel57Click();

private:
    void Show(const TMarketView& view);
    void DrawDemandGraph(const TMarketView& view);

    TDesktopShell& shell_;
    TWorld& world_;
};
