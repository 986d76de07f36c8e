/*
 * Builds the desktop's market block from a layout table and fills it from a view whose figures are
 * already worked out. The constructor ties the table's controls to the members and sets the looks
 * that stay fixed. Refresh then copies a view into the controls, redraws the demand graph by hand
 * and finally changes the world by clearing the stock shortage. The tag that a refresh leaves on
 * the warning line decides where a later click on that line leads, so display and click handling
 * share state through the control itself.
 */
#include "desktop/pages/market_panel.h"

#include <algorithm>
#include <string>

#include "controls/widgets/q_progress_bar.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_shell.h"
#include "desktop/screen_opening.h"
#include "development/form_factory_assembly.h"
#include "engine/commands/desktop_commands.h"
#include "engine/views/desktop_status_view.h"
#include "imaging/widgets/texture_panel.h"
#include "management/form_bank.h"
#include "management/form_genredemands.h"
#include "model/world.h"
#include "platform/canvas.h"
#include "platform/controls/pie_chart.h"
#include "platform/form.h"
#include "platform/std_controls.h"

namespace {

// TColor keeps blue in the high byte and red in the low one. 0x80FFFF is therefore a light yellow
// (red FF, green FF, blue 80) and 0x6060FF a light red, not a light blue.
constexpr TColor BlockColour = 0x3A2A1E;
constexpr TColor LinkColour = 0xF0D8A0;
constexpr TColor NewsColour = 0x80FFFF;
constexpr TColor WarningColour = 0x6060FF;
constexpr TControlStyle kMarketTitle{"Arial", 9, fsBold, LinkColour};
constexpr TControlStyle kMarketText{"Arial", 8, fsNone, clSilver};
constexpr TControlStyle kComputer{"Arial", 8, fsBold, 0x00FFFF};
constexpr TControlStyle kConsole{"Arial", 8, fsBold, 0x4040FF};
constexpr TControlStyle kNews{"Arial", 10, fsBold, NewsColour};
constexpr TControlStyle kWarning{"Arial", 10, fsBold, WarningColour};
constexpr TControlStyle kGenres{"Arial", 8, fsNone, clWhite, 0x281C14};

// Demand bar n is drawn in column n + 4, so a picture 116 wide has room for bars 1 to 111 (columns
// 5 to 115).
constexpr int GraphWidth = 116;
constexpr int GraphHeight = 50;
// The month bars are 9 wide and start 11 apart, which leaves a gap of 2. The twelfth starts at 556
// + 11 * 11 = 677 and ends at 686, inside the panel's width of 704.
constexpr int MonthBarLeft = 556;
constexpr int MonthBarStep = 11;

// Con_market is the parent named by the other rows. The twelve month bars carry no Member because
// the constructor collects them by name into a vector; renaming one here means changing the loop
// there. Three controls share URLtransparantLabel6Click: both demand headings and the genre list.
constexpr TControlSpec kMarketLayout[] = {
    // kind    name                 parent      left top  w   h   caption style
    {ckEZTexturePanel,
     "Con_market",
     "",
     312,
     34,
     704,
     260,
     "",
     {.color = BlockColour},
     Member<&TMarketPanel::Con_market>},
    {ckLabel, "Label_market_share", "Con_market", 10, 6, 180, 16, "Market share", kMarketText},
    {ckPieChart,
     "Chart1",
     "Con_market",
     10,
     24,
     96,
     96,
     "",
     {.color = MarketChartBackground},
     Member<&TMarketPanel::Chart1>},
    {ckLabel, "Label_computers", "Con_market", 114, 40, 80, 14, "Computers", kComputer},
    {ckQProgressBar, "QProgressBar1", "Con_market", 114, 56, 80, 12, "", kPlainStyle,
     Member<&TMarketPanel::QProgressBar1>},
    {ckLabel, "Label_consoles", "Con_market", 114, 80, 80, 14, "Consoles", kConsole},
    {ckQProgressBar, "QProgressBar2", "Con_market", 114, 96, 80, 12, "", kPlainStyle,
     Member<&TMarketPanel::QProgressBar2>},
    {ckImage,
     "Image23",
     "Con_market",
     10,
     136,
     14,
     14,
     "",
     {.hint = "E. Europe"},
     Member<&TMarketPanel::Image23>},
    {ckLabel, "Label150", "Con_market", 30, 136, 170, 14, "", kMarketText,
     Member<&TMarketPanel::Label150>},
    {ckImage,
     "Image24",
     "Con_market",
     10,
     156,
     14,
     14,
     "",
     {.hint = "Russia"},
     Member<&TMarketPanel::Image24>},
    {ckLabel, "Label151", "Con_market", 30, 156, 170, 14, "", kMarketText,
     Member<&TMarketPanel::Label151>},
    {ckURLtransparantLabel, "URLtransparantLabel70", "Con_market", 214, 6, 200, 16,
     "Software demand :", kMarketTitle, Member<&TMarketPanel::URLtransparantLabel70>,
     Click<&TMarketPanel::URLtransparantLabel6Click>},
    {ckQProgressBar, "Qbar_MonthDemand", "Con_market", 214, 26, 200, 14, "", kPlainStyle,
     Member<&TMarketPanel::Qbar_MonthDemand>},
    {ckLabel, "Label_top_genres", "Con_market", 214, 48, 200, 14, "Most popular genres",
     kMarketText},
    {ckListBox, "ListBox5", "Con_market", 214, 64, 200, 84, "", kGenres,
     Member<&TMarketPanel::ListBox5>, Click<&TMarketPanel::URLtransparantLabel6Click>},
    {ckURLtransparantLabel, "URLtransparantLabel2", "Con_market", 430, 6, 260, 30,
     "Hardware demand :\r\nnext 12 months", kMarketTitle,
     Member<&TMarketPanel::URLtransparantLabel2>, Click<&TMarketPanel::URLtransparantLabel6Click>},
    {ckImage, "hw_sales_img", "Con_market", 430, 40, GraphWidth, GraphHeight, "", kPlainStyle,
     Member<&TMarketPanel::hw_sales_img>},
    {ckLabel, "Label22", "Con_market", 430, 94, 116, 14, "", kMarketText,
     Member<&TMarketPanel::Label22>},
    {ckQProgressBar,
     "QProgressBar3",
     "Con_market",
     MonthBarLeft + 0 * MonthBarStep,
     40,
     9,
     50,
     "",
     {}},
    {ckQProgressBar,
     "QProgressBar4",
     "Con_market",
     MonthBarLeft + 1 * MonthBarStep,
     40,
     9,
     50,
     "",
     {}},
    {ckQProgressBar,
     "QProgressBar5",
     "Con_market",
     MonthBarLeft + 2 * MonthBarStep,
     40,
     9,
     50,
     "",
     {}},
    {ckQProgressBar,
     "QProgressBar6",
     "Con_market",
     MonthBarLeft + 3 * MonthBarStep,
     40,
     9,
     50,
     "",
     {}},
    {ckQProgressBar,
     "QProgressBar7",
     "Con_market",
     MonthBarLeft + 4 * MonthBarStep,
     40,
     9,
     50,
     "",
     {}},
    {ckQProgressBar,
     "QProgressBar8",
     "Con_market",
     MonthBarLeft + 5 * MonthBarStep,
     40,
     9,
     50,
     "",
     {}},
    {ckQProgressBar,
     "QProgressBar9",
     "Con_market",
     MonthBarLeft + 6 * MonthBarStep,
     40,
     9,
     50,
     "",
     {}},
    {ckQProgressBar,
     "QProgressBar10",
     "Con_market",
     MonthBarLeft + 7 * MonthBarStep,
     40,
     9,
     50,
     "",
     {}},
    {ckQProgressBar,
     "QProgressBar11",
     "Con_market",
     MonthBarLeft + 8 * MonthBarStep,
     40,
     9,
     50,
     "",
     {}},
    {ckQProgressBar,
     "QProgressBar12",
     "Con_market",
     MonthBarLeft + 9 * MonthBarStep,
     40,
     9,
     50,
     "",
     {}},
    {ckQProgressBar,
     "QProgressBar13",
     "Con_market",
     MonthBarLeft + 10 * MonthBarStep,
     40,
     9,
     50,
     "",
     {}},
    {ckQProgressBar,
     "QProgressBar14",
     "Con_market",
     MonthBarLeft + 11 * MonthBarStep,
     40,
     9,
     50,
     "",
     {}},
    {ckLabel, "Label_months", "Con_market", MonthBarLeft, 94, 136, 14, "1 to 12 months",
     kMarketText},
    {ckURLtransparantLabel, "URLtransparantLabel56", "Con_market", 10, 200, 684, 20, "", kNews,
     Member<&TMarketPanel::URLtransparantLabel56>},
    {ckURLtransparantLabel, "URLtransparantLabel57", "Con_market", 10, 228, 684, 20, "", kWarning,
     Member<&TMarketPanel::URLtransparantLabel57>,
     Click<&TMarketPanel::URLtransparantLabel57Click>},
};

constexpr TColor GraphRed = 0x0000FF;
constexpr TColor GraphGreen = 0x008000;
constexpr TColor GraphBlue = 0xFF0000;

// Paints the marker as one solid block in its present size, so the control must already be bound
// and have its layout size. ToQColor is needed because TColor and Qt order the colour bytes
// differently.
void ShowRegionMarker(TImage& marker, TColor colour)
{
    QImage picture(marker.width(), marker.height(), QImage::Format_ARGB32);
    picture.fill(ToQColor(colour));
    marker.SetPicture(picture);
}

} // namespace

std::span<const TControlSpec> TMarketPanel::Layout()
{
    return kMarketLayout;
}

// BindRows has to come first: the control members have no initial value, and the lines after it
// use them.
TMarketPanel::TMarketPanel(TWorld& world, TDesktopShell& shell) : shell_(shell), world_(world)
{
    BindRows(*this, shell.Form(), Layout());
    // Collects QProgressBar3 to QProgressBar14 in number order, so MonthBars[0] is QProgressBar3
    // and MonthBars[11] is QProgressBar14. Show relies on this order when it matches bars to
    // months. Each emplace_back adds a null pointer that Bind fills.
    for (int bar = 3; bar <= 14; ++bar) {
        const std::string name = "QProgressBar" + std::to_string(bar);
        Bind(MonthBars.emplace_back(), shell.Form(), name.c_str());
        MonthBars.back()->SetOrientation(TQBarOrientation::boVertical);
        MonthBars.back()->SetRoundCorner(false);
    }
    Con_market->SetBevelOuter(bvNone);
    QProgressBar1->SetBarColor(ComputerShareColour);
    QProgressBar2->SetBarColor(ConsoleShareColour);
    ShowRegionMarker(*Image23, 0x40A040);
    ShowRegionMarker(*Image24, 0x4040C0);
    // The exit colours repeat the font colours of the layout styles, so a link keeps one resting
    // colour. Change a style's colour and this one together.
    for (TURLtransparantLabel* link : {URLtransparantLabel70, URLtransparantLabel2})
        link->SetColorOnExit(LinkColour);
    URLtransparantLabel56->SetColorOnExit(NewsColour);
    URLtransparantLabel57->SetColorOnExit(WarningColour);
}

// The shortage is cleared only after the view has been shown. Calling this is therefore more than
// a repaint: it writes to the world each time.
void TMarketPanel::Refresh(const TMarketView& view)
{
    Show(view);
    ClearPlatformStockShortage(world_);
}

void TMarketPanel::Show(const TMarketView& view)
{
    // Without the Clear, the two slices would be added to those of the previous refresh.
    Chart1->Clear();
    Chart1->Add(view.ComputerShare, ComputerShareColour);
    Chart1->Add(view.ConsoleShare, ConsoleShareColour);
    QProgressBar1->SetPosition(view.ComputerShare);
    QProgressBar2->SetPosition(view.ConsoleShare);
    // The casts give the braced list a single element type, which the loop needs because images
    // and labels are different classes. The four controls form two rows that appear and vanish
    // together; their captions are set below even while hidden.
    for (QWidget* row : {static_cast<QWidget*>(Image23), static_cast<QWidget*>(Image24),
                         static_cast<QWidget*>(Label150), static_cast<QWidget*>(Label151)})
        row->setVisible(view.EasternRegionRowsVisible);
    Label150->SetCaption(view.Label150);
    Label151->SetCaption(view.Label151);
    Qbar_MonthDemand->SetPosition(view.Qbar_MonthDemand);
    ShowTopGenres(view.ListBox5);
    Label22->SetCaption(view.Label22);
    DrawDemandGraph(view);
    // The view must hold at least as many month entries as there are bars, twelve here, since the
    // index is not checked against it.
    for (size_t month = 0; month < MonthBars.size(); ++month)
        MonthBars[month]->SetPosition(view.MonthBars[month]);
    URLtransparantLabel56->SetCaption(view.URLtransparantLabel56);
    // Caption, hint, tag and enabled state come from the same warning and must be set together.
    // The click handler reads only the tag, so a stale one would lead to the wrong place.
    const TWarningLineView& warning = view.URLtransparantLabel57;
    URLtransparantLabel57->SetCaption(warning.Caption);
    URLtransparantLabel57->setToolTip(ToQt(warning.Hint));
    SetControlTag(*URLtransparantLabel57, warning.Tag);
    URLtransparantLabel57->setEnabled(warning.Enabled);
}

// Replaces the whole list and keeps the order of the names; an empty vector leaves the list empty.
void TMarketPanel::ShowTopGenres(const std::vector<std::string>& names)
{
    ListBox5->Items().Clear();
    for (const std::string& name : names)
        ListBox5->Items().Add(name);
}

// Repaints the picture from nothing on each call: background, guide lines, then bars. Later
// strokes cover earlier ones, so a bar that falls on a red line hides the part it crosses; bar 52,
// for one, belongs in column 56.
void TMarketPanel::DrawDemandGraph(const TMarketView& view)
{
    TCanvas& canvas = hw_sales_img->Canvas();
    const int height = hw_sales_img->Bitmap().Height();
    // Pen and brush are both white so that the rectangle wipes the old graph without leaving a
    // frame.
    canvas.Brush.Color = clWhite;
    canvas.Pen.Color = clWhite;
    canvas.Rectangle(0, 0, hw_sales_img->Bitmap().Width(), height);
    canvas.Pen.Color = GraphRed;
    for (const int x : {56, 112}) {
        canvas.MoveTo(x, 0);
        canvas.LineTo(x, height);
    }
    canvas.Pen.Color = GraphGreen;
    canvas.MoveTo(4, 0);
    canvas.LineTo(4, height);
    canvas.Pen.Color = GraphBlue;
    canvas.MoveTo(1, DemandGraphBase);
    canvas.LineTo(4, DemandGraphBase);
    // Bars count from 1 and the view's entries from 0: bar 1 reads entry 0 and stands in column 5,
    // just right of the green line. With a height of 50, a top of -20 is cut to -1 and one of 70
    // to 50.
    for (int bar = 1; bar <= DemandBarCount; ++bar) {
        // Bars beyond the picture stop one pixel past its edge.
        const int top = std::clamp(view.DemandBarTop[static_cast<size_t>(bar - 1)], -1, height);
        canvas.MoveTo(bar + 4, DemandGraphBase);
        canvas.LineTo(bar + 4, top);
    }
    // Asks Qt to repaint the widget, so the new bitmap content reaches the screen.
    hw_sales_img->update();
}

void TMarketPanel::URLtransparantLabel6Click()
{
    if (Form_genredemands)
        ShowGenreDemands();
}

// Follows the tag stored by the last Show. Staff and building warnings lead to desktop pages and
// stop the running scene first; bank and production warnings open separate screens, and do nothing
// while the form pointer is null. A tag without a case here is ignored.
void TMarketPanel::URLtransparantLabel57Click()
{
    switch (ControlTag(*URLtransparantLabel57)) {
    case wtStaff:
        shell_.StopScene();
        shell_.OpenPage(TDesktopPage::Hiring);
        break;
    case wtBank:
        if (form_bank)
            OpenScreen(*form_bank, false);
        break;
    case wtBuildings:
        shell_.StopScene();
        shell_.OpenPage(TDesktopPage::Buildings);
        break;
    case wtProduction:
        if (Form_factory_assembly) {
            // Prepare runs before the screen is opened, and only when the form exists.
            Form_factory_assembly->Prepare();
            OpenScreen(*Form_factory_assembly, false);
        }
        break;
    default:
        break;
    }
}
