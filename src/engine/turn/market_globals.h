#pragma once
// Globals that the weekly market steps share with the turn driver and the
// screens: the highest bit width on the market, the breaking news waiting to
// be shown, the answer of the publishing-offer screen, and the desktop's
// fourteen option check boxes that steer the turn.

#include <cstdint>
#include <string>

// The highest TPlatform.Bits of the platforms on the market. 8 at program
// start; only ever raised (a new or loaded game does not lower it).
extern int32_t TopPlatformBits;

// The breaking news that the turn shows at its end (with BreakingNewsPending
// of game_globals.h).
extern std::string BreakingNewsHeadline;
extern std::string BreakingNewsText;
// Stores the headline and text and sets BreakingNewsPending.
void SetBreakingNews(const std::string& headline, const std::string& text);

// The publishing-offer screen's answer: 1 when a deal was taken, and which
// (1 fixed sum, 2 a third of it and a share of the sales).
extern uint8_t PublishingOfferAccepted;
extern uint8_t PublishingOfferChoice;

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

// Puts the breaking news, the offer answer and the check boxes back to their
// start values; TopPlatformBits is left alone, as the game leaves it.
void ResetMarketGlobals();
