/*
 * Puts a two-way publishing offer to the player and hands the answer back as a number.
 * ShowPublishingOffer fills the labels through Prepare, resets chosenDeal_ and then waits in
 * ShowModal. While the form is open, each button handler goes through Answer, which stores 0, 1 or
 * 2 in chosenDeal_ and closes the form, so the waiting call can return it. No handler applies the
 * deal to the world; the returned number is the only outcome.
 */
#include "management/form_publisher_deal.h"

#include "controls/widgets/bmp_button.h"
#include "engine/views/turn_offers_view.h"
#include "model/game_run.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"

TForm_publisher_deal* Form_publisher_deal = nullptr;

namespace {

constexpr int PublisherDealClientWidth = 460;
constexpr int PublisherDealClientHeight = 330;
constexpr TColor DealColour = 0x00FFFFFF;
// The bytes run blue, green, red: 0x00603010 is red 16, green 48, blue 96, a dark blue.
constexpr TColor PublisherDealHeading = 0x00603010;

constexpr TControlStyle kPublisherDealTitle{"Arial", 14, fsBold, PublisherDealHeading};
constexpr TControlStyle kPublisherDealText{"Arial", 9};
constexpr TControlStyle kGame{"Arial", 10, fsBold};
constexpr TControlStyle kDealTitle{"Arial", 10, fsBold, PublisherDealHeading};

// Positions are relative to the parent, and a panel's row stands before the rows placed in it. The
// two panels mirror each other in the 460 wide form: 16 + 210 = 226, a gap of 8, then 234 + 210 =
// 444, which leaves 16 on the right as well.
constexpr TControlSpec kPublisherDealLayout[] = {
    // kind      name              parent       left top  w    h   caption  style
    {ckLabel, "Label1", "", 16, 12, 428, 26, "New possible Publishing Deal", kPublisherDealTitle},
    {ckLabel, "Label2", "", 16, 42, 428, 18,
     "A game developer would like your company to publish their game.", kPublisherDealText},
    {ckLabel, "Label_game", "", 16, 70, 428, 18, "", kGame,
     Member<&TForm_publisher_deal::Label_game>},
    {ckLabel, "Label_platform", "", 16, 92, 428, 18, "", kPublisherDealText,
     Member<&TForm_publisher_deal::Label_platform>},
    {ckLabel, "Label_contract", "", 16, 112, 428, 18, "", kPublisherDealText,
     Member<&TForm_publisher_deal::Label_contract>},
    {ckPanel, "Panel_deal1", "", 16, 142, 210, 130, "", {.color = DealColour}},
    {ckLabel, "Label3", "Panel_deal1", 10, 8, 190, 18, "Deal One :", kDealTitle},
    {ckLabel, "Label_deal1", "Panel_deal1", 10, 32, 190, 18, "", kPublisherDealText,
     Member<&TForm_publisher_deal::Label_deal1>},
    {ckBMPButton, "bmpbutton_stop", "Panel_deal1", 66, 96, 78, 25, "Choose", kPlainStyle,
     Member<&TForm_publisher_deal::bmpbutton_stop>,
     Click<&TForm_publisher_deal::bmpbutton_stopClick>},
    {ckPanel, "Panel_deal2", "", 234, 142, 210, 130, "", {.color = DealColour}},
    {ckLabel, "Label4", "Panel_deal2", 10, 8, 190, 18, "Deal Two :", kDealTitle},
    {ckLabel, "Label_deal2", "Panel_deal2", 10, 32, 190, 18, "", kPublisherDealText,
     Member<&TForm_publisher_deal::Label_deal2>},
    {ckLabel, "Label5", "Panel_deal2", 10, 50, 190, 18, "And give you", kPublisherDealText},
    {ckLabel, "Label_share", "Panel_deal2", 10, 68, 190, 18, "", kPublisherDealText,
     Member<&TForm_publisher_deal::Label_share>},
    {ckBMPButton, "BMPButton1", "Panel_deal2", 66, 96, 78, 25, "Choose", kPlainStyle,
     Member<&TForm_publisher_deal::BMPButton1>, Click<&TForm_publisher_deal::BMPButton1Click>},
    {ckBMPButton, "BMPButton2", "", 191, 290, 78, 25, "Cancel", kCancelStyle,
     Member<&TForm_publisher_deal::BMPButton2>, Click<&TForm_publisher_deal::BMPButton2Click>},
};

} // namespace

TForm_publisher_deal::TForm_publisher_deal(TWorld& world)
    : TForm("Form_publisher_deal", "Publishing deal"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    // No border icons: the buttons are the way out.
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    SetPosition(TPosition::poMainFormCenter);
    resize(PublisherDealClientWidth, PublisherDealClientHeight);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xE4, 0xEC, 0xF4));
    setPalette(colours);
    // Sets the label and button pointers named in the table, so Prepare must not run before this.
    BuildControls(*this, kPublisherDealLayout);
    // The panels have no member pointer and are looked up by name. The cast relies on both names
    // belonging to ckPanel rows in the table.
    for (const char* panel : {"Panel_deal1", "Panel_deal2"})
        static_cast<TPanel*>(FindControl(*this, panel))->SetBevelOuter(bvNone);
}

std::span<const TControlSpec> TForm_publisher_deal::Layout() const
{
    return kPublisherDealLayout;
}

// The core's view words the whole offer; this only copies its texts into the labels and leaves
// chosenDeal_ alone.
void TForm_publisher_deal::Prepare(int32_t year, int32_t row, int32_t weeks, int32_t payment,
                                   int32_t share)
{
    const TPublishingOfferView view = PublishingOfferView(world_, year, row, weeks, payment, share);
    Label_game->SetCaption(view.Label_game);
    Label_platform->SetCaption(view.Label_platform);
    Label_contract->SetCaption(view.Label_contract);
    Label_deal1->SetCaption(view.Label_deal1);
    Label_deal2->SetCaption(view.Label_deal2);
    Label_share->SetCaption(view.Label_share);
}

int TForm_publisher_deal::ShowPublishingOffer(int32_t year, int32_t row, int32_t weeks,
                                              int32_t payment, int32_t share)
{
    Prepare(year, row, weeks, payment, share);
    // Closed without a button: declined, as "Cancel".
    chosenDeal_ = 0;
    // Blocks until the form closes, so chosenDeal_ is read only after a handler has had its chance
    // to set it. Without the reset above, a 2 from the previous offer could be returned again.
    ShowModal();
    return chosenDeal_;
}

// Stores the answer before closing, because the close is what lets ShowPublishingOffer go on and
// read it.
void TForm_publisher_deal::Answer(int deal)
{
    chosenDeal_ = deal;
    Close();
}

// The table wires this to the button in Panel_deal1, so it takes deal one, whatever its name
// suggests.
void TForm_publisher_deal::bmpbutton_stopClick()
{
    Answer(1);
}

void TForm_publisher_deal::BMPButton1Click()
{
    Answer(2);
}

void TForm_publisher_deal::BMPButton2Click()
{
    Answer(0);
}
