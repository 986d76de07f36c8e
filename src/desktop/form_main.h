#pragma once
// The main desktop: the program's main window; closing it ends the program.

#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/widgets/extended_string_grid.h"
#include "controls/widgets/sw_string_grid.h"
#include "desktop/desktop_shell.h"
#include "imaging/dib/dib_timer.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "management/end_screen_place.h"
#include "platform/form.h"
#include "platform/std_controls.h"
#include "platform/timer.h"

class TEZTexturePanel;
class TBMPButton;
class TStatusPanel;
class TNavigationPanel;
class TMarketPanel;
class TTurnBar;
class TTaskTiles;
class TProductLists;
class TNewsTicker;
class TNewsPanel;
class TInboxPanel;
class TMilestonesPanel;
class TOptionsPanels;
class TConsolePanel;
class TStaffPage;
class THiringPage;
class TPublisherPage;
class TTaskListPage;
class TProductsPage;
class TCompanyPages;
class TTvWidget;
class TScenePanel;
class StringTable;
struct TWorld;
struct TCatchUpLineView;

class TForm_main : public TForm, public TDesktopShell {
    Q_OBJECT
public:
    explicit TForm_main(TWorld& world);
    ~TForm_main() override;
    std::span<const TControlSpec> Layout() const override;

    // The desktop's background picture of the year, and its copy.
    TImage* Image14;
    TImage* Image13;
    // The page area with its six pages, and the panel in front of it after
    // a game starts.
    TEZTexturePanel* big_panel;
    TPanel* Panel_application;
    TPanel* Panel_publisher;
    TPanel* Panel_buildings;
    TPanel* Panel_employees;
    TPanel* Panel_company_knowledge;
    TPanel* Panel_Hire_employees;
    TLabel* Label305;
    std::vector<TImage*> StaffMarkers; // Image58..Image67, Image78..Image87
    TBMPButton* BMPButton23;
    TEZTexturePanel* EZTexturePanel2;
    // The statistics page's graph and report containers.
    TPanel* Con_graph;
    TPanel* con_report;
    // Covers the desktop between games.
    TPanel* Con_Between_turns;
    TImage* Image12;
    // On the cover: the catch-up's "Calculating 1983/1995.." line.
    TLabel* Label140;
    // "Game ends in : ... year(s)     End Year :..."
    TLabel* Label300;
    // The tip box of the TV widget's "Did you know that....." page.
    TKxRichEdit* KxRichEdit1;
    // The inbox (it shows the game's inbox table) and the hidden grid a
    // saved game's inbox file is read into.
    TswStringGrid* InboxGrid;
    TExtendedStringGrid* Inboxsavegrid;
    // The hidden "Start" button a beginning game presses.
    TButton* dxButton1;
    TTimer* Timer1_old; // 250 ms, one shot: the start screen
    TTimer* Timer2_old; // 10 s: the play-time clock
    TTimer* Timer2;     // 25 ms: the advisor's mouth
    // 30 ms, the image library's timer: the animation clock.
    std::unique_ptr<TDIBTimer> DIBTimer1;
    TTimer* Timer_Icons; // 500 ms: the TV widget's step
    TTimer* Timer1_new;  // the retro TV's random picture

    // The desktop's parts, each with its controls, view and handlers.
    std::unique_ptr<TStatusPanel> StatusPanel;
    std::unique_ptr<TNavigationPanel> NavigationPanel;
    std::unique_ptr<TMarketPanel> MarketPanel;
    std::unique_ptr<TTurnBar> TurnBar;
    std::unique_ptr<TTaskTiles> TaskTiles;
    std::unique_ptr<TProductLists> ProductLists;
    std::unique_ptr<TNewsTicker> NewsTicker;
    std::unique_ptr<TNewsPanel> NewsPanel;
    std::unique_ptr<TInboxPanel> InboxPanel;
    std::unique_ptr<TMilestonesPanel> MilestonesPanel;
    std::unique_ptr<TOptionsPanels> OptionsPanels;
    std::unique_ptr<TConsolePanel> ConsolePanel;
    std::unique_ptr<TStaffPage> StaffPage;
    std::unique_ptr<THiringPage> HiringPage;
    std::unique_ptr<TPublisherPage> PublisherPage;
    std::unique_ptr<TTaskListPage> TaskListPage;
    std::unique_ptr<TProductsPage> ProductsPage;
    std::unique_ptr<TCompanyPages> CompanyPages;
    std::unique_ptr<TTvWidget> TvWidget;
    std::unique_ptr<TScenePanel> ScenePanel;

    // What the parts see of the desktop.
    TForm& Form() override;
    void RefreshDesktop() override;
    void OpenPage(TDesktopPage page) override;
    void HideBigPanel() override;
    void HideBetweenTurnsCover() override;
    void UncoverAfterTurn(bool firstSceneFrame) override;
    void StopScene() override;
    void PlaySceneUpTo(int frame) override;
    void PlayWarehouseScene() override;
    void RefillStaffGrids() override;
    void HideStatisticsViews() override;
    bool TurnRunning() const override;
    // Redraws now, or, while the between-turns cover hides the desktop,
    // once when the cover comes down: a turn asks several times and nobody
    // can see the desktop meanwhile.
    void RefreshWhenSeen();
    // The task list's lines for the world as it is now, on the pages the
    // task boxes show; the turn window copies them.
    std::vector<std::string> TaskLines() const;
    // Every page opener calls this before showing its own page: the pages
    // are hidden and the page area is shown in front, its texture rebuilt
    // unless it is still fresh.
    void HideBigPanelPages() override;
    // The page area's " X".
    void BMPButton23Click();

    // A game begins: the hidden "Start" button is disabled.
    void dxButton1Click();
    // The start delay has run out: the start screen is shown.
    void Timer1_oldTimer();

    // The task menu's publisher deals and advertising of the current task,
    // a new platform design; another task is refused with a notice.
    void Hypeproduct1Click();
    void Advertise1Click();
    // The hardware menu's advertising of the platform being designed.
    void Advertise2Click();
    // The hardware menu's lower-cost task of the released platform chosen on
    // the products panel.
    void Lowercostplatform1Click();
    // "End game" of the navigation: the end screen at once, no question.
    void Close_DesktopClick();

    // Started with "/EDITOR": the desktop opens minimised with the database
    // screen instead of the start screen.
    bool StartInEditor = false;
    // Shows the start screen over the desktop; the program sets it.
    std::function<void()> ShowStartScreen;
    // The desktop is closing, which ends the program.
    std::function<void()> OnDesktopClosing;

    // What the program asks of the desktop, by name.
    // Play begins: the play-time clock and the TV run, the play time shows
    // and the options panel reads its boxes.
    void PrepareForPlay();
    // A turn starts: the ticker stops, the TV starts its cycle again and
    // waits, the advisor's mouth runs and the page area closes.
    void TurnStarts();
    // A turn has ended: the ticker takes the year's news and runs, and the
    // TV steps again.
    void TurnEnds();
    // The end screen comes: every clock stops and the bottom panel hides.
    // Returns the desktop's picture for the end screen's background.
    QImage QuietForEndScreen();
    // The end screen's final reports: the annual report over the cover.
    // Returns where the report shows; nothing while a game catches up.
    TReportOnScreen ShowFinalReports();
    void PlayMusic(const std::string& fileName);
    // Ends the program once no turn is running.
    void RequestQuit();
    // The start screen is up: the cover reaches past the desktop's edges so
    // no border shows around it.
    void CoverForStartScreen();
    // The start screen's way out: the desktop closes, which ends the
    // program; its start delay stops first so the start screen stays away.
    void LeaveProgram();
    // The years before the start year are simulated: the start delay, the
    // play-time clock and DIBTimer1 stop, and the cover comes up with the
    // catch-up's first line.
    void BeginCatchUp(const TCatchUpLineView& firstLine);
    // The cover's catch-up line ("Calculating 1983/1995..").
    void ShowCatchUpLine(const TCatchUpLineView& line);
    // The catch-up has finished: its last line shows and the play-time
    // clock runs again.
    void EndCatchUp(const TCatchUpLineView& finalLine);
    // The TV widget's tips, read from the file; without the file, or with
    // one that cannot be read (logged), the tips stay as they were: they are
    // optional, and the hand-over of a game goes on after them.
    void ShowTips(const std::string& file);
    // The scene video from its first frame, as every game starts it.
    void RestartSceneVideo();
    // The game is the player's: the hidden "Start" button is disabled and
    // the cover's catch-up line is emptied.
    void HandOverToPlayer();
    // A loaded game's inbox file in the hidden grid; the inbox keeps as
    // many fixed rows and no fixed column.
    void RestoreInbox(const StringTable& savedInbox);
    // The advisor's mouth starts moving.
    void StartAdvisor();
    // "Game ends in : ... year(s)     End Year :..."
    void ShowGameEndsLine(const std::string& line);
    // The options panel's background box changed: true when the desktop
    // now shows without the backdrop behind it.
    std::function<void(bool withoutBackground)> OnBackgroundModeChanged;

    // Moves the between-turns cover over the whole window and in front.
    void ShowBetweenTurnsCover() override;
    // Loads the year's picture (a JPEG) into Image14 and copies it to
    // Image13. A missing or damaged file leaves both as they were and
    // returns false. The picture already shown is not loaded again.
    bool SetDesktopTheme(const std::string& pictureFile);
    // Re-layers the panels after a game is started or loaded: the page
    // area, when showing, goes behind EZTexturePanel2 and comes back in
    // front of it.
    void ShowDesktopPanels();

protected:
    void FormShow() override;
    // Closing while a turn runs ends the program once the turn has
    // returned, never in the middle of it.
    bool FormCloseQuery() override;
    // The program ends: the play-time clock stops and its count is kept.
    void FormClose() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hands each part's controls the handlers that another part holds.
    void ConnectParts();
    void FitCover();
    void RefreshSeeThroughPanels();

    TWorld& world_;
    std::string themeFile_; // the picture Image14 shows, as resolved
    bool refreshWhenUncovered_ = false;
};

extern TForm_main* Form_main;
