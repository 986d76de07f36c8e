// The publishing offer's and the sports licence offer's texts.

#include "engine/views/turn_offers_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/rules/scales.h"
#include "model/world.h"

namespace {

// Checks the texts that two offer views build from a world and an offer. The fixture gives each
// test a new world with one named platform, so a test fills in only the rows it needs. The
// publishing tests pass year, row, weeks, payment and share straight to PublishingOfferView. The
// licence tests fill a TLicenceOfferState and also call CompetitorLicenceCount, whose result is
// the number expected in the competitors line.
class TurnOffersView : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Platforms[4].Name = "Nova 64";
    }

    // The count is raised before it is used as the row, so a year's first game lands in row 1 and
    // ReleaseCount ends on the last filled row. A count that stopped before that row would miss
    // the third game of 1985 below.
    void AddLicensed(int32_t year, bool worldCup, bool olympics)
    {
        const int32_t row = ++world->ReleaseCount[year];
        TGameEntry& game = world->Games[year][row];
        game.Title = "Sports " + std::to_string(row);
        game.WorldCupLicence = worldCup ? 1 : 0;
        game.OlympicsLicence = olympics ? 1 : 0;
    }

    std::unique_ptr<TWorld> world;
};

TEST_F(TurnOffersView, ThePublishingOfferNamesTheGameAndBothDeals)
{
    TGameEntry& game = world->Games[1990][12];
    game.Title = "Star Raid";
    game.Platform = 4;
    game.ReviewScore = 87;
    const TPublishingOfferView view = PublishingOfferView(*world, 1990, 12, 26, 90000, 15);
    std::string rating;
    ReviewScoreText(87, true, rating);
    // The expected label is built from this text, so an empty rating must stop the test: the
    // comparison would then hold with no score shown.
    ASSERT_FALSE(rating.empty());
    EXPECT_EQ(view.Label_game, "Game : Star Raid(rating :" + rating + ")");
    EXPECT_EQ(view.Label_platform, "Platform : Nova 64");
    EXPECT_EQ(view.Label_contract, "Contract Length : 26 weeks.");
    EXPECT_EQ(view.Label_deal1, "They will pay $90000");
    // Deal two pays a third of deal one: 90000 / 3 = 30000.
    EXPECT_EQ(view.Label_deal2, "They will pay $30000");
    EXPECT_EQ(view.Label_share, "Percentages of sales : 15%");
}

TEST_F(TurnOffersView, ThePaymentOfDealTwoIsAThirdRoundedDown)
{
    EXPECT_EQ(PublishingOfferView(*world, 1990, 1, 10, 100000, 5).Label_deal2,
              "They will pay $33333");
    // 2 / 3 rounds down to 0, and the line is still written with that amount.
    EXPECT_EQ(PublishingOfferView(*world, 1990, 1, 10, 2, 5).Label_deal2, "They will pay $0");
}

TEST_F(TurnOffersView, AnOfferForARowTheTableLacksShowsNoGame)
{
    // Rows 0 and 2501 lie on either side of a year's rows, 1970 and 2031 on either side of the
    // years.
    for (const auto& [year, row] : {std::pair{1990, 0}, {1990, 2501}, {1970, 1}, {2031, 1}}) {
        SCOPED_TRACE(std::to_string(year) + "/" + std::to_string(row));
        const TPublishingOfferView view = PublishingOfferView(*world, year, row, 8, 3000, 10);
        EXPECT_EQ(view.Label_game, "Game : (rating :)");
        EXPECT_EQ(view.Label_platform, "Platform : ");
        // The payment comes from the argument and not from the game's row, so it is shown even
        // when no game is found.
        EXPECT_EQ(view.Label_deal1, "They will pay $3000");
    }
}

TEST_F(TurnOffersView, TheLicenceOfferNamesItsEventWeeksAndPrice)
{
    struct Case {
        uint8_t kind;
        // The year of the offer; the event falls in the next one, so 1985 gives the 1986 event and
        // a licence ending in week 52 of 1986.
        int32_t year;
        const char* header;
        const char* start;
        const char* end;
        bool worldCupPicture;
    };
    const Case cases[] = {
        {1, 1985,
         "License for the Football/soccer world cup starting week 22 of 1986 is available.",
         "1985 Week 28", "1986 Week 52", true},
        {2, 1987, "License for the olympics starting week 26 of 1988 is available.",
         "1987 Week 30", "1988 Week 52", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TLicenceOfferState offer;
        offer.LicenceOfferKind = c.kind;
        offer.LicenceOfferYear = c.year;
        offer.LicenceOfferPrice = 1234567;
        const TLicenceOfferView view = LicenceOfferView(*world, offer);
        EXPECT_EQ(view.Label_header, c.header);
        EXPECT_EQ(view.Label_start, c.start);
        EXPECT_EQ(view.Label_end, c.end);
        EXPECT_EQ(view.Label_price, "$1234567");
        EXPECT_EQ(view.Image_worldcup, c.worldCupPicture);
        // Exactly one of the two pictures is on.
        EXPECT_EQ(view.Image_olympics, !c.worldCupPicture);
        EXPECT_FALSE(view.Label_event.empty());
        EXPECT_EQ(view.Label_competitors, "0 of your competitors have this license already");
    }
}

TEST_F(TurnOffersView, CompetitorsCountTheLicensedGamesOfTheOfferYearAndTheNext)
{
    AddLicensed(1984, true, true); // the year before: not counted
    AddLicensed(1985, true, false);
    AddLicensed(1985, false, true);
    AddLicensed(1985, true, true);
    AddLicensed(1986, true, false);
    AddLicensed(1986, false, false);
    AddLicensed(1987, true, true); // two years on: not counted
    TLicenceOfferState offer;
    offer.LicenceOfferYear = 1985;
    offer.LicenceOfferKind = 1;
    // Two of the 1985 games and one of 1986 hold the world cup licence, which makes 3. The game
    // with both licences counts for either kind, so the olympics get 2, both from 1985.
    EXPECT_EQ(CompetitorLicenceCount(*world, offer), 3);
    offer.LicenceOfferKind = 2;
    EXPECT_EQ(CompetitorLicenceCount(*world, offer), 2);
    EXPECT_EQ(LicenceOfferView(*world, offer).Label_competitors,
              "2 of your competitors have this license already");
    // The table's last year has no year after it.
    offer.LicenceOfferYear = 2030;
    EXPECT_EQ(CompetitorLicenceCount(*world, offer), 0);
}

} // namespace
