#pragma once
// The statistics page: the company graphs, the annual report of this year
// and the two before, and the top-100 lists of the world's best-selling
// games. It only reads the game.

#include <span>

#include "platform/layout.h"

class TEZTexturePanel;

class TBMPButton;
class TComboBox;
class TdxToolButton;
class TDesktopShell;
struct TWorld;
class TKxSpinEdit;
class TLabel;
class TPanel;
class TRichEdit;
class Tsp_XYLine;
class Tsp_XYPlot;
enum class TTop100Mode;

class TStatisticsPage {
public:
    static std::span<const TControlSpec> Layout();

    TStatisticsPage(TWorld& world, TDesktopShell& shell);

    TEZTexturePanel* Con_graphreport;
    TPanel* Con_list;
    TLabel* lbl_graphheader;
    Tsp_XYPlot* sp_XYPlot1;
    Tsp_XYLine* sp_XYLine1;
    TLabel* lbl_cur_year_minus2;
    TLabel* lbl_cur_year_minus1;
    TLabel* lbl_cur_year_minus0;
    TRichEdit* RichReport_text;
    TRichEdit* Rich_cur_year_minus2;
    TRichEdit* Rich_cur_year_minus1;
    TRichEdit* Rich_cur_year_minus0;
    TLabel* List_header;
    TKxSpinEdit* KxSpinEdit1;
    TComboBox* ComboBox6;
    TRichEdit* Richtop100;

    // Hides the statistics window and its three views; the page area's
    // close button shows again.
    void HideAll();
    // The window's " X": closes the window and the page area around it.
    void BMPButton76Click();
    // The "Statistics" link: the window and its top-100 view.
    void Open();
    // The report icon: the window and its annual report.
    void OpenReports();
    void DIBImage19Click();
    void BMPButton63Click();
    void BMPButton64Click();
    void BMPButton77Click();
    void BMPButton2Click();
    void BMPButton100Click();
    void KxSpinEdit1Change();
    void ComboBox6Change();
    void DrawCompanyGraph(int kind);
    void FillAnnualReport();
    void FillTop100List(TTop100Mode mode);

private:
    void ShowView(TPanel& view);

    TDesktopShell& shell_;
    TWorld& world_;
    // The desktop's own controls this part shows and hides.
    TPanel* Con_graph = nullptr;
    TPanel* con_report = nullptr;
    TBMPButton* BMPButton23 = nullptr;
    bool filling_ = false; // the year and platform controls change while the view opens
};
