/*
 * Fills the display structs of the two advertising screens from the world, which it only reads.
 * The screen for a platform on the market is built around a single price, while the pre-release
 * screen loops over the media and hands each one's campaign weeks to CampaignStateText for its
 * wording.
 */
#include "engine/views/advertising_view.h"

#include "model/code_sets.h"
#include "model/game_constants.h"
#include "model/rules/name_lookups.h"
#include "model/world.h"

const std::array<std::string_view, PlatformAdMediumCount> PlatformAdMediumNames = {
    "Posters", "Billboards", "Magazines", "Radio", "Newspapers ", "Movie_theatre", "TV"};

const std::array<std::string_view, PreReleaseAreaCount> PreReleaseAreaNames = {
    "National", "continent", "World wide"};

TPlatformAdvertisingView PlatformAdvertisingView(const TWorld& world, int32_t platform, int32_t row,
                                                 int32_t medium, const TAdRegionTicks& ticks)
{
    TPlatformAdvertisingView view;
    if (row == 0)
        view.Label8 = PlatformNameOf(world, platform);
    view.dxCheckbox8 = view.dxCheckbox9 = world.Run.CurrentYear >= LateRegionsYear;
    view.Price = PlatformCampaignPrice(medium, AdRegionBase(ticks, world.Run.CurrentYear),
                                       world.GameState.GameLevel, world.Run.CurrentYear);
    view.LBL_cost = std::to_string(view.Price);
    view.BMPButton2 = view.Price > 0;
    return view;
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
    // InRange comes first so that a bad slot number ends the chain before Projects is indexed; the
    // flag then guards each later lookup.
    const bool valid = TProjectTable::InRange(project) && !world.Projects[project].Name.Empty() &&
                       world.Projects[project].Kind == pkPlatform &&
                       world.Projects[project].SubKind == psNew;
    if (valid)
        view.Label8 = world.Projects[project].Name.Str();
    for (int32_t medium = 1; medium <= PlatformAdMediumCount; ++medium) {
        // Media count from 1 in the project and the captions but from 0 in the view, so medium 7
        // lands in Media[6].
        TPreReleaseMedium& entry = view.Media[medium - 1];
        entry.Caption = AdvertisingMediumCaptions[medium];
        const int32_t weeks = valid ? world.Projects[project].CampaignWeeks[medium] : 0;
        // A negative count closes the medium as well, and its State stays empty because
        // CampaignStateText leaves the text alone.
        entry.Enabled = valid && weeks == 0;
        CampaignStateText(weeks, entry.State);
    }
    return view;
}
