/*
 * Puts the company block on the desktop and lets the player pay overdue tax from it. A table of
 * rows places the controls, the constructor binds them to the members, and Refresh copies finished
 * texts and the cash colour from a view into them. A click on the coin or on the link ends in the
 * same handler, which asks, pays through the world and leaves the new captions to the shell's
 * desktop refresh.
 */
#include "desktop/pages/status_panel.h"

#include <QPainter>

#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_rows.h"
#include "desktop/desktop_shell.h"
#include "engine/commands/desktop_commands.h"
#include "engine/views/desktop_status_view.h"
#include "imaging/widgets/texture_panel.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/form.h"
#include "platform/std_controls.h"

namespace {

constexpr TColor StatusBlockColour = 0x3A2A1E;
// Used for the link's style and again as its colour on mouse exit, so the link returns to the
// colour it started with.
constexpr TColor TaxLinkColour = 0x40C0FF;
constexpr TControlStyle kCompanyName{"Arial", 12, fsBold, clWhite};
constexpr TControlStyle kWeek{"Arial", 10, fsNone, clSilver};
constexpr TControlStyle kCash{"Arial", 14, fsBold, 0x00FF00};
constexpr TControlStyle kTaxCaption{"Arial", 9, fsNone, clSilver};
constexpr TControlStyle kTaxLink{.fontName = "Arial",
                                 .fontSize = 9,
                                 .fontStyle = fsBold,
                                 .fontColor = TaxLinkColour,
                                 .hint = "Click to pay your unpaid taxes"};

// Rows without a Member, such as Label_unpaid_tax, are fixed text that no code here changes. That
// caption starts at 34 and is 90 wide, so it ends at 124, where url1 begins and the amount follows
// the dollar sign.
constexpr TControlSpec kStatusLayout[] = {
    // kind    name                 parent       left top  w   h   caption style
    {ckEZTexturePanel,
     "Con_status",
     "",
     8,
     4,
     296,
     108,
     "",
     {.color = StatusBlockColour},
     Member<&TStatusPanel::Con_status>},
    {ckLabel, "Label48", "Con_status", 10, 6, 276, 22, "", kCompanyName,
     Member<&TStatusPanel::Label48>},
    {ckLabel, "Label47", "Con_status", 10, 30, 276, 18, "", kWeek, Member<&TStatusPanel::Label47>},
    {ckLabel, "Label49", "Con_status", 10, 50, 276, 26, "", kCash, Member<&TStatusPanel::Label49>},
    {ckImage,
     "Image36",
     "Con_status",
     10,
     82,
     18,
     18,
     "",
     {.hint = "Click to pay your unpaid taxes"},
     Member<&TStatusPanel::Image36>,
     Click<&TStatusPanel::url1Click>},
    {ckLabel, "Label_unpaid_tax", "Con_status", 34, 84, 90, 16, "Unpaid tax : $", kTaxCaption},
    {ckURLtransparantLabel, "url1", "Con_status", 124, 84, 160, 16, "0", kTaxLink,
     Member<&TStatusPanel::url1>, Click<&TStatusPanel::url1Click>},
};

// A small gold coin with a dollar sign: the tax link's picture.
QImage CoinPicture(int size)
{
    QImage coin(size, size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before anything is painted.
    coin.fill(Qt::transparent);
    QPainter painter(&coin);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(120, 90, 0));
    painter.setBrush(QColor(240, 200, 40));
    // The circle keeps one pixel of margin for its outline: at size 18 it is 16 by 16, starting at
    // 1,1.
    painter.drawEllipse(1, 1, size - 2, size - 2);
    painter.setPen(QColor(90, 60, 0));
    QFont font("Arial");
    // The size must be above 5, because Qt needs a positive pixel size; 18 gives a 13 pixel sign.
    font.setPixelSize(size - 5);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(coin.rect(), Qt::AlignCenter, "$");
    return coin;
}

} // namespace

std::span<const TControlSpec> TStatusPanel::Layout()
{
    return kStatusLayout;
}

TStatusPanel::TStatusPanel(TWorld& world, TDesktopShell& shell) : shell_(shell), world_(world)
{
    static constexpr TControlSpec kDesktopRows[] = {
        DesktopControl("Label300", Member<&TStatusPanel::Label300>),
    };
    // The control pointers hold nothing usable until these rows are bound, so the calls on them
    // come after.
    BindRows(*this, shell.Form(), Layout());
    BindRows(*this, shell.Form(), kDesktopRows);
    Con_status->SetBevelOuter(bvNone);
    url1->SetColorOnExit(TaxLinkColour);
    url1->SetColorOnenter(clWhite);
    url1->SetLinkUnderline(true);
    // The coin is drawn at the picture's own width, so a new width in the layout row needs no
    // change here.
    Image36->SetPicture(CoinPicture(Image36->width()));
    Image36->SetTransparent(true); // the coin's corners show the panel
}

void TStatusPanel::Refresh(const TStatusPanelView& view)
{
    Label300->SetCaption(view.Label300);
    Label47->SetCaption(view.Label47);
    Label48->SetCaption(view.Label48);
    Label49->SetCaption(view.Label49);
    Label49->SetFontColor(view.Label49Colour);
    url1->SetCaption(view.url1);
}

void TStatusPanel::url1Click()
{
    TWorld& world = world_;
    // With nothing owed the click does nothing, not even ask.
    if (world.GameState.UnpaidTax <= 0)
        return;
    // Both buttons show: the player may decline and pay later.
    if (!ShowBox("Pay unpaid taxes", UnpaidTaxQuestion(world), true, true))
        return;
    // The tax is paid before the refresh, so the desktop is redrawn from the world after payment.
    PayUnpaidTax(world);
    shell_.RefreshDesktop();
}
