#pragma once
// The stock exchange "The stock exchange": the player's company and the
// listed companies with their share prices and mutual holdings, a share
// price graph over the last 104 weeks, and trades in blocks of 5%.

#include <cstdint>
#include <vector>

#include "engine/views/stock_view.h"
#include "platform/form.h"

struct TWorld;
class TBMPButton;
class TdxButton;
class TImage;
class TLabel;
class TPanel;
class TswStringGrid;

class Tform_stock : public TForm {
    Q_OBJECT
public:
    explicit Tform_stock(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    void FillStockGrid();
    // Draws the graph of the row with this Share ID (the player's company
    // for OwnCompanyShareId).
    void DrawSharePriceGraph(int32_t shareId);
    // The Share ID of the company the trade buttons act on; 0 before any.
    int32_t SelectedShareId() const { return selectedShareId_; }

    void FormShow() override;
    void swStringGrid1Click();
    void dxButton1Click();  // "Sell 5%": sell, or issue of the player's own shares
    void dxButton2Click();  // "Buy 5%": buy, or buy back of the player's own shares
    void BMPButton3Click(); // "Company info"
    void BMPButton6Click(); // "Portfolio"
    void BMPButton4Click(); // "Close"
    void BMPButton5Click(); // closes the company info panel
    void BMPButton7Click(); // closes the portfolio panel

    TImage* Image1;
    TLabel* Label1;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TswStringGrid* swStringGrid1;
    TBMPButton* BMPButton1;
    TBMPButton* BMPButton2;
    TBMPButton* BMPButton3;
    TBMPButton* BMPButton4;
    TBMPButton* BMPButton6;
    TdxButton* dxButton1;
    TdxButton* dxButton2;
    TPanel* Panel1; // company info
    TLabel* Label8;
    TLabel* Label10;
    TBMPButton* BMPButton5;
    TPanel* Panel2; // portfolio
    TLabel* Label12;
    TLabel* Label15;
    TLabel* Label17;
    TLabel* Label19;
    TLabel* Label21;
    TBMPButton* BMPButton7;

private:
    // Refills the grid, selects the same row again and refreshes the desktop.
    void AfterTrade();

    std::vector<TStockRow> rows_;
    int32_t selectedShareId_ = 0;
    TWorld& world_;
};

extern Tform_stock* form_stock;
