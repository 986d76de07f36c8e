#pragma once
// The buildings page: each building's level with the price of its next
// level and the button that starts its construction, and the four
// facilities that are set up or upgraded on the spot. It also speeds up a
// running construction for the task pop-up.

#include <array>
#include <cstdint>
#include <span>

#include "engine/commands/building_commands.h"
#include "platform/layout.h"

class TDesktopShell;
class TPanel;
class TLabel;
class TListBox;
struct TWorld;

class TBuildingsPage {
public:
    static std::span<const TControlSpec> Layout();

    TBuildingsPage(TWorld& world, TDesktopShell& shell);

    // In TBuilding order: LB_hq, lb_fac, lb_wh, lb_of, lb_research, lb_pub,
    // lb_pf, lb_cf.
    std::array<TListBox*, BuildingCount> ListBoxes{};
    // In TBuilding order: dxButton_upgrade_hq, dxButton_upgrade_fac,
    // dxButton_upgrade_wh, dxButton_upgrade_of, BMPButton44, BMPButton78,
    // BMPButton47 (the chip center has none).
    std::array<QWidget*, BuildingCount - 1> BuildingButtons{};
    // In TFacility order: LBL_Gamecenter, Label34, lbl_hw_setup, LBL_setup_Pack.
    std::array<TLabel*, FacilityCount> FacilityLabels{};
    // dxButton_setup_sw, dxButton22, dxButton_setup_hw, dxButton_setup_Pack.
    std::array<QWidget*, FacilityCount> FacilityButtons{};

    // Fills and shows the page.
    void RefreshBuildingsPage();
    // A building's button: asks, then starts its construction.
    void ConstructionClick(TBuilding building);
    // A facility's button: asks, then sets up its next level.
    void FacilityClick(TFacility facility);
    // "Speed up the building process" for the task in the slot.
    void Speedupbuilding1Click(int32_t slot);

private:
    // The lists, labels and buttons from the game, the page left where it is.
    void FillBuildingsPage();

    TDesktopShell& shell_;
    TWorld& world_;
    // The desktop's own controls this part shows and hides.
    TPanel* Panel_buildings = nullptr;
};
