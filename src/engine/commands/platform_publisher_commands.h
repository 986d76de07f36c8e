#pragma once
// The platform publisher deal screen's negotiation: opening talks with a
// rival publisher for a platform design, the publisher's asking sum and
// mood, the player's offer and the signing of the deal.

#include <cstdint>
#include <string>

#include "engine/rules/publisher_talks.h"
#include "model/command_result.h"

class TRandom;
struct TWorld;

// The most publisher deals one platform design may sign.
inline constexpr int32_t MaxPlatformPublisherDeals = 3;
// The money offer's spin edit.
inline constexpr int32_t PublisherOfferMinimum = 100000;
inline constexpr int32_t PublisherOfferMaximum = 10000000;
inline constexpr int32_t PublisherOfferStep = 50000;
inline constexpr int32_t PublisherOfferOpening = 200000;

enum class TPublisherReply { None, Accepted, Refused };

// The negotiation's state, kept by the screen between clicks.
struct TPublisherNegotiation {
    int32_t PublisherProject = 0;   // the design's Projects slot
    int32_t NegotiatingCompany = 0; // Companies index; 0 = none
    int32_t PublisherMood = 0;      // 0 = lost interest
    int32_t AskBase = 0;            // asking sum per game
    int32_t HitBonus = 0;           // the hit games' part of AskBase
    int32_t AskTotal = 0;           // asked for the whole offer
    int32_t PublisherOffer = 0;     // money offered
    int32_t OfferedGames = 0;
    int32_t PublisherReleaseCount = 0; // planned plus released games
    std::string PublisherHitsText;

    // What the negotiation panel shows.
    bool Open = false;         // dxContainer1
    bool OfferEnabled = false; // dxContainer3
    bool DealAllowed = false;  // "Make Deal"
    std::string Answer;        // publisher_comment
    TPublisherReply Reply = TPublisherReply::None;
    TPublisherMoodLine Mood; // LBL_MOOD, kept while the mood is below 0
};

// Refuses talks when no publisher is chosen, when the design already has
// three deals, or when this publisher already signed for it.
TCommandResult CheckPublisherTalks(const TWorld& world, int32_t slot, int32_t company);

// Opens talks with the publisher of the row: mood 7..9, the hit list and
// the asking sum, the first answer, and one mood step after a rise of one.
// Call after CheckPublisherTalks allowed it and the player confirmed.
void OpenPublisherTalks(TWorld& world, TPublisherNegotiation& talks, const TPublisherRow& row);

// The asking sum from the headquarters region's hardware image and the
// hits, and the publisher's first answer (a busy publisher takes no offer).
void OpenPublisherNegotiation(TWorld& world, TPublisherNegotiation& talks);

// The mood falls by one with a chance of 7 in 10; at 0 the publisher is
// busy for 10..19 weeks and takes no more offers.
void UpdatePublisherMood(TWorld& world, TPublisherNegotiation& talks);

// Accepted when the offer reaches the sum asked; sets the reply (a refusal's
// words drawn from random).
bool EvaluatePublisherOffer(TRandom& random, TPublisherNegotiation& talks);

// "Suggest": the games text must be a whole number; it is kept within
// 1..100 (with a notice), the offer is priced and answered.
struct TSuggestOutcome {
    TCommandResult Refusal;    // a games text that is not a number
    std::string NoticeCaption; // the games number was corrected
    std::string NoticeText;
    int32_t Games = 0; // the number of games now offered
};
TSuggestOutcome SuggestPublisherOffer(TWorld& world, TPublisherNegotiation& talks,
                                      const std::string& gamesText, double money);

// "Make Deal": stores the accepted offer as a deal of the design, takes the
// money (the cash may go below zero) and books it as development cost.
// Refused when no offer was accepted or the design has no room for it.
TCommandResult MakePublisherDeal(TWorld& world, TPublisherNegotiation& talks);
