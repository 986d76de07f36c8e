#pragma once
// The sports licence offer: opening it at its price, and buying it.

#include <cstdint>

#include "model/command_result.h"
#include "model/turn_popups_state.h"

struct TWorld;

// The licence kinds.
enum TLicenceKind : uint8_t {
    lkWorldCup = 1,
    lkOlympics = 2,
};

// The range of the price's draw: 0 .. LicenceDrawRange - 1.
inline constexpr int32_t LicenceDrawRange = 20000;

// (year - 1970) x (80,000 + draw), the draw kept within 0 .. 19,999; the
// olympics' licence costs half (truncated).
int32_t LicencePrice(int32_t year, uint8_t kind, int32_t draw);

// Opens the offer of the kind made in the year at the price of the draw.
// The offer screen draws with a generator of its own, so the game plays the
// same whether or not a window showed the offer. Refused for a kind other
// than 1 or 2.
TCommandResult OpenLicenceOffer(TLicenceOfferState& offer, uint8_t kind, int32_t year,
                                int32_t draw);

// "Acquire License": pays the price (even into debt), counts it in the
// current year's development cost and grants the licence. Refused when no
// offer is open, so one offer is paid once.
TCommandResult AcquireLicence(TWorld& world, TLicenceOfferState& offer);
