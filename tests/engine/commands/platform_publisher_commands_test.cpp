// Publisher deals for a platform design: the asking sum from the region's
// hardware image and the hits, the mood, the offer's checks and the signing.

#include <gtest/gtest.h>

#include <string>

#include "command_fixture.h"
#include "engine/commands/platform_publisher_commands.h"
#include "engine/rules/publisher_talks.h"
#include "model/rules/release_rules.h"

namespace {

// Drives the talks with a publisher through one TPublisherNegotiation that the calls share.
// Opening the negotiation sets the asking sum and the first answer, a suggestion checks the games
// text, moves the mood and decides whether a deal is allowed, and signing needs that permission
// before it stores the deal and takes the money. Chance is scripted, so the tests depend on the
// order in which the engine draws its numbers: an added or moved draw shifts the later answers.
constexpr int32_t PlatformPublisherSlot = 4;

class PlatformPublisherTest : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        world->Run.CurrentYear = 1990;
        world->Run.CurrentWeek = 10;
        // The location picks the region whose hardware image counts, which is why the tests below
        // write HardwareImage[2].
        world->GameState.Location = 2;
        world->Projects[PlatformPublisherSlot].Name = "Nova";
        for (int32_t company = 1; company <= 4; ++company) {
            world->Companies[company].Name = "Publisher " + std::to_string(company);
            // Games name their publisher by this number, not by the table index: company 1 is
            // found through 101 in the last test.
            world->Companies[company].CompanyNum = 100 + company;
        }
        talks.PublisherProject = PlatformPublisherSlot;
        talks.NegotiatingCompany = 1;
    }
    // Draws answered in order: the first of each list, then always the last.
    void Draws(std::vector<int32_t> values)
    {
        // The position lives inside the mutable closure, so each call of Draws starts again at its
        // first value. Past the list, n - 1 is the highest answer that a draw below n can give.
        world->Random.SetScript([values, next = size_t{0}](int32_t n) mutable {
            const int32_t value = next < values.size() ? values[next] : n - 1;
            ++next;
            return value;
        });
    }
    TPublisherNegotiation talks;
};

TEST_F(PlatformPublisherTest, AskingSumFollowsImageAndHits)
{
    struct Case {
        int32_t image;
        int32_t hits;
        int32_t draw; // the base's random part 0..4999
        int32_t askBase;
    };
    // The base is (25000 + draw) divided by the image's divisor, with the fraction dropped: 29999
    // / 2 = 14999 and 29999 / 5 = 5999. The second summand is the hit bonus, at most 25000, so 30
    // hits bring no more than 23.
    const Case cases[] = {
        {40, 3, 0, 12500 + 5000},                                // divisor 2, (3 + 2) x 1000
        {40, 3, 4999, 14999 + 5000}, {0, 0, 0, 25000 + 2000},    // divisor 1
        {23, 0, 4999, 29999 + 2000},                             // still divisor 1
        {24, 0, 0, 12500 + 2000},                                // divisor 2 from 24 on
        {100, 0, 0, 5000 + 2000},                                // divisor 5
        {100, 0, 4999, 5999 + 2000}, {100, 30, 0, 5000 + 25000}, // the hit bonus is capped
        {100, 23, 0, 5000 + 25000}, // (23 + 2) x 1000 reaches the cap exactly
        {100, 22, 0, 5000 + 24000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("image " + std::to_string(c.image) + " hits " + std::to_string(c.hits));
        world->GameState.HardwareImage[2] = static_cast<uint8_t>(c.image);
        // The field holds the hits plus one. Three hits are stored as 4 and bring (4 + 1) x 1000 =
        // 5000.
        talks.HitBonus = c.hits + 1;
        // Opening draws the random part of the base first and the wording of the answer second.
        Draws({c.draw, 0});
        OpenPublisherNegotiation(*world, talks);
        EXPECT_EQ(talks.AskBase, c.askBase);
        EXPECT_EQ(talks.AskTotal, c.askBase);
        EXPECT_TRUE(talks.OfferEnabled);
    }
}

TEST_F(PlatformPublisherTest, FirstAnswerDependsOnImageAndBusyPublisherTakesNoOffer)
{
    // 51 and 50 are the two sides of the limit. The draws are the same both times, so the image
    // alone changes the answer.
    world->GameState.HardwareImage[2] = 51;
    talks.HitBonus = 1;
    Draws({0, 1});
    OpenPublisherNegotiation(*world, talks);
    EXPECT_EQ(talks.Answer, "We are interrested...\r\nWhat can your company offer us ?");

    world->GameState.HardwareImage[2] = 50;
    Draws({0, 1});
    OpenPublisherNegotiation(*world, talks);
    EXPECT_EQ(talks.Answer, "We already have some good contracts with other platform "
                            "developers\r\nBut your company might have a chance");

    // A busy publisher replaces the answer whatever the image is, and the offer is switched off
    // again after the two openings that allowed it.
    world->Companies[1].PublisherBusyWeeks = 3;
    OpenPublisherNegotiation(*world, talks);
    EXPECT_EQ(talks.Answer, "We are a bit busy at the moment. Try contacting us in a few months.");
    EXPECT_FALSE(talks.OfferEnabled);
}

TEST_F(PlatformPublisherTest, OfferForFiveGamesMustReachSixTimesTheAsk)
{
    world->GameState.HardwareImage[2] = 40;
    talks.HitBonus = 4; // three hits
    talks.PublisherMood = 8;
    Draws({0, 0});
    OpenPublisherNegotiation(*world, talks);
    // 25000 / 2 for image 40 plus (4 + 1) x 1000 for the hits. The sums below rest on this value,
    // so the test stops here if it is off.
    ASSERT_EQ(talks.AskBase, 17500);
    struct Case {
        double money;
        bool accepted;
    };
    // Five games ask for (5 + 1) x 17500 = 105000. Meeting the sum exactly is enough, one less is
    // refused.
    for (const Case c : {Case{104999, false}, Case{105000, true}}) {
        talks.PublisherMood = 8;
        Draws({0, 0}); // the mood keeps, the refusal's first answer
        const TSuggestOutcome outcome = SuggestPublisherOffer(*world, talks, "5", c.money);
        // Refusal reports input that cannot be used. A publisher who turns the money down still
        // leaves it Ok; his decision is read from DealAllowed and Reply.
        EXPECT_TRUE(outcome.Refusal.Ok);
        EXPECT_EQ(talks.AskTotal, 6 * 17500);
        EXPECT_EQ(talks.DealAllowed, c.accepted) << c.money;
        EXPECT_EQ(talks.Reply, c.accepted ? TPublisherReply::Accepted : TPublisherReply::Refused);
    }
}

TEST_F(PlatformPublisherTest, GamesTextIsCheckedAndKeptWithinOneToHundred)
{
    // Set by hand instead of by an opening, so that the asking total shows the games taken: 7
    // games give 8000 and 100 games give 101000.
    talks.AskBase = 1000;
    struct Case {
        const char* text;
        bool refused;
        int32_t games;
        const char* notice;
    };
    // Text that is no number is refused, but a number outside 1 to 100 is moved to the nearer
    // limit with a notice. The twenty nines are too big for 64 bits and must still count as a high
    // number, not as unreadable text.
    const Case cases[] = {
        {"abc", true, 0, ""},
        {"", true, 0, ""},
        {"7", false, 7, ""},
        {"100", false, 100, ""},
        {"101", false, 100, "Setting numbers of games to 100. No possibility for a higher number"},
        {"99999999999999999999", false, 100,
         "Setting numbers of games to 100. No possibility for a higher number"},
        {"0", false, 1, "Setting numbers of games to 1. No possibility for a lower number"},
        {"-3", false, 1, "Setting numbers of games to 1. No possibility for a lower number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        talks.PublisherMood = 9;
        talks.OfferedGames = 0;
        const TSuggestOutcome outcome = SuggestPublisherOffer(*world, talks, c.text, 200000);
        if (c.refused) {
            ExpectRefused(outcome.Refusal, "Error in number of copies field");
            EXPECT_EQ(talks.OfferedGames, 0);
            // A typing error must not cost the player any of the publisher's patience.
            EXPECT_EQ(talks.PublisherMood, 9);
            continue;
        }
        EXPECT_EQ(outcome.Games, c.games);
        EXPECT_EQ(talks.OfferedGames, c.games);
        EXPECT_EQ(outcome.NoticeText, c.notice);
        EXPECT_EQ(talks.AskTotal, 1000 * (c.games + 1));
    }
}

TEST_F(PlatformPublisherTest, MoodFallsAndAtZeroThePublisherLosesInterest)
{
    struct Case {
        int32_t mood;
        int32_t draw;
        int32_t after;
        const char* line;
    };
    // A draw of 3 is the lowest that takes a point off. The line is chosen from the mood after the
    // step: 5 falling to 4 already shows Ok.
    const Case cases[] = {
        {8, 3, 7, "Publisher Mood : Great"},
        {5, 2, 5, "Publisher Mood : Great"}, // a draw of 0..2 keeps it
        {5, 9, 4, "Publisher Mood : Ok"},
        {4, 9, 3, "Publisher Mood : Getting Impatient"},
        {3, 9, 2, "Publisher Mood : Impatient"},
        {2, 9, 1, "Publisher Mood : Very Impatient"},
    };
    for (const Case& c : cases) {
        talks.PublisherMood = c.mood;
        Draws({c.draw});
        UpdatePublisherMood(*world, talks);
        EXPECT_EQ(talks.PublisherMood, c.after);
        EXPECT_EQ(talks.Mood.Caption, c.line);
    }

    // Mood 1: a Suggest that lowers it to 0 gets no answer to the offer.
    talks.PublisherMood = 1;
    talks.OfferEnabled = true;
    talks.Answer = "We heard that your company are planning a new platform.";
    // With this base one game asks for 2 x 10 = 20, so ten million would be accepted if the mood
    // had not run out first.
    talks.AskBase = 10;
    Draws({9, 4}); // the mood falls; the busy weeks' draw
    SuggestPublisherOffer(*world, talks, "1", 10000000);
    EXPECT_EQ(talks.Mood.Caption, "Publisher lost interrested");
    EXPECT_EQ(talks.Mood.Colour, TPublisherMoodColour::Red);
    // The answer put in before the call is still there, which shows that the offer was never
    // judged.
    EXPECT_EQ(talks.Answer, "We heard that your company are planning a new platform.");
    EXPECT_FALSE(talks.DealAllowed);
    EXPECT_FALSE(talks.OfferEnabled);
    EXPECT_EQ(world->Companies[1].PublisherBusyWeeks, 14);

    // Below 0 the line stays.
    Draws({9});
    UpdatePublisherMood(*world, talks);
    EXPECT_EQ(talks.PublisherMood, -1);
    EXPECT_EQ(talks.Mood.Caption, "Publisher lost interrested");
}

TEST_F(PlatformPublisherTest, TalksAreRefusedAtThreeDealsAndForASignedPublisher)
{
    // Company 0 stands for no publisher and is refused before any deal exists.
    ExpectRefused(CheckPublisherTalks(*world, PlatformPublisherSlot, 0), "Publisher Deal");
    EXPECT_TRUE(CheckPublisherTalks(*world, PlatformPublisherSlot, 1).Ok);
    ASSERT_TRUE(AddPlatformDeal(*world, 1, PlatformPublisherSlot, 2));
    ExpectRefused(CheckPublisherTalks(*world, PlatformPublisherSlot, 1),
                  "Publisher already signed");
    EXPECT_TRUE(CheckPublisherTalks(*world, PlatformPublisherSlot, 2).Ok);
    ASSERT_TRUE(AddPlatformDeal(*world, 2, PlatformPublisherSlot, 2));
    ASSERT_TRUE(AddPlatformDeal(*world, 3, PlatformPublisherSlot, 2));
    // Company 4 has not signed, so the refusal can come from the three deals alone.
    ExpectRefused(CheckPublisherTalks(*world, PlatformPublisherSlot, 4),
                  "Maximum deals already signed");
}

TEST_F(PlatformPublisherTest, MakeDealStoresTheDealAndTakesTheMoneyWithoutAFundsTest)
{
    world->GameState.Cash = 50000;
    world->GameState.YearDevelopmentCost[1990] = 1000;
    talks.PublisherOffer = 300000;
    talks.OfferedGames = 6;

    // A byte copy of the whole game state catches a change in any field, not just in the cash.
    const auto before = BytesOf(world->GameState);
    ExpectRefused(MakePublisherDeal(*world, talks), "Publisher Deal"); // nothing accepted yet
    EXPECT_EQ(BytesOf(world->GameState), before);
    EXPECT_EQ(CountPlatformDeals(*world, PlatformPublisherSlot), 0);

    // Stands in for an accepted suggestion.
    talks.DealAllowed = true;
    talks.Open = true;
    ASSERT_TRUE(MakePublisherDeal(*world, talks).Ok);
    // The cash may go below zero: 50000 - 300000 = -250000. The same sum is added to the year's
    // development cost.
    EXPECT_EQ(world->GameState.Cash, 50000 - 300000);
    EXPECT_EQ(world->GameState.YearDevelopmentCost[1990], 301000);
    EXPECT_TRUE(HasPlatformDeal(*world, 1, PlatformPublisherSlot));
    EXPECT_EQ(world->Projects[PlatformPublisherSlot].Platform.PublisherDeals[1].Games, 6);
    EXPECT_FALSE(talks.Open);

    // The same publisher cannot sign twice for the design.
    talks.DealAllowed = true;
    ExpectRefused(MakePublisherDeal(*world, talks), "Publisher already signed");
    EXPECT_EQ(world->GameState.Cash, -250000);
}

TEST_F(PlatformPublisherTest, OpeningTalksReadsThePublishersGamesAndRaisesTheMood)
{
    // Lies a year after the current date and is still counted among the publisher's releases. Its
    // score of 95 makes it the one hit; the old game with 50 is none.
    TGameEntry& planned = world->Games[1991][1];
    planned.Title = "Star Drift";
    planned.Company = 101;
    planned.ReviewScore = 95;
    world->ReleaseCount[1991] = 1;
    TGameEntry& old = world->Games[1988][1];
    old.Title = "Old Road";
    old.Company = 101;
    old.ReviewScore = 50;
    world->ReleaseCount[1988] = 1;
    world->GameState.HardwareImage[2] = 0;
    // Mood 7 + 2; base draw; answer; the mood step keeps it.
    Draws({2, 0, 0, 0});
    OpenPublisherTalks(*world, talks, {"Publisher 1", 1, 1, 1, 1});
    EXPECT_TRUE(talks.Open);
    EXPECT_EQ(talks.PublisherReleaseCount, 2);
    // Position 0 means that the text begins with the planned game.
    EXPECT_EQ(talks.PublisherHitsText.find("Star Drift("), 0u);
    // The first draw sets the mood to 9 and the talks open at 10, one point higher.
    EXPECT_EQ(talks.PublisherMood, 10);
    EXPECT_EQ(talks.AskBase, 25000 + 3000); // one hit: (1 + 2) x 1000
}

} // namespace
