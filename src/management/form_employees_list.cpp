// The interview form's older job-market list: the filter bar, the sortable
// list filled from the core view, the person being looked at and the
// person of interest, and the "Hire" that interviews him.

#include <QTextCursor>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/sw_string_grid.h"
#include "engine/views/hiring_view.h"
#include "management/form_employees.h"
#include "management/hiring_screen_parts.h"
#include "model/hiring_state.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/rich_edit.h"

namespace {

// The grid is the link from a row back to a person: SelectedPerson parses the Employees index out
// of this column, so it must hold the number the core view puts there.
constexpr int IdColumn = 4;
constexpr int ColumnWidths[JobMarketColumns] = {170, 100, 140, 100, 50};
constexpr int MaxLevel = 9;

} // namespace

void TForm_employees::SetUpJobMarketList()
{
    for (const char* area : JobMarketAreas)
        ComboBox1->Items().Add(area);
    for (const char* skill : JobMarketSkills)
        ComboBox2->Items().Add(skill);
    for (int level = 1; level <= MaxLevel; ++level)
        ComboBox3->Items().Add(std::to_string(level));
    for (const char* rating : JobMarketRatings)
        ComboBox4->Items().Add(rating);
    for (TComboBox* list : {ComboBox1, ComboBox2, ComboBox3, ComboBox4})
        list->SetItemIndex(0);
    ComboBox3->setEnabled(false); // skill "Any"
    RichEdit1->setReadOnly(true);
    RichEdit2->setReadOnly(true);

    swStringGrid1->SetColCount(JobMarketColumns);
    swStringGrid1->SetRowCount(1);
    for (int col = 0; col < JobMarketColumns; ++col) {
        swStringGrid1->SetCells(col, 0, JobMarketHeadings[col]);
        swStringGrid1->SetColWidths(col, ColumnWidths[col]);
    }
    swStringGrid1->Refresh();
    swStringGrid1->PopupMenu = PopupMenu1;
}

void TForm_employees::ComboBox1Change()
{
    // Some areas call for another skill than the one showing. In that case ComboBox2Change is run
    // to bring the level box in step and fill the list, and the early return avoids filling it a
    // second time.
    const int skill = JobMarketSkillForArea(ComboBox1->ItemIndex(), ComboBox2->ItemIndex());
    if (skill != ComboBox2->ItemIndex()) {
        ComboBox2->SetItemIndex(skill);
        ComboBox2Change(); // refills
        return;
    }
    FillJobMarketGrid();
}

void TForm_employees::ComboBox2Change()
{
    // A combo box with nothing selected reports -1, which this comparison also takes as "Any". The
    // level then goes back to the first entry, so a level picked earlier does not go on filtering.
    const bool any = ComboBox2->ItemIndex() <= jmsAny;
    if (any)
        ComboBox3->SetItemIndex(0);
    ComboBox3->setEnabled(!any);
    FillJobMarketGrid();
}

void TForm_employees::ComboBox3Change()
{
    FillJobMarketGrid();
}

void TForm_employees::ComboBox4Change()
{
    FillJobMarketGrid();
}

void TForm_employees::FillJobMarketGrid()
{
    // With nothing selected, -1 is raised to 0, the first entry. Level is a number rather than an
    // index: the entries start at "1", so index 4 gives level 5.
    TJobMarketFilter filter;
    filter.Area = std::max(ComboBox1->ItemIndex(), 0);
    filter.Skill = std::max(ComboBox2->ItemIndex(), 0);
    filter.Level = std::max(ComboBox3->ItemIndex(), 0) + 1;
    filter.Rating = std::max(ComboBox4->ItemIndex(), 0);
    // The leading :: calls the core's free function; without it the name would find this method.
    const std::vector<TJobMarketRow> rows = ::FillJobMarketGrid(world_, filter);
    TswStringGrid& grid = *swStringGrid1;
    // A grid keeps one row under its heading even when nobody is listed.
    grid.SetRowCount(std::max(static_cast<int>(rows.size()), 2));
    // When only the heading came back, the loop below writes nothing, and row 1 would go on
    // showing the person of the previous filter.
    for (int col = 0; col < JobMarketColumns; ++col)
        grid.SetCells(col, 1, "");
    // Row 0 of the result is the heading, which SetUpJobMarketList has already written.
    for (size_t row = 1; row < rows.size(); ++row)
        for (int col = 0; col < JobMarketColumns; ++col)
            grid.SetCells(col, static_cast<int>(row), rows[row][static_cast<size_t>(col)]);
    // New rows arrive in the core's order, so the last sort is applied again without flipping its
    // direction. Until a heading is clicked, sortColumn_ is -1 and that order stands.
    if (sortColumn_ >= 0) {
        grid.SortType = IsIntegerText(grid.Cells(sortColumn_, 1)) ? stInteger : stString;
        grid.SortByColumn(sortColumn_, sortAscending_);
    }
    grid.Refresh();
    grid.SetRow(1);
    // Shows the profile of the person now in row 1, who may differ from the one shown before the
    // refill.
    swStringGrid1Click();
}

int32_t TForm_employees::SelectedPerson() const
{
    const int row = swStringGrid1->Row();
    // Row 0 is the heading and names nobody.
    if (row < 1 || row >= swStringGrid1->RowCount())
        return 0;
    const std::string id = swStringGrid1->Cells(IdColumn, row);
    return IsIntegerText(id) ? std::stoi(id) : 0;
}

void TForm_employees::swStringGrid1Click()
{
    const int32_t person = SelectedPerson();
    WriteProfile(*RichEdit1, person > 0 ? ShowEmployeeProfile(world_, person) : TProfile{});
    RichEdit1->moveCursor(QTextCursor::Start); // the profile from its name on
}

void TForm_employees::swStringGrid1HeadClick(int col)
{
    if (col < 0 || col >= JobMarketColumns)
        return;
    sortColumn_ = col;
    // The flag starts false, so the first click on a heading sorts ascending.
    sortAscending_ = !sortAscending_;
    swStringGrid1->SortType = IsIntegerText(swStringGrid1->Cells(col, 1)) ? stInteger : stString;
    swStringGrid1->SortByColumn(col, sortAscending_);
    // The selected row may hold another person after sorting, so the profile is shown anew.
    swStringGrid1Click();
}

void TForm_employees::dxButton1Click()
{
    const int32_t person = SelectedPerson();
    if (person == 0)
        return;
    // Records the choice without starting the interview; But_hireClick does that later.
    world_.Program.Hiring.InterviewCandidate = person;
    WriteProfile(*RichEdit2, ShowEmployeeProfile(world_, person));
    RichEdit2->moveCursor(QTextCursor::Start);
}

// Interviews the recorded person of interest, not the row selected in the list.
void TForm_employees::But_hireClick()
{
    StartInterview();
}

void TForm_employees::Hire1Click()
{
    // Here the selected row becomes the candidate first; without a person in it, the earlier
    // candidate is kept.
    if (const int32_t person = SelectedPerson(); person > 0)
        world_.Program.Hiring.InterviewCandidate = person;
    StartInterview();
}
