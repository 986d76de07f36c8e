// The wage negotiation and the recruitment agency: the valuation of an
// offer, the candidate's refusals and patience, booking a hire into the
// publishing department or a team, and the agency's search, fee and deal.
// Persons: 10 an employed programmer (wage 3000), 11 a publisher, 12 a
// programmer between jobs (wage 1995); team 1 holds a weak leader and one
// member (full), team 2 is empty.

#include "engine/commands/hiring_commands.h"

#include <functional>
#include <limits>
#include <vector>

#include "command_fixture.h"
#include "engine/active_player/scripted_player.h"
#include "engine/turn/payroll_step.h"
#include "engine/views/recruiter_view.h"
#include "model/code_sets.h"
#include "model/hiring_state.h"
#include "model/rules/team_rules.h"
#include "model/rules/wage_rules.h"

namespace {

// Plays both ways of hiring against a small world of known people and teams. An interview runs
// StartHireInterview, SuggestOffer until an offer is accepted, then HireCandidate, and for people
// who join a team also AssignCandidate. The agency runs BeginAgencySearch, AgencySearch,
// AgencyHire and, for a team, AgencyAssign. All of these pass their progress along in one
// THiringState, and calls out of order are refused. Random draws are scripted and notices go to a
// scripted player, so each result can be worked out by hand.
class HiringCommands : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        // Notices shown by the commands are recorded in ui, where tests can count them and read
        // their captions.
        InstallGameUi(&ui);
        world->Run.CurrentYear = 1985;
        world->Run.CurrentWeek = 12;
        world->GameState.Cash = 20'000'000; // a budget of 2000 at headquarters level 0
        Person(10, "Ann Coder", epProgrammer, 3000, 4);
        Person(11, "Bob Seller", epPublisher, 2500, 0);
        Person(12, "Cid Free", epProgrammer, 1995, 0);
        // These two already work for the player, so neither can be interviewed or found by the
        // agency.
        Person(20, "Weak Lead", epLeader, 2000, 0).WorksForPlayer = 1;
        Person(21, "Member", epProgrammer, 2000, 0).WorksForPlayer = 1;
        world->Employees[20].Leadership = 10; // manages 2
        TTeam& team = world->GameState.Teams[1];
        team.Name = "Full Team";
        team.Members[1] = 20;
        team.Members[2] = 21;
        // Must follow the lines above, because team figures are worked out from the members and
        // their skills.
        RecomputeTeamStats(*world);
        // No fall of patience, patience 4, the first of each choice of lines.
        world->Random.SetScript([](int32_t) { return 0; });
    }
    void TearDown() override
    {
        // A script may refer to local variables of the test that set it, as the one in DealDraws
        // does, so it is dropped before anything else can draw.
        world->Random.SetScript({});
        // The ui object belongs to this fixture and ends with it, so the pointer to it must not
        // stay installed.
        InstallGameUi(nullptr);
        CommandTest::TearDown();
    }

    // Sets the listed fields and leaves the rest of the record alone, WorksForPlayer and Refuses
    // among them. A test that uses the same person twice therefore empties the record first.
    TEmployee& Person(int32_t index, const char* name, uint8_t profession, int32_t wage,
                      int32_t employer)
    {
        TEmployee& person = world->Employees[index];
        person.Name = name;
        person.Profession = profession;
        person.Wage = wage;
        person.Employer = employer;
        // Low enough for an interview at headquarters level 0, where a rating above 25 refuses.
        person.Rating = 20;
        person.Rank = 30;
        person.Age = 30;
        person.Programming = 5;
        person.Publishing = 50;
        person.MarketYear = 1980;
        return person;
    }

    // An interview with the person that has reached an accepted offer.
    void AcceptedOffer(int32_t person, const TOfferTerms& terms)
    {
        // The assertions need a function that returns void. A failed one leaves this helper, not
        // the test that called it.
        state.InterviewCandidate = person;
        ASSERT_TRUE(StartHireInterview(*world, state).Ok);
        ASSERT_TRUE(SuggestOffer(*world, state, terms).Ok);
        ASSERT_TRUE(state.OfferAccepted);
    }

    // Wage and one-off are text, as typed into the fields, so tests can also pass input that is no
    // number. The usual raise of 1 takes 1% off the value of an offer.
    static TOfferTerms Offer(const char* wage, const char* oneOff = "0", long double raise = 1)
    {
        TOfferTerms terms;
        terms.WageText = wage;
        terms.OneOffText = oneOff;
        terms.Raise = raise;
        return terms;
    }

    TScriptedPlayer ui;
    THiringState state;
};

TEST_F(HiringCommands, WageBudgetFromCashAndHeadquarters)
{
    struct Case {
        int64_t cash;
        uint8_t hq;
        int32_t budget;
    };
    // The budget is cash / 10000 plus 500 per headquarters level, cut off at 5000. At level 2,
    // -50,000,000 gives -5000 + 1000 = -4000; at level 3, 100,000,000 gives 10000 + 1500, held at
    // 5000. The last row would be -90,000,000,000 and is held at the lowest 32-bit value instead
    // of wrapping round.
    const Case cases[] = {
        {0, 0, 0},
        {20'000'000, 0, 2000},
        {0, 1, 500},
        {19'999, 0, 1},
        {100'000'000, 3, 5000},  // at most 5000
        {-50'000'000, 0, -5000}, // no lower bound
        {-50'000'000, 2, -4000},
        {5'000'000'000'000, 0, 5000}, // cash far beyond 32 bits
        {-900'000'000'000'000, 0, std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cash);
        world->GameState.Cash = c.cash;
        world->GameState.HqLevel = c.hq;
        EXPECT_EQ(ComputeWageBudget(*world), c.budget);
    }
}

TEST_F(HiringCommands, OfferValueAndAcceptance)
{
    struct Case {
        const char* what;
        int32_t wage;
        int32_t oneOff;
        long double raise;
        bool phone, car, computer;
        int64_t value;
    };
    // The raise is rounded and works as a percentage: 1 and 3 are taken off, 4 and 10 are added, 0
    // changes nothing. So 4100 gives 4100 - 123 = 3977 at raise 3 and 4100 + 164 = 4264 at raise
    // 4. The three perks together are worth 1150 here.
    const Case cases[] = {
        {"raise 1 lowers by 1%", 4100, 0, 1, false, false, false, 4059},
        {"raise 3 lowers", 4100, 0, 3, false, false, false, 3977},
        {"raise 4 raises", 4100, 0, 4, false, false, false, 4264},
        {"raise 3.6 rounds to 4", 4100, 0, 3.6L, false, false, false, 4264},
        {"a 13th of the one-off", 1000, 1300, 0, false, false, false, 1100},
        {"a negative one-off counts nothing", 1000, -1300, 0, false, false, false, 1000},
        {"perks", 1000, 0, 0, true, true, true, 2150},
        {"beyond 32 bits", 2'000'000'000, 0, 10, false, false, false, 2'200'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TOfferTerms terms;
        terms.Raise = c.raise;
        terms.FreePhone = c.phone;
        terms.FreeCar = c.car;
        terms.FreeComputer = c.computer;
        EXPECT_EQ(OfferValue(c.wage, c.oneOff, terms, 0, 0), c.value);
    }
    // With raise 0 and no perks, everything above the wage of 1000 comes from the last two
    // arguments: 2 and 1 add 2000 between them.
    TOfferTerms plain;
    plain.Raise = 0;
    EXPECT_EQ(OfferValue(1000, 0, plain, 2, 1), 1000 + 1000 + 1000); // the two extra terms
    // Asking 4000: the sum must pass 6000.
    EXPECT_TRUE(OfferAccepted(4059, 2000, 4000));
    // Value plus budget must be more than one and a half times the asking wage. 4000 + 2000 only
    // equals 6000 and is refused, while 4059 + 2000 = 6059 passes.
    EXPECT_FALSE(OfferAccepted(4000, 2000, 4000));
    // One and a half times the largest 32-bit wage is about 3.22 billion, which needs wider
    // arithmetic: 3.0 billion falls short of it and 3.3 billion passes.
    EXPECT_FALSE(OfferAccepted(3'000'000'000, 0, std::numeric_limits<int32_t>::max()));
    EXPECT_TRUE(OfferAccepted(3'300'000'000, 0, 2'147'483'647));
}

TEST_F(HiringCommands, EmployedCandidateAsksAThirdMoreAndTakes4100)
{
    state.InterviewCandidate = 10;
    ASSERT_TRUE(StartHireInterview(*world, state).Ok);
    // An employed candidate asks a third more than he earns: 3000 + 1000.
    EXPECT_EQ(state.AskingWage, 4000);
    EXPECT_EQ(state.WageBudget, 2000);
    EXPECT_EQ(state.CandidatePatience, 4);
    EXPECT_EQ(std::string(state.Mood), "Employee Mood : Ok");
    // Wage 3000 is above the budget and he has an employer.
    EXPECT_EQ(std::string(state.Comment),
              "I am very happy with my current position and workload. But I might "
              "be interrested in joining your company\r\nWhat can you offer me ?");
    // The wage proposed at the start is one he would take, as the second offer below shows.
    EXPECT_EQ(OpeningWageOffer(state), "4100");

    // With raise 1 this is worth 4000 - 40 = 3960. Adding the budget of 2000 gives 5960, below the
    // 6000 he needs. At 4100 it is 4059 + 2000 = 6059.
    ASSERT_TRUE(SuggestOffer(*world, state, Offer("4000")).Ok);
    EXPECT_FALSE(state.OfferAccepted);
    EXPECT_EQ(state.ReplyMark, 2);
    EXPECT_EQ(std::string(state.Comment), "I don't think so.");
    ASSERT_TRUE(SuggestOffer(*world, state, Offer("4100")).Ok);
    EXPECT_TRUE(state.OfferAccepted);
    EXPECT_EQ(state.ReplyMark, 1);
    EXPECT_EQ(std::string(state.Comment), "You have a deal. When can I start");
    EXPECT_EQ(state.OfferedWage, 4100);
}

TEST_F(HiringCommands, OpeningLinesFollowWageAndEmployer)
{
    struct Case {
        int32_t person;
        int32_t wage;
        const char* comment;
    };
    // The budget is 2000. Ann has an employer but earns less than that, so she is eager. Cid earns
    // more than that but has no employer, which selects the line about being between jobs.
    const Case cases[] = {
        {10, 1500, "I would very much like to hear what you have to offer me."},
        {12, 2500,
         "Im currently between jobs. Do you have an interresting job position for me in your "
         "small company ?\r\n"},
    };
    for (const Case& c : cases) {
        world->Employees[c.person].Wage = c.wage;
        state.InterviewCandidate = c.person;
        ASSERT_TRUE(StartHireInterview(*world, state).Ok);
        EXPECT_EQ(std::string(state.Comment), c.comment);
        EXPECT_TRUE(state.Negotiating);
    }
    // The state still holds the last interview, the one with person 12.
    EXPECT_EQ(state.AskingWage, 2500); // no employer: his own wage
}

TEST_F(HiringCommands, RefusalsAtTheOpeningEndTheInterviewWithACoolDown)
{
    struct Case {
        const char* what;
        uint8_t hq;
        int32_t rating;
        uint8_t refuses;
        uint8_t coolDown;
        const char* comment; // nullptr: the interview opens
    };
    const char* expanded = "I am not interrested in working for your company. Feel free to "
                           "contact me when your company has expanded.";
    // The checks run in a fixed order: rating, then refusal, then cool-down. The limit at level 0
    // lies between 25 and 26, and at level 3 even 100 is let through. The rows with several
    // reasons at once show which comment wins.
    const Case cases[] = {
        {"rating 26 at level 0", 0, 26, 0, 0, expanded},
        {"rating 25 at level 0", 0, 25, 0, 0, nullptr},
        {"rating 66 at level 2", 2, 66, 0, 0, expanded},
        {"nobody too good at level 3", 3, 100, 0, 0, nullptr},
        {"the rating comes first", 0, 26, 1, 5, expanded},
        {"a refuser", 3, 20, 1, 5, "I am not interrested in working for your company again.!!"},
        {"a recent interview", 3, 20, 0, 5,
         "To close to my latest job interview with your company. Try contacting me in a few "
         "months."},
    };
    // The cool-down draw is the 10th value: 10 + 9 weeks.
    world->Random.SetScript([](int32_t n) { return n == 10 ? 9 : 0; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world->GameState.HqLevel = c.hq;
        TEmployee& person = world->Employees[12];
        // All three fields are written in every round, because a refused round leaves a cool-down
        // of 19 behind.
        person.Rating = c.rating;
        person.Refuses = c.refuses;
        person.CoolDown = c.coolDown;
        state.InterviewCandidate = 12;
        ASSERT_TRUE(StartHireInterview(*world, state).Ok);
        if (c.comment == nullptr) {
            EXPECT_TRUE(state.Negotiating);
            // An interview that opens leaves the cool-down alone; it is set when the candidate
            // turns away.
            EXPECT_EQ(person.CoolDown, c.coolDown);
            continue;
        }
        EXPECT_EQ(std::string(state.Comment), c.comment);
        EXPECT_FALSE(state.Negotiating);
        EXPECT_EQ(std::string(state.Mood), "Employee lost interrested");
        // 10 + 9 weeks replace the shorter cool-down of 5 that some rows start with.
        EXPECT_EQ(person.CoolDown, 19);
        // An offer after the refusal changes nothing.
        const auto people = BytesOf(world->Employees);
        // 90000 is far more than he asks, so the refusal comes from the closed interview and not
        // from the offer.
        ExpectRefused(SuggestOffer(*world, state, Offer("90000")), "Choose worker");
        EXPECT_TRUE(BytesOf(world->Employees) == people);
    }
}

TEST_F(HiringCommands, OfferAtTheLegalMinimumIsRefused)
{
    world->GameState.Cash = 1'000'000'000; // budget 5000: any legal offer would do
    // He asks 100, so a value plus budget above 150 would do. The legal minimum alone decides.
    world->Employees[12].Wage = 100;
    state.InterviewCandidate = 12;
    ASSERT_TRUE(StartHireInterview(*world, state).Ok);
    // Makes sure the two offers below lie exactly on the limit and one above it: an offer must
    // exceed the minimum, not just reach it.
    ASSERT_EQ(LegalMinimumWage(1985), 2500);
    ASSERT_TRUE(SuggestOffer(*world, state, Offer("2500")).Ok);
    EXPECT_FALSE(state.OfferAccepted);
    ASSERT_TRUE(SuggestOffer(*world, state, Offer("2501")).Ok);
    EXPECT_TRUE(state.OfferAccepted);
}

TEST_F(HiringCommands, NonNumericOffersAreRefusedAndChangeNothing)
{
    state.InterviewCandidate = 10;
    ASSERT_TRUE(StartHireInterview(*world, state).Ok);
    // An accepted offer is in place first, so the checks can show that bad input does not wipe it
    // out.
    ASSERT_TRUE(SuggestOffer(*world, state, Offer("4100")).Ok);
    struct Case {
        const char* wage;
        const char* oneOff;
        const char* caption;
    };
    // The wage is looked at once the one-off has passed, so a row with both wrong names the
    // one-off. The last wage, 1000000001, fits in 32 bits and is refused by the wage bound.
    const Case cases[] = {
        {"4100", "12a", "Error in non-recurring suggestion"},
        {"abc", "x", "Error in non-recurring suggestion"}, // the one-off is read first
        {"", "0", "Error in suggested wage"},
        {"41 00", "0", "Error in suggested wage"},
        {"99999999999", "0", "Error in suggested wage"}, // beyond 32 bits
        {"1000000001", "0", "Error in suggested wage"},  // beyond the wage bound
        {"4100", "-", "Error in non-recurring suggestion"},
    };
    // Patience would fall on every counted offer.
    world->Random.SetScript([](int32_t n) { return n == 10 ? 9 : 0; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wage);
        const THiringState before = state;
        const auto people = BytesOf(world->Employees);
        ExpectRefused(SuggestOffer(*world, state, Offer(c.wage, c.oneOff)), c.caption);
        // Refused input is not a counted offer, so it costs no patience even though the script
        // would make patience fall.
        EXPECT_EQ(state.CandidatePatience, before.CandidatePatience);
        EXPECT_EQ(state.OfferedWage, before.OfferedWage);
        EXPECT_EQ(state.OfferAccepted, before.OfferAccepted);
        EXPECT_TRUE(BytesOf(world->Employees) == people);
    }
}

TEST_F(HiringCommands, PatienceRunsOutAndTheCandidateLeaves)
{
    state.InterviewCandidate = 10;
    ASSERT_TRUE(StartHireInterview(*world, state).Ok); // patience 4
    // Set after the interview has opened, so the starting patience is still 4. From here each
    // offer costs one point.
    world->Random.SetScript([](int32_t n) { return n == 10 ? 9 : 0; });
    // The moods for patience 3, 2, 1 and 0. The fourth offer ends the interview, though the same
    // wage was acceptable before.
    const char* moods[] = {"Employee Mood : Getting Impatient", "Employee Mood : Impatient",
                           "Employee Mood : Seems uninterested", "Employee lost interrested"};
    for (const char* mood : moods) {
        ASSERT_TRUE(SuggestOffer(*world, state, Offer("4100")).Ok);
        EXPECT_EQ(std::string(state.Mood), mood);
    }
    EXPECT_EQ(state.MoodColour, TMoodColour::Red);
    EXPECT_FALSE(state.OfferAccepted); // the accepted offers before do not count any more
    // Losing patience brings the same cool-down as a refusal at the opening, 10 + 9 weeks.
    EXPECT_EQ(world->Employees[10].CoolDown, 19);
    const auto people = BytesOf(world->Employees);
    ExpectRefused(HireCandidate(*world, state, Offer("4100")), "No agreement");
    EXPECT_TRUE(BytesOf(world->Employees) == people);
}

TEST_F(HiringCommands, NoCandidateIsRefused)
{
    // None, a negative number and one past the last employee must be turned away before they are
    // used as an index.
    for (int32_t candidate : {0, -3, MaxEmployees + 1}) {
        state.InterviewCandidate = candidate;
        ExpectRefused(StartHireInterview(*world, state), "Choose worker");
        ExpectRefused(SuggestOffer(*world, state, Offer("4100")), "Choose worker");
        ExpectRefused(HireCandidate(*world, state, Offer("4100")), "No agreement");
    }
    // Someone who works for the player already: no interview opens.
    state.InterviewCandidate = 21;
    // The command itself succeeds here, but no negotiation starts, so the offer after it finds
    // nobody to talk to.
    ASSERT_TRUE(StartHireInterview(*world, state).Ok);
    EXPECT_FALSE(state.Negotiating);
    ExpectRefused(SuggestOffer(*world, state, Offer("4100")), "Choose worker");
}

TEST_F(HiringCommands, PublisherIsBookedWithTheTermsAsTheyStandAtHire)
{
    // Slots 1 and 2 are taken, so the new publisher has to land in slot 3.
    world->GameState.PublisherStaff[1] = 20;
    world->GameState.PublisherStaff[2] = 21;
    // An amount already booked for week 12 shows that the one-off is added to the week's wages and
    // does not replace them.
    world->GameState.WeekWages[12] = 7000;
    TOfferTerms atSuggest = Offer("4000", "2600", 1);
    AcceptedOffer(11, atSuggest); // asks 2500: 4000 + 200 - 42 + 2000 > 3750
    // The fields change after the accepted offer; perks and raise count now,
    // the wage and one-off as offered.
    TOfferTerms atHire = Offer("9999", "99", 7);
    atHire.FreeCar = true;
    atHire.FreeComputer = true;
    const TCommandResult result = HireCandidate(*world, state, atHire);
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Caption, "New employee hired");
    EXPECT_EQ(result.Text, "You just hired a new employee Bob Seller. The employee was added to "
                           "the publisher depaertment");
    EXPECT_EQ(world->GameState.PublisherStaff[3], 11);
    const TEmployee& bob = world->Employees[11];
    EXPECT_EQ(bob.WorksForPlayer, 1);
    // The wage is the accepted 4000, not the 9999 in the field at hire, while the raise is the 7
    // of that moment.
    EXPECT_EQ(bob.Wage, 4000);
    EXPECT_EQ(bob.RaisePercent, 7);
    EXPECT_EQ(bob.FreePhone, 0);
    EXPECT_EQ(bob.FreeCar, 1);
    EXPECT_EQ(bob.FreeComputer, 1);
    EXPECT_EQ(bob.HireWeek, 12);
    EXPECT_EQ(bob.HireYear, 1985);
    // The one-off of 2600 is paid at once. The 99 in the changed field has no effect.
    EXPECT_EQ(world->GameState.Cash, 20'000'000 - 2600);
    EXPECT_EQ(world->GameState.WeekWages[12], 7000 + 2600);
    EXPECT_TRUE(state.Hired);
    // A second press books nothing more.
    ExpectRefused(HireCandidate(*world, state, atHire), "No agreement");
    EXPECT_EQ(world->GameState.Cash, 20'000'000 - 2600);
}

TEST_F(HiringCommands, FullPublishingDepartmentChangesNothing)
{
    // Fills every publishing slot, 1 to 100, with numbers other than 0, since 0 marks a free one.
    for (int32_t slot = 1; slot <= 100; ++slot)
        world->GameState.PublisherStaff[slot] = 30 + slot;
    AcceptedOffer(11, Offer("4000"));
    const auto people = BytesOf(world->Employees);
    const auto game = BytesOf(world->GameState);
    ExpectRefused(HireCandidate(*world, state, Offer("4000")), "No room");
    EXPECT_TRUE(BytesOf(world->Employees) == people);
    EXPECT_TRUE(BytesOf(world->GameState) == game);
    EXPECT_TRUE(state.OfferAccepted); // the offer still stands
}

TEST_F(HiringCommands, NewEmployeeOfAnEmptyTeamBecomesItsLeader)
{
    world->GameState.WeekWages[12] = 0;
    AcceptedOffer(10, Offer("4100", "-500"));
    // For a programmer this opens the team panel and books nothing; AssignCandidate does the
    // hiring. The one-off stays the -500 of the accepted offer.
    ASSERT_TRUE(HireCandidate(*world, state, Offer("4100")).Ok);
    EXPECT_TRUE(state.TeamPanelOpen);
    EXPECT_EQ(world->Employees[10].WorksForPlayer, 0); // nothing booked before the team

    // Team 1 is full: refused with the rule's own notice first.
    const auto people = BytesOf(world->Employees);
    const auto game = BytesOf(world->GameState);
    ExpectRefused(AssignCandidate(*world, state, 1, Offer("4100")), "assign error");
    // No team has number 21. This is refused without a notice, so the count below stays at one.
    ExpectRefused(AssignCandidate(*world, state, 21, Offer("4100")), "assign error");
    EXPECT_TRUE(BytesOf(world->Employees) == people);
    EXPECT_TRUE(BytesOf(world->GameState) == game);
    EXPECT_EQ(ui.Count("ShowNotice"), 1);
    EXPECT_EQ(ui.Events().back().caption, "Team full");

    const TCommandResult result = AssignCandidate(*world, state, 2, Offer("4100"));
    ASSERT_TRUE(result.Ok);
    EXPECT_EQ(result.Text, "You just hired a new employee Ann Coder");
    EXPECT_EQ(ui.Events().back().caption, "New employee");
    // The first slot of a team is its leader's, as in team 1, so the first person in becomes
    // leader.
    EXPECT_EQ(world->GameState.Teams[2].Members[1], 10);
    EXPECT_EQ(world->Employees[10].Team, 2);
    EXPECT_EQ(world->Employees[10].Employer, 4); // left as it was
    // With a single member the team's coding equals his own skill, which shows that the team
    // figures were worked out again after the hire.
    EXPECT_EQ(world->GameState.Teams[2].Coding, world->Employees[10].Programming);
    // A negative one-off is not paid back to the company.
    EXPECT_EQ(world->GameState.Cash, 20'000'000);
    EXPECT_EQ(world->GameState.WeekWages[12], 0);
    EXPECT_FALSE(state.TeamPanelOpen);
}

TEST_F(HiringCommands, CancelledTeamPanelHiresNobody)
{
    AcceptedOffer(10, Offer("4100"));
    ASSERT_TRUE(HireCandidate(*world, state, Offer("4100")).Ok);
    // Closing the panel also ends the agreement, so a team chosen afterwards is refused and a new
    // offer has to be accepted first.
    CancelTeamAssignment(state);
    ExpectRefused(AssignCandidate(*world, state, 2, Offer("4100")), "No agreement");
    EXPECT_EQ(world->Employees[10].WorksForPlayer, 0);
    EXPECT_EQ(TeamSize(*world, 2), 0);
}

// Whichever way the player hires a rival's employee, the person leaves every
// rival's staff (his record still names his last employer): no rival pays
// him any more or counts him in its games. Rival 4 holds him in three slots
// beside its own man; rival 5 lists him too, as damaged saves do.
TEST_F(HiringCommands, AHireFromARivalTakesThePersonOffEveryRivalsStaff)
{
    // Every way must end with person 10 hired, whatever route it takes, so the checks after it are
    // the same for all four.
    struct Way {
        const char* name;
        uint8_t profession;
        std::function<void()> hire; // of person 10
    };
    const Way ways[] = {
        {"interview, publishing", epPublisher,
         [this] {
             AcceptedOffer(10, Offer("4100"));
             ASSERT_TRUE(HireCandidate(*world, state, Offer("4100")).Ok);
         }},
        {"interview, a team", epProgrammer,
         [this] {
             AcceptedOffer(10, Offer("4100"));
             ASSERT_TRUE(HireCandidate(*world, state, Offer("4100")).Ok);
             ASSERT_TRUE(AssignCandidate(*world, state, 2, Offer("4100")).Ok);
         }},
        {"agency, publishing", epPublisher,
         [this] {
             // Sets the result of a search by hand, so no fee is paid and the candidate is certain
             // to be person 10.
             state.AgencySearched = true;
             state.AgencyCandidate = 10;
             ASSERT_TRUE(AgencyHire(*world, state).Ok);
         }},
        {"agency, a team", epProgrammer,
         [this] {
             state.AgencySearched = true;
             state.AgencyCandidate = 10;
             ASSERT_TRUE(AgencyHire(*world, state).Ok);
             ASSERT_TRUE(AgencyAssign(*world, state, 2).Ok);
         }},
    };
    auto staffOf = [&](int32_t rival) {
        const auto& staff = world->Companies[rival].Staff;
        return std::vector<int32_t>(staff.begin(), staff.end());
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way hires the same person, so all that the way before left behind is undone: the
        // interview, team 2, the publishing slots and his own record.
        state = THiringState{};
        world->GameState.Teams[2] = TTeam{};
        for (int32_t& slot : world->GameState.PublisherStaff)
            slot = 0;
        world->Employees[10] = TEmployee{};
        Person(10, "Ann Coder", way.profession, 3000, 4);
        Person(13, "Rival Own", epProgrammer, 1000, 4);
        for (int32_t rival : {4, 5}) {
            world->Companies[rival] = TCompany{};
            world->Companies[rival].Name = "Rival";
            world->Companies[rival].Cash = 100000;
        }
        // Slots 0, 2 and 3 name person 10 and slot 1 names the rival's own man, so stopping at the
        // first match would leave two entries.
        world->Companies[4].Staff = {{10, 13, 10, 10, 0, 0, 0, 0, 0, 0}};
        world->Companies[5].Staff[7] = 10;

        way.hire();
        EXPECT_EQ(world->Employees[10].WorksForPlayer, 1);
        EXPECT_EQ(world->Employees[10].Employer, 4); // his last employer, as it was
        // Slots are emptied where they stand: 13 stays in slot 1 and the others do not move up.
        EXPECT_EQ(staffOf(4), (std::vector<int32_t>{0, 13, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(staffOf(5), std::vector<int32_t>(10, 0));
        PayAICosts(*world);
        // Only person 13's wage of 1000 is still paid. Rival 5 has nobody left and keeps its full
        // 100000.
        EXPECT_EQ(world->Companies[4].Cash, 100000 - 1000);
        EXPECT_EQ(world->Companies[5].Cash, 100000);
    }
}

// Takes over the same people, teams and scripted draws, so the agency is tried on the candidates
// the interviews use.
class AgencyCommands : public HiringCommands {};

TEST_F(AgencyCommands, SearchChargesTheFeeAndAgreesTenPercentMore)
{
    // The search below allows 5000 at most, which leaves person 12 as the one free programmer
    // within it.
    world->Employees[10].Wage = 10000; // over the maximum
    BeginAgencySearch(state, epProgrammer, 5000, 3);
    world->Random.SetScript([](int32_t n) { return n == 10 ? 1 : 0; }); // raise 5, phone and car
    ASSERT_TRUE(AgencySearch(*world, state, false).Ok);
    EXPECT_EQ(state.AgencyCandidate, 12);
    EXPECT_EQ(world->GameState.Cash, 20'000'000 - AgencySearchFee);
    EXPECT_EQ(state.AgencyRaise, 5);
    EXPECT_EQ(state.AgencyFreePhone, 1);
    EXPECT_EQ(state.AgencyFreeCar, 1);
    // 1995 plus 10% is 2194.5, and the fraction is dropped.
    EXPECT_EQ(RecruiterView(*world, state).Label16, "2194");

    ASSERT_TRUE(AgencyHire(*world, state).Ok);
    EXPECT_TRUE(state.AgencyTeamPanelOpen);
    // Team 0 does not exist. The panel stays open after this refusal and the next, so another team
    // can still be chosen.
    ExpectRefused(AgencyAssign(*world, state, 0), "Assign error");
    // Team 1's leader manages two, and two are in it.
    const auto people = BytesOf(world->Employees);
    const auto game = BytesOf(world->GameState);
    const TCommandResult full = AgencyAssign(*world, state, 1);
    ExpectRefused(full, "assign error");
    EXPECT_EQ(full.Text, "You could not assign the new employee to this team. The leader does "
                         "not have enogh skill to manage more employees");
    EXPECT_TRUE(BytesOf(world->Employees) == people);
    EXPECT_TRUE(BytesOf(world->GameState) == game);

    ASSERT_TRUE(AgencyAssign(*world, state, 2).Ok);
    const TEmployee& cid = world->Employees[12];
    EXPECT_EQ(cid.WorksForPlayer, 1);
    // The wage booked is the agreed one with 10% on top, the same figure the dialog displayed.
    EXPECT_EQ(cid.Wage, 2194);
    EXPECT_EQ(cid.RaisePercent, 5);
    EXPECT_EQ(cid.FreePhone, 1);
    EXPECT_EQ(cid.FreeCar, 1);
    EXPECT_EQ(cid.HireYear, 1985);
    EXPECT_EQ(world->GameState.Teams[2].Members[1], 12);
    EXPECT_TRUE(state.AgencyDone);
}

TEST_F(AgencyCommands, DealDraws)
{
    struct Case {
        int32_t raiseDraw, secondRaiseDraw, phoneDraw, carDraw;
        int32_t raise, phone, car;
    };
    // A first draw of 5 or more gives raise 3 without a second draw; below 5 the second draw
    // decides, 2 giving raise 4 and 1 giving raise 5. A phone draw of 7 or more gives neither
    // phone nor car. Below 7 the phone is granted and a further draw settles the car: 3 gives
    // none, 2 gives one.
    const Case cases[] = {
        {5, 0, 7, 0, 3, 0, 0},
        {4, 2, 6, 3, 4, 1, 0},
        {4, 1, 0, 2, 5, 1, 1},
        {9, 0, 9, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        // Holds just the draws the deal should ask for. In the first row these are two, 5 and 7,
        // since both follow-up draws are left out.
        std::vector<int32_t> draws{c.raiseDraw};
        if (c.raiseDraw < 5)
            draws.push_back(c.secondRaiseDraw);
        draws.push_back(c.phoneDraw);
        if (c.phoneDraw < 7)
            draws.push_back(c.carDraw);
        size_t next = 0;
        // The deal draws from 10 and takes its values from the list; any other range gets 0. One
        // draw too many makes at() throw, and the check of next below catches one too few.
        world->Random.SetScript([&](int32_t n) { return n == 10 ? draws.at(next++) : 0; });
        BeginAgencySearch(state, epProgrammer, 5000, 1);
        // Forgets the person found in the round before, whom the search would otherwise pass over.
        world->Program.LastBestCandidate = 0;
        ASSERT_TRUE(AgencySearch(*world, state, false).Ok);
        EXPECT_EQ(next, draws.size());
        EXPECT_EQ(state.AgencyRaise, c.raise);
        EXPECT_EQ(state.AgencyFreePhone, c.phone);
        EXPECT_EQ(state.AgencyFreeCar, c.car);
    }
}

TEST_F(AgencyCommands, WagesOfTheDeal)
{
    EXPECT_EQ(AgencyWage(2000), 2200);
    EXPECT_EQ(AgencyWage(1995), 2194);
    // 9.9 is cut to 9, so a very small wage gains nothing.
    EXPECT_EQ(AgencyWage(9), 9);
    // The raise stops at the one wage bound a saved game may hold.
    EXPECT_EQ(AgencyWage(MaxWage - 50'000'000), MaxWage);
    EXPECT_EQ(AgencyWage(MaxWage), MaxWage);
}

TEST_F(AgencyCommands, EmptySearchCostsNothingAndBetweenJobsSkipsTheEmployed)
{
    // Above the 5000 limit, which leaves only Ann within reach, and she has an employer.
    world->Employees[12].Wage = 9000;
    BeginAgencySearch(state, epProgrammer, 5000, 1);
    // The last argument limits the search to people between jobs. Nobody fits, so the candidate is
    // 0 and no fee is taken.
    ASSERT_TRUE(AgencySearch(*world, state, true).Ok); // Ann has an employer
    EXPECT_EQ(state.AgencyCandidate, 0);
    EXPECT_EQ(world->GameState.Cash, 20'000'000);
    EXPECT_TRUE(RecruiterView(*world, state).dxContainer3Visible);
    ExpectRefused(AgencyHire(*world, state), "Assign error");

    // Without that limit the same search finds Ann and charges for her.
    ASSERT_TRUE(AgencySearch(*world, state, false).Ok);
    EXPECT_EQ(state.AgencyCandidate, 10);
    // The next search never gives the same person again.
    world->Employees[12].Wage = 1995;
    ASSERT_TRUE(AgencySearch(*world, state, false).Ok);
    EXPECT_EQ(state.AgencyCandidate, 12);
    // Three searches were made and two found somebody, so two fees are paid.
    EXPECT_EQ(world->GameState.Cash, 20'000'000 - 2 * AgencySearchFee);
}

TEST_F(AgencyCommands, CancelledTeamPanelKeepsTheFeeAndHiresNobody)
{
    BeginAgencySearch(state, epProgrammer, 5000, 1);
    ASSERT_TRUE(AgencySearch(*world, state, false).Ok);
    const int32_t found = state.AgencyCandidate;
    ASSERT_NE(found, 0);
    ASSERT_TRUE(AgencyHire(*world, state).Ok);
    // The fee pays for the search and is not returned. Cancelling ends the deal, so a later choice
    // of team is refused.
    AgencyCancelTeam(state);
    EXPECT_TRUE(state.AgencyDone);
    EXPECT_EQ(world->Employees[found].WorksForPlayer, 0);
    EXPECT_EQ(world->GameState.Cash, 20'000'000 - AgencySearchFee);
    ExpectRefused(AgencyAssign(*world, state, 2), "Assign error");
}

TEST_F(AgencyCommands, PublisherGoesToTheFirstFreeSlotOrIsRefused)
{
    world->GameState.PublisherStaff[1] = 20;
    BeginAgencySearch(state, epPublisher, 5000, 1);
    ASSERT_TRUE(AgencySearch(*world, state, false).Ok);
    ASSERT_EQ(state.AgencyCandidate, 11);
    world->Employees[11].CoolDown = 0;
    // Set after the search, so he is still found. The hire clears the mark, as checked below.
    world->Employees[11].Refuses = 1;
    // A publisher needs no team, so this call books him at once into slot 2, the first free one.
    ASSERT_TRUE(AgencyHire(*world, state).Ok);
    EXPECT_TRUE(state.AgencyDone);
    EXPECT_EQ(world->GameState.PublisherStaff[2], 11);
    EXPECT_EQ(world->Employees[11].WorksForPlayer, 1);
    // 2500 plus 10%.
    EXPECT_EQ(world->Employees[11].Wage, 2750);
    EXPECT_EQ(world->Employees[11].Refuses, 0);

    // With every slot taken nothing is booked and the dialog closes.
    world->Employees[11] = TEmployee{};
    Person(11, "Bob Seller", epPublisher, 2500, 0);
    for (int32_t slot = 1; slot <= 100; ++slot)
        world->GameState.PublisherStaff[slot] = 30 + slot;
    world->Program.LastBestCandidate = 0;
    BeginAgencySearch(state, epPublisher, 5000, 1);
    ASSERT_TRUE(AgencySearch(*world, state, false).Ok);
    // Taken after the search, so the fee is already included and the comparison covers the refused
    // hire alone.
    const auto people = BytesOf(world->Employees);
    const auto game = BytesOf(world->GameState);
    ExpectRefused(AgencyHire(*world, state), "No room");
    EXPECT_TRUE(BytesOf(world->Employees) == people);
    EXPECT_TRUE(BytesOf(world->GameState) == game);
    EXPECT_TRUE(state.AgencyDone);
}

} // namespace
