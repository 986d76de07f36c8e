/*
 * Shows the company's buildings and facilities and turns button clicks into commands on the world.
 * The constructor finds the controls by name and ties button positions to TBuilding and TFacility
 * values. Filling the page copies a fresh BuildingsView into the lists, labels and buttons, and
 * the building and facility handlers do so again after changing the world. Construction, facility
 * setup and speeding up each ask the player before their command runs.
 */
#include "desktop/pages/buildings_page.h"

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_button.h"
#include "desktop/desktop_rows.h"
#include "desktop/desktop_shell.h"
#include "desktop/pages/knowledge_page.h"
#include "engine/views/buildings_view.h"
#include "imaging/widgets/texture_panel.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/std_controls.h"

namespace {

constexpr const char* BuildingsPage = "Panel_buildings";
constexpr const char* Facilities = "EZTexturePanel_facilities";
constexpr int FacilityNoticeMs = 3000;
// The work taken off a running construction is this base plus a draw from
// world.Random.Next(SpeedUpSpread).
constexpr int32_t SpeedUpWork = 1500;
constexpr int32_t SpeedUpSpread = 400;

constexpr TColor BuildingsPageColour = 0x00402818;
constexpr TControlStyle kBuildingsTitle{"Arial", 12, fsBold, clWhite};
constexpr TControlStyle kCaption{"Arial", 9, fsBold, clWhite};
constexpr TControlStyle kList{"Courier New", 9, fsNone, clBlack, clWhite};
constexpr TControlStyle kBuildingsHeading{"Arial", 10, fsBold, 0x00800000};
constexpr TControlStyle kFacility{"Arial", 9, fsNone, clBlack};

// One row makes a label, a list and a button, set at different heights to line up with the 38
// pixel list. For top 32 the list covers 32 to 70, the label starts at 42 and the button at 38;
// the next row at 74 leaves a gap of 4. The kind is a parameter because the rows mix two button
// classes.
#define BUILDING_ROW(top, caption, caption_name, list, kind, button, button_caption)               \
    {ckLabel, caption_name, BuildingsPage, 10, top + 10, 200, 16, caption, kCaption},              \
        {ckListBox, list, BuildingsPage, 214, top, 320, 38, "", kList},                            \
    {                                                                                              \
        kind, button, BuildingsPage, 570, top + 6, 78, 25, button_caption, {}                      \
    }

#define FACILITY_ROW(top, label, button)                                                           \
    {ckLabel, label, Facilities, 10, top + 4, 520, 16, "", kFacility},                             \
    {                                                                                              \
        ckdxButton, button, Facilities, 552, top, 100, 25, "Setup", {}                             \
    }

// No row here names a member, so the constructor looks the controls up by name instead of binding
// this table. The chip center's label and list are hidden but must exist: the list is bound and
// filled like the others. Their place also overlaps the facilities panel, which starts at 334
// while the list runs from 326 to 364.
constexpr TControlSpec kBuildingsLayout[] = {
    // kind            name                  parent         left top  w    h   caption style
    {ckLabel, "Label_buildings_title", BuildingsPage, 10, 4, 400, 22, "New Buildings & upgrade",
     kBuildingsTitle},
    BUILDING_ROW(32, "Headquarter :", "Label_hq", "LB_hq", ckdxButton, "dxButton_upgrade_hq",
                 "Upgrade"),
    BUILDING_ROW(74, "Hardware Factory :", "Label_fac", "lb_fac", ckdxButton,
                 "dxButton_upgrade_fac", "Upgrade"),
    BUILDING_ROW(116, "Warehouse :", "Label_wh", "lb_wh", ckdxButton, "dxButton_upgrade_wh",
                 "Upgrade"),
    BUILDING_ROW(158, "Offices :", "Label_of", "lb_of", ckdxButton, "dxButton_upgrade_of",
                 "Upgrade"),
    BUILDING_ROW(200, "Research Center :", "Label_research", "lb_research", ckBMPButton,
                 "BMPButton44", "Upgrade"),
    BUILDING_ROW(242, "Publisher :", "Label_pub", "lb_pub", ckBMPButton, "BMPButton78", "Upgrade"),
    BUILDING_ROW(284, "Peripherals Center/Factory :", "Label_pf", "lb_pf", ckBMPButton,
                 "BMPButton47", "Build"),
    {ckLabel,
     "Label_cf",
     BuildingsPage,
     10,
     336,
     200,
     16,
     "Chip Development center",
     {.hidden = true}},
    {ckListBox, "lb_cf", BuildingsPage, 214, 326, 320, 38, "", {.hidden = true}},
    {ckEZTexturePanel, Facilities, BuildingsPage, 8, 334, 672, 192, "", {}},
    {ckLabel, "Label_facilities_title", Facilities, 10, 8, 400, 18, "Facilities",
     kBuildingsHeading},
    FACILITY_ROW(36, "LBL_Gamecenter", "dxButton_setup_sw"),
    FACILITY_ROW(74, "Label34", "dxButton22"),
    FACILITY_ROW(112, "lbl_hw_setup", "dxButton_setup_hw"),
    FACILITY_ROW(150, "LBL_setup_Pack", "dxButton_setup_Pack"),
};

#undef BUILDING_ROW
#undef FACILITY_ROW

// The position is the building's TBuilding value, and the view's buildings are written to the
// lists by the same index.
constexpr const char* ListNames[BuildingCount] = {"LB_hq",       "lb_fac", "lb_wh", "lb_of",
                                                  "lb_research", "lb_pub", "lb_pf", "lb_cf"};
// One entry shorter than the lists, because the last building, lb_cf, has no button. Code that
// walks the buildings must check the index before it touches a button.
constexpr const char* ButtonNames[BuildingCount - 1] = {
    "dxButton_upgrade_hq", "dxButton_upgrade_fac", "dxButton_upgrade_wh", "dxButton_upgrade_of",
    "BMPButton44",         "BMPButton78",          "BMPButton47"};
constexpr const char* FacilityLabelNames[FacilityCount] = {"LBL_Gamecenter", "Label34",
                                                           "lbl_hw_setup", "LBL_setup_Pack"};
constexpr const char* FacilityButtonNames[FacilityCount] = {
    "dxButton_setup_sw", "dxButton22", "dxButton_setup_hw", "dxButton_setup_Pack"};

// Takes a plain QWidget so that it serves both button classes.
void Enable(QWidget& button, bool on)
{
    button.setEnabled(on);
    button.update();
}

} // namespace

std::span<const TControlSpec> TBuildingsPage::Layout()
{
    return kBuildingsLayout;
}

TBuildingsPage::TBuildingsPage(TWorld& world, TDesktopShell& shell) : shell_(shell), world_(world)
{
    static constexpr TControlSpec kDesktopRows[] = {
        DesktopControl("Panel_buildings", Member<&TBuildingsPage::Panel_buildings>),
    };
    BindRows(*this, shell.Form(), kDesktopRows);
    for (int i = 0; i < BuildingCount; ++i)
        Bind(ListBoxes[static_cast<size_t>(i)], shell.Form(), ListNames[i]);
    for (int i = 0; i < BuildingCount - 1; ++i) {
        // A reference to the array slot, so that Bind stores the pointer in the array and not in a
        // local copy.
        QWidget*& button = BuildingButtons[static_cast<size_t>(i)];
        Bind(button, shell.Form(), ButtonNames[i]);
        auto click = [this, i] { ConstructionClick(static_cast<TBuilding>(i)); };
        // OnClick belongs to the concrete button classes and not to QWidget, so the type is tested
        // first. qobject_cast gives null for the wrong class; a button of a third class would be
        // left without a handler, with no error.
        if (auto* dx = qobject_cast<TdxButton*>(button))
            dx->OnClick = click;
        else if (auto* bmp = qobject_cast<TBMPButton*>(button))
            bmp->OnClick = click;
    }
    for (int i = 0; i < FacilityCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        Bind(FacilityLabels[at], shell.Form(), FacilityLabelNames[i]);
        // The facility buttons are of one class, so a typed local gives direct access to OnClick;
        // the array keeps the same pointer as a QWidget.
        TdxButton* button = nullptr;
        Bind(button, shell.Form(), FacilityButtonNames[i]);
        FacilityButtons[at] = button;
        button->OnClick = [this, i] { FacilityClick(static_cast<TFacility>(i)); };
    }
    Panel_buildings->SetColor(BuildingsPageColour);
}

// Brings the page to the front as well as filling it. Code that only needs new contents calls
// FillBuildingsPage, which neither moves nor raises the panel.
void TBuildingsPage::RefreshBuildingsPage()
{
    shell_.HideBigPanelPages();
    TPanel& page = *Panel_buildings;
    page.move(8, 18);
    page.show();
    page.raise();
    FillBuildingsPage();
}

void TBuildingsPage::FillBuildingsPage()
{
    const TBuildingsView view = BuildingsView(world_);
    for (size_t i = 0; i < view.Facilities.size(); ++i) {
        FacilityLabels[i]->SetCaption(view.Facilities[i].Text);
        Enable(*FacilityButtons[i], view.Facilities[i].ButtonEnabled);
    }
    for (size_t i = 0; i < view.Buildings.size(); ++i) {
        TStrings& lines = ListBoxes[i]->Items();
        // Without this a second fill would add its lines below the old ones.
        lines.Clear();
        for (const std::string& line : view.Buildings[i].Lines)
            lines.Add(line);
        // With eight lists and seven buttons, index 7 fills its list and skips the button.
        if (i < BuildingButtons.size())
            Enable(*BuildingButtons[i], view.Buildings[i].ButtonEnabled);
    }
}

// The question comes up only when the check passes, and construction starts only on a yes. The
// page and the desktop are refreshed on each path, also after a refusal or a no.
void TBuildingsPage::ConstructionClick(TBuilding building)
{
    TWorld& world = world_;
    const TCommandResult check = CheckConstruction(world, building);
    if (!check.Ok)
        ShowCommandNotice(world_.Run, check);
    else if (MessageBox("Construction", ConstructionQuestion(world, building), true))
        ShowCommandNotice(world_.Run, StartConstruction(world, building));
    // The building's button goes off while its construction runs.
    FillBuildingsPage();
    shell_.RefreshDesktop();
}

// The player is asked first, with no check beforehand, so a refusal comes from SetupFacility
// itself. It is shown for FacilityNoticeMs, 3000 ms or 3 seconds, and the page is left as it was.
// Success gives no notice here; the refilled page shows the new state.
void TBuildingsPage::FacilityClick(TFacility facility)
{
    if (!ShowBox(FacilityQuestionHeader(facility), FacilityQuestionText(facility), true, false))
        return;
    const TCommandResult result = SetupFacility(world_, facility);
    if (!result.Ok) {
        ShowNotice(world_.Run, result.Caption, result.Text, FacilityNoticeMs);
        return;
    }
    RefreshBuildingsPage();
    shell_.RefreshDesktop();
}

void TBuildingsPage::Speedupbuilding1Click(int32_t slot)
{
    TWorld& world = world_;
    // A slot with nothing to speed up ends the call silently, before a question is built for it.
    if (!SpeedUpOffered(world, slot))
        return;
    if (!MessageBox("Speed up project ?", SpeedUpQuestion(world, slot), true))
        return;
    // The random draw is made only after the yes, so declining leaves the world's random sequence
    // where it was.
    ShowCommandNotice(world_.Run, SpeedUpConstruction(
                                      world, slot, SpeedUpWork + world.Random.Next(SpeedUpSpread)));
    shell_.RefreshDesktop();
}
