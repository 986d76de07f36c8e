#pragma once
// The sports licence offer: opening it at its price, and buying it.

#include <cstdint>

#include "engine/commands/command_result.h"
#include "model/turn_popups_state.h"

struct TWorld;

// The licence kinds.
enum TLicenceKind : uint8_t {
    lkWorldCup = 1,
    lkOlympics = 2,
};

// (year - 1970) x (80,000 + Random(20,000)); the olympics' licence costs
// half (truncated). Draws one number.
int32_t LicencePrice(int32_t year, uint8_t kind);

// Opens the offer of the kind made in the year at a drawn price. Refused,
// drawing nothing, for a kind other than 1 or 2.
TCommandResult OpenLicenceOffer(TLicenceOfferState& offer, uint8_t kind, int32_t year);

// "Acquire License": pays the price (even into debt), counts it in the
// current year's development cost and grants the licence. Refused when no
// offer is open, so one offer is paid once.
TCommandResult AcquireLicence(TWorld& world, TLicenceOfferState& offer);
