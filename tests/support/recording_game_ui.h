#pragma once
// The double of the screens in the tests, in their three roles (the
// GameUi, the turn's observer and the screens' host): it records each call
// with its arguments and answers it, in this order, with an answer queued
// for that call, with a handler set for it, with the screens behind it (the
// real screens or a scripted player, in the roles they play) or with a
// default answer. Hooks run before or after a call, so a test can act as the
// player would while a screen is open or a turn runs.

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "model/game_ui.h"
#include "model/turn_observer.h"
#include "platform/screen_host.h"

class RecordingGameUi : public GameUi, public TTurnObserver, public TScreenHost {
public:
    // A call as made: the function's name and its arguments as texts (flags
    // as "true"/"false", numbers in decimal, the turn's phases, lines and
    // pauses by their names).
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

    // Calls nobody here answers go to `behind` (not owned), in the roles it
    // plays; with none, they get the default answers: a question's first
    // button (ShowBox true, ShowDialogBox false, as no "Yes"), no publishing
    // deal, the untouched skill form, no lines wanted.
    explicit RecordingGameUi(GameUi* behind = nullptr);

    // Every function below takes the name of a call and throws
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
    void OpenWebPage(const std::string& address) override;
    void RefillStaffGrids() override;
    // A screen request is recorded as "Show" and the request's name
    // ("ShowBankScreen", "ShowPublishingOffer", ...), its fields as the
    // arguments. A number answers the requests whose answer is one (the
    // publishing deal); for the others it is ignored and the untouched
    // screen's answer stands unless the GameUi behind gives one.
    TScreenAnswer OpenScreenFor(const TScreenRequest& request) override;
    void QuitApplication() override;

    void WeekStarted(TTurnPhase phase) override;
    void WeekShown() override;
    void Calculating() override;
    void Calculated() override;
    void Progress(int percent) override;
    void Line(TTurnLine line, const std::string& text) override;
    // A question, not a call: passed behind and not recorded.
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

    void RefreshDesktop() override;
    void WaitMs(int milliseconds) override;

private:
    // Records the call and answers it; `passOn`, when set, makes it behind.
    int Handle(Call call, int defaultAnswer, const std::function<int()>& passOn);
    // The call made on what is behind, in each role; empty when nothing
    // plays that role.
    std::function<int()> Behind(const std::function<void(GameUi&)>& call);
    std::function<int()> Observed(const std::function<void(TTurnObserver&)>& call);
    std::function<int()> Hosted(const std::function<void(TScreenHost&)>& call);
    static const std::string& Known(const std::string& name);
    void Run(const std::map<std::string, Hook>& hooks, const Call& call) const;

    GameUi* behind_;
    TTurnObserver* behindObserver_;
    TScreenHost* behindHost_;
    std::vector<Call> calls_;
    std::map<std::string, std::deque<int>> queued_;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, Hook> before_;
    std::map<std::string, Hook> after_;
};

// Installs the double in its three roles (nullptr: none of them).
inline void InstallRecording(RecordingGameUi* ui)
{
    InstallGameUi(ui);
    InstallTurnObserver(ui);
    InstallScreenHost(ui);
}
