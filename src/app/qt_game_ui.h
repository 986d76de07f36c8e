#pragma once
// The GameUi of the running program: questions, notices and screens go to
// the real windows.

#include "model/game_ui.h"

class QtGameUi : public GameUi {
public:
    bool ShowBox(const std::string& header, const std::string& body, bool showSecond,
                 bool yesNo) override;
    bool ShowDialogBox(const std::string& header, const std::string& text, bool yesNo) override;
    void ShowNotice(const std::string& caption, const std::string& text, int displayMs) override;
    void PushTurnNewsLine(const std::string& text) override;
    void RefreshDesktop() override;
    void RefillStaffGrids() override;
    void PlayMusic(const std::string& fileName) override;
    void ShowTurnWindowInboxLine(const std::string& line) override;
    void OpenWebPage(const std::string& address) override;
    void WaitMs(int milliseconds) override;

    // The form that opens for each request, modally.
    TScreenAnswer OpenScreenFor(const TScreenRequest& request) override;
    // The desktop's picture of the current year, once the world is ready.
    void PrepareDesktopForPlay() override;
    // The picture file of the year, in the program's gfx/dtthemes/.
    void SetDesktopTheme(const std::string& pictureFile) override;

    // The turn window.
    void SetTurnStatus(const std::string& text) override;
    void SetTurnProgress(int percent) override;
    void SetTurnDate(const std::string& weekText, const std::string& dateText) override;
    void TurnWindow(TurnWindowAction action) override;

    // The desktop around a turn.
    void DesktopTurnStarts() override;
    void DesktopTurnEnds() override;
    void ShowTurnCover(bool visible) override;
    void RefreshOpenReports() override;

    // Ends the program once the turn the player started has returned.
    void QuitApplication() override;
};
