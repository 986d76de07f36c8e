#include "model/program_run.h"

#include "model/world.h"

namespace {
TGameRun& Run()
{
    return World().Run;
}
TProgramRun& Program()
{
    return World().Program;
}
} // namespace

int32_t& CurrentYear = Run().CurrentYear;
int32_t& CurrentWeek = Run().CurrentWeek;
uint8_t& CatchUpMode = Run().CatchUpMode;
int32_t& CatchUpTargetYear = Run().CatchUpTargetYear;
uint8_t& FastForward = Run().FastForward;
uint8_t& StopFastForward = Run().StopFastForward;
uint8_t& FirstTurn = Run().FirstTurn;
uint8_t& BreakingNewsPending = Run().BreakingNewsPending;
uint8_t& LoadingGame = Run().LoadingGame;
int32_t& BuildingBasePrice = Run().BuildingBasePrice;
uint8_t& BigPanelFresh = Run().BigPanelFresh;
int32_t& StaffSortColumn = Run().StaffSortColumn;
uint8_t& GridSortAscending = Run().GridSortAscending;
int32_t& TurnEndCash = Run().TurnEndCash;
int32_t& TurnStartCash = Run().TurnEndCash;
uint8_t& PlatformStockShortage = Run().PlatformStockShortage;
std::string& BreakingNewsHeadline = Run().BreakingNewsHeadline;
std::string& BreakingNewsText = Run().BreakingNewsText;
int32_t& LastReleaseRow = Run().LastReleaseRow;
uint8_t& TerminateRequested = Run().TerminateRequested;
uint8_t& GameEndShown = Run().GameEndShown;
int32_t& PlayerStartAge = Run().PlayerStartAge;
int32_t& PlayerSpecialSkill = Run().PlayerSpecialSkill;
int32_t& PlayerKnownPlatform = Run().PlayerKnownPlatform;
TProjectScreensState& ProjectScreens = Run().ProjectScreens;
TGamesShowState& GamesShow = Run().GamesShow;
TLicenceOfferState& LicenceOffer = Run().LicenceOffer;

int32_t& EndYear = Program().EndYear;
uint8_t& TurnInProgress = Program().TurnInProgress;
std::string& SaveGameName = Program().SaveGameName;
uint8_t& ModChosen = Program().ModChosen;
std::string& ModExcludedPlatforms = Program().ModExcludedPlatforms;
std::string& ModExcludedGenres = Program().ModExcludedGenres;
uint8_t& VerboseLog = Program().VerboseLog;
uint8_t& MusicOn = Program().MusicOn;
uint8_t& DonationReminder = Program().DonationReminder;
int32_t& SessionPlayTime = Program().SessionPlayTime;
int32_t& StoredPlayTime = Program().StoredPlayTime;
std::string& PlayTimeFolder = Program().PlayTimeFolder;
int32_t& TopPlatformBits = Program().TopPlatformBits;
TDesktopCheckBoxes& DesktopCheckBoxes = Program().DesktopCheckBoxes;
int32_t& LastBestCandidate = Program().LastBestCandidate;
int32_t& CashChange = Program().CashChange;
int32_t& CashChangeTotal = Program().CashChangeTotal;
int32_t& EngineSaleWaitTurns = Program().EngineSaleWaitTurns;
uint8_t& MusicTrack = Program().MusicTrack;
std::string& UiLanguage = Program().UiLanguage;
int32_t& NewGameStartYear = Program().NewGameStartYear;
TTeamDialogState& TeamDialogs = Program().TeamDialogs;
THiringState& Hiring = Program().Hiring;
TGameWizardState& GameWizard = Program().GameWizard;

void ResetGameRun()
{
    Run() = TGameRun{};
}

void ResetProgramRun()
{
    Run() = TGameRun{};
    Program() = TProgramRun{};
}

bool FlipGridSortDirection()
{
    GridSortAscending = GridSortAscending ? 0 : 1;
    return GridSortAscending != 0;
}
