#pragma once
// What a part of the desktop sees of the desktop around it: the window its
// rows live on, the refresh, the pages it may open, the page area and the
// between-turns cover. A part never reaches the desktop's form class or
// another part's controls; the desktop wires its parts together.

class TForm;

// The pages and screens one part opens on another's behalf.
enum class TDesktopPage {
    Staff,
    Hiring,
    Publisher,
    Buildings,
    Knowledge,
    Statistics, // the graphs
    Reports,    // the statistics page's reports
    Options,
    Warehouse,
};

class TDesktopShell {
public:
    // The window the parts' rows are built on: parts bind their rows to it
    // and place their pop-ups over it.
    virtual TForm& Form() = 0;
    // Redraws every figure of the desktop from the world.
    virtual void RefreshDesktop() = 0;
    virtual void OpenPage(TDesktopPage page) = 0;
    // Every page opener calls this before showing its own page.
    virtual void HideBigPanelPages() = 0;
    // Hides the page area with whatever page it shows.
    virtual void HideBigPanel() = 0;
    virtual void ShowBetweenTurnsCover() = 0;
    virtual void HideBetweenTurnsCover() = 0;
    // After a turn: the scene's first picture unless the weeks run on, the
    // cover down and the scene redrawn.
    virtual void UncoverAfterTurn(bool firstSceneFrame) = 0;
    // The scene in the middle of the desktop: stopped before a page opens,
    // or played up to a page's frame.
    virtual void StopScene() = 0;
    virtual void PlaySceneUpTo(int frame) = 0;
    virtual void PlayWarehouseScene() = 0;
    // The staff page's grids after a team change made elsewhere.
    virtual void RefillStaffGrids() = 0;
    // The statistics page's graph and report, hidden while a turn runs.
    virtual void HideStatisticsViews() = 0;
    // True from the click that starts a turn, or a run of weeks, until the
    // desktop is back after it (the pauses between the weeks included).
    virtual bool TurnRunning() const = 0;

protected:
    ~TDesktopShell() = default;
};
