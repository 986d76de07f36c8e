/*
 * Offers a sports licence in a modal window and sells it on request. ShowLicenceOffer draws a
 * price, opens the offer in world_.Run.LicenceOffer, copies it to the controls through Refresh and
 * blocks until the window closes, after which it marks the offer as closed. The buttons act on
 * that same shared offer: one tries to buy it, the other just closes the window. The two pictures
 * are painted once in the constructor, and Refresh switches their visibility.
 */
#include "management/form_olym_fifa.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_long.h"
#include "engine/commands/licence_commands.h"
#include "engine/views/turn_offers_view.h"
#include "model/game_ui.h"
#include "model/turn_popups_state.h"
#include "model/world.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"

TForm_Olym_fifa* Form_Olym_fifa = nullptr;

namespace {

constexpr int SportsLicenceClientWidth = 520;
constexpr int SportsLicenceClientHeight = 330;
constexpr int PictureSize = 120;
constexpr int SportsLicenceNoticeMs = 3000;
constexpr TColor Heading = 0x00603010;

constexpr TControlStyle kSportsLicenceHeader{"Arial", 11, fsBold, Heading};
constexpr TControlStyle kSportsLicenceName{"Arial", 9, fsBold};
constexpr TControlStyle kSportsLicenceValue{"Arial", 9};
constexpr TControlStyle kPrice{"Arial", 12, fsBold, 0x00006000};
constexpr TControlStyle kNote{"Arial", 8, fsItalic, 0x00404040};

// Both pictures occupy the same spot, so the second one starts hidden until Refresh decides which
// to show.
constexpr TControlStyle kSportsHiddenImage{.hidden = true};

constexpr TControlSpec kSportsLicenceLayout[] = {
    // kind          name                parent left top  w    h   caption  style
    {ckImage, "Image_worldcup", "", 16, 16, PictureSize, PictureSize, "", kPlainStyle,
     Member<&TForm_Olym_fifa::Image_worldcup>},
    {ckImage, "Image_olympics", "", 16, 16, PictureSize, PictureSize, "", kSportsHiddenImage,
     Member<&TForm_Olym_fifa::Image_olympics>},
    {ckLabel, "Label_header", "", 152, 16, 352, 44, "", kSportsLicenceHeader,
     Member<&TForm_Olym_fifa::Label_header>},
    {ckLabel, "Label1", "", 152, 70, 110, 18, "Event :", kSportsLicenceName},
    {ckLabel, "Label_event", "", 262, 70, 242, 18, "", kSportsLicenceValue,
     Member<&TForm_Olym_fifa::Label_event>},
    {ckLabel, "Label2", "", 152, 92, 110, 18, "License start :", kSportsLicenceName},
    {ckLabel, "Label_start", "", 262, 92, 242, 18, "", kSportsLicenceValue,
     Member<&TForm_Olym_fifa::Label_start>},
    {ckLabel, "Label3", "", 152, 114, 110, 18, "License end :", kSportsLicenceName},
    {ckLabel, "Label_end", "", 262, 114, 242, 18, "", kSportsLicenceValue,
     Member<&TForm_Olym_fifa::Label_end>},
    {ckLabel, "Label4", "", 152, 140, 110, 20, "Price :", kSportsLicenceName},
    {ckLabel, "Label_price", "", 262, 138, 242, 22, "", kPrice,
     Member<&TForm_Olym_fifa::Label_price>},
    {ckLabel, "Label_competitors", "", 16, 176, 488, 18, "", kSportsLicenceValue,
     Member<&TForm_Olym_fifa::Label_competitors>},
    {ckLabel, "Label_note", "", 16, 204, 488, 48,
     "When you create a game for this license, choose the genre \"Sports\" and the "
     "subgenre \"Olympiade\" or \"Soccer/football\".",
     kNote, Member<&TForm_Olym_fifa::Label_note>},
    {ckBMPButtonlong, "BMPButtonlong1", "", 16, 286, 116, 25, "Acquire License", kPlainStyle,
     Member<&TForm_Olym_fifa::BMPButtonlong1>, Click<&TForm_Olym_fifa::BMPButtonlong1Click>},
    {ckBMPButton, "BMPButton1", "", 426, 286, 78, 25, "Cancel", kCancelStyle,
     Member<&TForm_Olym_fifa::BMPButton1>, Click<&TForm_Olym_fifa::BMPButton1Click>},
};

// A football on green grass.
QImage DrawWorldCup()
{
    QImage picture(PictureSize, PictureSize, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the fill must come before any drawing.
    picture.fill(QColor(40, 120, 60));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(220, 240, 220), 2));
    // The line at y = 96 lies just under the ball, whose lowest point is 56 + 38 = 94, so the ball
    // seems to rest on it.
    painter.drawLine(0, 96, PictureSize, 96);
    const QPointF centre(60, 56);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(centre, 38, 38);
    painter.setBrush(Qt::black);
    QPolygonF patch;
    for (int corner = 0; corner < 5; ++corner) {
        // Starts at -90 degrees, which is straight up because y grows downwards, and goes on in
        // steps of 72 degrees. Corner 0 is at (60, 56 - 13) = (60, 43), and corner 1 at about
        // (72.4, 52).
        const double angle = -M_PI / 2 + corner * 2 * M_PI / 5;
        patch << centre + QPointF(std::cos(angle) * 13, std::sin(angle) * 13);
    }
    painter.drawPolygon(patch);
    for (int spoke = 0; spoke < 5; ++spoke) {
        // Uses the same angles as the corners, so each seam leaves the patch at a corner and ends
        // on the ball's outline: spoke 0 runs from (60, 43) to (60, 18).
        const double angle = -M_PI / 2 + spoke * 2 * M_PI / 5;
        painter.drawLine(centre + QPointF(std::cos(angle) * 13, std::sin(angle) * 13),
                         centre + QPointF(std::cos(angle) * 38, std::sin(angle) * 38));
    }
    return picture;
}

// A gold medal on its ribbon.
QImage DrawOlympics()
{
    QImage picture(PictureSize, PictureSize, QImage::Format_ARGB32);
    picture.fill(QColor(30, 60, 130));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ribbon halves have no outline; the pen is set again for the medal.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 40, 40));
    painter.drawPolygon(
        QPolygonF({QPointF(34, 0), QPointF(54, 0), QPointF(66, 60), QPointF(50, 64)}));
    painter.setBrush(QColor(230, 230, 240));
    painter.drawPolygon(
        QPolygonF({QPointF(66, 0), QPointF(86, 0), QPointF(70, 64), QPointF(54, 60)}));
    painter.setBrush(QColor(240, 190, 40));
    painter.setPen(QPen(QColor(150, 100, 10), 3));
    // Drawn after the ribbons so that it covers their lower ends: the corner (50, 64) is about 19
    // from the centre (60, 80), well inside the radius of 28.
    painter.drawEllipse(QPointF(60, 80), 28, 28);
    painter.setPen(QPen(QColor(150, 100, 10), 2));
    painter.drawEllipse(QPointF(60, 80), 18, 18);
    return picture;
}

} // namespace

TForm_Olym_fifa::TForm_Olym_fifa(TWorld& world)
    : TForm("Form_Olym_fifa", "Acquire License"), priceDraws_(std::random_device{}()), world_(world)
{
    // Both bounds of the distribution are inclusive, hence the - 1. The generator belongs to the
    // form and is seeded from random_device, so the prices differ from run to run.
    PriceDraw = [this] {
        return std::uniform_int_distribution<int32_t>(0, LicenceDrawRange - 1)(priceDraws_);
    };
    SetBorderStyle(TBorderStyle::bsDialog);
    // No border icons: the buttons are the way out.
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The flags above build on the existing ones, which may already include the close button, so
    // it is cleared explicitly.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    SetPosition(TPosition::poMainFormCenter);
    resize(SportsLicenceClientWidth, SportsLicenceClientHeight);
    BuildControls(*this, kSportsLicenceLayout);
    // These two texts can be longer than one line; their boxes in the layout are tall enough for
    // several.
    Label_header->SetWordWrap(true);
    Label_note->SetWordWrap(true);
    Image_worldcup->SetPicture(DrawWorldCup());
    Image_olympics->SetPicture(DrawOlympics());
}

std::span<const TControlSpec> TForm_Olym_fifa::Layout() const
{
    return kSportsLicenceLayout;
}

// Reads the shared offer, so it must already be open. Both pictures are set each time, because the
// form is reused and the last offer may have been of the other kind.
void TForm_Olym_fifa::Refresh()
{
    const TLicenceOfferView view = LicenceOfferView(world_, world_.Run.LicenceOffer);
    Label_header->SetCaption(view.Label_header);
    Label_event->SetCaption(view.Label_event);
    Label_start->SetCaption(view.Label_start);
    Label_end->SetCaption(view.Label_end);
    Label_price->SetCaption(view.Label_price);
    Label_competitors->SetCaption(view.Label_competitors);
    Image_worldcup->setVisible(view.Image_worldcup);
    Image_olympics->setVisible(view.Image_olympics);
}

void TForm_Olym_fifa::ShowLicenceOffer(uint8_t kind, int32_t year)
{
    // The price is drawn as an argument, so a draw is used up even when the offer is refused. On
    // refusal nothing is shown and the offer's Open flag is left alone here.
    if (!OpenLicenceOffer(world_.Run.LicenceOffer, kind, year, PriceDraw()).Ok)
        return;
    Refresh();
    // Blocks until a button closes the window, so the line below runs after any purchase has been
    // made.
    ShowModal();
    // However the window closed, the offer is over.
    world_.Run.LicenceOffer.Open = false;
}

void TForm_Olym_fifa::BMPButtonlong1Click()
{
    const TCommandResult result = AcquireLicence(world_, world_.Run.LicenceOffer);
    if (!result.Ok) {
        // A failed purchase leaves the window and the offer open, so the player can read the
        // reason and then try again or cancel.
        ShowNotice(world_.Run, result.Caption, result.Text, SportsLicenceNoticeMs);
        return;
    }
    // Ends the ShowModal call in ShowLicenceOffer, which then clears the Open flag; the same goes
    // for Cancel, which issues no command.
    Close();
}

void TForm_Olym_fifa::BMPButton1Click()
{
    Close();
}
