#include "engine/views/advertising_view.h"

#include "model/code_sets.h"
#include "model/game_constants.h"
#include "model/game_globals.h"
#include "model/rules/name_lookups.h"
#include "model/world.h"

const std::array<std::string_view, PlatformAdMediumCount> PlatformAdMediumNames = {
    "Posters", "Billboards", "Magazines", "Radio", "Newspapers ", "Movie_theatre", "TV"};

const std::array<TAdRegion, AdRegionCount> AdRegions = {{{"USA", 80000},
                                                         {"Asia", 55000},
                                                         {"Scandinavia", 20000},
                                                         {"Germany", 40000},
                                                         {"France", 40000},
                                                         {"U.K.", 30000},
                                                         {"S. Europe", 30000},
                                                         {"E. Europe", 20000},
                                                         {"Russia", 35000}}};

const std::array<std::string_view, PreReleaseAreaCount> PreReleaseAreaNames = {
    "National", "continent", "World wide"};

namespace {

constexpr int32_t PriceBaseYear = 1960;
constexpr int32_t MediumDiscount = 1500;

bool ValidMedium(int32_t medium)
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
    return set;
}

int32_t PlatformCampaignWeeks(int32_t medium)
{
    return (medium + 1) / 2 + 4;
}

int32_t PlatformCampaignPrice(int32_t medium, int32_t base, int32_t gameLevel, int32_t year)
{
    if (base <= 0 || !ValidMedium(medium))
        return 0;
    const int64_t units = medium + 1;
    const int64_t p1 = 2 * units * gameLevel * base;
    const int64_t p2 = p1 + (year - PriceBaseYear) * p1 / 100;
    return static_cast<int32_t>(p2 - MediumDiscount * units * units);
}

TPlatformAdvertisingView PlatformAdvertisingView(const TWorld& world, int32_t platform, int32_t row,
                                                 int32_t medium, const TAdRegionTicks& ticks)
{
    TPlatformAdvertisingView view;
    if (row == 0)
        view.Label8 = PlatformNameOf(world, platform);
    view.dxCheckbox8 = view.dxCheckbox9 = CurrentYear >= LateRegionsYear;
    view.Price = PlatformCampaignPrice(medium, AdRegionBase(ticks, CurrentYear),
                                       world.GameState.GameLevel, CurrentYear);
    view.LBL_cost = std::to_string(view.Price);
    view.BMPButton2 = view.Price > 0;
    return view;
}

int32_t PreReleaseCampaignPrice(int32_t medium, int32_t area)
{
    return medium * AdvertisingPriceUnit * (area + 1);
}

int32_t PreReleaseCampaignWeeks(int32_t area)
{
    return (area + 1) * PreReleaseWeeksPerArea;
}

void CampaignStateText(int32_t weeks, std::string& text)
{
    if (weeks > 0)
        text = "(In progress)";
    else if (weeks == 0)
        text = "(Ready)";
}

TPreReleaseAdvertisingView PreReleaseAdvertisingView(const TWorld& world, int32_t project)
{
    TPreReleaseAdvertisingView view;
    const bool valid = TProjectTable::InRange(project) && !world.Projects[project].Name.Empty() &&
                       world.Projects[project].Kind == pkPlatform &&
                       world.Projects[project].SubKind == psNew;
    if (valid)
        view.Label8 = world.Projects[project].Name.Str();
    for (int32_t medium = 1; medium <= PlatformAdMediumCount; ++medium) {
        TPreReleaseMedium& entry = view.Media[medium - 1];
        entry.Caption = AdvertisingMediumCaptions[medium];
        const int32_t weeks = valid ? world.Projects[project].CampaignWeeks[medium] : 0;
        entry.Enabled = valid && weeks == 0;
        CampaignStateText(weeks, entry.State);
    }
    return view;
}
