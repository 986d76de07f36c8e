#include "controls/widgets/sw_string_grid.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "platform/cursors.h"

namespace {

constexpr int SortableGridRowHeight = 16;

// Shows the hourglass and stops the grid's repaints for the length of a
// sort; afterwards the grid repaints with its new rows and the screen shows
// the default cursor again, also when the sort ends in an exception.
class TSortingState {
public:
    explicit TSortingState(TStringGrid& grid) : grid_(grid)
    {
        Screen().SetCursor(crHourGlass);
        grid_.setUpdatesEnabled(false);
    }
    ~TSortingState()
    {
        grid_.setUpdatesEnabled(true);
        grid_.Refresh();
        Screen().SetCursor(crDefault);
    }
    TSortingState(const TSortingState&) = delete;
    TSortingState& operator=(const TSortingState&) = delete;

private:
    TStringGrid& grid_;
};

} // namespace

TswStringGrid::TswStringGrid(QWidget* parent, const std::string& name) : TStringGrid(parent, name)
{
    SetDefaultRowHeight(SortableGridRowHeight);
    // The title row only reports its clicks; it does not select a column.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->viewport()->installEventFilter(this);
}

void TswStringGrid::SortByColumn(int col, bool ascending)
{
    TGridSortOptions options;
    options.fixedRows = FixedRows();
    options.sortType = SortType;
    options.caseSensitive = CaseSensitive;
    if (OnCompare)
        options.custom = [this](const std::string& a, const std::string& b) {
            int compare = 0;
            OnCompare(a, b, compare);
            return compare;
        };
    TSortingState sorting(*this);
    SortGridRows(Table(), col, ascending, options);
    const std::function<void()>& sorted = ascending ? OnSortedAsc : OnSortedDesc;
    if (sorted)
        sorted();
}

void TswStringGrid::HeadClicked(int col)
{
    if (OnHeadClick)
        OnHeadClick(col);
}

void TswStringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    TStringGrid::mouseReleaseEvent(event);
    // Without a fixed row the title row is the first row of cells.
    const QPoint at = mapFromGlobal(event->globalPosition().toPoint());
    int col = -1;
    int row = -1;
    if (MouseToCell(at.x(), at.y(), col, row) && row == 0)
        HeadClicked(col);
}

bool TswStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonRelease &&
        FixedRows() > 0) {
        const auto* release = static_cast<QMouseEvent*>(event);
        const int section = horizontalHeader()->logicalIndexAt(release->position().toPoint());
        if (section >= 0)
            HeadClicked(section + FixedCols());
    }
    return TStringGrid::eventFilter(watched, event);
}
