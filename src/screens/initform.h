#pragma once
// The turn window: the small borderless screen in front of the desktop while
// a week is simulated. It shows the turn's progress, the week and its date,
// the cash and, during fast forward, the latest notices; its Stop button and
// ESC end fast forward. It is the turn window's part of the turn's
// observer: what the turn reports it shows here, and no other window
// touches its controls. It also shows a game's set-up: the world being
// generated and the catch-up's dots.

#include <cstdint>
#include <string>
#include <vector>

#include "controls/widgets/q_progress_bar.h"
#include "engine/new_game/new_game_sequence.h"
#include "model/turn_observer.h"
#include "platform/form.h"
#include "platform/std_controls.h"
#include "platform/timer.h"

struct TWorld;

class TInitform : public TForm, public TGameSetupObserver, public TTurnObserver {
    Q_OBJECT
public:
    explicit TInitform(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    TLabel* Label_header; // "Turn..." during turns
    TLabel* Label1;       // "Week " + week + ", " + year
    TLabel* Label2;       // the date of the week
    TLabel* LBL_status;
    TQProgressBar* Bar_Init; // 0..100
    TLabel* LBL_FF_money;    // "Money balance: " + cash
    TButton* BMPButton1;     // "Stop": visible only during fast forward
    TLabel* Label8;          // "(Press ESC)", visible with BMPButton1
    TLabel* lbl_news1;       // newest
    TLabel* lbl_news2;
    TLabel* lbl_news3;  // oldest
    TLabel* Label3;     // "Current tasks :"
    TLabel* Label4;     // "Inbox Messages :"
    TLabel* Label5;     // "Calculating world", hidden
    TLabel* Label6;     // the catch-up's dots
    TLabel* Label7;     // "Calculating 1983/1995"
    TListBox* ListBox1; // copy of the desktop's task list, hidden
    TTimer* Timer1;     // 200 ms while the turn's second half runs
    TButton* dxButton1; // "Start game", hidden; goes as the world is generated

    // Ticks of Timer1, 1..1000, set to 19 when the window is shown.
    int32_t TurnTickCounter = 0;

    // Moves the news lines down one place and puts the text on top; the
    // oldest line is lost.
    void PushNewsLine(const std::string& text);

    void FormActivate();
    void FormKeyDown(int key);
    void BMPButton1Click();
    void Timer1Timer();
    // The set-up's steps on this window: the world's set-up, whose last
    // status line stays a second, with its status line and progress bar, and
    // a dot for each catch-up week. The hidden "Start game" goes as the
    // set-up starts; clicked, it goes too.
    void SettingUpWorld() override;
    void WorldSetUp() override;
    void SetUpStatus(const std::string& text) override;
    void SetUpProgress(int maximum, int position) override;
    void CatchUpWeekDone() override;
    // Once the catch-up is over its dots and its "Calculating" line go: the
    // two labels show their stored texts again, as in a game without one.
    void CatchUpDone();
    // "Money balance: " and the company's cash. Timer1 shows it as it ticks;
    // the window shows it as it opens, and a turn as the timer starts and
    // stops, so neither a box the week opens before its first tick nor a
    // turn shorter than a tick shows an earlier figure.
    void ShowMoneyBalance();
    // The task lines Timer1 copies into ListBox1 (the desktop's task list
    // as its last refresh left it).
    void SetTaskLines(const std::vector<std::string>& lines);
    // The window as a turn shows it: header "Turn...", wider, with its
    // header, status line and progress bar widened to match.
    void ShowTurnLayout();
    // Puts the window 48 pixels below the desktop's top.
    void PlaceUnderDesktopTop();

    // The turn as the window shows it: "Turn..." and its widths as a week
    // is shown, the hourglass and the timer while the week is calculated,
    // its progress, status, news and inbox lines and its date; the timer
    // stops as fast forward stops (and the window closes, as the cover goes)
    // and as the closing steps of a week outside fast forward start; the
    // window closes with the week.
    void WeekShown() override;
    void Calculating() override;
    void Calculated() override;
    void Progress(int percent) override;
    void Line(TTurnLine line, const std::string& text) override;
    void Date(const std::string& weekText, const std::string& dateText) override;
    void FastForwardStopped() override;
    void Closing(bool fastForward) override;
    void WeekClosed() override;

    // The window around a game's set-up and the turns the desktop starts.
    // Shown for the set-up, centred across the desktop 48 pixels below its
    // top, with its timer running.
    void ShowForSetUp(const TForm& desktop);
    // Centred over the desktop before a turn from the turn bar and, when
    // show is set, shown in front of it.
    void CentreForTurn(const TForm& desktop, bool show);
    // Closed with its timer stopped, as play is handed over.
    void GoBehindDesktop();
    // A catch-up starts: no Stop button, and its "Calculating 1983/1995" line.
    void CatchUpStarts(const std::string& caption);
    // The Stop button the catch-up hid is back for fast forward.
    void RestoreStopButton();
    // The header over the window ("Loading Game...", "Game Loaded").
    void ShowHeader(const std::string& text);
    // Stops the timer for a screen opened during the turn; true when it ran.
    bool HoldTimer();
    void ResumeTimer();

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Escape pressed in any window of the program while fast forward runs
    // asks to stop it; that press goes no further.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowStopButton();
    std::vector<std::string> taskLines_;
    // The player has asked, with Escape or Stop, to stop the fast forward
    // now running.
    bool stopAsked_ = false;
    TWorld& world_;
};

extern TInitform* Initform;
