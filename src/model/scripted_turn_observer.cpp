/*
 * Each override stores the arguments it keeps and then calls Report, which counts the name and
 * runs the test's hook. Storing comes first, so a hook already sees the new values. WantsLines
 * stands apart: it only answers a question and is not counted.
 */
#include "model/scripted_turn_observer.h"

void ScriptedTurnObserver::Report(const std::string& name)
{
    // Counted before the hook runs, so a Count call made from onReport includes the current
    // report.
    ++counts_[name];
    if (onReport)
        onReport(name);
}

int ScriptedTurnObserver::Count(const std::string& report) const
{
    // A lookup with find adds no zero entry for a name that was never reported.
    const auto found = counts_.find(report);
    return found == counts_.end() ? 0 : found->second;
}

std::string ScriptedTurnObserver::LastLine(TTurnLine line) const
{
    const auto found = lines.find(line);
    return found == lines.end() || found->second.empty() ? std::string() : found->second.back();
}

void ScriptedTurnObserver::WeekStarted(TTurnPhase phase)
{
    weekPhases.push_back(phase);
    Report("WeekStarted");
}

void ScriptedTurnObserver::WeekShown()
{
    Report("WeekShown");
}

void ScriptedTurnObserver::Calculating()
{
    Report("Calculating");
}

void ScriptedTurnObserver::Calculated()
{
    Report("Calculated");
}

void ScriptedTurnObserver::Progress(int percent)
{
    progress = percent;
    Report("Progress");
}

void ScriptedTurnObserver::Line(TTurnLine line, const std::string& text)
{
    lines[line].push_back(text);
    Report("Line");
}

bool ScriptedTurnObserver::WantsLines(TTurnLine line) const
{
    // The switch affects sales lines alone. Line does not consult it and stores whatever it is
    // given.
    return line != TTurnLine::Sales || wantsSalesLines;
}

void ScriptedTurnObserver::Date(const std::string& week, const std::string& date)
{
    weekText = week;
    dateText = date;
    Report("Date");
}

void ScriptedTurnObserver::FiguresChanged()
{
    Report("FiguresChanged");
}

void ScriptedTurnObserver::YearStarted(int32_t year)
{
    yearsStarted.push_back(year);
    Report("YearStarted");
}

void ScriptedTurnObserver::WeekCalculated()
{
    Report("WeekCalculated");
}

void ScriptedTurnObserver::Pause(TTurnPause pause)
{
    pauses.push_back(pause);
    Report("Pause");
}

void ScriptedTurnObserver::FastForwardStopped()
{
    Report("FastForwardStopped");
}

void ScriptedTurnObserver::Closing(bool)
{
    Report("Closing");
}

void ScriptedTurnObserver::WeekClosed()
{
    Report("WeekClosed");
}

void ScriptedTurnObserver::TurnEnded()
{
    Report("TurnEnded");
}
