/*
 * Shows platform sales as three grids and two pies, and supplies the grid filling and sorting
 * helpers that the publisher deals screen also uses. Each showing takes a new view of the world,
 * fills the grids, sorts the upper two, and builds the top five pie from the sorted market grid.
 * Header clicks on the three grids all end in SortOnHeadClick, which flips one shared direction.
 */
#include "management/form_platforms.h"

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/sw_string_grid.h"
#include "engine/views/hardware_reports_view.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "management/report_windows.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/pie_chart.h"

TForm_platforms* Form_platforms = nullptr;

namespace {

constexpr int PlatformsFormWidth = 1000;
constexpr int PlatformsFormHeight = 690;

constexpr TControlStyle kPlatformsHeading{"Arial", 10, fsBold, clWindowText};
constexpr TControlStyle kPlatformsTitle{"Arial", 9, fsBold};
constexpr TControlStyle kPlatformsGrid{"Arial", 8};

constexpr TControlSpec kPlatformsLayout[] = {
    // kind          name              parent left top  w    h   caption  style
    {ckKxScreenHeading, "Label1", "", 12, 8, 400, 26, "Platforms Sales", kPlatformsHeading},
    {ckLabel, "Label2", "", 12, 40, 300, 16, "Platforms on the market", kPlatformsTitle},
    {ckswStringGrid, "PLatformsgrid", "", 12, 58, 730, 242, "", kPlatformsGrid,
     Member<&TForm_platforms::PLatformsgrid>,
     On<&TswStringGrid::OnHeadClick, &TForm_platforms::PLatformsgridHeadClick>},
    {ckLabel, "Label3", "", 12, 318, 300, 16, "Totals and costs", kPlatformsTitle},
    {ckswStringGrid, "PLatformsGrid2", "", 12, 336, 730, 170, "", kPlatformsGrid,
     Member<&TForm_platforms::PLatformsGrid2>},
    {ckLabel, "Label4", "", 12, 514, 300, 16, "Retired platforms", kPlatformsTitle},
    {ckswStringGrid, "platformsgrid3", "", 12, 532, 730, 146, "", kPlatformsGrid,
     Member<&TForm_platforms::platformsgrid3>},
    {ckLabel, "Label5", "", 752, 40, 240, 16, "Weekly top 5 sales", kPlatformsTitle},
    {ckPieChart, "Series1", "", 752, 58, 240, 250, "", kPlatformsGrid,
     Member<&TForm_platforms::Series1>},
    {ckLabel, "Label6", "", 752, 318, 240, 16, "Weekly world sales", kPlatformsTitle},
    {ckPieChart, "PieSeries1", "", 752, 336, 240, 306, "", kPlatformsGrid,
     Member<&TForm_platforms::PieSeries1>},
    {ckBMPButton, "BMPButton1", "", 914, 653, 78, 25, "Close", kCancelStyle, kNoMember,
     Closes<TForm_platforms>},
};

// The automatic slice colours (0x00BBGGRR), one per slice in turn.
constexpr TColor kSliceColours[] = {0x0000FF, 0x00FF00, 0xFFFF00, 0xFF0000, 0x00FFFF,
                                    0xFF00FF, 0x808000, 0x808080, 0x000080, 0x008080};

TColor SliceColour(size_t slice)
{
    // The ten colours repeat when there are more slices: slice 9 takes the last one, slice 10 the
    // first again, and slice 11 gives 11 % 10 = 1, the second.
    return kSliceColours[slice % std::size(kSliceColours)];
}

std::vector<std::vector<std::string>> GridRows(const TswStringGrid& grid)
{
    // Starts at row 1 to leave out the headings. The blank row added by FillReportGrid is copied
    // too, so whoever takes the result must cope with it.
    std::vector<std::vector<std::string>> rows;
    for (int row = 1; row < grid.RowCount(); ++row)
        rows.push_back(grid.Table().Row(row));
    return rows;
}

} // namespace

void SortReportGrid(TswStringGrid& grid, int col, bool ascending)
{
    // The type is chosen anew at each sort from the cell now on top. It matters for counts: as
    // text, 10 would come before 9.
    grid.SortType = IsIntegerText(grid.Cells(col, 1)) ? stInteger : stString;
    grid.SortByColumn(col, ascending);
}

void FillReportGrid(TswStringGrid& grid, const std::vector<std::string>& headings,
                    const std::vector<std::vector<std::string>>& rows)
{
    // Emptied first because the loops below write only the cells they have values for, and old
    // text could otherwise show in the rest.
    grid.SetRowCount(0);
    grid.SetColCount(static_cast<int>(headings.size()));
    // Two more than the data: three rows give 5, with headings in row 0, data in 1 to 3 and the
    // blank in row 4.
    grid.SetRowCount(static_cast<int>(rows.size()) + 2);
    for (size_t col = 0; col < headings.size(); ++col)
        grid.SetCells(static_cast<int>(col), 0, headings[col]);
    // A row shorter than the headings leaves its last cells unset, and values beyond the last
    // heading are dropped.
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t col = 0; col < rows[row].size() && col < headings.size(); ++col)
            grid.SetCells(static_cast<int>(col), static_cast<int>(row + 1), rows[row][col]);
    grid.Refresh();
}

TForm_platforms::TForm_platforms(TWorld& world)
    : TForm("Form_platforms", "Platforms"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsSingle);
    SetPosition(TPosition::poMainFormCenter);
    resize(PlatformsFormWidth, PlatformsFormHeight);
    BuildControls(*this, kPlatformsLayout);
    PLatformsgrid->SetColumnWidths({118, 72, 64, 72, 76, 92, 90, 70, 56});
    for (TswStringGrid* grid : {PLatformsGrid2, platformsgrid3})
        grid->SetColumnWidths({118, 90, 110, 62, 100, 70, 160});
    for (TswStringGrid* grid : {PLatformsgrid, PLatformsGrid2, platformsgrid3})
        grid->SetDefaultRowHeight(18);
    // The column number alone does not tell which lower grid was clicked, so each handler passes
    // its own grid along. The market grid needs none here, being wired in the layout.
    PLatformsGrid2->OnHeadClick = [this](int col) {
        PLatformsGrid2HeadClick(*PLatformsGrid2, col);
    };
    platformsgrid3->OnHeadClick = [this](int col) {
        PLatformsGrid2HeadClick(*platformsgrid3, col);
    };
    CloseOnEscape(*this);
}

std::span<const TControlSpec> TForm_platforms::Layout() const
{
    return kPlatformsLayout;
}

void TForm_platforms::FormShow()
{
    const TPlatformReportView view = PlatformReportView(world_);
    FillReportGrid(*PLatformsgrid, PlatformMarketHeadings(), view.Market);
    FillReportGrid(*PLatformsGrid2, PlatformTotalsHeadings(), view.Totals);
    FillReportGrid(*platformsgrid3, RetiredPlatformHeadings(), view.Retired);
    // Slices are added one at a time, so the pies must be emptied or each showing would add to the
    // last.
    Series1->Clear();
    PieSeries1->Clear();
    for (size_t region = 0; region < view.WorldSales.size(); ++region)
        PieSeries1->Add(view.WorldSales[region].Value, SliceColour(region),
                        view.WorldSales[region].Label);
    // Highest first at every filling; the header-click direction stays.
    SortReportGrid(*PLatformsgrid, 1, false);
    SortReportGrid(*PLatformsGrid2, 1, false);
    // Reads the rows back from the grid, not from the view, so they arrive in the descending order
    // just set. Keep this after the sort.
    const std::vector<TPieSliceView> topFive = TopFiveSales(GridRows(*PLatformsgrid));
    for (size_t slice = 0; slice < topFive.size(); ++slice)
        Series1->Add(topFive[slice].Value, SliceColour(slice), topFive[slice].Label);
    Series1->update();
    PieSeries1->update();
}

void TForm_platforms::SortOnHeadClick(TswStringGrid& grid, int col)
{
    // Flipped before sorting, so the first click sorts ascending. A click on one grid followed by
    // a click on another gives ascending, then descending.
    sortAscending_ = !sortAscending_;
    SortReportGrid(grid, col, sortAscending_);
}

void TForm_platforms::PLatformsgridHeadClick(int col)
{
    SortOnHeadClick(*PLatformsgrid, col);
}

void TForm_platforms::PLatformsGrid2HeadClick(TswStringGrid& clicked, int col)
{
    SortOnHeadClick(clicked, col);
}

void ShowPlatformSales()
{
    if (Form_platforms)
        ShowReportWindow(*Form_platforms);
}
