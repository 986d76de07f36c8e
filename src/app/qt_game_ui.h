#pragma once
// The program's screens in their three roles: the GameUi (questions,
// notices and screens go to the real windows), the turn's observer (the
// turn window shows the week, the desktop follows the turn) and the screens'
// host (the desktop refresh and the waits that keep the windows alive).

#include "model/game_ui.h"
#include "model/turn_observer.h"
#include "platform/screen_host.h"

class QtGameUi : public GameUi, public TTurnObserver, public TScreenHost {
public:
    bool ShowBox(const std::string& header, const std::string& body, bool showSecond,
                 bool yesNo) override;
    bool ShowDialogBox(const std::string& header, const std::string& text, bool yesNo) override;
    void ShowNotice(const std::string& caption, const std::string& text, int displayMs) override;
    void RefillStaffGrids() override;
    void PlayMusic(const std::string& fileName) override;
    void OpenWebPage(const std::string& address) override;
    // The form that opens for each request, modally.
    TScreenAnswer OpenScreenFor(const TScreenRequest& request) override;
    // Ends the program once the turn the player started has returned.
    void QuitApplication() override;

    // The turn: the turn window shows what it reports; the desktop stops its
    // animations while a week runs, hides behind its cover during the first
    // turn after a load (until that turn asks the player something), takes
    // the year's picture and refreshes as the week ends. During a catch-up
    // the desktop is left alone.
    void WeekStarted(TTurnPhase phase) override;
    void WeekShown() override;
    void Calculating() override;
    void Calculated() override;
    void Progress(int percent) override;
    void Line(TTurnLine line, const std::string& text) override;
    void Date(const std::string& weekText, const std::string& dateText) override;
    void FiguresChanged() override;
    void YearStarted(int32_t year) override;
    void WeekCalculated() override;
    void Pause(TTurnPause pause) override;
    void FastForwardStopped() override;
    void Closing(bool fastForward) override;
    void WeekClosed() override;
    void TurnEnded() override;

    void RefreshDesktop() override;
    void WaitMs(int milliseconds) override;

private:
    bool CatchingUp() const { return phase_ == TTurnPhase::CatchUp; }
    // What every question and screen of the turn first does: the player's
    // waiting input is delivered, and the desktop shows behind it.
    void BeforeQuestion();
    TTurnPhase phase_ = TTurnPhase::Play;
};

// Installs the screens in all three roles (nullptr: none, the quiet
// defaults answer).
void InstallScreens(QtGameUi* screens);
