#pragma once
// The publishing department page of the desktop's page area: the
// department's levels and prices, its staff, its up to four production lines
// with their products, the product choice, and buying lines, upgrades,
// firing staff and selling the department.

#include <array>
#include <span>

#include "desktop/pages/staff_grids.h"
#include "platform/layout.h"

class TEZTexturePanel;

class TBMPButton;
class TBMPButtonbig;
class TCheckBox;
class TdxContainer;
class TDesktopShell;
struct TWorld;
class TLabel;
class TPanel;
class TRichEdit;
class TStringGrid;
class TswStringGrid;

class TPublisherPage {
public:
    static std::span<const TControlSpec> Layout();

    TPublisherPage(TWorld& world, TDesktopShell& shell);

    void BMPButton12Click(); // opens the page
    void Open();             // when there is a publishing department
    void RefreshPublisherPage();
    void FillPublisherStaffGrid();

    void BMPButton60Click();
    void BMPButton57Click();
    void BMPButton87Click();
    void bmpbutton_stopClick(int line);
    void BMPButton58Click(int line);
    void StringGrid2Click();
    void BMPButton89Click();
    void CheckBox1Click(int line);
    void BMPButton56Click();
    void BMPButton62Click();
    void swStringGrid3Click();
    void swStringGrid3HeadClick(int col);

    TLabel* Label163;
    TLabel* Label167;
    TLabel* Label172;
    TLabel* Label173;
    TLabel* Label175;
    TLabel* Label180;
    TLabel* Label181;
    TLabel* Label218;
    TLabel* Label219;
    TLabel* Label222;
    TLabel* Label225;
    TBMPButton* BMPButton59;
    TBMPButton* BMPButton61;
    TBMPButton* BMPButton60;
    TBMPButton* BMPButton57;
    TBMPButton* BMPButton87;
    TBMPButton* BMPButton56;
    TBMPButton* BMPButton62;
    TBMPButtonbig* BMPButtonbig8;
    TBMPButtonbig* BMPButtonbig6;
    TBMPButtonbig* BMPButtonbig7;
    TswStringGrid* swStringGrid3;
    TRichEdit* RichEdit5;
    TdxContainer* dxContainer1;
    TStringGrid* StringGrid2;
    TBMPButton* BMPButton89;

    // The controls of one production line.
    struct TLineControls {
        TEZTexturePanel* panel;
        TLabel* product;
        TLabel* status;
        TLabel* deal;
        TLabel* storage;
        TLabel* output;
        TBMPButton* startStop;
        TBMPButton* change;
        TCheckBox* inhouseOnly;
    };
    std::array<TLineControls, 4> Lines;

private:
    void ShowPage();
    int32_t SelectedStaff() const;

    TDesktopShell& shell_;
    TWorld& world_;
    // The desktop's own controls this part shows and hides.
    TPanel* Panel_publisher = nullptr;
    TSheetStyleLabels styles_;
};
