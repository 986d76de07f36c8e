/*
 * Tests TopGenres and NewsPanelTexts, which read a world and return short lists for display. The
 * cases write genres or news entries straight into the fixture's world, call the function and
 * compare what it returns. A case that needs a second starting state calls ResetWorld before
 * filling the world again.
 */
#include "engine/rules/desktop_fillers.h"

#include "model/rules_world_fixture.h"

namespace {

class DesktopFillers : public RulesWorld {
protected:
    void Genre(int32_t index, int32_t popularity, int32_t yearAvailable = 1980)
    {
        TGenre& genre = W().Genres[index];
        genre.Name = "G" + std::to_string(index);
        genre.Popularity = popularity;
        genre.YearAvailable = yearAvailable;
    }
};

TEST_F(DesktopFillers, SevenEqualGenresListTheFiveLowestNumbered)
{
    for (int32_t genre = 3; genre <= 9; ++genre)
        Genre(genre, 60);
    EXPECT_EQ(TopGenres(W()), (std::vector<int32_t>{3, 4, 5, 6, 7}));
}

TEST_F(DesktopFillers, TopGenresByPopularityInNumberOrder)
{
    // The five highest usable values are 90, 80, 70, 30 and one of the two 20s; they pick genres
    // 2, 5, 6, 7 and 3, and the result is then in number order.
    Genre(1, 10);
    Genre(2, 90);
    Genre(3, 20);
    Genre(4, 95, 1991); // not yet available
    Genre(5, 80);
    Genre(6, 70);
    Genre(7, 30);
    Genre(8, 20);                  // ties with 3, ranks below it
    W().Genres[9].Popularity = 99; // free slot
    EXPECT_EQ(TopGenres(W()), (std::vector<int32_t>{2, 3, 5, 6, 7}));

    ResetWorld();
    Genre(1, 50);
    Genre(2, 40);
    EXPECT_EQ(TopGenres(W()), (std::vector<int32_t>{1, 2}));
}

TEST_F(DesktopFillers, NewsPanelShowsTheKindsHeadlinesWithTextAndDate)
{
    auto& board = W().GameState.NewsBoard[3];
    board[1].Headline = "First";
    board[1].Text = "Chip out";
    board[1].Date = "1990, Mar  5";
    board[3].Headline = "Third";
    board[3].Text = "Console out";
    board[3].Date = "1990, Mar 12";
    // Sits in slot 2, which kind 3 leaves empty, so a mix-up of kinds would show in Headlines[1].
    W().GameState.NewsBoard[2][2].Headline = "Other kind";

    const TNewsPanelTexts panel = NewsPanelTexts(W(), 3);
    EXPECT_EQ(panel.Headlines, (std::array<std::string, 4>{"First", "", "Third", ""}));
    EXPECT_EQ(panel.Texts[0], "Chip out\r\n - 1990, Mar  5");
    EXPECT_EQ(panel.Texts[1], "");
    EXPECT_EQ(panel.Texts[2], "Console out\r\n - 1990, Mar 12");

    const TNewsPanelTexts none = NewsPanelTexts(W(), 4);
    EXPECT_EQ(none.Headlines, (std::array<std::string, 4>{}));
}

} // namespace
