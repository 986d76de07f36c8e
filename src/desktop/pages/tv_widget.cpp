/*
 * Lays out a small panel with four selectors and four pages stacked in one spot, and switches
 * between them by click or by timer. Shape1's tag carries the state of the automatic cycle:
 * Timer_Icons moves it on, a click sets it to 0 and RestartCycle puts it back to 1. Timer1_new
 * asks for the retro TV's pictures, which a worker thread decodes and posts back to the window's
 * thread for ShowDecodedPicture. Leaving for area sales or graphs stops that timer, and a picture
 * that arrives with the timer stopped is dropped.
 */
#include "desktop/pages/tv_widget.h"

#include <QMetaObject>
#include <QObject>
#include <QPainter>
#include <vector>

#include "controls/widgets/dx_button.h"
#include "controls/widgets/sp_xy_line.h"
#include "controls/widgets/sp_xy_plot.h"
#include "desktop/desktop_rows.h"
#include "desktop/desktop_shell.h"
#include "engine/views/desktop_status_view.h"
#include "imaging/gif/gif_image.h"
#include "imaging/widgets/texture_panel.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "model/file_helpers.h"
#include "model/session_log.h"
#include "model/world.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/shape.h"
#include "platform/form.h"
#include "platform/std_controls.h"
#include "platform/timer.h"

namespace {

// The TV fits under the navigation, above the end-year line.
constexpr int TvLeft = 8;
constexpr int TvTop = 664;
constexpr int TvWidth = 296;
constexpr int TvHeight = 80;
// Selectors in a column, the marker framing the chosen one, the pages
// beside them.
constexpr int SelectorLeft = 5;
constexpr int SelectorTop = 3;
// Icon n starts at 3 + n * 19, giving 3, 22, 41 and 60, so the last one ends at 76, inside the
// TV's 80 pixels.
constexpr int SelectorStep = 19;
constexpr int SelectorSize = 16;
constexpr int MarkerLeft = 2;
constexpr int PageLeft = 28;
constexpr int PageTop = 2;
constexpr int PageWidth = 265;
constexpr int PageHeight = 76;
// Two plots fit side by side in the page's 265 pixels: 2 to 132 and 133 to 263. A row takes 1 + 11
// + 25 = 37 pixels, so the second starts at 38 and ends at 74 of 76.
constexpr int PlotWidth = 130;
constexpr int PlotCaption = 11;
constexpr int PlotHeight = 25;

constexpr int FirstPictureMs = 500;
constexpr int NextPictureMs = 20000;
// An interval below this counts as the short first wait, which Timer1_newTimer replaces with
// NextPictureMs.
constexpr int FastPictureLimitMs = 10000;
constexpr int PictureCount = 40;
constexpr int AnimationPercent = 80;

constexpr TColor TvColour = 0x202020;
constexpr TColor ScreenColour = 0x402818;
constexpr TColor MarkerColour = 0x00FFFF; // yellow
constexpr TControlStyle kTvTitle{"Arial", 7, fsBold, 0x40C0FF, ScreenColour};
constexpr TControlStyle kTvText{"Arial", 7, fsNone, clSilver, ScreenColour};
constexpr TControlStyle kTips{"Arial", 7, fsNone, clBlack, clWhite};

// The four pages share one rectangle, and all but area sales start hidden. The marker starts at
// the first selector with tag 1. The sp_XYLine rows have no parent and no size, because SetUpPlot
// ties each line to its plot. KxRichEdit1 names no member here; the constructor binds it.
constexpr TControlSpec kTvLayout[] = {
    // kind    name                 parent              left top  w   h   caption style
    {ckEZTexturePanel,
     "EZTexturePanel3",
     "",
     TvLeft,
     TvTop,
     TvWidth,
     TvHeight,
     "",
     {.color = TvColour},
     Member<&TTvWidget::EZTexturePanel3>},
    {ckImage,
     "Image72",
     "EZTexturePanel3",
     SelectorLeft,
     SelectorTop + 0 * SelectorStep,
     SelectorSize,
     SelectorSize,
     "",
     {.hint = "Area sales"},
     Member<&TTvWidget::Image72>,
     Click<&TTvWidget::Image72Click>},
    {ckImage,
     "Image73",
     "EZTexturePanel3",
     SelectorLeft,
     SelectorTop + 1 * SelectorStep,
     SelectorSize,
     SelectorSize,
     "",
     {.hint = "Graphs"},
     Member<&TTvWidget::Image73>,
     Click<&TTvWidget::Image73Click>},
    {ckImage,
     "Image74",
     "EZTexturePanel3",
     SelectorLeft,
     SelectorTop + 2 * SelectorStep,
     SelectorSize,
     SelectorSize,
     "",
     {.hint = "Retro TV :-)"},
     Member<&TTvWidget::Image74>,
     Click<&TTvWidget::Image74Click>},
    {ckImage,
     "Image76",
     "EZTexturePanel3",
     SelectorLeft,
     SelectorTop + 3 * SelectorStep,
     SelectorSize,
     SelectorSize,
     "",
     {.hint = "Retro TV :-)"},
     Member<&TTvWidget::Image76>,
     Click<&TTvWidget::Image76Click>},
    {ckShape,
     "Shape1",
     "EZTexturePanel3",
     MarkerLeft,
     SelectorTop - 3,
     SelectorSize + 6,
     SelectorSize + 6,
     "",
     {.tag = 1},
     Member<&TTvWidget::Shape1>},

    // Area sales.
    {ckEZTexturePanel,
     "EZTexturePanel4",
     "EZTexturePanel3",
     PageLeft,
     PageTop,
     PageWidth,
     PageHeight,
     "",
     {.color = ScreenColour},
     Member<&TTvWidget::EZTexturePanel4>},
    {ckPanel,
     "Panel_tv_sales",
     "EZTexturePanel4",
     0,
     0,
     PageWidth,
     PageHeight,
     "",
     {.color = ScreenColour}},
    {ckLabel, "Label_tv_sales", "Panel_tv_sales", 4, 2, 256, 13, "Area sales", kTvTitle},
    {ckLabel, "Label_tv_shares", "Panel_tv_sales", 4, 17, 256, 13, "", kTvText,
     Member<&TTvWidget::Label_tv_shares>},
    {ckLabel, "Label_tv_demand", "Panel_tv_sales", 4, 31, 256, 13, "", kTvText,
     Member<&TTvWidget::Label_tv_demand>},
    {ckLabel, "Label_tv_genre", "Panel_tv_sales", 4, 45, 256, 13, "", kTvText,
     Member<&TTvWidget::Label_tv_genre>},
    {ckLabel, "Label_tv_regions", "Panel_tv_sales", 4, 59, 256, 13, "", kTvText,
     Member<&TTvWidget::Label_tv_regions>},

    // Graphs: four small plots in two rows, each under its caption.
    {ckEZTexturePanel,
     "EZTexturePanel5",
     "EZTexturePanel3",
     PageLeft,
     PageTop,
     PageWidth,
     PageHeight,
     "",
     {.color = ScreenColour, .hidden = true},
     Member<&TTvWidget::EZTexturePanel5>},
    {ckLabel, "Label_tv_money", "EZTexturePanel5", 2, 1, PlotWidth, PlotCaption,
     "Money (week by week)", kTvTitle},
    {ckXYPlot, "sp_XYPlot2", "EZTexturePanel5", 2, 1 + PlotCaption, PlotWidth, PlotHeight, "",
     kPlainStyle, Member<&TTvWidget::sp_XYPlot2>},
    {ckLabel, "Label_tv_wages", "EZTexturePanel5", 133, 1, PlotWidth, PlotCaption,
     "Wages (week by week)", kTvTitle},
    {ckXYPlot, "sp_XYPlot3", "EZTexturePanel5", 133, 1 + PlotCaption, PlotWidth, PlotHeight, "",
     kPlainStyle, Member<&TTvWidget::sp_XYPlot3>},
    {ckLabel, "Label_tv_income", "EZTexturePanel5", 2, 38, PlotWidth, PlotCaption, "Income",
     kTvTitle},
    {ckXYPlot, "sp_XYPlot4", "EZTexturePanel5", 2, 38 + PlotCaption, PlotWidth, PlotHeight, "",
     kPlainStyle, Member<&TTvWidget::sp_XYPlot4>},
    {ckLabel, "Label_tv_cost", "EZTexturePanel5", 133, 38, PlotWidth, PlotCaption, "Cost",
     kTvTitle},
    {ckXYPlot, "sp_XYPlot5", "EZTexturePanel5", 133, 38 + PlotCaption, PlotWidth, PlotHeight, "",
     kPlainStyle, Member<&TTvWidget::sp_XYPlot5>},
    {ckXYLine, "sp_XYLine2", "", 0, 0, 0, 0, "", kPlainStyle, Member<&TTvWidget::sp_XYLine2>},
    {ckXYLine, "sp_XYLine3", "", 0, 0, 0, 0, "", kPlainStyle, Member<&TTvWidget::sp_XYLine3>},
    {ckXYLine, "sp_XYLine4", "", 0, 0, 0, 0, "", kPlainStyle, Member<&TTvWidget::sp_XYLine4>},
    {ckXYLine, "sp_XYLine5", "", 0, 0, 0, 0, "", kPlainStyle, Member<&TTvWidget::sp_XYLine5>},

    // Video game TV: the picture fills the screen.
    {ckEZTexturePanel,
     "EZTexturePanel6",
     "EZTexturePanel3",
     PageLeft,
     PageTop,
     PageWidth,
     PageHeight,
     "",
     {.color = clBlack, .hidden = true},
     Member<&TTvWidget::EZTexturePanel6>},
    {ckImage, "Image75", "EZTexturePanel6", 0, 0, PageWidth, PageHeight, "", kPlainStyle,
     Member<&TTvWidget::Image75>},

    // Did you know that.....
    {ckEZTexturePanel,
     "EZTexturePanel16",
     "EZTexturePanel3",
     PageLeft,
     PageTop,
     PageWidth,
     PageHeight,
     "",
     {.color = ScreenColour, .hidden = true},
     Member<&TTvWidget::EZTexturePanel16>},
    {ckPanel,
     "Panel_tv_tips",
     "EZTexturePanel16",
     0,
     0,
     PageWidth,
     PageHeight,
     "",
     {.color = ScreenColour}},
    {ckLabel, "Label_tv_tips", "Panel_tv_tips", 4, 2, 180, 13, "Did you know that.....", kTvTitle},
    {ckdxButton, "dxButton5", "Panel_tv_tips", 205, 1, 58, 15, "Next >>", fsArial8,
     Member<&TTvWidget::dxButton5>, Click<&TTvWidget::dxButton5Click>},
    {ckKxRichEdit, "KxRichEdit1", "Panel_tv_tips", 2, 17, PageWidth - 4, PageHeight - 19, "",
     kTips},
};

// The selectors' small pictures: bars, a line graph, a TV set and a page.
QImage SelectorIcon(TTvPage page)
{
    QImage icon(SelectorSize, SelectorSize, QImage::Format_ARGB32);
    icon.fill(QColor(60, 60, 60));
    QPainter paint(&icon);
    paint.setRenderHint(QPainter::Antialiasing);
    switch (page) {
    case TTvPage::AreaSales:
        paint.fillRect(2, 9, 3, 5, QColor(80, 200, 80));
        paint.fillRect(6, 5, 3, 9, QColor(80, 160, 240));
        paint.fillRect(10, 2, 3, 12, QColor(240, 200, 60));
        break;
    case TTvPage::Graphs:
        paint.setPen(QPen(QColor(240, 240, 240), 1));
        paint.drawLine(2, 2, 2, 13);
        paint.drawLine(2, 13, 14, 13);
        paint.setPen(QPen(QColor(80, 240, 80), 2));
        paint.drawPolyline(QPolygon({QPoint(3, 11), QPoint(7, 7), QPoint(10, 9), QPoint(14, 3)}));
        break;
    case TTvPage::RetroTv:
        paint.setPen(QColor(200, 200, 200));
        paint.setBrush(QColor(110, 80, 50));
        paint.drawRect(1, 4, 13, 10);
        paint.fillRect(3, 6, 8, 6, QColor(90, 160, 220));
        paint.drawLine(5, 4, 3, 1);
        paint.drawLine(9, 4, 11, 1);
        break;
    default:
        paint.fillRect(3, 1, 10, 14, QColor(240, 240, 230));
        paint.setPen(QColor(60, 60, 60));
        // Gives three lines of text, at y 4, 7 and 10; the next would be 13.
        for (int y = 4; y <= 12; y += 3)
            paint.drawLine(5, y, 11, y);
        break;
    }
    return icon;
}

// Strips a plot down to its curve, since 25 pixels leave little room for ticks, labels or a grid,
// and ties the line to it. Fill supplies the points later.
void SetUpPlot(Tsp_XYPlot& plot, Tsp_XYLine& line, TLineColor colour)
{
    plot.SetColor(ScreenColour);
    plot.SetFieldColor(0x281810);
    for (Tsp_Axis* axis :
         {&plot.LeftAxis(), &plot.BottomAxis(), &plot.RightAxis(), &plot.TopAxis()}) {
        axis->SetNoTicksLabel(true);
        axis->SetTicksLines(false);
        axis->SetMargin(2);
        axis->SetAutoMin(true);
        axis->SetAutoMax(true);
        Tsp_LineAttr grid;
        grid.SetVisible(false);
        axis->SetGridAttr(grid);
    }
    line.SetPlot(&plot);
    Tsp_LineAttr attr;
    attr.SetColor(colour);
    attr.SetWidth(1);
    line.SetLineAttr(attr);
    Tsp_PointAttr points;
    points.SetVisible(false);
    line.SetPointAttr(points);
}

// Replaces the line's points. Without ClearPoints every showing of the graphs would add the whole
// history again, and the line is inactive meanwhile so that it isn't shown half filled. An empty
// list leaves an active line with no points.
void Fill(Tsp_XYLine& line, const std::vector<TTvPoint>& points)
{
    line.SetActive(false);
    line.ClearPoints();
    for (const TTvPoint& point : points)
        line.AppendPoint(point.X, point.Y);
    line.SetActive(true);
}

} // namespace

std::span<const TControlSpec> TTvWidget::Layout()
{
    return kTvLayout;
}

// Nothing may use the control pointers before both BindRows calls. decoded_ is created here so
// that it belongs to the thread that builds the widget, which is where the posted pictures arrive.
TTvWidget::TTvWidget(TWorld& world, TDesktopShell& shell)
    : shell_(shell), world_(world), decoded_(std::make_unique<QObject>())
{
    static constexpr TControlSpec kDesktopRows[] = {
        DesktopControl("Timer1_new", Member<&TTvWidget::Timer1_new>,
                       On<&TTimer::OnTimer, &TTvWidget::Timer1_newTimer>),
        DesktopControl("Timer_Icons", Member<&TTvWidget::Timer_Icons>,
                       On<&TTimer::OnTimer, &TTvWidget::Timer_IconsTimer>),
        DesktopControl("KxRichEdit1", Member<&TTvWidget::KxRichEdit1>),
    };
    BindRows(*this, shell.Form(), Layout());
    BindRows(*this, shell.Form(), kDesktopRows);
    // The marker frames the chosen picture: a click on the picture reaches it.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (const char* screen : {"Panel_tv_sales", "Panel_tv_tips"}) {
        TPanel* panel = nullptr;
        Bind(panel, shell.Form(), screen);
        panel->SetBevelOuter(bvNone);
    }

    for (TEZTexturePanel* panel :
         {EZTexturePanel3, EZTexturePanel4, EZTexturePanel5, EZTexturePanel6, EZTexturePanel16}) {
        panel->SetBevelOuter(bvNone);
        panel->SetBevelInner(bvNone);
    }
    Image72->SetPicture(SelectorIcon(TTvPage::AreaSales));
    Image73->SetPicture(SelectorIcon(TTvPage::Graphs));
    Image74->SetPicture(SelectorIcon(TTvPage::RetroTv));
    Image76->SetPicture(SelectorIcon(TTvPage::Tips));
    Shape1->SetShape(stRoundRect);
    Shape1->SetPenColor(MarkerColour);
    Shape1->SetPenWidth(2);
    // A filled brush would cover the icon inside the marker.
    Shape1->SetBrushClear(true);
    SetUpPlot(*sp_XYPlot2, *sp_XYLine2, 0x00FF00);
    SetUpPlot(*sp_XYPlot3, *sp_XYLine3, 0x40A0FF);
    SetUpPlot(*sp_XYPlot4, *sp_XYLine4, 0xFFFF00);
    SetUpPlot(*sp_XYPlot5, *sp_XYLine5, 0x4040FF);
    Image75->SetStretch(true);

    // The tips pane only shows the tip the page scrolls to: it takes no
    // clicks, offers no links or object verbs and has no scroll bars.
    TKxRichEdit& tips = *KxRichEdit1;
    tips.AutoURLDetect = false;
    tips.AutoVerbMenu = false;
    tips.SetBorderStyle(bsNone);
    tips.SetReadOnly(true);
    tips.SetScrollBars(ssNone);
    tips.setEnabled(false);
    // ScrollRetroTvText counts wrapped lines, so its result depends on this setting and on the
    // control's width.
    tips.SetWordWrap(true);

    // The layout already shows this page with the marker beside it, so only the field needs
    // setting.
    shown_ = TTvPage::AreaSales;
}

// Destroying a std::thread that is still joinable ends the program, so the join can't be left out.
// HaltPainters uses Image75, so that control must still exist when the widget goes.
TTvWidget::~TTvWidget()
{
    // A picture still being decoded is waited for; its posted result goes
    // with decoded_.
    if (decoder_.joinable())
        decoder_.join();
    HaltPainters();
}

void TTvWidget::Refresh(const TMarketView& view)
{
    Label_tv_shares->SetCaption("Computers " + std::to_string(view.ComputerShare) +
                                " %    Consoles " + std::to_string(view.ConsoleShare) + " %");
    Label_tv_demand->SetCaption("Software demand : " + std::to_string(view.Qbar_MonthDemand) +
                                " %");
    // front() on an empty list is undefined behaviour, so an empty list gives an empty caption
    // instead.
    Label_tv_genre->SetCaption(
        view.ListBox5.empty() ? std::string() : "Most popular genre : " + view.ListBox5.front());
    Label_tv_regions->setVisible(view.EasternRegionRowsVisible);
    Label_tv_regions->SetCaption(view.Label150 + "    " + view.Label151);
}

void TTvWidget::HaltPainters()
{
    // Image75 may hold no GIF yet, as before the first decoded picture.
    if (vxgif::TGIFImage* gif = Image75->GIF())
        gif->HaltPainters();
}

void TTvWidget::RestartCycle()
{
    HaltPainters();
    // Ends the standstill that a player's click left behind; the page shown stays until the
    // cycle's next step.
    SetControlTag(*Shape1, 1);
}

// Both tables are indexed by the page's number, so they must keep the enum's order. RetroTv has
// index 3: row 2, marker top 3 - 3 + 2 * 19 = 38, page EZTexturePanel6. Index 0 has no panel and
// must not be passed, because the chosen panel is used without a check.
void TTvWidget::ShowPage(TTvPage page)
{
    static constexpr int markerRow[] = {0, 0, 1, 2, 3};
    const int row = markerRow[static_cast<int>(page)];
    Shape1->move(MarkerLeft, SelectorTop - 3 + row * SelectorStep);
    TEZTexturePanel* const pages[] = {nullptr, EZTexturePanel4, EZTexturePanel5, EZTexturePanel6,
                                      EZTexturePanel16};
    TEZTexturePanel* chosen = pages[static_cast<int>(page)];
    chosen->move(PageLeft, PageTop);
    chosen->show();
    // The page shown before isn't hidden, only covered, so raise is what brings the new one to the
    // front.
    chosen->raise();
    shown_ = page;
}

void TTvWidget::ShowAreaSales()
{
    // Stops new pictures from being asked for, and makes ShowDecodedPicture drop one that is still
    // on its way.
    Timer1_new->SetEnabled(false);
    HaltPainters();
    ShowPage(TTvPage::AreaSales);
}

void TTvWidget::ShowGraphs()
{
    Timer1_new->SetEnabled(false);
    HaltPainters();
    // The points are worked out afresh at each showing; graphs left open keep theirs until they
    // are shown again.
    const TTvGraphs graphs = TvGraphs(world_, world_.Run.CurrentYear, world_.Run.CurrentWeek);
    Fill(*sp_XYLine2, graphs.Money);
    Fill(*sp_XYLine3, graphs.Wages);
    Fill(*sp_XYLine4, graphs.Income);
    Fill(*sp_XYLine5, graphs.Cost);
    ShowPage(TTvPage::Graphs);
}

void TTvWidget::StartRetroTvTimer()
{
    // Set back at each call, since the first tick of an earlier visit has raised it to 20 seconds.
    Timer1_new->SetInterval(FirstPictureMs);
    Timer1_new->SetEnabled(true);
}

void TTvWidget::ShowRetroTv()
{
    StartRetroTvTimer();
    ShowPage(TTvPage::RetroTv);
}

void TTvWidget::Image72Click()
{
    // All four selector clicks set 0, so the cycle no longer changes the page the player chose. It
    // stays 0 until RestartCycle.
    SetControlTag(*Shape1, 0);
    ShowAreaSales();
}

void TTvWidget::Image73Click()
{
    SetControlTag(*Shape1, 0);
    ShowGraphs();
}

void TTvWidget::Image74Click()
{
    SetControlTag(*Shape1, 0);
    ShowRetroTv();
}

// The only way to the tips page: Timer_IconsTimer has no case for it.
void TTvWidget::Image76Click()
{
    SetControlTag(*Shape1, 0);
    StartRetroTvTimer();
    ShowPage(TTvPage::Tips);
    ScrollRetroTvText();
}

void TTvWidget::dxButton5Click()
{
    ScrollRetroTvText();
}

// Reads the tips line by line as the control has wrapped them, lets TipsParagraphLine pick a line
// number and scrolls that line to the top.
void TTvWidget::ScrollRetroTvText()
{
    TKxRichEdit& tips = *KxRichEdit1;
    std::vector<std::string> lines;
    const int count = tips.LineCount();
    lines.reserve(static_cast<size_t>(count));
    for (int line = 0; line < count; ++line) {
        const int start = tips.LineIndex(line);
        std::string text = tips.TextOfRange(start, start + tips.LineLength(line));
        // A wrapped line keeps its break characters out of the test.
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
            text.pop_back();
        lines.push_back(std::move(text));
    }
    const int32_t top = TipsParagraphLine(lines, [this](int32_t n) { return random_.Random(n); });
    tips.SetSelStart(0);
    tips.LineScroll(0, -2000);
    tips.LineScroll(0, top);
}

void TTvWidget::Timer_IconsTimer()
{
    const TTvCycleStep step = TvCycleStep(ControlTag(*Shape1));
    SetControlTag(*Shape1, step.Tag);
    switch (step.Show) {
    case TTvPage::AreaSales:
        ShowAreaSales();
        break;
    case TTvPage::Graphs:
        ShowGraphs();
        break;
    case TTvPage::RetroTv:
        ShowRetroTv();
        break;
    default:
        break;
    }
}

void TTvWidget::Timer1_newTimer()
{
    TTimer& timer = *Timer1_new;
    // The first tick comes after 500 ms and sets 20000; later ticks find 20000, which isn't below
    // 10000, and leave it. This happens even when the tick asks for no picture.
    if (timer.Interval() < FastPictureLimitMs)
        timer.SetInterval(NextPictureMs);
    // decoding_ is set and cleared on the window's thread alone, so it needs no lock.
    if (decoding_)
        return;
    // Random(40) gives 0 to 39, so the files run from 1.gif to 40.gif.
    const std::string file =
        AppDir() + "gfx/gifgaf/" + std::to_string(random_.Random(PictureCount) + 1) + ".gif";
    // A worker that has finished still has to be joined: assigning to a joinable std::thread ends
    // the program. It has already posted its result by now, so the wait is short.
    if (decoder_.joinable())
        decoder_.join();
    decoding_ = true;
    // The worker touches no widget and writes no log: it decodes into
    // memory and posts the picture (or why there is none) and the damage
    // read around to the window's thread.
    decoder_ = std::thread([this, file, target = decoded_.get()] {
        // The posted lambda has to be copyable, which a unique_ptr inside it would prevent; the
        // shared_ptr lets the worker and the lambda hold the same one.
        auto gif = std::make_shared<std::unique_ptr<vxgif::TGIFImage>>(
            std::make_unique<vxgif::TGIFImage>());
        std::string error;
        // The warning callback fills this local list, so it is taken off after loading: the
        // picture outlives the list.
        std::vector<std::string> warnings;
        try {
            (*gif)->OnGIFWarning = vxgif::CollectWarnings(warnings);
            (*gif)->LoadFromFile(ResolvePathCase(file));
            (*gif)->OnGIFWarning = nullptr;
            (*gif)->Transparent = false;
            (*gif)->BackdropColor(clBlack);
            (*gif)->AnimationRatePercent(AnimationPercent);
        } catch (const std::exception& failure) {
            // The text goes into the log line; the picture is reset as well, since a null one is
            // how ShowDecodedPicture learns of the failure.
            error = failure.what();
            gif->reset();
        }
        // Queued, so the lambda runs later in the event loop of target's thread. target stays
        // valid because the destructor joins the worker before decoded_ goes.
        QMetaObject::invokeMethod(
            target,
            [this, gif, file, error, warnings] {
                ShowDecodedPicture(std::move(*gif), file, error, warnings);
            },
            Qt::QueuedConnection);
    });
}

void TTvWidget::ShowDecodedPicture(std::unique_ptr<vxgif::TGIFImage> gif, const std::string& file,
                                   const std::string& error,
                                   const std::vector<std::string>& warnings)
{
    // Cleared first, so a failed or dropped picture also lets the next tick ask again.
    decoding_ = false;
    if (!gif) {
        // A missing or unreadable picture leaves the screen as it was.
        LogWrite("Retro TV picture not loaded: " + file + " (" + error + ")",
                 SessionLog::KindError);
        return;
    }
    // Logged before the timer check, so damage in a dropped picture is recorded too.
    LogPictureWarnings(file, warnings);
    // The retro TV has been left meanwhile: its next showing asks anew.
    if (!Timer1_new->Enabled())
        return;
    // The running picture stops before it is replaced.
    HaltPainters();
    pictureFile_ = file;
    Image75->SetTransparent(false);
    // The image takes the picture over and gif is null afterwards, hence the call through
    // Image75->GIF() below.
    Image75->SetGIF(std::move(gif));
    Image75->GIF()->ResumePainters();
    Image75->SetStretch(true);
    Image75->show();
}
