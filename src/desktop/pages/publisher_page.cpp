/*
 * Builds the publishing department page and turns the player's clicks on it into commands on the
 * world. The layout table describes the controls, the constructor binds them to members and wires
 * the clicks the table leaves out, and RefreshPublisherPage copies a view computed from the world
 * onto them. Upgrades, firing and selling go through a check, a question to the player, the
 * command and then an update of the screen. Choosing a product takes two clicks that share the
 * line number through the tag of StringGrid2: BMPButton58Click stores it there and
 * StringGrid2Click reads it back.
 */
#include "desktop/pages/publisher_page.h"

#include <iterator>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/bmp_button_long.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/sw_string_grid.h"
#include "desktop/desktop_rows.h"
#include "desktop/desktop_shell.h"
#include "desktop/screen_opening.h"
#include "development/form_storage.h"
#include "engine/commands/publishing_commands.h"
#include "engine/rules/publishing_prices.h"
#include "engine/views/publisher_page_view.h"
#include "imaging/widgets/texture_panel.h"
#include "model/game_ui.h"
#include "model/rules/warehouse_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/rich_edit.h"
#include "platform/form.h"
#include "platform/screen_host.h"
#include "platform/std_controls.h"

namespace {

// Display time in milliseconds when a caller of Notice gives none, also used by Open. Buying a
// line and selling the department pass longer times.
constexpr int PublisherNoticeMs = 2000;
// Where the scene video goes on after the publisher section.
constexpr int PublisherSceneFrame = 160;
// The staff grid's fourth column holds the employee's id, and SelectedStaff reads the choice back
// from it. Moving the id in the rows of PublisherStaffRows means changing this number and the
// column widths too.
constexpr int StaffIdColumn = 3;
constexpr TColor PublisherPageColour = 0x00402818;
constexpr TColor LineColour = 0x00503422;
// The status caption takes one of these two colours at each refresh of a filled line. The style in
// the layout table only gives the colour it starts with.
constexpr TColor RunningColour = 0x0000C000;
constexpr TColor StoppedColour = 0x004040FF;
constexpr TControlStyle kPublisherTitle{"Arial", 12, fsBold, clWhite};
constexpr TControlStyle kPublisherText{"Arial", 9, fsBold, clWhite};
constexpr TControlStyle kPublisherValue{"Arial", 9, fsBold, 0x0080FFFF};
constexpr TControlStyle kSmall{"Arial", 8, fsNone, clSilver};
constexpr TControlStyle kPublisherGrid{"Arial", 8};
constexpr TControlStyle kPublisherSheet{"Arial", 9, fsNone, clBlack, clWhite};

// The four line strips repeat the same controls with the line number at the end of most names, and
// the constructor composes those names to find them. Renaming one here without the constructor
// breaks the binding. The strips stand 50 pixels apart and are 48 high, so strip 2 begins at 264,
// two pixels below the end of strip 1 at 262. Rows without a Member are either plain captions or
// controls of a line strip.
constexpr TControlSpec kPublisherLayout[] = {
    // kind    name                 parent             left top  w    h  caption style
    {ckLabel, "Lbl_publisher_title", "Panel_publisher", 8, 4, 330, 20, "Publishing department",
     kPublisherTitle},
    {ckLabel, "Lbl_department_level", "Panel_publisher", 8, 32, 170, 16,
     "Department level :", kPublisherText},
    {ckLabel, "Label167", "Panel_publisher", 180, 32, 60, 16, "", kPublisherValue,
     Member<&TPublisherPage::Label167>},
    {ckBMPButton, "BMPButton59", "Panel_publisher", 250, 28, 78, 25, "Upgrade", kPlainStyle,
     Member<&TPublisherPage::BMPButton59>},
    {ckLabel, "Lbl_lines_allowed", "Panel_publisher", 8, 56, 170, 16,
     "Lines allowed :", kPublisherText},
    {ckLabel, "Label172", "Panel_publisher", 180, 56, 60, 16, "", kPublisherValue,
     Member<&TPublisherPage::Label172>},
    {ckLabel, "Lbl_output_level", "Panel_publisher", 8, 80, 170, 16,
     "Lines output level :", kPublisherText},
    {ckLabel, "Label163", "Panel_publisher", 180, 80, 60, 16, "", kPublisherValue,
     Member<&TPublisherPage::Label163>},
    {ckBMPButton, "BMPButton57", "Panel_publisher", 250, 84, 78, 25, "Upgrade", kPlainStyle,
     Member<&TPublisherPage::BMPButton57>, Click<&TPublisherPage::BMPButton57Click>},
    {ckLabel, "Lbl_output_price", "Panel_publisher", 8, 98, 170, 16, "Upgrade price :", kSmall},
    {ckLabel, "Label180", "Panel_publisher", 180, 98, 68, 16, "", kPublisherValue,
     Member<&TPublisherPage::Label180>},
    {ckLabel, "Lbl_press_level", "Panel_publisher", 8, 122, 170, 16,
     "Lines production level :", kPublisherText},
    {ckLabel, "Label218", "Panel_publisher", 180, 122, 60, 16, "", kPublisherValue,
     Member<&TPublisherPage::Label218>},
    {ckBMPButton, "BMPButton87", "Panel_publisher", 250, 126, 78, 25, "Upgrade", kPlainStyle,
     Member<&TPublisherPage::BMPButton87>, Click<&TPublisherPage::BMPButton87Click>},
    {ckLabel, "Lbl_press_price", "Panel_publisher", 8, 140, 170, 16, "Upgrade price :", kSmall},
    {ckLabel, "Label219", "Panel_publisher", 180, 140, 68, 16, "", kPublisherValue,
     Member<&TPublisherPage::Label219>},
    {ckLabel, "Lbl_medium", "Panel_publisher", 8, 164, 170, 16, "Storage medium :", kPublisherText},
    {ckLabel, "Label222", "Panel_publisher", 180, 164, 150, 16, "", kPublisherValue,
     Member<&TPublisherPage::Label222>},
    {ckLabel, "Lbl_media_cost", "Panel_publisher", 8, 184, 170, 16,
     "Media cost per unit :", kPublisherText},
    {ckLabel, "Label225", "Panel_publisher", 180, 184, 60, 16, "", kPublisherValue,
     Member<&TPublisherPage::Label225>},
    {ckLabel, "Lbl_staff_count", "Panel_publisher", 348, 8, 170, 16,
     "Publishing employees :", kPublisherText},
    {ckLabel, "Label175", "Panel_publisher", 520, 8, 60, 16, "", kPublisherValue,
     Member<&TPublisherPage::Label175>},
    {ckLabel, "Lbl_staff_lines", "Panel_publisher", 348, 28, 170, 16,
     "Lines the staff can run :", kPublisherText},
    {ckLabel, "Label173", "Panel_publisher", 520, 28, 60, 16, "", kPublisherValue,
     Member<&TPublisherPage::Label173>},
    {ckswStringGrid, "swStringGrid3", "Panel_publisher", 348, 46, 332, 134, "", kPublisherGrid,
     Member<&TPublisherPage::swStringGrid3>, Click<&TPublisherPage::swStringGrid3Click>,
     On<&TswStringGrid::OnHeadClick, &TPublisherPage::swStringGrid3HeadClick>},
    {ckBMPButton, "BMPButton56", "Panel_publisher", 348, 182, 78, 25, "Fire", kPlainStyle,
     Member<&TPublisherPage::BMPButton56>, Click<&TPublisherPage::BMPButton56Click>},
    {ckBMPButton, "BMPButton61", "Panel_publisher", 432, 182, 78, 25, "Hire more", kPlainStyle,
     Member<&TPublisherPage::BMPButton61>},
    {ckBMPButton, "BMPButton60", "Panel_publisher", 516, 182, 78, 25, " Buy new Line", kPlainStyle,
     Member<&TPublisherPage::BMPButton60>, Click<&TPublisherPage::BMPButton60Click>},
    {ckLabel, "Label181", "Panel_publisher", 598, 186, 86, 16, "", kPublisherValue,
     Member<&TPublisherPage::Label181>},
    {ckEZTexturePanel,
     "Panel_line1",
     "Panel_publisher",
     8,
     214,
     672,
     48,
     "",
     {.color = LineColour}},
    {ckLabel, "lbl_line_name1", "Panel_line1", 8, 5, 52, 16, "Line 1", kPublisherText},
    {ckLabel, "lbl_line_product1", "Panel_line1", 64, 5, 330, 16, "", kPublisherValue},
    {ckLabel, "lbl_line_status1", "Panel_line1", 400, 5, 70, 16, "", kPublisherText},
    {ckLabel, "lbl_line_deal1", "Panel_line1", 476, 5, 190, 16, "", kSmall},
    {ckLabel, "lbl_line_storage_caption1", "Panel_line1", 8, 27, 72, 16, "In storage :", kSmall},
    {ckLabel, "lbl_line_storage1", "Panel_line1", 80, 27, 60, 16, "", kPublisherValue},
    {ckLabel, "lbl_line_output_caption1", "Panel_line1", 144, 27, 80, 16, "Max. output :", kSmall},
    {ckLabel, "lbl_line_output1", "Panel_line1", 226, 27, 64, 16, "", kPublisherValue},
    {ckBMPButton, "bmpbutton_stop", "Panel_line1", 300, 21, 78, 25, " Start/Stop", {.tag = 1}},
    {ckBMPButton, "BMPButton58", "Panel_line1", 384, 21, 78, 25, "Change ", {.tag = 1}},
    {ckCheckBox,
     "CheckBox1",
     "Panel_line1",
     472,
     24,
     120,
     20,
     "Only inhouse",
     {"Arial", 8, fsBold, clWhite, clDefault, false, false, nullptr, 1}},
    {ckEZTexturePanel,
     "Panel_line2",
     "Panel_publisher",
     8,
     264,
     672,
     48,
     "",
     {.color = LineColour}},
    {ckLabel, "lbl_line_name2", "Panel_line2", 8, 5, 52, 16, "Line 2", kPublisherText},
    {ckLabel, "lbl_line_product2", "Panel_line2", 64, 5, 330, 16, "", kPublisherValue},
    {ckLabel, "lbl_line_status2", "Panel_line2", 400, 5, 70, 16, "", kPublisherText},
    {ckLabel, "lbl_line_deal2", "Panel_line2", 476, 5, 190, 16, "", kSmall},
    {ckLabel, "lbl_line_storage_caption2", "Panel_line2", 8, 27, 72, 16, "In storage :", kSmall},
    {ckLabel, "lbl_line_storage2", "Panel_line2", 80, 27, 60, 16, "", kPublisherValue},
    {ckLabel, "lbl_line_output_caption2", "Panel_line2", 144, 27, 80, 16, "Max. output :", kSmall},
    {ckLabel, "lbl_line_output2", "Panel_line2", 226, 27, 64, 16, "", kPublisherValue},
    {ckBMPButton, "BMPButton68", "Panel_line2", 300, 21, 78, 25, " Start/Stop", {.tag = 2}},
    {ckBMPButton, "BMPButton82", "Panel_line2", 384, 21, 78, 25, "Change ", {.tag = 2}},
    {ckCheckBox,
     "CheckBox2",
     "Panel_line2",
     472,
     24,
     120,
     20,
     "Only inhouse",
     {"Arial", 8, fsBold, clWhite, clDefault, false, false, nullptr, 2}},
    {ckEZTexturePanel,
     "Panel_line3",
     "Panel_publisher",
     8,
     314,
     672,
     48,
     "",
     {.color = LineColour}},
    {ckLabel, "lbl_line_name3", "Panel_line3", 8, 5, 52, 16, "Line 3", kPublisherText},
    {ckLabel, "lbl_line_product3", "Panel_line3", 64, 5, 330, 16, "", kPublisherValue},
    {ckLabel, "lbl_line_status3", "Panel_line3", 400, 5, 70, 16, "", kPublisherText},
    {ckLabel, "lbl_line_deal3", "Panel_line3", 476, 5, 190, 16, "", kSmall},
    {ckLabel, "lbl_line_storage_caption3", "Panel_line3", 8, 27, 72, 16, "In storage :", kSmall},
    {ckLabel, "lbl_line_storage3", "Panel_line3", 80, 27, 60, 16, "", kPublisherValue},
    {ckLabel, "lbl_line_output_caption3", "Panel_line3", 144, 27, 80, 16, "Max. output :", kSmall},
    {ckLabel, "lbl_line_output3", "Panel_line3", 226, 27, 64, 16, "", kPublisherValue},
    {ckBMPButton, "BMPButton83", "Panel_line3", 300, 21, 78, 25, " Start/Stop", {.tag = 3}},
    {ckBMPButton, "BMPButton84", "Panel_line3", 384, 21, 78, 25, "Change ", {.tag = 3}},
    {ckCheckBox,
     "CheckBox3",
     "Panel_line3",
     472,
     24,
     120,
     20,
     "Only inhouse",
     {"Arial", 8, fsBold, clWhite, clDefault, false, false, nullptr, 3}},
    {ckEZTexturePanel,
     "Panel_line4",
     "Panel_publisher",
     8,
     364,
     672,
     48,
     "",
     {.color = LineColour}},
    {ckLabel, "lbl_line_name4", "Panel_line4", 8, 5, 52, 16, "Line 4", kPublisherText},
    {ckLabel, "lbl_line_product4", "Panel_line4", 64, 5, 330, 16, "", kPublisherValue},
    {ckLabel, "lbl_line_status4", "Panel_line4", 400, 5, 70, 16, "", kPublisherText},
    {ckLabel, "lbl_line_deal4", "Panel_line4", 476, 5, 190, 16, "", kSmall},
    {ckLabel, "lbl_line_storage_caption4", "Panel_line4", 8, 27, 72, 16, "In storage :", kSmall},
    {ckLabel, "lbl_line_storage4", "Panel_line4", 80, 27, 60, 16, "", kPublisherValue},
    {ckLabel, "lbl_line_output_caption4", "Panel_line4", 144, 27, 80, 16, "Max. output :", kSmall},
    {ckLabel, "lbl_line_output4", "Panel_line4", 226, 27, 64, 16, "", kPublisherValue},
    {ckBMPButton, "BMPButton85", "Panel_line4", 300, 21, 78, 25, " Start/Stop", {.tag = 4}},
    {ckBMPButton, "BMPButton86", "Panel_line4", 384, 21, 78, 25, "Change ", {.tag = 4}},
    {ckCheckBox,
     "CheckBox4",
     "Panel_line4",
     472,
     24,
     120,
     20,
     "Only inhouse",
     {"Arial", 8, fsBold, clWhite, clDefault, false, false, nullptr, 4}},
    {ckRichEdit, "RichEdit5", "Panel_publisher", 348, 418, 332, 110, "", kPublisherSheet,
     Member<&TPublisherPage::RichEdit5>},
    {ckBMPButton, "BMPButton62", "Panel_publisher", 8, 420, 78, 25, "Sell", kPlainStyle,
     Member<&TPublisherPage::BMPButton62>, Click<&TPublisherPage::BMPButton62Click>},
    {ckBMPButtonbig, "BMPButtonbig8", "Panel_publisher", 8, 474, 78, 50, "Goto\\warehouse",
     kPlainStyle, Member<&TPublisherPage::BMPButtonbig8>},
    {ckBMPButtonbig, "BMPButtonbig6", "Panel_publisher", 92, 474, 78, 50, "Hire\\employee",
     kPlainStyle, Member<&TPublisherPage::BMPButtonbig6>},
    {ckBMPButtonbig, "BMPButtonbig7", "Panel_publisher", 176, 474, 78, 50, "Employee\\Management",
     kPlainStyle, Member<&TPublisherPage::BMPButtonbig7>},
    // The product choice of a line.
    {ckdxContainer, "dxContainer1", "Panel_publisher", 8, 176, 672, 240, "", kHiddenStyle,
     Member<&TPublisherPage::dxContainer1>},
    {ckStringGrid, "StringGrid2", "dxContainer1", 4, 4, 664, 200, "", kPublisherGrid,
     Member<&TPublisherPage::StringGrid2>, Click<&TPublisherPage::StringGrid2Click>},
    {ckBMPButton, "BMPButton89", "dxContainer1", 4, 210, 78, 25, "Cancel", kCancelStyle,
     Member<&TPublisherPage::BMPButton89>, Click<&TPublisherPage::BMPButton89Click>},
};

// Room for the vertical scroll bar of a long staff list beside them.
const int kStaffColumnWidths[] = {134, 70, 64, 44};
// The widths add up to 630 of the grid's 664 pixels. The last two columns are the year and the
// game number that StringGrid2Click reads, so their places count, not just their looks.
const int kProductColumnWidths[] = {380, 90, 80, 80};

// Reports a failed command and stays silent on success. Handlers can therefore pass a result
// straight in without testing it, and show a message of their own where success deserves one.
void Notice(TGameRun& run, const TCommandResult& result, int displayMs = PublisherNoticeMs)
{
    if (!result.Ok)
        ShowNotice(run, result.Caption, result.Text, displayMs);
}

} // namespace

// The span points into a constant table that lives as long as the program, so a caller may keep
// it. The constructor binds from the same table.
std::span<const TControlSpec> TPublisherPage::Layout()
{
    return kPublisherLayout;
}

// The handlers set here capture this, so the page must stay at its address for as long as its
// controls can still be clicked.
TPublisherPage::TPublisherPage(TWorld& world, TDesktopShell& shell) : shell_(shell), world_(world)
{
    static constexpr TControlSpec kDesktopRows[] = {
        DesktopControl("Panel_publisher", Member<&TPublisherPage::Panel_publisher>),
    };
    // Both tables are bound before anything else because the code below uses the members at once:
    // Panel_publisher comes from the desktop's rows, the grids and buttons from the page's own
    // layout.
    BindRows(*this, shell.Form(), Layout());
    BindRows(*this, shell.Form(), kDesktopRows);
    const char* stopNames[] = {"bmpbutton_stop", "BMPButton68", "BMPButton83", "BMPButton85"};
    const char* changeNames[] = {"BMPButton58", "BMPButton82", "BMPButton84", "BMPButton86"};
    for (size_t i = 0; i < Lines.size(); ++i) {
        TLineControls& line = Lines[i];
        // Control names and tags count lines from 1 while the array counts from 0. For i = 2 this
        // gives "3", and the strip Panel_line3 with its labels and CheckBox3 lands in Lines[2].
        const std::string k = std::to_string(i + 1);
        Bind(line.panel, shell.Form(), ("Panel_line" + k).c_str());
        Bind(line.product, shell.Form(), ("lbl_line_product" + k).c_str());
        Bind(line.status, shell.Form(), ("lbl_line_status" + k).c_str());
        Bind(line.deal, shell.Form(), ("lbl_line_deal" + k).c_str());
        Bind(line.storage, shell.Form(), ("lbl_line_storage" + k).c_str());
        Bind(line.output, shell.Form(), ("lbl_line_output" + k).c_str());
        Bind(line.startStop, shell.Form(), stopNames[i]);
        Bind(line.change, shell.Form(), changeNames[i]);
        Bind(line.inhouseOnly, shell.Form(), ("CheckBox" + k).c_str());
        line.panel->SetBevelOuter(bvNone);
        // The buttons and the box carry their line number in their tag.
        line.startStop->OnClick = [this, b = line.startStop] {
            bmpbutton_stopClick(ControlTag(*b));
        };
        // The button's pointer is copied into the handler, and the tag is read at the click rather
        // than now. The number passed on is the tag from the layout table, which runs from 1 to 4.
        line.change->OnClick = [this, b = line.change] { BMPButton58Click(ControlTag(*b)); };
        line.inhouseOnly->OnClick = [this, b = line.inhouseOnly] {
            CheckBox1Click(ControlTag(*b));
        };
    }
    // These labels are handed to WriteSheet each time an employee's sheet is written, so they are
    // looked up once and kept.
    styles_ = FindSheetStyleLabels(shell.Form());
    Panel_publisher->SetColor(PublisherPageColour);
    swStringGrid3->SetDefaultRowHeight(18);
    StringGrid2->SetDefaultRowHeight(18);
    RichEdit5->setReadOnly(true);

    // Upgrading the department level and hiring happen on other pages of the desktop, so these
    // buttons only open those pages and change nothing in the world here. BMPButton61 and
    // BMPButtonbig6 both lead to hiring.
    BMPButton59->OnClick = [this] { shell_.OpenPage(TDesktopPage::Buildings); };
    BMPButton61->OnClick = [this] { shell_.OpenPage(TDesktopPage::Hiring); };
    BMPButtonbig6->OnClick = [this] { shell_.OpenPage(TDesktopPage::Hiring); };
    BMPButtonbig7->OnClick = [this] { shell_.OpenPage(TDesktopPage::Staff); };
    // Form_storage is a global pointer that may still be null, in which case the click does
    // nothing. It is read at the click, not when the page is built, so a form created later is
    // found as well.
    BMPButtonbig8->OnClick = [] {
        if (Form_storage) {
            OpenScreen(*Form_storage, false);
            Form_storage->raise();
        }
    };
    // Pressing the mouse runs the same handler that the layout table attaches to a click, so the
    // sheet and the Fire button follow the press too. Running it twice is harmless because it only
    // shows the current choice again.
    swStringGrid3->OnMouseDown = [this](TMouseButton, TShiftState, int, int) {
        swStringGrid3Click();
    };
    // Cells are text, so they are compared by their numbers: as text "9" would come after "10",
    // while here 9 < 10 gives -1. Text that does not begin with a number reads as 0, so two such
    // cells count as equal.
    swStringGrid3->OnCompare = [](const std::string& a, const std::string& b, int& compare) {
        const double x = std::atof(a.c_str());
        const double y = std::atof(b.c_str());
        compare = x > y ? 1 : x < y ? -1 : 0;
    };
}

// The other pages are hidden first and this panel is shown last, so hiding them cannot take the
// new page away again. The controls are filled before the panel appears, which keeps the values of
// an earlier visit from showing.
void TPublisherPage::ShowPage()
{
    shell_.PlaySceneUpTo(PublisherSceneFrame);
    shell_.HideBigPanelPages();
    RefreshPublisherPage();
    Panel_publisher->move(8, 18);
    Panel_publisher->show();
    Panel_publisher->raise();
}

// Goes straight to the page without looking at PublisherBuilding; Open is the entry that asks
// whether there is a department.
void TPublisherPage::BMPButton12Click()
{
    ShowPage();
}

// PublisherBuilding is 0 while the player has no department. The player then gets a message, and
// neither the scene video nor the page that was open is touched.
void TPublisherPage::Open()
{
    if (world_.GameState.PublisherBuilding == 0) {
        ShowNotice(world_.Run, "No publishing", "You do not have a publishing department",
                   PublisherNoticeMs);
        return;
    }
    ShowPage();
}

// Takes one view of the world and spreads it over the controls, so all captions and enabled states
// belong to the same moment. It is called after the commands that change the department and also
// rebuilds the staff grid, but it leaves the employee sheet in RichEdit5 as it was.
void TPublisherPage::RefreshPublisherPage()
{
    const TPublisherPageView view = PublisherPageView(world_);
    Label163->SetCaption(view.Label163);
    Label167->SetCaption(view.Label167);
    Label172->SetCaption(view.Label172);
    Label175->SetCaption(view.Label175);
    Label219->SetCaption(view.Label219);
    Label222->SetCaption(view.Label222);
    Label225->SetCaption(view.Label225);
    Label180->SetCaption(view.Label180);
    Label181->SetCaption(view.Label181);
    Label218->SetCaption(view.Label218);
    Label173->SetCaption(view.Label173);
    for (size_t i = 0; i < Lines.size(); ++i) {
        const TPublisherLineView& line = view.Lines[i];
        TLineControls& controls = Lines[i];
        // Visibility is set before the test for a filled line, so an unfilled strip is still shown
        // or hidden correctly. Its other controls keep their former contents, and the loop goes on
        // with the next line.
        controls.panel->setVisible(line.Shown);
        if (!line.Filled)
            continue;
        controls.output->SetCaption(line.MaxOutput);
        controls.status->SetCaption(line.Status);
        controls.status->SetFontColor(line.Running ? RunningColour : StoppedColour);
        if (line.InhouseOnly)
            controls.inhouseOnly->SetChecked(true);
        controls.deal->SetCaption(line.Deal);
        controls.deal->setVisible(line.DealVisible);
        controls.product->SetCaption(line.Product);
        controls.product->setEnabled(line.ProductEnabled);
        controls.storage->SetCaption(line.InStorage);
        controls.startStop->setEnabled(line.StartStopEnabled);
        controls.change->setEnabled(line.ChangeEnabled);
    }
    // The view also decides whether buying a line and the two line upgrades are open to the
    // player. The handlers still examine the command's result, since a disabled button is only the
    // first barrier.
    BMPButton60->setEnabled(view.BMPButton60Enabled);
    BMPButton87->setEnabled(view.BMPButton87Enabled);
    BMPButton57->setEnabled(view.BMPButton57Enabled);
    FillPublisherStaffGrid();
}

// Filling writes the rows in the order the view delivers them, so the sort has to follow each
// time. The grid is hidden while its rows move. SortByStaffColumn gets the run along with the
// grid, as SortByHeadClick does when a heading is clicked.
void TPublisherPage::FillPublisherStaffGrid()
{
    FillGrid(*swStringGrid3, PublisherStaffRows(world_));
    swStringGrid3->SetColumnWidths(kStaffColumnWidths);
    swStringGrid3->hide();
    SortByStaffColumn(*swStringGrid3, world_.Run);
    swStringGrid3->show();
}

// Callers take 0 to mean that no employee is chosen, and test for it before they write a sheet or
// enable the Fire button.
int32_t TPublisherPage::SelectedStaff() const
{
    return SelectedId(*swStringGrid3, StaffIdColumn);
}

// With no employee chosen the Fire button is disabled and the sheet keeps its last text; otherwise
// both follow the choice.
void TPublisherPage::swStringGrid3Click()
{
    const int32_t member = SelectedStaff();
    BMPButton56->setEnabled(member != 0);
    if (member != 0)
        WriteSheet(*RichEdit5, PublisherEmployeeSheet(world_, member), styles_);
}

// Sorting can put another employee on the selected row, so the sheet is written again from the id
// found there after the sort. Reading the id before the sort could show somebody else's sheet
// beside the selected row.
void TPublisherPage::swStringGrid3HeadClick(int col)
{
    SortByHeadClick(*swStringGrid3, col, world_.Run);
    if (const int32_t member = SelectedStaff(); member > 0)
        WriteSheet(*RichEdit5, PublisherEmployeeSheet(world_, member), styles_);
}

// Buys without a question. On success the page is refreshed for the new line and the desktop is
// redrawn as well.
void TPublisherPage::BMPButton60Click()
{
    const TCommandResult result = BuyPublishingLine(world_);
    if (!result.Ok) {
        // The display time depends on the text of the caption: "Not available" stays for four
        // seconds, other refusals for three. Rewording that caption in the command would silently
        // shorten the message.
        Notice(world_.Run, result, result.Caption == "Not available" ? 4000 : 3000);
        return;
    }
    ShowNotice(world_.Run, "New line", "You have bought a new production line", 3000);
    RefreshPublisherPage();
    RefreshDesktop();
}

// Checks first, so the player is never asked to confirm an upgrade that the check would refuse.
// The price in the question is calculated from the game state at that moment.
void TPublisherPage::BMPButton57Click()
{
    if (const TCommandResult check = CheckPublisherOutputUpgrade(world_); !check.Ok) {
        Notice(world_.Run, check);
        return;
    }
    const bool answeredYes =
        ShowDialogBox("Upgrade production lines",
                      "Upgrading the production lines output level will cost $" +
                          std::to_string(OutputUpgradePrice(world_.GameState)) +
                          ". Do you want to upgrade the production output ?",
                      true);
    if (!answeredYes)
        return;
    // The command can still fail after the check, and Notice then tells the player why. The page
    // and the desktop are refreshed in both cases, so they show what the world really holds.
    Notice(world_.Run, UpgradePublisherOutput(world_));
    RefreshPublisherPage();
    RefreshDesktop();
}

// Follows the same steps as BMPButton57Click, with the check, price and command of the press
// level, which is a separate upgrade from the output level.
void TPublisherPage::BMPButton87Click()
{
    if (const TCommandResult check = CheckPressUpgrade(world_); !check.Ok) {
        Notice(world_.Run, check);
        return;
    }
    const bool answeredYes = ShowDialogBox("Upgrade production lines",
                                           "Upgrading the production lines will cost $" +
                                               std::to_string(PressUpgradePrice(world_.GameState)) +
                                               ". Do you want to upgrade the production lines ?",
                                           true);
    if (!answeredYes)
        return;
    // Success shows no message; the player sees it in the new level and price after the refresh.
    Notice(world_.Run, UpgradePressLevel(world_));
    RefreshPublisherPage();
    RefreshDesktop();
}

// One button both starts and stops a line, since the command flips the state. The refresh then
// updates the status text and its colour. The line is counted from 1, as in the button's tag.
void TPublisherPage::bmpbutton_stopClick(int line)
{
    TogglePublishingLine(world_, line);
    RefreshPublisherPage();
}

// Opens the product choice over the strips. The container reaches from 176 to 416 and so covers
// all four, which lie between 214 and 412; it has to be raised because it shares their parent.
void TPublisherPage::BMPButton58Click(int line)
{
    dxContainer1->move(8, 176);
    dxContainer1->show();
    dxContainer1->raise();
    // The grid serves all four lines, so its tag remembers which one asked. It must be set before
    // the player can click a product, or the product would go to the line chosen the time before.
    SetControlTag(*StringGrid2, line);
    FillGrid(*StringGrid2, PublisherProductRows(world_));
    StringGrid2->SetColumnWidths(kProductColumnWidths);
    // Row 1 is the empty row below the heading, so opening the choice does not mark a product.
    StringGrid2->SetRow(1);
    StringGrid2->raise();
}

// Puts the clicked product on the line stored in the grid's tag. Clicks on the heading, row 0, or
// outside the rows are ignored and leave the choice open.
void TPublisherPage::StringGrid2Click()
{
    const int row = StringGrid2->Row();
    if (row < 1 || row >= StringGrid2->RowCount())
        return;
    // The empty first row holds no product: nothing is put on the line.
    const int32_t year = IdCellNumber(StringGrid2->Cells(2, row));
    // Year and game number together identify the product, so either one being 0 means there is no
    // product in the row.
    const int32_t game = IdCellNumber(StringGrid2->Cells(3, row));
    if (year == 0 || game == 0)
        return;
    // The world is changed before the refresh, which then shows the new product on its strip.
    // Hiding the container uncovers the strips again.
    PutProductOnLine(world_, ControlTag(*StringGrid2), year, game);
    dxContainer1->hide();
    RefreshPublisherPage();
}

// Nothing has to be undone, because the world changes only when a product is clicked. The tag may
// keep its old line, since the next opening overwrites it.
void TPublisherPage::BMPButton89Click()
{
    dxContainer1->hide();
}

void TPublisherPage::CheckBox1Click(int line)
{
    SetLineInhouseOnly(world_, line, Lines[static_cast<size_t>(line - 1)].inhouseOnly->Checked());
}

// The id is read once and used for both the check and the firing, so the employee the check
// approved is the one who is dismissed. The check also receives 0 when nobody is chosen.
void TPublisherPage::BMPButton56Click()
{
    const int32_t member = SelectedStaff();
    if (const TCommandResult check = CheckFirePublisherEmployee(world_, member); !check.Ok) {
        Notice(world_.Run, check);
        return;
    }
    if (!ShowBox("Are you sure", "Are you sure you want to fire this employee", true, true))
        return;
    const TCommandResult fired = FirePublisherEmployee(world_, member);
    Notice(world_.Run, fired);
    // The page is refreshed only after a real dismissal, which removes the employee from the grid
    // and updates the staff figures.
    if (fired.Ok)
        RefreshPublisherPage();
}

// Sells the whole department after a check and a question that names the price. A refusal at
// either the check or the sale itself leaves the page open.
void TPublisherPage::BMPButton62Click()
{
    if (const TCommandResult check = CheckSellPublisherDepartment(world_); !check.Ok) {
        Notice(world_.Run, check, 4000);
        return;
    }
    const int64_t value = DepartmentSaleValue(world_.GameState);
    if (!ShowBox("Sell publisher",
                 "Are you sure you want to sell your publisher department ?\r\nIf you sell the "
                 "publisher department you will get $" +
                     std::to_string(value) + ".",
                 false, true))
        return;
    // The sale writes the amount paid into this variable. The closing message uses it rather than
    // the value quoted in the question, so the player reads what the command reported.
    int64_t received = 0;
    if (const TCommandResult sold = SellPublisherDepartment(world_, received); !sold.Ok) {
        Notice(world_.Run, sold, 4000);
        return;
    }
    // The page is closed instead of refreshed, because there is no department left for it to show.
    // The message comes last, over the redrawn desktop.
    Panel_publisher->hide();
    shell_.HideBigPanel();
    RefreshDesktop();
    ShowNotice(world_.Run, "Publisher department",
               "Publisher department was sold. You got " + std::to_string(received), 4000);
}
