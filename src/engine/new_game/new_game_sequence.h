#pragma once
// The sequence that turns the start screen's choices into a running game:
// the game database is built, the player's company is set up, the world is
// generated and, for a start year after 1980, the years before it are
// simulated without showing anything (catch-up). Loading a saved game runs
// the same set-up, then the saved record replaces the tables and one turn
// runs. The screens call these functions and keep only their own controls.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/commands/command_result.h"

struct TWorld;

// The longest player and company name the company record holds.
inline constexpr int StartNameLength = 30;

// What the start screen's new-game panel chose.
struct TNewGameSettings {
    std::string PlayerName;
    std::string CompanyName;
    int32_t GameLevel = 1;    // 1..3
    int32_t CompanyValue = 1; // the company-value slider, 1..6
    int32_t StartYear = 1980; // 1980, 1985, 1990 or 1995
    int32_t Location = 0;     // 1..9; 0 = none chosen
    int32_t StartupPoints = 0;
    bool StartWithPublisher = false;
    bool BoardMeeting = false;
    bool StartWithWarehouse = false;
    bool StartWithFactory = false;
    bool StartWithResearchCenter = false;
    bool StartWithPeripheralsFactory = false;
};

// The parts of the set-up that belong to other screens and services.
struct TGameSetupHooks {
    // Builds the game database (the database screen's build).
    std::function<void()> BuildDatabase;
    // Generates the world from the database (the turn window's start) for
    // the clock's year; the start year only limits what the player knows.
    std::function<void(TWorld&, int32_t startYear)> GenerateWorld;
    // Called before each catch-up week with the year being simulated and the
    // target year, so a screen can show "Calculating 1983/1995..".
    std::function<void(int32_t year, int32_t target)> CatchUpProgress;
    // Called after each catch-up week.
    std::function<void()> CatchUpWeekDone;
    // Called once the world is ready to be played, before the closing steps:
    // for a new game after any catch-up (the cash not yet reset, the inbox
    // not yet emptied, the market not yet split); for a load as soon as the
    // saved record has replaced the tables (before the saved inbox is read
    // and the first turn runs).
    std::function<void()> WorldReady;
};

// The start bonus and the start cash and loan of the choices.
int64_t StartCash(const TNewGameSettings& settings);
int32_t StartLoan(const TNewGameSettings& settings);

// Refuses a player or company name that is empty or blank: the player's
// own record and the company would show nothing where the name belongs.
TCommandResult CheckStartNames(const TNewGameSettings& settings);

// A new game. Returns false, changing nothing, when no location was chosen
// (after the notice "No start location") or a name is missing (after the
// notice of CheckStartNames). Runs the catch-up for a start
// year after 1980; the company's cash afterwards is the start cash.
bool StartNewGame(TWorld& world, const TNewGameSettings& settings, const TGameSetupHooks& hooks);

// The catch-up from 1981 to the start year that CurrentYear holds; the
// company's cash is held at the start cash every 10th week. Stops early only
// when the game ended on the way.
void RunCatchUp(TWorld& world, int64_t startCash, const TGameSetupHooks& hooks);

// Loads saved game `name` of the folder: the same set-up, then the record
// replaces the tables, the saved inbox (when its file exists) the inbox, and
// one turn runs. Throws SaveGameError when the save fails its checks or its
// inbox file cannot be read; it is read in full first, so the running game,
// its clock and its inbox are then untouched. Without the file: the notice
// "No file selected" and false.
bool LoadGame(TWorld& world, const std::string& folder, const std::string& name,
              const TNewGameSettings& settings, const TGameSetupHooks& hooks);
