/*
 * Runs the talks in which a publisher is won for a platform project. Opening the talks sets a
 * hidden asking price and a mood; each valid suggestion may lower the mood and is then weighed
 * against the price, and an accepted offer can be signed and paid. The steps share one negotiation
 * state, where the mood works as a countdown that ends the talks at 0 and DealAllowed carries the
 * acceptance from the suggestion to the signing. The publisher's busy weeks are kept in the world,
 * so they outlast the talks.
 */
#include "engine/commands/platform_publisher_commands.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/random.h"
#include "model/rules/release_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr int32_t FirstReleaseYear = 1978;
constexpr int32_t MaxOfferedGames = 100;
// In money. Talks opened with 23 hits reach it: (23 + 1 + 1) x 1000 = 25,000.
constexpr int32_t HitBonusCap = 25000;

const char* const BusyAnswer =
    "We are a bit busy at the moment. Try contacting us in a few months.";
const char* const EagerAnswers[] = {
    "We heard that your company are planning a new platform.",
    "We are interrested...\r\nWhat can your company offer us ?",
    "We are excited to get this chance.\r\nTell us of your plans and What can your company "
    "offer us ?",
};
const char* const ReservedAnswers[] = {
    "We are happy with our current platform deals and are very busy developing for these "
    "companys\r\nBut what can your company offer us ?",
    "We already have some good contracts with other platform developers\r\nBut your company "
    "might have a chance",
    "Well. We are happy with our current deals, but we are always open to new "
    "suggestions\r\nWhat can your company offer us ?",
};
const char* const DealAnswer =
    "We have a deal. We will start producing games for your platform as soon as we get the "
    "docmentation";
// The answer tables have three entries each to match the draws of Next(3); change the table and
// the draw together.
const char* const RefusedAnswers[] = {
    "We are not interrested.",
    "We would like an other and better offer.",
    "Under these circumstances we are not interrested.",
};

// A location outside the regions counts as image 0, which leads to the reserved answers and the
// undivided base price.
int32_t HeadquartersHardwareImage(const TWorld& world)
{
    const int32_t location = world.GameState.Location;
    if (location < 1 || location > RegionCount)
        return 0;
    return world.GameState.HardwareImage[location];
}

bool ValidCompany(int32_t company)
{
    return company >= 1 && company <= MaxCompanies;
}

} // namespace

// Changes nothing, so it can be asked at any time; MakePublisherDeal asks it again before signing.
// The company's range is tested before the company is looked up among the deals.
TCommandResult CheckPublisherTalks(const TWorld& world, int32_t slot, int32_t company)
{
    if (!ValidCompany(company))
        return TCommandResult::Refused("Publisher Deal", "Choose a publisher from the list.");
    if (CountPlatformDeals(world, slot) >= MaxPlatformPublisherDeals)
        return TCommandResult::Refused("Maximum deals already signed",
                                       "You have the maximum of 3 main Publisher deals signed on "
                                       "this project. No more deals possible");
    if (HasPlatformDeal(world, company, slot))
        return TCommandResult::Refused("Publisher already signed",
                                       "Publisher has already been signed on this project");
    return TCommandResult::Done();
}

void OpenPublisherTalks(TWorld& world, TPublisherNegotiation& talks, const TPublisherRow& row)
{
    talks.NegotiatingCompany = row.Company;
    // Still a count here. OpenPublisherNegotiation turns it into money, so it must be set before
    // that call.
    talks.HitBonus = row.Hits + 1;
    talks.PublisherMood = 7 + world.Random.Next(3);
    const int32_t companyNum = world.Companies[row.Company].CompanyNum;
    std::string planned;
    std::string released;
    int32_t listed = 0;
    // The two year ranges do not overlap, so no release year is covered twice: in 1985 the first
    // starts at 1985 and the second ends with 1984.
    const int32_t plannedCount = ListCompanyHits(
        world, world.Run.CurrentYear, world.Run.CurrentYear + 3, companyNum, planned, listed);
    const int32_t releasedCount = ListCompanyHits(
        world, FirstReleaseYear, world.Run.CurrentYear - 1, companyNum, released, listed);
    talks.PublisherHitsText = planned + released;
    talks.PublisherReleaseCount = plannedCount + releasedCount;
    talks.DealAllowed = false;
    talks.PublisherOffer = PublisherOfferOpening;
    talks.OfferedGames = 1;
    talks.Reply = TPublisherReply::None;
    OpenPublisherNegotiation(world, talks);
    // Offsets the drop that the update may take, so opening the talks never leaves the mood below
    // its drawn start of 7 to 9.
    ++talks.PublisherMood;
    UpdatePublisherMood(world, talks);
    talks.Open = true;
}

void OpenPublisherNegotiation(TWorld& world, TPublisherNegotiation& talks)
{
    const int32_t image = HeadquartersHardwareImage(world);
    // A better image lowers the price in steps through whole-number division: image 0 divides by
    // 1, 24 by 2, 49 by 3 and 100 by 5.
    const int32_t base = (25000 + world.Random.Next(5000)) / ((image + 26) / 25);
    // Replaces the count with an amount: 4 hits arrive as 5 and become 6,000. Run this once per
    // opening, because a second run would take the amount for a count.
    talks.HitBonus = std::min((talks.HitBonus + 1) * 1000, HitBonusCap);
    talks.AskBase = base + talks.HitBonus;
    talks.AskTotal = talks.AskBase;
    talks.Answer.clear();
    talks.OfferEnabled = false;
    talks.Reply = TPublisherReply::None;
    // The range test protects the lookup. A busy publisher leaves the offer disabled and draws no
    // greeting.
    if (!ValidCompany(talks.NegotiatingCompany) ||
        world.Companies[talks.NegotiatingCompany].PublisherBusyWeeks != 0) {
        talks.Answer = BusyAnswer;
        return;
    }
    talks.OfferEnabled = true;
    const int32_t answer = world.Random.Next(3);
    // An image of exactly 50 still gets a reserved answer.
    talks.Answer = image > 50 ? EagerAnswers[answer] : ReservedAnswers[answer];
}

void UpdatePublisherMood(TWorld& world, TPublisherNegotiation& talks)
{
    // Values 3 to 9 of the ten lower the mood, a 70 percent chance.
    if (world.Random.Next(10) > 2)
        --talks.PublisherMood;
    if (talks.PublisherMood < 0)
        return;
    talks.Mood = PublisherMoodLine(talks.PublisherMood);
    // At 0 the publisher walks out and stays busy for 10 to 19 weeks, which
    // OpenPublisherNegotiation respects when talks are opened again.
    if (talks.PublisherMood == 0) {
        talks.Reply = TPublisherReply::Refused;
        if (ValidCompany(talks.NegotiatingCompany))
            world.Companies[talks.NegotiatingCompany].PublisherBusyWeeks =
                static_cast<uint8_t>(10 + world.Random.Next(10));
        talks.OfferEnabled = false;
    }
}

bool EvaluatePublisherOffer(TRandom& random, TPublisherNegotiation& talks)
{
    // An offer equal to the asking price is enough. Only a refusal draws a random number, to pick
    // its wording.
    const bool accepted = talks.PublisherOffer >= talks.AskTotal;
    talks.Reply = accepted ? TPublisherReply::Accepted : TPublisherReply::Refused;
    talks.Answer = accepted ? DealAnswer : RefusedAnswers[random.Next(3)];
    return accepted;
}

TSuggestOutcome SuggestPublisherOffer(TWorld& world, TPublisherNegotiation& talks,
                                      const std::string& gamesText, double money)
{
    TSuggestOutcome outcome;
    // Text that is not a number is turned away before the talks change, so the mistake costs no
    // mood.
    if (!IsIntegerText(gamesText)) {
        outcome.Refusal = TCommandResult::Refused("Error in number of copies field",
                                                  "Keep the suggested number of copies numric");
        return outcome;
    }
    // A number beyond 64 bits is still a number: it is corrected like any
    // other out of range.
    int64_t games = 0;
    // The sign decides which end the number is pulled to: a huge positive one ends at 100 games, a
    // huge negative one at 1.
    if (!ParseWholeNumber(gamesText, games))
        games = gamesText[0] == '-' ? INT64_MIN : INT64_MAX;
    if (games > MaxOfferedGames) {
        outcome.NoticeCaption = "Number of games";
        outcome.NoticeText = "Setting numbers of games to 100. No possibility for a higher number";
        games = MaxOfferedGames;
    } else if (games < 1) {
        outcome.NoticeCaption = "Number of games";
        outcome.NoticeText = "Setting numbers of games to 1. No possibility for a lower number";
        games = 1;
    }
    outcome.Games = static_cast<int32_t>(games);
    talks.OfferedGames = outcome.Games;
    // Clamped as a double before the cast, so a very large sum cannot overflow the 32-bit field.
    talks.PublisherOffer = static_cast<int32_t>(
        std::nearbyint(std::clamp<double>(money, PublisherOfferMinimum, PublisherOfferMaximum)));
    // A base of 30,000 with 4 games asks for 30,000 x 5 = 150,000. Even one game doubles the base.
    talks.AskTotal = talks.AskBase * (talks.OfferedGames + 1);
    // Cleared for each new suggestion, so an earlier acceptance cannot be used to sign different
    // terms.
    talks.DealAllowed = false;
    if (talks.PublisherMood >= 0)
        UpdatePublisherMood(world, talks);
    // The mood is updated first, so a suggestion that brings it down to 0 ends the talks without
    // the offer being weighed, however high it is.
    if (talks.PublisherMood > 0)
        talks.DealAllowed = EvaluatePublisherOffer(world.Random, talks);
    return outcome;
}

TCommandResult MakePublisherDeal(TWorld& world, TPublisherNegotiation& talks)
{
    const int32_t slot = talks.PublisherProject;
    if (!talks.DealAllowed || !ValidCompany(talks.NegotiatingCompany))
        return TCommandResult::Refused("Publisher Deal",
                                       "The publisher has not accepted an offer.");
    // Asked again because the project's deals may have changed since the offer was accepted.
    const TCommandResult allowed = CheckPublisherTalks(world, slot, talks.NegotiatingCompany);
    if (!allowed.Ok)
        return allowed;
    // The deal is recorded before any money moves, so a failure here costs the player nothing. The
    // slot's range is tested before the deal is added.
    if (!TProjectTable::InRange(slot) ||
        !AddPlatformDeal(world, talks.NegotiatingCompany, slot, talks.OfferedGames))
        return TCommandResult::Refused("Publisher Deal", "The platform design is gone.");
    TGameState& state = world.GameState;
    state.Cash -= talks.PublisherOffer;
    // Guards the yearly table's range. Outside those years the sum is still paid but not entered
    // in the statistics.
    if (world.Run.CurrentYear >= FirstStatYear && world.Run.CurrentYear <= LastStatYear)
        state.YearDevelopmentCost[world.Run.CurrentYear] += talks.PublisherOffer;
    talks.Open = false;
    // With the acceptance cleared, a repeated call is refused at the first check and the offer is
    // paid once.
    talks.DealAllowed = false;
    return TCommandResult::Done();
}
