#pragma once
// What a running turn tells the screens: that a week starts and is laid
// out, its progress, its lines (status, news, inbox, sales, releases) and
// its date, that the desktop's figures moved, that it pauses and that it
// ends. The turn only reports; the observer knows the phase the week runs
// in (play, catch-up, the first turn after a load) and decides what it
// shows of it and how long it pauses. The rules of model/ report through it
// too, as they run inside the turn. Every report has an empty default, so
// headless and scripted runs get a quiet observer.

#include <cstdint>
#include <string>

enum class TTurnPhase : uint8_t {
    Play,
    CatchUp,        // a new game simulating the years before its start
    FirstAfterLoad, // the turn that follows a load, behind the desktop's cover
};

enum class TTurnLine : uint8_t {
    Status,  // what the turn calculates (" Calculating sales.... ")
    News,    // a notice given while fast forward runs
    Inbox,   // the unread mail ("Inbox messages :3")
    Sales,   // a game that sold this week
    Release, // a game released by the world's set-up or by the week
};

enum class TTurnPause : uint8_t {
    AfterNotice,             // a notice was given: it gets painted
    AfterUnreadMail,         // the first week's unread-mail notice
    BetweenFastForwardWeeks, // fast forward goes on with the next week
};

class TTurnObserver {
public:
    virtual ~TTurnObserver() = default;

    // A week starts, in its phase (each week of a fast-forward run).
    virtual void WeekStarted(TTurnPhase /*phase*/) {}
    // The week is laid out for the player (and the desktop covered during
    // the first turn after a load).
    virtual void WeekShown() {}
    // The week's calculations run, and have run.
    virtual void Calculating() {}
    virtual void Calculated() {}
    // Progress of the week, 0..100.
    virtual void Progress(int /*percent*/) {}
    virtual void Line(TTurnLine /*line*/, const std::string& /*text*/) {}
    // Whether lines of this kind are wanted at all (they cost to compose).
    virtual bool WantsLines(TTurnLine /*line*/) const { return false; }
    // The clock's week ("Week 3, 1985") and the date of its Monday.
    virtual void Date(const std::string& /*weekText*/, const std::string& /*dateText*/) {}
    // Figures the desktop shows changed while the week runs (a payment).
    virtual void FiguresChanged() {}
    // The clock entered a new year.
    virtual void YearStarted(int32_t /*year*/) {}
    // The week's clock has moved on: open reports and the desktop show it.
    virtual void WeekCalculated() {}
    virtual void Pause(TTurnPause /*pause*/) {}
    // Fast forward stopped before the next week.
    virtual void FastForwardStopped() {}
    // A week's closing steps start; fastForward tells whether fast forward
    // is still on.
    virtual void Closing(bool /*fastForward*/) {}
    // The week's window closes (and a load's cover goes), before the new
    // company is announced; then the turn has ended for the desktop.
    virtual void WeekClosed() {}
    virtual void TurnEnded() {}
};

// Installs the observer used from now on (not owned); nullptr installs the
// quiet one.
void InstallTurnObserver(TTurnObserver* observer);
TTurnObserver& CurrentTurnObserver();
