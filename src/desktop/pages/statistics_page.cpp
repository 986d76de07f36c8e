/*
 * Builds a statistics window from a table of control rows and fills its three views (graphs,
 * annual report, top-100 lists) from the world. The constructor binds the controls by name and
 * wires the buttons, so it must finish before any other method runs. Opening goes in two steps:
 * DIBImage19Click clears the page area and shows the button strip, then a view's click method
 * calls ShowView and loads the figures. Each load asks an engine function for a finished view
 * structure and copies it into the controls, so the text and plot are snapshots that change only
 * on the next click. The filling_ flag keeps the year and platform controls from reloading the
 * list while code sets them.
 */
#include "desktop/pages/statistics_page.h"

#include <QTextCursor>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_tool_button.h"
#include "controls/widgets/sp_xy_line.h"
#include "controls/widgets/sp_xy_plot.h"
#include "controls/xy_flat_range.h"
#include "desktop/desktop_rows.h"
#include "desktop/desktop_shell.h"
#include "engine/views/statistics_view.h"
#include "imaging/widgets/texture_panel.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/rich_edit.h"
#include "platform/form.h"
#include "platform/std_controls.h"

namespace {

// Used both as a row's own name and as the parent name of the rows inside it, so a panel and its
// children cannot drift apart.
constexpr const char* Window = "Con_graphreport";
constexpr const char* List = "Con_list";

constexpr TColor StatisticsStripColour = 0x00402818;
constexpr TColor ViewColour = 0x00F4F0EC;
constexpr TControlStyle kStatisticsCaption{"Arial", 9, fsBold, clBlack};
constexpr TControlStyle kStatisticsHeading{"Arial", 11, fsBold, 0x00800000};
constexpr TControlStyle kReport{"Arial", 10, fsNone, clBlack, clWhite};
constexpr TControlStyle kYear{"Arial", 10, fsBold, 0x00800000};
constexpr TControlStyle kStatisticsList{"Courier New", 9, fsNone, clBlack, clWhite};

// Rows with a Member entry end up in a field of the page; the plain buttons are looked up by name
// in the constructor, so a name changed here must change there too. The parents "big_panel",
// "Con_graph" and "con_report" have no row of their own in this table and must come from the
// desktop.
constexpr TControlSpec kStatisticsLayout[] = {
    // kind            name                  parent         left top  w    h   caption style
    {ckEZTexturePanel,
     Window,
     "big_panel",
     8,
     18,
     688,
     36,
     "",
     {.color = StatisticsStripColour, .hidden = true},
     Member<&TStatisticsPage::Con_graphreport>},
    {ckBMPButton, "BMPButton63", Window, 8, 6, 78, 25, "Graphs", {}},
    {ckBMPButton, "BMPButton64", Window, 92, 6, 78, 25, "Reports", {}},
    {ckBMPButton, "BMPButton77", Window, 176, 6, 78, 25, "Top 100", {}},
    {ckBMPButton, "BMPButton76", Window, 602, 6, 78, 25, " X", kCancelStyle},
    // The graphs.
    {ckLabel, "Label_yearly", "Con_graph", 4, 10, 56, 16, "Yearly :", kStatisticsCaption},
    {ckBMPButton, "BMPButton65", "Con_graph", 62, 6, 78, 25, "Money", {}},
    {ckBMPButton, "BMPButton71", "Con_graph", 140, 6, 78, 25, "Cost", {}},
    {ckBMPButton, "BMPButton66", "Con_graph", 218, 6, 78, 25, "Loan cost", {}},
    {ckBMPButton, "BMPButton70", "Con_graph", 296, 6, 78, 25, "Income", {}},
    {ckBMPButton, "BMPButton67", "Con_graph", 374, 6, 78, 25, "Buildings", {}},
    {ckBMPButton, "BMPButton69", "Con_graph", 452, 6, 78, 25, "# Employees", {}},
    {ckBMPButton, "BMPButton80", "Con_graph", 530, 6, 78, 25, "Publisher", {}},
    {ckBMPButton, "BMPButton81", "Con_graph", 608, 6, 78, 25, " Publish cost", {}},
    {ckLabel, "Label_weekly", "Con_graph", 4, 40, 56, 16, "Weekly :", kStatisticsCaption},
    {ckBMPButton, "BMPButton72", "Con_graph", 62, 36, 78, 25, "Money", {}},
    {ckBMPButton, "BMPButton73", "Con_graph", 140, 36, 78, 25, "Loan Size", {}},
    {ckBMPButton, "BMPButton74", "Con_graph", 218, 36, 78, 25, "Wages ", {}},
    {ckBMPButton, "BMPButton75", "Con_graph", 296, 36, 78, 25, " Free car etc", {}},
    {ckLabel, "lbl_graphheader", "Con_graph", 8, 70, 600, 20, "", kStatisticsHeading,
     Member<&TStatisticsPage::lbl_graphheader>},
    {ckdxToolButton, "dxToolButton7", "Con_graph", 660, 72, 15, 15, "X", {}},
    {ckXYPlot,
     "sp_XYPlot1",
     "Con_graph",
     8,
     94,
     672,
     394,
     "",
     {.color = clWhite},
     Member<&TStatisticsPage::sp_XYPlot1>},
    {ckXYLine, "sp_XYLine1", "Con_graph", 0, 0, 0, 0, "", kPlainStyle,
     Member<&TStatisticsPage::sp_XYLine1>},
    // The annual report.
    {ckLabel, "Label_report_title", "con_report", 8, 8, 220, 20, "Annual report",
     kStatisticsHeading},
    {ckLabel, "lbl_cur_year_minus2", "con_report", 240, 10, 130, 18, "", kYear,
     Member<&TStatisticsPage::lbl_cur_year_minus2>},
    {ckLabel, "lbl_cur_year_minus1", "con_report", 386, 10, 130, 18, "", kYear,
     Member<&TStatisticsPage::lbl_cur_year_minus1>},
    {ckLabel, "lbl_cur_year_minus0", "con_report", 532, 10, 130, 18, "", kYear,
     Member<&TStatisticsPage::lbl_cur_year_minus0>},
    {ckdxToolButton, "dxToolButton6", "con_report", 660, 10, 15, 15, "X", {}},
    {ckRichEdit, "RichReport_text", "con_report", 8, 34, 226, 420, "", kReport,
     Member<&TStatisticsPage::RichReport_text>},
    {ckRichEdit, "Rich_cur_year_minus2", "con_report", 236, 34, 144, 420, "", kReport,
     Member<&TStatisticsPage::Rich_cur_year_minus2>},
    {ckRichEdit, "Rich_cur_year_minus1", "con_report", 382, 34, 144, 420, "", kReport,
     Member<&TStatisticsPage::Rich_cur_year_minus1>},
    {ckRichEdit, "Rich_cur_year_minus0", "con_report", 528, 34, 152, 420, "", kReport,
     Member<&TStatisticsPage::Rich_cur_year_minus0>},
    {ckLabel,
     "lblb_font_plus",
     "con_report",
     0,
     0,
     10,
     10,
     "",
     {.fontColor = 0x00008000, .hidden = true}},
    {ckLabel,
     "lblb_font_minus",
     "con_report",
     0,
     0,
     10,
     10,
     "",
     {.fontColor = clRed, .hidden = true}},
    // The top-100 lists.
    {ckPanel,
     List,
     "big_panel",
     8,
     56,
     688,
     496,
     "",
     {.color = ViewColour, .hidden = true},
     Member<&TStatisticsPage::Con_list>},
    {ckBMPButton, "BMPButton2", List, 8, 6, 78, 25, "Top 100", {}},
    {ckBMPButton, "BMPButton100", List, 92, 6, 78, 25, " Best average", {}},
    {ckKxSpinEdit, "KxSpinEdit1", List, 192, 6, 80, 24, "", kPlainStyle,
     Member<&TStatisticsPage::KxSpinEdit1>,
     On<&TKxSpinEdit::OnChange, &TStatisticsPage::KxSpinEdit1Change>},
    {ckComboBox, "ComboBox6", List, 282, 6, 300, 24, "", kPlainStyle,
     Member<&TStatisticsPage::ComboBox6>,
     On<&TComboBox::OnChange, &TStatisticsPage::ComboBox6Change>},
    {ckdxToolButton, "dxToolButton1", List, 660, 10, 15, 15, "X", {}},
    {ckLabel, "List_header", List, 8, 38, 600, 20, "", kStatisticsHeading,
     Member<&TStatisticsPage::List_header>},
    {ckLabel, "Label297", List, 8, 70, 300, 20, "Please wait ...", kStatisticsCaption},
    {ckRichEdit, "Richtop100", List, 8, 62, 672, 426, "", kStatisticsList,
     Member<&TStatisticsPage::Richtop100>},
    {ckLabel, "Font_normal_list", List, 0, 0, 10, 10, "", {.hidden = true}},
    {ckLabel, "Label294", List, 0, 0, 10, 10, "", {.hidden = true}},
    {ckLabel, "LBL_PLAYER", List, 0, 0, 10, 10, "", {.hidden = true}},
    {ckLabel, "Label296", List, 0, 0, 10, 10, "", {.hidden = true}},
};

// Ties a button's control name to the kind number that its click hands to DrawCompanyGraph.
struct TGraphButton {
    const char* name;
    int kind;
};

// The numbers follow CompanyGraph's kinds, not the button order: the yearly row uses 1 to 8 and
// the weekly row 10 to 13, so 9 has no button. A new graph needs an entry here as well as a button
// row in the layout.
constexpr TGraphButton GraphButtons[] = {
    {"BMPButton65", 2},  {"BMPButton71", 3},  {"BMPButton66", 5},  {"BMPButton70", 6},
    {"BMPButton67", 1},  {"BMPButton69", 4},  {"BMPButton80", 7},  {"BMPButton81", 8},
    {"BMPButton72", 10}, {"BMPButton73", 11}, {"BMPButton74", 12}, {"BMPButton75", 13},
};

// Figures flagged Minus are written in red and the others in green. The list fonts further down
// all use the same fixed-pitch face and size, so switching colour within a row does not shift its
// columns.
const TFontSpec ReportPlus{"Arial", 10, 0x00008000, true};
const TFontSpec ReportMinus{"Arial", 10, clRed, true};
const TFontSpec ListNormal{"Courier New", 9, clBlack};
const TFontSpec ListTitle{"Courier New", 9, clNavy};
const TFontSpec ListPlayer{"Courier New", 9, 0x0000A000, true};
const TFontSpec ListUnits{"Courier New", 9, 0x00008000, true};

// The button is needed only long enough to attach the handler, so it gets no field. The name must
// match a TBMPButton on the form, because the pointer is used straight after Bind.
void OnClickOf(const QObject& desktop, const char* name, std::function<void()> handler)
{
    TBMPButton* button = nullptr;
    Bind(button, desktop, name);
    button->OnClick = std::move(handler);
}

// Same as OnClickOf, but for the small tool buttons, which are a different control class.
void CloseButton(const QObject& desktop, const char* name, std::function<void()> handler)
{
    TdxToolButton* button = nullptr;
    Bind(button, desktop, name);
    button->OnClick = std::move(handler);
}

// A flat series (the same figure every year, or a single year) gets a fixed
// range with distinct whole labels; any other series the automatic limits.
void FitFlatAxis(Tsp_Axis& axis, const std::vector<double>& values)
{
    if (const auto range = XYFlatSeriesRange(values)) {
        axis.SetAutoMin(false);
        axis.SetAutoMax(false);
        axis.SetMinMax(range->first, range->second);
    } else {
        // The axis keeps its settings between graphs, so the automatic limits must be switched
        // back on here. Without this, a varying series drawn after a flat one would be squeezed
        // into the flat one's fixed range.
        axis.SetAutoMin(true);
        axis.SetAutoMax(true);
    }
}

} // namespace

std::span<const TControlSpec> TStatisticsPage::Layout()
{
    // The table has static storage, so the returned span stays valid for the whole run.
    return kStatisticsLayout;
}

// Expects the controls of Layout() to exist on the shell's form already. The handlers capture
// this, so the page must stay alive and at the same address for as long as its buttons can be
// clicked.
TStatisticsPage::TStatisticsPage(TWorld& world, TDesktopShell& shell) : shell_(shell), world_(world)
{
    static constexpr TControlSpec kDesktopRows[] = {
        DesktopControl("Con_graph", Member<&TStatisticsPage::Con_graph>),
        DesktopControl("con_report", Member<&TStatisticsPage::con_report>),
        DesktopControl("BMPButton23", Member<&TStatisticsPage::BMPButton23>),
    };
    // Most control fields have no initial value, so both bindings come before the first use of any
    // of them.
    BindRows(*this, shell.Form(), Layout());
    BindRows(*this, shell.Form(), kDesktopRows);
    // The graph and report views sit below the window's button strip.
    for (TPanel* view : {Con_graph, con_report}) {
        // The same rectangle and colour as the Con_list row, so the three views replace each other
        // in place. The strip ends at 18 + 36 = 54, which leaves a gap of 2 above them.
        view->setGeometry(8, 56, 688, 496);
        view->SetColor(ViewColour);
    }
    Con_graphreport->SetBevelOuter(bvNone);
    // The layout row only gives the line a parent panel; this call ties it to the plot that draws
    // it.
    sp_XYLine1->SetPlot(sp_XYPlot1);
    Tsp_LineAttr line;
    line.SetColor(0x00008000);
    line.SetWidth(2);
    sp_XYLine1->SetLineAttr(line);
    sp_XYPlot1->LeftAxis().SetCaption("$");
    sp_XYPlot1->LeftAxis().SetLabelFormat("###0");
    sp_XYPlot1->BottomAxis().SetLabelFormat("###0");
    sp_XYPlot1->BottomAxis().SetMargin(20);
    sp_XYPlot1->LeftAxis().SetMargin(8);
    for (Tsp_Axis* axis : {&sp_XYPlot1->LeftAxis(), &sp_XYPlot1->BottomAxis()}) {
        axis->SetAutoMin(true);
        axis->SetAutoMax(true);
    }
    for (TRichEdit* box : {RichReport_text, Rich_cur_year_minus2, Rich_cur_year_minus1,
                           Rich_cur_year_minus0, Richtop100})
        box->setReadOnly(true);
    // A wrapped row would break the column alignment of the list, so long rows scroll sideways
    // instead.
    Richtop100->setLineWrapMode(QTextEdit::NoWrap);
    Richtop100->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Richtop100->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    std::string captions;
    // Puts a line break between captions but none before the first, so the text starts on the top
    // line, level with the first figure in the year columns.
    for (const char* line : ReportCaptionLines)
        captions += std::string(captions.empty() ? "" : "\n") + line;
    RichReport_text->SetText(captions);
    // The lower limit is fixed and set once; the upper one depends on the world and is set again
    // each time the list view opens.
    KxSpinEdit1->SetMinValue(FirstTop100Year);

    OnClickOf(shell.Form(), "BMPButton63", [this] { BMPButton63Click(); });
    OnClickOf(shell.Form(), "BMPButton64", [this] { BMPButton64Click(); });
    OnClickOf(shell.Form(), "BMPButton77", [this] { BMPButton77Click(); });
    OnClickOf(shell.Form(), "BMPButton76", [this] { BMPButton76Click(); });
    OnClickOf(shell.Form(), "BMPButton2", [this] { BMPButton2Click(); });
    OnClickOf(shell.Form(), "BMPButton100", [this] { BMPButton100Click(); });
    // The kind is copied into each handler, so a click does not depend on the loop variable.
    for (const TGraphButton& graph : GraphButtons)
        OnClickOf(shell.Form(), graph.name, [this, kind = graph.kind] { DrawCompanyGraph(kind); });
    // These buttons hide just their own view; the window and its strip stay, and another view can
    // be chosen from there.
    CloseButton(shell.Form(), "dxToolButton6", [this] { con_report->hide(); });
    CloseButton(shell.Form(), "dxToolButton7", [this] { Con_graph->hide(); });
    CloseButton(shell.Form(), "dxToolButton1", [this] { Con_list->hide(); });
}

void TStatisticsPage::HideAll()
{
    // The controls have different classes, and a braced list in a loop needs one common type,
    // hence the casts to QWidget.
    for (QWidget* view : {static_cast<QWidget*>(Con_graphreport), static_cast<QWidget*>(Con_graph),
                          static_cast<QWidget*>(con_report), static_cast<QWidget*>(Con_list)})
        view->hide();
    BMPButton23->show();
}

void TStatisticsPage::BMPButton76Click()
{
    HideAll();
    // The window is the only page of the page area it stands in: left open,
    // the area would stay an empty frame with only its own " X".
    shell_.HideBigPanel();
}

void TStatisticsPage::Open()
{
    // Shows only the window and its strip; the call after it picks the view.
    DIBImage19Click();
    BMPButton77Click();
}

void TStatisticsPage::OpenReports()
{
    // While the world is catching up the call does nothing, and whatever page is showing stays.
    // Open has no such check.
    if (world_.Run.CatchingUp())
        return;
    DIBImage19Click();
    BMPButton64Click();
}

void TStatisticsPage::DIBImage19Click()
{
    // The other pages of the area go first, so the window does not share the space with one of
    // them.
    shell_.HideBigPanelPages();
    Con_graphreport->show();
    Con_graphreport->raise();
    // The window's own " X" sits where the page area's close button is: one
    // close button shows, not two on top of each other. Closing the window
    // brings the page area's back.
    BMPButton23->hide();
}

// Keeps at most one of the three views visible. The argument must be one of the three: any other
// panel would be shown with all three hidden.
void TStatisticsPage::ShowView(TPanel& view)
{
    for (QWidget* other : {static_cast<QWidget*>(Con_graph), static_cast<QWidget*>(con_report),
                           static_cast<QWidget*>(Con_list)})
        if (other != &view)
            other->hide();
    view.show();
    view.raise();
}

void TStatisticsPage::BMPButton63Click()
{
    ShowView(*Con_graph);
    // Starts with kind 1, the same graph as the "Buildings" button, so the plot is redrawn on each
    // opening and does not show an older state.
    DrawCompanyGraph(1);
}

void TStatisticsPage::BMPButton64Click()
{
    ShowView(*con_report);
    FillAnnualReport();
}

// Replaces the plotted series with the one for the given kind. It does not show the graph view
// itself: its buttons sit inside that view, and BMPButton63Click shows the view before calling it.
void TStatisticsPage::DrawCompanyGraph(int kind)
{
    const TCompanyGraphView view = CompanyGraph(world_, kind);
    // The line stays inactive while its points are replaced and the axes are fitted, and is
    // switched on again once both agree.
    sp_XYLine1->SetActive(false);
    sp_XYLine1->ClearPoints();
    sp_XYPlot1->BottomAxis().SetCaption(view.BottomAxis);
    lbl_graphheader->SetCaption(view.lbl_graphheader);
    // Plain copies of the coordinates, because the axis fit looks at a whole series of values and
    // not at points.
    std::vector<double> xs, ys;
    for (const TGraphPoint& point : view.Points) {
        sp_XYLine1->AppendPoint(point.X, point.Y);
        xs.push_back(point.X);
        ys.push_back(point.Y);
    }
    FitFlatAxis(sp_XYPlot1->BottomAxis(), xs);
    FitFlatAxis(sp_XYPlot1->LeftAxis(), ys);
    sp_XYLine1->SetActive(true);
    sp_XYPlot1->Invalidate();
}

void TStatisticsPage::FillAnnualReport()
{
    const TAnnualReportView view = AnnualReport(world_);
    // Both arrays run from the oldest year to the current one, in step with view.Columns: index 0
    // is two years back and index 2 this year. They hold three entries, so the view must not
    // deliver more columns than that.
    TRichEdit* columns[] = {Rich_cur_year_minus2, Rich_cur_year_minus1, Rich_cur_year_minus0};
    TLabel* years[] = {lbl_cur_year_minus2, lbl_cur_year_minus1, lbl_cur_year_minus0};
    for (size_t c = 0; c < view.Columns.size(); ++c) {
        const TReportColumn& column = view.Columns[c];
        years[c]->SetCaption(column.Year);
        // Replaces the text of the previous fill, which the appends below would otherwise extend.
        // With no figures in the column, this text is all it shows.
        columns[c]->SetText(column.NotAvailable);
        // LineBreaks sets the distance to the next figure and so keeps the figures level with the
        // captions on the left. With 2, a figure "500" is written as "500" and two line breaks,
        // which leaves one blank line before the next.
        for (const TReportFigure& figure : column.Figures)
            RichEditWrite(*columns[c], figure.Text + std::string(figure.LineBreaks, '\n'),
                          figure.Minus ? ReportMinus : ReportPlus, TRichEditWriteMode::Append);
    }
}

void TStatisticsPage::BMPButton77Click()
{
    // Setting the year and refilling the platforms can fire the change handlers, which would load
    // the list from half-filled controls. The flag makes them return at once, and the list is
    // loaded a single time at the end.
    filling_ = true;
    // The maximum is raised before the value, so the last year is already within the range when it
    // is selected.
    KxSpinEdit1->SetMaxValue(Top100LastYear(world_));
    KxSpinEdit1->SetValue(Top100LastYear(world_));
    ComboBox6->Items().Clear();
    ComboBox6->SetText("");
    for (const TKeyedItem& item : Top100PlatformItems(world_))
        ComboBox6->AddItem(item.Text, item.Key);
    // An index is chosen only if there are platforms; with none, the box stays empty.
    if (ComboBox6->Items().Count() > 0)
        ComboBox6->SetItemIndex(0);
    filling_ = false;
    ShowView(*Con_list);
    BMPButton2Click();
}

void TStatisticsPage::BMPButton2Click()
{
    List_header->SetCaption("All time TOP 100 best selling games");
    // The year and platform controls keep their values here; the mode decides which list is built.
    FillTop100List(TTop100Mode::AllTime);
}

void TStatisticsPage::BMPButton100Click()
{
    List_header->SetCaption("All time TOP 100 best average week earnings");
    FillTop100List(TTop100Mode::BestAverage);
}

void TStatisticsPage::KxSpinEdit1Change()
{
    if (filling_)
        return;
    // The heading and the list both take the year through Top100YearFromValue, so they name the
    // same year whatever was typed into the box.
    List_header->SetCaption(Top100YearHeader(Top100YearFromValue(world_, KxSpinEdit1->Value())));
    FillTop100List(TTop100Mode::Year);
}

void TStatisticsPage::ComboBox6Change()
{
    if (filling_)
        return;
    // The heading uses the visible text of the item, while the list is selected by the key stored
    // with it.
    List_header->SetCaption(Top100PlatformHeader(ComboBox6->Text()));
    FillTop100List(TTop100Mode::Platform);
}

// Rebuilds the whole list for one mode. The year and the platform key are passed in every mode, so
// callers set only the heading and the mode.
void TStatisticsPage::FillTop100List(TTop100Mode mode)
{
    // Hidden during the fill, so the many appends are not drawn one by one. The "Please wait ..."
    // label lies within the area the box covers.
    Richtop100->hide();
    const TTop100View view =
        Top100List(world_, mode, Top100YearFromValue(world_, KxSpinEdit1->Value()),
                   static_cast<int32_t>(ComboBox6->ItemData(ComboBox6->ItemIndex())));
    Richtop100->SetText("");
    RichEditWrite(*Richtop100, view.Header + "\n", ListNormal, TRichEditWriteMode::Append);
    // A row is written in four pieces because each write has a single font. No separators are
    // added between them, so the column spacing has to be part of the texts, and only the units
    // end the line.
    for (const TTop100Row& row : view.Rows) {
        RichEditWrite(*Richtop100, row.Pos, ListNormal, TRichEditWriteMode::Append);
        RichEditWrite(*Richtop100, row.Title, row.PlayerGame ? ListPlayer : ListTitle,
                      TRichEditWriteMode::Append);
        RichEditWrite(*Richtop100, row.Platform + row.Year, ListNormal, TRichEditWriteMode::Append);
        RichEditWrite(*Richtop100, row.Units + "\n", ListUnits, TRichEditWriteMode::Append);
    }
    // Appending works at the end of the text; moving the cursor back to the start makes the list
    // open at its first row and not at its last.
    Richtop100->moveCursor(QTextCursor::Start);
    Richtop100->ensureCursorVisible();
    Richtop100->show();
}
