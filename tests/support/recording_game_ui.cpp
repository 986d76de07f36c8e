/*
 * Turns each call on the game's UI, the turn observer or the screen host into a named record with
 * text arguments, then decides its answer. The overrides, WantsLines apart, build a Call, a
 * default answer and, where something behind can take the call, a function that forwards it, and
 * hand the three to Handle. Handle consults maps keyed by call name, which a test fills beforehand
 * or from inside a hook. Names given by a test pass through Known, so a misspelt one throws
 * instead of silently matching nothing.
 */
#include "support/recording_game_ui.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

// Call::Flag compares with exactly "true", so a different spelling here would make every recorded
// flag read as false.
std::string FlagText(bool flag)
{
    return flag ? "true" : "false";
}

// The switch has no default; a value outside the named phases reaches the "?" at the end, so the
// function still returns a text.
std::string PhaseText(TTurnPhase phase)
{
    switch (phase) {
    case TTurnPhase::Play:
        return "Play";
    case TTurnPhase::CatchUp:
        return "CatchUp";
    case TTurnPhase::FirstAfterLoad:
        return "FirstAfterLoad";
    }
    return "?";
}

// The result becomes the first argument of a "Line" record, so Said("Line") gives entries such as
// "News: " followed by the line's text.
std::string LineText(TTurnLine line)
{
    switch (line) {
    case TTurnLine::Status:
        return "Status";
    case TTurnLine::News:
        return "News";
    case TTurnLine::Inbox:
        return "Inbox";
    case TTurnLine::Sales:
        return "Sales";
    case TTurnLine::Release:
        return "Release";
    }
    return "?";
}

// The result is the sole argument of a "Pause" record, so Said("Pause") lists the pauses by these
// words, in the order they came.
std::string PauseText(TTurnPause pause)
{
    switch (pause) {
    case TTurnPause::AfterNotice:
        return "AfterNotice";
    case TTurnPause::AfterUnreadMail:
        return "AfterUnreadMail";
    case TTurnPause::BetweenFastForwardWeeks:
        return "BetweenFastForwardWeeks";
    }
    return "?";
}

// The calls this double records, by the GameUi function's name.
const std::set<std::string>& RecordedCallNames()
{
    // Must match, letter for letter, the names the overrides below pass to Handle: a name missing
    // here would still be recorded, but Known would refuse it to a test. Screen requests are left
    // out because Known derives their names from RequestNames, and WantsLines because it is not
    // recorded.
    static const std::set<std::string> names = {"PlayMusic",
                                                "ShowBox",
                                                "ShowDialogBox",
                                                "ShowNotice",
                                                "OpenWebPage",
                                                "RefillStaffGrids",
                                                "QuitApplication",
                                                "WeekStarted",
                                                "WeekShown",
                                                "Calculating",
                                                "Calculated",
                                                "Progress",
                                                "Line",
                                                "Date",
                                                "FiguresChanged",
                                                "YearStarted",
                                                "WeekCalculated",
                                                "Pause",
                                                "FastForwardStopped",
                                                "Closing",
                                                "WeekClosed",
                                                "TurnEnded",
                                                "RefreshDesktop",
                                                "WaitMs"};
    return names;
}

// Known reverses this by cutting off the first four characters, so the prefix has to stay the same
// in both places.
std::string CallNameOf(const TScreenRequest& request)
{
    return "Show" + RequestName(request);
}

} // namespace

// With the arguments A, B and C, a count of 2 gives "A: B", while 0 or 5 gives "A: B: C", as a
// count beyond the end is cut to the size. A call without arguments gives an empty text.
std::string RecordingGameUi::Call::Joined(size_t count) const
{
    const size_t used = count == 0 ? args.size() : std::min(count, args.size());
    std::string text;
    for (size_t index = 0; index < used; ++index)
        text += (index == 0 ? "" : ": ") + args[index];
    return text;
}

// Throws std::out_of_range for an index past the arguments and std::invalid_argument for a text
// that does not begin with a number, such as a flag.
int RecordingGameUi::Call::Number(size_t index) const
{
    return std::stoi(args.at(index));
}

// Hands back its own argument, so a caller can check a name and use it as a map key in one
// expression.
const std::string& RecordingGameUi::Known(const std::string& name)
{
    const auto& requests = RequestNames();
    // The prefix is tested first, so substr(4) is not reached for a name shorter than four
    // characters, where it would throw.
    const bool isRequest = name.starts_with("Show") && std::find(requests.begin(), requests.end(),
                                                                 name.substr(4)) != requests.end();
    if (!RecordedCallNames().contains(name) && !isRequest)
        throw std::invalid_argument("no call of the screens is named " + name);
    return name;
}

// Adds to what is already waiting: queueing 1, 0 and later 1 answers the next three calls with 1,
// 0, 1. Once the queue is empty, Handle turns to the handler or the screens behind again.
void RecordingGameUi::QueueAnswers(const std::string& name, std::initializer_list<int> answers)
{
    auto& queue = queued_[Known(name)];
    queue.insert(queue.end(), answers);
}

// Replaces an earlier handler or Keep for the name. Queued answers still come first, and the
// handler is not run for a call they answer.
void RecordingGameUi::Instead(const std::string& name, Handler handler)
{
    handlers_[Known(name)] = std::move(handler);
}

void RecordingGameUi::Keep(std::initializer_list<std::string> names)
{
    // An empty handler is not the same as no entry: Handle finds it, keeps the default answer and
    // does not pass the call on.
    for (const std::string& name : names)
        handlers_[Known(name)] = nullptr;
}

// One hook is held per name, so a second replaces the first and an empty one switches it off.
void RecordingGameUi::Before(const std::string& name, Hook hook)
{
    before_[Known(name)] = std::move(hook);
}

// The answer is already settled when this hook runs, so it can react to the call but not change
// what the caller gets.
void RecordingGameUi::After(const std::string& name, Hook hook)
{
    after_[Known(name)] = std::move(hook);
}

int RecordingGameUi::Count(const std::string& name) const
{
    // Called only for its exception: without it a misspelt name would count 0, and a test
    // expecting no such call would pass.
    Known(name);
    int count = 0;
    for (const Call& call : calls_)
        count += call.name == name;
    return count;
}

// The count trims each record, so Said("ShowBox", 1) lists only the headers.
std::vector<std::string> RecordingGameUi::Said(const std::string& name, size_t count) const
{
    Known(name);
    std::vector<std::string> said;
    for (const Call& call : calls_)
        if (call.name == name)
            said.push_back(call.Joined(count));
    return said;
}

void RecordingGameUi::Run(const std::map<std::string, Hook>& hooks, const Call& call) const
{
    // A copy runs, so the hook may replace or drop itself.
    if (const auto found = hooks.find(call.name); found != hooks.end() && found->second) {
        const Hook hook = found->second;
        hook(call);
    }
}

// The casts go from GameUi across to the other two roles at run time. They give null when `behind`
// is null or does not play the role, which is what Observed, Hosted and WantsLines test for.
RecordingGameUi::RecordingGameUi(GameUi* behind)
    : behind_(behind), behindObserver_(dynamic_cast<TTurnObserver*>(behind)),
      behindHost_(dynamic_cast<TScreenHost*>(behind))
{
}

int RecordingGameUi::Handle(Call call, int defaultAnswer, const std::function<int()>& passOn)
{
    // The hooks and the screens behind may make calls of their own, so the
    // call is kept by value, not by its place in calls_.
    calls_.push_back(call);
    // Runs before the queue and handlers are looked up, so a hook can still queue the answer, or
    // set the handler, for the very call it was told about.
    Run(before_, call);
    int answer = defaultAnswer;
    const auto queue = queued_.find(call.name);
    const auto handler = handlers_.find(call.name);
    // Only the first source that applies is used. With 1 queued and a handler set, the first call
    // answers 1 without running the handler, and the second call goes to the handler.
    if (queue != queued_.end() && !queue->second.empty()) {
        answer = queue->second.front();
        queue->second.pop_front();
    } else if (handler != handlers_.end()) {
        if (handler->second)
            answer = handler->second(call);
    } else if (passOn) {
        answer = passOn();
    }
    Run(after_, call);
    return answer;
}

// Handle runs the returned function before it returns, so the lambdas the overrides pass in may
// hold their parameters by reference. The 0 merely fills the int result for calls that answer
// nothing.
std::function<int()> RecordingGameUi::Behind(const std::function<void(GameUi&)>& call)
{
    if (!behind_)
        return {};
    return [this, call] {
        call(*behind_);
        return 0;
    };
}

// Empty when the object behind is no observer, even if it is a full GameUi; the turn's calls are
// then recorded and go no further.
std::function<int()> RecordingGameUi::Observed(const std::function<void(TTurnObserver&)>& call)
{
    if (!behindObserver_)
        return {};
    return [this, call] {
        call(*behindObserver_);
        return 0;
    };
}

std::function<int()> RecordingGameUi::Hosted(const std::function<void(TScreenHost&)>& call)
{
    if (!behindHost_)
        return {};
    return [this, call] {
        call(*behindHost_);
        return 0;
    };
}

void RecordingGameUi::PlayMusic(const std::string& fileName)
{
    Handle({"PlayMusic", {fileName}}, 0, Behind([&](GameUi& ui) { ui.PlayMusic(fileName); }));
}

bool RecordingGameUi::ShowBox(const std::string& header, const std::string& body, bool showSecond,
                              bool yesNo)
{
    // Dereferences behind_, so it is handed to Handle only when there is something behind. The
    // braces turn the bool into the int Handle works with.
    const auto ask = [&] { return int{behind_->ShowBox(header, body, showSecond, yesNo)}; };
    return Handle({"ShowBox", {header, body, FlagText(showSecond), FlagText(yesNo)}}, 1,
                  behind_ ? ask : std::function<int()>()) != 0;
}

bool RecordingGameUi::ShowDialogBox(const std::string& header, const std::string& text, bool yesNo)
{
    const auto ask = [&] { return int{behind_->ShowDialogBox(header, text, yesNo)}; };
    return Handle({"ShowDialogBox", {header, text, FlagText(yesNo)}}, 0,
                  behind_ ? ask : std::function<int()>()) != 0;
}

void RecordingGameUi::ShowNotice(const std::string& caption, const std::string& text, int displayMs)
{
    Handle({"ShowNotice", {caption, text, std::to_string(displayMs)}}, 0,
           Behind([&](GameUi& ui) { ui.ShowNotice(caption, text, displayMs); }));
}

void RecordingGameUi::OpenWebPage(const std::string& address)
{
    Handle({"OpenWebPage", {address}}, 0, Behind([&](GameUi& ui) { ui.OpenWebPage(address); }));
}

void RecordingGameUi::RefillStaffGrids()
{
    Handle({"RefillStaffGrids", {}}, 0, Behind([](GameUi& ui) { ui.RefillStaffGrids(); }));
}

// An answer may be something other than a number, which Handle's int cannot carry, so the full
// answer is kept here and only a number travels through Handle.
TScreenAnswer RecordingGameUi::OpenScreenFor(const TScreenRequest& request)
{
    TScreenAnswer answer = UntouchedAnswer(request);
    auto* deal = std::get_if<int>(&answer);
    // Stores the whole answer from behind as a side effect and returns its number, or 0 when it
    // holds none.
    const auto open = [&] {
        answer = behind_->OpenScreenFor(request);
        const int* given = std::get_if<int>(&answer);
        return given ? *given : 0;
    };
    const int number = Handle({CallNameOf(request), RequestFields(request)}, deal ? *deal : 0,
                              behind_ ? open : std::function<int()>());
    // Asked anew because `open` may have replaced the answer with one of another kind. With 2
    // queued for a request answered by a number, 2 is written here; for any other kind the number
    // is dropped.
    if (int* given = std::get_if<int>(&answer))
        *given = number;
    return answer;
}

void RecordingGameUi::QuitApplication()
{
    Handle({"QuitApplication", {}}, 0, Behind([](GameUi& ui) { ui.QuitApplication(); }));
}

void RecordingGameUi::WeekStarted(TTurnPhase phase)
{
    Handle({"WeekStarted", {PhaseText(phase)}}, 0,
           Observed([&](TTurnObserver& observer) { observer.WeekStarted(phase); }));
}

// Recorded without arguments, so Said gives an empty text for each such call.
void RecordingGameUi::WeekShown()
{
    Handle({"WeekShown", {}}, 0, Observed([](TTurnObserver& observer) { observer.WeekShown(); }));
}

void RecordingGameUi::Calculating()
{
    Handle({"Calculating", {}}, 0,
           Observed([](TTurnObserver& observer) { observer.Calculating(); }));
}

void RecordingGameUi::Calculated()
{
    Handle({"Calculated", {}}, 0, Observed([](TTurnObserver& observer) { observer.Calculated(); }));
}

void RecordingGameUi::Progress(int percent)
{
    Handle({"Progress", {std::to_string(percent)}}, 0,
           Observed([&](TTurnObserver& observer) { observer.Progress(percent); }));
}

void RecordingGameUi::Line(TTurnLine line, const std::string& text)
{
    Handle({"Line", {LineText(line), text}}, 0,
           Observed([&](TTurnObserver& observer) { observer.Line(line, text); }));
}

// Bypasses Handle, so queued answers, handlers and hooks have no effect on it.
bool RecordingGameUi::WantsLines(TTurnLine line) const
{
    return behindObserver_ && behindObserver_->WantsLines(line);
}

void RecordingGameUi::Date(const std::string& weekText, const std::string& dateText)
{
    Handle({"Date", {weekText, dateText}}, 0,
           Observed([&](TTurnObserver& observer) { observer.Date(weekText, dateText); }));
}

void RecordingGameUi::FiguresChanged()
{
    Handle({"FiguresChanged", {}}, 0,
           Observed([](TTurnObserver& observer) { observer.FiguresChanged(); }));
}

void RecordingGameUi::YearStarted(int32_t year)
{
    Handle({"YearStarted", {std::to_string(year)}}, 0,
           Observed([&](TTurnObserver& observer) { observer.YearStarted(year); }));
}

void RecordingGameUi::WeekCalculated()
{
    Handle({"WeekCalculated", {}}, 0,
           Observed([](TTurnObserver& observer) { observer.WeekCalculated(); }));
}

void RecordingGameUi::Pause(TTurnPause pause)
{
    Handle({"Pause", {PauseText(pause)}}, 0,
           Observed([&](TTurnObserver& observer) { observer.Pause(pause); }));
}

void RecordingGameUi::FastForwardStopped()
{
    Handle({"FastForwardStopped", {}}, 0,
           Observed([](TTurnObserver& observer) { observer.FastForwardStopped(); }));
}

void RecordingGameUi::Closing(bool fastForward)
{
    Handle({"Closing", {FlagText(fastForward)}}, 0,
           Observed([&](TTurnObserver& observer) { observer.Closing(fastForward); }));
}

void RecordingGameUi::WeekClosed()
{
    Handle({"WeekClosed", {}}, 0, Observed([](TTurnObserver& observer) { observer.WeekClosed(); }));
}

void RecordingGameUi::TurnEnded()
{
    Handle({"TurnEnded", {}}, 0, Observed([](TTurnObserver& observer) { observer.TurnEnded(); }));
}

void RecordingGameUi::RefreshDesktop()
{
    Handle({"RefreshDesktop", {}}, 0, Hosted([](TScreenHost& host) { host.RefreshDesktop(); }));
}

// Without a host behind, or after Keep("WaitMs"), the time is only recorded and the call returns
// without waiting.
void RecordingGameUi::WaitMs(int milliseconds)
{
    Handle({"WaitMs", {std::to_string(milliseconds)}}, 0,
           Hosted([&](TScreenHost& host) { host.WaitMs(milliseconds); }));
}
