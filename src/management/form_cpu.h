#pragma once
// The chip price report "CPU sales": the released CPUs, graphics and sound
// chips with speed, price and age, and this year's weekly price of the
// seven dearest chips listed.

#include <array>

#include "platform/form.h"

struct TWorld;
class TdxCheckbox;
class TLabel;
class TShape;
class Tsp_XYLine;
class Tsp_XYPlot;
class TswStringGrid;

class Tform_cpu : public TForm {
    Q_OBJECT
public:
    explicit Tform_cpu(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    void dxCheckbox1Click();
    void dxCheckbox2Click();
    void dxCheckbox3Click();
    void CpugridHeadClick(int col);
    void RefreshChipPrices();

    TswStringGrid* Cpugrid;
    Tsp_XYPlot* sp_XYPlot1;
    std::array<Tsp_XYLine*, 7> Lines{};
    std::array<TShape*, 7> Shapes{};
    std::array<TLabel*, 7> LegendLabels{};
    TdxCheckbox* dxCheckbox1; // "CPUs"
    TdxCheckbox* dxCheckbox2; // "GPUs"
    TdxCheckbox* dxCheckbox3; // "SPUs"

protected:
    void FormShow() override;

private:
    bool sortAscending_ = false;
    TWorld& world_;
};

extern Tform_cpu* form_cpu;

// Opens the chip price report; closed first when it is showing, so every
// opening refills it.
void ShowChipPrices();
