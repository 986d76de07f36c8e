#pragma once
// The active scripted player of a headless game: before each "Next week" it
// carries out the week's plan (PlanWeek: games started, people hired or let
// go, the loan repaid), and it answers the turn with rules a screen driver can
// click the same way:
// - the game publisher screen: a free in-house production line when the
//   company has one, else the first company of the publisher list, with
//   Yes to its deal (ChoosePublisher); with neither, the game waits;
// - the distribution screen: the offered regions in order while the cash
//   covers them, the first region always (ChooseRegions);
// - the bank screen: one "Borrow now" of what the cash is short of 0,
//   rounded up to whole 50,000 steps, as far as the bank lends and one
//   click moves (BankBorrowAmount);
// - the bank's "Financial" warning: nothing more (nobody is let go);
// - every other question, offer and screen: declined or closed as the
//   passive player does; no booth at the games show.

#include <cstdint>

#include "engine/active_player/headless_game.h"

struct TWorld;

class ActivePlayerUi : public HeadlessPlayerUi {
public:
    // Sets the answer rows of the bank, game publisher and distribution
    // screens, and of a finished task, playing in the given world: a
    // finished platform design gets "Finish project", so the platform enters
    // the platform table and the products list.
    explicit ActivePlayerUi(TWorld& world);
    bool ShowDialogBox(const std::string& header, const std::string& text, bool yesNo) override;

    // Plans the week and carries out its steps; a refused step is counted
    // and the rest still run.
    void PlayWeek(TWorld& world);

    int64_t StepsDone = 0;
    int64_t StepsRefused = 0;
    std::string LastRefusal; // caption and text of the last refused step
    int64_t GamesStarted = 0;
    int64_t Hires = 0;
    int64_t PlatformsDesigned = 0;
    int64_t PlatformsReleased = 0;
    int64_t Factories = 0;
};

// The player's games in the release table (a port counts as a game of its
// own); the rows of 1978 that hold finished games waiting for their
// release are not counted.
int32_t PlayerGamesReleased(const TWorld& world);

// The text vx-sim's --help prints about the active player.
std::string ActivePlayerDescription();

// Plays a game in the world with the active player: RunHeadlessGame with
// the week's plan carried out before each turn.
THeadlessResult RunActiveGame(TWorld& world, THeadlessOptions options, ActivePlayerUi& ui);
