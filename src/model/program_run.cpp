#include "model/program_run.h"

#include "model/game_wizard_state.h"
#include "model/project_screens_state.h"
#include "model/rules/inbox.h"
#include "model/hiring_state.h"
#include "model/team_dialog_state.h"
#include "model/turn_popups_state.h"

// The globals named in game_globals.h.
int32_t CurrentYear;
int32_t CurrentWeek;
int32_t EndYear;
uint8_t CatchUpMode;
int32_t CatchUpTargetYear;
uint8_t FastForward;
uint8_t StopFastForward;
uint8_t TurnInProgress;
uint8_t FirstTurn;
uint8_t BreakingNewsPending;
uint8_t LoadingGame;
std::string SaveGameName;
uint8_t ModChosen;
std::string ModExcludedPlatforms;
std::string ModExcludedGenres;
uint8_t VerboseLog;
uint8_t MusicOn;
uint8_t DonationReminder;
int32_t BuildingBasePrice;
uint8_t BigPanelFresh;
int32_t StaffSortColumn;
uint8_t GridSortAscending;
int32_t TurnEndCash;
int32_t& TurnStartCash = TurnEndCash;
int32_t CashChange;
int32_t CashChangeTotal;
uint8_t DialogBoxAnswer;
int32_t SessionPlayTime;
int32_t StoredPlayTime;
uint8_t PlatformStockShortage;

// The run-scoped values of program_run.h.
int32_t TopPlatformBits;
std::string BreakingNewsHeadline;
std::string BreakingNewsText;
uint8_t PublishingOfferAccepted;
uint8_t PublishingOfferChoice;
TDesktopCheckBoxes DesktopCheckBoxes;
int32_t LastBestCandidate;
int32_t EngineSaleWaitTurns;
int32_t LastReleaseRow;
uint8_t MusicTrack;
uint8_t TerminateRequested;
uint8_t GameEndShown;
std::string PlayTimeFolder;
std::string UiLanguage;
int32_t PlayerStartAge;
int32_t PlayerSpecialSkill;
int32_t PlayerKnownPlatform;
int32_t NewGameStartYear;
TGameWizardState GameWizard;
TGamesShowState GamesShow;
TLicenceOfferState LicenceOffer;

void ResetGameRun()
{
    CurrentYear = 1980;
    CurrentWeek = 1;
    CatchUpMode = 0;
    CatchUpTargetYear = 1980;
    FastForward = 0;
    StopFastForward = 0;
    FirstTurn = 1;
    BreakingNewsPending = 0;
    BreakingNewsHeadline.clear();
    BreakingNewsText.clear();
    LoadingGame = 0;
    BuildingBasePrice = 200000;
    BigPanelFresh = 0;
    StaffSortColumn = 0;
    GridSortAscending = 0;
    TurnEndCash = 0;
    DialogBoxAnswer = 0;
    PlatformStockShortage = 0;
    PublishingOfferAccepted = 0;
    PublishingOfferChoice = 0;
    LastReleaseRow = 0;
    TerminateRequested = 0;
    GameEndShown = 0;
    PlayerStartAge = 30;
    PlayerSpecialSkill = 0;
    PlayerKnownPlatform = 0;
    ResetInbox();
    ResetProjectScreens();
    ResetTurnPopups();
}

void ResetProgramRun()
{
    ResetGameRun();
    EndYear = 2030;
    TurnInProgress = 0;
    SaveGameName.clear();
    ModChosen = 0;
    ModExcludedPlatforms.clear();
    ModExcludedGenres.clear();
    VerboseLog = 0;
    MusicOn = 1;
    DonationReminder = 1;
    SessionPlayTime = 0;
    StoredPlayTime = 0;
    TopPlatformBits = 8;
    DesktopCheckBoxes = TDesktopCheckBoxes{};
    LastBestCandidate = 0;
    CashChange = 0;
    CashChangeTotal = 0;
    EngineSaleWaitTurns = 0;
    MusicTrack = 0;
    PlayTimeFolder.clear();
    UiLanguage = "English";
    NewGameStartYear = 1980;
    ResetTeamDialogs();
    ResetHiringState();
    ResetGameWizardState();
}

namespace {
// Gives every value above its start value before main() runs; the
// definitions are in this file, so they are constructed by then.
const bool programRunInitialised = (ResetProgramRun(), true);
} // namespace

bool FlipGridSortDirection()
{
    GridSortAscending = GridSortAscending ? 0 : 1;
    return GridSortAscending != 0;
}
