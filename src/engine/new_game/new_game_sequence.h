#pragma once
// The sequence that turns the start screen's choices into a running game:
// the game database is built, the player's company is set up, the world is
// generated and, for a start year after 1980, the years before it are
// simulated without showing anything (catch-up). Loading a saved game builds
// the database and sets up only what the saved record does not hold, then
// the record replaces the tables and one turn runs. The sequence builds the database and generates
// the world itself and tells an observer what to show; the screens implement the observer.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/new_game/setup_observer.h"
#include "model/command_result.h"

struct TWorld;
struct TSaveToLoad;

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

// The two steps that make the world a set-up starts from: the game
// database's build and the world generator. The game's own are
// TGameDataSource; the sequence's tests put a small world in place instead.
class TWorldSource {
public:
    virtual ~TWorldSource() = default;
    // Builds the game database and makes it the one in use, reporting on
    // the status line. Throws DatabaseError, keeping the one in use.
    // The database's count of games per year goes to the world.
    virtual void
    BuildDatabase(TWorld& world,
                  const std::function<void(int panel, const std::string&)>& status) = 0;
    // Generates the world from the database for the clock's year; the start
    // year only limits what the player knows. The observer hears the
    // generator's status line and progress.
    virtual void GenerateWorld(TWorld& world, int32_t startYear, TGameSetupObserver& observer) = 0;
};

// data.zip of the program folder and the world generator. forceRebuild is
// the run's record of a rebuild request (see TDatabaseBuildRequest), if any.
class TGameDataSource : public TWorldSource {
public:
    explicit TGameDataSource(std::string programDir, bool* forceRebuild = nullptr)
        : programDir_(std::move(programDir)), forceRebuild_(forceRebuild)
    {
    }
    void BuildDatabase(TWorld& world,
                       const std::function<void(int panel, const std::string&)>& status) override;
    void GenerateWorld(TWorld& world, int32_t startYear, TGameSetupObserver& observer) override;

private:
    std::string programDir_;
    bool* forceRebuild_;
};

// The start bonus and the start cash and loan of the choices.
int64_t StartCash(const TNewGameSettings& settings);
int32_t StartLoan(const TNewGameSettings& settings);

// Refuses a player or company name that is empty or blank: the player's
// own record and the company would show nothing where the name belongs.
TCommandResult CheckStartNames(const TNewGameSettings& settings);

// A new game. Returns false, changing nothing, when no location was chosen
// (after the notice "No start location") or a name is missing (after the
// notice of CheckStartNames), and false when the database could not be
// built. Runs the catch-up for a start year after 1980; the company's cash
// afterwards is the start cash.
bool StartNewGame(TWorld& world, const TNewGameSettings& settings, TWorldSource& source,
                  TGameSetupObserver& observer);

// The catch-up from 1981 to the start year the world's clock holds; the
// company's cash is held at the start cash every 10th week. Stops early only
// when the game ended on the way.
// The game is in the CatchUp phase while it runs and back in the
// Starting phase after it.
void RunCatchUp(TWorld& world, int64_t startCash, TGameSetupObserver& observer);

// Loads a saved game that was read and checked in full (ReadSaveToLoad, as
// the load dialog does) under its file name: the database is built, the
// world is set up for the record (SetUpForSavedGame with the saved game's
// level and company name: no world is generated), then the record replaces
// the tables, the saved inbox (when the save has one) the inbox, and one
// turn runs. Nothing is read again, and nothing of the start screen counts.
// Without a record (none was chosen): the notice "No file selected" and
// false; false too when the database could not be built.
bool LoadGame(TWorld& world, const std::string& name, const TSaveToLoad& save, TWorldSource& source,
              TGameSetupObserver& observer);

// Reads saved game `name` of the folder and loads it as above. Throws
// SaveGameError when the save fails its checks or its inbox file cannot be
// read; it is read in full first, so the running game, its clock and its
// inbox are then untouched. Without the file: the notice "No file selected"
// and false.
bool LoadGame(TWorld& world, const std::string& folder, const std::string& name,
              TWorldSource& source, TGameSetupObserver& observer);
