#pragma once
// The platform sales report "Platforms": the platforms on the market with
// last week's sales, their totals and costs, the retired platforms, and
// pies of the five best sellers and of the world's sales by region.

#include "platform/form.h"

struct TWorld;
class TLabel;
class TPieChart;
class TswStringGrid;

class TForm_platforms : public TForm {
    Q_OBJECT
public:
    explicit TForm_platforms(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    void PLatformsgridHeadClick(int col);
    // Sorts whichever of the two lower grids was clicked.
    void PLatformsGrid2HeadClick(TswStringGrid& clicked, int col);

    TswStringGrid* PLatformsgrid;
    TswStringGrid* PLatformsGrid2;
    TswStringGrid* platformsgrid3;
    TPieChart* Series1;    // "Weekly top 5 sales"
    TPieChart* PieSeries1; // "Weekly world sales"

protected:
    void FormShow() override;

private:
    void SortOnHeadClick(TswStringGrid& grid, int col);

    // The header-click direction, shared by the three grids.
    bool sortAscending_ = false;
    TWorld& world_;
};

extern TForm_platforms* Form_platforms;

// Opens the platform report; closed first when it is showing, so every
// opening refills it.
void ShowPlatformSales();

// Sorts a report grid by a column as a header click does: as whole numbers
// when the column's first row holds one, else as text.
void SortReportGrid(TswStringGrid& grid, int col, bool ascending);
// Puts a view's rows under the headings and leaves one blank row below.
void FillReportGrid(TswStringGrid& grid, const std::vector<std::string>& headings,
                    const std::vector<std::vector<std::string>>& rows);
