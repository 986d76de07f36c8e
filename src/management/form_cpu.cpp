/*
 * Fills a grid with the chips of the ticked kinds and plots the weekly prices of the chips in its
 * top seven rows. Each showing and each click on a kind box runs RefreshChipPrices, which refills
 * the grid, sorts it by price and then reads the sorted rows back to pick what to plot, so the
 * sort has to come before the plot. The line, swatch and legend label with the same index belong
 * to one chip and share a colour. The figures come from the world through the report helpers; the
 * form itself keeps just the direction of the header sort.
 */
#include "management/form_cpu.h"

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/sp_xy_line.h"
#include "controls/widgets/sp_xy_plot.h"
#include "controls/widgets/sw_string_grid.h"
#include "engine/views/hardware_reports_view.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "management/form_platforms.h"
#include "management/report_windows.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"

// ShowChipPrices does nothing while this is null, so the form has to be created and stored here
// before the report can open.
Tform_cpu* form_cpu = nullptr;

namespace {

constexpr int ChipSalesFormWidth = 900;
constexpr int ChipSalesFormHeight = 640;

constexpr TControlStyle kChipSalesHeading{"Arial", 10, fsBold, clWindowText};
constexpr TControlStyle kChipSalesText{"Arial", 8};
constexpr TControlStyle kChipSalesBold{"Arial", 8, fsBold};

// Lines, swatches and legend labels are bound by index, 0 to 6, into the form's arrays. The
// constructor and RefreshChipPrices walk those arrays up to ChipPriceLines, so an index left out
// here would leave a null pointer that they then use.
constexpr TControlSpec kChipSalesLayout[] = {
    // kind        name          parent left top  w    h   caption  style
    {ckKxScreenHeading, "Label1", "", 12, 8, 300, 26, "CPU prices", kChipSalesHeading},
    {ckLabel, "Label2", "", 520, 14, 50, 16, "Show :", kChipSalesBold},
    {ckdxCheckbox, "dxCheckbox1", "", 574, 12, 90, 20, "CPUs", kChipSalesText,
     Member<&Tform_cpu::dxCheckbox1>, Click<&Tform_cpu::dxCheckbox1Click>},
    {ckdxCheckbox, "dxCheckbox2", "", 670, 12, 90, 20, "GPUs", kChipSalesText,
     Member<&Tform_cpu::dxCheckbox2>, Click<&Tform_cpu::dxCheckbox2Click>},
    {ckdxCheckbox, "dxCheckbox3", "", 766, 12, 90, 20, "SPUs", kChipSalesText,
     Member<&Tform_cpu::dxCheckbox3>, Click<&Tform_cpu::dxCheckbox3Click>},
    {ckswStringGrid, "Cpugrid", "", 12, 40, 876, 278, "", kChipSalesText,
     Member<&Tform_cpu::Cpugrid>, On<&TswStringGrid::OnHeadClick, &Tform_cpu::CpugridHeadClick>},
    {ckXYPlot, "sp_XYPlot1", "", 12, 330, 690, 298, "", kChipSalesText,
     Member<&Tform_cpu::sp_XYPlot1>},
    {ckXYLine, "sp_XYLine1", "", 0, 0, 0, 0, "", kPlainStyle, Element<&Tform_cpu::Lines, 0>},
    {ckXYLine, "sp_XYLine2", "", 0, 0, 0, 0, "", kPlainStyle, Element<&Tform_cpu::Lines, 1>},
    {ckXYLine, "sp_XYLine3", "", 0, 0, 0, 0, "", kPlainStyle, Element<&Tform_cpu::Lines, 2>},
    {ckXYLine, "sp_XYLine4", "", 0, 0, 0, 0, "", kPlainStyle, Element<&Tform_cpu::Lines, 3>},
    {ckXYLine, "sp_XYLine5", "", 0, 0, 0, 0, "", kPlainStyle, Element<&Tform_cpu::Lines, 4>},
    {ckXYLine, "sp_XYLine6", "", 0, 0, 0, 0, "", kPlainStyle, Element<&Tform_cpu::Lines, 5>},
    {ckXYLine, "sp_XYLine7", "", 0, 0, 0, 0, "", kPlainStyle, Element<&Tform_cpu::Lines, 6>},
    {ckShape, "Shape1", "", 714, 340, 20, 12, "", kPlainStyle, Element<&Tform_cpu::Shapes, 0>},
    {ckLabel, "Legend_Lbl1", "", 740, 338, 150, 16, "", kChipSalesBold,
     Element<&Tform_cpu::LegendLabels, 0>},
    {ckShape, "Shape2", "", 714, 364, 20, 12, "", kPlainStyle, Element<&Tform_cpu::Shapes, 1>},
    {ckLabel, "Legend_Lbl2", "", 740, 362, 150, 16, "", kChipSalesBold,
     Element<&Tform_cpu::LegendLabels, 1>},
    {ckShape, "Shape3", "", 714, 388, 20, 12, "", kPlainStyle, Element<&Tform_cpu::Shapes, 2>},
    {ckLabel, "Legend_Lbl3", "", 740, 386, 150, 16, "", kChipSalesBold,
     Element<&Tform_cpu::LegendLabels, 2>},
    {ckShape, "Shape4", "", 714, 412, 20, 12, "", kPlainStyle, Element<&Tform_cpu::Shapes, 3>},
    {ckLabel, "Legend_Lbl4", "", 740, 410, 150, 16, "", kChipSalesBold,
     Element<&Tform_cpu::LegendLabels, 3>},
    {ckShape, "Shape5", "", 714, 436, 20, 12, "", kPlainStyle, Element<&Tform_cpu::Shapes, 4>},
    {ckLabel, "Legend_Lbl5", "", 740, 434, 150, 16, "", kChipSalesBold,
     Element<&Tform_cpu::LegendLabels, 4>},
    {ckShape, "Shape6", "", 714, 460, 20, 12, "", kPlainStyle, Element<&Tform_cpu::Shapes, 5>},
    {ckLabel, "Legend_Lbl6", "", 740, 458, 150, 16, "", kChipSalesBold,
     Element<&Tform_cpu::LegendLabels, 5>},
    {ckShape, "Shape7", "", 714, 484, 20, 12, "", kPlainStyle, Element<&Tform_cpu::Shapes, 6>},
    {ckLabel, "Legend_Lbl7", "", 740, 482, 150, 16, "", kChipSalesBold,
     Element<&Tform_cpu::LegendLabels, 6>},
    {ckBMPButton, "BMPButton1", "", 810, 603, 78, 25, "Close", kCancelStyle, kNoMember,
     Closes<Tform_cpu>},
};

// maroon, green, olive, navy, purple, teal, gray
constexpr TColor kLineColours[ChipPriceLines] = {clMaroon, clGreen, clOlive, clNavy,
                                                 clPurple, clTeal,  clGray};

} // namespace

Tform_cpu::Tform_cpu(TWorld& world) : TForm("form_cpu", "CPU sales"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsSingle);
    SetPosition(TPosition::poMainFormCenter);
    resize(ChipSalesFormWidth, ChipSalesFormHeight);
    // Everything below works through member pointers that this call sets from the table, so it has
    // to run first.
    BuildControls(*this, kChipSalesLayout);
    for (int line = 0; line < ChipPriceLines; ++line) {
        Tsp_LineAttr attr;
        attr.SetColor(kLineColours[line]);
        attr.SetWidth(2);
        Lines[line]->SetLineAttr(attr);
        Lines[line]->SetPlot(sp_XYPlot1);
    }
    sp_XYPlot1->SetBorderStyle(bs_Lowered);
    sp_XYPlot1->LeftAxis().SetCaption("$");
    sp_XYPlot1->LeftAxis().SetMargin(16);
    sp_XYPlot1->LeftAxis().SetLabelFormat("###0");
    sp_XYPlot1->BottomAxis().SetCaption("Week");
    sp_XYPlot1->BottomAxis().SetMargin(20);
    // Both ends of both axes follow the points, so no range has to be set when other chips are
    // plotted.
    for (Tsp_Axis* axis : {&sp_XYPlot1->LeftAxis(), &sp_XYPlot1->BottomAxis()}) {
        axis->SetAutoMin(true);
        axis->SetAutoMax(true);
    }
    Cpugrid->SetColumnWidths({230, 100, 90, 200, 70, 70, 60});
    Cpugrid->SetDefaultRowHeight(18);
    // All kinds start ticked, so the first showing lists every kind. Later showings keep the ticks
    // as they were left, since nothing here sets them again.
    for (TdxCheckbox* box : {dxCheckbox1, dxCheckbox2, dxCheckbox3})
        box->SetChecked(true);
    CloseOnEscape(*this);
}

std::span<const TControlSpec> Tform_cpu::Layout() const
{
    return kChipSalesLayout;
}

void Tform_cpu::FormShow()
{
    RefreshChipPrices();
}

void Tform_cpu::dxCheckbox1Click()
{
    RefreshChipPrices();
}

void Tform_cpu::dxCheckbox2Click()
{
    RefreshChipPrices();
}

void Tform_cpu::dxCheckbox3Click()
{
    RefreshChipPrices();
}

// The direction flips at each click whichever column is hit: the flag starts false, so the first
// click sorts ascending, and a second click sorts descending even on another column. Only the grid
// is reordered; the plot keeps its chips until the next refill.
void Tform_cpu::CpugridHeadClick(int col)
{
    sortAscending_ = !sortAscending_;
    SortReportGrid(*Cpugrid, col, sortAscending_);
}

void Tform_cpu::RefreshChipPrices()
{
    const TChipKinds kinds{dxCheckbox1->Checked(), dxCheckbox2->Checked(), dxCheckbox3->Checked()};
    FillReportGrid(*Cpugrid, ChipHeadings(), ChipPriceRows(world_, kinds));
    // Dearest first at every filling; the header-click direction stays.
    SortReportGrid(*Cpugrid, ChipPriceColumn, false);
    // All seven places are reset before any is filled, so when fewer chips are listed the spare
    // ones show no points and no name from the filling before. The lines stay inactive while their
    // points are replaced.
    for (int line = 0; line < ChipPriceLines; ++line) {
        Lines[line]->SetActive(false);
        Shapes[line]->SetBrushColor(kLineColours[line]);
        Shapes[line]->SetPenColor(kLineColours[line]);
        LegendLabels[line]->SetFontColor(kLineColours[line]);
        LegendLabels[line]->SetCaption("");
        Lines[line]->ClearPoints();
    }
    for (int line = 0; line < ChipPriceLines && line + 1 < Cpugrid->RowCount(); ++line) {
        // A row with a blank first cell names no chip; its line and legend stay empty.
        if (Cpugrid->Cells(0, line + 1).empty())
            continue;
        // The chip is looked up by the id in the sorted grid, not by its place in the unsorted
        // rows, so each line matches the row beside it in rank.
        const TChipPriceLine prices = ChipPriceLine(world_, Cpugrid->Cells(ChipIdColumn, line + 1));
        LegendLabels[line]->SetCaption(prices.Legend);
        for (const TPricePoint& point : prices.Points)
            Lines[line]->AppendPoint(point.Week, point.Price);
    }
    for (Tsp_XYLine* line : Lines)
        line->SetActive(true);
}

void ShowChipPrices()
{
    if (!form_cpu)
        return;
    if (form_cpu->Visible())
        form_cpu->Close();
    form_cpu->Show();
}
