/*
 * Takes people on in two ways, by interview and through the agency, with the progress of both kept
 * in THiringState. An interview runs from StartHireInterview through SuggestOffer, which spends
 * patience and sets the acceptance, to HireCandidate or, for anyone but a publisher, on to
 * AssignCandidate. The agency runs from BeginAgencySearch through AgencySearch to AgencyHire and,
 * again for non-publishers, AgencyAssign. The flags in the state decide which step is open. Both
 * ways secure a slot or a team place first and book the contract afterwards, so a failed placing
 * leaves the contract unbooked.
 */
#include "engine/commands/hiring_commands.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/money_format.h"
#include "model/random.h"
#include "model/rules/team_rules.h"
#include "model/rules/wage_rules.h"
#include "model/text_helpers.h"
#include "model/world.h"

namespace {

constexpr int NoticeMs = 2000;
constexpr int32_t BudgetCap = 5000;
// After the division by 1000 in ComputeWageBudget, each headquarters level is worth 500 of budget,
// as much as 5,000,000 in cash.
constexpr int64_t HqAttraction = 500000;

int32_t ClampTo32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Checked before a candidate number is used as an index into Employees.
bool IsPerson(int32_t employee)
{
    return TEmployeeTable::InRange(employee);
}

// The raise as the spin edit holds it, rounded halves to even and kept to
// what a percent field can hold.
int32_t RaiseOf(const TOfferTerms& terms)
{
    // Clamping first keeps the result within 0 to 100, which BookHire relies on when it stores it
    // in a byte. Halves go to the even neighbour: 2.5 becomes 2, while 3.5 becomes 4 and so counts
    // as a good raise in OfferValue.
    const long double kept = std::clamp(terms.Raise, 0.0L, 100.0L);
    return static_cast<int32_t>(std::nearbyint(kept));
}

// An amount typed into an offer field: an integer text that fits 32 bits.
bool ReadAmount(const std::string& text, int32_t& amount)
{
    // Parsed in 64 bits so that the 32-bit limits can be tested before narrowing. The caller's
    // amount is written only on success. The sign is not judged here; OfferValue and BookHire deal
    // with a negative one-off themselves.
    int64_t value = 0;
    if (!IsIntegerText(text) || !ParseWholeNumber(text, value) ||
        value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return false;
    amount = static_cast<int32_t>(value);
    return true;
}

// The first free slot of the publishing department, or 0.
int32_t FreePublisherSlot(const TWorld& world)
{
    // Slots count from 1 and an entry of 0 marks a free one, which leaves 0 usable as the answer
    // for a full department.
    for (int32_t slot = 1; slot <= 100; ++slot)
        if (world.GameState.PublisherStaff[slot] == 0)
            return slot;
    return 0;
}

TCommandResult NoPublishingRoom()
{
    return TCommandResult::Refused("No room", "There is no more room on your pulishing team");
}

// Builds the result by hand because a confirmation carries a caption and text without being a
// refusal.
TCommandResult Notice(std::string caption, std::string text)
{
    TCommandResult result;
    result.Caption = std::move(caption);
    result.Text = std::move(text);
    return result;
}

// The candidate can be taken on: an open interview with an accepted offer.
bool CanBook(const TWorld& world, const THiringState& state)
{
    // The last test keeps a person who already works for the player from being booked a second
    // time.
    return state.Negotiating && state.OfferAccepted && IsPerson(state.InterviewCandidate) &&
           world.Employees[state.InterviewCandidate].WorksForPlayer == 0;
}

TCommandResult NoAgreement()
{
    return TCommandResult::Refused("No agreement", "The candidate has not accepted an offer yet.");
}

// Rolls for a loss of patience and then sets the mood from what is left. It runs when an interview
// opens, for each offer that could be read, and from RefuseAtOnce.
void UpdateCandidateMood(TWorld& world, THiringState& state)
{
    // Draws of 3 to 9 out of 0 to 9 cost a point, so patience falls seven times in ten.
    if (world.Random.Next(10) > 2)
        --state.CandidatePatience;
    const int32_t patience = state.CandidatePatience;
    if (patience > 4) {
        state.Mood = "Employee Mood : Great";
        state.MoodColour = TMoodColour::Green;
    } else if (patience == 4) {
        state.Mood = "Employee Mood : Ok";
        state.MoodColour = TMoodColour::Green;
    } else if (patience == 3) {
        state.Mood = "Employee Mood : Getting Impatient";
        state.MoodColour = TMoodColour::Yellow;
    } else if (patience == 2) {
        state.Mood = "Employee Mood : Impatient";
        state.MoodColour = TMoodColour::Yellow;
    } else if (patience == 1) {
        state.Mood = "Employee Mood : Seems uninterested";
        state.MoodColour = TMoodColour::Red;
    } else {
        // Patience of 0 or less ends the interview. Clearing both flags shuts SuggestOffer and
        // CanBook until a new interview is started.
        state.Mood = "Employee lost interrested";
        state.MoodColour = TMoodColour::Red;
        state.ReplyMark = 2;
        // OpenWageNegotiation turns the person away while this is not 0, and that refusal comes
        // back through here and draws a new cool-down.
        if (IsPerson(state.InterviewCandidate))
            world.Employees[state.InterviewCandidate].CoolDown =
                static_cast<uint8_t>(10 + world.Random.Next(10));
        state.Negotiating = false;
        state.OfferAccepted = false;
    }
}

void RefuseAtOnce(TWorld& world, THiringState& state, const char* comment)
{
    state.Comment = comment;
    // With patience at 0 the mood update ends the interview whether or not its roll takes another
    // point.
    state.CandidatePatience = 0;
    UpdateCandidateMood(world, state);
}

// Expects a valid candidate and a WageBudget already computed. The reasons to refuse are tested in
// order, rating first, then an earlier refusal, then the cool-down, and the first that holds gives
// the comment. Negotiating is set only when none of them holds.
void OpenWageNegotiation(TWorld& world, THiringState& state)
{
    const TEmployee& person = world.Employees[state.InterviewCandidate];
    state.AskingWage = OpeningAskingWage(person.Wage, person.Employer);
    state.Comment = "";
    if (person.Rating > HiringRatingCap(world.GameState.HqLevel)) {
        RefuseAtOnce(world, state,
                     "I am not interrested in working for your company. Feel free to contact me "
                     "when your company has expanded.");
        return;
    }
    if (person.Refuses != 0) {
        RefuseAtOnce(world, state, "I am not interrested in working for your company again.!!");
        return;
    }
    if (person.CoolDown != 0) {
        RefuseAtOnce(world, state,
                     "To close to my latest job interview with your company. Try contacting me "
                     "in a few months.");
        return;
    }
    static const char* const welcoming[] = {
        "I would very much like to hear what you have to offer me.",
        "I am interrested...\r\nWhat can you offer me ?",
        "I am very glad the you consider me for this job.\r\nWhat can you offer me ?"};
    static const char* const employed[] = {
        "I am very happy with my current position and workload. But I might be interrested in "
        "joining your company\r\nWhat can you offer me ?",
        "I already have a very good job but I am always ready to talk about new job offers\r\n"
        "What can you offer me ?",
        "Well, I am very happy at my current work, but I am always open to new suggestions\r\n"
        "What can you offer me ?"};
    static const char* const betweenJobs[] = {
        "Im currently between jobs. Do you have an interresting job position for me in your "
        "small company ?\r\n",
        "I am currently looking for a new job. I might be interrested even though I prefeer to "
        "work for larger companies.",
        "I am currently looking for an interresting job. Your company seems a bit small and "
        "frail.\r\nWhat can you offer me ?"};
    const int32_t line = world.Random.Next(3);
    // The choice compares the person's present wage, not the higher asking wage. With a budget of
    // 3200, someone earning 3000 gives a welcoming line even if employed elsewhere.
    if (person.Wage <= state.WageBudget)
        state.Comment = welcoming[line];
    else if (person.Employer > 0)
        state.Comment = employed[line];
    else
        state.Comment = betweenJobs[line];
    state.Negotiating = true;
}

// Takes the candidate on with the terms as they stand; the one-off is paid
// now and counted in this week's wages. A negative one-off is not a payment
// the candidate makes, so it books nothing.
void BookHire(TWorld& world, THiringState& state, const TOfferTerms& terms)
{
    // The caller has passed CanBook and already placed the person in a slot or team. Wage and
    // one-off are those stored by the last SuggestOffer, while the perks and the raise are read
    // from the terms passed in now.
    TEmployee& person = world.Employees[state.InterviewCandidate];
    person.WorksForPlayer = 1;
    TakeOffRivalStaffs(world, state.InterviewCandidate);
    person.FreePhone = terms.FreePhone ? 1 : 0;
    person.FreeCar = terms.FreeCar ? 1 : 0;
    person.FreeComputer = terms.FreeComputer ? 1 : 0;
    person.RaisePercent = static_cast<uint8_t>(RaiseOf(terms));
    person.CoolDown = 0;
    person.Refuses = 0;
    person.HireWeek = world.Run.CurrentWeek;
    person.HireYear = world.Run.CurrentYear;
    person.Wage = state.OfferedWage;
    state.StudyTimeLevel = 0;
    state.TeamManagingLevel = 0;
    const int64_t oneOff = std::max(state.OneOffPayment, 0);
    world.GameState.Cash -= oneOff;
    // WeekWages is indexed by week, so a week outside 1 to 52 pays the one-off from cash without
    // adding it to a week.
    if (world.Run.CurrentWeek >= 1 && world.Run.CurrentWeek <= 52) {
        int32_t& wages = world.GameState.WeekWages[world.Run.CurrentWeek];
        // Added in 64 bits and clamped, so a large one-off cannot overflow the week's total.
        wages = ClampTo32(static_cast<int64_t>(wages) + oneOff);
    }
    // Runs after the person's contract fields are set and, for a team member, after he has joined
    // the team.
    RecomputeTeamStats(world);
    state.TeamPanelOpen = false;
    state.Negotiating = false;
    state.OfferAccepted = false;
    state.Hired = true;
}

void StartWork(const TWorld& world, TEmployee& person)
{
    // Clears the two marks that would make OpenWageNegotiation turn the person away.
    person.CoolDown = 0;
    person.Refuses = 0;
    person.HireWeek = world.Run.CurrentWeek;
    person.HireYear = world.Run.CurrentYear;
}

// Books the agency's deal: the agreed wage, raise and perks.
void BookAgencyDeal(TWorld& world, const THiringState& state)
{
    // Needs AgencyCanHire to have passed and the person to be placed already. Team statistics are
    // not recomputed here; AgencyAssign does that itself.
    TEmployee& person = world.Employees[state.AgencyCandidate];
    person.WorksForPlayer = 1;
    TakeOffRivalStaffs(world, state.AgencyCandidate);
    // Works from the wage as it stands, so a second call would add another 10 percent.
    // WorksForPlayer, set above, makes AgencyCanHire fail from here on.
    person.Wage = AgencyWage(person.Wage);
    person.RaisePercent = static_cast<uint8_t>(state.AgencyRaise);
    // Perks are only switched on: one the person already has stays, and the free computer is not
    // touched. BookHire, in contrast, overwrites all three.
    if (state.AgencyFreePhone != 0)
        person.FreePhone = 1;
    if (state.AgencyFreeCar != 0)
        person.FreeCar = 1;
    StartWork(world, person);
}

bool AgencyCanHire(const TWorld& world, const THiringState& state)
{
    // AgencySearched alone is not enough, since a search that finds nobody sets it too.
    return state.AgencySearched && !state.AgencyDone && IsPerson(state.AgencyCandidate) &&
           world.Employees[state.AgencyCandidate].WorksForPlayer == 0;
}

TCommandResult NobodyFound()
{
    return TCommandResult::Refused("Assign error", "Search for a person before hiring.");
}

} // namespace

int32_t ComputeWageBudget(const TWorld& world)
{
    // With 2,000,000 in cash and level 1 this is (200,000 + 500,000) / 1000 = 700.
    const int64_t budget =
        (world.GameState.Cash / 10 + world.GameState.HqLevel * HqAttraction) / 1000;
    return ClampTo32(std::min<int64_t>(budget, BudgetCap));
}

int32_t HiringRatingCap(int32_t hqLevel)
{
    // The formula serves the levels below 3. A rating equal to the cap still passes, because
    // OpenWageNegotiation refuses only above it.
    return hqLevel >= 3 ? 101 : hqLevel * 20 + 25;
}

int32_t OpeningAskingWage(int32_t wage, int32_t employer)
{
    // The third is a whole-number division: an employed person on 3000 asks 4000, and one on 1000
    // asks 1333.
    return employer > 0 ? ClampTo32(static_cast<int64_t>(wage) + wage / 3) : wage;
}

int32_t LegalMinimumWage(int32_t year)
{
    // Gives 2500 for 1985, where SuggestOffer refuses 2500 and lets 2501 go on to be valued.
    return 100 * (year - 1960);
}

int64_t OfferValue(int32_t offeredWage, int32_t oneOffPayment, const TOfferTerms& terms,
                   int32_t studyTimeLevel, int32_t teamManagingLevel)
{
    // A wage of 3000 with a one-off of 1300 and a free phone comes to 3000 + 100 + 150 = 3250
    // before the raise is applied.
    int64_t value = offeredWage;
    if (oneOffPayment > 0)
        value += oneOffPayment / 13;
    if (terms.FreePhone)
        value += 150;
    if (terms.FreeCar)
        value += 750;
    if (terms.FreeComputer)
        value += 250;
    value += 500 * studyTimeLevel + 1000 * teamManagingLevel;
    const int32_t raise = RaiseOf(terms);
    // The raise comes last, so it works on the perks as well as the wage. For a value of 3250, 4
    // percent adds 130 and gives 3380, while 3 percent takes off 97 and gives 3153.
    if (raise >= 4)
        value += value * raise / 100;
    else
        value -= value * raise / 100;
    return value;
}

bool OfferAccepted(int64_t value, int32_t wageBudget, int32_t askingWage)
{
    // For an asking wage of 4000 and a budget of 700 the value must be above 6000 - 700 = 5300;
    // exactly 5300 is refused. The sums are made in 64 bits, so large wages do not overflow.
    return value + wageBudget > static_cast<int64_t>(askingWage) + askingWage / 2;
}

TCommandResult StartHireInterview(TWorld& world, THiringState& state)
{
    if (!IsPerson(state.InterviewCandidate))
        return TCommandResult::Refused("Choose worker",
                                       "You got to choose a worker before trying to hire");
    // Wipes what an earlier interview left, above all an accepted offer, which would otherwise
    // count for the new candidate in CanBook.
    state.Negotiating = false;
    state.OfferAccepted = false;
    state.Hired = false;
    state.TeamPanelOpen = false;
    state.ReplyMark = 0;
    state.Comment = "";
    state.StudyTimeLevel = 0;
    state.TeamManagingLevel = 0;
    // Starts at 4 to 6. The mood update that follows can take one point, which leaves at least 3,
    // so this roll cannot end the interview.
    state.CandidatePatience = 4 + world.Random.Next(3);
    UpdateCandidateMood(world, state);
    // For someone already employed by the player Negotiating stays false, so SuggestOffer refuses
    // to go on.
    if (world.Employees[state.InterviewCandidate].WorksForPlayer != 0)
        return TCommandResult::Done();
    // Computed before the opening line, which depends on it, and then kept for the whole
    // interview; later changes in cash do not move it.
    state.WageBudget = ComputeWageBudget(world);
    OpenWageNegotiation(world, state);
    return TCommandResult::Done();
}

TCommandResult SuggestOffer(TWorld& world, THiringState& state, const TOfferTerms& terms)
{
    if (!state.Negotiating || !IsPerson(state.InterviewCandidate))
        return TCommandResult::Refused("Choose worker",
                                       "You got to choose a worker before trying to hire");
    // Both texts and the wage limit are checked before anything is stored, so a mistyped offer
    // costs no patience and leaves the previous answer standing.
    int32_t oneOff = 0;
    if (!ReadAmount(terms.OneOffText, oneOff))
        return TCommandResult::Refused("Error in non-recurring suggestion",
                                       "Keep the non-recurring suggestion numric");
    int32_t wage = 0;
    if (!ReadAmount(terms.WageText, wage))
        return TCommandResult::Refused("Error in suggested wage", "Keep the suggested wage numric");
    // A wage the game could not raise or save is not offered.
    if (wage > MaxWage)
        return TCommandResult::Refused("Error in suggested wage",
                                       "Keep the suggested wage at most " +
                                           FormatThousands(MaxWage));
    // Kept in the state because BookHire pays these amounts, not the texts in the fields at the
    // time of hiring.
    state.OfferedWage = wage;
    state.OneOffPayment = oneOff;
    // Patience is rolled before the offer is judged, so even a good offer is lost when the last
    // point goes here. The command still counts as done, and the mood text tells the player.
    UpdateCandidateMood(world, state);
    if (state.CandidatePatience <= 0)
        return TCommandResult::Done();
    const bool accepted = wage > LegalMinimumWage(world.Run.CurrentYear) &&
                          OfferAccepted(OfferValue(wage, oneOff, terms, state.StudyTimeLevel,
                                                   state.TeamManagingLevel),
                                        state.WageBudget, state.AskingWage);
    static const char* const yes[] = {"You have a deal. When can I start",
                                      "Yes. Its fine by me. When ",
                                      "We have an agreement. Where do I sign"};
    static const char* const no[] = {"I don't think so.", "I am not interrested.",
                                     "Under these circumstances im not interrested."};
    // Replaces the earlier answer: a worse offer made after an accepted one takes the acceptance
    // back.
    state.OfferAccepted = accepted;
    state.ReplyMark = accepted ? 1 : 2;
    state.Comment = accepted ? yes[world.Random.Next(3)] : no[world.Random.Next(3)];
    return TCommandResult::Done();
}

TCommandResult HireCandidate(TWorld& world, THiringState& state, const TOfferTerms& terms)
{
    if (!CanBook(world, state))
        return NoAgreement();
    const TEmployee& person = world.Employees[state.InterviewCandidate];
    if (person.Profession != epPublisher) {
        // Nothing is booked yet; AssignCandidate finishes the hire and requires this flag.
        state.TeamPanelOpen = true;
        return TCommandResult::Done();
    }
    // Looked up before anything changes, so with a full department the accepted offer stays open
    // and no money is spent.
    const int32_t slot = FreePublisherSlot(world);
    if (slot == 0)
        return NoPublishingRoom();
    world.GameState.PublisherStaff[slot] = state.InterviewCandidate;
    const std::string name = person.Name.Str();
    BookHire(world, state, terms);
    return Notice("New employee hired", "You just hired a new employee " + name +
                                            ". The employee was added to the publisher "
                                            "depaertment");
}

TCommandResult AssignCandidate(TWorld& world, THiringState& state, int32_t team,
                               const TOfferTerms& terms)
{
    if (!CanBook(world, state) || !state.TeamPanelOpen)
        return NoAgreement();
    if (team < 1 || team > TeamCount)
        return TCommandResult::Refused("assign error",
                                       "You could not assign the new employee to this team. Try "
                                       "an other team");
    // Read before the person is added, since afterwards the team would no longer count as empty.
    const bool asLeader = TeamSize(world, team) == 0;
    if (asLeader)
        ShowNotice(world.Run, "New employee",
                   "The team has no leader so the new employee will be assigned as leader of the "
                   "team. You can assign another leader of the team later on",
                   NoticeMs);
    // Joining comes before BookHire: a failed join returns with no payment made, and BookHire's
    // team statistics then include the new member.
    if (!AddEmployeeToTeam(world, team, state.InterviewCandidate, asLeader))
        return TCommandResult::Refused("assign error",
                                       "You could not assign the new employee to this team. Try "
                                       "an other team");
    const std::string name = world.Employees[state.InterviewCandidate].Name.Str();
    BookHire(world, state, terms);
    return Notice("New employee hired", "You just hired a new employee " + name);
}

void CancelTeamAssignment(THiringState& state)
{
    // The accepted offer stays, so HireCandidate can open the panel again.
    state.TeamPanelOpen = false;
}

int32_t AgencyWage(int32_t wage)
{
    // The 10LL makes the product 64-bit before the division. The tenth is cut to a whole number:
    // 3333 gives 3333 + 333 = 3666, which then goes through BoundedWage.
    return BoundedWage(static_cast<int64_t>(wage) + wage * 10LL / 100);
}

// Clears AgencyDone, which the other agency commands only set, so this call is what makes a new
// search possible after a finished or cancelled deal. The raise and perks of the last deal are
// left, as AgencySearch draws them anew when it finds someone.
void BeginAgencySearch(THiringState& state, int32_t area, int32_t maxWage, int32_t minLevel)
{
    state.AgencyArea = std::clamp(area, 1, 6);
    state.AgencyMaxWage = maxWage;
    state.AgencyMinLevel = minLevel;
    state.AgencyCandidate = 0;
    state.AgencySearched = false;
    state.AgencyTeamPanelOpen = false;
    state.AgencyDone = false;
}

TCommandResult AgencySearch(TWorld& world, THiringState& state, bool onlyBetweenJobs)
{
    if (state.AgencyDone || state.AgencyTeamPanelOpen)
        return TCommandResult::Refused("Search", "The agency is placing the person it found.");
    state.AgencySearched = true;
    state.AgencyCandidate = FindBestCandidate(world, state.AgencyArea, state.AgencyMaxWage,
                                              state.AgencyMinLevel, onlyBetweenJobs);
    // Leaves before the fee is taken, so a search without a result is free. Each search that finds
    // someone is charged, including a repeated one.
    if (state.AgencyCandidate == 0)
        return TCommandResult::Done();
    world.GameState.Cash -= AgencySearchFee;
    state.AgencyRaise = 3;
    // Half of the deals stay at 3 percent. Of the other half one in five gets a second point,
    // which makes 4 percent in 40 and 5 percent in 10 of 100 deals.
    if (world.Random.Next(10) < 5) {
        ++state.AgencyRaise;
        if (world.Random.Next(10) < 2)
            ++state.AgencyRaise;
    }
    state.AgencyFreePhone = 0;
    state.AgencyFreeCar = 0;
    // The car is drawn only after the phone is granted, so 70 of 100 deals have a phone and 21
    // have both.
    if (world.Random.Next(10) < 7) {
        state.AgencyFreePhone = 1;
        if (world.Random.Next(10) < 3)
            state.AgencyFreeCar = 1;
    }
    return TCommandResult::Done();
}

TCommandResult AgencyHire(TWorld& world, THiringState& state)
{
    if (!AgencyCanHire(world, state))
        return NobodyFound();
    // Only the panel is opened here; the booking waits for AgencyAssign.
    if (world.Employees[state.AgencyCandidate].Profession != epPublisher) {
        state.AgencyTeamPanelOpen = true;
        return TCommandResult::Done();
    }
    const int32_t slot = FreePublisherSlot(world);
    if (slot == 0) {
        // Ends the deal, unlike HireCandidate, where the same refusal leaves the offer open. The
        // search fee is not paid back.
        state.AgencyDone = true;
        return NoPublishingRoom();
    }
    world.GameState.PublisherStaff[slot] = state.AgencyCandidate;
    BookAgencyDeal(world, state);
    state.AgencyDone = true;
    return TCommandResult::Done();
}

TCommandResult AgencyAssign(TWorld& world, THiringState& state, int32_t team)
{
    if (!AgencyCanHire(world, state) || !state.AgencyTeamPanelOpen)
        return NobodyFound();
    if (team < 1 || team > TeamCount)
        return TCommandResult::Refused("Assign error", "You need to choose a team.");
    const int32_t size = TeamSize(world, team);
    const TTeam& chosen = world.GameState.Teams[team];
    // An empty team skips this test, because the new person becomes its leader below. Otherwise
    // the first member is the leader, and one who is not a valid employee counts as leadership 0.
    if (size > 0) {
        const int32_t leader = chosen.Members[1];
        const int32_t leadership = IsPerson(leader) ? world.Employees[leader].Leadership : 0;
        // Tests the size before joining: a leader who can manage 5 takes a fifth member at size 4
        // and refuses at size 5.
        if (MaxTeamSize(leadership) <= size)
            return TCommandResult::Refused("assign error",
                                           "You could not assign the new employee to this team. "
                                           "The leader does not have enogh skill to manage more "
                                           "employees");
    }
    // Done before BookAgencyDeal so that a failed join leaves the wage and contract as they were
    // and the panel open for another team.
    if (!AddEmployeeToTeam(world, team, state.AgencyCandidate, size == 0))
        return TCommandResult::Refused("assign error",
                                       "You could not assign the new employee to this team. Try "
                                       "an other team");
    BookAgencyDeal(world, state);
    RecomputeTeamStats(world);
    state.AgencyTeamPanelOpen = false;
    state.AgencyDone = true;
    return TCommandResult::Done();
}

void AgencyCancelTeam(THiringState& state)
{
    // With AgencyDone set, AgencyHire and AgencySearch both refuse until BeginAgencySearch starts
    // over.
    state.AgencyTeamPanelOpen = false;
    state.AgencyDone = true;
}

void AgencyLeaveTeamPanel(THiringState& state)
{
    // Leaves AgencyDone unset, which is the difference from AgencyCancelTeam: the drawn deal stays
    // valid for AgencyHire, and a new search is allowed as well.
    state.AgencyTeamPanelOpen = false;
}
