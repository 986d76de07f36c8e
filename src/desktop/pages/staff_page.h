#pragma once
// The staff management page ("Manage Employees") of the desktop's page
// area: the 20 teams, the members of the selected team with the employee
// sheet, and the panels that rename a team, move a member, change the
// leader, set the study time and pay for faster study.

#include <span>
#include <vector>

#include "desktop/pages/staff_grids.h"
#include "platform/layout.h"

class TBMPButton;
class TBMPButtonbig;
class TComboBox;
class TEdit;
class TEZTexturePanel;
class TDesktopShell;
struct TWorld;
class TImage;
class TLabel;
class TPanel;
class TPopupMenu;
class TRichEdit;
class TStringGrid;
class TTrackBar;
class TURLtransparantLabel;
class TswStringGrid;

class TStaffPage {
public:
    static std::span<const TControlSpec> Layout();

    TStaffPage(TWorld& world, TDesktopShell& shell);

    // Opens the page: the teams and the selected team's members.
    void Open();
    // Refills both grids (after a team change made elsewhere).
    void RefillGrids();
    // The team of the selected row of the teams grid (0 for none).
    int32_t SelectedTeam() const;
    // The member of the selected row of the members grid (0 for none).
    int32_t SelectedMember() const;

    void StringGrid1Click();
    void swStringGrid1Click();
    void swStringGrid1HeadClick(int col);
    void BMPButton27Click();
    void BMPButton28Click();
    void BMPButton29Click();
    void BMPButton24Click();
    void Combobox_teamChange();
    void BMPButton30Click();
    void BMPButton31Click();
    void BMPButton22Click();
    void BMPButton33Click();
    void ComboBox_empChange();
    void BMPButton25Click();
    void BMPButton35Click();
    void BMPButton34Click();
    void TrackBar1Change();
    void BMPButton36Click();
    void BMPButton37Click();
    void BMPButton39Click();
    void ComboBox5Change();
    void BMPButton40Click();
    void BMPButton41Click();

    TURLtransparantLabel* URLtransparantLabel13;
    TStringGrid* StringGrid1;
    TswStringGrid* swStringGrid1;
    TRichEdit* RichEdit3;
    TLabel* Label42;
    TLabel* Label51;
    TLabel* Label60;
    TBMPButton* BMPButton27;
    TBMPButton* BMPButton24;
    TBMPButton* BMPButton22;
    TBMPButton* BMPButton33;
    TBMPButton* BMPButton34;
    TBMPButton* BMPButton39;
    TBMPButtonbig* BMPButtonbig3;
    TBMPButtonbig* BMPButtonbig5;
    TEZTexturePanel* Panel_team_name;
    TLabel* Label35;
    TEdit* Edit1;
    TBMPButton* BMPButton28;
    TBMPButton* BMPButton29;
    TEZTexturePanel* EZTexturePanel10;
    TLabel* Label56;
    TLabel* Label58;
    TComboBox* Combobox_team;
    TBMPButton* BMPButton30;
    TBMPButton* BMPButton31;
    TEZTexturePanel* EZTexturePanel11;
    TLabel* Label63;
    TComboBox* ComboBox_emp;
    TBMPButton* BMPButton25;
    TBMPButton* BMPButton35;
    TEZTexturePanel* Panel_study;
    TTrackBar* TrackBar1;
    TLabel* Label69;
    TBMPButton* BMPButton36;
    TBMPButton* BMPButton37;
    TEZTexturePanel* ez_panel_study;
    TComboBox* ComboBox5;
    TLabel* Label68;
    TBMPButton* BMPButton40;
    TBMPButton* BMPButton41;
    TPopupMenu* popup_employee;

private:
    void ConnectHandlers();
    void FillTeamsGrid();
    void FillEmployeesGrid();
    void ShowSelectedMember();
    void ShowStudyPrice();

    TDesktopShell& shell_;
    TWorld& world_;
    // The desktop's own controls this part shows and hides.
    TPanel* Panel_employees = nullptr;
    TLabel* Label305 = nullptr;
    std::vector<TImage*> StaffMarkers;
    TSheetStyleLabels styles_;
    int32_t moveEmployee_ = 0;
    int32_t studyEmployee_ = 0;
};
