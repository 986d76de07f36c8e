/*
 * Lists the stock of the warehouse in a grid and lets the player discard one product after a
 * question. RefreshStorageGrid rebuilds the labels and the grid from StorageView, and the ID text
 * it writes in the last column is the only link from a grid row back to a stored product. The
 * discard reads that ID, compares the product with the world again, asks, runs DiscardStock and
 * then rebuilds the grid. A row with an empty ID stands for no product, and both click handlers
 * rely on that.
 */
#include "development/form_storage.h"

#include <QPalette>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/sw_string_grid.h"
#include "engine/commands/warehouse_commands.h"
#include "engine/views/storage_view.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/screen_host.h"

TForm_storage* Form_storage = nullptr;

namespace {

constexpr int StorageClientWidth = 640;
constexpr int StorageClientHeight = 430;
constexpr int ItemColumn = 0;
constexpr int StockColumn = 1;
constexpr int IdColumn = 2;
// Item, stock and ID together take 440, which fits inside the grid's width of 446.
constexpr int ColumnWidths[] = {320, 70, 50};
constexpr TColor StorageHeaderColour = 0x00301808;
constexpr TColor StorageTextColour = 0x00E0E0E0;
constexpr TColor StorageValueColour = 0x0060E0FF;

constexpr TControlStyle kStorageText{"Arial", 9, fsNone, StorageTextColour};
constexpr TControlStyle kStorageValue{"Arial", 10, fsBold, StorageValueColour};
constexpr TControlStyle kStorageTitle{"Arial", 10, fsBold, clWhite};

// The Discard button starts hidden, because no product has been chosen when the screen opens.
constexpr TControlSpec kStorageLayout[] = {
    // kind       name           parent left top  w    h   caption  style
    {ckPanel, "Panel_header", "", 0, 0, StorageClientWidth, 44, "", {.color = StorageHeaderColour}},
    {ckKxScreenHeadingOnDark, "Label_title", "Panel_header", 12, 10, 300, 24, "Warehouse",
     kStorageTitle},
    {ckBMPButton, "BMPButton1", "", 8, 54, 78, 25, "Discard", kHiddenStyle,
     Member<&TForm_storage::BMPButton1>, Click<&TForm_storage::BMPButton1Click>},
    {ckswStringGrid, "StorageGrid1", "", 8, 86, 446, 332, "", fsArial10,
     Member<&TForm_storage::StorageGrid1>, Click<&TForm_storage::StorageGrid1Click>},
    {ckLabel, "Label_total", "", 468, 86, 164, 16, "Total Storage space", kStorageText},
    {ckLabel, "LBL_max_storage", "", 468, 104, 164, 18, "0", kStorageValue,
     Member<&TForm_storage::LBL_max_storage>},
    {ckLabel, "Label_left", "", 468, 136, 164, 16, "Storage left", kStorageText},
    {ckLabel, "LBL_storage", "", 468, 154, 164, 18, "0", kStorageValue,
     Member<&TForm_storage::LBL_storage>},
    {ckLabel, "Label3", "", 468, 190, 164, 16, "Software units: 0", kStorageText,
     Member<&TForm_storage::Label3>},
    {ckLabel, "Label2", "", 468, 210, 164, 16, "Hardware units: 0", kStorageText,
     Member<&TForm_storage::Label2>},
    {ckBMPButton, "BMPButton2", "", 468, 393, 78, 25, "Close", kCancelStyle,
     Member<&TForm_storage::BMPButton2>, Click<&TForm_storage::BMPButton2Click>},
};

} // namespace

TForm_storage::TForm_storage(TWorld& world) : TForm("Form_storage", "Storage"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(StorageClientWidth, StorageClientHeight);
    setAutoFillBackground(true);
    QPalette colours = palette();
    // QColor takes red, green, blue, so this is the dark blue that a TColor would write as
    // 0x00402010.
    colours.setColor(QPalette::Window, QColor(0x10, 0x20, 0x40));
    setPalette(colours);
    BuildControls(*this, kStorageLayout);
    StorageGrid1->SetColCount(3);
    StorageGrid1->SetFixedRows(1);
    StorageGrid1->SetFixedCols(0);
    StorageGrid1->SetDefaultRowHeight(20);
    StorageGrid1->SetColumnWidths(ColumnWidths);
    // A click on any cell marks its whole row; the handlers look at the row alone and ignore the
    // column.
    StorageGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
}

std::span<const TControlSpec> TForm_storage::Layout() const
{
    return kStorageLayout;
}

void TForm_storage::FormShow()
{
    RefreshStorageGrid();
}

void TForm_storage::RefreshStorageGrid()
{
    const TStorageView view = StorageView(world_);
    LBL_storage->SetCaption(view.LBL_storage);
    LBL_max_storage->SetCaption(view.LBL_max_storage);
    Label3->SetCaption(view.Label3);
    Label2->SetCaption(view.Label2);
    // After a rebuild the selected row may hold another product, so the player has to choose again
    // before Discard is offered.
    BMPButton1->hide();
    TswStringGrid& grid = *StorageGrid1;
    // One row for the headings and one blank row at the end. Three products give five rows: 0 the
    // headings, 1 to 3 the products, 4 blank. An empty warehouse still has a blank row below the
    // fixed one.
    grid.SetRowCount(static_cast<int>(view.Rows.size()) + 2);
    grid.SetCells(ItemColumn, 0, "Item");
    grid.SetCells(StockColumn, 0, "Stock");
    grid.SetCells(IdColumn, 0, "ID");
    for (int row = 1; row < grid.RowCount(); ++row) {
        // Grid row 1 shows view.Rows[0]. Rows past the last product are written as empty text,
        // which clears what an earlier, longer list left there and marks them as no product.
        const bool filled = row <= static_cast<int>(view.Rows.size());
        grid.SetCells(ItemColumn, row, filled ? view.Rows[row - 1].Item : "");
        grid.SetCells(StockColumn, row, filled ? view.Rows[row - 1].Stock : "");
        grid.SetCells(IdColumn, row, filled ? view.Rows[row - 1].Id : "");
    }
}

void TForm_storage::StorageGrid1Click()
{
    const int row = StorageGrid1->Row();
    // The heading row fails the first test and the blank last row fails the ID test.
    if (row >= 1 && row < StorageGrid1->RowCount() && !StorageGrid1->Cells(IdColumn, row).empty())
        BMPButton1->show();
    BMPButton1->Showall();
}

// Checks the row again by itself instead of relying on the state of the button, since the
// selection may have moved since it was shown.
void TForm_storage::BMPButton1Click()
{
    const int row = StorageGrid1->Row();
    if (row < 1 || row >= StorageGrid1->RowCount())
        return;
    const std::string id = StorageGrid1->Cells(IdColumn, row);
    // Has to come before std::stoi, which throws on empty text.
    if (id.empty())
        return;
    // The screen stays open across turns: a row whose record now holds
    // another product is shown afresh instead of discarded.
    if (StorageItemText(world_, std::stoi(id)) != StorageGrid1->Cells(ItemColumn, row)) {
        RefreshStorageGrid();
        return;
    }
    if (!ShowBox(DiscardQuestionHeader,
                 DiscardQuestionText(StorageGrid1->Cells(ItemColumn, row),
                                     StorageGrid1->Cells(StockColumn, row)),
                 true, true))
        return;
    // The engine decides whether the stock may go; a refusal is shown for two seconds.
    const TCommandResult result = DiscardStock(world_, std::stoi(id));
    if (!result.Ok)
        ShowNotice(world_.Run, result.Caption, result.Text, 2000);
    // Done after a refusal too, so the grid shows the world as it is now. The desktop follows
    // because its figures lie outside this form.
    RefreshStorageGrid();
    RefreshDesktop();
}

void TForm_storage::BMPButton2Click()
{
    Close();
}
