/*
 * Sets up the window for managing employees: a grid with a title row, a right-click menu with the
 * actions on an employee, and buttons below. The layout table ties the controls to their handlers,
 * and the constructor then adds what the table does not carry, namely the grid's columns, its
 * tooltip and its menu. Closing the form refreshes the desktop.
 */
#include "management/form_view_employees.h"

#include "controls/widgets/dx_button.h"
#include "controls/widgets/sw_string_grid.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "platform/controls/label.h"
#include "platform/controls/popup_menu.h"
#include "platform/layout.h"
#include "platform/screen_host.h"

TForm_view_employees* Form_view_employees = nullptr;

namespace {

constexpr int ViewEmployeesFormWidth = 640;
constexpr int ViewEmployeesFormHeight = 420;

constexpr TControlStyle kViewEmployeesTitle{"Arial", 10, fsBold, clWindowText};
constexpr TControlStyle kViewEmployeesText{"Arial", 8};

struct TColumn {
    const char* header;
    int width;
};
// Titles and pixel widths from left to right; the constructor takes the column count from this
// array, so a new column needs only an entry here to get its heading. The widths add up to 600,
// which leaves 16 of the grid's 616 pixels over.
constexpr TColumn Columns[] = {
    {"Name", 150}, {"Project", 110}, {"Lead", 40}, {"Code", 40},       {"Design", 52},
    {"GFX", 40},   {"HW", 40},       {"Pub", 40},  {"Fav. plat.", 88},
};

// The menu items are reached through the menu, not kept.
constexpr TRowHook kNoMember{};

// Hiring can be reached from the button and from the menu, and both entries lead to
// HirenewEmployees1Click. The menu items name PopupMenu1 as their parent, and its OnPopup handler
// is connected in the menu's own row.
constexpr TControlSpec kViewEmployeesLayout[] = {
    // kind          name             parent left top  w    h   caption   style
    {ckKxScreenHeading, "Label1", "", 12, 8, 300, 22, "Viewing Employees", kViewEmployeesTitle},
    {ckswStringGrid, "swStringGrid1", "", 12, 36, 616, 300, "", kViewEmployeesText,
     Member<&TForm_view_employees::swStringGrid1>},
    {ckLabel, "Label2", "", 12, 342, 400, 16, "* Rightclick on employees to bring up options",
     kViewEmployeesText},
    {ckdxButton, "dxButton1", "", 12, 374, 150, 27, "Hire New Employees", kViewEmployeesText,
     Member<&TForm_view_employees::dxButton1>,
     Click<&TForm_view_employees::HirenewEmployees1Click>},
    {ckdxButton, "dxButton3", "", 172, 374, 150, 27, "Employee Option", kViewEmployeesText,
     Member<&TForm_view_employees::dxButton3>},
    {ckdxButton, "dxButton2", "", 528, 374, 100, 27, "Close", AsCancel(kViewEmployeesText),
     Member<&TForm_view_employees::dxButton2>, Click<&TForm_view_employees::dxButton2Click>},
    {ckPopupMenu, "PopupMenu1", "", 0, 0, 0, 0, "", kPlainStyle,
     Member<&TForm_view_employees::PopupMenu1>,
     On<&TPopupMenu::OnPopup, &TForm_view_employees::PopupMenu1Popup>},
    {ckMenuItem, "removefromproject1", "PopupMenu1", 0, 0, 0, 0, "Remove from project", kPlainStyle,
     kNoMember, Click<&TForm_view_employees::removefromproject1Click>},
    {ckMenuItem, "Assigntostudy1", "PopupMenu1", 0, 0, 0, 0, "Assign to study...", kPlainStyle,
     kNoMember, Click<&TForm_view_employees::Assigntostudy1Click>},
    {ckMenuItem, "Fireemployee1", "PopupMenu1", 0, 0, 0, 0, "Fire employee", kPlainStyle, kNoMember,
     Click<&TForm_view_employees::Fireemployee1Click>},
    {ckMenuItem, "HirenewEmployees1", "PopupMenu1", 0, 0, 0, 0, "Hire new Employees", kPlainStyle,
     kNoMember, Click<&TForm_view_employees::HirenewEmployees1Click>},
};

} // namespace

TForm_view_employees::TForm_view_employees() : TForm("Form_view_employees", "Manage Employees")
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(ViewEmployeesFormWidth, ViewEmployeesFormHeight);
    BuildControls(*this, kViewEmployeesLayout);
    swStringGrid1->SetColCount(static_cast<int>(std::size(Columns)));
    // A single row, the titles: the form starts without any employee in the grid.
    swStringGrid1->SetRowCount(1);
    for (int col = 0; col < static_cast<int>(std::size(Columns)); ++col) {
        swStringGrid1->SetCells(col, 0, Columns[col].header);
        swStringGrid1->SetColWidths(col, Columns[col].width);
    }
    swStringGrid1->setToolTip("Lead, Code, Design, GFX, HW and Pub: the employee's skills");
    // Needs the pointers set by BuildControls above; this link is what attaches the menu to the
    // grid, as the layout table only creates it.
    swStringGrid1->PopupMenu = PopupMenu1;
    dxButton3->OnClick = [] {};
}

std::span<const TControlSpec> TForm_view_employees::Layout() const
{
    return kViewEmployeesLayout;
}

void TForm_view_employees::dxButton2Click()
{
    Close();
}

// The refresh sits here and not in dxButton2Click, which only asks the form to close, so it
// belongs to the closing and not to one button.
void TForm_view_employees::FormClose()
{
    RefreshDesktop();
}
