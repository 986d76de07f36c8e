#pragma once
// The desktop's little TV in the lower left: four selectors beside four
// pages (area sales, the company graphs, the retro TV's animated picture and
// the "Did you know that....." tips). Between turns it steps through the
// first three pages by itself until the player chooses one.

#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "controls/dx_random.h"
#include "engine/views/tv_widget_view.h"
#include "platform/layout.h"

class QObject;
class TDesktopShell;
struct TWorld;
class TKxRichEdit;
class TTimer;
class TEZTexturePanel;
class TImage;
class TLabel;
class TShape;
class TdxButton;
class Tsp_XYPlot;
class Tsp_XYLine;
struct TMarketView;
namespace vxgif {
class TGIFImage;
}

class TTvWidget {
public:
    static std::span<const TControlSpec> Layout();

    TTvWidget(TWorld& world, TDesktopShell& shell);
    ~TTvWidget();

    TEZTexturePanel* EZTexturePanel3;
    TImage* Image72; // "Area sales"
    TImage* Image73; // "Graphs"
    TImage* Image74; // "Retro TV :-)" (the picture)
    TImage* Image76; // "Retro TV :-)" (the tips)
    // The marker beside the chosen selector; its tag is the automatic
    // cycle's step (0: the player chose a page, the cycle stands still).
    TShape* Shape1;
    TEZTexturePanel* EZTexturePanel4;  // area sales
    TEZTexturePanel* EZTexturePanel5;  // graphs
    TEZTexturePanel* EZTexturePanel6;  // video game TV
    TEZTexturePanel* EZTexturePanel16; // did you know that
    TLabel* Label_tv_shares;
    TLabel* Label_tv_demand;
    TLabel* Label_tv_genre;
    TLabel* Label_tv_regions; // the eastern regions, from 1990
    Tsp_XYPlot* sp_XYPlot2;
    Tsp_XYPlot* sp_XYPlot3;
    Tsp_XYPlot* sp_XYPlot4;
    Tsp_XYPlot* sp_XYPlot5;
    Tsp_XYLine* sp_XYLine2; // "Money (week by week)"
    Tsp_XYLine* sp_XYLine3; // "Wages (week by week)"
    Tsp_XYLine* sp_XYLine4; // "Income"
    Tsp_XYLine* sp_XYLine5; // "Cost"
    TImage* Image75;        // the retro TV's picture
    TdxButton* dxButton5;   // "Next >>"

    // Fills the area-sales summary from the market's figures.
    void Refresh(const TMarketView& view);

    void Image72Click();
    void Image73Click();
    void Image74Click();
    void Image76Click();
    void dxButton5Click();
    // Scrolls the tips so that a paragraph starts at the top.
    void ScrollRetroTvText();
    // 500 ms: one step of the automatic cycle.
    void Timer_IconsTimer();
    // The retro TV's next random picture. It is read and decoded on a
    // worker thread, so a large or slow file never holds the window; the
    // picture takes the screen once it is ready (a tick while one is still
    // being decoded asks for none).
    void Timer1_newTimer();
    // A picture is being read and decoded.
    bool DecodingPicture() const { return decoding_; }
    // Stops the retro TV's picture from animating (before a turn, a page
    // change or a new picture).
    void HaltPainters();
    // A turn starts: the picture stops and the automatic cycle starts over.
    void RestartCycle();

    // The page the TV shows now.
    TTvPage ShownPage() const { return shown_; }
    // The file of the picture the retro TV shows ("" before the first).
    const std::string& PictureFile() const { return pictureFile_; }

private:
    void ShowPage(TTvPage page);
    void ShowAreaSales();
    void ShowGraphs();
    void ShowRetroTv();
    void StartRetroTvTimer();
    void ShowDecodedPicture(std::unique_ptr<vxgif::TGIFImage> gif, const std::string& file,
                            const std::string& error, const std::vector<std::string>& warnings);

    TDesktopShell& shell_;
    TWorld& world_;
    // The desktop's own controls this part shows and hides.
    TTimer* Timer1_new = nullptr;
    TTimer* Timer_Icons = nullptr;
    TKxRichEdit* KxRichEdit1 = nullptr;
    TTvPage shown_ = TTvPage::None;
    std::string pictureFile_;
    // Which picture and which tip come next is decoration: it never draws
    // from the game's generator.
    TdxRandom random_;
    // The decoder's results are posted to this object on the window's
    // thread; they are dropped once it is gone with the widget.
    std::unique_ptr<QObject> decoded_;
    std::thread decoder_;
    bool decoding_ = false;
};
