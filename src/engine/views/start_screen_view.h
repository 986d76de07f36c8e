#pragma once
// What the start screen shows of the player's new-game choices: the
// start-up points and the level word they earn, the start cash and loan
// previews, the game level's words, the start locations of the start year,
// and the state of the board-meeting box. Also the last names the start
// screen keeps in the program folder ("Namstart.txt"); the best score it
// shows ("hs.tmp") is read in final_score.h.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/new_game/new_game_sequence.h"

struct TStartScreenView {
    int32_t StartupPoints = 0;
    std::string LBL_level;
    std::string lbl_money;
    std::string Label25;
};

// The points, level word, cash and loan of the choices. The company value
// and the start year come from the settings; the research centre and the
// peripherals factory add to the loan but earn no points.
TStartScreenView StartScreenView(const TNewGameSettings& choices);

// The game level's word and its three-line description (level 1..3).
struct TGameLevelWords {
    std::string Label8;
    std::string Label10;
};
TGameLevelWords GameLevelWords(int32_t gameLevel);

// The company-value slider follows the game level: 3, 2 or 1.
int32_t CompanyValueOfLevel(int32_t gameLevel);

// The lines of the start-location list: the header, then each location
// available in the start year. Line i names LocationTable's row i.
std::vector<std::string> StartLocationLines(int32_t startYear);

// Why a chosen location left the list when the start year changed: the
// location (LocationTable's row) and the year it is offered from.
std::string StartLocationWithdrawnText(int32_t location);

// The desktop's line on the game's end while the start screen shows:
// "Game ends in : 50 year(s)     End Year :2030".
std::string GameEndsText(int32_t endYear, int32_t currentYear);

// The board meeting is offered only for a 1980 start: ticked and enabled
// then, unticked and disabled for any later year.
bool BoardMeetingOffered(int32_t startYear);

// The font colour of credit label k (0..4) one credits tick later: it
// brightens by 0x050505 inside its fade-in window and darkens again down to
// 0x414141 after it.
uint32_t NextCreditColour(uint32_t colour, int32_t creditsTick, int k);

// The credits counter one tick later: 0 after 80.
int32_t NextCreditsTick(int32_t creditsTick);

// The last player and company names; Found is false when the file is
// missing, and then the names are empty.
struct TStartNames {
    bool Found = false;
    std::string PlayerName;
    std::string CompanyName;
};
TStartNames LoadStartNames(const std::string& fileName);
// Writes the two lines; false when the file cannot be written (the old file
// is then kept whole).
bool SaveStartNames(const std::string& fileName, const TStartNames& names);
