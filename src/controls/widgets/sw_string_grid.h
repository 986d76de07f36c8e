#pragma once
// TswStringGrid: a string grid that reports mouse releases over its title
// row and sorts its rows by one column as text, whole numbers or through
// OnCompare, ascending or descending, with blank rows kept at the bottom.
// While it sorts, the screen shows the hourglass and the grid does not
// repaint. A right click selects the cell under the mouse, as on every
// string grid.

#include <functional>
#include <string>

#include "controls/string_grid_sort.h"
#include "platform/layout.h"
#include "platform/string_grid.h"

class TswStringGrid : public TStringGrid {
    Q_OBJECT
public:
    explicit TswStringGrid(QWidget* parent, const std::string& name = {});

    bool CaseSensitive = false;
    SortTypeSet SortType = stString;
    // Stored with the screens; nothing reads it.
    std::string Filename = "TswStringGrid.txt";

    // Any mouse button released over a title cell, with its column.
    std::function<void(int col)> OnHeadClick;
    // The comparison of stCustomer sorts: compare starts at 0 and is what the
    // handler leaves in it.
    std::function<void(const std::string& s1, const std::string& s2, int& compare)> OnCompare;
    std::function<void()> OnSortedAsc;
    std::function<void()> OnSortedDesc;

    // Sorts the rows below the fixed rows by column col. Integer sorts never
    // fail on a cell without a number: such cells go after the numbers and
    // blank ones last. An exception of OnCompare passes to the caller, with
    // the cursor and drawing restored and no sorted event raised.
    virtual void SortByColumn(int col, bool ascending);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HeadClicked(int col);
};

inline constexpr TControlKind ckswStringGrid = ControlKindOf<TswStringGrid>("TswStringGrid");
