#pragma once
// Hiring: the wage negotiation with a person from the job market and the
// recruitment agency's search and deal. Each command checks first; a refusal
// carries the notice the player sees and changes nothing. A command that
// succeeds may carry a notice too (Ok with a caption): the hire's
// confirmation. What the screens show next is in the THiringState the
// commands keep.

#include <cstdint>
#include <string>

#include "model/command_result.h"
#include "model/hiring_state.h"

struct TWorld;

// The offer as the interview panel's controls stand.
struct TOfferTerms {
    std::string WageText = "0";   // "Wage :" ($ a month)
    std::string OneOffText = "0"; // "non-recurring :"
    long double Raise = 1;        // "Raise each year", 1..10 percent
    bool FreePhone = false;
    bool FreeCar = false;
    bool FreeComputer = false;
};

// The rules of the negotiation.

// The company's attraction: (cash / 10 + headquarters level x 500,000) / 1000,
// at most 5000; negative cash gives a negative budget.
int32_t ComputeWageBudget(const TWorld& world);
// The highest rating a person may have to talk to the company: 25, 45, 65,
// and 101 (everybody) from headquarters level 3 on.
int32_t HiringRatingCap(int32_t hqLevel);
// The monthly wage the candidate starts from: his wage, a third more when
// he has an employer.
int32_t OpeningAskingWage(int32_t wage, int32_t employer);
// The lowest wage the law allows in the year; an offer at or below it is
// refused.
int32_t LegalMinimumWage(int32_t year);
// What the offer is worth to the candidate: the wage, a 13th of a positive
// one-off, the perks' monthly worth and the extra terms, raised by the yearly
// raise from 4 percent on and lowered by it below 4.
int64_t OfferValue(int32_t offeredWage, int32_t oneOffPayment, const TOfferTerms& terms,
                   int32_t studyTimeLevel, int32_t teamManagingLevel);
// Accepted when the value plus the budget exceeds one and a half asking wages.
bool OfferAccepted(int64_t value, int32_t wageBudget, int32_t askingWage);

// The interview.

// Opens the interview with Hiring.InterviewCandidate: a fresh patience, the
// budget, the asking wage and his opening line, or his refusal (a rating
// above the cap, a refuser, a recent interview), which ends the interview
// and starts a cool-down of 10..19 weeks. Refused with "Choose worker" when
// nobody is chosen; a person who already works for the player opens nothing.
TCommandResult StartHireInterview(TWorld& world, THiringState& state);
// "Suggest": the offer is read (both amounts must be whole numbers that fit
// 32 bits, the wage at most MaxWage), the candidate's patience may fall, and
// while he is still interested he accepts or refuses it.
TCommandResult SuggestOffer(TWorld& world, THiringState& state, const TOfferTerms& terms);
// "Hire " after an accepted offer: a publisher is booked into the first free
// slot of the publishing department; anyone else opens the team panel.
TCommandResult HireCandidate(TWorld& world, THiringState& state, const TOfferTerms& terms);
// "Assign": the candidate joins the team (as its leader when it has no
// members) and the hire is booked with the terms as they stand now.
TCommandResult AssignCandidate(TWorld& world, THiringState& state, int32_t team,
                               const TOfferTerms& terms);
// The team panel's "Cancel".
void CancelTeamAssignment(THiringState& state);

// The agency.

// The agreed wage: 10 percent above the person's wage, at most MaxWage.
int32_t AgencyWage(int32_t wage);
// What an agency search costs when it finds someone.
inline constexpr int32_t AgencySearchFee = 5000;
// Keeps the search terms (area 1..6, kept in range) and starts from the
// search panel with nobody found.
void BeginAgencySearch(THiringState& state, int32_t area, int32_t maxWage, int32_t minLevel);
// "Search...": the best person for the terms; found, the fee is paid and the
// deal drawn (raise 3..5, maybe a free phone and then maybe a free car).
TCommandResult AgencySearch(TWorld& world, THiringState& state, bool onlyBetweenJobs);
// "Hire": a publisher is booked into the first free publishing slot (no room:
// refused, and the dialog closes); anyone else opens the team panel.
TCommandResult AgencyHire(TWorld& world, THiringState& state);
// "Assign": the person joins the team and the deal is booked.
TCommandResult AgencyAssign(TWorld& world, THiringState& state, int32_t team);
// The team panel's "Cancel": nobody is hired and the dialog closes.
void AgencyCancelTeam(THiringState& state);
// Leaving the team panel without a choice: the person found stays found,
// "Hire" is offered again and nothing is booked.
void AgencyLeaveTeamPanel(THiringState& state);
