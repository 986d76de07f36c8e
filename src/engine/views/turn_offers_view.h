#pragma once
// The publishing offer and the sports licence offer without their windows.

#include <cstdint>
#include <string>

#include "model/turn_popups_state.h"

struct TWorld;

struct TPublishingOfferView {
    std::string Label_game;     // "Game : Title(rating :Superb 9.1)"
    std::string Label_platform; // "Platform : Name"
    std::string Label_contract; // "Contract Length : 26 weeks."
    std::string Label_deal1;    // "They will pay $90000"
    std::string Label_deal2;    // "They will pay $30000": a third of the sum
    std::string Label_share;    // "Percentages of sales : 12%"
};
// The offer for the game in the row of the year's release table; a row the
// table does not have shows no game.
TPublishingOfferView PublishingOfferView(const TWorld& world, int32_t year, int32_t row,
                                         int32_t weeks, int32_t payment, int32_t share);

struct TLicenceOfferView {
    std::string Label_header;
    std::string Label_event;
    std::string Label_start;
    std::string Label_end;
    std::string Label_price;       // "$" + price
    std::string Label_competitors; // "3 of your competitors have this license already"
    bool Image_worldcup = false;
    bool Image_olympics = false;
};
// The licence offer as opened (kind, year and price of the state).
TLicenceOfferView LicenceOfferView(const TWorld& world, const TLicenceOfferState& offer);

// The games of the offer's year and the year after that carry the offer's
// licence.
int32_t CompetitorLicenceCount(const TWorld& world, const TLicenceOfferState& offer);
