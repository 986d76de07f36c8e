#pragma once
// The distribution screen: the player ticks the market regions a finished
// game is sold in, sees the release cost and the publisher's share of the
// sales, and pays with "OK". A panel repeats the desktop's market state and
// forecast per region.

#include <array>
#include <cstdint>

#include "engine/views/distribution_view.h"
#include "platform/form.h"

struct TWorld;
class TBMPButton;
class TdxCheckbox;
class TLabel;
class TURLtransparantLabel;

class Tform_releasegame : public TForm {
    Q_OBJECT
public:
    explicit Tform_releasegame(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Prepares the screen for the task's game without showing it; the
    // region boxes keep their ticks from the game before.
    void Prepare(int32_t project);
    // Recomputes share and cost from the ticked boxes and shows them.
    void UpdateDistributionCost();

    void FormShow() override { UpdateDistributionCost(); }
    void dxCheckbox1Click() { UpdateDistributionCost(); }
    void dxCheckbox2Click() { UpdateDistributionCost(); }
    void dxCheckbox3Click() { UpdateDistributionCost(); } // boxes 3 to 9
    void URLtransparantLabel1Click();                     // "Select all"
    void URLtransparantLabel2Click();                     // "Clear all"
    void BMPButton1Click();                               // "OK"

    int32_t DistributionProject = 0;
    int32_t DistributionShare = 0;
    int32_t DistributionCost = 0;
    bool DistributionReady = false;

    TLabel* Label2; // the game's title
    std::array<TdxCheckbox*, 9> RegionBoxes{};
    TLabel* Label6;         // cost
    TLabel* LBL_Procent;    // share
    TLabel* lbl_share_note; // what the share is made of
    std::array<TLabel*, 9> StateLabels{};
    std::array<TLabel*, 9> PrognosisLabels{};
    std::array<TLabel*, 2> EasternRegionNames{};
    TURLtransparantLabel* URLtransparantLabel1;
    TURLtransparantLabel* URLtransparantLabel2;
    TBMPButton* BMPButton1;

private:
    uint16_t TickedRegions() const;
    void TickRegions(uint16_t regions);

    TDistributionView view_;
    TWorld& world_;
};

extern Tform_releasegame* form_releasegame;

// Prepares and shows the screen modally for the task's game.
void ShowDistribution(int32_t project);
