#pragma once
// The "Market Analysis" window: every platform on the market rated for
// game sales, its positive and negative effects, the ten best in order.

#include "platform/form.h"

struct TWorld;
class TdxButton;
class TLabel;
class TStringGrid;

class TForm_platform_analysis : public TForm {
    Q_OBJECT
public:
    explicit TForm_platform_analysis(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Fills the window from the current market without showing it.
    void FillAnalysis();
    // The analysis is rebuilt at every showing, whoever opens the window.
    void FormShow() override;
    void dxButton1Click(); // "Close"

    TLabel* Label2;
    TStringGrid* StringGrid1;
    TdxButton* dxButton1;

private:
    TWorld& world_;
};

extern TForm_platform_analysis* Form_platform_analysis;

// Computes and fills the market analysis and shows it modally; returns when
// it is closed.
void ShowPlatformAnalysis();
