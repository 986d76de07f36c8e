/*
 * Holds the game clock and the flags shared across the program, and sets them to their start
 * values once during static initialisation. ResetGameGlobals can restore the same state later.
 */
#include "model/game_globals.h"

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
std::string ChosenSaveName;
uint8_t ModChosen;
std::string ModExcludedPlatforms;
std::string ModExcludedGenres;
uint8_t VerboseLog;
uint8_t MusicOn;
uint8_t DonationReminder;
int32_t BuildingBasePrice;
uint8_t BigPanelFresh;
int32_t TurnEndCash;
// An alias of TurnEndCash, so one turn's closing figure is the next one's opening figure without a
// copy.
int32_t& TurnStartCash = TurnEndCash;
int32_t CashChange;
int32_t CashChangeTotal;
uint8_t DialogBoxAnswer;
int32_t SessionPlayTime;
int32_t StoredPlayTime;
uint8_t PlatformStockShortage;

// Resets settings and play times along with the game's own state, so a later call also drops
// MusicOn, VerboseLog and StoredPlayTime.
void ResetGameGlobals()
{
    CurrentYear = 1980;
    CurrentWeek = 1;
    EndYear = 2030;
    CatchUpMode = 0;
    CatchUpTargetYear = 1980;
    FastForward = 0;
    StopFastForward = 0;
    TurnInProgress = 0;
    FirstTurn = 1;
    BreakingNewsPending = 0;
    LoadingGame = 0;
    SaveGameName.clear();
    ChosenSaveName.clear();
    ModChosen = 0;
    ModExcludedPlatforms.clear();
    ModExcludedGenres.clear();
    VerboseLog = 0;
    MusicOn = 1;
    DonationReminder = 1;
    BuildingBasePrice = 200000;
    BigPanelFresh = 0;
    // Clears TurnStartCash too, being the same variable.
    TurnEndCash = 0;
    CashChange = 0;
    CashChangeTotal = 0;
    DialogBoxAnswer = 0;
    SessionPlayTime = 0;
    StoredPlayTime = 0;
    PlatformStockShortage = 0;
}

namespace {
// Gives the globals their start values before main() runs.
const bool globalsInitialised = (ResetGameGlobals(), true);
}
