#pragma once
// The game clock and the flags shared by the turn, the rules and every
// screen, under their old global names: each is bound to its field in the
// program's world (TGameRun and TProgramRun in game_run.h).

#include <cstdint>
#include <string>

extern int32_t& CurrentYear;       // the current year
extern int32_t& CurrentWeek;       // the current week, 1..52
extern int32_t& EndYear;           // the first turn in this year or later ends the game
extern uint8_t& CatchUpMode;       // 1 while simulating up to the chosen start year
extern int32_t& CatchUpTargetYear; // the start year that catch-up runs to
extern uint8_t& FastForward;       // 1 while fast forward runs
extern uint8_t& StopFastForward;   // 1 when the player or an event asked to stop
extern uint8_t& TurnInProgress;    // 1 while a weekly turn runs
extern uint8_t& FirstTurn;         // 1 until the first turn showed the new-company news
extern uint8_t& BreakingNewsPending;
extern uint8_t& LoadingGame;      // 1 from loading a save to the first turn after it
extern std::string& SaveGameName; // file name of the current save in the saves folder
extern uint8_t& ModChosen;
extern std::string& ModExcludedPlatforms;
extern std::string& ModExcludedGenres;
extern uint8_t& VerboseLog; // verbose logging switched on from the command line
extern uint8_t& MusicOn;
extern uint8_t& DonationReminder; // cleared when the donation marker file exists
extern int32_t& BuildingBasePrice;
extern uint8_t& BigPanelFresh;
extern int32_t& TurnEndCash; // low 32 bits of the cash at the end of each turn
// The same figure seen from the next turn: the cash at the start of the turn,
// against which the desktop shows the week's cash flow.
extern int32_t& TurnStartCash;
extern int32_t& CashChange;
extern int32_t& CashChangeTotal;
extern int32_t& SessionPlayTime;       // seconds played in this run
extern int32_t& StoredPlayTime;        // seconds read from the play-time file
extern uint8_t& PlatformStockShortage; // a player platform's sales were cut for lack of stock

// A date as a week count, so dates compare and subtract as integers.
constexpr int32_t WeekCount(int32_t year, int32_t week)
{
    return year * 52 + week;
}
