#include "support/recording_game_ui.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

std::string FlagText(bool flag)
{
    return flag ? "true" : "false";
}

std::string ActionText(GameUi::TurnWindowAction action)
{
    using Action = GameUi::TurnWindowAction;
    switch (action) {
    case Action::Show:
        return "Show";
    case Action::TurnLayout:
        return "TurnLayout";
    case Action::Close:
        return "Close";
    case Action::SendToBack:
        return "SendToBack";
    case Action::TimerOn:
        return "TimerOn";
    case Action::TimerOff:
        return "TimerOff";
    case Action::BusyCursor:
        return "BusyCursor";
    case Action::IdleCursor:
        return "IdleCursor";
    }
    return "?";
}

// The calls this double records, by the GameUi function's name.
const std::set<std::string>& RecordedCallNames()
{
    static const std::set<std::string> names = {
        "PlayMusic",          "ShowBox",          "ShowDialogBox",
        "ShowNotice",         "PushTurnNewsLine", "RefreshDesktop",
        "OpenWebPage",        "WaitMs",           "ShowTurnWindowInboxLine",
        "RefillStaffGrids",   "AddReleaseLine",   "PrepareDesktopForPlay",
        "SetTurnStatus",      "AddTurnSalesLine", "SetDesktopTheme",
        "DesktopTurnStarts",  "DesktopTurnEnds",  "ShowTurnCover",
        "SetTurnProgress",    "SetTurnDate",      "TurnWindow",
        "RefreshOpenReports", "QuitApplication"};
    return names;
}

std::string CallNameOf(const TScreenRequest& request)
{
    return "Show" + RequestName(request);
}

} // namespace

std::string RecordingGameUi::Call::Joined(size_t count) const
{
    const size_t used = count == 0 ? args.size() : std::min(count, args.size());
    std::string text;
    for (size_t index = 0; index < used; ++index)
        text += (index == 0 ? "" : ": ") + args[index];
    return text;
}

int RecordingGameUi::Call::Number(size_t index) const
{
    return std::stoi(args.at(index));
}

const std::string& RecordingGameUi::Known(const std::string& name)
{
    const auto& requests = RequestNames();
    const bool isRequest = name.starts_with("Show") && std::find(requests.begin(), requests.end(),
                                                                 name.substr(4)) != requests.end();
    if (!RecordedCallNames().contains(name) && !isRequest)
        throw std::invalid_argument("no GameUi call is named " + name);
    return name;
}

void RecordingGameUi::QueueAnswers(const std::string& name, std::initializer_list<int> answers)
{
    auto& queue = queued_[Known(name)];
    queue.insert(queue.end(), answers);
}

void RecordingGameUi::Instead(const std::string& name, Handler handler)
{
    handlers_[Known(name)] = std::move(handler);
}

void RecordingGameUi::Keep(std::initializer_list<std::string> names)
{
    for (const std::string& name : names)
        handlers_[Known(name)] = nullptr;
}

void RecordingGameUi::Before(const std::string& name, Hook hook)
{
    before_[Known(name)] = std::move(hook);
}

void RecordingGameUi::After(const std::string& name, Hook hook)
{
    after_[Known(name)] = std::move(hook);
}

int RecordingGameUi::Count(const std::string& name) const
{
    Known(name);
    int count = 0;
    for (const Call& call : calls_)
        count += call.name == name;
    return count;
}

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

int RecordingGameUi::Handle(Call call, int defaultAnswer, const std::function<int(GameUi&)>& passOn)
{
    // The hooks and the screens behind may make calls of their own, so the
    // call is kept by value, not by its place in calls_.
    calls_.push_back(call);
    Run(before_, call);
    int answer = defaultAnswer;
    const auto queue = queued_.find(call.name);
    const auto handler = handlers_.find(call.name);
    if (queue != queued_.end() && !queue->second.empty()) {
        answer = queue->second.front();
        queue->second.pop_front();
    } else if (handler != handlers_.end()) {
        if (handler->second)
            answer = handler->second(call);
    } else if (behind_) {
        answer = passOn(*behind_);
    }
    Run(after_, call);
    return answer;
}

void RecordingGameUi::PlayMusic(const std::string& fileName)
{
    Handle({"PlayMusic", {fileName}}, 0, [&](GameUi& ui) {
        ui.PlayMusic(fileName);
        return 0;
    });
}

bool RecordingGameUi::ShowBox(const std::string& header, const std::string& body, bool showSecond,
                              bool yesNo)
{
    return Handle({"ShowBox", {header, body, FlagText(showSecond), FlagText(yesNo)}}, 1,
                  [&](GameUi& ui) { return int{ui.ShowBox(header, body, showSecond, yesNo)}; }) !=
           0;
}

bool RecordingGameUi::ShowDialogBox(const std::string& header, const std::string& text, bool yesNo)
{
    return Handle({"ShowDialogBox", {header, text, FlagText(yesNo)}}, 0,
                  [&](GameUi& ui) { return int{ui.ShowDialogBox(header, text, yesNo)}; }) != 0;
}

void RecordingGameUi::ShowNotice(const std::string& caption, const std::string& text, int displayMs)
{
    Handle({"ShowNotice", {caption, text, std::to_string(displayMs)}}, 0, [&](GameUi& ui) {
        ui.ShowNotice(caption, text, displayMs);
        return 0;
    });
}

void RecordingGameUi::PushTurnNewsLine(const std::string& text)
{
    Handle({"PushTurnNewsLine", {text}}, 0, [&](GameUi& ui) {
        ui.PushTurnNewsLine(text);
        return 0;
    });
}

void RecordingGameUi::RefreshDesktop()
{
    Handle({"RefreshDesktop", {}}, 0, [](GameUi& ui) {
        ui.RefreshDesktop();
        return 0;
    });
}

void RecordingGameUi::OpenWebPage(const std::string& address)
{
    Handle({"OpenWebPage", {address}}, 0, [&](GameUi& ui) {
        ui.OpenWebPage(address);
        return 0;
    });
}

void RecordingGameUi::WaitMs(int milliseconds)
{
    Handle({"WaitMs", {std::to_string(milliseconds)}}, 0, [&](GameUi& ui) {
        ui.WaitMs(milliseconds);
        return 0;
    });
}

void RecordingGameUi::AddReleaseLine(const std::string& line)
{
    Handle({"AddReleaseLine", {line}}, 0, [&](GameUi& ui) {
        ui.AddReleaseLine(line);
        return 0;
    });
}

TScreenAnswer RecordingGameUi::OpenScreenFor(const TScreenRequest& request)
{
    TScreenAnswer answer = UntouchedAnswer(request);
    auto* deal = std::get_if<int>(&answer);
    const int number =
        Handle({CallNameOf(request), RequestFields(request)}, deal ? *deal : 0, [&](GameUi& ui) {
            answer = ui.OpenScreenFor(request);
            const int* given = std::get_if<int>(&answer);
            return given ? *given : 0;
        });
    if (int* given = std::get_if<int>(&answer))
        *given = number;
    return answer;
}

void RecordingGameUi::PrepareDesktopForPlay()
{
    Handle({"PrepareDesktopForPlay", {}}, 0, [](GameUi& ui) {
        ui.PrepareDesktopForPlay();
        return 0;
    });
}

void RecordingGameUi::SetTurnStatus(const std::string& text)
{
    Handle({"SetTurnStatus", {text}}, 0, [&](GameUi& ui) {
        ui.SetTurnStatus(text);
        return 0;
    });
}

bool RecordingGameUi::WantsTurnSalesLines() const
{
    return behind_ && behind_->WantsTurnSalesLines();
}

void RecordingGameUi::AddTurnSalesLine(const std::string& line)
{
    Handle({"AddTurnSalesLine", {line}}, 0, [&](GameUi& ui) {
        ui.AddTurnSalesLine(line);
        return 0;
    });
}

void RecordingGameUi::SetDesktopTheme(const std::string& pictureFile)
{
    Handle({"SetDesktopTheme", {pictureFile}}, 0, [&](GameUi& ui) {
        ui.SetDesktopTheme(pictureFile);
        return 0;
    });
}

void RecordingGameUi::DesktopTurnStarts()
{
    Handle({"DesktopTurnStarts", {}}, 0, [](GameUi& ui) {
        ui.DesktopTurnStarts();
        return 0;
    });
}

void RecordingGameUi::DesktopTurnEnds()
{
    Handle({"DesktopTurnEnds", {}}, 0, [](GameUi& ui) {
        ui.DesktopTurnEnds();
        return 0;
    });
}

void RecordingGameUi::ShowTurnCover(bool visible)
{
    Handle({"ShowTurnCover", {FlagText(visible)}}, 0, [&](GameUi& ui) {
        ui.ShowTurnCover(visible);
        return 0;
    });
}

void RecordingGameUi::SetTurnProgress(int percent)
{
    Handle({"SetTurnProgress", {std::to_string(percent)}}, 0, [&](GameUi& ui) {
        ui.SetTurnProgress(percent);
        return 0;
    });
}

void RecordingGameUi::SetTurnDate(const std::string& weekText, const std::string& dateText)
{
    Handle({"SetTurnDate", {weekText, dateText}}, 0, [&](GameUi& ui) {
        ui.SetTurnDate(weekText, dateText);
        return 0;
    });
}

void RecordingGameUi::TurnWindow(TurnWindowAction action)
{
    Handle({"TurnWindow", {ActionText(action)}}, 0, [&](GameUi& ui) {
        ui.TurnWindow(action);
        return 0;
    });
}

void RecordingGameUi::RefreshOpenReports()
{
    Handle({"RefreshOpenReports", {}}, 0, [](GameUi& ui) {
        ui.RefreshOpenReports();
        return 0;
    });
}

void RecordingGameUi::QuitApplication()
{
    Handle({"QuitApplication", {}}, 0, [](GameUi& ui) {
        ui.QuitApplication();
        return 0;
    });
}

void RecordingGameUi::ShowTurnWindowInboxLine(const std::string& line)
{
    Handle({"ShowTurnWindowInboxLine", {line}}, 0, [&](GameUi& ui) {
        ui.ShowTurnWindowInboxLine(line);
        return 0;
    });
}

void RecordingGameUi::RefillStaffGrids()
{
    Handle({"RefillStaffGrids", {}}, 0, [](GameUi& ui) {
        ui.RefillStaffGrids();
        return 0;
    });
}
