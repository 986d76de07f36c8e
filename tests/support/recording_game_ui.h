#pragma once
// The GameUi double of the tests: it records each call with its arguments
// and answers it, in this order, with an answer queued for that call, with
// a handler set for it, with the GameUi behind it (the real screens or a
// scripted player) or with a default answer. Hooks run before or after a
// call, so a test can act as the player would while a screen is open.

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "model/game_ui.h"

class RecordingGameUi : public GameUi {
public:
    // A call as made: the GameUi function's name and its arguments as texts
    // (flags as "true"/"false", numbers in decimal).
    struct Call {
        std::string name;
        std::vector<std::string> args;
        // The first `count` arguments (all when 0) joined by ": ".
        std::string Joined(size_t count = 0) const;
        int Number(size_t index) const;
        bool Flag(size_t index) const { return args.at(index) == "true"; }
    };
    using Handler = std::function<int(const Call&)>;
    using Hook = std::function<void(const Call&)>;

    // Calls nobody here answers go to `behind` (not owned); with none, they
    // get the default answers: a question's first button (ShowBox true,
    // ShowDialogBox false, as no "Yes"), no publishing deal, the untouched
    // skill form.
    explicit RecordingGameUi(GameUi* behind = nullptr) : behind_(behind) {}

    // Every function below takes the name of a GameUi call and throws
    // std::invalid_argument for a name this double does not know.

    // Answers for the next calls of `name`, in order (bool answers as 0/1).
    void QueueAnswers(const std::string& name, std::initializer_list<int> answers);
    // Calls of `name` are handled here and not passed behind.
    void Instead(const std::string& name, Handler handler);
    // Calls of `name` are only recorded, and answered as by default.
    void Keep(std::initializer_list<std::string> names);
    void Before(const std::string& name, Hook hook);
    void After(const std::string& name, Hook hook);

    const std::vector<Call>& Calls() const { return calls_; }
    int Count(const std::string& name) const;
    // Each call of `name` as Call::Joined(count).
    std::vector<std::string> Said(const std::string& name, size_t count = 0) const;
    // Forgets the calls recorded so far (answers, handlers and hooks stay).
    void Forget() { calls_.clear(); }

    void PlayMusic(const std::string& fileName) override;
    bool ShowBox(const std::string& header, const std::string& body, bool showSecond,
                 bool yesNo) override;
    bool ShowDialogBox(const std::string& header, const std::string& text, bool yesNo) override;
    void ShowNotice(const std::string& caption, const std::string& text, int displayMs) override;
    void PushTurnNewsLine(const std::string& text) override;
    void RefreshDesktop() override;
    void OpenWebPage(const std::string& address) override;
    void WaitMs(int milliseconds) override;
    void AddReleaseLine(const std::string& line) override;
    // A screen request is recorded as "Show" and the request's name
    // ("ShowBankScreen", "ShowPublishingOffer", ...), its fields as the
    // arguments. A number answers the requests whose answer is one (the
    // publishing deal); for the others it is ignored and the untouched
    // screen's answer stands unless the GameUi behind gives one.
    TScreenAnswer OpenScreenFor(const TScreenRequest& request) override;
    void PrepareDesktopForPlay() override;
    void SetTurnStatus(const std::string& text) override;
    // A question, not a call: passed behind and not recorded.
    bool WantsTurnSalesLines() const override;
    void AddTurnSalesLine(const std::string& line) override;
    void SetDesktopTheme(const std::string& pictureFile) override;
    void DesktopTurnStarts() override;
    void DesktopTurnEnds() override;
    void ShowTurnCover(bool visible) override;
    void SetTurnProgress(int percent) override;
    void SetTurnDate(const std::string& weekText, const std::string& dateText) override;
    void TurnWindow(TurnWindowAction action) override;
    void RefreshOpenReports() override;
    void QuitApplication() override;
    void ShowTurnWindowInboxLine(const std::string& line) override;
    void RefillStaffGrids() override;

private:
    // Records the call and answers it; `passOn` makes it behind.
    int Handle(Call call, int defaultAnswer, const std::function<int(GameUi&)>& passOn);
    static const std::string& Known(const std::string& name);
    void Run(const std::map<std::string, Hook>& hooks, const Call& call) const;

    GameUi* behind_;
    std::vector<Call> calls_;
    std::map<std::string, std::deque<int>> queued_;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, Hook> before_;
    std::map<std::string, Hook> after_;
};
