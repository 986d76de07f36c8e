// The answer to the publishing offer.

#include "engine/commands/offers_commands.h"

#include "command_fixture.h"

namespace {

using OffersCommands = CommandTest;

// Each row restores the same two globals before AnswerPublishingOffer runs, so a refused deal
// shows that neither was touched.
TEST_F(OffersCommands, ADealIsTakenOrDeclinedAndNothingElseIsAnAnswer)
{
    struct Case {
        int deal;
        bool ok;
        int accepted;
        int choice; // the choice left, starting from deal 2 taken before
    };
    // Deal 0 declines: the accepted flag drops to 0 while the earlier choice 2 stays. Deals 3 and
    // -1 lie just outside the range.
    const Case cases[] = {
        {1, true, 1, 1}, {2, true, 1, 2}, {0, true, 0, 2}, {3, false, 1, 2}, {-1, false, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deal);
        PublishingOfferAccepted = 1;
        PublishingOfferChoice = 2;
        const TCommandResult result = AnswerPublishingOffer(c.deal);
        if (c.ok)
            EXPECT_TRUE(result.Ok);
        else
            ExpectRefused(result, "Publishing deal");
        EXPECT_EQ(PublishingOfferAccepted, c.accepted);
        EXPECT_EQ(PublishingOfferChoice, c.choice);
    }
}

} // namespace
