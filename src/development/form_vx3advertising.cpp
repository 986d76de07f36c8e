/*
 * Lets the player put together an advertising campaign for a platform from one kind of advertising
 * and a set of regions, shows its price and books it. The target comes from AdPlatform and
 * AdProductRow in world_.Run.ProjectScreens, which must be set before the window shows. A change
 * of the list or a box leads to UpdateAdvertisingCost, which asks the engine for the price and for
 * whether Start is allowed. Start passes the same target, list index and ticks to
 * BookPlatformCampaign, so the player books what the price was shown for.
 */
#include "development/form_vx3advertising.h"

#include <QPalette>
#include <string>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/url_transparant_label.h"
#include "engine/commands/advertising_commands.h"
#include "engine/views/advertising_view.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "model/game_ui.h"
#include "model/project_screens_state.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/screen_host.h"

Tform_vx3advertising* form_vx3advertising = nullptr;

namespace {

constexpr int AdvertisingClientWidth = 420;
constexpr int AdvertisingClientHeight = 340;
constexpr int AdvertisingNoticeMs = 3000;
// The heading stands on a light strip across the top of the dark window.
constexpr TColor AdvertisingHeadingStripColour = 0x00ECECEC;
constexpr TColor AdvertisingBackgroundColour = 0x00402010;
constexpr TColor AdvertisingCaptionColour = 0x00E0E0E0;
constexpr TColor AdvertisingValueColour = 0x0060E0FF;
// Read as blue, green, red this is blue 0xFF, green 0xC0, red 0x80, a light blue that stands out
// on the dark window.
constexpr TColor Link = 0x00FFC080;

constexpr TControlStyle kAdvertisingHeading{"Arial", 10, fsBold, clWindowText};
constexpr TControlStyle kAdvertisingName{"Arial", 11, fsBold, AdvertisingValueColour};
constexpr TControlStyle kAdvertisingText{"Arial", 10, fsNone, AdvertisingCaptionColour};
constexpr TControlStyle kAdvertisingValue{"Arial", 11, fsBold, AdvertisingValueColour};
constexpr TControlStyle kLink{"Arial", 9, fsUnderline, Link};
constexpr TControlStyle kAdvertisingBox{"Arial", 9, fsNone, AdvertisingCaptionColour};
constexpr TControlStyle kAdvertisingList{"Arial", 9, fsNone, clBlack, clWhite};
// Same look as kAdvertisingBox but hidden at the start; UpdateAdvertisingCost shows the two boxes
// that use it when the view offers them.
constexpr TControlStyle kLateBox{"Arial", 9, fsNone, AdvertisingCaptionColour, clDefault, true};

// The order of the list entries matters, because only the index goes to the engine: Posters is 0,
// Radio 3, TV 6. The boxes are named from 1 but stored from 0, so dxCheckbox1 "USA" is element 0
// and dxCheckbox9 "Russia" is element 8. That element number is also the region's place in the
// ticks.
constexpr TControlSpec kAdvertisingLayout[] = {
    // kind                name                    parent left top  w    h  caption style
    {ckPanel,
     "Panel_heading",
     "",
     0,
     0,
     AdvertisingClientWidth,
     32,
     "",
     {.color = AdvertisingHeadingStripColour}},
    {ckKxScreenHeading, "Label1", "Panel_heading", 16, 7, 388, 20, "Advertising",
     kAdvertisingHeading},
    {ckLabel, "Label8", "", 16, 38, 388, 20, "", kAdvertisingName,
     Member<&Tform_vx3advertising::Label8>},
    {ckLabel, "Label2", "", 16, 70, 170, 18, "Advertising Campaign", kAdvertisingText},
    {ckComboBox, "ComboBox1", "", 190, 67, 150, 24,
     "Posters\nBillboards\nMagazines\nRadio\nNewspapers \nMovie_theatre\nTV", kAdvertisingList,
     Member<&Tform_vx3advertising::ComboBox1>,
     On<&TComboBox::OnChange, &Tform_vx3advertising::UpdateAdvertisingCost>},
    {ckURLtransparantLabel, "URLtransparantLabel1", "", 16, 102, 70, 16, "Select all", kLink,
     Member<&Tform_vx3advertising::URLtransparantLabel1>,
     Click<&Tform_vx3advertising::URLtransparantLabel1Click>},
    {ckURLtransparantLabel, "URLtransparantLabel2", "", 100, 102, 70, 16, "Clear all", kLink,
     Member<&Tform_vx3advertising::URLtransparantLabel2>,
     Click<&Tform_vx3advertising::URLtransparantLabel2Click>},
    {ckdxCheckbox, "dxCheckbox1", "", 16, 126, 180, 20, "USA", kAdvertisingBox,
     Element<&Tform_vx3advertising::dxCheckbox, 0>,
     Click<&Tform_vx3advertising::UpdateAdvertisingCost>},
    {ckdxCheckbox, "dxCheckbox2", "", 16, 150, 180, 20, "Asia", kAdvertisingBox,
     Element<&Tform_vx3advertising::dxCheckbox, 1>,
     Click<&Tform_vx3advertising::UpdateAdvertisingCost>},
    {ckdxCheckbox, "dxCheckbox3", "", 16, 174, 180, 20, "Scandinavia", kAdvertisingBox,
     Element<&Tform_vx3advertising::dxCheckbox, 2>,
     Click<&Tform_vx3advertising::UpdateAdvertisingCost>},
    {ckdxCheckbox, "dxCheckbox4", "", 16, 198, 180, 20, "Germany", kAdvertisingBox,
     Element<&Tform_vx3advertising::dxCheckbox, 3>,
     Click<&Tform_vx3advertising::UpdateAdvertisingCost>},
    {ckdxCheckbox, "dxCheckbox5", "", 16, 222, 180, 20, "France", kAdvertisingBox,
     Element<&Tform_vx3advertising::dxCheckbox, 4>,
     Click<&Tform_vx3advertising::UpdateAdvertisingCost>},
    {ckdxCheckbox, "dxCheckbox6", "", 216, 126, 180, 20, "U.K.", kAdvertisingBox,
     Element<&Tform_vx3advertising::dxCheckbox, 5>,
     Click<&Tform_vx3advertising::UpdateAdvertisingCost>},
    {ckdxCheckbox, "dxCheckbox7", "", 216, 150, 180, 20, "S. Europe", kAdvertisingBox,
     Element<&Tform_vx3advertising::dxCheckbox, 6>,
     Click<&Tform_vx3advertising::UpdateAdvertisingCost>},
    {ckdxCheckbox, "dxCheckbox8", "", 216, 174, 180, 20, "E. Europe", kLateBox,
     Element<&Tform_vx3advertising::dxCheckbox, 7>,
     Click<&Tform_vx3advertising::UpdateAdvertisingCost>},
    {ckdxCheckbox, "dxCheckbox9", "", 216, 198, 180, 20, "Russia", kLateBox,
     Element<&Tform_vx3advertising::dxCheckbox, 8>,
     Click<&Tform_vx3advertising::UpdateAdvertisingCost>},
    {ckLabel, "Label3", "", 16, 260, 60, 20, "Price :", kAdvertisingText},
    {ckLabel, "LBL_cost", "", 80, 258, 200, 22, "0", kAdvertisingValue,
     Member<&Tform_vx3advertising::LBL_cost>},
    {ckBMPButton, "BMPButton2", "", 16, 300, 78, 25, "Start", kPlainStyle,
     Member<&Tform_vx3advertising::BMPButton2>, Click<&Tform_vx3advertising::BMPButton2Click>},
    {ckBMPButton, "BMPButton1", "", 326, 300, 78, 25, "Close", kCancelStyle,
     Member<&Tform_vx3advertising::BMPButton1>, Click<&Tform_vx3advertising::BMPButton1Click>},
};

} // namespace

Tform_vx3advertising::Tform_vx3advertising(TWorld& world)
    : TForm("form_vx3advertising", "form_advertising"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(AdvertisingClientWidth, AdvertisingClientHeight);
    SetColor(AdvertisingBackgroundColour);
    BuildControls(*this, kAdvertisingLayout);
    // The first EarlyRegionCount boxes start ticked and the rest clear, so the order of the boxes
    // in the layout decides which regions are preselected.
    for (size_t box = 0; box < dxCheckbox.size(); ++box)
        dxCheckbox[box]->SetChecked(box < EarlyRegionCount);
    // The player can pick from the list but not type, and index 0 selects "Posters", so the price
    // can be worked out before the first choice.
    ComboBox1->SetStyle(csDropDownList);
    ComboBox1->SetItemIndex(0);
}

std::span<const TControlSpec> Tform_vx3advertising::Layout() const
{
    return kAdvertisingLayout;
}

// Gathers the boxes into the form the engine takes, with tick 7 for "E. Europe" and so on. It
// reads the tick alone and not whether the box is visible, so a hidden box that is ticked would
// count.
std::array<bool, 9> Tform_vx3advertising::Ticks() const
{
    TAdRegionTicks ticks{};
    for (size_t box = 0; box < dxCheckbox.size(); ++box)
        ticks[box] = dxCheckbox[box]->Checked();
    return ticks;
}

// The form keeps its ticks and list choice between openings, while the platform, the product row
// or the year may have changed, so the price is worked out anew.
void Tform_vx3advertising::FormShow()
{
    UpdateAdvertisingCost();
}

// The one place that brings price, offered regions and Start button in line with the choices. It
// only reads the world, so it can run after every click.
void Tform_vx3advertising::UpdateAdvertisingCost()
{
    const TPlatformAdvertisingView view = PlatformAdvertisingView(
        world_, world_.Run.ProjectScreens.AdPlatform, world_.Run.ProjectScreens.AdProductRow,
        ComboBox1->ItemIndex(), Ticks());
    // For other product rows the name label is left as it stands.
    if (world_.Run.ProjectScreens.AdProductRow == 0)
        Label8->SetCaption(view.Label8);
    // The view numbers its boxes from 1 and the array from 0, so dxCheckbox8 of the view belongs
    // to element 7.
    dxCheckbox[7]->setVisible(view.dxCheckbox8);
    dxCheckbox[8]->setVisible(view.dxCheckbox9);
    LBL_cost->SetCaption(view.LBL_cost);
    // The view decides whether these choices can be booked, so the rule stays in the engine and
    // not in this form.
    BMPButton2->setEnabled(view.BMPButton2);
    BMPButton2->update();
}

void Tform_vx3advertising::URLtransparantLabel1Click()
{
    // Which regions are offered depends on the year. Boxes outside that set are skipped, because
    // Ticks would count them even while they are hidden.
    const TAdRegionTicks all = AllOfferedRegions(world_.Run.CurrentYear);
    for (size_t box = 0; box < dxCheckbox.size(); ++box)
        if (all[box])
            dxCheckbox[box]->SetChecked(true);
    // One update after the loop gives the price for the full selection, whether or not setting a
    // box from code calls its click handler.
    UpdateAdvertisingCost();
}

// Clears hidden boxes as well, so no region stays in the ticks unseen.
void Tform_vx3advertising::URLtransparantLabel2Click()
{
    for (TdxCheckbox* box : dxCheckbox)
        box->SetChecked(false);
    UpdateAdvertisingCost();
}

// Reads the list and the boxes afresh at the click and lets the engine book or refuse.
void Tform_vx3advertising::BMPButton2Click()
{
    const TCommandResult result = BookPlatformCampaign(world_, world_.Run.ProjectScreens.AdPlatform,
                                                       world_.Run.ProjectScreens.AdProductRow,
                                                       ComboBox1->ItemIndex(), Ticks());
    if (!result.Ok) {
        // A refusal without a caption passes silently. Either way the window stays open with its
        // choices, so the player can change them and try again.
        if (!result.Caption.empty())
            ShowNotice(world_.Run, result.Caption, result.Text, AdvertisingNoticeMs);
        return;
    }
    // Reached only after a booking; the desktop is redrawn to match the changed world before the
    // window goes.
    RefreshDesktop();
    Close();
}

void Tform_vx3advertising::BMPButton1Click()
{
    Close();
}
