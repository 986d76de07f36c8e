// The platform wizard's chip step: the platform type, the four chip grids
// sorted by speed, the chosen chips' lines and the figures below them.

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/sw_string_grid.h"
#include "development/form_hw_design.h"
#include "development/platform_wizard/board_step.h"
#include "development/platform_wizard/wizard_steps.h"
#include "engine/commands/platform_design_commands.h"
#include "engine/platform_design/chip_choice.h"
#include "model/game_run.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/radio_group.h"
#include "platform/layout.h"
#include "platform/text_codec.h"

namespace {

constexpr int GridColumns = 4;
// Keeps the chip's index as text in its row, so the row still names its chip after a sort has
// moved it. The column is hidden from the player once the grids are filled.
constexpr int IndexColumn = 3;
constexpr int SpeedColumn = 1;

// The colours are written blue, green, red: 0x0060D0FF has red 255, green 208 and blue 96, which
// makes the gold of the chosen lines.
constexpr TColor ChipPageColour = 0x00402818;
constexpr TColor BoxColour = 0x00503420;
constexpr TColor ChipGoldColour = 0x0060D0FF;
constexpr TControlStyle kChipPage{.color = ChipPageColour};
constexpr TControlStyle kChipTitle{"Arial", 16, fsBold, clWhite};
constexpr TControlStyle kChipBox{"Arial", 9, fsBold, 0x00E0E0E0, BoxColour};
constexpr TControlStyle kChipText{"Arial", 9, fsNone, 0x00E0E0E0};
constexpr TControlStyle kChosen{"Arial", 9, fsBold, ChipGoldColour};
constexpr TControlStyle kChipValue{"Arial", 10, fsBold, ChipGoldColour};
constexpr TControlStyle kChipGrid{"Arial", 8};
constexpr TControlStyle kInfo{"Arial",
                              10,
                              fsBold,
                              0x00FFC080,
                              clDefault,
                              false,
                              false,
                              "Current price: what the chosen chips cost today.\n"
                              "Estimated price at release: chips get cheaper, about 60% by "
                              "the time the platform is released.\n"
                              "Platform bits: the primary CPU's bits, halved when neither the "
                              "secondary CPU nor the graphics chip is as wide."};

// A row names its parent, and its left and top count from that parent, so Label23 at 10, 22 moves
// along with its group box. Parents stand before their children. Cancel uses the same handler as
// the Cancel button of the overview step.
constexpr TControlSpec kChipLayout[] = {
    // kind          name                parent              left top  w    h   caption style
    {ckdxContainer, "DxStartContainer", "", 0, 0, 1024, 768, "", kChipPage,
     Member<&TForm_hw_design::DxStartContainer>},
    {ckLabel, "Chip_heading", "DxStartContainer", 16, 10, 600, 28,
     "Choose platform type to develope", kChipTitle},
    {ckRadioGroup, "RadioGroup1", "DxStartContainer", 16, 46, 324, 50,
     "Platform type\nComputer\nConsole", kChipBox, Member<&TForm_hw_design::RadioGroup1>,
     Click<&TForm_hw_design::RadioGroup1Click>},
    {ckGroupBox, "Chip_box_gpu", "DxStartContainer", 16, 104, 324, 48, "Choose Graphics chip",
     kChipBox},
    {ckLabel, "Label23", "Chip_box_gpu", 10, 22, 304, 18, "None choosen", kChosen,
     Member<&TForm_hw_design::Label23>},
    {ckGroupBox, "Chip_box_cpu1", "DxStartContainer", 350, 104, 324, 48, "Choose primary CPU",
     kChipBox},
    {ckLabel, "Label24", "Chip_box_cpu1", 10, 22, 304, 18, "None choosen", kChosen,
     Member<&TForm_hw_design::Label24>},
    {ckGroupBox, "Chip_box_spu", "DxStartContainer", 684, 104, 324, 48, "Choose Sound chip",
     kChipBox},
    {ckLabel, "Label25", "Chip_box_spu", 10, 22, 304, 18, "None choosen", kChosen,
     Member<&TForm_hw_design::Label25>},
    {ckswStringGrid, "Gpugrid", "DxStartContainer", 16, 158, 324, 430, "", kChipGrid,
     Member<&TForm_hw_design::Gpugrid>, Click<&TForm_hw_design::GpugridClick>},
    {ckswStringGrid, "CPU1grid", "DxStartContainer", 350, 158, 324, 196, "", kChipGrid,
     Member<&TForm_hw_design::CPU1grid>, Click<&TForm_hw_design::CPU1gridClick>},
    {ckGroupBox, "Chip_box_cpu2", "DxStartContainer", 350, 360, 324, 48, "Choose Secondary CPU",
     kChipBox},
    {ckLabel, "Label28", "Chip_box_cpu2", 10, 22, 230, 18, "None choosen (Optional)", kChosen,
     Member<&TForm_hw_design::Label28>},
    {ckBMPButton, "BMPButton6", "Chip_box_cpu2", 238, 16, 78, 25, "Clear", kPlainStyle,
     Member<&TForm_hw_design::BMPButton6>, Click<&TForm_hw_design::BMPButton6Click>},
    {ckswStringGrid, "CPU2grid", "DxStartContainer", 350, 414, 324, 174, "", kChipGrid,
     Member<&TForm_hw_design::CPU2grid>, Click<&TForm_hw_design::CPU2gridClick>},
    {ckswStringGrid, "sfxgrid", "DxStartContainer", 684, 158, 324, 430, "", kChipGrid,
     Member<&TForm_hw_design::sfxgrid>, Click<&TForm_hw_design::sfxgridClick>},
    {ckLabel, "Chip_cap_price", "DxStartContainer", 16, 604, 210, 20,
     "Current price for all chips :", kChipText},
    {ckLabel, "Label32", "DxStartContainer", 230, 602, 200, 20, "NA", kChipValue,
     Member<&TForm_hw_design::Label32>},
    {ckLabel, "Chip_cap_release", "DxStartContainer", 16, 628, 210, 20,
     "Estimated price at release :", kChipText},
    {ckLabel, "Label33", "DxStartContainer", 230, 626, 200, 20, "NA", kChipValue,
     Member<&TForm_hw_design::Label33>},
    {ckLabel, "Chip_cap_bits", "DxStartContainer", 16, 652, 210, 20, "Platform bits :", kChipText},
    {ckLabel, "Label34", "DxStartContainer", 230, 650, 200, 20, "NA", kChipValue,
     Member<&TForm_hw_design::Label34>},
    {ckLabel, "Chip_cap_design", "DxStartContainer", 16, 676, 210, 20, "Chip Design :", kChipText},
    {ckLabel, "Label36", "DxStartContainer", 230, 674, 440, 20, "NA", kChipValue,
     Member<&TForm_hw_design::Label36>},
    {ckLabel, "Chip_info", "DxStartContainer", 440, 604, 24, 20, "(i)", kInfo},
    {ckBMPButton, "BMPButton4", "DxStartContainer", 826, 724, 78, 25, "Continue", kPlainStyle,
     Member<&TForm_hw_design::BMPButton4>, Click<&TForm_hw_design::BMPButton4Click>},
    {ckBMPButton, "BMPButton5", "DxStartContainer", 918, 724, 78, 25, "Cancel", kCancelStyle,
     Member<&TForm_hw_design::BMPButton5>, Click<&TForm_hw_design::BMPButton2Click>},
};

// The wizard's own numbers for the four choices. ChooseChip takes them as a plain int and SlotOf
// turns them into the engine's slots.
enum TChipSlotNumber { slGpu, slCpu1, slCpu2, slSpu };

// A number other than the first three counts as the sound chip, the same fallback ChooseChip uses
// when it picks the label to write.
TDesignChipSlot SlotOf(int slot)
{
    switch (slot) {
    case slGpu:
        return TDesignChipSlot::Gpu;
    case slCpu1:
        return TDesignChipSlot::Cpu1;
    case slCpu2:
        return TDesignChipSlot::Cpu2;
    default:
        return TDesignChipSlot::Spu;
    }
}

// Rebuilds a grid with the header in row 0, the chips from row 1 and a blank row at the end, so
// three chips make five rows. SpeedColumn and IndexColumn must match the order in which the cells
// are written here, since sorting and choosing read those columns.
void FillChipGrid(TswStringGrid& grid, const char* nameHeader,
                  const std::vector<TDesignChipRow>& rows)
{
    grid.SetColCount(GridColumns);
    grid.SetRowCount(2);
    for (int col = 0; col < GridColumns; ++col)
        grid.SetCells(col, 1, "");
    grid.SetCells(0, 0, nameHeader);
    grid.SetCells(1, 0, "Speed Index");
    grid.SetCells(2, 0, "Price");
    grid.SetCells(3, 0, "");
    // One blank row follows the last chip.
    grid.SetRowCount(static_cast<int>(rows.size()) + 2);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid.SetCells(0, row, rows[i].Name);
        grid.SetCells(1, row, std::to_string(rows[i].SpeedIndex));
        grid.SetCells(2, row, std::to_string(rows[i].Price));
        grid.SetCells(IndexColumn, row, std::to_string(rows[i].Index));
    }
    // With no chips the last row is row 1, so the grid shows the header and one blank row.
    // ChooseChip turns that row down because its index cell holds no number above 0.
    for (int col = 0; col < GridColumns; ++col)
        grid.SetCells(col, grid.RowCount() - 1, "");
    grid.SetColumnWidths({150, 86, 62});
    grid.SetColWidths(IndexColumn, 2);
    grid.Refresh();
}

} // namespace

std::span<const TControlSpec> ChipStepLayout()
{
    return kChipLayout;
}

// Needs the four grids and the radio group bound already. Each lambda holds its own copy of the
// grid pointer, so a click on a column head sorts the grid it was made in.
void TForm_hw_design::ConnectChipStep()
{
    RadioGroup1->SetColumns(2);
    for (TswStringGrid* grid : {Gpugrid, CPU1grid, CPU2grid, sfxgrid}) {
        grid->SetDefaultRowHeight(18);
        grid->OnHeadClick = [this, grid](int col) { GridHeadClick(*grid, col); };
    }
}

// Starts the wizard over at the chip step. The choices in the shared design are cleared first,
// then the grids are filled and sorted, and last the click handlers run, so that design, labels
// and figures agree. Clearing after the clicks would wipe the chips they had just stored, and
// clicking before the filling would read rows of an earlier opening.
void TForm_hw_design::ResetChipStep()
{
    TPlatformDesign& design = world_.Program.PlatformDesign;
    DxStartContainer->move(0, 0);
    design.DesignPlatformType = 0;
    design.DesignCpu1 = 0;
    design.DesignCpu2 = 0;
    design.DesignSpu = 0;
    design.DesignGpu = 0;
    dxContainer6->hide();
    dxContainer8->hide();
    for (TLabel* label : {Label32, Label33, Label34, Label36})
        label->SetCaption("NA");
    for (TLabel* label : {Label23, Label24, Label25, Label28})
        label->SetCaption("None choosen");
    // Off until UpdateChipChoiceSummary, reached through the clicks at the end, decides afresh. If
    // those three grids are empty, the clicks return early and Continue stays off.
    BMPButton4->setEnabled(false);
    BMPButton4->repaint();
    RadioGroup1->SetItemIndex(0);
    FillDesignChipGrids();
    DxStartContainer->show();
    DxStartContainer->raise();
    // The grids' first rows stand chosen, as if clicked.
    for (TswStringGrid* grid : {sfxgrid, Gpugrid, CPU1grid})
        grid->SetRow(1);
    // The secondary CPU is optional, so its grid gets no click and the design starts without one.
    sfxgridClick();
    GpugridClick();
    CPU1gridClick();
}

void TForm_hw_design::FillDesignChipGrids()
{
    const TWorld& world = world_;
    // Both CPU grids list the same kind of chip, so one chip can appear in each of them; the grid
    // that is clicked decides whether it is taken as primary or secondary.
    FillChipGrid(*Gpugrid, "GPU name", DesignChipRows(world, dcGpu));
    FillChipGrid(*CPU1grid, "CPU name", DesignChipRows(world, dcCpu));
    FillChipGrid(*CPU2grid, "CPU name", DesignChipRows(world, dcCpu));
    FillChipGrid(*sfxgrid, "SPU name", DesignChipRows(world, dcSpu));
    for (TswStringGrid* grid : {Gpugrid, CPU1grid, CPU2grid, sfxgrid}) {
        // Speeds must compare as numbers: as text, 1000 would come before 200.
        grid->SortType = stInteger;
        grid->SortByColumn(SpeedColumn, FlipGridSortDirection(world_.Run));
        // Hidden from view, but its cells can still be read, which ChooseChip depends on.
        grid->setColumnHidden(IndexColumn, true);
    }
}

// Judges the whole column by the first cell below the header: a whole number there sorts the
// column as numbers, other text sorts it as strings. In a chip grid, names usually sort as text,
// while speed and price sort by value.
void TForm_hw_design::GridHeadClick(TswStringGrid& grid, int col)
{
    grid.SortType = stString;
    if (grid.RowCount() > 1 && IsIntegerText(grid.Cells(col, 1)))
        grid.SortType = stInteger;
    grid.SortByColumn(col, FlipGridSortDirection(world_.Run));
}

// Takes the grid's current row into the given slot of the design. The chip is found by the index
// cell and not by the row number, because sorting reorders the rows. The chosen line and the
// figures change only after the command has gone through, so a refused choice leaves both as they
// were.
void TForm_hw_design::ChooseChip(TswStringGrid& grid, int slot)
{
    const int row = grid.Row();
    if (row < 1 || row >= grid.RowCount())
        return;
    int64_t chip = 0;
    const std::string key = grid.Cells(IndexColumn, row);
    // Chip starts at 0, so text that does not parse and an index of 0 or less both end here,
    // before the design is touched.
    if (!ParseWholeNumber(key, chip) || chip <= 0)
        return; // the header or the blank last row
    TPlatformDesign& design = world_.Program.PlatformDesign;
    if (!Applied(ChooseDesignChip(world_, design, SlotOf(slot), static_cast<int32_t>(chip)), 4000))
        return;
    // The line is asked for with its bits for the graphics chip and both CPUs, and without them
    // for the sound chip.
    const bool withBits = slot != slSpu;
    TLabel* line = slot == slGpu    ? Label23
                   : slot == slCpu1 ? Label24
                   : slot == slCpu2 ? Label28
                                    : Label25;
    line->SetCaption(DesignChipLine(world_, static_cast<int32_t>(chip), withBits));
    UpdateChipChoiceSummary();
}

void TForm_hw_design::GpugridClick()
{
    ChooseChip(*Gpugrid, slGpu);
}

void TForm_hw_design::CPU1gridClick()
{
    ChooseChip(*CPU1grid, slCpu1);
}

void TForm_hw_design::CPU2gridClick()
{
    ChooseChip(*CPU2grid, slCpu2);
}

void TForm_hw_design::sfxgridClick()
{
    ChooseChip(*sfxgrid, slSpu);
}

// Works the figures out from the whole design and not from the last click, so a handler that
// changes a chip stores it first and calls this afterwards. The tooltip is set on each call as
// well, so the hint of an earlier state of the choices does not linger on the button.
void TForm_hw_design::UpdateChipChoiceSummary()
{
    const TChipChoiceSummary summary = ChipChoiceSummary(world_, world_.Program.PlatformDesign);
    Label32->SetCaption(summary.Label32);
    Label33->SetCaption(summary.Label33);
    Label34->SetCaption(summary.Label34);
    Label36->SetCaption(summary.Label36);
    BMPButton4->setEnabled(summary.ContinueEnabled);
    BMPButton4->setToolTip(ToQt(summary.ContinueHint));
    BMPButton4->repaint();
}

// The group counts its items from 0 and the design counts platform types from 1: Computer is
// stored as 1 and Console as 2. ResetChipStep uses 0 for a design that has no type yet.
void TForm_hw_design::RadioGroup1Click()
{
    world_.Program.PlatformDesign.DesignPlatformType =
        static_cast<uint8_t>(RadioGroup1->ItemIndex() + 1);
}

// Chip 0 stands for none. The figures are worked out again because the secondary CPU counts
// towards the price and can decide the platform bits.
void TForm_hw_design::BMPButton6Click()
{
    world_.Program.PlatformDesign.DesignCpu2 = 0;
    Label28->SetCaption(" None Choosen");
    UpdateChipChoiceSummary();
}

// Stores the platform type once more before leaving, since the player may never have clicked the
// radio group: its first item, left as it stood, gives 1.
void TForm_hw_design::BMPButton4Click()
{
    world_.Program.PlatformDesign.DesignPlatformType =
        static_cast<uint8_t>(RadioGroup1->ItemIndex() + 1);
    DxStartContainer->hide();
    // Enter fills the board options from the chosen chips, so the design has to be complete before
    // this call.
    board_->Enter();
}
