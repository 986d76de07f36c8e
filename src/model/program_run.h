#pragma once
// The state of one program run, in one place: the clock and flags of
// game_globals.h, the answers of the last screens, the values the turn
// steps keep between weeks, the inbox, and the values that outlive a single
// game (the recruiter's last candidate, the highest bit width seen, the
// music track). Everything here is reset by the two functions at the end.

#include <cstdint>
#include <string>

#include "model/game_globals.h"

// The highest TPlatform.Bits of the platforms on the market. 8 at program
// start; only ever raised (a new or loaded game does not lower it).
extern int32_t TopPlatformBits;

// The breaking news that the turn shows at its end (with BreakingNewsPending).
extern std::string BreakingNewsHeadline;
extern std::string BreakingNewsText;

// The publishing-offer screen's answer: 1 when a deal was taken, and which
// (1 fixed sum, 2 a third of it and a share of the sales).
extern uint8_t PublishingOfferAccepted;
extern uint8_t PublishingOfferChoice;

// The sort column and direction shared by the desktop's staff grids (the
// members, the candidates and the publishing staff); the platform wizard's
// chip grids share the direction.
extern int32_t StaffSortColumn;
extern uint8_t GridSortAscending;
// Flips the shared direction; true when it now sorts ascending.
bool FlipGridSortDirection();

// The desktop's option check boxes, in the order of the check-box
// configuration file. The steps read them here; the desktop writes them.
struct TDesktopCheckBoxes {
    bool Chk_autosave = false;              // "Auto Save"
    bool chk_inbox_prod_stopped = true;     // "Mail on production stop"
    bool Chk_inbox_SW = true;               // "Mail on software news"
    bool Chk_inbox_HW = true;               // "Mail on Hardware news"
    bool chk_inbox_Emp = true;              // "Mail on Employee  wage change"
    bool chk_inbox_half_year = false;       // "DELETE mail older than One year"
    bool chk_box_publisher_deals = true;    // "Mail Publisher deals start/finish"
    bool chk_refresh = true;                // "Auto Refresh"
    bool ChkEvent_hardware = false;         // "New hardware finished"
    bool chkEvent_HardwareResearch = false; // "Hardware research finished"
    bool chkEvent_warehouse = false;        // "Warehouse full"
    bool chkEvent_engine = false;           // "Engine Development/support Finished"
    bool chkEvent_software = false;         // "New Game development Finished"
    bool ChkEvent_Employee = false;         // "Employee changes"
};
extern TDesktopCheckBoxes DesktopCheckBoxes;

// The person FindBestCandidate returned last (0 at start); never returned
// twice in a row. Kept from game to game.
extern int32_t LastBestCandidate;

// The turns left until the product status window's "Try to Sell Engine"
// (its but_try_sell button) may be used again; every turn the turn bar
// starts counts it down.
extern int32_t EngineSaleWaitTurns;

// The row most recently filled by AddReleaseRow.
extern int32_t LastReleaseRow;

// The number 0..4 of the next music track; 0 at start.
extern uint8_t MusicTrack;

// Set when the program is to end (end of the game, bankruptcy, takeover,
// the player replaced). The turn finishes its work and, when it returns,
// asks the GameUi to quit; no further turn runs while it is set.
extern uint8_t TerminateRequested;
// The game end has been shown in this game (the end screen comes once,
// however many steps find the game over).
extern uint8_t GameEndShown;

// The folder of the play-time file "Vx3.tid"; empty means the program folder.
extern std::string PlayTimeFolder;

// Results of the player skill form, read by the player's set-up.
extern int32_t PlayerStartAge;
extern int32_t PlayerSpecialSkill;  // 0 programming .. 4 leadership
extern int32_t PlayerKnownPlatform; // index in Platforms; 0 when none was chosen

// The language chosen on the options screen: "English" at start, emptied by
// its "Cancel". Nothing loads a translation; the choice is only kept.
extern std::string UiLanguage;

// The start year chosen for the next new game.
extern int32_t NewGameStartYear;

// Puts back everything that belongs to one game: the clock, the turn's flags
// and answers, the breaking news, the last release row, the end of the game,
// the player skill results and the inbox. A new game and a load call it
// before they set anything up. What the player chose before the game starts
// (the save name, the MOD, the start year) and the values below are kept.
void ResetGameRun();

// A fresh program run: ResetGameRun plus the values that outlive a game and
// are otherwise only set once per run - the recruiter's last candidate, the
// turn bar's recorded cash and month total, the highest bit width, the music track, the game wizard's state, the
// command-line and desktop settings, the play time and the save and MOD
// choices. The headless game and every test fixture start from here; the
// program itself starts with these values.
void ResetProgramRun();
