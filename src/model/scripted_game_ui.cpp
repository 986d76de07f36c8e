/*
 * Stands in for the real screens: what would be shown is recorded as an event, and questions are
 * answered from queues. Each queue is used up from the front and falls back to a default when
 * empty. Screen requests go through OpenScreenFor, which records first, then tries a handler from
 * rows_, then the queues. Yes-no questions, publishing deals and skill form choices have separate
 * queues, so one kind never uses up another's answers.
 */
#include "model/scripted_game_ui.h"

#include <algorithm>
#include <variant>

void ScriptedGameUi::QueueAnswers(std::initializer_list<bool> answers)
{
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

int ScriptedGameUi::Count(const std::string& kind) const
{
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [&](const Event& e) { return e.kind == kind; }));
}

bool ScriptedGameUi::NextAnswer()
{
    if (answers_.empty())
        return defaultAnswer;
    bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedGameUi::Record(const std::string& kind, const std::string& caption,
                            const std::string& text)
{
    events_.push_back({kind, caption, text});
}

void ScriptedGameUi::PlayMusic(const std::string& fileName)
{
    Record("PlayMusic", "", fileName);
}

bool ScriptedGameUi::ShowBox(const std::string& header, const std::string& body, bool showSecond,
                             bool)
{
    Record("ShowBox", header, body);
    // With one button the dialog can only be answered with it.
    bool answer = NextAnswer();
    // The queue moves on even for a one-button box, so a script must hold an answer for it as
    // well.
    return showSecond ? answer : true;
}

bool ScriptedGameUi::ShowDialogBox(const std::string& header, const std::string& text, bool yesNo)
{
    Record("ShowDialogBox", header, text);
    bool answer = NextAnswer();
    // Without yesNo the result is false whatever the script holds, yet its answer is used up.
    return yesNo && answer;
}

void ScriptedGameUi::ShowNotice(const std::string& caption, const std::string& text, int)
{
    Record("ShowNotice", caption, text);
}

void ScriptedGameUi::OpenWebPage(const std::string& address)
{
    Record("OpenWebPage", "", address);
}

void ScriptedGameUi::RefillStaffGrids()
{
    Record("RefillStaffGrids", "", "");
    ++staffGridRefills;
}

namespace {

std::string JoinedFields(const TScreenRequest& request)
{
    std::string text;
    // A licence offer of kind 1 for 1996 gives "1,1996".
    for (const std::string& field : RequestFields(request))
        text += (text.empty() ? "" : ",") + field;
    return text;
}

int SlotOf(const TScreenRequest& request)
{
    return std::visit(
        [](const auto& asked) {
            // Tested at compile time, so a request type reports its slot simply by having a Slot
            // member; the others report 0.
            if constexpr (requires { asked.Slot; })
                return asked.Slot;
            else
                return 0;
        },
        request);
}

} // namespace

void ScriptedGameUi::RecordScreen(const std::string& name, int slot, const std::string& text)
{
    Record(name, "", text);
    // Called after the recording, so the callback already finds this screen in Events().
    if (onTurnScreen)
        onTurnScreen(name, slot);
}

void ScriptedGameUi::RecordRequest(const TScreenRequest& request)
{
    RecordScreen(RequestName(request), SlotOf(request), JoinedFields(request));
}

TScreenAnswer ScriptedGameUi::OpenScreenFor(const TScreenRequest& request)
{
    RecordRequest(request);
    // rows_ is indexed by the request's place in the variant; when a row is set, the queues below
    // are not asked.
    if (const auto& row = rows_[request.index()])
        return row(request);
    if (std::holds_alternative<TPublishingOfferRequest>(request))
        return NextPublishingDeal();
    if (const auto* form = std::get_if<TPlayerBonusRequest>(&request))
        return NextPlayerBonus(*form);
    return UntouchedAnswer(request);
}

int ScriptedGameUi::NextPublishingDeal()
{
    if (publishingOfferChoices.empty())
        return publishingOfferDefault;
    const int choice = publishingOfferChoices.front();
    publishingOfferChoices.pop_front();
    return choice;
}

void ScriptedGameUi::QuitApplication()
{
    RecordScreen("Quit", 0, "");
}

void ScriptedGameUi::QueuePlayerBonus(const PlayerBonusAnswer& answer)
{
    playerBonusAnswers_.push_back(answer);
}

TPlayerSkillChoice ScriptedGameUi::NextPlayerBonus(const TPlayerBonusRequest& request)
{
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
    // An entryIndex outside the list, or an empty list, leaves choice.platform at its default
    // instead of reading past the end.
    if (answer.entryIndex >= 0 && answer.entryIndex < static_cast<int>(entries.size()))
        choice.platform = entries[static_cast<size_t>(answer.entryIndex)].Platform;
    return choice;
}
