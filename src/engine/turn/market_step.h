#pragma once
// The world-market rules the weekly turn runs inline: what players expect of
// each base genre, the player's platform advertising, the split of the
// hardware market between computers, consoles and handhelds, the image of
// the player's hardware, the demand for replacement hardware and its trend
// curve, piracy and the units still in use, the release of platforms in
// their release week and the weekly ageing of the platforms on the market.
//
// Each function is one step of the turn; the turn decides the week in which
// it runs, except UpdateMarketUpkeep, which applies the week conditions of
// its three parts itself.

#include <cstdint>
#include <string_view>

struct TWorld;

// With a platform number: raises TopPlatformBits to the platform's bit width
// when that is higher, and says whether it did. With 0: the same for every
// named platform on the market (the highest wins).
bool UpdateTopPlatformBits(TWorld& world, int32_t platform);

// The bit width of a platform name in the table of known platforms (matched
// trimmed and without regard to case), or 0 when the name is not there.
int32_t KnownPlatformBits(std::string_view name);

// The market upkeep before the turn's guard: the base-genre expectation
// decay in weeks divisible by 20, the advertising countdown of the player's
// platforms every week, and the market split in even weeks.
void UpdateMarketUpkeep(TWorld& world);
void DecayGenreExpectations(TWorld& world);
void CountDownPlatformAdvertising(TWorld& world);
void UpdateMarketSplit(TWorld& world);

// Each region's image of the player's hardware back into 10..100.
void ClampHardwareImage(TWorld& world);

// Pent-up replacement demand and the cost-reduction caps of platforms and
// platform tasks.
void UpdateReplacementDemand(TWorld& world);
// The share of sold units still in use of platforms long on the market.
void UpdateStillInUse(TWorld& world);
// Piracy rising on platforms on the market, and now and then a crackdown.
void UpdatePiracy(TWorld& world);
// The demand label and the 104-week hardware replacement trend.
void UpdateReplacementTrend(TWorld& world);

// The platforms whose release week has come go on the market (bit width,
// news, the reaction of older platforms); then every platform on the market
// ages by a week.
void ReleaseAndAgePlatforms(TWorld& world);
