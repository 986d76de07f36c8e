#pragma once
// A turn observer for tests: it keeps what a turn reported, so a test can
// check what the turn window and the desktop would have been told. Each
// report is counted by its name ("WeekStarted", "WeekShown", "Calculating",
// "Calculated", "Progress", "Line", "Date", "FiguresChanged",
// "YearStarted", "WeekCalculated", "Pause", "FastForwardStopped",
// "Closing", "WeekClosed", "TurnEnded"); the last values and the lines are
// kept as well.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/turn_observer.h"

class ScriptedTurnObserver : public TTurnObserver {
public:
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

    int Count(const std::string& report) const;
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

private:
    void Report(const std::string& name);
    std::map<std::string, int> counts_;
};
