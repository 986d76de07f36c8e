#pragma once
// The "Sales Charts" window: the best-selling games of last week in one
// region, optionally of one platform and one genre, in a hundred rows that
// are made once and refilled at every opening and change of a choice.

#include <array>

#include "platform/form.h"

struct TWorld;
class TComboBox;
class TLabel;
class TPanel;
class TScrollBox;

class TForm_salesCharts : public TForm {
    Q_OBJECT
public:
    explicit TForm_salesCharts(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    // Refills the chart; the positions are the selected items of the
    // platform and genre choices (0 = "All").
    void FillSalesChart(int platformChoice, int genreChoice);

    // A chart row and its cells: position, publisher, platform, genre,
    // title, last week's position and weeks on the market.
    struct TChartCells {
        TPanel* Row = nullptr;
        std::array<TPanel*, 7> Cells{};
    };
    const TChartCells& ChartRow(int position) const { return ChartCells[position - 1]; }

    TLabel* Label7;
    TComboBox* ComboBox1;
    TComboBox* ComboBox2;
    TComboBox* ComboBox3;
    TScrollBox* ScrollBox1;
    TPanel* Panel1;

protected:
    void FormShow() override;

private:
    void FormCreate();

    std::array<TChartCells, 100> ChartCells;
    TWorld& world_;
};

extern TForm_salesCharts* Form_salesCharts;

// Opens the sales chart (modeless), filled for the current week.
void ShowSalesCharts();
