#pragma once
// What the desktop's company block, market displays, news line and warning
// line show, computed from the world with the texts already formatted.
// Fields carry the names of the desktop's controls; colours are 0x00BBGGRR.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/views/desktop_view.h"

class StringTable;

struct TWorld;

inline constexpr uint32_t CashPositiveColour = 0x00FF00;
inline constexpr uint32_t CashNegativeColour = 0x0000FF;
inline constexpr uint32_t ComputerShareColour = 0x00FFFF;
inline constexpr uint32_t ConsoleShareColour = 0x0000FF;
inline constexpr uint32_t MarketChartBackground = 0x383838;

// The hardware demand graph: bar i (1..103) is a vertical line at
// x = i + 4 from the base line down to DemandBarTop[i - 1].
inline constexpr int DemandBarCount = 103;
inline constexpr int DemandGraphBase = 45;

// Where a click on the warning line leads.
enum TWarningTarget : int {
    wtNone = 0,
    wtStaff = 1,
    wtBank = 2,
    wtBuildings = 3,
    wtProduction = 4
};

struct TWarningLineView {
    std::string Caption;
    std::string Hint;
    int Tag = wtNone;
    bool Enabled = false;
};

// The company block: week, company, cash, the unpaid tax link and the
// shell's "Game ends in : ..." line (Label300).
struct TStatusPanelView {
    std::string Label300;
    std::string url1;
    std::string Label47;
    std::string Label48;
    std::string Label49;
    uint32_t Label49Colour = CashPositiveColour;
};

// The navigation: building buttons, enabled while their building exists,
// and the free storage and office places.
struct TNavigationView {
    bool BMPButton8Enabled = false;  // Hardware
    bool BMPButton9Enabled = true;   // Warehouse
    bool BMPButton10Enabled = false; // Research
    bool BMPButton11Enabled = false; // Peripherals
    bool BMPButton12Enabled = false; // Publisher (and BMPButtonlong1)
    std::string LBL_storage;
    std::string LBL_offices;
};

// The market displays (the TV widget repeats some of them), the news line
// and the warning line.
struct TMarketView {
    // The market share pie (Series1 of Chart1) and its two bars.
    int32_t ComputerShare = 0;
    int32_t ConsoleShare = 0;

    // The two region rows of 1990 and later: the region's name and the
    // status word of its demand ("-" before the turn wrote one).
    bool EasternRegionRowsVisible = false;
    std::string Label150;
    std::string Label151;

    // Software demand of the season, the most popular genres and the
    // graph's "same week" label.
    int32_t Qbar_MonthDemand = 0;
    std::vector<std::string> ListBox5;
    std::string Label22;

    // Hardware demand: the y the bars reach, and the twelve monthly bars
    // (QProgressBar3..QProgressBar14).
    std::array<int32_t, DemandBarCount> DemandBarTop{};
    std::array<int32_t, 12> MonthBars{};

    std::string URLtransparantLabel56; // the news line
    TWarningLineView URLtransparantLabel57;
};

// The inbox links of the lower left: the unread count, a link enabled only
// with unread mail, and the inbox link's caption.
struct TInboxCounterView {
    std::string URLtransparantLabel54 = "No new mails";
    bool URLtransparantLabel54Enabled = false;
    std::string InboxLabel = "Inbox (0)";
};

struct TDesktopStatusView {
    TStatusPanelView StatusPanel;
    TNavigationView Navigation;
    TMarketView Market;
    TTurnBarView TurnBar;
    TInboxCounterView Inbox;
};

TDesktopStatusView DesktopStatusView(const TWorld& world);

// The counter of the inbox table's unread mails (read cell exactly "NO").
TInboxCounterView InboxCounterView(const StringTable& inbox);

// The news line: the last of its tests that holds wins.
std::string NewsLine(const TWorld& world);
// The warning line: the last of its tests that holds wins.
TWarningLineView WarningLine(const TWorld& world);

// The question asked before the unpaid tax is paid.
std::string UnpaidTaxQuestion(const TWorld& world);
