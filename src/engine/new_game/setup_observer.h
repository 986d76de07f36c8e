#pragma once
// What the screens show while a game is set up. Every call has an empty
// default, so a driver without screens passes a silent observer.

#include <cstdint>
#include <string>

class TGameSetupObserver {
public:
    virtual ~TGameSetupObserver() = default;
    // The database build's status line: panel 0 counts the games, panel 1
    // says what the build does.
    virtual void DatabaseStatus(int /*panel*/, const std::string& /*text*/) {}
    // The built database is the one in use.
    virtual void DatabaseBuilt() {}
    // The database could not be built: the set-up stops, with the database
    // in use kept and the running game untouched.
    virtual void DatabaseFailed(const std::string& /*message*/) {}
    // The world is about to be set up (generated for a new game, made ready
    // for the saved record on a load), and has been.
    virtual void SettingUpWorld() {}
    virtual void WorldSetUp() {}
    // The world set-up's status line and its progress bar (maximum and
    // position; the screens repaint and take pending messages when it moves).
    virtual void SetUpStatus(const std::string& /*text*/) {}
    virtual void SetUpProgress(int /*maximum*/, int /*position*/) {}
    // The world's tables are set: the desktop gets ready for play (its
    // play-time and icon timers, the year's picture, its event boxes).
    virtual void PreparingForPlay() {}
    // Before each catch-up week, with the year being simulated and the
    // target year ("Calculating 1983/1995.."), and after it.
    virtual void CatchUpWeek(int32_t /*year*/, int32_t /*target*/) {}
    virtual void CatchUpWeekDone() {}
    // The world is ready to be played, before the closing steps: for a new
    // game after any catch-up (the cash not yet reset, the inbox not yet
    // emptied, the market not yet split); for a load as soon as the saved
    // record has replaced the tables (before the saved inbox is read and the
    // first turn runs).
    virtual void WorldReady() {}
    // A loaded game's first turn follows: the screens leave the loaded game
    // on show a moment first.
    virtual void BeforeFirstTurn() {}
    // The set-up is over and the game is played from now on: the desktop
    // shows it.
    virtual void GameShown() {}
};
