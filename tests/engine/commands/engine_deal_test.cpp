// The engine licensing deal: what a rival developer pays for the player's
// engine by the engines' scores, the game's rating and its platform's
// market, and which offers it takes.

#include "engine/views/engine_deal_view.h"

#include "command_fixture.h"

namespace {

constexpr int32_t DealYear = 1995;
constexpr int32_t Platform = 3;
constexpr int32_t Genre = 5;

class EngineDeal : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        SetClock(DealYear, 10);
        TGameEntry& game = world->Games[DealYear + 1][1];
        game.Title = "Dune Racer";
        game.Platform = Platform;
        game.Genre = Genre;
        game.ReleaseYear = DealYear + 1;
        game.ReleaseWeek = 8;
        world->Platforms[Platform].Name = "Orbix";
    }
    void TearDown() override
    {
        world->Random.SetScript({});
        CommandTest::TearDown();
    }

    TEngineDealState Deal() const
    {
        TEngineDealState deal;
        deal.EngineDealGameYear = DealYear + 1;
        deal.EngineDealGameRow = 1;
        deal.EngineDealPlatform = Platform;
        deal.EngineDealGenre = Genre;
        return deal;
    }
};

TEST_F(EngineDeal, PriceFollowsEnginesRatingAndMarket)
{
    struct Case {
        const char* name;
        int32_t own;
        int32_t rival;
        int32_t rating;
        uint8_t gameLevel;
        int32_t unitsSold;
        uint8_t stillInUse;
        int32_t draw; // every draw of the generator, at most n - 1
        int32_t price;
        int32_t percent;
    };
    const Case cases[] = {
        // E = 80,000 + 30 x 100; less 10% for game level 1; + 200 for a market
        // of nothing; a weak game pays a quarter.
        {"weak game, engine ahead", 80, 50, 60, 1, 0, 0, 0, (74700 + 200) / 4, 0},
        // E = 120,000 + 90 x 100 (the rival raised to 30); share 6 less 1 for a
        // rating above 100; 20% off for game level 2; market 500 x 200; two
        // thirds for a rating up to 110.
        {"strong engine, big market", 120, 10, 105, 2, 1000000, 50, 0,
         (103200 + 5 * 10000 + 100000) / 3 * 2, 5},
        // The market counts at most 3000.
        {"market capped", 100, 100, 97, 1, 2000000000, 100, 4, (90004 + 600000) / 3 * 2, 0},
        // A rival ahead by 5 costs 25 x 100.
        {"rival ahead", 90, 95, 80, 0, 0, 0, 0, (90000 - 2500 + 200) / 2, 0},
        // Share 6 less 1 each for a rating above 100 and above 110.
        {"top game pays in full", 140, 30, 115, 0, 0, 0, 4, 140000 + 11000 + 4 + 40000 + 200, 4},
        // Not interested: a game that outrates the engine by more than 20,
        {"game far above the engine", 50, 30, 71, 1, 0, 0, 0, 0, 0},
        // a good game the engine barely reaches (77 + draw below 80),
        {"good game, unlucky draw", 80, 30, 80, 1, 0, 0, 2, 0, 0},
        // and a rival engine far ahead.
        {"rival far ahead", 40, 80, 30, 1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGameState& state = world->GameState;
        state.Engines[Platform][Genre].Score = c.own;
        state.RivalEngines[Platform][Genre].Score = c.rival;
        state.GameLevel = c.gameLevel;
        world->Games[DealYear + 1][1].Rating = static_cast<uint8_t>(c.rating);
        world->Platforms[Platform].UnitsSold = c.unitsSold;
        world->Platforms[Platform].StillInUse = c.stillInUse;
        world->Random.SetScript([&](int32_t n) { return std::min(c.draw, n - 1); });
        TEngineDealState deal = Deal();
        const int32_t limit = ComputeEngineDealPrice(*world, deal);
        EXPECT_EQ(limit, c.price);
        EXPECT_EQ(deal.EngineDealPrice, c.price);
        EXPECT_EQ(deal.EngineDealPercent, c.percent);
        EXPECT_EQ(deal.EngineDealInterested, c.price > 0 ? 1 : 0);
    }
    // The draw that just reaches the game's rating keeps the developer in.
    world->GameState.Engines[Platform][Genre].Score = 80;
    world->Games[DealYear + 1][1].Rating = 80;
    world->Random.SetScript([](int32_t n) { return std::min(3, n - 1); });
    TEngineDealState deal = Deal();
    EXPECT_GT(ComputeEngineDealPrice(*world, deal), 0);
    EXPECT_EQ(deal.EngineDealInterested, 1);
}

TEST_F(EngineDeal, OfferIsTakenBelowTheLimit)
{
    TEngineDealState deal = Deal();
    deal.EngineDealLimit = 20000;
    struct Case {
        const char* name;
        int32_t rating;
        int32_t price;
        int32_t percent;
        int32_t weeks;
        bool accepted;
    };
    const Case cases[] = {
        // 78 weeks count as one: 1000 + price.
        {"the standard support, well below", 60, 10000, 0, 78, true},
        {"exactly at the limit", 60, 19000, 0, 78, false},
        {"a dollar below", 60, 18999, 0, 78, true},
        {"fewer weeks weigh", 60, 16000, 0, 74, false},           // 4000 + 16000
        {"more weeks are worth to it", 60, 23000, 0, 82, true},   // -4000 + 23000
        {"a share weighs by the rating", 10, 10000, 5, 78, true}, // 5000 + 1000 + 10000
        {"a larger share", 20, 10000, 5, 78, false},              // 10000 + 1000 + 10000
        {"the share counts at most 10", 9, 0, 25, 78, true},      // 9000 + 1000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EvaluateEngineDealOffer(deal, c.rating, c.price, c.percent, c.weeks), c.accepted);
    }
}

TEST_F(EngineDeal, FactsAndCandidates)
{
    world->Games[DealYear + 1][1].Rating = 82;
    const TEngineDealFacts facts = EngineDealFacts(*world, DealYear + 1, 1);
    EXPECT_EQ(facts.Title, "Dune Racer");
    EXPECT_EQ(facts.ReleaseDate, "8/1996");
    EXPECT_EQ(facts.Rating, 82);
    EXPECT_FALSE(facts.PreviewScore.empty());
    EXPECT_EQ(EngineDealFacts(*world, 1900, 1).Title, "");

    // Without an engine of the game's platform and genre there is nothing to
    // license; with one the game is a candidate.
    EXPECT_TRUE(EngineDealCandidates(*world).empty());
    world->GameState.Engines[Platform][Genre].Score = 70;
    auto candidates = EngineDealCandidates(*world);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].Year, DealYear + 1);
    EXPECT_EQ(candidates[0].Row, 1);
    EXPECT_EQ(candidates[0].Platform, Platform);
    EXPECT_EQ(candidates[0].Genre, Genre);
    // The player's own games, released games and games too far ahead are not.
    for (auto change :
         {+[](TGameEntry& g) { g.IsPlayerGame = 1; }, +[](TGameEntry& g) { g.Released = 1; },
          +[](TGameEntry& g) { g.ReleaseYear = DealYear + 3; }}) {
        TGameEntry saved = world->Games[DealYear + 1][1];
        change(world->Games[DealYear + 1][1]);
        EXPECT_TRUE(EngineDealCandidates(*world).empty());
        world->Games[DealYear + 1][1] = saved;
    }
}

} // namespace
