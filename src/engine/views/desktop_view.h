#pragma once
// What the main desktop shows of the game, computed from the world with the
// texts already formatted. Fields carry the names of the desktop's controls;
// the desktop copies them into its controls when it refreshes. An empty
// caption means nothing was recorded yet: the control keeps its own (the
// turn bar's figures read "0" instead).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TWorld;

// Font colours as 0x00BBGGRR values.
inline constexpr uint32_t CashChangeZeroColour = 0x808080;
inline constexpr uint32_t CashChangeLossColour = 0x0000FF;
inline constexpr uint32_t CashChangeGainColour = 0x00FF00;
inline constexpr uint32_t CashChangeCatchUpGainColour = 0xFFFFFF;

struct TColouredLabelView {
    std::string Caption;
    uint32_t FontColour = CashChangeZeroColour;
};

struct TLabelView {
    std::string Caption;
    bool Visible = false;
};

// Turn bar: the cash change of the week, the running month and the year.
struct TTurnBarView {
    TColouredLabelView LBL_fin_change_1;
    TColouredLabelView LBL_fin_change_2;
    TColouredLabelView LBL_fin_change_3;
};

struct TDesktopView {
    // Shown while the Christmas sales run, with the weeks they have left.
    TLabelView Label_christmas;
    // The replacement demand in per cent.
    std::string Label23;

    // Status words of the regions (kept from the last even week) and their
    // outlook words; regions 8 and 9 are shown from 1990 only.
    std::string LBL_world_state_USA, LBL_world_state_Jap, LBL_world_state_EU;
    std::string Label36, Label144, Label145, Label149;
    TLabelView Label150, Label151;
    std::string Label269, Label270, Label271, Label281, Label282, Label283, Label284;
    TLabelView Label287, Label288;

    // The five best platforms by market rank; "#" for an empty place.
    std::array<std::string, 5> ListBox3;

    // The news ticker's lines; the desktop reloads them when a turn ends.
    std::vector<std::string> Newsmemo;
};

TDesktopView DesktopView(const TWorld& world);
TTurnBarView TurnBarView(const TWorld& world);

// The status word of a demand level: "Very good", "Good", "OK", "Bad" or
// "Very Bad".
const char* DemandStatusWord(int demand);
// The outlook word of a region (1..9) from its demand and economic state.
const char* OutlookWord(int32_t region, int32_t demand, int32_t state);
// This year's news items (software, hardware, financial), one line each.
std::vector<std::string> NewsTickerLines(const TWorld& world);
