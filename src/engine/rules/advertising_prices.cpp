/*
 * Prices advertising campaigns and gives their length. For a platform on the market, AdRegionBase
 * sums the ticked regions offered that year, and PlatformCampaignPrice scales such a base by
 * medium, game level and year. The pre-release formulas stand apart and use neither regions nor
 * year.
 */
#include "engine/rules/advertising_prices.h"

const std::array<TAdRegion, AdRegionCount> AdRegions = {{{"USA", 80000},
                                                         {"Asia", 55000},
                                                         {"Scandinavia", 20000},
                                                         {"Germany", 40000},
                                                         {"France", 40000},
                                                         {"U.K.", 30000},
                                                         {"S. Europe", 30000},
                                                         {"E. Europe", 20000},
                                                         {"Russia", 35000}}};

namespace {

constexpr int32_t AdPriceBaseYear = 1960;
constexpr int32_t AdMediumDiscount = 1500;

bool ValidAdMedium(int32_t medium)
{
    return medium >= 0 && medium < PlatformAdMediumCount;
}

} // namespace

int32_t OfferedRegionCount(int32_t year)
{
    return year >= LateRegionsYear ? AdRegionCount : EarlyRegionCount;
}

TAdRegionTicks AllOfferedRegions(int32_t year)
{
    // Starts all false, so regions not yet offered stay unticked.
    TAdRegionTicks ticks{};
    for (int32_t r = 0; r < OfferedRegionCount(year); ++r)
        ticks[r] = true;
    return ticks;
}

int32_t AdRegionBase(const TAdRegionTicks& ticks, int32_t year)
{
    int32_t base = 0;
    for (int32_t r = 0; r < OfferedRegionCount(year); ++r)
        if (ticks[r])
            base += AdRegions[r].Price;
    return base;
}

int32_t AdRegionSet(const TAdRegionTicks& ticks, int32_t year)
{
    int32_t set = 0;
    for (int32_t r = 0; r < OfferedRegionCount(year); ++r)
        if (ticks[r])
            set |= 1 << r;
    // Ticking only USA and Germany (r = 0 and 3) gives 1 + 8 = 9.
    return set;
}

int32_t PlatformCampaignWeeks(int32_t medium)
{
    // Integer division pairs the media: 0 runs 4 weeks, 1 and 2 run 5, and 6 runs 7.
    return (medium + 1) / 2 + 4;
}

int32_t PlatformCampaignPrice(int32_t medium, int32_t base, int32_t gameLevel, int32_t year)
{
    if (base <= 0 || !ValidAdMedium(medium))
        return 0;
    // A 64-bit units keeps the products below in 64 bits. Medium 2, base 80000, level 1, year
    // 1990: p1 = 480000, p2 = 624000, and taking off 1500 * 9 gives 610500.
    const int64_t units = medium + 1;
    const int64_t p1 = 2 * units * gameLevel * base;
    const int64_t p2 = p1 + (year - AdPriceBaseYear) * p1 / 100;
    return static_cast<int32_t>(p2 - AdMediumDiscount * units * units);
}

int32_t PreReleaseCampaignPrice(int32_t medium, int32_t area)
{
    // Medium 0 costs nothing; medium 2 in area 1 costs 40000.
    return medium * AdvertisingPriceUnit * (area + 1);
}

int32_t PreReleaseCampaignWeeks(int32_t area)
{
    return (area + 1) * PreReleaseWeeksPerArea;
}
