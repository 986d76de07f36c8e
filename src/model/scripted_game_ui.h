#pragma once
// A GameUi for tests and headless drivers: answers questions from a script
// (falling back to a default answer) and records everything it was asked
// to show, so a test can check what the player would have seen.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/game_ui.h"

class ScriptedGameUi : public GameUi {
public:
    struct Event {
        std::string kind; // "ShowBox", "ShowDialogBox", "ShowNotice", "TurnNews", ...
        std::string caption;
        std::string text;
    };

    // The music player: recorded as "PlayMusic" (text: the file).
    void PlayMusic(const std::string& fileName) override;

    // Answers given to the next questions, in order; when the script runs
    // out, defaultAnswer is given.
    void QueueAnswers(std::initializer_list<bool> answers);
    bool defaultAnswer = false;

    const std::vector<Event>& Events() const { return events_; }
    int Count(const std::string& kind) const;
    int refreshCount = 0;
    int waitedMs = 0;

    bool ShowBox(const std::string& header, const std::string& body, bool showSecond,
                 bool yesNo) override;
    bool ShowDialogBox(const std::string& header, const std::string& text, bool yesNo) override;
    void ShowNotice(const std::string& caption, const std::string& text, int displayMs) override;
    void PushTurnNewsLine(const std::string& text) override;
    void RefreshDesktop() override;
    void OpenWebPage(const std::string& address) override;
    void WaitMs(int milliseconds) override;
    // Recorded as "TurnWindowInboxLine" (text: the line).
    void ShowTurnWindowInboxLine(const std::string& line) override;
    void RefillStaffGrids() override;

    // World set-up: released games' lines are kept in order. The player
    // skill form is recorded as "PlayerBonus" (caption: the start year) and
    // answered from the queued choices, then with the untouched form's answer.
    void AddReleaseLine(const std::string& line) override;
    PlayerSkillChoice
    ShowPlayerBonus(int startYear,
                    const std::vector<TKnownPlatformEntry>& platformEntries) override;
    void PrepareDesktopForPlay() override;
    struct PlayerBonusAnswer {
        int age = 20;
        int specialSkill = 4;
        int entryIndex = 0; // the entry chosen from the list (from 0)
    };
    void QueuePlayerBonus(const PlayerBonusAnswer& answer);
    std::vector<std::string> releaseLines;
    std::vector<TKnownPlatformEntry> playerBonusEntries; // the list shown last
    int desktopPreparedCount = 0;

    // Market-step screens: "BreakingNews" and "PublishingOffer" events (the
    // offer's text is "year,game,weeks,worth,share"), answered with
    // publishingOfferChoices in order, then publishingOfferDefault.
    void ShowBreakingNews(const std::string& headline, const std::string& text) override;
    int ShowPublishingOffer(int year, int game, int weeks, int worth, int share) override;
    std::deque<int> publishingOfferChoices;
    int publishingOfferDefault = 0;
    // The turn status, and the turn's sales lines (collected only when
    // wantsTurnSalesLines is set).
    void SetTurnStatus(const std::string& text) override;
    bool WantsTurnSalesLines() const override { return wantsTurnSalesLines; }
    void AddTurnSalesLine(const std::string& line) override;
    std::string turnStatus;
    bool wantsTurnSalesLines = false;
    std::vector<std::string> turnSalesLines;

    // Screens of the turn driver: recorded as "LicenceOffer" (text
    // "kind,year"), "TradeShow", "EndScreen", "BankScreen", "ProjectFinished",
    // "PlatformPublishers", "GamePublishers", "Distribution" (text: the slot),
    // "AnnualReport", "DesktopTheme" (text: the file), "TurnCover" (text:
    // "shown" or "hidden") and "Quit". onTurnScreen,
    // when set, runs after the recording with the screen's name and slot (0
    // for screens without one), so a test can act as the player would.
    void ShowLicenceOffer(int kind, int year) override;
    void ShowTradeShow() override;
    void ShowEndScreen() override;
    void ShowBankScreen() override;
    void ShowProjectFinished(int slot) override;
    void ShowPlatformPublishers(int slot) override;
    void ShowGamePublishers(int slot) override;
    void ShowDistribution(int slot) override;
    void ShowAnnualReport() override;
    void SetDesktopTheme(const std::string& pictureFile) override;
    void ShowTurnCover(bool visible) override;
    void QuitApplication() override;
    std::function<void(const std::string& screen, int slot)> onTurnScreen;
    // Kept, not recorded: how often the desktop saw a turn start and end, the
    // turn window's progress, date lines and actions (counted by kind), and
    // how often the open reports were refreshed.
    void DesktopTurnStarts() override;
    void DesktopTurnEnds() override;
    void SetTurnProgress(int percent) override;
    void SetTurnDate(const std::string& weekText, const std::string& dateText) override;
    void TurnWindow(TurnWindowAction action) override;
    void RefreshOpenReports() override;
    int desktopTurnStarts = 0;
    int desktopTurnEnds = 0;
    int turnProgress = 0;
    std::string turnWeekText;
    std::string turnDateText;
    std::map<TurnWindowAction, int> turnWindowActions;
    int openReportRefreshes = 0;

    // The turn window's last inbox line, and how often the staff grids were
    // refilled.
    std::string inboxTurnWindowLine;
    int staffGridRefills = 0;

protected:
    bool NextAnswer();
    void RecordScreen(const std::string& name, int slot, const std::string& text);
    void Record(const std::string& kind, const std::string& caption, const std::string& text);

private:
    std::deque<bool> answers_;
    std::deque<PlayerBonusAnswer> playerBonusAnswers_;
    std::vector<Event> events_;
};
