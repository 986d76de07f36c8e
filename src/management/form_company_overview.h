#pragma once
// The company overview "Company Overview": the company's names, finances,
// public image per region, buildings and licences, and a table of its
// milestones, released games or own platforms.

#include <array>
#include <cstdint>
#include <functional>

#include "platform/form.h"

struct TWorld;
class TBMPButton;
class TBMPButtonbig;
class TLabel;
class TQProgressBar;
class TStringGrid;

class TForm_company_overview : public TForm {
    Q_OBJECT
public:
    explicit TForm_company_overview(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    void RefreshCompanyGrid();
    void BMPButton2Click();    // "Games"
    void BMPButton3Click();    // "Platforms"
    void BMPButton4Click();    // "Milestones"
    void BMPButtonbig1Click(); // "Company knowledge"
    void BMPButton1Click();    // "Close"
    void dxButton1Click();

    // The desktop's "Company Knowledge" handler, run by BMPButtonbig1.
    std::function<void()> OnCompanyKnowledge;

    TLabel* LBL_company;
    TLabel* LBL_ceo;
    TLabel* LBL_headquarter;
    TLabel* LBL_cash;
    TLabel* LBL_loan;
    TLabel* LBL_tax;
    TLabel* LBL_shares;
    std::array<TLabel*, 9> LBL_region{};
    std::array<TLabel*, 9> LBL_software{};
    std::array<TLabel*, 9> LBL_hardware{};
    TLabel* LBL_officespace;
    TLabel* LBL_warehousespace;
    TLabel* LBL_hq;
    TLabel* LBL_offices;
    TLabel* LBL_factory;
    TLabel* LBL_warehouse;
    TLabel* LBL_fifa;
    TLabel* LBL_olympic;
    TLabel* LBL_goal;
    TQProgressBar* QProgressBar1;
    TStringGrid* StringGrid1;
    TBMPButton* BMPButton2;
    TBMPButton* BMPButton3;
    TBMPButton* BMPButton4;
    TBMPButtonbig* BMPButtonbig1;
    TBMPButton* BMPButton1;

protected:
    void FormShow() override;

private:
    void ShowTable(int32_t table);
    TWorld& world_;
};

extern TForm_company_overview* Form_company_overview;

// Shows the overview modally on its milestones table; the knowledge button
// runs openKnowledge.
void ShowCompanyOverview(std::function<void()> openKnowledge = {});
