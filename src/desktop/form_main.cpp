/*
 * Runs the game's main window: one flat table of rows describes its controls, separate parts look
 * after their own rows, and the form passes calls between parts. The constructor builds the whole
 * layout, binds names, creates the parts and connects their events, in that order. A turn stops
 * the news ticker and icon timer and closes the page area; its end restarts the first two.
 * RefreshDesktop derives one status view from the world and hands out its pieces, while a refresh
 * requested under the between-turns cover waits until the cover hides. Closing during a turn is
 * put off until the turn returns.
 */
#include "desktop/form_main.h"

#include <iterator>
#include <string_view>
#include <vector>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_long.h"
#include "desktop/desktop_textures.h"
#include "desktop/pages/applications_page.h"
#include "desktop/pages/buildings_page.h"
#include "desktop/pages/company_pages.h"
#include "desktop/pages/console_panel.h"
#include "desktop/pages/hiring_page.h"
#include "desktop/pages/inbox_panel.h"
#include "desktop/pages/knowledge_page.h"
#include "desktop/pages/market_panel.h"
#include "desktop/pages/milestones_panel.h"
#include "desktop/pages/navigation_panel.h"
#include "desktop/pages/news_panel.h"
#include "desktop/pages/news_ticker.h"
#include "desktop/pages/options_panels.h"
#include "desktop/pages/product_lists.h"
#include "desktop/pages/products_page.h"
#include "desktop/pages/publisher_page.h"
#include "desktop/pages/scene_panel.h"
#include "desktop/pages/staff_page.h"
#include "desktop/pages/statistics_page.h"
#include "desktop/pages/status_panel.h"
#include "desktop/pages/task_list_page.h"
#include "desktop/pages/task_tiles.h"
#include "desktop/pages/turn_bar.h"
#include "desktop/pages/tv_widget.h"
#include "engine/commands/product_commands.h"
#include "engine/commands/project_commands.h"
#include "engine/turn/turn_driver.h"
#include "engine/views/catch_up_view.h"
#include "engine/views/desktop_status_view.h"
#include "engine/views/desktop_view.h"
#include "imaging/widgets/dib_container.h"
#include "imaging/widgets/texture_panel.h"
#include "management/form_advertising.h"
#include "management/tips_file.h"
#include "model/code_sets.h"
#include "model/file_helpers.h"
#include "model/game_run.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/rules/inbox.h"
#include "model/session_log.h"
#include "model/world.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/controls/popup_menu.h"
#include "platform/graphics_errors.h"
#include "platform/jpeg_decoder.h"
#include "platform/timer.h"
#include "screens/db_form.h"

TForm_main* Form_main = nullptr;

namespace {

constexpr int FormWidth = 1024;
constexpr int FormHeight = 768;
constexpr int StartScreenDelayMs = 250;
// While the start screen is up the cover reaches below the desktop's bottom
// edge and its picture starts above the top.
constexpr int StartCoverWidth = 1024;
// The extra height is 800 - 768 = 32 pixels, the same distance the picture is moved up.
constexpr int StartCoverHeight = 800;
constexpr int StartCoverPictureTop = -32;
// The desktop's hints come quickly and stay long enough to be read.
constexpr int HintPauseMs = 150;
constexpr int HintHidePauseMs = 30000;
// A tick each 30 ms gives about 33 ticks a second.
constexpr uint32_t DIBTimerIntervalMs = 30;

constexpr TControlStyle kCatchUpLine{"Arial", 12, fsBold, clWhite};
constexpr TControlStyle kEndYearLine{"Arial", 8, fsNone, clWhite};

// Parents stand before the rows placed on them. The page panels on big_panel share one rectangle
// (8, 18, 688 by 534), so they cover each other and a page opener has to hide the others first.
// The marker images have no member hook: the constructor collects them by kind and parent, so
// another image row on Panel_employees would become a marker too.
constexpr TControlSpec kShellLayout[] = {
    // kind    name                 parent             left top w           h          caption style
    {ckImage, "Image14", "", 0, 0, FormWidth, FormHeight, "", kPlainStyle,
     Member<&TForm_main::Image14>},
    {ckImage, "Image13", "", 0, 0, FormWidth, FormHeight, "", kHiddenStyle,
     Member<&TForm_main::Image13>},
    {ckEZTexturePanel, "big_panel", "", 312, 4, 704, 560, "", kHiddenStyle,
     Member<&TForm_main::big_panel>},
    {ckPanel, "Panel_application", "big_panel", 8, 18, 688, 534, "", kHiddenStyle,
     Member<&TForm_main::Panel_application>},
    {ckPanel, "Panel_publisher", "big_panel", 8, 18, 688, 534, "", kHiddenStyle,
     Member<&TForm_main::Panel_publisher>},
    {ckPanel, "Panel_buildings", "big_panel", 8, 18, 688, 534, "", kHiddenStyle,
     Member<&TForm_main::Panel_buildings>},
    {ckPanel, "Panel_employees", "big_panel", 8, 18, 688, 534, "", kHiddenStyle,
     Member<&TForm_main::Panel_employees>},
    {ckLabel, "Label305", "Panel_employees", 160, 272, 100, 18, "0", kPlainStyle,
     Member<&TForm_main::Label305>},
    // The staff page's marker images.
    {ckImage, "Image58", "Panel_employees", 160, 296, 16, 16, "", {.hidden = true}},
    {ckImage, "Image59", "Panel_employees", 178, 296, 16, 16, "", {.hidden = true}},
    {ckImage, "Image60", "Panel_employees", 196, 296, 16, 16, "", {.hidden = true}},
    {ckImage, "Image61", "Panel_employees", 214, 296, 16, 16, "", {.hidden = true}},
    {ckImage, "Image62", "Panel_employees", 232, 296, 16, 16, "", {.hidden = true}},
    {ckImage, "Image63", "Panel_employees", 250, 296, 16, 16, "", {.hidden = true}},
    {ckImage, "Image64", "Panel_employees", 268, 296, 16, 16, "", {.hidden = true}},
    {ckImage, "Image65", "Panel_employees", 286, 296, 16, 16, "", {.hidden = true}},
    {ckImage, "Image66", "Panel_employees", 304, 296, 16, 16, "", {.hidden = true}},
    {ckImage, "Image67", "Panel_employees", 322, 296, 16, 16, "", {.hidden = true}},
    {ckImage, "Image78", "Panel_employees", 160, 320, 16, 16, "", {.hidden = true}},
    {ckImage, "Image79", "Panel_employees", 178, 320, 16, 16, "", {.hidden = true}},
    {ckImage, "Image80", "Panel_employees", 196, 320, 16, 16, "", {.hidden = true}},
    {ckImage, "Image81", "Panel_employees", 214, 320, 16, 16, "", {.hidden = true}},
    {ckImage, "Image82", "Panel_employees", 232, 320, 16, 16, "", {.hidden = true}},
    {ckImage, "Image83", "Panel_employees", 250, 320, 16, 16, "", {.hidden = true}},
    {ckImage, "Image84", "Panel_employees", 268, 320, 16, 16, "", {.hidden = true}},
    {ckImage, "Image85", "Panel_employees", 286, 320, 16, 16, "", {.hidden = true}},
    {ckImage, "Image86", "Panel_employees", 304, 320, 16, 16, "", {.hidden = true}},
    {ckImage, "Image87", "Panel_employees", 322, 320, 16, 16, "", {.hidden = true}},
    {ckPanel, "Panel_company_knowledge", "big_panel", 8, 18, 688, 534, "", kHiddenStyle,
     Member<&TForm_main::Panel_company_knowledge>},
    {ckPanel, "Panel_Hire_employees", "big_panel", 8, 18, 688, 534, "", kHiddenStyle,
     Member<&TForm_main::Panel_Hire_employees>},
    {ckBMPButton, "BMPButton23", "big_panel", 622, 0, 78, 25, " X", kCancelStyle,
     Member<&TForm_main::BMPButton23>, Click<&TForm_main::BMPButton23Click>},
    {ckPanel, "Con_graph", "big_panel", 8, 18, 688, 534, "", kHiddenStyle,
     Member<&TForm_main::Con_graph>},
    {ckPanel, "con_report", "big_panel", 8, 18, 688, 534, "", kHiddenStyle,
     Member<&TForm_main::con_report>},
    {ckEZTexturePanel, "EZTexturePanel2", "", 312, 570, 700, 190, "", kHiddenStyle,
     Member<&TForm_main::EZTexturePanel2>},
    {ckLabel, "Label300", "", 8, 746, 400, 16, "", kEndYearLine, Member<&TForm_main::Label300>},
    {ckExtendedStringGrid, "Inboxsavegrid", "", 0, 0, 100, 100, "", kHiddenStyle,
     Member<&TForm_main::Inboxsavegrid>},
    {ckButton, "dxButton1", "", 0, 0, 75, 25, "Start", kHiddenStyle, Member<&TForm_main::dxButton1>,
     Click<&TForm_main::dxButton1Click>},
    {ckTimer,
     "Timer1_old",
     "",
     0,
     0,
     0,
     0,
     "",
     {.disabled = true},
     Member<&TForm_main::Timer1_old>,
     On<&TTimer::OnTimer, &TForm_main::Timer1_oldTimer>},
    {ckTimer,
     "Timer2_old",
     "",
     0,
     0,
     0,
     0,
     "",
     {.disabled = true},
     Member<&TForm_main::Timer2_old>},
    {ckTimer, "Timer2", "", 0, 0, 0, 0, "", {.disabled = true}, Member<&TForm_main::Timer2>},
    {ckTimer,
     "Timer_Icons",
     "",
     0,
     0,
     0,
     0,
     "",
     {.disabled = true},
     Member<&TForm_main::Timer_Icons>},
    {ckTimer,
     "Timer1_new",
     "",
     0,
     0,
     0,
     0,
     "",
     {.disabled = true},
     Member<&TForm_main::Timer1_new>},
};

// The cover goes last so that it lies in front of every part.
constexpr TControlSpec kCoverLayout[] = {
    {ckPanel, "Con_Between_turns", "", 0, 0, FormWidth, FormHeight, "", kHiddenStyle,
     Member<&TForm_main::Con_Between_turns>},
    {ckImage, "Image12", "Con_Between_turns", 0, 0, FormWidth, FormHeight, "", kPlainStyle,
     Member<&TForm_main::Image12>},
    {ckLabel, "Label140", "Con_Between_turns", 0, 700, FormWidth, 20, "", kCatchUpLine,
     Member<&TForm_main::Label140>},
};

// The shell first, then each part's rows (a part may place its rows on the
// shell's panels), then the cover.
std::vector<TControlSpec> MakeDesktopLayout()
{
    // The rows are copied into one vector because the builder takes a single span. The order of
    // the parts below is also the order in which their controls are created, and later siblings
    // lie in front of earlier ones.
    std::vector<TControlSpec> layout(std::begin(kShellLayout), std::end(kShellLayout));
    for (const std::span<const TControlSpec> part :
         {TStatusPanel::Layout(),     TNavigationPanel::Layout(), TMarketPanel::Layout(),
          TTurnBar::Layout(),         TTaskTiles::Layout(),       TProductLists::Layout(),
          TNewsTicker::Layout(),      TNewsPanel::Layout(),       TInboxPanel::Layout(),
          TMilestonesPanel::Layout(), TOptionsPanels::Layout(),   TStaffPage::Layout(),
          THiringPage::Layout(),      TPublisherPage::Layout(),   TTaskListPage::Layout(),
          TProductsPage::Layout(),    TCompanyPages::Layout(),    TTvWidget::Layout(),
          TScenePanel::Layout(),      TConsolePanel::Layout()})
        layout.insert(layout.end(), part.begin(), part.end());
    layout.insert(layout.end(), std::begin(kCoverLayout), std::end(kCoverLayout));
    return layout;
}

std::span<const TControlSpec> DesktopLayout()
{
    // A span owns nothing, so the rows need storage that outlives the call. The static vector is
    // built on the first call and shared by the constructor and Layout().
    static const std::vector<TControlSpec> layout = MakeDesktopLayout();
    return layout;
}

// Combines the control's top left corner in screen coordinates with its own size, so rectangles of
// controls with different parents can be compared or united.
QRect OnScreen(const QWidget& control)
{
    return {control.mapToGlobal(QPoint(0, 0)), control.size()};
}

} // namespace

TForm_main::TForm_main(TWorld& world) : TForm("Form_main", "Vexmora 3 Desktop"), world_(world)
{
    world_.Random.Randomize();
    // The form can be built without an application object; the hint times are then left as they
    // are.
    if (TApplication* app = Application()) {
        app->SetHintPause(HintPauseMs);
        app->SetHintHidePause(HintHidePauseMs);
    }
    resize(FormWidth, FormHeight);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(clBlack));
    setPalette(colors);

    // Each part binds its own rows to itself; the desktop binds the shell's
    // and the cover's.
    BuildControls(static_cast<QWidget&>(*this), DesktopLayout());
    // Every part below binds its rows by name to this one form.
    const TBindingScope binding(*this);
    // The two tables are bound apart from the build, because the full layout also holds rows whose
    // hooks belong to the parts' classes rather than to this form.
    BindRows(*this, *this, kShellLayout);
    BindRows(*this, *this, kCoverLayout);
    // Textures are matched to panels by control name, so this has to follow the build.
    ApplyStoredTextures(*this, DesktopTextures());
    // Gathers the staff page's marker images without naming each one: the test on parent and kind
    // picks 20 rows, Image58 to Image67 and Image78 to Image87. The list grows by an empty
    // pointer, which Bind then fills. HideBigPanelPages hides them through this list.
    for (const TControlSpec& row : kShellLayout)
        if (std::string_view(row.parent) == "Panel_employees" && row.kind.create == ckImage.create)
            Bind(StaffMarkers.emplace_back(), *this, row.name);
    for (TImage* image : {Image14, Image13, Image12})
        image->SetStretch(true);
    Con_Between_turns->SetBevelOuter(bvNone);
    // The filter sees the cover's Hide event, which releases a refresh put off by RefreshWhenSeen.
    Con_Between_turns->installEventFilter(this);
    // These two controls come from rows of the parts, not from the shell's table. The form keeps
    // its own pointers to them, so renaming either row means changing the name here as well.
    Bind(KxRichEdit1, *this, "KxRichEdit1");
    Bind(InboxGrid, *this, "InboxGrid");
    Label140->setAlignment(Qt::AlignCenter);
    KxRichEdit1->SetReadOnly(true);
    // The grid is given the address of the world's inbox table, so that table must stay in place
    // for as long as the grid uses it.
    InboxGrid->SetTable(&world_.Run.Inbox);
    InboxGrid->SetFixedCols(0);
    // Only the intervals are set here, since the timer rows start disabled. FormShow starts
    // Timer1_old, PrepareForPlay starts Timer2_old and Timer_Icons, and TurnStarts or StartAdvisor
    // starts Timer2.
    Timer1_old->SetInterval(StartScreenDelayMs);
    Timer2_old->SetInterval(10000);
    Timer2->SetInterval(25);
    Timer_Icons->SetInterval(500);
    Timer1_new->SetInterval(500);
    DIBTimer1 = std::make_unique<TDIBTimer>();
    DIBTimer1->Name = "DIBTimer1";
    DIBTimer1->SetInterval(DIBTimerIntervalMs);

    // The parts look up controls built above, so none can be created earlier. Order matters among
    // them too: TaskListPage takes a reference to TaskTiles, and ProductsPage takes references to
    // ProductLists and TaskTiles, so those two must already exist when the pages are made.
    StatusPanel = std::make_unique<TStatusPanel>(world_, *this);
    NavigationPanel = std::make_unique<TNavigationPanel>(world_, *this);
    MarketPanel = std::make_unique<TMarketPanel>(world_, *this);
    TurnBar = std::make_unique<TTurnBar>(world_, *this);
    TaskTiles = std::make_unique<TTaskTiles>(*this);
    ProductLists = std::make_unique<TProductLists>(*this);
    NewsTicker = std::make_unique<TNewsTicker>(*this);
    NewsPanel = std::make_unique<TNewsPanel>(world_, *this);
    InboxPanel = std::make_unique<TInboxPanel>(world_, *this);
    MilestonesPanel = std::make_unique<TMilestonesPanel>(world_, *this);
    OptionsPanels = std::make_unique<TOptionsPanels>(world_, *this);
    ConsolePanel = std::make_unique<TConsolePanel>(world_, *this);
    StaffPage = std::make_unique<TStaffPage>(world_, *this);
    HiringPage = std::make_unique<THiringPage>(world_, *this);
    PublisherPage = std::make_unique<TPublisherPage>(world_, *this);
    TaskListPage = std::make_unique<TTaskListPage>(world_, *this, *TaskTiles);
    ProductsPage = std::make_unique<TProductsPage>(world_, *this, *ProductLists, *TaskTiles);
    CompanyPages = std::make_unique<TCompanyPages>(world_, *this);
    TvWidget = std::make_unique<TTvWidget>(world_, *this);
    ScenePanel = std::make_unique<TScenePanel>(world_, *this);
    // Comes last because it reaches through the pointers of parts created above.
    ConnectParts();
}

// Wires events that start in one part and are answered by another, or by the form itself. The
// handlers capture the form and look up the target part when they run, so replacing a part's
// object would not leave them with an old pointer.
void TForm_main::ConnectParts()
{
    NavigationPanel->BMPButton11->OnClick = [this] {
        CompanyPages->Applications->BMPButton13Click();
    };
    NavigationPanel->BMPButton12->OnClick = [this] { PublisherPage->BMPButton12Click(); };
    NavigationPanel->BMPButtonlong1->OnClick = [this] { PublisherPage->Open(); };
    NewsTicker->NewsLabel->OnClick = [this] { NewsPanel->NewsLabelClick(); };
    NewsTicker->Image68->OnClick = [this] { NewsPanel->DIBImage11Click(); };
    NewsTicker->Image69->OnClick = [this] { MilestonesPanel->DIBImage13Click(); };
    OptionsPanels->Close_Desktop->OnClick = [this] { Close_DesktopClick(); };
    OptionsPanels->OnHelp = [this] { OpenPage(TDesktopPage::Knowledge); };
    // The outer callback is tested at the moment of the event, so it may be set after construction
    // or left empty.
    OptionsPanels->OnBackgroundModeChanged = [this](bool withoutBackground) {
        if (OnBackgroundModeChanged)
            OnBackgroundModeChanged(withoutBackground);
    };
    TaskListPage->Hypeproduct1->OnClick = [this] { Hypeproduct1Click(); };
    TaskListPage->Advertise1->OnClick = [this] { Advertise1Click(); };
    // The task list supplies the slot, and the buildings page does the work; neither needs to know
    // the other.
    TaskListPage->SpeedUpBuilding = [this](int32_t slot) {
        CompanyPages->Buildings->Speedupbuilding1Click(slot);
    };
    ProductsPage->Advertise2->OnClick = [this] { Advertise2Click(); };
    ProductsPage->Lowercostplatform1->OnClick = [this] { Lowercostplatform1Click(); };
}

TForm& TForm_main::Form()
{
    return *this;
}

// Turns a page name into a call on the part that owns it, so parts can open each other's pages
// through the shell interface. Statistics and Reports are two views of one page object. The switch
// has no default, which lets a compiler that checks enum switches report a page added without a
// case.
void TForm_main::OpenPage(TDesktopPage page)
{
    switch (page) {
    case TDesktopPage::Staff:
        StaffPage->Open();
        break;
    case TDesktopPage::Hiring:
        HiringPage->Open();
        break;
    case TDesktopPage::Publisher:
        PublisherPage->Open();
        break;
    case TDesktopPage::Buildings:
        CompanyPages->Buildings->RefreshBuildingsPage();
        break;
    case TDesktopPage::Knowledge:
        CompanyPages->Knowledge->Open();
        break;
    case TDesktopPage::Statistics:
        CompanyPages->Statistics->Open();
        break;
    case TDesktopPage::Reports:
        CompanyPages->Statistics->OpenReports();
        break;
    case TDesktopPage::Options:
        OptionsPanels->Open();
        break;
    case TDesktopPage::Warehouse:
        NavigationPanel->OpenWarehouse();
        break;
    }
}

// Starts the two timers that run between turns, then shows the play time and loads the options'
// check boxes. The timers' intervals come from the constructor.
void TForm_main::PrepareForPlay()
{
    for (TTimer* timer : {Timer2_old, Timer_Icons})
        timer->SetEnabled(true);
    ScenePanel->ShowPlayTime();
    OptionsPanels->LoadCheckboxConfig();
}

// Quiets what moves on the desktop before the weeks are worked out. Timer_Icons and the ticker
// come back in TurnEnds; the page area stays closed until a page is opened again.
void TForm_main::TurnStarts()
{
    NewsTicker->Stop();
    TvWidget->RestartCycle();
    for (TTimer* timer : {Timer_Icons, Timer1_new})
        timer->SetEnabled(false);
    // A timer that already runs is left alone.
    if (!Timer2->Enabled())
        Timer2->SetEnabled(true);
    big_panel->hide();
}

void TForm_main::TurnEnds()
{
    // The new lines go in before Start, so the ticker does not begin with the previous turn's
    // news.
    NewsTicker->SetLines(NewsTickerLines(world_));
    Timer_Icons->SetEnabled(true);
    NewsTicker->Start();
}

// Stops these timers so that they do not fire behind the end screen, and returns the current
// desktop picture for it to use.
QImage TForm_main::QuietForEndScreen()
{
    for (TTimer* timer : {Timer1_old, Timer2_old, Timer2, Timer_Icons})
        timer->SetEnabled(false);
    DIBTimer1->SetEnabled(false);
    EZTexturePanel2->hide();
    return Image14->Picture();
}

// Opens the reports above the cover and returns their places in screen coordinates: the whole
// report, the heading strip, the row labels and the current year's column. If the report does not
// become visible, the result is value-initialised, so a caller has to be ready for empty
// rectangles.
TReportOnScreen TForm_main::ShowFinalReports()
{
    ShowBetweenTurnsCover();
    OpenPage(TDesktopPage::Reports);
    // ShowBetweenTurnsCover raised the cover above its siblings, so the page area must be raised
    // after it or the report would be hidden.
    big_panel->raise();
    if (!con_report->isVisible())
        return {};
    // The headings run across the report above its columns.
    const TStatisticsPage& report = *CompanyPages->Statistics;
    const TRichEdit& rowLabels = *report.RichReport_text;
    // The heading strip starts at the report's corner and is as high as the row labels' top
    // offset: with labels at y = 40 it covers the first 40 pixels over the full width.
    const QPoint origin = con_report->mapToGlobal(QPoint(0, 0));
    return {QRect(origin, con_report->size()),
            QRect(origin, QSize(con_report->width(), rowLabels.y())), OnScreen(rowLabels),
            OnScreen(*report.lbl_cur_year_minus0).united(OnScreen(*report.Rich_cur_year_minus0))};
}

void TForm_main::PlayMusic(const std::string& fileName)
{
    ScenePanel->PlayMusic(fileName);
}

void TForm_main::RequestQuit()
{
    TurnBar->RequestQuit();
}

void TForm_main::CoverForStartScreen()
{
    // This placing lasts until the next FitCover, which a resize or ShowBetweenTurnsCover runs.
    Con_Between_turns->setGeometry(0, 0, StartCoverWidth, StartCoverHeight);
    // Moving keeps the size, so a picture 768 high then ends at 768 - 32 = 736 within the cover.
    Image12->move(0, StartCoverPictureTop);
}

void TForm_main::LeaveProgram()
{
    Timer1_old->SetEnabled(false);
    Show();
    Close();
}

// The line is set before the cover is shown, so the cover never comes up with an older caption.
void TForm_main::BeginCatchUp(const TCatchUpLineView& firstLine)
{
    for (TTimer* timer : {Timer1_old, Timer2_old})
        timer->SetEnabled(false);
    DIBTimer1->SetEnabled(false);
    ShowCatchUpLine(firstLine);
    ShowBetweenTurnsCover();
}

void TForm_main::ShowCatchUpLine(const TCatchUpLineView& line)
{
    Label140->SetCaption(line.Caption);
    Label140->SetFontColor(line.FontColour);
}

// Leaves the cover up with the final line on it. Timer1_old is not restarted, since its one tick
// opens the start screen.
void TForm_main::EndCatchUp(const TCatchUpLineView& finalLine)
{
    ShowCatchUpLine(finalLine);
    Timer2_old->SetEnabled(true);
}

void TForm_main::ShowTips(const std::string& file)
{
    LoadTipsFile(KxRichEdit1->Lines(), file);
}

void TForm_main::RestartSceneVideo()
{
    // The video is opened and then put through the same call that StopScene uses, so it is not
    // left running.
    ScenePanel->OpenSceneVideo();
    ScenePanel->BMPButton6Click();
}

void TForm_main::HandOverToPlayer()
{
    dxButton1Click();
    Label140->SetCaption("");
}

// Copies the saved table into a hidden grid and takes the number of heading rows from there. The
// visible grid goes on showing the world's inbox; just its fixed columns and rows are set again.
void TForm_main::RestoreInbox(const StringTable& savedInbox)
{
    Inboxsavegrid->Table() = savedInbox;
    Inboxsavegrid->Refresh();
    InboxGrid->SetFixedCols(0);
    InboxGrid->SetFixedRows(Inboxsavegrid->FixedRows());
}

void TForm_main::StartAdvisor()
{
    Timer2->SetEnabled(true);
}

void TForm_main::ShowGameEndsLine(const std::string& line)
{
    Label300->SetCaption(line);
}

void TForm_main::HideBigPanel()
{
    big_panel->hide();
}

// Hiding a visible cover sends a Hide event, so a waiting refresh runs inside this call.
void TForm_main::HideBetweenTurnsCover()
{
    Con_Between_turns->hide();
}

// The first picture is put in place while the cover still hides the scene, so the old one does not
// flash up. Taking the cover down also runs a waiting refresh before the scene is drawn.
void TForm_main::UncoverAfterTurn(bool firstSceneFrame)
{
    if (firstSceneFrame)
        ScenePanel->ShowFirstSceneFrame();
    Con_Between_turns->hide();
    // Paints at once, where update() would wait for the event loop.
    ScenePanel->DIBContainer1->repaint();
}

void TForm_main::StopScene()
{
    ScenePanel->BMPButton6Click();
}

void TForm_main::PlaySceneUpTo(int frame)
{
    ScenePanel->PlaySectionThen(frame);
}

void TForm_main::PlayWarehouseScene()
{
    ScenePanel->PlayWarehouseSection();
}

void TForm_main::RefillStaffGrids()
{
    StaffPage->RefillGrids();
}

// Hides the two views but leaves the page area around them as it is.
void TForm_main::HideStatisticsViews()
{
    Con_graph->hide();
    con_report->hide();
}

// Defined here, where the part classes are complete, because deleting through unique_ptr needs the
// full type.
TForm_main::~TForm_main() = default;

// The parts read one shared status view, so their figures agree with each other. The market piece
// serves both the market panel and the TV widget. Open pages and the ticker's lines are not
// touched; the lines are renewed in TurnEnds.
void TForm_main::RefreshDesktop()
{
    // The status view once, each part handed its own part of it.
    const TWorld& world = world_;
    const TDesktopStatusView status = DesktopStatusView(world);
    StatusPanel->Refresh(status.StatusPanel);
    NavigationPanel->Refresh(status.Navigation);
    MarketPanel->Refresh(status.Market);
    TaskTiles->Refresh(world);
    ProductLists->Refresh(world);
    TurnBar->Refresh(status.TurnBar);
    InboxPanel->Refresh(status.Inbox);
    TvWidget->Refresh(status.Market);
}

// Under the cover a refresh would be work nobody sees, so just a flag is set. Three requests
// during one covered stretch therefore cost a single refresh, run by eventFilter when the cover
// hides.
void TForm_main::RefreshWhenSeen()
{
    if (Con_Between_turns->isVisible())
        refreshWhenUncovered_ = true;
    else
        RefreshDesktop();
}

std::vector<std::string> TForm_main::TaskLines() const
{
    return TaskTiles->TaskLines(world_);
}

bool TForm_main::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Con_Between_turns && event->type() == QEvent::Hide && refreshWhenUncovered_) {
        // Cleared before the refresh, so another Hide event arriving during it cannot start a
        // second one.
        refreshWhenUncovered_ = false;
        RefreshDesktop();
    }
    // The event is passed on, since this filter just listens.
    return TForm::eventFilter(watched, event);
}

// Gives a page opener an empty page area in its usual place, in front and visible; the opener then
// shows its own panel on it. Calling it after showing the page would hide that page again.
void TForm_main::HideBigPanelPages()
{
    Label305->SetCaption("0");
    for (TImage* marker : StaffMarkers)
        marker->hide();
    for (TPanel* page : {Panel_application, Panel_publisher, Panel_buildings, Panel_employees,
                         Panel_company_knowledge, Panel_Hire_employees})
        page->hide();
    // The pointer is null until the constructor has reached the company pages, and parts made
    // earlier may already hold this shell.
    if (CompanyPages)
        CompanyPages->HidePages();
    big_panel->move(312, 4);
    big_panel->raise();
    big_panel->show();
    // A nonzero flag keeps the face composed earlier. With chk_refresh on, closing a page sets the
    // flag to 1, and the next page then opens without composing the texture again.
    if (!world_.Run.BigPanelFresh)
        big_panel->RefreshTexture();
}

void TForm_main::BMPButton23Click()
{
    big_panel->hide();
    if (world_.Program.DesktopCheckBoxes.chk_refresh)
        world_.Run.BigPanelFresh = 1;
}

void TForm_main::dxButton1Click()
{
    dxButton1->setEnabled(false);
}

std::span<const TControlSpec> TForm_main::Layout() const
{
    return DesktopLayout();
}

// Fits the cover to the present window size first, which also undoes the start screen's placing,
// and raises it above panels that were raised since it was last shown.
void TForm_main::ShowBetweenTurnsCover()
{
    FitCover();
    Con_Between_turns->setVisible(true);
    Con_Between_turns->raise();
}

// Loads the picture and has the see-through panels follow it. Returns true when the picture is
// already in use or was loaded, and false when loading threw.
bool TForm_main::SetDesktopTheme(const std::string& pictureFile)
{
    const std::string file = ResolvePathCase(pictureFile);
    // The theme changes a few times a game but is set every new year.
    if (file == themeFile_)
        return true;
    // Decoding goes into a local bitmap, so a failed load leaves the picture on screen untouched.
    TBitmap picture;
    try {
        LoadJpegFromFile(file, picture);
    } catch (const std::exception& error) {
        LogWrite("Desktop theme not loaded: " + pictureFile + " (" + error.what() + ")",
                 SessionLog::KindError);
        // themeFile_ still names the old picture, so a later call with the same file tries again.
        return false;
    }
    Image14->SetPicture(picture.ToImage());
    Image13->SetPicture(Image14->Picture());
    // Remembered only after success, as the test at the top takes a match to mean that the picture
    // is showing.
    themeFile_ = file;
    RefreshSeeThroughPanels();
    return true;
}

// The see-through panels show the picture as it was when they were
// composed: each that shows composes again, those further back first, since
// the ones in front take their faces; a hidden one (a closed page's) composes
// when it next shows, so a new year's picture costs only what is on screen.
void TForm_main::RefreshSeeThroughPanels()
{
    // The search goes through nested children, with a parent before the panels on it. Qt moves a
    // raised widget to the end of its parent's child list, so siblings come out from back to
    // front.
    for (TEZTexturePanel* panel : findChildren<TEZTexturePanel*>()) {
        // Panels of the other texture types do not take in the picture and keep their faces.
        if (panel->Settings().TextureType() != ttBlend)
            continue;
        if (panel->isVisible())
            panel->RefreshTexture();
        else
            panel->RefreshTextureWhenShown();
    }
}

// Composes the lower panel again with the page area out of the way, then restores the page area if
// it was showing. Panels that were hidden at the start stay hidden.
void TForm_main::ShowDesktopPanels()
{
    // Read before the hide below, which would change the answer.
    const bool pagesShowing = big_panel->isVisible();
    if (pagesShowing)
        big_panel->hide();
    if (EZTexturePanel2->isVisible()) {
        EZTexturePanel2->RefreshTexture();
        EZTexturePanel2->raise();
        EZTexturePanel2->show();
    }
    // Raised after the lower panel, so the page area ends in front.
    if (pagesShowing) {
        big_panel->show();
        big_panel->raise();
    }
}

// In a normal start the timer opens the start screen 250 ms later, after this call has returned.
// In editor mode the desktop is minimised, the database form opens instead and the timer stays
// off.
void TForm_main::FormShow()
{
    if (!StartInEditor) {
        Timer1_old->SetEnabled(true);
        return;
    }
    showMinimized();
    DBForm->Show();
}

// The pointer test lets this be asked before the turn bar exists. Busy() adds the time when a run
// of weeks is under way but no single turn is in progress.
bool TForm_main::TurnRunning() const
{
    return world_.Program.TurnInProgress || (TurnBar && TurnBar->Busy());
}

// Without a running turn the window may close at once. During one the answer is false, so the form
// and its parts stay alive for the code still working with them, and the request to end is
// recorded instead.
bool TForm_main::FormCloseQuery()
{
    if (!TurnRunning())
        return true;
    world_.Run.StopFastForward = 1;
    RequestApplicationTerminate(world_.Run);
    // The turn ends first; the pop-ups it waits on answer at once, so the
    // program is gone as soon as the turn returns.
    if (TApplication* app = Application(); app && app->MainForm() == this)
        app->Terminate();
    return false;
}

// Stops the timer, saves the play time and then tells the outside, so a listener finds the file
// already written.
void TForm_main::FormClose()
{
    Timer2_old->SetEnabled(false);
    // The time played since the turn last wrote the play-time file is kept.
    // The clock counts only once a game's set-up has read the file's total;
    // before that, a write would replace the total with this run's seconds.
    if (world_.Program.SessionPlayTime > 0)
        WritePlayTimeFile(world_.Program);
    if (OnDesktopClosing)
        OnDesktopClosing();
}

void TForm_main::Timer1_oldTimer()
{
    // Stopped first to make it fire once: a start screen that runs its own event loop would
    // otherwise let the timer open it again.
    Timer1_old->SetEnabled(false);
    if (ShowStartScreen)
        ShowStartScreen();
}

void TForm_main::FitCover()
{
    // The cover is aligned to fill the window.
    Con_Between_turns->setGeometry(0, 0, width(), height());
    // The picture is a child of the cover, so its position counts from the cover's corner.
    Image12->setGeometry(0, 0, width(), height());
}

void TForm_main::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    // The constructor calls resize before the cover is bound, but Qt holds back the resize event
    // of a hidden widget until it is shown, when both pointers are set.
    FitCover();
}

namespace {

constexpr int DesktopMenuNoticeMs = 3000;

// Shows the refusal's notice; true when the command was refused.
bool RefusedWithNotice(TGameRun& run, const TCommandResult& result)
{
    if (!result.Ok)
        ShowNotice(run, result.Caption, result.Text, DesktopMenuNoticeMs);
    return !result.Ok;
}

// Opens the advertising screen for the platform in this slot. The check comes first, so a refusal
// shows its notice even when the advertising form does not exist; with no form an accepted request
// does nothing.
void AdvertisePlatformDesign(TWorld& world, int32_t slot)
{
    if (!RefusedWithNotice(world.Run, PlatformDesignTask(world, slot)) && form_advertising)
        form_advertising->ShowAdvertising(ptPlatform, slot, 0, 0);
}

} // namespace

// Takes the slot from the task list's current row and stops with a notice if the task is refused.
// The desktop is redrawn after the screen call returns.
void TForm_main::Hypeproduct1Click()
{
    const int32_t slot = TaskListPage->CurrentTask();
    if (RefusedWithNotice(world_.Run, PlatformDesignTask(world_, slot)))
        return;
    CurrentGameUi().OpenScreenFor(TPlatformPublishersRequest{slot});
    RefreshDesktop();
}

void TForm_main::Advertise1Click()
{
    AdvertisePlatformDesign(world_, TaskListPage->CurrentTask());
}

void TForm_main::Advertise2Click()
{
    // The products page has no current task to take a slot from, so PlatformInDesign looks for the
    // platform and fills this in. The slot then passes the same check as a choice from the task
    // list.
    int32_t slot = 0;
    if (!RefusedWithNotice(world_.Run, PlatformInDesign(world_, slot)))
        AdvertisePlatformDesign(world_, slot);
}

void TForm_main::Lowercostplatform1Click()
{
    // Zero and negative results both mean that the selection is no platform, so the player gets
    // the hint instead of the products page's cost command.
    if (ProductPlatform(world_, ProductsPage->SelectedReleased()) <= 0) {
        ShowNotice(world_.Run, "Lower cost platform",
                   "Choose one of your released platforms on the products panel first.",
                   DesktopMenuNoticeMs);
        return;
    }
    ProductsPage->Lowerproductioncost1Click();
}

// The end screen's "Close" asks the program to end; the desktop then closes,
// as after the options panel's "End game", instead of staying up with every
// turn refused.
void TForm_main::Close_DesktopClick()
{
    CurrentGameUi().OpenScreenFor(TEndScreenRequest{});
    RequestApplicationTerminate(world_.Run);
    CurrentGameUi().QuitApplication();
}
