#pragma once
// The new platform form: a console designed from the current chips on one
// screen, its unit cost and design score, started as a platform project.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/views/new_platform_view.h"
#include "platform/form.h"

class TBMPButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TStringGrid;
struct TWorld;

class TForm_newplatform : public TForm {
    Q_OBJECT
public:
    explicit TForm_newplatform(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    void FillChipGrid(bool refill);
    void ComputePlatformCostAndScore();
    // The design the choices hold.
    TNewPlatformDesign Design() const;

    void dxButton1Click(); // "Start project"
    void dxButton2Click(); // "Cancel"
    void dxButton3Click(); // "Find"
    void CpugridHeadClick(int column);
    void ComboCpuChange();

    int32_t NewPlatformUnitCost = 0;
    int32_t NewPlatformScore = 0;

    TEdit* Edit1;
    TComboBox* ComboLeader;
    TLabel* LBL_leader;
    TComboBox* ComboCpu;
    TComboBox* ComboCpu2;
    TComboBox* ComboGpu;
    TComboBox* ComboSpu;
    TComboBox* ComboRam;
    TCheckBox* CheckBox1; // "Bundle Controller"
    TCheckBox* CheckBox2; // "Bundle Game"
    TCheckBox* CheckBox3; // "CPUs"
    TCheckBox* CheckBox4; // "GPUs"
    TCheckBox* CheckBox5; // "SPUs"
    TStringGrid* Cpugrid;
    TLabel* LBL_cost;
    TLabel* LBL_score;
    TBMPButton* dxButton1;
    TBMPButton* dxButton2;
    TBMPButton* dxButton3;

protected:
    void FormShow() override;

private:
    TWorld& world_;
    int32_t Leader() const;
    void ShowGrid();

    std::vector<std::array<std::string, 4>> rows_;
    int sortColumn_ = 1;
    bool sortAscending_ = true;
};

extern TForm_newplatform* Form_newplatform;
