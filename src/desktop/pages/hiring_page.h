#pragma once
// The hiring page ("Hire new employees") of the desktop's page area: the
// job market's candidates for one work area, filtered by wage, rating and
// talent, the selected candidate's description, and the doors to the hiring
// window and the recruitment agency.

#include <span>

#include "desktop/pages/staff_grids.h"
#include "engine/views/hiring_page_view.h"
#include "platform/layout.h"

class TBMPButton;
class TBMPButtonbig;
class TComboBox;
class TDesktopShell;
struct TWorld;
class TPanel;
class TRichEdit;
class TURLtransparantLabel;
class TswStringGrid;

class THiringPage {
public:
    static std::span<const TControlSpec> Layout();

    THiringPage(TWorld& world, TDesktopShell& shell);

    void Open();
    void ComboBox1Change();
    void swStringGrid2Click();
    void swStringGrid2HeadClick(int col);
    void BMPButton32Click();
    void BMPButtonbig1Click();
    // Refills the candidates grid from the filters as they stand.
    void FillCandidatesGrid();
    // The filter the four lists describe.
    TCandidateFilter Filter() const;

    TURLtransparantLabel* URLtransparantLabel22;
    TComboBox* ComboBox1;
    TComboBox* ComboBox2;
    TComboBox* ComboBox3;
    TComboBox* ComboBox4;
    TswStringGrid* swStringGrid2;
    TRichEdit* RichEdit4;
    TBMPButton* BMPButton32;
    TBMPButton* BMPButton53;
    TBMPButtonbig* BMPButtonbig1;
    TBMPButtonbig* BMPButtonbig2;
    TBMPButtonbig* BMPButtonbig4;

private:
    void ShowCandidateInfo();

    TDesktopShell& shell_;
    TWorld& world_;
    // The desktop's own controls this part shows and hides.
    TPanel* Panel_Hire_employees = nullptr;
    TSheetStyleLabels styles_;
};
