/*
 * Runs a one-screen form on which the player picks chips, memory, bundles and a leader and starts
 * a platform project. FormShow fills the lists, and after that a changed choice leads to
 * ComputePlatformCostAndScore, which gathers the controls through Design and shows the resulting
 * estimate. The chip table is for reference: its rows are kept in rows_, filtered by three tick
 * boxes and sorted by header clicks, and they do not feed the design. "Start project" hands the
 * same Design to StartNewPlatformProject, which accepts it or returns the text of a refusal.
 */
#include "development/form_newplatform.h"

#include <QHeaderView>

#include "controls/widgets/bmp_button.h"
#include "engine/commands/new_platform_commands.h"
#include "engine/database/game_database.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/screen_host.h"
#include "platform/string_grid.h"

TForm_newplatform* Form_newplatform = nullptr;

namespace {

constexpr int NewPlatformClientWidth = 720;
constexpr int NewPlatformClientHeight = 470;
constexpr int NewPlatformGridRowHeight = 17;
// Column widths in the order of the header in ShowGrid. They add up to 190 + 80 + 70 + 50 = 390,
// which leaves 30 of the grid's 420 pixels free.
constexpr std::array<int, 4> GridWidths = {190, 80, 70, 50};

constexpr TControlStyle kNewPlatformHeading{"Arial", 10, fsBold};
constexpr TControlStyle kNewPlatformText{"Arial", 9};
constexpr TControlStyle kNewPlatformBold{"Arial", 9, fsBold};

// A row with a Member entry fills that field of the form when the controls are built; rows without
// one, such as "Label1", are fixed text the code never touches again. Only some handlers are named
// here, the others are attached in the constructor.
constexpr TControlSpec kNewPlatformLayout[] = {
    // kind        name        parent left top  w    h   caption  style
    {ckLabel, "Label1", "", 16, 16, 104, 18, "Platform Name :", kNewPlatformBold},
    {ckEdit, "Edit1", "", 124, 13, 200, 22, "", kNewPlatformText,
     Member<&TForm_newplatform::Edit1>},
    {ckLabel, "Label2", "", 16, 48, 104, 18, "Team leader :", kNewPlatformBold},
    {ckLabel, "LBL_leader", "", 124, 48, 110, 18, "None", kNewPlatformText,
     Member<&TForm_newplatform::LBL_leader>},
    {ckBMPButton, "dxButton3", "", 246, 44, 78, 25, "Find", kPlainStyle,
     Member<&TForm_newplatform::dxButton3>, Click<&TForm_newplatform::dxButton3Click>},
    {ckComboBox, "ComboLeader", "", 124, 74, 200, 22, "", kNewPlatformText,
     Member<&TForm_newplatform::ComboLeader>},
    {ckCheckBox, "CheckBox1", "", 16, 108, 150, 20, "Bundle Controller", kNewPlatformText,
     Member<&TForm_newplatform::CheckBox1>},
    {ckCheckBox, "CheckBox2", "", 170, 108, 150, 20, "Bundle Game", kNewPlatformText,
     Member<&TForm_newplatform::CheckBox2>},
    {ckLabel, "Label3", "", 344, 16, 110, 18, "CPU :", kNewPlatformBold},
    {ckComboBox, "ComboCpu", "", 456, 13, 200, 22, "", kNewPlatformText,
     Member<&TForm_newplatform::ComboCpu>,
     On<&TComboBox::OnChange, &TForm_newplatform::ComboCpuChange>},
    {ckLabel, "Label4", "", 344, 44, 110, 18, "CPU 2:", kNewPlatformBold},
    {ckComboBox, "ComboCpu2", "", 456, 41, 200, 22, "", kNewPlatformText,
     Member<&TForm_newplatform::ComboCpu2>},
    {ckLabel, "Label5", "", 344, 72, 110, 18, "GPU : (graphics)", kNewPlatformBold},
    {ckComboBox, "ComboGpu", "", 456, 69, 200, 22, "", kNewPlatformText,
     Member<&TForm_newplatform::ComboGpu>},
    {ckLabel, "Label6", "", 344, 100, 110, 18, "SPU : (Sound) ", kNewPlatformBold},
    {ckComboBox, "ComboSpu", "", 456, 97, 200, 22, "", kNewPlatformText,
     Member<&TForm_newplatform::ComboSpu>},
    {ckLabel, "Label7", "", 344, 128, 110, 18, "Ram : (Memory) ", kNewPlatformBold},
    {ckComboBox, "ComboRam", "", 456, 125, 200, 22, "", kNewPlatformText,
     Member<&TForm_newplatform::ComboRam>},
    {ckCheckBox, "CheckBox3", "", 16, 150, 70, 20, "CPUs", kNewPlatformText,
     Member<&TForm_newplatform::CheckBox3>},
    {ckCheckBox, "CheckBox4", "", 90, 150, 70, 20, "GPUs", kNewPlatformText,
     Member<&TForm_newplatform::CheckBox4>},
    {ckCheckBox, "CheckBox5", "", 164, 150, 70, 20, "SPUs", kNewPlatformText,
     Member<&TForm_newplatform::CheckBox5>},
    {ckStringGrid, "Cpugrid", "", 16, 176, 420, 236, "", kNewPlatformText,
     Member<&TForm_newplatform::Cpugrid>},
    {ckLabel, "LBL_cost", "", 456, 190, 250, 18, "", kNewPlatformHeading,
     Member<&TForm_newplatform::LBL_cost>},
    {ckLabel, "Label8", "", 456, 224, 250, 18, "Hardware design score :", kNewPlatformBold},
    {ckLabel, "LBL_score", "", 456, 246, 250, 18, "", kNewPlatformHeading,
     Member<&TForm_newplatform::LBL_score>},
    {ckBMPButton, "dxButton1", "", 540, 430, 78, 25, "Start project", kPlainStyle,
     Member<&TForm_newplatform::dxButton1>, Click<&TForm_newplatform::dxButton1Click>},
    {ckBMPButton, "dxButton2", "", 628, 430, 78, 25, "Cancel", kCancelStyle,
     Member<&TForm_newplatform::dxButton2>, Click<&TForm_newplatform::dxButton2Click>},
};

// The key of the chosen item; 0 for none.
int32_t ChosenPlatformKey(const TComboBox& box)
{
    // The key is the one Fill stored with the item, not its place in the list, so the lists can be
    // reordered without changing what a choice means.
    return static_cast<int32_t>(box.ItemData(box.ItemIndex()));
}

// Clearing the list drops the selection too, so a caller has to set the item index again
// afterwards.
void Fill(TComboBox& box, const std::vector<TKeyedItem>& items)
{
    box.Items().Clear();
    for (const TKeyedItem& item : items)
        box.AddItem(item.Text, item.Key);
}

// These items carry no key, so a choice from such a list has to be read by its position.
void Fill(TComboBox& box, const std::vector<std::string>& items)
{
    box.Items().Clear();
    for (const std::string& item : items)
        box.Items().Add(item);
}

} // namespace

TForm_newplatform::TForm_newplatform(TWorld& world)
    : TForm("Form_newplatform", "Create New Platform"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsSingle);
    SetPosition(TPosition::poMainFormCenter);
    resize(NewPlatformClientWidth, NewPlatformClientHeight);
    BuildControls(*this, kNewPlatformLayout);

    Edit1->SetMaxLength(25);
    for (TComboBox* box : {ComboLeader, ComboCpu, ComboCpu2, ComboGpu, ComboSpu, ComboRam})
        box->SetStyle(csDropDownList);
    // Ticked before the OnClick handlers are attached below, so this cannot start a FillChipGrid
    // while the form is still being built.
    for (TCheckBox* box : {CheckBox3, CheckBox4, CheckBox5})
        box->SetChecked(true);
    Cpugrid->SetFixedRows(1);
    Cpugrid->SetColCount(4);
    Cpugrid->SetDefaultRowHeight(NewPlatformGridRowHeight);

    // ComboCpu is left out because its layout row already names ComboCpuChange, which recomputes
    // the estimate as well.
    for (TComboBox* box : {ComboCpu2, ComboGpu, ComboSpu, ComboRam})
        box->OnChange = [this] { ComputePlatformCostAndScore(); };
    // The leader's key doubles as the index into Employees, with 0 kept for no leader.
    ComboLeader->OnChange = [this] {
        LBL_leader->SetCaption(Leader() == 0 ? "None" : world_.Employees[Leader()].Name.Str());
    };
    for (TCheckBox* box : {CheckBox1, CheckBox2})
        box->OnClick = [this] { ComputePlatformCostAndScore(); };
    // The filters pass false so that only the table is rebuilt and the chips already chosen stay
    // selected.
    for (TCheckBox* box : {CheckBox3, CheckBox4, CheckBox5})
        box->OnClick = [this] { FillChipGrid(false); };
    connect(Cpugrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { CpugridHeadClick(column); });
}

std::span<const TControlSpec> TForm_newplatform::Layout() const
{
    return kNewPlatformLayout;
}

void TForm_newplatform::FormShow()
{
    CheckBox1->SetChecked(false);
    CheckBox2->SetChecked(false);
    Fill(*ComboLeader, LeaderChoiceItems(world_));
    ComboLeader->SetItemIndex(0);
    LBL_leader->SetCaption("None");
    ComboRam->SetItemIndex(0);
    FillChipGrid(true);
    // The first entry counts as no choice, as the test in ComboCpuChange shows. With no main CPU
    // the second CPU box must start out disabled.
    for (TComboBox* box : {ComboCpu, ComboCpu2, ComboGpu, ComboSpu})
        box->SetItemIndex(0);
    ComboCpu2->setEnabled(false);
    // FillChipGrid has already computed an estimate, but before the selections were set to the
    // first entry, so it has to be done again.
    ComputePlatformCostAndScore();
}

int32_t TForm_newplatform::Leader() const
{
    return ChosenPlatformKey(*ComboLeader);
}

TNewPlatformDesign TForm_newplatform::Design() const
{
    TNewPlatformDesign design;
    design.MainCpu = ChosenPlatformKey(*ComboCpu);
    design.SecondCpu = ChosenPlatformKey(*ComboCpu2);
    design.Gpu = ChosenPlatformKey(*ComboGpu);
    design.Spu = ChosenPlatformKey(*ComboSpu);
    // The memory list has no keys, so the grade is the position in the list, while the chips above
    // go by key.
    design.RamGrade = ComboRam->ItemIndex();
    design.BundleController = CheckBox1->Checked();
    design.BundleGame = CheckBox2->Checked();
    return design;
}

// Rebuilds the table from the filter boxes and, when refill is true, the choice lists too. A
// refill loses the chip selections, so the caller must set them afterwards, as FormShow does; only
// the memory choice is carried over here.
void TForm_newplatform::FillChipGrid(bool refill)
{
    rows_ = ChipGridRows(world_, CheckBox3->Checked(), CheckBox4->Checked(), CheckBox5->Checked());
    // Column 1 ascending is taken as the current order, so a first click on "Speed Index" turns it
    // to descending, while a click on another column starts ascending.
    sortColumn_ = 1;
    sortAscending_ = true;
    ShowGrid();
    if (refill) {
        Fill(*ComboCpu, ChipChoiceItems(world_, 1));
        Fill(*ComboCpu2, ChipChoiceItems(world_, 1));
        Fill(*ComboGpu, ChipChoiceItems(world_, 2));
        Fill(*ComboSpu, ChipChoiceItems(world_, 4));
        // Read before Fill empties the list. An index of 3 is put back as 3, while -1, meaning
        // nothing was selected, becomes 1, the second entry.
        const int ram = ComboRam->ItemIndex();
        Fill(*ComboRam, RamChoiceItems(world_.Run));
        ComboRam->SetItemIndex(ram < 0 ? 1 : ram);
    }
    ComputePlatformCostAndScore();
}

void TForm_newplatform::ShowGrid()
{
    // One row more than the data, for the header: 12 chips give 13 grid rows, and rows_[0] lands
    // in grid row 1. The grid takes the column first, rows_ the row first.
    Cpugrid->SetRowCount(static_cast<int>(rows_.size()) + 1);
    const std::array<const char*, 4> header = {"CPU name", "Speed Index", "Price", "Type"};
    for (int col = 0; col < 4; ++col) {
        Cpugrid->SetCells(col, 0, header[static_cast<size_t>(col)]);
        Cpugrid->SetColWidths(col, GridWidths[static_cast<size_t>(col)]);
    }
    for (size_t row = 0; row < rows_.size(); ++row)
        for (int col = 0; col < 4; ++col)
            Cpugrid->SetCells(col, static_cast<int>(row) + 1, rows_[row][static_cast<size_t>(col)]);
    Cpugrid->Refresh();
}

void TForm_newplatform::CpugridHeadClick(int column)
{
    // Compared with the old column before that is overwritten. From column 1, a click on column 2
    // sorts it ascending and a second click on it descending.
    sortAscending_ = column == sortColumn_ ? !sortAscending_ : true;
    sortColumn_ = column;
    SortChipRows(rows_, column, sortAscending_);
    ShowGrid();
}

void TForm_newplatform::ComputePlatformCostAndScore()
{
    // The leading :: picks the free function. Without it the method of the same name would hide
    // that function and the call would not compile.
    const TNewPlatformEstimate estimate = ::ComputePlatformCostAndScore(world_, Design());
    NewPlatformUnitCost = estimate.UnitCost;
    NewPlatformScore = estimate.Score;
    LBL_cost->SetCaption(estimate.CostLine);
    LBL_score->SetCaption(estimate.ScoreLine);
}

void TForm_newplatform::ComboCpuChange()
{
    const bool chosen = ComboCpu->ItemIndex() > 0;
    // Without a main CPU there can be no second one, so its choice is cleared before the estimate
    // reads the design.
    if (!chosen)
        ComboCpu2->SetItemIndex(0);
    ComboCpu2->setEnabled(chosen);
    ComputePlatformCostAndScore();
}

void TForm_newplatform::dxButton3Click()
{
    FillChipGrid(false);
}

void TForm_newplatform::dxButton1Click()
{
    int32_t slot = 0;
    const TCommandResult result = StartNewPlatformProject(
        world_, Design(), Edit1->Text(), Leader(), world_.Database.List_games.RowCount(), slot);
    // A refusal leaves the form open with the choices intact, so the player can correct them and
    // try again.
    if (!result.Ok) {
        // These two refusals stay up for 7 seconds instead of 4. They are recognised by their
        // exact caption, spelling included, so a caption changed in the command must be changed
        // here too.
        const bool leaderNotice =
            result.Caption == "No Team Manager choosen" || result.Caption == "Platform complexity";
        ShowNotice(world_.Run, result.Caption, result.Text, leaderNotice ? 7000 : 4000);
        return;
    }
    RefreshDesktop();
    const bool answeredYes =
        ShowDialogBox("Assign Employees",
                      "To finish project faster you need to assign Additional Employess to this "
                      "project.\r\nAssign employees now ?",
                      true);
    // Only a no brings up the reminder; the form closes after either answer.
    if (!answeredYes)
        ShowNotice(world_.Run, "Assign Employees",
                   "Remember to assign employess to project for faster completion\r\nYou can "
                   "assign employees by right clicking on the project in the \"current task\" box",
                   9000);
    Close();
}

void TForm_newplatform::dxButton2Click()
{
    Close();
}
