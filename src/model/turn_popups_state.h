#pragma once
// What the games show and the sports licence offer keep while they are open:
// the award step and the show's report, and the licence on offer with its
// price. Lives for the run and is not saved; a new game or a load starts
// from nothing on offer.

#include <cstdint>
#include <string>

struct TGamesShowState {
    // The award step on show: 0 best game, 1 per platform, 2 per genre,
    // 3 best selling, 4 summary.
    uint8_t AwardStep = 0;
    // The show's report for the summary: the booth's publicity lines, then
    // one line per award of a player's game.
    std::string AwardReport;
};

struct TLicenceOfferState {
    uint8_t LicenceOfferKind = 0; // 1 world cup, 2 olympics
    int32_t LicenceOfferYear = 0; // the year the offer was made in
    int32_t LicenceOfferPrice = 0;
    // An offer is open from its showing until it is bought, so one showing
    // sells the licence once however often its button is pressed.
    bool Open = false;
};
