/*
 * Runs the desktop's navigation block: text links, building buttons, and the storage and office
 * figures. The constructor binds the controls, draws two small icons and connects three buttons
 * that share one handler. Refresh takes a prepared view and sets which buttons can be used and
 * what the two capacity labels say. Clicks either ask the shell for a desktop page or open a
 * separate form, which is skipped while its global pointer is null.
 */
#include "desktop/pages/navigation_panel.h"

#include <QCursor>
#include <string_view>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_long.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_rows.h"
#include "desktop/desktop_shell.h"
#include "desktop/screen_opening.h"
#include "development/form_calendar.h"
#include "development/form_storage.h"
#include "engine/views/desktop_status_view.h"
#include "imaging/widgets/texture_panel.h"
#include "management/form_bank.h"
#include "management/form_company_overview.h"
#include "management/form_cpu.h"
#include "management/form_genredemands.h"
#include "management/form_platforms.h"
#include "management/form_sales_charts.h"
#include "management/form_stock.h"
#include "model/game_ui.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"
#include "platform/controls/popup_menu.h"
#include "platform/cursors.h"
#include "platform/form.h"
#include "platform/std_controls.h"

namespace {

constexpr TColor NavigationBlockColour = 0x3A2A1E;
constexpr TColor NavigationLinkColour = 0xF0D8A0;
constexpr TControlStyle kNavigationLink{"Arial", 9, fsBold, NavigationLinkColour};
constexpr TControlStyle kCapacityCaption{"Arial", 8, fsNone, clSilver};
constexpr TControlStyle kCapacity{"Arial", 8, fsBold, clWhite};

// Several rows share a handler: the overview and external companies links, the hardware chart and
// best buy links, and the three ways into the warehouse. BMPButton10, BMPButton14 and BMPButton52
// have no Click here because ConnectHandlers sets theirs. The last row's parent, EZTexturePanel2,
// is not created by this table but belongs to the desktop.
constexpr TControlSpec kNavigationLayout[] = {
    // kind    name                 parent          left top  w   h   caption style
    {ckEZTexturePanel,
     "Con_navigation",
     "",
     8,
     204,
     296,
     356,
     "",
     {.color = NavigationBlockColour},
     Member<&TNavigationPanel::Con_navigation>},
    {ckURLtransparantLabel, "URLtransparantLabel9", "Con_navigation", 10, 8, 170, 17,
     "Company Overview", kNavigationLink, Member<&TNavigationPanel::URLtransparantLabel9>,
     Click<&TNavigationPanel::URLtransparantLabel9Click>},
    {ckURLtransparantLabel, "URLtransparantLabel15", "Con_navigation", 10, 27, 170, 17,
     "External companies", kNavigationLink, Member<&TNavigationPanel::URLtransparantLabel15>,
     Click<&TNavigationPanel::URLtransparantLabel9Click>},
    {ckURLtransparantLabel, "URLtransparantLabel10", "Con_navigation", 10, 46, 170, 17,
     "Stock exchange", kNavigationLink, Member<&TNavigationPanel::URLtransparantLabel10>,
     Click<&TNavigationPanel::URLtransparantLabel10Click>},
    {ckURLtransparantLabel, "URLtransparantLabel11", "Con_navigation", 10, 65, 170, 17, "Bank",
     kNavigationLink, Member<&TNavigationPanel::URLtransparantLabel11>,
     Click<&TNavigationPanel::URLtransparantLabel11Click>},
    {ckURLtransparantLabel, "URLtransparantLabel12", "Con_navigation", 10, 84, 170, 17,
     "New Buildings & upgrade", kNavigationLink, Member<&TNavigationPanel::URLtransparantLabel12>,
     Click<&TNavigationPanel::URLtransparantLabel12Click>},
    {ckURLtransparantLabel, "URLtransparantLabel16", "Con_navigation", 10, 112, 170, 17,
     "Software sales chart", kNavigationLink, Member<&TNavigationPanel::URLtransparantLabel16>,
     Click<&TNavigationPanel::URLtransparantLabel16Click>},
    {ckURLtransparantLabel, "URLtransparantLabel17", "Con_navigation", 10, 131, 170, 17,
     "Hardware sales chart", kNavigationLink, Member<&TNavigationPanel::URLtransparantLabel17>,
     Click<&TNavigationPanel::URLtransparantLabel17Click>},
    {ckURLtransparantLabel, "URLtransparantLabel1", "Con_navigation", 10, 150, 170, 17,
     "Current bestbuy", kNavigationLink, Member<&TNavigationPanel::URLtransparantLabel1>,
     Click<&TNavigationPanel::URLtransparantLabel17Click>},
    {ckURLtransparantLabel, "URLtransparantLabel18", "Con_navigation", 10, 169, 170, 17,
     "CPU prices", kNavigationLink, Member<&TNavigationPanel::URLtransparantLabel18>,
     Click<&TNavigationPanel::URLtransparantLabel18Click>},
    {ckURLtransparantLabel, "URLtransparantLabel26", "Con_navigation", 10, 188, 170, 17,
     "Genre demands", kNavigationLink, Member<&TNavigationPanel::URLtransparantLabel26>,
     Click<&TNavigationPanel::URLtransparantLabel3Click>},
    {ckURLtransparantLabel, "URLtransparantLabel40", "Con_navigation", 10, 216, 170, 17,
     "Release Calendar", kNavigationLink, Member<&TNavigationPanel::URLtransparantLabel40>,
     Click<&TNavigationPanel::URLtransparantLabel40Click>},
    {ckURLtransparantLabel, "URLtransparantLabel27", "Con_navigation", 10, 235, 90, 17,
     "Statistics", kNavigationLink, Member<&TNavigationPanel::URLtransparantLabel27>,
     Click<&TNavigationPanel::URLtransparantLabel27Click>},
    {ckImage,
     "Image35",
     "Con_navigation",
     100,
     234,
     18,
     18,
     "",
     {.hint = "Reports"},
     Member<&TNavigationPanel::Image35>,
     Click<&TNavigationPanel::Image35Click>},
    {ckBMPButton, "BMPButton8", "Con_navigation", 208, 8, 78, 25, "Hardware", kPlainStyle,
     Member<&TNavigationPanel::BMPButton8>, Click<&TNavigationPanel::BMPButton8Click>},
    {ckBMPButton, "BMPButton9", "Con_navigation", 208, 36, 78, 25, "Warehouse", kPlainStyle,
     Member<&TNavigationPanel::BMPButton9>, Click<&TNavigationPanel::OpenWarehouse>},
    {ckBMPButton, "BMPButton10", "Con_navigation", 208, 64, 78, 25, "Research", kPlainStyle,
     Member<&TNavigationPanel::BMPButton10>},
    {ckBMPButton, "BMPButton14", "Con_navigation", 208, 92, 78, 25, " Chip factory", kPlainStyle,
     Member<&TNavigationPanel::BMPButton14>},
    {ckBMPButton, "BMPButton52", "Con_navigation", 208, 120, 78, 25, "Retired", kPlainStyle,
     Member<&TNavigationPanel::BMPButton52>},
    {ckBMPButton, "BMPButton12", "Con_navigation", 208, 148, 78, 25, "Publisher", kPlainStyle,
     Member<&TNavigationPanel::BMPButton12>},
    {ckBMPButton, "BMPButton11", "Con_navigation", 208, 176, 78, 25, "Peripherals", kPlainStyle,
     Member<&TNavigationPanel::BMPButton11>},
    {ckBMPButtonlong, "BMPButtonlong1", "Con_navigation", 170, 204, 116, 25, "Publisher Team",
     kPlainStyle, Member<&TNavigationPanel::BMPButtonlong1>},
    {ckImage,
     "Image42",
     "Con_navigation",
     10,
     292,
     18,
     18,
     "",
     {.hint = "Storage available"},
     Member<&TNavigationPanel::Image42>,
     Click<&TNavigationPanel::OpenWarehouse>},
    {ckLabel, "Label152", "Con_navigation", 34, 294, 120, 16, "Storage available", kCapacityCaption,
     Member<&TNavigationPanel::Label152>, Click<&TNavigationPanel::OpenWarehouse>},
    {ckLabel, "LBL_storage", "Con_navigation", 150, 294, 140, 16, "", kCapacity,
     Member<&TNavigationPanel::LBL_storage>},
    {ckLabel, "Label_offices", "Con_navigation", 34, 312, 120, 16, "Free office space",
     kCapacityCaption},
    {ckLabel, "LBL_offices", "Con_navigation", 150, 312, 140, 16, "", kCapacity,
     Member<&TNavigationPanel::LBL_offices>},
    {ckPopupMenu, "Popup_factory", "", 0, 0, 0, 0, "", kPlainStyle,
     Member<&TNavigationPanel::Popup_factory>},
    {ckURLtransparantLabel, "URLtransparantLabel53", "EZTexturePanel2", 660, 4, 34, 16, "Hide",
     kNavigationLink, Member<&TNavigationPanel::URLtransparantLabel53>,
     Click<&TNavigationPanel::URLtransparantLabel53Click>},
};

// Icons drawn for the two picture links: a bar chart and a crate.
QImage ChartIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // Bar heights in pixels, counted up from the bottom edge. The size must be at least 15, the
    // tallest bar, or the first row would be negative; the layout gives 18.
    const int bars[] = {6, 11, 8, 15};
    // Bar n fills columns 1 + 4n to 3 + 4n, leaving one free column between bars. At size 18 the
    // last bar covers columns 13 to 15 and rows 3 to 17. The pixel values are in alpha, red,
    // green, blue order, unlike TColor, so the even bars are yellow and the odd ones light blue.
    for (int bar = 0; bar < 4; ++bar)
        for (int y = size - bars[bar]; y < size; ++y)
            for (int x = 1 + bar * 4; x < 4 + bar * 4 && x < size; ++x)
                icon.setPixel(x, y, bar % 2 ? 0xFF40C0FF : 0xFFFFD040);
    return icon;
}

// Draws a brown square with a dark edge. A single loop sets the four sides and the diagonal from
// the top left to the bottom right corner. Every pixel is opaque, so this icon needs no
// transparency setting.
QImage CrateIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(0xFFB07840);
    for (int i = 0; i < size; ++i) {
        icon.setPixel(i, 0, 0xFF603010);
        icon.setPixel(i, size - 1, 0xFF603010);
        icon.setPixel(0, i, 0xFF603010);
        icon.setPixel(size - 1, i, 0xFF603010);
        icon.setPixel(i, i, 0xFF603010);
    }
    return icon;
}

// The face is drawn afresh either way, its caption grey while the building
// is missing, so a button that cannot be used looks it.
void EnableButton(TBMPButtonBase& button, bool enabled)
{
    // The state has to change before the caption is set again, because setting the caption is what
    // redraws the face and the redraw must see the new state.
    button.setEnabled(enabled);
    button.SetCaption(button.Caption());
}

} // namespace

std::span<const TControlSpec> TNavigationPanel::Layout()
{
    return kNavigationLayout;
}

TNavigationPanel::TNavigationPanel(TWorld& world, TDesktopShell& shell)
    : shell_(shell), world_(world)
{
    // EZTexturePanel2 is one of the desktop's own controls. It is bound separately so that the
    // Hide link can reach it without this panel's layout describing it.
    static constexpr TControlSpec kDesktopRows[] = {
        DesktopControl("EZTexturePanel2", Member<&TNavigationPanel::EZTexturePanel2>),
    };
    // Both bindings must come before the rest of the constructor, which uses the bound pointers;
    // the icon sizes too are taken from the bound images.
    BindRows(*this, shell.Form(), Layout());
    BindRows(*this, shell.Form(), kDesktopRows);
    Con_navigation->SetBevelOuter(bvNone);
    Image35->SetPicture(ChartIcon(Image35->width()));
    Image35->SetTransparent(true); // the icon's empty corner shows the panel
    Image42->SetPicture(CrateIcon(Image42->width()));
    ConnectHandlers();
}

// Gives the three buttons the handler that opens the knowledge page. The lambdas keep a plain
// pointer to this panel, so it must live as long as the buttons can be clicked.
void TNavigationPanel::ConnectHandlers()
{
    for (TBMPButton* knowledge : {BMPButton10, BMPButton14, BMPButton52})
        knowledge->OnClick = [this] { BMPButton4Click(); };
}

// BMPButton12 and BMPButtonlong1 share one flag, so they are always switched together here.
// BMPButton14 and BMPButton52 are not touched and keep whatever state they have.
void TNavigationPanel::Refresh(const TNavigationView& view)
{
    EnableButton(*BMPButton8, view.BMPButton8Enabled);
    EnableButton(*BMPButton9, view.BMPButton9Enabled);
    EnableButton(*BMPButton12, view.BMPButton12Enabled);
    EnableButton(*BMPButtonlong1, view.BMPButton12Enabled);
    EnableButton(*BMPButton10, view.BMPButton10Enabled);
    EnableButton(*BMPButton11, view.BMPButton11Enabled);
    LBL_storage->SetCaption(view.LBL_storage);
    LBL_offices->SetCaption(view.LBL_offices);
}

// Opens the company overview for two links. Before that it sets the tag of the form's BMPButton2,
// if the form has such a control, and stops the running scene. With no form it returns at once and
// the scene goes on. The function passed along lets the overview lead back to the knowledge page.
void TNavigationPanel::URLtransparantLabel9Click()
{
    if (!Form_company_overview)
        return;
    if (QObject* games = FindControl(*Form_company_overview, "BMPButton2"))
        SetControlTag(*games, 3);
    shell_.StopScene();
    ShowCompanyOverview([this] { BMPButton4Click(); });
}

void TNavigationPanel::URLtransparantLabel10Click()
{
    // In the first week and in week 52 the player gets a notice instead of the form; weeks 2 to 51
    // go through. The check comes first, so the notice appears even when the form does not exist.
    if (world_.Run.CurrentWeek == 1 || world_.Run.CurrentWeek == 52) {
        ShowNotice(world_.Run, "Stock market closed", "The stockmarket is closed in weeks 1 and 52",
                   3000);
        return;
    }
    if (form_stock)
        OpenScreen(*form_stock, false);
}

// A null form pointer makes the click do nothing. The chart, platform, processor and genre
// handlers below keep to the same rule.
void TNavigationPanel::URLtransparantLabel11Click()
{
    if (form_bank)
        OpenScreen(*form_bank, false);
}

void TNavigationPanel::URLtransparantLabel12Click()
{
    OpenBuildingsPage();
}

void TNavigationPanel::URLtransparantLabel16Click()
{
    if (Form_salesCharts)
        ShowSalesCharts();
}

// Also serves the "Current bestbuy" link, so both links open the same view.
void TNavigationPanel::URLtransparantLabel17Click()
{
    if (Form_platforms)
        ShowPlatformSales();
}

void TNavigationPanel::URLtransparantLabel18Click()
{
    if (form_cpu)
        ShowChipPrices();
}

void TNavigationPanel::URLtransparantLabel3Click()
{
    if (Form_genredemands)
        ShowGenreDemands();
}

// A calendar that is already visible is hidden first, so OpenScreen starts from a hidden form. The
// cursor is set back before the opening, so the hourglass does not stay while the calendar is up.
// The null check comes before the cursor changes, so the early return leaves nothing to restore.
void TNavigationPanel::URLtransparantLabel40Click()
{
    if (!form_Calendar)
        return;
    Screen().SetCursor(crHourGlass);
    if (form_Calendar->Visible())
        form_Calendar->Hide();
    Screen().SetCursor(crDefault);
    OpenScreen(*form_Calendar, true);
}

void TNavigationPanel::URLtransparantLabel27Click()
{
    OpenStatisticsPage("Top 100");
}

// The icon is ignored while the run is catching up. The Statistics link beside it has no such
// check.
void TNavigationPanel::Image35Click()
{
    if (!world_.Run.CatchingUp())
        OpenStatisticsPage("Reports");
}

// Opens the factory menu at the mouse, not at the button's corner. QCursor::pos gives screen
// coordinates.
void TNavigationPanel::BMPButton8Click()
{
    const QPoint at = QCursor::pos();
    Popup_factory->Popup(at.x(), at.y());
}

// Compacts the warehouse before the form is opened, so the form never opens on the uncompacted
// state. The scene and the compacting happen even when the form does not exist, so a click can
// change the world without showing a window. The button, the storage icon and its caption all come
// here.
void TNavigationPanel::OpenWarehouse()
{
    shell_.PlayWarehouseScene();
    CompactWarehouse(world_);
    if (Form_storage) {
        ReopenScreen(*Form_storage);
        Form_storage->raise();
    }
}

// Reached from the three buttons set in ConnectHandlers and from the function handed to the
// company overview.
void TNavigationPanel::BMPButton4Click()
{
    shell_.OpenPage(TDesktopPage::Knowledge);
}

// The link sits on the panel it hides, so it disappears too, and nothing in this class shows the
// panel again.
void TNavigationPanel::URLtransparantLabel53Click()
{
    EZTexturePanel2->hide();
}

void TNavigationPanel::OpenBuildingsPage()
{
    shell_.OpenPage(TDesktopPage::Buildings);
}

void TNavigationPanel::OpenHiringPage()
{
    shell_.OpenPage(TDesktopPage::Hiring);
}

// Only the exact text "Reports" picks the reports page; anything else, such as "Top 100", picks
// the statistics page. The string_view makes this a comparison of characters instead of pointers,
// and it needs a non-null argument.
void TNavigationPanel::OpenStatisticsPage(const char* view)
{
    shell_.OpenPage(std::string_view(view) == "Reports" ? TDesktopPage::Reports
                                                        : TDesktopPage::Statistics);
}
