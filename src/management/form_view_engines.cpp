/*
 * Compares engines for one chosen platform in a window built from a control table. ShowViewEngines
 * calls FillEngines, which loads the platform list and the headings and ends in RefreshEngineGrid,
 * the step that writes the report rows. Picking a platform stores its key in the global
 * EngineViewPlatform and refreshes the grid again. A click on a heading only reorders the rows
 * already in the grid.
 */
#include "management/form_view_engines.h"

#include "controls/widgets/dx_button.h"
#include "controls/widgets/sw_string_grid.h"
#include "engine/views/engine_comparison_view.h"
#include "management/form_platforms.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"

TForm_view_engines* Form_view_engines = nullptr;
// Holds the platform's key from the combo box's item data, not its place in the list;
// RefreshEngineGrid treats zero and below as no choice.
int32_t EngineViewPlatform = 0;

namespace {

constexpr int ViewEnginesFormWidth = 660;
constexpr int ViewEnginesFormHeight = 520;

constexpr TControlStyle kViewEnginesHeading{"Arial", 14, fsBold};
constexpr TControlStyle kViewEnginesText{"Arial", 9};
constexpr TControlStyle kViewEnginesGrid{"Arial", 8};
constexpr TControlStyle kInfo{"Arial",
                              9,
                              fsBold,
                              0x00800000,
                              clDefault,
                              false,
                              false,
                              "Genre: the genres available now.\n"
                              "Best Competitor score: the best engine of a rival company.\n"
                              "Your engine score: your own engine.\n"
                              "NOR: Number of potential new engine releases by competitors the "
                              "next 2 years."};

// The button's right edge, 558 + 90 = 648, matches the grid's, 12 + 636 = 648, which leaves a
// margin of 12 in the form width of 660. Keep these in step when resizing.
constexpr TControlSpec kViewEnginesLayout[] = {
    // kind          name                   parent left top  w    h   caption  style
    {ckLabel, "Label1", "", 12, 8, 400, 26, "View Engines", kViewEnginesHeading},
    {ckLabel, "Label2", "", 12, 46, 100, 18, "View Platform :", kViewEnginesText},
    // Narrow enough that the blanks after a platform's name push its index
    // out of sight, wide enough for the longest names.
    {ckComboBox, "Comboengine_platform", "", 116, 43, 160, 22, "", kViewEnginesText,
     Member<&TForm_view_engines::Comboengine_platform>,
     On<&TComboBox::OnChange, &TForm_view_engines::Comboengine_platformChange>},
    {ckLabel, "Image1", "", 284, 46, 20, 18, "(?)", kInfo},
    {ckswStringGrid, "swStringGrid1", "", 12, 76, 636, 396, "", kViewEnginesGrid,
     Member<&TForm_view_engines::swStringGrid1>,
     On<&TswStringGrid::OnHeadClick, &TForm_view_engines::swStringGrid1HeadClick>},
    {ckdxButton, "dxButton1", "", 558, 484, 90, 26, "Close", AsCancel(kViewEnginesText),
     Member<&TForm_view_engines::dxButton1>, Click<&TForm_view_engines::dxButton1Click>},
};

} // namespace

TForm_view_engines::TForm_view_engines(TWorld& world)
    : TForm("Form_view_engines", "View Engines"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsSingle);
    SetPosition(TPosition::poMainFormCenter);
    resize(ViewEnginesFormWidth, ViewEnginesFormHeight);
    // Creates the controls and binds the member pointers, so it has to come before the lines below
    // that use them.
    BuildControls(*this, kViewEnginesLayout);
    // A list to choose from: an edit field would scroll to the end of the
    // chosen item and show its index instead of the name.
    Comboengine_platform->SetStyle(csDropDownList);
    swStringGrid1->SetColCount(4);
    // One row for the headings and one blank row until a report is filled in.
    swStringGrid1->SetRowCount(2);
    swStringGrid1->SetDefaultRowHeight(18);
    // The widths add up to 170 + 220 + 130 + 90 = 610, so 26 of the grid's 636 pixels stay free.
    swStringGrid1->SetColumnWidths({170, 220, 130, 90});
}

std::span<const TControlSpec> TForm_view_engines::Layout() const
{
    return kViewEnginesLayout;
}

void TForm_view_engines::FillEngines()
{
    Comboengine_platform->Items().Clear();
    // The key travels with the item, so the choice is later read from the item's data and not from
    // its text.
    for (const TKeyedItem& item : EnginePlatformItems(world_))
        Comboengine_platform->AddItem(item.Text, item.Key);
    Comboengine_platform->SetItemIndex(0);
    const auto& headings = EngineGridHeadings();
    // Written here as well because RefreshEngineGrid returns early when no platform is chosen, and
    // the grid would then have no headings.
    for (size_t col = 0; col < headings.size(); ++col)
        swStringGrid1->SetCells(static_cast<int>(col), 0, headings[col]);
    RefreshEngineGrid();
}

void TForm_view_engines::RefreshEngineGrid()
{
    if (EngineViewPlatform <= 0)
        return;
    FillReportGrid(*swStringGrid1, EngineGridHeadings(),
                   EngineGridRows(world_, EngineViewPlatform));
}

void TForm_view_engines::Comboengine_platformChange()
{
    const int index = Comboengine_platform->ItemIndex();
    // The first entry counts as no platform, and a negative index, with nothing selected, ends
    // here too. The rows on show are left alone.
    if (index <= 0) {
        EngineViewPlatform = 0;
        return;
    }
    EngineViewPlatform = static_cast<int32_t>(Comboengine_platform->ItemData(index));
    RefreshEngineGrid();
}

void TForm_view_engines::swStringGrid1HeadClick(int col)
{
    // One direction serves all columns and flips before the sort. It starts as false, so the first
    // click sorts ascending; a second click sorts descending, even when it falls on a different
    // column.
    sortAscending_ = !sortAscending_;
    SortReportGrid(*swStringGrid1, col, sortAscending_);
}

void TForm_view_engines::dxButton1Click()
{
    Close();
}

void ShowViewEngines()
{
    if (!Form_view_engines)
        return;
    // Filled before it is shown, so the window opens with current figures; the raise below brings
    // forward a window that was already open behind others.
    Form_view_engines->FillEngines();
    Form_view_engines->Show();
    Form_view_engines->raise();
}
