// The publisher list and the signed deals of the platform publisher screen.

#include <gtest/gtest.h>

#include <memory>

#include "engine/views/platform_publisher_view.h"
#include "model/rules/release_rules.h"
#include "model/world.h"

namespace {

class PlatformPublisherViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Run.CurrentYear = 1990;
    }

    void Company(int32_t index, const char* name, int32_t firstYear)
    {
        world->Companies[index].Name = name;
        world->Companies[index].FirstYear = firstYear;
        world->Companies[index].CompanyNum = 100 + index;
    }
    void Game(int32_t year, int32_t company, const char* title, uint8_t score)
    {
        const int32_t row = ++world->ReleaseCount[year];
        TGameEntry& game = world->Games[year][row];
        game.Title = title;
        game.Company = static_cast<int16_t>(100 + company);
        game.ReviewScore = score;
    }
    std::unique_ptr<TWorld> world;
};

TEST_F(PlatformPublisherViewTest, ListsPublishersWithPlannedOrReleasedGames)
{
    Company(1, "Only Planned", 1985);
    Company(2, "Veteran", 1980);
    Company(3, "No Games", 1980);
    Company(4, "Founded Later", 1995);
    Game(1993, 1, "Far Future", 95);   // last planned year counts
    Game(1994, 1, "Too Far", 95);      // beyond three years ahead
    Game(1978, 2, "First Hit", 91);    // the earliest year counted
    Game(1989, 2, "Dud", 90);          // 90 is not a hit
    Game(1990, 2, "New Hit", 120);
    Game(1992, 4, "Not Yet", 99);

    const std::vector<TPublisherRow> rows = PlatformPublisherRows(*world);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Name, "Only Planned");
    EXPECT_EQ(rows[0].Planned, 1);
    EXPECT_EQ(rows[0].Released, 0);
    EXPECT_EQ(rows[0].Company, 1);
    EXPECT_EQ(rows[0].Hits, 1);
    EXPECT_EQ(rows[1].Name, "Veteran");
    EXPECT_EQ(rows[1].Planned, 1);
    EXPECT_EQ(rows[1].Released, 2);
    EXPECT_EQ(rows[1].Hits, 2);
    // The released cell of a publisher with only planned games reads "0",
    // which is not blank, so it can be negotiated with.
    EXPECT_EQ(PublisherGridCells(rows)[0],
              (std::vector<std::string>{"Only Planned", "1", "0", "1", "1"}));
}

TEST_F(PlatformPublisherViewTest, SignedListShowsNameAndGamesOwed)
{
    Company(1, "Alpha", 1980);
    Company(2, "Beta", 1980);
    EXPECT_EQ(SignedPublishersView(*world, 7).LBL_info1, "0/3");
    AddPlatformDeal(*world, 1, 7, 5);
    AddPlatformDeal(*world, 2, 7, 12);
    const TSignedPublishersView view = SignedPublishersView(*world, 7);
    EXPECT_EQ(view.ListBox1, (std::vector<std::string>{"Alpha(5)", "Beta(12)"}));
    EXPECT_EQ(view.LBL_info1, "2/3");
    EXPECT_EQ(SignedPublishersView(*world, 0).LBL_info1, "0/3");
}

} // namespace
