#pragma once
// One game played from the start screen to a chosen year (or its end), on
// the real screens offscreen or headless through the core, with the same
// answers to the turn's screens, the same save and load half way, and the
// same desktop steps each week, so both end with the same saved game.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/new_game/new_game_sequence.h"
#include "ui_play/play_rules.h"

class QWidget;
class TForm_main;
struct TWorld;

struct TUiPlayOptions {
    uint64_t Seed = 1;
    int32_t StartYear = 1980; // 1980, 1985, 1990 or 1995
    int32_t UntilYear = 0;    // stop when this year begins; 0 = play to the end
    int32_t EndYear = 0;      // the year whose first turn ends the game; 0 = the program's
    std::string SavePath;     // the game saved here at the end, when set
    std::string ShotsDir;     // PNGs of the screens passed, when set
    std::string DataDir;      // the folder of data.zip; empty = the program folder
    // The play's program folder (its saves, start names and high score),
    // made if missing and kept after the play; it must hold nothing, so the
    // high score it ends with is the play's own. Empty = a temporary folder.
    std::string ProgramDir;
    bool Headless = false;
};

// What the play ended with.
struct TUiPlayResult {
    int64_t Weeks = 0; // Next Week presses (or headless turns)
    int32_t GamesReleased = 0;
    int32_t PlatformsReleased = 0;
    int32_t Employees = 0;
    int64_t Cash = 0;
    int64_t Score = 0;
    bool EndScreen = false;
    int32_t Year = 0; // the date the play stopped at
    int32_t Week = 0;
    double Seconds = 0;
    int64_t StepsDone = 0;    // the player's desktop steps carried out
    int64_t StepsRefused = 0; // and those refused or not possible
    std::vector<std::string> StepFailures;
    bool Saved = false;     // the half-way save and load ran
    int DriverFailures = 0; // controls the screen driver could not use
    std::string Error;      // set when the play could not go on
};

// The player's own steps on the desktop before each Next Week. This one, the
// passive player, takes none; the active player (TActiveDesktopSteps)
// overrides both, doing on the screens what it does through the commands
// headless.
class TDesktopSteps {
public:
    virtual ~TDesktopSteps() = default;
    virtual void OnScreens(TForm_main& /*desktop*/, TPlayRecord& /*record*/) {}
    virtual void Headless(TWorld& /*world*/, TRulesPlayerUi& /*player*/) {}
};

// The year the game is saved and loaded back in: half way between the start
// and the last year played.
int32_t MiddleYear(int32_t startYear, int32_t untilYear, int32_t endYear);

// The start screen's choices the play makes: its names, the year, the first
// location and the panel's other settings as the screen shows them.
TNewGameSettings UiPlaySettings(int32_t startYear);

TUiPlayResult PlayOnScreens(const TUiPlayOptions& options, TDesktopSteps& steps);
TUiPlayResult PlayHeadless(const TUiPlayOptions& options, TDesktopSteps& steps);

// A picture of a screen a desktop step passes, once per name, while a play
// on the screens takes pictures (--shots); nothing otherwise.
void ShotOfScreen(QWidget& screen, const std::string& name);

// The final line of counts (games and platforms released by the player's
// company, its staff and cash) taken from the world.
void CountTheGame(const TWorld& world, TUiPlayResult& result);
