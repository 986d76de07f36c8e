#pragma once
// The overview step of the platform wizard: the bundles sold with every
// unit (controller, casing, six applications, one game), what they cost and
// add to the score, the unit price, the bits, the design work and the
// platform score, and the games offered for bundling.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/platform_design.h"

struct TGameRun;
struct TWorld;
struct THwResearch;

// The eight lists of the bundle panel, in the order of their controls
// (MxComboBox1..MxComboBox8).
enum TBundleList : int {
    blController = 0,
    blCasing,
    blSpreadsheet,
    blWordProcessing,
    blDatabase,
    blPaint,
    blEmail,
    blBrowser,
};
inline constexpr int BundleListCount = 8;

// Entering the overview: no controller, no applications, a low-quality
// casing and no game; the secondary CPU and the sound chip are dropped when
// the board leaves them out; memory and board quality taken from the board.
void EnterPlatformOverview(TPlatformDesign& design);

// The items of a list as the overview offers them to the company: the
// in-house item shows the company's level, and is left out when the company
// cannot make the part (no peripherals centre, or the application not
// developed). 
std::vector<std::string> BundleListItems(const TWorld& world, int list);

// The bundle code of a list's item index (the in-house item gives 1).
uint8_t BundleCodeOfItem(int list, int itemIndex);
// Sets the list's code in the design.
void SetBundleCode(TPlatformDesign& design, int list, uint8_t code);
uint8_t BundleCode(const TPlatformDesign& design, int list);

// The box shown when the player chooses "None" in a list, header and text;
// empty for the casing, which has no "None".
struct TBundleNotice {
    std::string Header;
    std::string Text;
};
TBundleNotice NoBundleNotice(int list);

// The overview's weights: controller, casing and applications, by platform
// type (1 computer, 2 console) and year.
int32_t ControllerWeight(uint8_t platformType);
int32_t CasingWeight(uint8_t platformType, int32_t year);
int32_t ApplicationWeight(uint8_t platformType);

// Prices and scores of the bundles, written into the design.
void ComputeBundles(const TWorld& world, TPlatformDesign& design, int32_t year);

// ChipsPrice, BoardAndExtrasPrice and PlatformBits of the design; returns
// the chips' estimated price at release.
int32_t ComputeChipPricesAndBits(const TWorld& world, TPlatformDesign& design);

// The design work of the platform project.
int32_t EstimatePlatformWork(const TPlatformDesign& design, int32_t year);

// The full chip design score plus the bundles' scores, less 250.
int32_t ComputePlatformScore(const TWorld& world, TPlatformDesign& design, int32_t year);

// Everything the overview shows, named after its labels.
struct TPlatformOverviewView {
    std::string Label48; // graphics chip
    std::string Label49; // primary CPU
    std::string Label50; // sound chip
    std::string Label52; // secondary CPU
    std::string Label56; // current price for the platform
    std::string Label57; // estimated price at release
    std::string Label58; // bits
    std::string Label60; // bundled hardware
    std::string Label87; // bundled software
    std::string Label98; // motherboard and extra chips
    std::string Label62; // platform type
    std::string Label85; // platform score
    std::string Label91; // team
    std::string Label68; // weeks
    std::string Label93; // co-processor research line
    std::string Label94; // blitter research line
    std::string Label95; // vector chip research line
    bool ShowInternetLists = false;
};

// UpdatePlatformOverview: recomputes the bundles, prices, bits, work and
// score of the design and returns the texts.
TPlatformOverviewView UpdatePlatformOverview(const TWorld& world, TPlatformDesign& design,
                                             int32_t year);

// "Age: ..." of a researched extra chip, "Not developed" without one.
std::string ExtraChipResearchLine(const TGameRun& run, const THwResearch& research);

// Fills the two offered-games lists from the games of the last three years:
// the top games of any company (review score above 90, with a fee per unit)
// and the player's games (review score above 50, no fee). Each list holds at
// most 99 games; the rest of the entries are empty.
void FillBundleGameLists(const TWorld& world, TPlatformDesign& design, int32_t year);

// A grid row of an offered game: "title(platform)", stars, and the fee.
struct TBundleGameRow {
    std::string Game;
    std::string Rating;
    std::string Fee;
};
std::vector<TBundleGameRow> BundleGameRows(const TWorld& world,
                                           const std::array<TBundleGameEntry, BundleGameListSize>&
                                               list);
