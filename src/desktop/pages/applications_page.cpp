/*
 * Builds the applications page from a table of control rows, then keeps it in step with the world.
 * The constructor binds controls by name and gives the item buttons their handlers. Opening the
 * page reads a fresh view of the world and copies it into the labels, buttons and panels. A
 * development click goes through a check, the choice of a team and the start command, in that
 * order. Items are known by their position, which is also their TDevelopment value, so the name
 * table, the control arrays and the view must agree on one order.
 */
#include "desktop/pages/applications_page.h"

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_rows.h"
#include "desktop/desktop_shell.h"
#include "desktop/pages/knowledge_page.h"
#include "engine/views/applications_view.h"
#include "imaging/widgets/texture_panel.h"
#include "management/form_choose_team.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/form.h"
#include "platform/std_controls.h"

namespace {

constexpr const char* Page = "Panel_application";
constexpr const char* Apps = "EZTexturePanel21";
constexpr const char* Net = "EZTexturePanel23";
constexpr const char* Perip = "EZTexturePanel24";

// TColor holds blue, green and red from high byte to low, so this is blue 0x40, green 0x28 and red
// 0x18, a dark blue. Read as RGB it would come out brown.
constexpr TColor PageColour = 0x00402818;
constexpr TControlStyle kTitle{"Arial", 12, fsBold, clWhite};
constexpr TControlStyle kHeading{"Arial", 10, fsBold, 0x00800000};
constexpr TControlStyle kName{"Arial", 9, fsBold, clBlack};
constexpr TControlStyle kText{"Arial", 9, fsNone, clBlack};
constexpr TControlStyle kLink{"Arial", 10, fsBold | fsUnderline, 0x00800000};

// Columns of an item's row.
#define ITEM_ROW(parent, top, caption, status, level, button)                                      \
    {ckLabel, "Label_" button, parent, 10, top + 4, 170, 16, caption, kName},                      \
        {ckLabel, status, parent, 190, top + 4, 130, 16, "", kText},                               \
        {ckLabel, level, parent, 330, top + 4, 170, 16, "", kText},                                \
    {                                                                                              \
        ckBMPButton, button, parent, 560, top, 78, 25, "Develope", {}                              \
    }

// Each panel row stands before the rows that name it as parent. The internet panel lies inside
// EZTexturePanel21 and fills its foot (164 + 106 = 270), so hiding it leaves the four rows above
// untouched. ITEM_ROW gives no member, which is why the constructor binds those controls by name.
constexpr TControlSpec kApplicationsLayout[] = {
    // kind            name                  parent         left top  w    h   caption style
    {ckBMPButton, "BMPButton13", "Con_navigation", 208, 328, 78, 25, "Application", kPlainStyle,
     Member<&TApplicationsPage::BMPButton13>, Click<&TApplicationsPage::BMPButton13Click>},
    {ckLabel, "Label_applications_title", Page, 10, 4, 400, 22, "Applications and Peripherals",
     kTitle},
    {ckEZTexturePanel, Apps, Page, 8, 30, 672, 270, "", kPlainStyle,
     Member<&TApplicationsPage::EZTexturePanel21>},
    {ckLabel, "Label_apps_heading", Apps, 10, 6, 400, 18,
     "In-house applications (shipped with your platforms)", kHeading},
    ITEM_ROW(Apps, 32, "Spreadsheet", "Label243", "Label255", "BMPButton92"),
    ITEM_ROW(Apps, 64, "Word processing", "Label244", "Label256", "BMPButton93"),
    ITEM_ROW(Apps, 96, "Paint application", "Label248", "Label272", "BMPButton94"),
    ITEM_ROW(Apps, 128, "Database", "Label277", "Label278", "BMPButton96"),
    {ckEZTexturePanel, Net, Apps, 0, 164, 672, 106, "", kPlainStyle,
     Member<&TApplicationsPage::EZTexturePanel23>},
    {ckLabel, "Label_net_heading", Net, 10, 6, 400, 18, "Internet applications", kHeading},
    ITEM_ROW(Net, 32, "E-mail / news reader", "Label251", "Label253", "BMPButton90"),
    ITEM_ROW(Net, 64, "Internet browser", "Label254", "Label280", "BMPButton91"),
    {ckEZTexturePanel, Perip, Page, 8, 310, 672, 110, "", kPlainStyle,
     Member<&TApplicationsPage::EZTexturePanel24>},
    {ckLabel, "Label_perip_heading", Perip, 10, 6, 400, 18, "Peripherals", kHeading},
    ITEM_ROW(Perip, 32, "Controller", "Label257", "Label259", "BMPButton20"),
    ITEM_ROW(Perip, 64, "Casing", "Label263", "Label265", "BMPButton88"),
    {ckEZTexturePanel, "EZTexturePanel22", Page, 8, 310, 672, 110, "", kHiddenStyle,
     Member<&TApplicationsPage::EZTexturePanel22>},
    {ckLabel, "Label_no_peripherals", "EZTexturePanel22", 20, 30, 632, 18,
     "You need a peripherals building to be able to make your own peripherals.", kName},
    {ckURLtransparantLabel, "URLtransparantLabel62", "EZTexturePanel22", 20, 62, 240, 20,
     "Buy peripherals building", kLink, Member<&TApplicationsPage::URLtransparantLabel62>},
};

#undef ITEM_ROW

struct TItemNames {
    const char* status;
    const char* level;
    const char* button;
};

// The index here is cast to TDevelopment, so swapping two rows would make a button develop the
// wrong item. Index 4, for example, ties Label251, Label253 and BMPButton90 to the e-mail row. The
// names must match those in the layout table.
constexpr TItemNames ItemNames[DevelopmentCount] = {
    {"Label243", "Label255", "BMPButton92"}, {"Label244", "Label256", "BMPButton93"},
    {"Label248", "Label272", "BMPButton94"}, {"Label277", "Label278", "BMPButton96"},
    {"Label251", "Label253", "BMPButton90"}, {"Label254", "Label280", "BMPButton91"},
    {"Label257", "Label259", "BMPButton20"}, {"Label263", "Label265", "BMPButton88"},
};

} // namespace

std::span<const TControlSpec> TApplicationsPage::Layout()
{
    return kApplicationsLayout;
}

TApplicationsPage::TApplicationsPage(TWorld& world, TDesktopShell& shell)
    : shell_(shell), world_(world)
{
    static constexpr TControlSpec kDesktopRows[] = {
        DesktopControl("Panel_application", Member<&TApplicationsPage::Panel_application>),
    };
    // Both binds come before the code below that uses Panel_application and URLtransparantLabel62
    // through their pointers.
    BindRows(*this, shell.Form(), Layout());
    BindRows(*this, shell.Form(), kDesktopRows);
    for (int i = 0; i < DevelopmentCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        Bind(status_[at], shell.Form(), ItemNames[i].status);
        Bind(level_[at], shell.Form(), ItemNames[i].level);
        Bind(Buttons[at], shell.Form(), ItemNames[i].button);
        // The index is captured by value because the loop variable is gone by the time of a click.
        // The handler also keeps this object's address, so the page must stay where it was built
        // while the button can be clicked.
        Buttons[at]->OnClick = [this, i] { StartDevelopmentClick(static_cast<TDevelopment>(i)); };
    }
    Panel_application->SetColor(PageColour);
    URLtransparantLabel62->OnClick = [this] { shell_.OpenPage(TDesktopPage::Buildings); };
}

void TApplicationsPage::BMPButton13Click()
{
    shell_.StopScene();
    shell_.HideBigPanelPages();
    TPanel& page = *Panel_application;
    page.move(8, 18);
    page.show();
    page.raise();
    Show(world_);
}

void TApplicationsPage::Show(const TWorld& world)
{
    const TApplicationsView view = ApplicationsView(world);
    // These two panels share one place and size (8, 310, 672 x 110), so exactly one is made
    // visible: the peripherals with the building, the offer to buy it without.
    EZTexturePanel24->setVisible(view.PeripheralsBuilding);
    EZTexturePanel22->setVisible(!view.PeripheralsBuilding);
    EZTexturePanel23->setVisible(view.InternetApplications);
    // The view may not hold more than DevelopmentCount items, since the index goes unchecked into
    // arrays of that size.
    for (size_t i = 0; i < view.Items.size(); ++i) {
        status_[i]->SetCaption(view.Items[i].Status);
        level_[i]->SetCaption(view.Items[i].Level);
        Buttons[i]->setEnabled(view.Items[i].ButtonEnabled);
        Buttons[i]->update();
    }
}

// A refused check ends the click before the team chooser opens, so the player is not asked for a
// team in vain.
void TApplicationsPage::StartDevelopmentClick(TDevelopment item)
{
    TWorld& world = world_;
    const TCommandResult check = CheckDevelopment(world, item);
    if (!check.Ok) {
        ShowCommandNotice(world_.Run, check);
        return;
    }
    const TTaskOrder order = DevelopmentTask(world, item);
    const int32_t team = ChooseTeam(order.Work, 0, 0, 0, order.Kind, order.SubKind, 0, true, 0);
    // A result below 1 names no team: the click ends without a notice and nothing is started.
    if (team < 1)
        return;
    // The start command's own result goes to the notice too, as the earlier check ran before a
    // team was known.
    ShowCommandNotice(world_.Run, StartDevelopment(world, item, team));
    shell_.RefreshDesktop();
}
