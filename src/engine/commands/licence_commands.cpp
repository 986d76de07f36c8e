/*
 * Prices a sports licence when its offer opens and keeps that price in the offer state until the
 * player buys. Buying charges the stored price instead of working it out again, so cash and the
 * yearly cost get the same amount.
 */
#include "engine/commands/licence_commands.h"

#include <algorithm>

#include "engine/turn/turn_helpers.h"
#include "model/world.h"

namespace {

const char* const LicenceCaption = "Acquire License";

} // namespace

int32_t LicencePrice(int32_t year, uint8_t kind, int32_t draw)
{
    // In 1984 a draw of 5,000 gives 14 x 85,000 = 1,190,000, or 595,000 for the olympics.
    const int32_t price = (year - 1970) * (80000 + std::clamp(draw, 0, LicenceDrawRange - 1));
    return kind == lkOlympics ? price / 2 : price;
}

TCommandResult OpenLicenceOffer(TLicenceOfferState& offer, uint8_t kind, int32_t year,
                                int32_t draw)
{
    // Checked before any field is written, so a refusal leaves an earlier offer as it was.
    if (kind != lkWorldCup && kind != lkOlympics)
        return TCommandResult::Refused(LicenceCaption, "There is no such licence on offer.");
    offer.LicenceOfferKind = kind;
    offer.LicenceOfferYear = year;
    offer.LicenceOfferPrice = LicencePrice(year, kind, draw);
    offer.Open = true;
    return TCommandResult::Done();
}

TCommandResult AcquireLicence(TWorld& world, TLicenceOfferState& offer)
{
    if (!offer.Open)
        return TCommandResult::Refused(LicenceCaption, "This licence is no longer on offer.");
    TGameState& state = world.GameState;
    state.Cash -= offer.LicenceOfferPrice;
    turn::AddToYear(state.YearDevelopmentCost, world.Run.CurrentYear, offer.LicenceOfferPrice);
    if (offer.LicenceOfferKind == lkWorldCup)
        state.HasWorldCupLicence = 1;
    else
        state.HasOlympicsLicence = 1;
    // Closing the offer is what makes a second call fail the check at the top.
    offer.Open = false;
    return TCommandResult::Done();
}
