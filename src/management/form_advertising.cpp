/*
 * Lets the player pick a medium, price it for an area and book it for the project given to
 * ShowAdvertising. Two containers share one rectangle: con_state0 lists the media, and con_numbers
 * is shown over it while one of them is priced. A link click stores SelectedMedium and opens the
 * pricing panel if the cash covers the first area; "Start" then books that medium with the area
 * chosen in ComboBox1. States, prices and the booking itself come from the engine, so the form
 * keeps just the opener's values and the selected medium.
 */
#include "management/form_advertising.h"

#include <QPalette>
#include <string>

#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/url_transparant_label.h"
#include "engine/commands/advertising_commands.h"
#include "engine/views/advertising_view.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/screen_host.h"

Tform_advertising* form_advertising = nullptr;

namespace {

constexpr int ClientWidth = 520;
constexpr int ClientHeight = 296;
constexpr int NoticeMs = 3000;
// The heading stands on a light strip across the top of the dark window.
constexpr TColor HeadingStripColour = 0x00ECECEC;
constexpr TColor Background = 0x00402010;
constexpr TColor PanelColour = 0x00301808;
constexpr TColor Caption = 0x00E0E0E0;
constexpr TColor Value = 0x0060E0FF;
constexpr TColor Link = 0x00FFC080;

constexpr TControlStyle kHeading{"Arial", 10, fsBold, clWindowText};
constexpr TControlStyle kName{"Arial", 11, fsBold, Value};
constexpr TControlStyle kText{"Arial", 10, fsBold, Caption};
// A medium's link keeps the medium's number as its Tag.
constexpr TControlStyle LinkStyle(int medium)
{
    return {.fontName = "Arial", .fontSize = 9, .fontColor = Link, .tag = medium};
}
constexpr TControlStyle kState{"Arial", 9, fsNone, Value};
constexpr TControlStyle kValue{"Arial", 11, fsBold, Value};
constexpr TControlStyle kPanel{.color = PanelColour};
constexpr TControlStyle kHiddenPanel{.color = PanelColour, .hidden = true};
constexpr TControlStyle kBox{"Arial", 9, fsNone, clBlack, clWhite};

// Medium n has its row at LinkTop + (n - 1) * LinkStep. The seventh starts at 32 + 6 * 24 = 176
// and ends at 194, inside the container's height of 210; an eighth at 200 would run past it.
constexpr int LinkTop = 32;
constexpr int LinkStep = 24;

constexpr TControlStyle kAdHeaderValue{"Arial", 9, fsNone, Value};

// The order of the ComboBox1 entries matters: the item index is handed to the engine as the area,
// so "National" is area 0 and "World wide" is area 2. The links have no click entry here because
// the constructor connects them with their medium's number. The "(Ready)" captions stand until
// RefreshCampaigns writes the real states.
constexpr TControlSpec kLayout[] = {
    // kind                 name                   parent        left top  w    h  caption style
    {ckPanel, "Panel_heading", "", 0, 0, ClientWidth, 32, "", {.color = HeadingStripColour}},
    {ckKxScreenHeading, "Label1", "Panel_heading", 16, 7, 488, 20, "Marketing", kHeading},
    {ckLabel, "Label8", "", 16, 38, 488, 20, "", kName, Member<&Tform_advertising::Label8>},
    {ckdxContainer, "con_state0", "", 16, 66, 488, 210, "", kPanel,
     Member<&Tform_advertising::con_state0>},
    {ckLabel, "Label2", "con_state0", 10, 8, 200, 18, "Advertising :", kText},
    {ckURLtransparantLabel, "URLtransparantLabel1", "con_state0", 10, LinkTop, 360, 18,
     "Create and send out small poster for game shops", LinkStyle(1),
     Element<&Tform_advertising::URLtransparantLabel, 0>},
    {ckLabel, "LBL_sta1", "con_state0", 380, LinkTop, 100, 18, "(Ready)", kState,
     Element<&Tform_advertising::lbl_sta, 0>},
    {ckURLtransparantLabel, "URLtransparantLabel2", "con_state0", 10, LinkTop + LinkStep, 360, 18,
     "Create and send out billboards for game shops", LinkStyle(2),
     Element<&Tform_advertising::URLtransparantLabel, 1>},
    {ckLabel, "lbl_sta2", "con_state0", 380, LinkTop + LinkStep, 100, 18, "(Ready)", kState,
     Element<&Tform_advertising::lbl_sta, 1>},
    {ckURLtransparantLabel, "URLtransparantLabel3", "con_state0", 10, LinkTop + 2 * LinkStep, 360,
     18, "Send detailed info and pictures to game magazines", LinkStyle(3),
     Element<&Tform_advertising::URLtransparantLabel, 2>},
    {ckLabel, "LBL_sta3", "con_state0", 380, LinkTop + 2 * LinkStep, 100, 18, "(Ready)", kState,
     Element<&Tform_advertising::lbl_sta, 2>},
    {ckURLtransparantLabel, "URLtransparantLabel4", "con_state0", 10, LinkTop + 3 * LinkStep, 360,
     18, "Make radio spot", LinkStyle(4), Element<&Tform_advertising::URLtransparantLabel, 3>},
    {ckLabel, "lbl_sta4", "con_state0", 380, LinkTop + 3 * LinkStep, 100, 18, "(Ready)", kState,
     Element<&Tform_advertising::lbl_sta, 3>},
    {ckURLtransparantLabel, "URLtransparantLabel5", "con_state0", 10, LinkTop + 4 * LinkStep, 360,
     18, "Advertise in newspapers", LinkStyle(5),
     Element<&Tform_advertising::URLtransparantLabel, 4>},
    {ckLabel, "lbl_sta5", "con_state0", 380, LinkTop + 4 * LinkStep, 100, 18, "(Ready)", kState,
     Element<&Tform_advertising::lbl_sta, 4>},
    {ckURLtransparantLabel, "URLtransparantLabel6", "con_state0", 10, LinkTop + 5 * LinkStep, 360,
     18, "Advertise in Movie-theater", LinkStyle(6),
     Element<&Tform_advertising::URLtransparantLabel, 5>},
    {ckLabel, "lbl_sta6", "con_state0", 380, LinkTop + 5 * LinkStep, 100, 18, "(Ready)", kState,
     Element<&Tform_advertising::lbl_sta, 5>},
    {ckURLtransparantLabel, "URLtransparantLabel7", "con_state0", 10, LinkTop + 6 * LinkStep, 360,
     18, "Advertise on TV", LinkStyle(7), Element<&Tform_advertising::URLtransparantLabel, 6>},
    {ckLabel, "lbl_sta7", "con_state0", 380, LinkTop + 6 * LinkStep, 100, 18, "(Ready)", kState,
     Element<&Tform_advertising::lbl_sta, 6>},

    // The pricing panel, over the media list while a medium is priced.
    {ckdxContainer, "con_numbers", "", 16, 66, 488, 210, "", kHiddenPanel,
     Member<&Tform_advertising::con_numbers>},
    {ckLabel, "Label3", "con_numbers", 10, 12, 150, 18, "Advertising type :", kText},
    {ckLabel, "lbl_header", "con_numbers", 160, 12, 318, 18, "", kAdHeaderValue,
     Member<&Tform_advertising::lbl_header>},
    {ckLabel, "Label4", "con_numbers", 10, 62, 150, 18, "Advertising Area :", kText},
    {ckComboBox, "ComboBox1", "con_numbers", 160, 59, 150, 24, "National\ncontinent\nWorld wide",
     kBox, Member<&Tform_advertising::ComboBox1>,
     On<&TComboBox::OnChange, &Tform_advertising::ComboBox1Change>},
    {ckLabel, "Label5", "con_numbers", 10, 102, 150, 18, "Price :", kText},
    {ckLabel, "LBL_cost", "con_numbers", 160, 100, 200, 22, "0", kValue,
     Member<&Tform_advertising::LBL_cost>},
    {ckdxButton, "dxButton1", "con_numbers", 10, 166, 110, 28, "Start", kPlainStyle,
     Member<&Tform_advertising::dxButton1>, Click<&Tform_advertising::dxButton1Click>},
    {ckdxButton, "dxButton2", "con_numbers", 368, 166, 110, 28, "Cancel", kCancelStyle,
     Member<&Tform_advertising::dxButton2>, Click<&Tform_advertising::dxButton2Click>},
};

} // namespace

// BuildControls has to run before the code below it, which uses the control pointers that the
// layout binds to the members.
Tform_advertising::Tform_advertising(TWorld& world)
    : TForm("form_advertising", "Advertising"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(ClientWidth, ClientHeight);
    SetColor(Background);
    BuildControls(*this, kLayout);
    // Media count from 1 but the arrays from 0, hence medium - 1 throughout. PlatformAdMediumCount
    // must not exceed the seven links the layout creates, or the loop would reach past the array.
    for (int32_t medium = 1; medium <= PlatformAdMediumCount; ++medium) {
        // A running medium's link is drawn plain grey rather than embossed.
        QPalette linkPalette = URLtransparantLabel[medium - 1]->palette();
        linkPalette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x90, 0x90, 0x90));
        linkPalette.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
        URLtransparantLabel[medium - 1]->setPalette(linkPalette);
        // The medium is captured by value, so each link reports its own number after the loop has
        // ended.
        URLtransparantLabel[medium - 1]->OnClick = [this, medium] {
            URLtransparantLabel1Click(medium);
        };
    }
    // A drop-down list offers its entries without free typing, so the index that is read as the
    // area stays one of the list's own.
    ComboBox1->SetStyle(csDropDownList);
    ComboBox1->SetItemIndex(0);
}

std::span<const TControlSpec> Tform_advertising::Layout() const
{
    return kLayout;
}

// The opener's values are stored first because RefreshCampaigns reads the project and the hide
// flag from the members, and dxButton1Click later books with the kind and project. A pricing panel
// left open from an earlier visit is closed, so the screen starts without a half-made choice. With
// hideList other than 0 the media list is hidden, and neither the task's name nor the states are
// fetched.
void Tform_advertising::ShowAdvertising(int32_t productType, int32_t project, int32_t extra,
                                        uint8_t hideList)
{
    AdvertisingKind = productType;
    AdvertisingProject = project;
    AdvertisingExtra = extra;
    AdvertisingHideList = hideList;
    if (hideList == 0)
        Label8->SetCaption(PreReleaseAdvertisingView(world_, project).Label8);
    con_numbers->hide();
    con_state0->setVisible(hideList == 0);
    RefreshCampaigns();
    Show();
}

void Tform_advertising::RefreshCampaigns()
{
    if (AdvertisingHideList != 0)
        return;
    const TPreReleaseAdvertisingView view = PreReleaseAdvertisingView(world_, AdvertisingProject);
    // The view's entry 0 is medium 1, the same offset as in the link and label arrays. The view
    // must not hold more than seven media.
    for (size_t medium = 0; medium < view.Media.size(); ++medium) {
        URLtransparantLabel[medium]->setEnabled(view.Media[medium].Enabled);
        lbl_sta[medium]->SetCaption(view.Media[medium].State);
    }
}

// The price is written before the cash is checked, so after a refusal LBL_cost still shows the
// price that was too high. The callers deal with that: a link click leaves the panel closed, and
// ComboBox1Change puts back the first area's price.
bool Tform_advertising::PriceSelection()
{
    const int32_t area = ComboBox1->ItemIndex();
    LBL_cost->SetCaption(std::to_string(PreReleaseCampaignPrice(SelectedMedium, area)));
    const TCommandResult affordable = PreReleaseCampaignAffordable(world_, SelectedMedium, area);
    if (!affordable.Ok)
        ShowNotice(world_.Run, affordable.Caption, affordable.Text, NoticeMs);
    return affordable.Ok;
}

// The medium and the area are set before PriceSelection, which reads both. When even area 0 is too
// dear, the notice appears and the media list stays in view.
void Tform_advertising::URLtransparantLabel1Click(int32_t medium)
{
    SelectedMedium = static_cast<uint8_t>(medium);
    ComboBox1->SetItemIndex(0);
    lbl_header->SetCaption(URLtransparantLabel[medium - 1]->Caption());
    if (PriceSelection())
        con_numbers->show();
}

void Tform_advertising::ComboBox1Change()
{
    // While the panel is hidden, a change of index is not the player's choice:
    // URLtransparantLabel1Click resets the box and then prices the medium itself. Pricing here as
    // well could show the same notice twice.
    if (!con_numbers->isVisible())
        return;
    if (PriceSelection())
        return;
    // An area the cash does not cover falls back to the first one. If "World wide" (index 2) is
    // refused, the box returns to index 0 and the label to that area's price. The price is written
    // directly rather than through PriceSelection, which would check the cash again and might add
    // a second notice.
    ComboBox1->SetItemIndex(0);
    LBL_cost->SetCaption(std::to_string(PreReleaseCampaignPrice(SelectedMedium, 0)));
}

// The booking can still be refused after the price was shown. The panel then stays open with its
// choice, so the player can change the area or cancel; a refusal with an empty caption is silent.
// After a success the list is refreshed so that the booked medium shows its new state.
void Tform_advertising::dxButton1Click()
{
    const TCommandResult result = BookPreReleaseCampaign(
        world_, AdvertisingProject, AdvertisingKind, SelectedMedium, ComboBox1->ItemIndex());
    if (!result.Ok) {
        if (!result.Caption.empty())
            ShowNotice(world_.Run, result.Caption, result.Text, NoticeMs);
        return;
    }
    con_numbers->hide();
    RefreshCampaigns();
    RefreshDesktop();
}

// The selected medium and area are left as they are, since the next link click sets both again
// before they are used.
void Tform_advertising::dxButton2Click()
{
    con_numbers->hide();
}
