#pragma once
// The weekly turn: NextWeek runs every step of one week of the world and of
// the player's company in a fixed order, advances the clock, closes the year
// after week 52, ends the game at the end year, on bankruptcy or takeover,
// and repeats itself while fast forward is on.
//
// Fast forward runs as a loop, not as nested calls: each week's turn runs up
// to its fast-forward step, the next week follows, and when the run stops the
// closing steps of every week run in a row, latest week first, as nested
// turns would unwind. Each closing sequence is dated with its own week, so
// weekly events there (the media switch, the closing achievements) are seen
// once for each week that passed.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/turn/turn_step.h"
#include "model/game_run.h"

struct TWorld;

// Sets the run's TerminateRequested: the program ends when the turn returns.
void RequestApplicationTerminate(TGameRun& run);

// Holds the program's TurnInProgress for its life: set when constructed
// unless already set, cleared when released or destroyed (also when a step
// throws). A guard that did not acquire the flag changes nothing.
class TTurnGuard {
public:
    explicit TTurnGuard(TProgramRun& program);
    ~TTurnGuard();
    TTurnGuard(const TTurnGuard&) = delete;
    TTurnGuard& operator=(const TTurnGuard&) = delete;
    bool Acquired() const { return acquired_; }
    void Release();

private:
    TProgramRun& program_;
    bool acquired_ = false;
};

// One turn of the world; startedByPlayer is true for every caller (the turn
// bar, the new-game and load sequence). A turn asked for while one runs is
// refused and changes nothing.
void NextWeek(TWorld& world, bool startedByPlayer);

// Pieces of the turn that the tests and the new-game sequence use.
// The week as a turn shows it, with the clock's week and its date: the turn
// reports them each week, a new game once its world is ready, so its first
// turn does not open on the start-up's texts.
void ShowTurnWindowWeek(const TGameRun& run);
// The date of the clock's week, as the turn reports it ("7. January, 1985").
std::string TurnDateText(const TGameRun& run);
// The play-time file holds the seconds played in all runs; its folder is the
// program's PlayTimeFolder, or the program folder when that is empty.
void WritePlayTimeFile(const TProgramRun& program);
std::string PlayTimeFilePath(const TProgramRun& program);
std::string NewCompanyNewsText(const TWorld& world);
inline constexpr const char* NewCompanyHeadline = " New company started";
std::string DesktopThemeFile(int32_t year);
// The interest of one week of the loan: rate x (loan div 100) div 52.
int32_t WeeklyLoanInterest(int32_t rate, int32_t loan);
