// The press preview: the score bands that pick a review template, the
// placeholders of the templates, the verdict sentence around the reference,
// the overall bar and the introduction, on a hand-made world.

#include "engine/views/preview_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/world.h"

namespace {

constexpr const char* Title = "Dragon Keep II";
constexpr int32_t Genre = 4;
constexpr int32_t Platform = 7;

// These suffixes are compared character for character with the verdict sentence. Each starts with
// a space because it is joined directly to the prefix, and none ends with a full stop because the
// view adds that itself.
const std::string VeryBad =
    " is very bad and does not at all meet the standard of other games in the genre";
const std::string LessThenPerfect =
    " is less then perfect and in this reviews opinon could have been so much better";
const std::string NotVeryGood = " is not very good but worse examples has been seen";
const std::string Potential =
    " is that its clearly has some potential but falls shorts in some of the main aspects";
const std::string Good = " is good, and has some very nice features";
const std::string GoodNotMany =
    " is good. Not many games in this genre has been executed better in recent year";
const std::string VeryGood =
    " is very good. The game has some new and exciting features and in my opinion this is one "
    "of the best games in this genre";
const std::string Extremly =
    " is extremly good. The game gets nearly all aspects right and is properly the best in "
    "this genre";
const std::string Great =
    " is just great. This is by fare the best game I have seen for as long as i can remember in "
    "this genre. A lot of very simular games will properly appeare in the comming months and "
    "years";

// Supplies a world with one named genre and one named platform, plus the company and the player.
// All the names differ, so an expected text shows which of them was put in which place.
class PreviewViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->GameState.CompanyName = "Nimbus Soft";
        world->GameState.PlayerName = "Ada Park";
        world->Genres[Genre].Name = "Strategy";
        world->Platforms[Platform].Name = "Zephyr 16";
    }

    // Title, platform and genre stay fixed, so a test varies only the score and the draws.
    TPreviewView View(int32_t score, TPreviewDraws draws = {})
    {
        return PreviewView(*world, Title, Platform, Genre, score, draws);
    }

    // Builds the expected review with the same filling function the view's text is compared
    // against. The memo tests therefore check which template is chosen, while the filling has its
    // own test with written-out results. The genre name given here must match the one set in
    // SetUp.
    std::string Filled(int32_t band, int32_t line)
    {
        std::string text;
        FillReviewTemplate(*world, ReviewTemplates[band][line], Title, "Strategy", text);
        return text;
    }

    std::unique_ptr<TWorld> world;
};

TEST_F(PreviewViewTest, TheScoreBandPicksTheTemplateMemo)
{
    struct Case {
        int32_t score, band;
    };
    // A band's upper limit belongs to it: 60 is still band 0 and 61 is band 1. The other limits
    // are 75, 94 and 110.
    const Case cases[] = {
        {0, 0},
        {60, 0},
        {61, 1},
        {75, 1},
        {76, 2},
        {94, 2},
        {95, 3},
        {110, 3},
        {111, 4},
        {150, 4},
        {210, 4},
        // Past every band: reviewed with the top band's templates, not left
        // without a review; a negative score with the lowest band's.
        {211, 4},
        {255, 4},
        {-3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReviewBandOf(c.score), c.band) << c.score;
        // The first, middle and last of the seven templates are enough to show that the draw picks
        // the line within the band.
        for (int32_t line : {0, 3, 6}) {
            TPreviewDraws draws;
            draws.Line = line;
            const TPreviewView view = View(c.score, draws);
            EXPECT_EQ(view.Band, c.band) << c.score;
            const std::string review = Filled(c.band, line);
            // Two characters more than the review are compared, to include the line break after
            // it. The verdict that follows depends on the score and is left out here.
            EXPECT_EQ(view.Memo1.substr(0, review.size() + 2), review + "\r\n")
                << c.score << " line " << line;
        }
    }
}

TEST_F(PreviewViewTest, PlaceholdersAreFilledCaseSensitively)
{
    struct Case {
        const char* templ;
        const char* text;
    };
    // Only the listed spellings are replaced, each wherever it occurs; capitals throughout, as in
    // <GENRE>, stay as they are.
    const Case cases[] = {
        {"<Gamename> here, <Gamename> there", "Dragon Keep II here, Dragon Keep II there"},
        {"<gamename>/<GameName>/<Game>/<game>/<Gameplay>/<GamePlay>",
         "Dragon Keep II/Dragon Keep II/Dragon Keep II/Dragon Keep II/Dragon Keep II/Dragon Keep "
         "II"},
        {"A <Genre> or <genre> game", "A Strategy or Strategy game"},
        {"<GENRE> and <GAMENAME> stay", "<GENRE> and <GAMENAME> stay"},
        {"By <Company>, <company> and <Companyname>.",
         "By Nimbus Soft, Nimbus Soft and Nimbus Soft."},
        {"No placeholder", "No placeholder"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The old content must be replaced and not added to, even when the template is empty.
        std::string text = "stale";
        FillReviewTemplate(*world, c.templ, Title, "Strategy", text);
        EXPECT_EQ(text, c.text) << c.templ;
    }
}

TEST_F(PreviewViewTest, EveryTemplateIsCompleteOnceFilled)
{
    for (int32_t band = 0; band < ReviewBandCount; ++band)
        for (int32_t line = 0; line < ReviewTemplateLines; ++line) {
            // Every band and line is filled, so a new template with a placeholder spelling that
            // the filling does not know fails here.
            const std::string text = Filled(band, line);
            // Each review has to name the game at least once.
            EXPECT_NE(text.find(Title), std::string::npos) << band << "/" << line;
            // A remaining bracket means a placeholder was not replaced.
            EXPECT_EQ(text.find('<'), std::string::npos) << text;
            // The memo adds its own line break before the verdict, so a template must stay on one
            // line.
            EXPECT_EQ(text.find('\n'), std::string::npos) << text;
        }
    // The seven lines of a band are seven different reviews.
    for (const auto& band : ReviewTemplates)
        EXPECT_EQ(std::set<std::string_view>(band.begin(), band.end()).size(),
                  static_cast<size_t>(ReviewTemplateLines));
}

TEST(ReviewVerdict, TheSuffixOfTheDifferenceBand)
{
    struct Case {
        int32_t d;
        const std::string* suffix; // nullptr: the prefix alone
    };
    // Both ends of each band are listed: -200 to -30, -29 to -20, -19 to -10, -9 to -1, 0 to 5, 6
    // to 10, 11 to 20, 21 to 30 and 31 to 100. Beyond either end no suffix is added.
    const Case cases[] = {
        {-201, nullptr},         {-200, &VeryBad},    {-30, &VeryBad},     {-29, &LessThenPerfect},
        {-20, &LessThenPerfect}, {-19, &NotVeryGood}, {-10, &NotVeryGood}, {-9, &Potential},
        {-1, &Potential},        {0, &Good},          {5, &Good},          {6, &GoodNotMany},
        {10, &GoodNotMany},      {11, &VeryGood},     {20, &VeryGood},     {21, &Extremly},
        {30, &Extremly},         {31, &Great},        {100, &Great},       {101, nullptr},
    };
    for (const Case& c : cases) {
        // With the middle jitter (7) d is the score minus the reference.
        std::string text = "stale";
        // The score is built from the reference, so the table can hold the differences themselves.
        ReviewVerdictText("Overall game opinion", c.d + VerdictReference, VerdictReference, 7,
                          text);
        EXPECT_EQ(text, "Overall game opinion" + (c.suffix ? *c.suffix : std::string())) << c.d;
    }
}

TEST(ReviewVerdict, TheJitterMovesTheDifferenceBySevenEachWay)
{
    struct Case {
        int32_t score;
        std::set<std::string> suffixes; // over all fifteen jitters
    };
    // The jitter runs from 0 to 14 and counts as -7 to 7. Score 90 equals the reference, so d
    // covers -7 to 7 and touches three bands. Score 40 gives -57 to -43, all in one band. Score
    // 190 gives 93 to 107, which passes the upper end at 100 and so also yields the empty suffix.
    const Case cases[] = {
        {90, {Potential, Good, GoodNotMany}},
        {40, {VeryBad}},
        {190, {Great, ""}},
    };
    for (const Case& c : cases) {
        std::set<std::string> seen;
        for (int32_t jitter = 0; jitter < 15; ++jitter) {
            std::string text;
            ReviewVerdictText("P", c.score, VerdictReference, jitter, text);
            // Dropping the one-letter prefix leaves the suffix alone, or an empty string when
            // there is none.
            seen.insert(text.substr(1));
        }
        EXPECT_EQ(seen, c.suffixes) << c.score;
    }
    std::string text;
    ReviewVerdictText("P", 90, VerdictReference, 0, text);
    EXPECT_EQ(text, "P" + Potential); // d = -7
    ReviewVerdictText("P", 90, VerdictReference, 14, text);
    EXPECT_EQ(text, "P" + GoodNotMany); // d = 7
}

TEST_F(PreviewViewTest, TheReviewEndsWithTheVerdict)
{
    TPreviewDraws draws;
    // The line stays the same for both scores while the band changes: 200 uses band 4 and 92 uses
    // band 2.
    draws.Line = 2;
    draws.Verdict = 14;
    // 200 - 90 + 7 = 117: past the last band, the prefix alone.
    EXPECT_EQ(View(200, draws).Memo1, Filled(4, 2) + "\r\nOverall game opinion.");
    draws.Verdict = 7;
    // 92 - 90 + 0 = 2.
    EXPECT_EQ(View(92, draws).Memo1, Filled(2, 2) + "\r\nOverall game opinion" + Good + ".");
}

TEST_F(PreviewViewTest, TheOverallBarStaysOnItsScale)
{
    struct Case {
        int32_t score, draw, position;
    };
    // The position is the score minus 6 plus the draw, held between 0 and 150. So 90 with draw 2
    // gives 86, 3 gives 0 instead of -3, and 210 with draw 2 gives 150 instead of 206.
    const Case cases[] = {
        {90, 0, 84}, {90, 2, 86}, {3, 0, 0}, {6, 0, 0}, {150, 2, 146}, {156, 0, 150}, {210, 2, 150},
    };
    for (const Case& c : cases) {
        TPreviewDraws draws;
        draws.Bar = c.draw;
        EXPECT_EQ(View(c.score, draws).Overall, c.position) << c.score << "+" << c.draw;
    }
}

TEST_F(PreviewViewTest, TheIntroductionNamesTitleCompanyAndPlayer)
{
    struct Case {
        int32_t intro;
        std::string text;
    };
    // Every introduction names the title and the company, but only 1 and 5 name the player. The
    // line breaks are carriage return and line feed, and the comparison covers them too.
    const Case cases[] = {
        {0, "PREVIEW\r\n\r\nThis week we get our hands on the upcoming title Dragon Keep II from "
            "the people at Nimbus Soft."},
        {1, "PREVIEW\r\n\r\nThis week we recieved an working example of Dragon Keep II.\r\nAda "
            "Park of Nimbus Soft said the game is still pretty early on in development. So heres "
            "how we rated the game in its current stage"},
        {2, "PREVIEW\r\n\r\nWe played through the early single-player version of the upcoming "
            "title Dragon Keep II by Nimbus Soft"},
        {3, "PREVIEW\r\n\r\nIn our final preview of Nimbus Soft's new game, we take a look at the "
            "main features of this soon-to-be-released game Dragon Keep II."},
        {4, "PREVIEW\r\n\r\nNimbus Soft is getting ready to launch their new game, Dragon Keep "
            "II, and we got our hands on it to find out what secrets are revealed."},
        {5, "PREVIEW\r\n\r\nAs Dragon Keep II nears completion, head of Nimbus Soft Ada Park is "
            "hyping the game again and again. Now we look at the pre-release version to see if "
            "its infact true what they are claiming at Nimbus Soft."},
    };
    for (const Case& c : cases) {
        TPreviewDraws draws;
        draws.Intro = c.intro;
        EXPECT_EQ(View(80, draws).RichEdit1, c.text) << c.intro;
    }
}

TEST_F(PreviewViewTest, LabelsAndReviewer)
{
    TPreviewDraws draws;
    // The two indices differ, so mixing up the first and last name draws would change the label.
    draws.FirstName = 1;
    draws.LastName = 5;
    const TPreviewView view = View(80, draws);
    EXPECT_EQ(view.Label_game, Title);
    EXPECT_EQ(view.Label_genre, "Strategy");
    EXPECT_EQ(view.Label_platform, "Zephyr 16");
    // Nothing is put between the two names, because each table entry brings its own trailing
    // space. The label therefore ends with a space as well.
    EXPECT_EQ(view.Label_reviewer, "written by " + std::string(ReviewerFirstNames[1]) +
                                       std::string(ReviewerLastNames[5]));
    for (const auto* names : {&ReviewerFirstNames, &ReviewerLastNames})
        for (std::string_view name : *names) {
            // A length above one means there is a name in front of the trailing space.
            ASSERT_GT(name.size(), 1u);
            EXPECT_EQ(name.back(), ' ') << name;
        }
}

TEST_F(PreviewViewTest, AGenreOutsideTheTableHasNoName)
{
    // Index 0, one past the last genre and a negative index must give a blank name without reading
    // the genre table outside its range.
    for (int32_t genre : {0, MaxGenres + 1, -1}) {
        TPreviewDraws draws;
        draws.Line = 1; // a template with the genre's name
        const TPreviewView view = PreviewView(*world, Title, Platform, genre, 80, draws);
        EXPECT_EQ(view.Label_genre, "") << genre;
        EXPECT_EQ(view.Memo1.find("Strategy"), std::string::npos);
    }
}

TEST(DrawPreview, DrawsInTheOrderTheTextIsComposed)
{
    std::vector<int32_t> ranges;
    // The source returns the highest value of each range, so the fields below show which range
    // each one was drawn from.
    const TPreviewDraws draws = DrawPreview([&](int32_t n) {
        ranges.push_back(n);
        return n - 1;
    });
    // The order matters as much as the sizes: with the same random sequence, swapping two draws
    // would produce a different preview. The ranges are for introduction, line, verdict jitter,
    // bar, first name and last name.
    EXPECT_EQ(ranges, (std::vector<int32_t>{6, 7, 15, 3, 6, 6}));
    EXPECT_EQ(draws.Intro, 5);
    EXPECT_EQ(draws.Line, 6);
    EXPECT_EQ(draws.Verdict, 14);
    EXPECT_EQ(draws.Bar, 2);
    EXPECT_EQ(draws.FirstName, 5);
    EXPECT_EQ(draws.LastName, 5);
}

} // namespace
