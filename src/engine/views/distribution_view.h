#pragma once
// The distribution screen without its window: the release cost and the
// publisher's share of the sales for the market regions ticked, and the
// market state and forecast per region the main desktop shows.

#include <array>
#include <cstdint>
#include <string>

struct TWorld;

// "Select all": every region offered this year.
uint16_t SelectAllRegions(int32_t year);

struct TDistributionView {
    std::string Label2; // the game's title
    // Boxes for regions 8 and 9 show from 1990 on.
    bool EasternBoxesVisible = false;
    uint16_t Ticked = 0;     // the boxes ticked once regions not offered are cleared
    std::string Label6;      // the cost
    std::string LBL_Procent; // the share
    // What the share is made of, under it: the publisher's share from the
    // deal and what each region ticked adds.
    std::string ShareNote;
    bool BMPButton1Enabled = false;
    // The desktop's market state per region (under "Sales") and forecast
    // (under "Future prognosis"), regions 1..9 in order.
    std::array<std::string, 9> StateLabels;
    std::array<std::string, 9> PrognosisLabels;
};
// The names of those labels, on the desktop and on the distribution screen.
inline constexpr std::array<const char*, 9> StateLabelNames = {"LBL_world_state_USA",
                                                               "LBL_world_state_Jap",
                                                               "LBL_world_state_EU",
                                                               "Label36",
                                                               "Label144",
                                                               "Label145",
                                                               "Label149",
                                                               "Label150",
                                                               "Label151"};
inline constexpr std::array<const char*, 9> PrognosisLabelNames = {
    "Label269", "Label270", "Label271", "Label281", "Label282",
    "Label283", "Label284", "Label287", "Label288"};
TDistributionView DistributionView(const TWorld& world, int32_t slot, uint16_t ticked);

// The notice after a release is paid.
std::string ReleaseDetailsText(const std::string& title, int32_t cost, int32_t share);
