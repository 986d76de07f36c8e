#pragma once
// The scripted player of the tests and the headless drivers, in both roles
// the screens play for the core: as the GameUi it answers questions from a
// script (falling back to a default answer) and records everything it was
// asked to show; as the turn's observer it keeps what a turn reported. A
// test checks from it what the player would have seen, and the headless
// players build on it with rows of their own.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "model/game_ui.h"
#include "model/turn_observer.h"

class TScriptedPlayer : public GameUi, public TTurnObserver {
public:
    struct Event {
        std::string kind; // "ShowBox", "ShowDialogBox", "ShowNotice", "PlayMusic", ...
        std::string caption;
        std::string text;
    };

    // ---- The GameUi ----

    // The music player: recorded as "PlayMusic" (text: the file).
    void PlayMusic(const std::string& fileName) override;

    // Answers given to the next questions, in order; when the script runs
    // out, defaultAnswer is given.
    void QueueAnswers(std::initializer_list<bool> answers);
    bool defaultAnswer = false;

    // What the GameUi was asked to show, in order (the turn's reports are
    // only counted).
    const std::vector<Event>& Events() const { return events_; }
    // How often an event of this kind was shown or a report of this name
    // given (the turn's reports, named below, share no name with an event).
    int Count(const std::string& name) const;

    bool ShowBox(const std::string& header, const std::string& body, bool showSecond,
                 bool yesNo) override;
    bool ShowDialogBox(const std::string& header, const std::string& text, bool yesNo) override;
    void ShowNotice(const std::string& caption, const std::string& text, int displayMs) override;
    void OpenWebPage(const std::string& address) override;
    // Recorded as "RefillStaffGrids", and counted.
    void RefillStaffGrids() override;
    int staffGridRefills = 0;

    // The screens requests open: each is recorded under the request's name
    // (text: its fields joined by ",") and answered by the answer table's
    // row for its type. onTurnScreen, when set, runs after the recording
    // with the name and the task slot (0 for requests without one), so a
    // test can act as the player would. Without a row of its own a request
    // gets the untouched screen's answer, except these two: a publishing
    // offer is answered with publishingOfferChoices in order, then
    // publishingOfferDefault; the player skill form with the queued
    // choices, then as the untouched form, its list kept in
    // playerBonusEntries.
    TScreenAnswer OpenScreenFor(const TScreenRequest& request) override;
    // Sets the row answering requests of one type: a function of the
    // request that returns its answer, or nothing for a screen answered
    // only by what it does. The row may change the world through the
    // commands the screen would run.
    template <class Request, class Row> void Answer(Row row)
    {
        rows_[RequestIndex<Request>()] = [row](const TScreenRequest& request) mutable {
            const Request& asked = std::get<Request>(request);
            if constexpr (std::is_void_v<std::invoke_result_t<Row&, const Request&>>) {
                row(asked);
                return TScreenAnswer(typename Request::Answer{});
            } else {
                return TScreenAnswer(typename Request::Answer(row(asked)));
            }
        };
    }
    // Records a request as OpenScreenFor does, without answering it.
    void RecordRequest(const TScreenRequest& request);
    std::function<void(const std::string& screen, int slot)> onTurnScreen;

    std::deque<int> publishingOfferChoices;
    int publishingOfferDefault = 0;
    struct PlayerBonusAnswer {
        int age = 20;
        int specialSkill = 4;
        int entryIndex = 0; // the entry chosen from the list (from 0)
    };
    void QueuePlayerBonus(const PlayerBonusAnswer& answer);
    std::vector<TKnownPlatformEntry> playerBonusEntries; // the list shown last

    // Recorded as "Quit", and passed to onTurnScreen as the screens are.
    void QuitApplication() override;

    // ---- The turn's observer ----
    // Each report is counted by its name ("WeekStarted", "WeekShown",
    // "Calculating", "Calculated", "Progress", "Line", "Date",
    // "FiguresChanged", "YearStarted", "WeekCalculated", "Pause",
    // "FastForwardStopped", "Closing", "WeekClosed", "TurnEnded"); the last
    // values and the lines are kept as well.

    void WeekStarted(TTurnPhase phase) override;
    void WeekShown() override;
    void Calculating() override;
    void Calculated() override;
    void Progress(int percent) override;
    void Line(TTurnLine line, const std::string& text) override;
    bool WantsLines(TTurnLine line) const override;
    void Date(const std::string& weekText, const std::string& dateText) override;
    void FiguresChanged() override;
    void YearStarted(int32_t year) override;
    void WeekCalculated() override;
    void Pause(TTurnPause pause) override;
    void FastForwardStopped() override;
    void Closing(bool fastForward) override;
    void WeekClosed() override;
    void TurnEnded() override;

    // Runs after each report, with its name, so a test can act during a turn
    // as the player would.
    std::function<void(const std::string& report)> onReport;

    std::vector<TTurnPhase> weekPhases;
    int progress = 0;
    std::string weekText;
    std::string dateText;
    std::vector<int32_t> yearsStarted;
    std::vector<TTurnPause> pauses;
    // The lines of each kind, in order; sales lines only when wanted.
    std::map<TTurnLine, std::vector<std::string>> lines;
    bool wantsSalesLines = false;
    // The last line of a kind, empty when none came.
    std::string LastLine(TTurnLine line) const;

protected:
    bool NextAnswer();
    void RecordScreen(const std::string& name, int slot, const std::string& text);
    void Record(const std::string& kind, const std::string& caption, const std::string& text);

private:
    int NextPublishingDeal();
    TPlayerSkillChoice NextPlayerBonus(const TPlayerBonusRequest& request);
    void Report(const std::string& name);

    std::vector<std::function<TScreenAnswer(const TScreenRequest&)>> rows_ =
        std::vector<std::function<TScreenAnswer(const TScreenRequest&)>>(
            std::variant_size_v<TScreenRequest>);
    std::deque<bool> answers_;
    std::deque<PlayerBonusAnswer> playerBonusAnswers_;
    std::vector<Event> events_;
    std::map<std::string, int> reports_;
};

// Installs the player in both roles (nullptr: the quiet ones again).
void InstallScriptedPlayer(TScriptedPlayer* player);
