#pragma once
// The one way the rules and the weekly turn reach the player: questions,
// notices, the desktop refresh and the screens the turn opens. What the turn
// only changes on the desktop is not sent here: the desktop reads it from
// its view (engine/views/desktop_view.h) when it refreshes. The program
// installs an implementation with the real screens; tests and the headless
// drivers install a scripted one.

#include <array>
#include <string>
#include <vector>

#include "model/screen_requests.h"

struct TGameRun;

class GameUi {
public:
    virtual ~GameUi() = default;

    // The music player opens and plays a file (with the hourglass cursor
    // meanwhile).
    virtual void PlayMusic(const std::string& /*fileName*/) {}

    // The question dialog: returns true when the first button ("Yes"/"Ok")
    // closed it.
    virtual bool ShowBox(const std::string& header, const std::string& body, bool showSecond,
                         bool yesNo) = 0;
    // The second question dialog: true only when "Yes" was pressed.
    virtual bool ShowDialogBox(const std::string& header, const std::string& text, bool yesNo) = 0;
    // The timed notice that fades out by itself.
    virtual void ShowNotice(const std::string& caption, const std::string& text, int displayMs) = 0;
    // During fast forward notices become the newest of the turn window's
    // three news lines.
    virtual void PushTurnNewsLine(const std::string& text) = 0;
    virtual void RefreshDesktop() = 0;
    virtual void OpenWebPage(const std::string& address) = 0;
    // Waits while window messages keep being processed.
    virtual void WaitMs(int milliseconds) = 0;
    // The turn window's unread-mail line ("Inbox messages :3").
    virtual void ShowTurnWindowInboxLine(const std::string& /*line*/) {}
    // Refills the desktop's employees and teams grids after a team change.
    virtual void RefillStaffGrids() {}

    // The list of games released by a new world's set-up and by each week's
    // releases.
    virtual void AddReleaseLine(const std::string& /*line*/) {}

    // Opens the screen the request asks for, modally, and returns its
    // answer (of the type the request names). Without screens the answer is
    // that of the screen closed untouched: offers declined, nothing bought,
    // a game waiting for a publisher left waiting.
    virtual TScreenAnswer OpenScreenFor(const TScreenRequest& request)
    {
        return UntouchedAnswer(request);
    }

    // The desktop's part of starting play once the world is ready: its
    // play-time and icon timers run, its picture is chosen by year and its
    // event check boxes are read from their file.
    virtual void PrepareDesktopForPlay() {}

    // The turn window's status line and its list of the week's selling games;
    // the lines are only composed when the window wants them.
    virtual void SetTurnStatus(const std::string& /*text*/) {}
    virtual bool WantsTurnSalesLines() const { return false; }
    virtual void AddTurnSalesLine(const std::string& /*line*/) {}

    // The desktop picture of the year.
    virtual void SetDesktopTheme(const std::string& /*pictureFile*/) {}
    // The desktop around a turn. When a turn starts the desktop stops its
    // between-turns animations (the icon and retro-TV timers and the news
    // ticker, whose line it empties), runs its advisor's timer and closes its
    // page area. When the turn has ended it reloads the ticker's lines from
    // its view and runs the icon timer and the ticker again. The cover hides
    // the desktop while a loaded game's first turn runs, and is taken away
    // when fast forward stops.
    virtual void DesktopTurnStarts() {}
    virtual void DesktopTurnEnds() {}
    virtual void ShowTurnCover(bool /*visible*/) {}
    // The turn window: its progress bar (0..100), its week and date lines, and
    // the window itself (shown, closed, sent behind the desktop when fast
    // forward stops, laid out for a turn with its "Turn..." header), its
    // timer and its hourglass cursor.
    enum class TurnWindowAction {
        Show,
        TurnLayout,
        Close,
        SendToBack,
        TimerOn,
        TimerOff,
        BusyCursor,
        IdleCursor
    };
    virtual void SetTurnProgress(int /*percent*/) {}
    virtual void SetTurnDate(const std::string& /*weekText*/, const std::string& /*dateText*/) {}
    virtual void TurnWindow(TurnWindowAction /*action*/) {}
    // Reopens the chip price and platform reports when they are showing, so
    // they show the new week.
    virtual void RefreshOpenReports() {}
    // The program was asked to end during the turn; called when it returns.
    virtual void QuitApplication() {}
};

// Installs the implementation used from now on (not owned). With none
// installed, a silent headless implementation answers: every question with
// its first button, notices and refreshes do nothing.
void InstallGameUi(GameUi* ui);
GameUi& CurrentGameUi();

// The calls the rules use, under the names the screens know them by.
bool ShowBox(const std::string& header, const std::string& body, bool showSecond, bool yesNo);
// True only when "Yes" was pressed.
bool ShowDialogBox(const std::string& header, const std::string& text, bool yesNo);
// A short notice; while the run fast-forwards it goes to the turn window's
// news lines instead, so the weeks run on.
void ShowNotice(const TGameRun& run, const std::string& caption, const std::string& text,
                int displayMs);
void RefreshDesktop();
// Opens the address in the system's browser when open is true.
void OpenWebPage(const std::string& address, bool open);
void WaitMs(int milliseconds);

// Opens the screen the request asks for on the given (or the installed)
// GameUi and returns the answer the request names.
template <class Request> typename Request::Answer AskScreen(GameUi& ui, const Request& request)
{
    return std::get<typename Request::Answer>(ui.OpenScreenFor(request));
}
template <class Request> typename Request::Answer AskScreen(const Request& request)
{
    return AskScreen(CurrentGameUi(), request);
}
