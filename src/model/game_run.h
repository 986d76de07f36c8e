#pragma once
// What a game holds besides its tables. TGameRun is one game's clock, the
// turn's flags, the answers of the last screens, the screens' states and the
// inbox; a new game or a load starts from a fresh one. TProgramRun is what
// outlives a game: the player's settings and choices for the next game, the
// recruiter's last candidate, the highest bit width seen, the music track.
// Both live in the world (world.h); their start values are written here.

#include <cstdint>
#include <string>

#include "model/game_wizard_state.h"
#include "model/hiring_state.h"
#include "model/inbox_table.h"
#include "model/platform_design.h"
#include "model/project_screens_state.h"
#include "model/string_table.h"
#include "model/team_dialog_state.h"
#include "model/turn_popups_state.h"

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

// Where a game stands between its set-up and its ordinary weeks. The turn
// reads it to leave out what a simulated or a loaded week must not show.
enum class TGamePhase : uint8_t {
    Starting, // a new game until a turn announced the new company
    CatchUp,  // a new game simulating the years up to its start year
    Loading,  // a loaded game until the end of the first turn after the load
    Playing,  // every week after those
};

// A save's record file as the game wrote or loaded it: its name on disk
// and the CRC-32 line of its check file then. While the file still holds
// that, it is the game's own.
struct TSaveFileSeen {
    std::string Name;
    std::string Crc;
};

struct TGameRun {
    int32_t CurrentYear = 1980;
    int32_t CurrentWeek = 1; // 1..52
    TGamePhase Phase = TGamePhase::Starting;
    int32_t CatchUpTargetYear = 1980;
    // The game's own name, given when the company is founded and kept in
    // every save of the game: its autosave is named after it, so one game's
    // autosave never replaces another's.
    std::string GameName;
    // The record file this game's last "Save game" wrote: a later "Save
    // game" may write over that file while it holds what the game wrote, and
    // over no other game's save.
    TSaveFileSeen OwnSave;
    // The record file this game's last autosave in this run wrote: the next
    // autosave goes on writing over it while it holds what it wrote.
    TSaveFileSeen OwnAutoSave;
    // The record file this game was loaded from: the game's own earlier save
    // while it still holds that, so the game's next save under its name may
    // replace it.
    TSaveFileSeen LoadedSave;
    uint8_t FastForward = 0;     // 1 while fast forward runs
    uint8_t StopFastForward = 0; // 1 when the player or an event asked to stop
    int32_t BuildingBasePrice = 200000;
    uint8_t BigPanelFresh = 0;
    // Low 32 bits of the cash at the end of each turn; seen from the next
    // turn, the cash at its start, against which the desktop shows the
    // week's cash flow.
    int32_t TurnEndCash = 0;
    uint8_t PlatformStockShortage = 0; // a player platform's sales were cut for lack of stock

    // The breaking news that the turn shows at its end.
    uint8_t BreakingNewsPending = 0;
    std::string BreakingNewsHeadline;
    std::string BreakingNewsText;

    // The sort column and direction shared by the desktop's staff grids (the
    // members, the candidates and the publishing staff); the platform wizard's
    // chip grids share the direction.
    int32_t StaffSortColumn = 0;
    uint8_t GridSortAscending = 0;

    // The row most recently filled by AddReleaseRow.
    int32_t LastReleaseRow = 0;

    // Set when the program is to end (end of the game, bankruptcy, takeover,
    // the player replaced). The turn finishes its work and, when it returns,
    // asks the GameUi to quit; no further turn runs while it is set.
    uint8_t TerminateRequested = 0;
    // The game end has been shown in this game (the end screen comes once,
    // however many steps find the game over).
    uint8_t GameEndShown = 0;

    // Results of the player skill form, read by the player's set-up.
    int32_t PlayerStartAge = 30;
    int32_t PlayerSpecialSkill = 0;  // 0 programming .. 4 leadership
    int32_t PlayerKnownPlatform = 0; // index in Platforms; 0 when none was chosen

    TProjectScreensState ProjectScreens;
    TGamesShowState GamesShow;
    TLicenceOfferState LicenceOffer;
    StringTable Inbox = EmptyInbox();

    bool CatchingUp() const { return Phase == TGamePhase::CatchUp; }
    bool Loading() const { return Phase == TGamePhase::Loading; }
};

struct TProgramRun {
    int32_t EndYear = 2030;     // the first turn in this year or later ends the game
    uint8_t TurnInProgress = 0; // 1 while a weekly turn runs
    std::string SaveGameName;   // file name of the current save in the saves folder
    uint8_t ModChosen = 0;
    std::string ModExcludedPlatforms;
    std::string ModExcludedGenres;
    uint8_t VerboseLog = 0; // verbose logging switched on from the command line
    uint8_t MusicOn = 1;
    uint8_t DonationReminder = 1; // cleared when the donation marker file exists
    int32_t SessionPlayTime = 0;  // seconds played in this run
    int32_t StoredPlayTime = 0;   // seconds read from the play-time file
    // The folder of the play-time file "Vx3.tid"; empty means the program folder.
    std::string PlayTimeFolder;

    // The highest TPlatform.Bits of the platforms on the market. Only ever
    // raised (a new or loaded game does not lower it).
    int32_t TopPlatformBits = 8;
    TDesktopCheckBoxes DesktopCheckBoxes;
    // The person FindBestCandidate returned last; never returned twice in a row.
    int32_t LastBestCandidate = 0;
    // The turn bar's recorded cash change of the week and of the month.
    int32_t CashChange = 0;
    int32_t CashChangeTotal = 0;
    // The turns left until the product status window's "Try to Sell Engine"
    // may be used again; every turn the turn bar starts counts it down.
    int32_t EngineSaleWaitTurns = 0;
    uint8_t MusicTrack = 0; // the number 0..4 of the next music track
    // The language chosen on the options screen: "English" at start, emptied
    // by its "Cancel". Nothing loads a translation; the choice is only kept.
    std::string UiLanguage = "English";

    TTeamDialogState TeamDialogs;
    THiringState Hiring;
    TGameWizardState GameWizard;
    TPlatformDesign PlatformDesign;
};

// Flips the sort direction shared by the staff and chip grids; true when it
// now sorts ascending.
bool FlipGridSortDirection(TGameRun& run);
