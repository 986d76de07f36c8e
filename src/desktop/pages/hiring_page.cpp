/*
 * Lets the player filter job candidates, read about one of them and hire. Four combo boxes form
 * the filter, whose matching candidates fill the grid; the ID in the selected row picks the person
 * for the sheet and for hiring. No chosen person is stored apart from that selection, so a refill
 * or a sort must be followed by a new look at the grid. Hiring and the recruitment agency both
 * need office space and check it first.
 */
#include "desktop/pages/hiring_page.h"

#include <iterator>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/sw_string_grid.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_rows.h"
#include "desktop/desktop_shell.h"
#include "engine/commands/staff_commands.h"
#include "management/form_employees.h"
#include "management/vx3_recruiter.h"
#include "model/code_sets.h"
#include "model/game_run.h"
#include "model/game_ui.h"
#include "model/rules/team_rules.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/rich_edit.h"
#include "platform/form.h"
#include "platform/screen_host.h"
#include "platform/std_controls.h"

namespace {

// The ID sits in the last of the grid's six columns, counted from 0. Both column numbers must
// follow the cell order that CandidateRows delivers.
constexpr int IdColumn = 5;
constexpr int SalaryColumn = 1;
constexpr int OfficeNoticeMs = 4000;
constexpr TColor HiringPageColour = 0x00402818;
constexpr TControlStyle kHiringTitle{"Arial", 12, fsBold, clWhite};
constexpr TControlStyle kHiringText{"Arial", 9, fsBold, clWhite};
constexpr TControlStyle kHiringLink{"Arial", 9, fsBold, 0xF0D8A0};
constexpr TControlStyle kGrid{"Arial", 8};
constexpr TControlStyle kSheet{"Arial", 9, fsNone, clBlack, clWhite};

// BMPButton32 and BMPButton53 share one hire handler. BMPButtonbig2 and BMPButtonbig4 have no
// click entry here because they open other pages through the shell; the constructor sets their
// handlers.
constexpr TControlSpec kHiringLayout[] = {
    // kind    name                     parent                left top  w    h  caption style
    {ckURLtransparantLabel, "URLtransparantLabel22", "Con_navigation", 10, 273, 170, 17,
     "Hire new employees", kHiringLink, Member<&THiringPage::URLtransparantLabel22>,
     Click<&THiringPage::Open>},
    {ckLabel, "Lbl_hire_title", "Panel_Hire_employees", 8, 4, 300, 20, "Hire new employees",
     kHiringTitle},
    {ckLabel, "Lbl_work_area", "Panel_Hire_employees", 8, 30, 150, 16, "Work area", kHiringText},
    {ckLabel, "Lbl_max_wage", "Panel_Hire_employees", 168, 30, 150, 16, "Max. wage", kHiringText},
    {ckLabel, "Lbl_min_rating", "Panel_Hire_employees", 328, 30, 150, 16, "Min. rating",
     kHiringText},
    {ckLabel, "Lbl_min_talent", "Panel_Hire_employees", 488, 30, 150, 16, "Min. talent",
     kHiringText},
    {ckComboBox, "ComboBox1", "Panel_Hire_employees", 8, 48, 150, 22, "", fsArial8,
     Member<&THiringPage::ComboBox1>},
    {ckComboBox, "ComboBox2", "Panel_Hire_employees", 168, 48, 150, 22, "", fsArial8,
     Member<&THiringPage::ComboBox2>},
    {ckComboBox, "ComboBox3", "Panel_Hire_employees", 328, 48, 150, 22, "", fsArial8,
     Member<&THiringPage::ComboBox3>},
    {ckComboBox, "ComboBox4", "Panel_Hire_employees", 488, 48, 150, 22, "", fsArial8,
     Member<&THiringPage::ComboBox4>},
    {ckswStringGrid, "swStringGrid2", "Panel_Hire_employees", 8, 80, 656, 242, "", kGrid,
     Member<&THiringPage::swStringGrid2>, Click<&THiringPage::swStringGrid2Click>,
     On<&TswStringGrid::OnHeadClick, &THiringPage::swStringGrid2HeadClick>},
    {ckRichEdit, "RichEdit4", "Panel_Hire_employees", 8, 328, 400, 196, "", kSheet,
     Member<&THiringPage::RichEdit4>},
    {ckBMPButton, "BMPButton32", "Panel_Hire_employees", 416, 328, 78, 25, "Hire ", kPlainStyle,
     Member<&THiringPage::BMPButton32>, Click<&THiringPage::BMPButton32Click>},
    {ckBMPButtonbig, "BMPButtonbig1", "Panel_Hire_employees", 416, 364, 78, 50,
     "Recruitment\\Agency", kPlainStyle, Member<&THiringPage::BMPButtonbig1>,
     Click<&THiringPage::BMPButtonbig1Click>},
    {ckBMPButtonbig, "BMPButtonbig2", "Panel_Hire_employees", 498, 364, 78, 50,
     "Employee\\Management", kPlainStyle, Member<&THiringPage::BMPButtonbig2>},
    {ckBMPButtonbig, "BMPButtonbig4", "Panel_Hire_employees", 580, 364, 78, 50,
     "Publishing \\ Employees", kPlainStyle, Member<&THiringPage::BMPButtonbig4>},
    {ckBMPButton, "BMPButton53", "Panel_Hire_employees", 416, 499, 78, 25, "Hire ", kPlainStyle,
     Member<&THiringPage::BMPButton53>, Click<&THiringPage::BMPButton32Click>},
};

// The widths add up to 636, which leaves 20 of the grid's 656 pixels.
const int kColumnWidths[] = {160, 96, 160, 84, 90, 46};

} // namespace

std::span<const TControlSpec> THiringPage::Layout()
{
    return kHiringLayout;
}

THiringPage::THiringPage(TWorld& world, TDesktopShell& shell) : shell_(shell), world_(world)
{
    static constexpr TControlSpec kDesktopRows[] = {
        DesktopControl("Panel_Hire_employees", Member<&THiringPage::Panel_Hire_employees>),
    };
    BindRows(*this, shell.Form(), Layout());
    BindRows(*this, shell.Form(), kDesktopRows);
    styles_ = FindSheetStyleLabels(shell.Form());
    Panel_Hire_employees->SetColor(HiringPageColour);
    // The order in which items are added matters: Filter passes on only the chosen positions, and
    // CandidateFilterOf gives them their meaning.
    for (const char* item : WorkAreaItems)
        ComboBox1->Items().Add(item);
    for (const char* item : MaxWageItems)
        ComboBox2->Items().Add(item);
    for (const std::string& item : MinRatingItems())
        ComboBox3->Items().Add(item);
    for (const std::string& item : MinTalentItems())
        ComboBox4->Items().Add(item);
    swStringGrid2->SortType = stInteger;
    swStringGrid2->SetDefaultRowHeight(18);
    RichEdit4->setReadOnly(true);

    // One handler serves the four filters, since a change in one of them calls for the same new
    // list.
    for (TComboBox* filter : {ComboBox1, ComboBox2, ComboBox3, ComboBox4})
        filter->OnChange = [this] { ComboBox1Change(); };
    // The row handler runs on a mouse press as well as on the grid's click. It only writes the
    // sheet again, so running twice does no more than running once.
    swStringGrid2->OnMouseDown = [this](TMouseButton, TShiftState, int, int) {
        swStringGrid2Click();
    };
    BMPButtonbig2->OnClick = [this] { shell_.OpenPage(TDesktopPage::Staff); };
    BMPButtonbig4->OnClick = [this] { shell_.OpenPage(TDesktopPage::Publisher); };
}

TCandidateFilter THiringPage::Filter() const
{
    return CandidateFilterOf(ComboBox1->ItemIndex(), ComboBox2->ItemIndex(), ComboBox3->ItemIndex(),
                             ComboBox4->ItemIndex());
}

void THiringPage::Open()
{
    shell_.HideBigPanelPages();
    Panel_Hire_employees->move(16, 24);
    Panel_Hire_employees->show();
    Panel_Hire_employees->raise();
    // The filters go back to their first entries before the grid is filled, because
    // FillCandidatesGrid reads them. Choices from an earlier visit are therefore not kept.
    for (TComboBox* filter : {ComboBox1, ComboBox2, ComboBox3, ComboBox4})
        filter->SetItemIndex(0);
    FillCandidatesGrid();
    RichEdit4->clear();
    ShowCandidateInfo();
}

// Lists the candidates that match the current filters, by salary in the direction stored in the
// run. The sheet is not written here, so callers that want it to match the new selection must
// follow with ShowCandidateInfo.
void THiringPage::FillCandidatesGrid()
{
    SetControlTag(*RichEdit4, 0);
    FillGrid(*swStringGrid2, CandidateRows(world_, Filter()));
    swStringGrid2->SetColumnWidths(kColumnWidths);
    // Hidden while its rows are reordered, and shown again once they are in place.
    swStringGrid2->hide();
    // The count includes the heading, so 2 means one candidate and nothing to sort; sorting starts
    // at 3.
    if (swStringGrid2->RowCount() > 2)
        swStringGrid2->SortByColumn(SalaryColumn, world_.Run.GridSortAscending != 0);
    swStringGrid2->show();
}

void THiringPage::ComboBox1Change()
{
    // The combo box counts from 0 and the profession codes from 1, hence the minus 1. Without a
    // publishing building the choice is put back to 0, and the code goes on to refill, so the grid
    // does not keep an outdated list.
    if (ComboBox1->ItemIndex() == epPublisher - 1 && world_.GameState.PublisherBuilding == 0) {
        ShowNotice(world_.Run, "No publishing",
                   "You have no publishing department so you do not need to hire publishers", 3000);
        // Back to programmers, listed afresh.
        ComboBox1->SetItemIndex(0);
    }
    FillCandidatesGrid();
    // Cleared first because ShowCandidateInfo writes nothing when the grid has no candidates; the
    // last person's text would otherwise stay.
    RichEdit4->clear();
    ShowCandidateInfo();
}

void THiringPage::ShowCandidateInfo()
{
    // Fewer than two rows means the heading alone, with no person to describe.
    if (swStringGrid2->RowCount() < 2)
        return;
    WriteSheet(*RichEdit4, CandidateSheet(world_, SelectedId(*swStringGrid2, IdColumn)), styles_);
}

void THiringPage::swStringGrid2Click()
{
    // A row without an ID leaves the sheet as it is.
    if (SelectedId(*swStringGrid2, IdColumn) != 0)
        ShowCandidateInfo();
}

void THiringPage::swStringGrid2HeadClick(int col)
{
    SortByHeadClick(*swStringGrid2, col, world_.Run);
    // Sorting can put another person in the selected row, so the sheet is written again to match
    // it.
    ShowCandidateInfo();
}

// Office space is checked before the selection, so a full office gives its notice even when nobody
// is selected.
void THiringPage::BMPButton32Click()
{
    if (const TCommandResult office = CheckOfficeSpace(world_); !office.Ok) {
        ShowNotice(world_.Run, office.Caption, office.Text, OfficeNoticeMs);
        return;
    }
    // An empty ID cell chooses nobody, never the person chosen before.
    const int32_t person = SelectedId(*swStringGrid2, IdColumn);
    if (person == 0)
        return;
    // The grid is off while the hiring screen is up and the lists are rebuilt, so the selection
    // cannot be changed by hand meanwhile. A return added between here and the last line would
    // leave it disabled.
    swStringGrid2->setEnabled(false);
    ShowHiring(person);
    // The person may have been hired and so no longer belong among the candidates; the shell's
    // staff grids are refilled for the same reason.
    FillCandidatesGrid();
    shell_.RefillStaffGrids();
    swStringGrid2->setEnabled(true);
}

void THiringPage::BMPButtonbig1Click()
{
    if (const TCommandResult office = CheckOfficeSpace(world_); office.Ok) {
        // The agency is not opened with wage or rating at position 0 or with none chosen (-1):
        // both become 1, while a choice such as 3 stays.
        if (ComboBox2->ItemIndex() <= 0)
            ComboBox2->SetItemIndex(1);
        if (ComboBox3->ItemIndex() <= 0)
            ComboBox3->SetItemIndex(1);
        // Read after the two corrections above, so that it contains them. The rating goes to the
        // recruiter as its list position and not as a filter value, and the talent filter is not
        // passed on.
        const TCandidateFilter filter = Filter();
        OpenRecruiter(filter.WorkArea, filter.MaxWage, ComboBox3->ItemIndex());
        RefreshDesktop();
    } else {
        ShowNotice(world_.Run, office.Caption, office.Text, OfficeNoticeMs);
    }
    // Runs on both paths, also when the office check has refused.
    RecomputeTeamStats(world_);
}
