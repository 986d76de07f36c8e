#pragma once
// The one way the rules and the weekly turn ask the player: questions,
// notices, the music, the screens the turn opens and the end of the
// program. What a running turn shows on its window and the desktop goes to
// the turn's observer (model/turn_observer.h); what the turn only changes on
// the desktop the desktop reads from its view (engine/views/desktop_view.h)
// when it refreshes. The program installs an implementation with the real
// screens; tests and the headless drivers install a scripted one.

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
    virtual void OpenWebPage(const std::string& address) = 0;
    // Refills the desktop's employees and teams grids after a team change.
    virtual void RefillStaffGrids() {}

    // Opens the screen the request asks for, modally, and returns its
    // answer (of the type the request names). Without screens the answer is
    // that of the screen closed untouched: offers declined, nothing bought,
    // a game waiting for a publisher left waiting.
    virtual TScreenAnswer OpenScreenFor(const TScreenRequest& request)
    {
        return UntouchedAnswer(request);
    }

    // The program was asked to end during the turn; called when it returns.
    virtual void QuitApplication() {}
};

// Installs the implementation used from now on (not owned). With none
// installed, a silent headless implementation answers: every question with
// its first button, notices do nothing.
void InstallGameUi(GameUi* ui);
GameUi& CurrentGameUi();

// The calls the rules use, under the names the screens know them by.
bool ShowBox(const std::string& header, const std::string& body, bool showSecond, bool yesNo);
// True only when "Yes" was pressed.
bool ShowDialogBox(const std::string& header, const std::string& text, bool yesNo);
// A short notice; while the run fast-forwards it goes to the turn's
// observer as a news line instead, so the weeks run on.
void ShowNotice(const TGameRun& run, const std::string& caption, const std::string& text,
                int displayMs);
// Opens the address in the system's browser when open is true.
void OpenWebPage(const std::string& address, bool open);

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
