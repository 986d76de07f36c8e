#pragma once
// The product status window: one finished product of the player (a game,
// a platform of its own make, or an engine) with its figures, text block and
// for a released game its chart-position and weekly-income graphs, and what
// can be done with it: a platform's price, releasing, budget pricing, a
// release analysis, advertising, production, a lower-cost task and the
// engine tasks. Shown without blocking the desktop.

#include <cstdint>
#include <functional>
#include <span>

#include "engine/commands/product_status_commands.h"
#include "platform/form.h"

class TBMPButton;
class TBMPButtonbig;
class TdxButton;
class TdxContainer;
class TEdit;
class TImage;
class TLabel;
class TQProgressBar;
class TRichEdit;
struct TProductStatusView;
struct TWorld;

class TForm_product_status : public TForm {
    Q_OBJECT
public:
    explicit TForm_product_status(TWorld& world);
    // "Release game": the desktop's release of the product it showed here.
    std::function<void()> OnRelease;
    std::span<const TControlSpec> Layout() const override;

    // Copies the view of the product shown into the controls.
    void Refresh();
    // Shows the window for the product; see ShowProductStatus.
    void ShowProduct(int32_t key, int32_t row);

    void dxButton3_oldClick();
    void dxButton5Click();
    void dxButton7Click();
    void dxButton8Click();
    void BMPButton1Click();
    void BMPButton3Click();
    void BMPButton4Click();
    void BMPButton5Click();
    void dxButton2Click();
    void dxButton4Click();
    void dxButton6Click();
    void but_try_sellClick();

    TLabel* Label_projectName;
    TLabel* LBL_stock;
    TLabel* LBL_price;
    TLabel* lbl_hw_cost;
    TLabel* LBL_expence;
    TLabel* LBL_Earn;
    TLabel* LBL_sales;
    TEdit* Edit1;
    TdxButton* dxbutton3;
    TdxButton* dxButton3_old;
    TBMPButtonbig* BMPButtonbig1;
    TQProgressBar* QProgressBar2_hypemeter;
    TRichEdit* RichEdit1;
    TLabel* LBL_text;
    TLabel* LBL_value;
    TLabel* lbl_text_bold;
    TLabel* lbl_text_header;
    TdxContainer* dxContainer3;
    TdxButton* dxButton2;
    TdxButton* dxButton4;
    TdxButton* dxButton6;
    TdxButton* but_try_sell;
    TdxContainer* dxContainer4;
    TBMPButtonbig* BMPButtonbig2;
    TBMPButtonbig* BMPButtonbig3;
    TBMPButtonbig* BMPButtonbig4;
    TdxContainer* dxContainer5;
    TImage* SW_sales_img;
    TImage* SW_income_img;
    TBMPButton* BMPButton1;
    TBMPButton* BMPButton2;
    TBMPButton* BMPButton3;
    TBMPButton* BMPButton4;
    TBMPButton* BMPButton5;

protected:
    void FormShow() override;

private:
    TWorld& world_;
    void BindControls();
    void CopyText(const TProductStatusView& view);
    void DrawGraphs(const TProductStatusView& view);
    void StartEngineTaskClick(TEngineTask task);
};

extern TForm_product_status* Form_product_status;

// Shows the window for the product: a game's release-table year and row, a
// platform's index and 0, or an engine's platform and genre.
void ShowProductStatus(int32_t key, int32_t row);
