// The sports licence offer: its price, and buying it once.

#include "engine/commands/licence_commands.h"

#include "command_fixture.h"
#include "model/game_globals.h"

namespace {

class LicenceCommands : public CommandTest {
protected:
    void TearDown() override
    {
        SetRandomScript(nullptr);
        CommandTest::TearDown();
    }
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
    const Case cases[] = {
        {lkWorldCup, 1985, 0, 1200000},     {lkWorldCup, 1985, 19999, 1499985},
        {lkOlympics, 1987, 0, 680000},      {lkOlympics, 1987, 19999, 849991},
        {lkWorldCup, 1981, 12345, 1015795}, {lkOlympics, 1983, 1, 520006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.year) + "/" +
                     std::to_string(c.draw));
        std::vector<int32_t> ranges;
        SetRandomScript([&](int32_t n) {
            ranges.push_back(n);
            return c.draw;
        });
        ASSERT_TRUE(OpenLicenceOffer(offer, c.kind, c.year).Ok);
        EXPECT_EQ(offer.LicenceOfferPrice, c.price);
        EXPECT_EQ(offer.LicenceOfferKind, c.kind);
        EXPECT_EQ(offer.LicenceOfferYear, c.year);
        EXPECT_EQ(ranges, std::vector<int32_t>{20000});
    }
}

TEST_F(LicenceCommands, UnscriptedPricesStayWithinTheirBounds)
{
    for (int run = 0; run < 200; ++run) {
        ASSERT_TRUE(OpenLicenceOffer(offer, lkWorldCup, 1985).Ok);
        EXPECT_GE(offer.LicenceOfferPrice, 1200000);
        EXPECT_LE(offer.LicenceOfferPrice, 1499985);
        ASSERT_TRUE(OpenLicenceOffer(offer, lkOlympics, 1987).Ok);
        EXPECT_GE(offer.LicenceOfferPrice, 680000);
        EXPECT_LE(offer.LicenceOfferPrice, 849991);
    }
}

TEST_F(LicenceCommands, AnUnknownKindIsRefusedWithoutADraw)
{
    bool drawn = false;
    SetRandomScript([&](int32_t) {
        drawn = true;
        return 0;
    });
    for (const uint8_t kind : {0, 3}) {
        ExpectRefused(OpenLicenceOffer(offer, kind, 1985), "Acquire License");
        EXPECT_FALSE(offer.Open);
        EXPECT_EQ(offer.LicenceOfferKind, 0);
    }
    EXPECT_FALSE(drawn);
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
        SetUp();
        CurrentYear = 1985;
        TGameState& state = world->GameState;
        state.Cash = 500000;
        state.YearDevelopmentCost[1985] = 1000;
        SetRandomScript([](int32_t) { return 0; });
        ASSERT_TRUE(OpenLicenceOffer(offer, c.kind, 1985).Ok);
        const int32_t price = offer.LicenceOfferPrice;

        ASSERT_TRUE(AcquireLicence(*world, offer).Ok);
        EXPECT_EQ(state.Cash, 500000 - price);
        EXPECT_LT(state.Cash, 0);
        EXPECT_EQ(state.YearDevelopmentCost[1985], 1000 + price);
        EXPECT_EQ(state.HasWorldCupLicence, c.worldCup ? 1 : 0);
        EXPECT_EQ(state.HasOlympicsLicence, c.olympics ? 1 : 0);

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
