/*
 * Shows the player's company in one modal window: its finances, its public image by region, its
 * buildings and licences, the board's opinion, and a grid that switches between games, platforms
 * and milestones. Nothing is worked out here; view functions turn the world into ready values,
 * which FormShow copies to the labels when the window is shown. The grid is filled apart from the
 * rest, and the table it shows is remembered as the tag of the Games button. ShowCompanyOverview
 * is the way in and also supplies what the knowledge button should open.
 */
#include "management/form_company_overview.h"

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/q_progress_bar.h"
#include "engine/views/company_overview_view.h"
#include "model/world.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/string_grid.h"

// Null until the form is created; ShowCompanyOverview tests for this and then does nothing.
TForm_company_overview* Form_company_overview = nullptr;

namespace {

constexpr int CompanyOverviewFormWidth = 740;
constexpr int CompanyOverviewFormHeight = 624;

constexpr TControlStyle kCompanyOverviewHeading{"Arial", 14, fsBold};
constexpr TControlStyle kTitle{"Arial", 9, fsBold};
constexpr TControlStyle kCompanyOverviewText{"Arial", 9};
// Looks the same as the normal text style and differs only in the cancel flag, which no other
// control in the table carries.
constexpr TControlStyle kOverviewCloseButton{.fontName = "Arial", .fontSize = 9, .cancel = true};
constexpr TControlStyle kCompanyOverviewValue{"Arial", 9, fsBold, 0x00800000};
constexpr TControlStyle kGrid{"Arial", 8};
constexpr TControlStyle kCompanyOverviewHiddenPanel{"Arial", 9, fsNone, clDefault, clDefault, true};
// The form's design shows the games table.
constexpr TControlStyle kGamesTag{.tag = otGames};

// Places inside a panel count from that panel: the progress bar at 40, 66 in Panel_goal, which
// itself is at 400, 305, appears at 440, 371 on the form. The region rows are 19 pixels apart,
// from 238 for the first to 238 + 8 * 19 = 390 for the ninth. Their names count from 1 but their
// array elements from 0, so LBL_region9 is element 8. A control without a member keeps the caption
// given here.
constexpr TControlSpec kCompanyOverviewLayout[] = {
    // kind          name              parent left top  w    h   caption  style
    {ckLabel, "Label1", "", 12, 8, 400, 26, "Company Overview", kCompanyOverviewHeading},
    // The place of a company logo; no picture is ever put in it.
    {ckImage, "CompanyLogo", "", 620, 4, 100, 36, "", {}},
    {ckLabel, "Label2", "", 12, 44, 110, 18, "Company :", kCompanyOverviewText},
    {ckLabel, "LBL_company", "", 124, 44, 250, 18, "", kCompanyOverviewValue,
     Member<&TForm_company_overview::LBL_company>},
    {ckLabel, "Label3", "", 12, 66, 110, 18, "CEO :", kCompanyOverviewText},
    {ckLabel, "LBL_ceo", "", 124, 66, 250, 18, "", kCompanyOverviewValue,
     Member<&TForm_company_overview::LBL_ceo>},
    {ckLabel, "LBL_headquarter", "", 12, 88, 360, 18, "", kCompanyOverviewText,
     Member<&TForm_company_overview::LBL_headquarter>},
    {ckLabel, "Label4", "", 12, 118, 110, 18, "Cash :", kCompanyOverviewText},
    {ckLabel, "LBL_cash", "", 124, 118, 250, 18, "", kCompanyOverviewValue,
     Member<&TForm_company_overview::LBL_cash>},
    {ckLabel, "Label5", "", 12, 140, 110, 18, "Loan Size :", kCompanyOverviewText},
    {ckLabel, "LBL_loan", "", 124, 140, 250, 18, "", kCompanyOverviewValue,
     Member<&TForm_company_overview::LBL_loan>},
    {ckLabel, "Label6", "", 12, 162, 110, 18, "Unpaid tax :", kCompanyOverviewText},
    {ckLabel, "LBL_tax", "", 124, 162, 250, 18, "", kCompanyOverviewValue,
     Member<&TForm_company_overview::LBL_tax>},
    {ckLabel, "Label7", "", 12, 184, 110, 18, "Shares ownede :", kCompanyOverviewText},
    {ckLabel, "LBL_shares", "", 124, 184, 250, 18, "", kCompanyOverviewValue,
     Member<&TForm_company_overview::LBL_shares>},
    {ckLabel, "Label8", "", 12, 216, 120, 18, "Public image", kTitle},
    {ckLabel, "Label9", "", 140, 216, 80, 18, "Software", kTitle},
    {ckLabel, "Label10", "", 230, 216, 80, 18, "Hardware", kTitle},
    {ckLabel, "LBL_region1", "", 12, 238, 124, 17, "", kCompanyOverviewText,
     Element<&TForm_company_overview::LBL_region, 0>},
    {ckLabel, "LBL_software1", "", 140, 238, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_software, 0>},
    {ckLabel, "LBL_hardware1", "", 230, 238, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_hardware, 0>},
    {ckLabel, "LBL_region2", "", 12, 257, 124, 17, "", kCompanyOverviewText,
     Element<&TForm_company_overview::LBL_region, 1>},
    {ckLabel, "LBL_software2", "", 140, 257, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_software, 1>},
    {ckLabel, "LBL_hardware2", "", 230, 257, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_hardware, 1>},
    {ckLabel, "LBL_region3", "", 12, 276, 124, 17, "", kCompanyOverviewText,
     Element<&TForm_company_overview::LBL_region, 2>},
    {ckLabel, "LBL_software3", "", 140, 276, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_software, 2>},
    {ckLabel, "LBL_hardware3", "", 230, 276, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_hardware, 2>},
    {ckLabel, "LBL_region4", "", 12, 295, 124, 17, "", kCompanyOverviewText,
     Element<&TForm_company_overview::LBL_region, 3>},
    {ckLabel, "LBL_software4", "", 140, 295, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_software, 3>},
    {ckLabel, "LBL_hardware4", "", 230, 295, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_hardware, 3>},
    {ckLabel, "LBL_region5", "", 12, 314, 124, 17, "", kCompanyOverviewText,
     Element<&TForm_company_overview::LBL_region, 4>},
    {ckLabel, "LBL_software5", "", 140, 314, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_software, 4>},
    {ckLabel, "LBL_hardware5", "", 230, 314, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_hardware, 4>},
    {ckLabel, "LBL_region6", "", 12, 333, 124, 17, "", kCompanyOverviewText,
     Element<&TForm_company_overview::LBL_region, 5>},
    {ckLabel, "LBL_software6", "", 140, 333, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_software, 5>},
    {ckLabel, "LBL_hardware6", "", 230, 333, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_hardware, 5>},
    {ckLabel, "LBL_region7", "", 12, 352, 124, 17, "", kCompanyOverviewText,
     Element<&TForm_company_overview::LBL_region, 6>},
    {ckLabel, "LBL_software7", "", 140, 352, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_software, 6>},
    {ckLabel, "LBL_hardware7", "", 230, 352, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_hardware, 6>},
    {ckLabel, "LBL_region8", "", 12, 371, 124, 17, "", kCompanyOverviewText,
     Element<&TForm_company_overview::LBL_region, 7>},
    {ckLabel, "LBL_software8", "", 140, 371, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_software, 7>},
    {ckLabel, "LBL_hardware8", "", 230, 371, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_hardware, 7>},
    {ckLabel, "LBL_region9", "", 12, 390, 124, 17, "", kCompanyOverviewText,
     Element<&TForm_company_overview::LBL_region, 8>},
    {ckLabel, "LBL_software9", "", 140, 390, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_software, 8>},
    {ckLabel, "LBL_hardware9", "", 230, 390, 80, 17, "", kCompanyOverviewValue,
     Element<&TForm_company_overview::LBL_hardware, 8>},
    {ckLabel, "Label11", "", 400, 44, 200, 18, "Buildings", kTitle},
    {ckLabel, "Label12", "", 400, 68, 150, 18, "Office space:", kCompanyOverviewText},
    {ckLabel, "LBL_officespace", "", 554, 68, 150, 18, "", kCompanyOverviewValue,
     Member<&TForm_company_overview::LBL_officespace>},
    {ckLabel, "Label13", "", 400, 89, 150, 18, "Warehouse space :", kCompanyOverviewText},
    {ckLabel, "LBL_warehousespace", "", 554, 89, 150, 18, "", kCompanyOverviewValue,
     Member<&TForm_company_overview::LBL_warehousespace>},
    {ckLabel, "Label14", "", 400, 110, 150, 18, "Headquater :", kCompanyOverviewText},
    {ckLabel, "LBL_hq", "", 554, 110, 150, 18, "", kCompanyOverviewValue,
     Member<&TForm_company_overview::LBL_hq>},
    {ckLabel, "Label15", "", 400, 131, 150, 18, "Extra Offices :", kCompanyOverviewText},
    {ckLabel, "LBL_offices", "", 554, 131, 150, 18, "", kCompanyOverviewValue,
     Member<&TForm_company_overview::LBL_offices>},
    {ckLabel, "Label16", "", 400, 152, 150, 18, "Factory :", kCompanyOverviewText},
    {ckLabel, "LBL_factory", "", 554, 152, 150, 18, "", kCompanyOverviewValue,
     Member<&TForm_company_overview::LBL_factory>},
    {ckLabel, "Label17", "", 400, 173, 150, 18, "Warehouse :", kCompanyOverviewText},
    {ckLabel, "LBL_warehouse", "", 554, 173, 150, 18, "", kCompanyOverviewValue,
     Member<&TForm_company_overview::LBL_warehouse>},
    {ckLabel, "Label18", "", 400, 194, 150, 18, "Publishing :", kCompanyOverviewText},
    {ckLabel, "LBL_publishing", "", 554, 194, 150, 18, "0", kCompanyOverviewValue},
    {ckLabel, "Label19", "", 400, 215, 150, 18, "Peripherals :", kCompanyOverviewText},
    {ckLabel, "LBL_peripherals", "", 554, 215, 150, 18, "0", kCompanyOverviewValue},
    {ckLabel, "Label20", "", 400, 236, 150, 18, "Research :", kCompanyOverviewText},
    {ckLabel, "LBL_research", "", 554, 236, 150, 18, "0", kCompanyOverviewValue},
    {ckLabel, "Label21", "", 400, 257, 150, 18, "FIFA/Soccer  license", kCompanyOverviewText},
    {ckLabel, "LBL_fifa", "", 554, 257, 150, 18, "", kCompanyOverviewValue,
     Member<&TForm_company_overview::LBL_fifa>},
    {ckLabel, "Label22", "", 400, 278, 150, 18, "Olympic license", kCompanyOverviewText},
    {ckLabel, "LBL_olympic", "", 554, 278, 150, 18, "", kCompanyOverviewValue,
     Member<&TForm_company_overview::LBL_olympic>},
    {ckPanel, "Panel_goal", "", 400, 305, 300, 90, "", kCompanyOverviewHiddenPanel},
    {ckLabel, "Label23", "Panel_goal", 6, 4, 280, 18, "Company Goal", kTitle},
    {ckLabel, "LBL_goal", "Panel_goal", 6, 22, 288, 18, "", kCompanyOverviewValue,
     Member<&TForm_company_overview::LBL_goal>},
    {ckLabel, "Label24", "Panel_goal", 6, 44, 288, 18,
     "Board members opinion about you :", kCompanyOverviewText},
    {ckLabel, "Label25", "Panel_goal", 6, 66, 30, 18, "Bad", kCompanyOverviewText},
    {ckQProgressBar, "QProgressBar1", "Panel_goal", 40, 66, 200, 16, "", kCompanyOverviewText,
     Member<&TForm_company_overview::QProgressBar1>},
    {ckLabel, "Label26", "Panel_goal", 246, 66, 40, 18, "Good", kCompanyOverviewText},
    {ckStringGrid, "StringGrid1", "", 12, 410, 610, 206, "", kGrid,
     Member<&TForm_company_overview::StringGrid1>},
    {ckBMPButton, "BMPButton2", "", 632, 410, 78, 25, "Games", kGamesTag,
     Member<&TForm_company_overview::BMPButton2>, Click<&TForm_company_overview::BMPButton2Click>},
    {ckBMPButton, "BMPButton3", "", 632, 444, 78, 25, "Platforms", kCompanyOverviewText,
     Member<&TForm_company_overview::BMPButton3>, Click<&TForm_company_overview::BMPButton3Click>},
    {ckBMPButton, "BMPButton4", "", 632, 478, 78, 25, "Milestones", kCompanyOverviewText,
     Member<&TForm_company_overview::BMPButton4>, Click<&TForm_company_overview::BMPButton4Click>},
    {ckBMPButtonbig, "BMPButtonbig1", "", 632, 520, 78, 50, "Company\\knowledge",
     kCompanyOverviewText, Member<&TForm_company_overview::BMPButtonbig1>,
     Click<&TForm_company_overview::BMPButtonbig1Click>},
    {ckBMPButton, "BMPButton1", "", 632, 586, 78, 25, "Close", kOverviewCloseButton,
     Member<&TForm_company_overview::BMPButton1>, Click<&TForm_company_overview::BMPButton1Click>},
};

} // namespace

TForm_company_overview::TForm_company_overview(TWorld& world)
    : TForm("Form_company_overview", "Company Overview"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsSingle);
    SetPosition(TPosition::poMainFormCenter);
    resize(CompanyOverviewFormWidth, CompanyOverviewFormHeight);
    // Creates the controls and sets the form's pointers to them, so it must come before the
    // progress bar and the grid are used below.
    BuildControls(*this, kCompanyOverviewLayout);
    // Sets the scale for the board's opinion, which FormShow passes on unchanged; a value of 50
    // fills half the bar.
    QProgressBar1->SetMaximum(100);
    // All the tables share these three columns, as RefreshCompanyGrid changes only the number of
    // rows. A table with a fourth column would need the count and a width set here. The widths add
    // up to 260 + 160 + 160 = 580, which leaves 30 of the grid's 610 pixels free.
    StringGrid1->SetColCount(3);
    StringGrid1->SetRowCount(1);
    StringGrid1->SetDefaultRowHeight(18);
    StringGrid1->SetColWidths(0, 260);
    StringGrid1->SetColWidths(1, 160);
    StringGrid1->SetColWidths(2, 160);
}

std::span<const TControlSpec> TForm_company_overview::Layout() const
{
    // The table is a constant with static storage, so the returned span stays valid after the call
    // and even after the form is gone.
    return kCompanyOverviewLayout;
}

void TForm_company_overview::FormShow()
{
    // The view is made afresh when the window is shown and is not kept, so the labels show the
    // world as it was at that moment. A change made while the window is open does not reach them;
    // only the grid is read again, when a table button is pressed.
    const TCompanyOverviewView view = CompanyOverviewView(world_);
    LBL_company->SetCaption(view.CompanyName);
    LBL_ceo->SetCaption(view.PlayerName);
    // Two fields of the view differ by a single letter: Headquarters goes to the line under the
    // CEO, while Headquarter goes to LBL_hq in the list of buildings. Keep them apart when
    // editing.
    LBL_headquarter->SetCaption(view.Headquarters);
    LBL_cash->SetCaption(view.Cash);
    LBL_loan->SetCaption(view.Loan);
    LBL_tax->SetCaption(view.UnpaidTax);
    LBL_shares->SetCaption(view.SharesOwned);
    // The index is shared by the view and the three label arrays, and the layout fills nine
    // elements of each, so the view must not hold more than nine regions.
    for (size_t at = 0; at < view.Regions.size(); ++at) {
        const TRegionImageView& region = view.Regions[at];
        LBL_region[at]->SetCaption(region.Name);
        LBL_software[at]->SetCaption(region.Software);
        LBL_hardware[at]->SetCaption(region.Hardware);
        // Visibility is set both ways, so a region hidden at one showing can come back at a later
        // one. The labels have fixed places, so a hidden region leaves a gap: without the third,
        // the row at 276 is empty and the fourth stays at 295.
        for (TLabel* label : {LBL_region[at], LBL_software[at], LBL_hardware[at]})
            label->setVisible(region.Visible);
    }
    LBL_officespace->SetCaption(view.OfficeSpace);
    LBL_warehousespace->SetCaption(view.WarehouseSpace);
    LBL_hq->SetCaption(view.Headquarter);
    LBL_offices->SetCaption(view.ExtraOffices);
    LBL_factory->SetCaption(view.Factory);
    LBL_warehouse->SetCaption(view.Warehouse);
    LBL_fifa->SetCaption(view.WorldCupLicence);
    LBL_olympic->SetCaption(view.OlympicsLicence);
    LBL_goal->SetCaption(view.CompanyGoal);
    QProgressBar1->SetPosition(view.BoardOpinion);
    // The window opens on the milestones, whichever table was on show when it was last closed.
    // This also replaces the games tag from the layout before the grid is first filled. The tag
    // must be set before the refresh below, which reads it to pick the table.
    SetControlTag(*BMPButton2, otMilestones);
    RefreshCompanyGrid();
}

void TForm_company_overview::RefreshCompanyGrid()
{
    // The tag of the Games button says which table is wanted, even when another button was
    // pressed. Reading it here lets FormShow and the table buttons share this one method.
    const TCompanyTableView view = CompanyTableView(world_, ControlTag(*BMPButton2));
    // Cutting the grid back to its heading row drops the rows of the table shown before, so a
    // shorter table leaves none of them behind. If the new table has no rows, only the headings
    // remain.
    StringGrid1->SetRowCount(1);
    // The heading cells are overwritten and not cleared first, so each table should supply a text
    // for all three columns, empty if need be.
    for (size_t col = 0; col < view.Headings.size(); ++col)
        StringGrid1->SetCells(static_cast<int>(col), 0, view.Headings[col]);
    for (const std::vector<std::string>& row : view.Rows) {
        // The old row count is the index of the new row. With only the headings the count is 1, so
        // the first entry goes to row 1 and the count becomes 2; the next goes to row 2. The row
        // has to be added before its cells are written.
        const int at = StringGrid1->RowCount();
        StringGrid1->SetRowCount(at + 1);
        for (size_t col = 0; col < row.size(); ++col)
            StringGrid1->SetCells(static_cast<int>(col), at, row[col]);
    }
}

void TForm_company_overview::ShowTable(int32_t table)
{
    // Stored before the refresh, which takes the table from the tag and not from an argument. In
    // the other order the grid would show the table chosen before.
    SetControlTag(*BMPButton2, table);
    RefreshCompanyGrid();
}

void TForm_company_overview::BMPButton2Click()
{
    // The tag is set here too, although this button is the one that holds it: after another table
    // was shown, it no longer says games.
    ShowTable(otGames);
}

void TForm_company_overview::BMPButton3Click()
{
    ShowTable(otPlatforms);
}

void TForm_company_overview::BMPButton4Click()
{
    ShowTable(otMilestones);
}

void TForm_company_overview::BMPButtonbig1Click()
{
    // An empty std::function throws when it is called, so without a callback the button only
    // closes the window.
    if (OnCompanyKnowledge)
        OnCompanyKnowledge();
    Close();
}

void TForm_company_overview::BMPButton1Click()
{
    Close();
}

void TForm_company_overview::dxButton1Click()
{
    Close();
}

void ShowCompanyOverview(std::function<void()> openKnowledge)
{
    // When the form has not been created, the request is dropped without a message and the
    // callback is never kept or run.
    if (!Form_company_overview)
        return;
    // Must be set before ShowModal, which does not return until the window is closed. Each call
    // replaces the callback of the one before, and an empty one clears it. The form keeps the
    // callback after closing, so whatever it refers to should outlive the form or the next call.
    Form_company_overview->OnCompanyKnowledge = std::move(openKnowledge);
    Form_company_overview->ShowModal();
}
