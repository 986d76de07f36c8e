/*
 * Answers the game's dialogs and screens from prepared queues and keeps a record of what was
 * asked, so a game can run with nobody at the screen. Requests to the player are logged as events
 * with their texts, while the turn's notifications are only counted by name, some also storing
 * their data in public members. Count adds up both records. Answers must be queued before the call
 * that uses them; an empty queue falls back to a default. InstallScriptedPlayer puts the same
 * object in both roles, so both records belong to one player.
 */
#include "engine/active_player/scripted_player.h"

#include <algorithm>
#include <variant>

// Appends behind answers still waiting. ShowBox and ShowDialogBox draw from this one queue, so the
// answers must be queued in the order the dialogs appear, whichever kind they are.
void TScriptedPlayer::QueueAnswers(std::initializer_list<bool> answers)
{
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

// A name may be in the event log, in the report counters or in both, so the two are added. A name
// never seen gives 0, and find is used so that asking does not create a counter.
int TScriptedPlayer::Count(const std::string& name) const
{
    const auto reported = reports_.find(name);
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [&](const Event& e) { return e.kind == name; })) +
           (reported == reports_.end() ? 0 : reported->second);
}

// The default is not used up: it answers every dialog after the queue has run empty.
bool TScriptedPlayer::NextAnswer()
{
    if (answers_.empty())
        return defaultAnswer;
    bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void TScriptedPlayer::Record(const std::string& kind, const std::string& caption,
                             const std::string& text)
{
    events_.push_back({kind, caption, text});
}

void TScriptedPlayer::PlayMusic(const std::string& fileName)
{
    Record("PlayMusic", "", fileName);
}

bool TScriptedPlayer::ShowBox(const std::string& header, const std::string& body, bool showSecond,
                              bool)
{
    // The answer is taken even when there is only one button, so such a box uses up a queue entry.
    // With false, true queued, a one-button box returns true and drops the false, and the next
    // two-button box gets the true.
    Record("ShowBox", header, body);
    // With one button the dialog can only be answered with it.
    bool answer = NextAnswer();
    return showSecond ? answer : true;
}

bool TScriptedPlayer::ShowDialogBox(const std::string& header, const std::string& text, bool yesNo)
{
    Record("ShowDialogBox", header, text);
    // Taken from the queue for plain messages as well, but unlike ShowBox a dialog without yes and
    // no then returns false.
    bool answer = NextAnswer();
    return yesNo && answer;
}

void TScriptedPlayer::ShowNotice(const std::string& caption, const std::string& text, int)
{
    Record("ShowNotice", caption, text);
}

void TScriptedPlayer::OpenWebPage(const std::string& address)
{
    Record("OpenWebPage", "", address);
}

void TScriptedPlayer::RefillStaffGrids()
{
    Record("RefillStaffGrids", "", "");
    ++staffGridRefills;
}

namespace {

// Gives the request's fields as one text for the event log: "3" and "7" become "3,7", and a
// request without fields gives an empty text.
std::string JoinedFields(const TScreenRequest& request)
{
    std::string text;
    for (const std::string& field : RequestFields(request))
        text += (text.empty() ? "" : ",") + field;
    return text;
}

int SlotOf(const TScreenRequest& request)
{
    // Whether a request type has a Slot is settled at compile time for each alternative, so a new
    // request type needs no change here. Both branches must yield int, as std::visit needs one
    // return type.
    return std::visit(
        [](const auto& asked) {
            if constexpr (requires { asked.Slot; })
                return asked.Slot;
            else
                return 0;
        },
        request);
}

} // namespace

// The event is logged before the callback runs, so a callback that calls Count already finds this
// screen included.
void TScriptedPlayer::RecordScreen(const std::string& name, int slot, const std::string& text)
{
    Record(name, "", text);
    if (onTurnScreen)
        onTurnScreen(name, slot);
}

void TScriptedPlayer::RecordRequest(const TScreenRequest& request)
{
    RecordScreen(RequestName(request), SlotOf(request), JoinedFields(request));
}

TScreenAnswer TScriptedPlayer::OpenScreenFor(const TScreenRequest& request)
{
    RecordRequest(request);
    // A handler set for this request type comes first, and then the queues below are not touched.
    // rows_ is indexed by the alternative's position in the variant, so it must follow that order.
    if (const auto& row = rows_[request.index()])
        return row(request);
    if (std::holds_alternative<TPublishingOfferRequest>(request))
        return NextPublishingDeal();
    if (const auto* form = std::get_if<TPlayerBonusRequest>(&request))
        return NextPlayerBonus(*form);
    return UntouchedAnswer(request);
}

int TScriptedPlayer::NextPublishingDeal()
{
    if (publishingOfferChoices.empty())
        return publishingOfferDefault;
    const int choice = publishingOfferChoices.front();
    publishingOfferChoices.pop_front();
    return choice;
}

void TScriptedPlayer::QuitApplication()
{
    // Only logs the request, and the program runs on; the caller sees it through Count("Quit") or
    // onTurnScreen.
    RecordScreen("Quit", 0, "");
}

void TScriptedPlayer::QueuePlayerBonus(const PlayerBonusAnswer& answer)
{
    playerBonusAnswers_.push_back(answer);
}

TPlayerSkillChoice TScriptedPlayer::NextPlayerBonus(const TPlayerBonusRequest& request)
{
    // Keeps the platforms offered last, so they can be inspected after the form has been answered.
    playerBonusEntries = request.PlatformEntries;
    PlayerBonusAnswer answer;
    if (!playerBonusAnswers_.empty()) {
        answer = playerBonusAnswers_.front();
        playerBonusAnswers_.pop_front();
    }
    TPlayerSkillChoice choice;
    choice.age = answer.age;
    choice.specialSkill = answer.specialSkill;
    const auto& entries = request.PlatformEntries;
    // An index outside the list leaves the platform at its default. With 3 entries, 0 to 2 choose
    // one, while -1 or 3 choose none.
    if (answer.entryIndex >= 0 && answer.entryIndex < static_cast<int>(entries.size()))
        choice.platform = entries[static_cast<size_t>(answer.entryIndex)].Platform;
    return choice;
}

// Counts without adding an event, so frequent notifications do not lengthen the log. The methods
// below store their data before calling this, so onReport sees the new values.
void TScriptedPlayer::Report(const std::string& name)
{
    ++reports_[name];
    if (onReport)
        onReport(name);
}

// Empty both when the line was never written and when its latest text was itself empty.
std::string TScriptedPlayer::LastLine(TTurnLine line) const
{
    const auto found = lines.find(line);
    return found == lines.end() || found->second.empty() ? std::string() : found->second.back();
}

void TScriptedPlayer::WeekStarted(TTurnPhase phase)
{
    weekPhases.push_back(phase);
    Report("WeekStarted");
}

void TScriptedPlayer::WeekShown()
{
    Report("WeekShown");
}

void TScriptedPlayer::Calculating()
{
    Report("Calculating");
}

void TScriptedPlayer::Calculated()
{
    Report("Calculated");
}

void TScriptedPlayer::Progress(int percent)
{
    // Only the latest percentage is kept; Count("Progress") tells how often it was reported.
    progress = percent;
    Report("Progress");
}

void TScriptedPlayer::Line(TTurnLine line, const std::string& text)
{
    lines[line].push_back(text);
    Report("Line");
}

bool TScriptedPlayer::WantsLines(TTurnLine line) const
{
    // Sales lines are wanted only when wantsSalesLines is set; every other kind always is.
    return line != TTurnLine::Sales || wantsSalesLines;
}

void TScriptedPlayer::Date(const std::string& week, const std::string& date)
{
    weekText = week;
    dateText = date;
    Report("Date");
}

void TScriptedPlayer::FiguresChanged()
{
    Report("FiguresChanged");
}

void TScriptedPlayer::YearStarted(int32_t year)
{
    yearsStarted.push_back(year);
    Report("YearStarted");
}

void TScriptedPlayer::WeekCalculated()
{
    Report("WeekCalculated");
}

void TScriptedPlayer::Pause(TTurnPause pause)
{
    pauses.push_back(pause);
    Report("Pause");
}

void TScriptedPlayer::FastForwardStopped()
{
    Report("FastForwardStopped");
}

void TScriptedPlayer::Closing(bool)
{
    Report("Closing");
}

void TScriptedPlayer::WeekClosed()
{
    Report("WeekClosed");
}

void TScriptedPlayer::TurnEnded()
{
    Report("TurnEnded");
}

void InstallScriptedPlayer(TScriptedPlayer* player)
{
    InstallGameUi(player);
    InstallTurnObserver(player);
}
