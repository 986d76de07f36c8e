// The sports licence offer: its price, and buying it once.

#include "engine/commands/licence_commands.h"

#include "command_fixture.h"

namespace {

// Checks the price of a sports licence and the two steps of getting one: opening an offer fills
// the offer state, and acquiring then charges that price to the world. The offer lives in the
// fixture, so it starts out closed for each test. Acquiring depends on an earlier successful
// opening.
class LicenceCommands : public CommandTest {
protected:
    TLicenceOfferState offer;
};

TEST_F(LicenceCommands, ThePriceGrowsWithTheYearAndTheOlympicsCostHalf)
{
    struct Case {
        uint8_t kind;
        int32_t year;
        int32_t draw;
        int32_t price;
    };
    // The figures fit (year - 1970) x (80,000 + draw), halved and rounded down for the Olympics.
    // For 1983 and draw 1 that is 13 x 80,001 = 1,040,013, and half of it is 520,006.
    const Case cases[] = {
        {lkWorldCup, 1985, 0, 1200000},     {lkWorldCup, 1985, 19999, 1499985},
        {lkOlympics, 1987, 0, 680000},      {lkOlympics, 1987, 19999, 849991},
        {lkWorldCup, 1981, 12345, 1015795}, {lkOlympics, 1983, 1, 520006},
        // A draw outside 0 .. 19,999 is kept within it.
        {lkWorldCup, 1985, -7, 1200000},    {lkWorldCup, 1985, 20000, 1499985},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.year) + "/" +
                     std::to_string(c.draw));
        ASSERT_TRUE(OpenLicenceOffer(offer, c.kind, c.year, c.draw).Ok);
        EXPECT_EQ(offer.LicenceOfferPrice, c.price);
        EXPECT_EQ(offer.LicenceOfferKind, c.kind);
        EXPECT_EQ(offer.LicenceOfferYear, c.year);
        EXPECT_TRUE(offer.Open);
        EXPECT_EQ(LicencePrice(c.year, c.kind, c.draw), c.price);
    }
}

TEST_F(LicenceCommands, AnUnknownKindIsRefused)
{
    for (const uint8_t kind : {0, 3}) {
        ExpectRefused(OpenLicenceOffer(offer, kind, 1985, 0), "Acquire License");
        EXPECT_FALSE(offer.Open);
        EXPECT_EQ(offer.LicenceOfferKind, 0);
        EXPECT_EQ(offer.LicenceOfferPrice, 0);
    }
}

TEST_F(LicenceCommands, BuyingPaysIntoDebtCountsTheCostAndGrantsTheLicenceOnce)
{
    struct Case {
        uint8_t kind;
        bool worldCup;
        bool olympics;
    };
    const Case cases[] = {{lkWorldCup, true, false}, {lkOlympics, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Run again by hand so the second kind starts from a newly set up world; the licence and
        // the debt of the first round would otherwise upset its checks.
        SetUp();
        world->Run.CurrentYear = 1985;
        TGameState& state = world->GameState;
        state.Cash = 500000;
        state.YearDevelopmentCost[1985] = 1000;
        ASSERT_TRUE(OpenLicenceOffer(offer, c.kind, 1985, 0).Ok);
        // Kept before buying, so the checks do not depend on what the purchase does to the offer.
        // The World Cup costs 1,200,000 here, leaving cash at -700,000.
        const int32_t price = offer.LicenceOfferPrice;

        ASSERT_TRUE(AcquireLicence(*world, offer).Ok);
        EXPECT_EQ(state.Cash, 500000 - price);
        EXPECT_LT(state.Cash, 0);
        EXPECT_EQ(state.YearDevelopmentCost[1985], 1000 + price);
        EXPECT_EQ(state.HasWorldCupLicence, c.worldCup ? 1 : 0);
        EXPECT_EQ(state.HasOlympicsLicence, c.olympics ? 1 : 0);

        // The second attempt must fail and leave every byte of the state alone, so nothing is
        // charged twice.
        const auto after = BytesOf(state);
        ExpectRefused(AcquireLicence(*world, offer), "Acquire License");
        EXPECT_EQ(BytesOf(state), after);
    }
}

TEST_F(LicenceCommands, NothingCanBeBoughtBeforeAnOffer)
{
    const auto before = BytesOf(world->GameState);
    ExpectRefused(AcquireLicence(*world, offer), "Acquire License");
    EXPECT_EQ(BytesOf(world->GameState), before);
}

} // namespace
