#pragma once
// A whole game without a window: the database is built from the shipped
// archive, the world generated, the years before the start year caught up,
// and then weeks are played with a scripted player until the game ends or a
// chosen year is reached. The headless program vx-sim, the whole-game tests
// and the benchmarks run games through it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/active_player/scripted_player.h"

struct TWorld;

// The scripted player of a headless game. It declines every offer and
// question (the first button is never pressed), takes no publishing deal,
// buys nothing at the games show or the licence offer, and never blocks a
// wait. On the bank screen it borrows what the cash is short of 0, as far as
// the bank lends; warned by the bank while in debt beyond that, it lets its
// best-paid employee go (never the player or a team leader), so the company
// stays solvent where it can. A game waiting for a publisher is published
// in-house on a free line. Every change goes through the player's commands,
// so it is refused where a player would be refused. It plays in the world
// it is given.
class HeadlessPlayerUi : public TScriptedPlayer {
public:
    // Sets the answer rows of the bank and the game publisher screens.
    explicit HeadlessPlayerUi(TWorld& world);
    bool ShowDialogBox(const std::string& header, const std::string& text, bool yesNo) override;

private:
    TWorld& world_;
};

// The text vx-sim's --help prints about the scripted player.
std::string HeadlessPlayerDescription();

struct THeadlessOptions {
    uint64_t Seed = 1;
    int32_t StartYear = 1980;
    int32_t UntilYear = 0;      // stop when this year is reached; 0 = play to the end
    std::string ProgramDir;     // folder of data.zip; empty = the program folder
    std::string PlayTimeFolder; // where "Vx3.tid" is written; empty = the program folder
    std::string LoadFolder;     // a saved game to load instead of a new game
    std::string LoadName;
    // The invariants after every turn, not only each year (and, for a load,
    // after the week the load plays), and that no task of a team with nobody
    // in it advanced in the turn.
    bool CheckEveryWeek = false;
    // One summary line per game year, as the year ends.
    std::function<void(const std::string&)> YearLine;
    // What the player does on the desktop each week before "Next week".
    std::function<void(TWorld&)> BeforeWeek;
};

struct THeadlessResult {
    int64_t Weeks = 0;       // turns played after the set-up
    double Seconds = 0;      // wall-clock time of the whole run
    double SetUpSeconds = 0; // database, world and catch-up
    bool ReachedEnd = false; // the game ended (end year, bankruptcy, takeover)
    bool ReachedUntilYear = false;
    std::vector<std::string> InvariantFailures;
};

// Plays a game in the world with the given player (installed for the run):
// a HeadlessPlayerUi, or a test's double in front of one. The world starts
// over as at the program's start, so the same seed plays the same game. Throws
// what the set-up throws (a damaged archive or save), and std::runtime_error
// when the saved game to load does not exist.
THeadlessResult RunHeadlessGame(TWorld& world, const THeadlessOptions& options, GameUi& ui);

// The consistency checks that hold between turns: table indexes in range,
// counts agreeing with the tables, the clock in range, staffs as the load
// leaves them, and every check a load makes of a saved game (a save now must
// load). One text per fault.
std::vector<std::string> CheckWorldInvariants(const TWorld& world);

// The summary line of the year that just ended.
std::string YearSummaryLine(const TWorld& world, int32_t year);
