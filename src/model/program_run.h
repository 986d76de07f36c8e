#pragma once
// The run values of the program's world under their old global names: each
// is bound to its field in World().Run (one game) or World().Program (what
// outlives a game); game_run.h describes them and holds their start values.

#include <cstdint>
#include <string>

#include "model/game_globals.h"
#include "model/game_run.h"

extern int32_t& TopPlatformBits;
extern std::string& BreakingNewsHeadline;
extern std::string& BreakingNewsText;
extern int32_t& StaffSortColumn;
extern uint8_t& GridSortAscending;
// Flips the shared direction; true when it now sorts ascending.
bool FlipGridSortDirection();
extern TDesktopCheckBoxes& DesktopCheckBoxes;
extern int32_t& LastBestCandidate;
extern int32_t& EngineSaleWaitTurns;
extern int32_t& LastReleaseRow;
extern uint8_t& MusicTrack;
extern uint8_t& TerminateRequested;
extern uint8_t& GameEndShown;
extern std::string& PlayTimeFolder;
extern int32_t& PlayerStartAge;
extern int32_t& PlayerSpecialSkill;
extern int32_t& PlayerKnownPlatform;
extern std::string& UiLanguage;
extern int32_t& NewGameStartYear;

// A fresh TGameRun for the program's world: the clock, the turn's flags and
// answers, the breaking news, the last release row, the end of the game, the
// player skill results, the screens' states of one game and the inbox. A new
// game and a load call it before they set anything up.
void ResetGameRun();

// A fresh TGameRun and TProgramRun for the program's world; the tables are
// left alone. The headless game and every test fixture start from here; the
// program itself starts with these values.
void ResetProgramRun();
