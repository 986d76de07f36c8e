/*
 * Builds the label texts for two kinds of offer: a publishing deal for one game and a licence for
 * a sports event. PublishingOfferView looks the game up by year and row, while LicenceOfferView
 * takes its dates from the offer's year and its competitor figure from CompetitorLicenceCount. A
 * licence kind other than WorldCup is handled as the olympics in both licence functions, so a
 * third kind would need a branch in each.
 */
#include "engine/views/turn_offers_view.h"

#include <algorithm>

#include "model/rules/name_lookups.h"
#include "model/rules/scales.h"
#include "model/world.h"

namespace {

constexpr uint8_t WorldCup = 1;

std::string DecimalText(int64_t value)
{
    return std::to_string(value);
}

} // namespace

TPublishingOfferView PublishingOfferView(const TWorld& world, int32_t year, int32_t row,
                                         int32_t weeks, int32_t payment, int32_t share)
{
    TPublishingOfferView view;
    // These stay empty when year or row lies outside the tables; the labels then keep only their
    // fixed wording.
    std::string title;
    std::string rating;
    std::string platform;
    if (TGameTable::InRange(year) && TGameYearRows::InRange(row)) {
        const TGameEntry& game = world.Games[year][row];
        title = game.Title.Str();
        ReviewScoreText(game.ReviewScore, true, rating);
        PlatformNameOf(world, game.Platform, platform);
    }
    view.Label_game = "Game : " + title + "(rating :" + rating + ")";
    view.Label_platform = "Platform : " + platform;
    view.Label_contract = "Contract Length : " + DecimalText(weeks) + " weeks.";
    view.Label_deal1 = "They will pay $" + DecimalText(payment);
    // The second payment is a third of the first in whole dollars: 10000 gives 3333.
    view.Label_deal2 = "They will pay $" + DecimalText(payment / 3);
    view.Label_share = "Percentages of sales : " + DecimalText(share) + "%";
    return view;
}

int32_t CompetitorLicenceCount(const TWorld& world, const TLicenceOfferState& offer)
{
    int32_t count = 0;
    // The offer's year and the next are counted, the same two years the start and end labels name.
    for (int32_t year = offer.LicenceOfferYear; year <= offer.LicenceOfferYear + 1; ++year) {
        if (!TReleaseCountTable::InRange(year))
            continue;
        // Clamping keeps an odd release count from driving the loop past the year's rows or below
        // zero.
        const int32_t rows = std::clamp(world.ReleaseCount[year], 0, GameRowsPerYear);
        for (int32_t row = 1; row <= rows; ++row) {
            const TGameEntry& game = world.Games[year][row];
            count += (offer.LicenceOfferKind == WorldCup ? game.WorldCupLicence
                                                         : game.OlympicsLicence)
                         ? 1
                         : 0;
        }
    }
    return count;
}

TLicenceOfferView LicenceOfferView(const TWorld& world, const TLicenceOfferState& offer)
{
    TLicenceOfferView view;
    const int32_t year = offer.LicenceOfferYear;
    // For an offer year of 1997 the header names 1998, and the licence runs from 1997 Week 28 to
    // 1998 Week 52.
    if (offer.LicenceOfferKind == WorldCup) {
        view.Label_header = "License for the Football/soccer world cup starting week 22 of " +
                            DecimalText(year + 1) + " is available.";
        view.Label_event = "Football world cup";
        view.Label_start = DecimalText(year) + " Week 28";
        view.Image_worldcup = true;
    } else {
        view.Label_header = "License for the olympics starting week 26 of " +
                            DecimalText(year + 1) + " is available.";
        view.Label_event = "Summer olympic games";
        view.Label_start = DecimalText(year) + " Week 30";
        view.Image_olympics = true;
    }
    view.Label_end = DecimalText(year + 1) + " Week 52";
    view.Label_price = "$" + DecimalText(offer.LicenceOfferPrice);
    view.Label_competitors = DecimalText(CompetitorLicenceCount(world, offer)) +
                             " of your competitors have this license already";
    return view;
}
