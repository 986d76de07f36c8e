#pragma once
// The platform design wizard: the chip step (platform type and the four
// chips), the board step (its own object, on the container "dxContainer5")
// and the overview step (bundles, name and the commit that creates the
// platform project). One step shows at a time; the steps' pages keep their
// layouts and handlers in development/platform_wizard/.

#include <array>
#include <span>

#include "platform/form.h"

class TBMPButton;
class TdxContainer;
class TEdit;
class THwBoardStep;
class TLabel;
class TMxCheckBox;
class TMxComboBox;
class TRadioGroup;
class TStringGrid;
class TswStringGrid;
class TURLtransparantLabel;
struct TCommandResult;
struct TWorld;

class TForm_hw_design : public TForm {
    Q_OBJECT
public:
    explicit TForm_hw_design(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Resets the chip step for a new design and fills its grids.
    void ResetChipStep();
    // Asks for the design team and opens the wizard on its chip step; see
    // StartPlatformDesign.
    void StartDesign();

    // Chip step.
    void FillDesignChipGrids();
    void UpdateChipChoiceSummary();
    void GpugridClick();
    void CPU1gridClick();
    void CPU2gridClick();
    void sfxgridClick();
    void GridHeadClick(TswStringGrid& grid, int col);
    void RadioGroup1Click();
    void BMPButton6Click(); // "Clear"
    void BMPButton4Click(); // "Continue" to the board step
    void BMPButton2Click(); // every step's "Cancel": ask, then close

    // Overview step.
    void BMPButton7Click(); // the board step's "Continue": enter the overview
    void UpdatePlatformOverview();
    void BundleListChange(int list);
    void BundleListEnter(int list);
    void URLtransparantLabel1Click(); // open the game choice
    void StringGrid2Click();
    void StringGrid3Click();
    void BMPButton13Click(); // the game choice's "OK"
    void BMPButton11Click(); // the game choice's "Cancel"
    void BMPButton12Click(); // " X": remove the bundled game
    void BMPButton8Click();  // "Continue": create the platform project
    // The controller box's "OK" does nothing.
    void BMPButton10Click() {}

    // Chip step.
    TdxContainer* DxStartContainer;
    TRadioGroup* RadioGroup1;
    TLabel* Label23; // graphics chip
    TLabel* Label24; // primary CPU
    TLabel* Label25; // sound chip
    TLabel* Label28; // secondary CPU
    TLabel* Label32;
    TLabel* Label33;
    TLabel* Label34;
    TLabel* Label36;
    TswStringGrid* Gpugrid;
    TswStringGrid* CPU1grid;
    TswStringGrid* CPU2grid;
    TswStringGrid* sfxgrid;
    TBMPButton* BMPButton4;
    TBMPButton* BMPButton5;
    TBMPButton* BMPButton6;

    // Overview step.
    TdxContainer* dxContainer6;
    TdxContainer* dxContainer7;
    TdxContainer* dxContainer8;
    TdxContainer* dxCon_controller;
    TLabel* Label48;
    TLabel* Label49;
    TLabel* Label50;
    TLabel* Label52;
    TLabel* Label56;
    TLabel* Label57;
    TLabel* Label58;
    TLabel* Label60;
    TLabel* Label62;
    TLabel* Label68;
    TLabel* Label85;
    TLabel* Label87;
    TLabel* Label91;
    TLabel* Label93;
    TLabel* Label94;
    TLabel* Label95;
    TLabel* Label98;
    TLabel* Label101;
    TEdit* Edit1;
    std::array<TMxComboBox*, 8> BundleLists{};     // MxComboBox1..MxComboBox8
    std::array<TMxCheckBox*, 4> ControllerBoxes{}; // MxCheckBox1..MxCheckBox4
    std::array<TLabel*, 2> InternetCaptions{};     // the e-mail and browser captions
    TURLtransparantLabel* URLtransparantLabel1;
    TStringGrid* StringGrid2; // the player's games
    TStringGrid* StringGrid3; // the top games
    TBMPButton* BMPButton8;
    TBMPButton* BMPButton9;

    THwBoardStep* BoardStep() const { return board_; }

protected:
    void FormShow() override;
    void FormClose() override;

private:
    TWorld& world_;
    void ConnectChipStep();
    void ConnectOverviewStep();
    void ChooseChip(TswStringGrid& grid, int slot);
    void FillBundleGameGrids();
    // A command's refusal as the timed notice; true when it was done.
    bool Applied(const TCommandResult& result, int noticeMs);

    THwBoardStep* board_ = nullptr;
    // Set while the screen fills its lists, so their change handlers answer
    // only the player.
    bool copying_ = false;
};

extern TForm_hw_design* Form_hw_design;

// The desktop's "new platform": asks for the design team and opens the
// wizard on its chip step; without an idle team (or when the player picks
// none) the wizard does not open.
void StartPlatformDesign();
